#pragma once

// A program folder holding a copy of the template at the current schema, `setup.dat`, and
// `core::conexion` open on it.

#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "platform/db/conexion.h"
#include "platform/dialogos.h"
#include "support/base_prueba.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace prueba {

// The template at the current schema, made once per build by the upgrade chain.
inline const QString& plantillaActualizada() {
    static const QString archivo = baseActualizada();
    return archivo;
}

class ProgramaActualizado : public ::testing::Test {
protected:
    void SetUp() override {
        platform::dialogos::usarGuion();
        ASSERT_TRUE(QFile::exists(plantillaActualizada())) << plantillaActualizada().toStdString();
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
