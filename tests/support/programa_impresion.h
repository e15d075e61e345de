#pragma once

// A program folder for the printing tests: the template at the current schema, `setup.dat`, and
// `core::conexion` open on it.

#include "support/programa_actualizado.h"

#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "platform/informes/informe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace prueba {

inline const QString kCarpetaDatosPrueba = QStringLiteral(ORBELIA_DATOS_PRUEBA "/impresion");

// The upgraded program folder, with the test designs and an images folder.
class ProgramaImpresion : public ProgramaActualizado {
protected:
    void SetUp() override {
        ProgramaActualizado::SetUp();
        platform::informes::Informe::fijarCarpetaPredeterminada(kCarpetaDatosPrueba);
        QDir().mkpath(ruta("Imagenes"));
    }
    void TearDown() override {
        platform::informes::Informe::fijarCarpetaPredeterminada({});
        ProgramaActualizado::TearDown();
    }
    void escribirArchivo(const QString& nombre, const QByteArray& bytes) const {
        QFile archivo(ruta(nombre));
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(bytes);
    }
    // A professional who is the active user, on branch `sucursal`.
    void usarMedico(const QString& nombre, int sucursal = 1) {
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT * FROM [Lista Doctores] WHERE id = 0"));
        rs.agregarNuevo();
        rs.asignar("tipo", 0);
        rs.asignar("NomDoc", nombre);
        rs.asignar("Especialidad", QStringLiteral("  Clínica Médica "));
        rs.asignar("Matricula", QStringLiteral("MP 1234"));
        rs.asignar("dnimedico", QStringLiteral("20.123.456"));
        rs.actualizar();
        const auto id = static_cast<std::int32_t>(rs.valor("id").aEntero());
        core::escribirsetup([&](core::RegistroSetup& r) {
            r.idusuarioactivo = id;
            r.idsucursalactiva = static_cast<std::int16_t>(sucursal);
        });
    }
    void fijarSucursal(const QString& columna, const platform::db::Valor& valor, int sucursal = 1) {
        core::conexion.ejecutar(QStringLiteral("UPDATE [Sucursales] SET %1 = ? WHERE id = ?").arg(columna),
                                {valor, sucursal});
    }
    platform::db::Valor imprimir(const QString& columna) {
        platform::db::Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Imprimir]"));
        rs.moverUltimo();
        return rs.valor(columna);
    }
};

} // namespace prueba
