#pragma once

// The configuration window on the upgraded template (SQLite) or on its tables carried to a
// server database (PostgreSQL), with a program folder that is also the data folder.

#include "config/configuracion.h"
#include "core/archivos_estacion.h"
#include "core/fechaselec.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "schema/creacion/copia_tablas.h"
#include "shell/fondo.h"
#include "support/base_prueba.h"
#include "support/programa_actualizado.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace prueba {

class EntornoConfiguracion : public ::testing::TestWithParam<MotorPrueba> {
protected:
    // The tables a test needs besides `Config`, `Lista Doctores`, `Historial` and `Pacientes`.
    void SetUp() override {
        platform::dialogos::usarGuion();
        ASSERT_FALSE(plantillaActualizada().isEmpty());
        qputenv("ORBELIA_PROGRAMA_CARPETA", carpeta_.path().toUtf8());
        core::crearsetup();
        ASSERT_NO_FATAL_FAILURE(abrirBaseActual(GetParam(), carpeta_.path(), base_));
        core::carpetadatos = carpeta_.path();
    }

    void TearDown() override {
        core::descargarVentanas<config::configuracion, core::fechaselec, shell::fondo>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        core::conexion.cerrar();
        base_.reset();
        qunsetenv("ORBELIA_PROGRAMA_CARPETA");
        core::reiniciarglobales();
        platform::dialogos::usarGuion();
    }

    bool esJet() const { return GetParam() == MotorPrueba::Sqlite; }

    int agregarUsuario(const QString& nombre, int tipo) {
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT * FROM [Lista Doctores] WHERE id = 0"));
        rs.agregarNuevo();
        rs.asignar(QStringLiteral("NomDoc"), nombre);
        rs.asignar(QStringLiteral("tipo"), tipo);
        rs.actualizar();
        return static_cast<int>(rs["id"].aEntero());
    }

    platform::db::Valor config(const char* columna) {
        platform::db::Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Config]"));
        rs.moverUltimo();
        return rs.valor(columna);
    }

    int contar(const QString& tabla, const QString& condicion = QStringLiteral("1 = 1")) {
        platform::db::Registros rs(
            core::conexion, QStringLiteral("SELECT COUNT(*) AS n FROM [%1] WHERE %2").arg(tabla, condicion));
        return static_cast<int>(rs.valor("n").aEntero());
    }

    int lineasHistorial() { return contar(QStringLiteral("Historial")); }

    static QStringList textos() {
        QStringList lista;
        for (const auto& m : platform::dialogos::mostrados())
            lista << m.titulo + u'|' + m.texto;
        return lista;
    }

    config::configuracion& abrir() {
        auto& v = core::ventana<config::configuracion>();
        v.listargeneral();
        return v;
    }

    QString ruta(const QString& nombre) const { return carpeta_.filePath(nombre); }

private:
    QTemporaryDir carpeta_;
    std::unique_ptr<BaseDePrueba> base_;
};

} // namespace prueba
