#pragma once

// Both engines at the current schema with a program folder whose `ruta.dat` passes the database
// check, an active user, and the day view with its list of professionals filled by hand.

#include "agenda/agendas.h"
#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "core/ventanas.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "support/base_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/programa_actualizado.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace botones {

using platform::db::Valor;
using Campos = std::map<QString, Valor>;
using prueba::MotorPrueba;

class EntornoBotones : public ::testing::TestWithParam<MotorPrueba> {
protected:
    void SetUp() override {
        platform::dialogos::usarGuion();
        ASSERT_FALSE(prueba::plantillaActualizada().isEmpty());
        // A table of cases runs each case on a fresh folder.
        for (const QString& archivo : QDir(carpeta_.path()).entryList(QDir::Files))
            QFile::remove(carpeta_.filePath(archivo));
        qputenv("ORBELIA_PROGRAMA_CARPETA", carpeta_.path().toUtf8());
        core::crearsetup();
        ASSERT_NO_FATAL_FAILURE(prueba::abrirBaseActual(GetParam(), carpeta_.path(), base_));
        agenda::agendas::agendalista = 0;
        core::refrescaragenda = 1;
        usuario_ = agregar("Lista Doctores", {{"NomDoc", "Dra. Activa"}, {"tipo", 0}, {"sucursal1", 1}});
        core::escribirsetup([this](core::RegistroSetup& r) { r.idusuarioactivo = usuario_; });
    }

    void TearDown() override {
        prueba::mostrarDialogosSiFallo();
        if (descargarOtras) descargarOtras();
        core::descargarVentanas<agenda::agendas>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        agenda::agendas::agendalista = 0;
        core::refrescaragenda = 0;
        core::conexion.cerrar();
        base_.reset();
        qunsetenv("ORBELIA_PROGRAMA_CARPETA");
        platform::dialogos::usarGuion();
    }

    static int agregar(const char* tabla, const Campos& campos) {
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT * FROM [%1] WHERE id = 0").arg(tabla));
        rs.agregarNuevo();
        for (const auto& [nombre, valor] : campos)
            rs.asignar(nombre, valor);
        rs.actualizar();
        return static_cast<int>(rs.valor("id").aEntero());
    }

    // The day view shown with these entries in its professional list (text, item data), the first
    // one chosen.
    static agenda::agendas& dia(const std::vector<std::pair<QString, int>>& medicos) {
        auto& a = core::ventana<agenda::agendas>();
        a.lisdocto->limpiar();
        for (const auto& [texto, dato] : medicos)
            a.lisdocto->asignarDatoItem(a.lisdocto->agregar(texto), dato);
        a.lisdocto->asignarIndice(0);
        a.mostrar();
        return a;
    }

    // Title and text of every message shown since the script started.
    static QStringList mostrados() {
        QStringList textos;
        for (const auto& m : platform::dialogos::mostrados())
            textos << m.titulo + u'|' + m.texto;
        return textos;
    }

    static void procesar() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString ruta(const QString& nombre) const { return carpeta_.filePath(nombre); }

    std::function<void()> descargarOtras;
    int usuario_ = 0;

private:
    QTemporaryDir carpeta_;
    std::unique_ptr<prueba::BaseDePrueba> base_;
};

} // namespace botones
