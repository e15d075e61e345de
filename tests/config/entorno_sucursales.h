#pragma once

// Both engines: a program folder whose database holds `Sucursales` as the schema steps leave it
// (rows 1 to 10), `Lista Doctores`, `Historial` and the print scratch tables at the current schema:
// the upgraded template itself on SQLite, its tables carried to a fresh server database on
// PostgreSQL, as the server creation does. The workstation's active branch is 3.

#include "config/ventana_sucursal.h"
#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "core/ventanas.h"
#include "core/verificacion.h"
#include "platform/db/conexion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "schema/creacion/copia_tablas.h"
#include "support/base_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/programa_actualizado.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace prueba {

// A window that opens the branch windows, as the configuration window does.
class abridor : public QWidget, public core::Ventana {
public:
    static constexpr char nombreVentana[] = "abridorprueba";
};

// Branch window `T` opened by the opener on branch `sucursal` (from 1).
template <class T> T& abrirSucursal(int sucursal = 1) {
    config::abrirsucursal<T>(core::ventana<abridor>());
    T& v = core::ventana<T>();
    v.sucursal->asignarIndice(sucursal - 1);
    return v;
}

inline const QString kDatosConfig = QStringLiteral(ORBELIA_DATOS_CONFIG);

inline QByteArray leerArchivo(const QString& ruta) {
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

class EntornoSucursales : public ::testing::TestWithParam<MotorPrueba> {
protected:
    void SetUp() override {
        platform::dialogos::usarGuion();
        ASSERT_FALSE(plantillaActualizada().isEmpty());
        qputenv("ORBELIA_PROGRAMA_CARPETA", carpeta_.path().toUtf8());
        core::crearsetup();
        ASSERT_NO_FATAL_FAILURE(abrirBaseActual(GetParam(), carpeta_.path(), base_));
        cadena_ = core::conexion.parametros();
        core::escribirsetup([](core::RegistroSetup& r) { r.idsucursalactiva = 3; });
    }

    void TearDown() override {
        mostrarDialogosSiFallo();
        for (const char* nombre : {"encabezados", "encabezadoticket", "configwhatsapp", "configemail",
                                   "presupuestoemail", "medicos", "abridorprueba"})
            if (auto* v = core::ventanas().buscar(QString::fromUtf8(nombre))) v->descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        core::conexion.cerrar();
        base_.reset();
        qunsetenv("ORBELIA_PROGRAMA_CARPETA");
        platform::dialogos::usarGuion();
    }

    // A second workstation's connection to the same database.
    platform::db::Conexion otraConexion() const { return platform::db::Conexion(cadena_); }

    platform::db::Valor columna(int sucursal, const QString& nombre) {
        platform::db::Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Sucursales] WHERE id = ?"),
                                   {sucursal});
        EXPECT_EQ(rs.cantidad(), 1) << sucursal;
        return rs.cantidad() > 0 ? rs[nombre] : platform::db::Valor();
    }
    void fijar(int sucursal, const QString& nombre, const platform::db::Valor& valor) {
        core::conexion.ejecutar(QStringLiteral("UPDATE [Sucursales] SET %1 = ? WHERE id = ?").arg(nombre),
                                {valor, sucursal});
    }

    // Every column of every branch row as text ("<null>" for Null), by branch.
    std::map<int, std::map<QString, QString>> filas() {
        std::map<int, std::map<QString, QString>> todas;
        for (platform::db::Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Sucursales]"));
             !rs.fin(); rs.moverSiguiente()) {
            auto& fila = todas[static_cast<int>(rs["id"].aEntero())];
            for (int c = 0; c < rs.cantidadCampos(); ++c) {
                const QString nombre = rs.nombreCampo(c).toLower();
                const platform::db::Valor& valor = rs[rs.nombreCampo(c)];
                fila[nombre] = valor.esNulo() ? QStringLiteral("<null>") : valor.aTexto();
            }
        }
        return todas;
    }

    struct Linea {
        QString ventana;
        QString accion;
    };
    std::vector<Linea> historial() {
        std::vector<Linea> lineas;
        for (platform::db::Registros rs(core::conexion,
                                        QStringLiteral("SELECT * FROM Historial ORDER BY id"));
             !rs.fin(); rs.moverSiguiente())
            lineas.push_back({rs["ventana"].aTexto(), rs["accion"].aTexto()});
        return lineas;
    }

    static QStringList textos() {
        QStringList lista;
        for (const auto& m : platform::dialogos::mostrados())
            lista << m.titulo + u'|' + m.texto;
        return lista;
    }

    // A professional who is the active user.
    int usarMedico(const QString& nombre) {
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT * FROM [Lista Doctores] WHERE id = 0"));
        rs.agregarNuevo();
        rs.asignar("tipo", 0);
        rs.asignar("NomDoc", nombre);
        rs.actualizar();
        const auto id = static_cast<std::int32_t>(rs["id"].aEntero());
        core::escribirsetup([&](core::RegistroSetup& r) { r.idusuarioactivo = id; });
        return id;
    }

    QString ruta(const QString& nombre) const { return carpeta_.filePath(nombre); }

private:
    QTemporaryDir carpeta_;
    std::unique_ptr<BaseDePrueba> base_;
    platform::db::ParametrosConexion cadena_;
};

} // namespace prueba
