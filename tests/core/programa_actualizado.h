#pragma once

// A program folder holding the real template brought to the current schema by the Jet upgrade
// chain (run once per test program), `setup.dat`, and `core::conexion` open on it.

#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "platform/db/conexion.h"
#include "platform/dialogos.h"
#include "schema/jet/actualizacion_jet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace prueba {

inline const QString& plantillaActualizada() {
    static QTemporaryDir carpeta;
    static const QString archivo = [] {
        const QString destino = carpeta.filePath(QStringLiteral("Datos.mdb"));
        const QString plantilla = QDir(qEnvironmentVariable("ORBELIA_PROGRAMA")).filePath("Datos_Vacio.mdb");
        if (!QFile::copy(plantilla, destino)) return QString();
        platform::dialogos::usarGuion();
        schema::actualizarBaseJet(platform::db::ParametrosConexion::jet(destino));
        return destino;
    }();
    return archivo;
}

class ProgramaActualizado : public ::testing::Test {
protected:
    void SetUp() override {
        platform::dialogos::usarGuion();
        ASSERT_FALSE(plantillaActualizada().isEmpty())
            << "the template Datos_Vacio.mdb is in ORBELIA_PROGRAMA";
        ASSERT_TRUE(QFile::copy(plantillaActualizada(), carpeta_.filePath("Datos.mdb")));
        qputenv("ORBELIA_PROGRAMA_CARPETA", carpeta_.path().toUtf8());
        core::crearsetup();
        core::leerred();
        core::prepararDialecto();
        core::abrirconexion();
    }
    void TearDown() override {
        core::conexion.cerrar();
        qunsetenv("ORBELIA_PROGRAMA_CARPETA");
        platform::dialogos::usarGuion();
    }

    void ejecutar(const QString& sql) { core::conexion.ejecutar(sql); }
    QString ruta(const QString& nombre) const { return carpeta_.filePath(nombre); }

private:
    QTemporaryDir carpeta_;
};

} // namespace prueba
