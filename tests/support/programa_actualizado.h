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
#include <memory>

namespace prueba {

// The template at the current schema, made once per build by the upgrade chain.
inline const QString& plantillaActualizada() {
    static const QString archivo = baseActualizada();
    return archivo;
}

// The workstation of a window test on `motor`, at the current schema, with `core::conexion` open: a
// copy of the upgraded template in `carpeta` for the file, or a fresh server database (kept in
// `base`, which drops it) that `ruta.dat` names. `setup.dat` must exist.
inline void abrirBaseActual(MotorPrueba motor, const QString& carpeta, std::unique_ptr<BaseDePrueba>& base) {
    if (motor == MotorPrueba::Sqlite) {
        ASSERT_TRUE(QFile::copy(plantillaActualizada(), carpeta + QStringLiteral("/Datos.mdb")));
        core::leerred();
        core::prepararDialecto();
        core::abrirconexion();
        return;
    }
    base = std::make_unique<BaseDePrueba>(MotorPrueba::Postgres, EsquemaPrueba::Actual);
    core::escribirruta([](core::RegistroRuta& r) { r.sqlserveron = -1; });
    core::leerred();
    core::prepararDialecto();
    core::conexion = base->conexion();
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
