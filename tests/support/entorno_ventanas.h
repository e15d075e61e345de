#pragma once

// Both engines: a program folder at the current schema with `core::conexion` open on it, the locale
// es_AR and scripted dialogs, undone after each test. The window tests' fixtures build on it.

#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "support/base_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/programa_actualizado.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

// Texts in failure messages as text.
inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}

namespace prueba {

namespace dialogos = platform::dialogos;
using platform::db::Registros;
using platform::db::Valor;
using Fila = std::map<QString, Valor>;

class EntornoVentanas : public ::testing::TestWithParam<MotorPrueba> {
public:
    void SetUp() override {
        dialogos::usarGuion();
        localeAntes_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        ASSERT_FALSE(plantillaActualizada().isEmpty());
        qputenv("ORBELIA_PROGRAMA_CARPETA", carpeta_.path().toUtf8());
        core::crearsetup();
        ASSERT_NO_FATAL_FAILURE(abrirBaseActual(GetParam(), carpeta_.path(), base_));
    }

    void TearDown() override {
        mostrarDialogosSiFallo();
        descargarVentanas();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        restablecer();
        core::conexion.cerrar();
        base_.reset();
        qunsetenv("ORBELIA_PROGRAMA_CARPETA");
        QLocale::setDefault(localeAntes_);
        dialogos::usarGuion();
    }

    static void descargar(const QString& nombre) {
        if (core::Ventana* v = core::ventanas().buscar(nombre)) v->descargar();
    }

    // A row of `tabla`, its id.
    static int agregar(const char* tabla, const Fila& fila) {
        Registros rs(core::conexion,
                     QStringLiteral("SELECT * FROM [%1] WHERE id = 0").arg(QString::fromUtf8(tabla)));
        rs.agregarNuevo();
        for (const auto& [columna, valor] : fila)
            rs.asignar(columna, valor);
        rs.actualizar();
        return static_cast<int>(rs["id"].aEntero());
    }

    static void usarUsuario(int id) {
        core::escribirsetup([id](core::RegistroSetup& r) { r.idusuarioactivo = id; });
    }

    static int contar(const QString& sql) { return Registros(core::conexion, sql).cantidad(); }

    static QStringList mostrados() {
        QStringList lineas;
        for (const auto& m : dialogos::mostrados())
            lineas << m.titulo + u'|' + m.texto;
        return lineas;
    }

    int usuario() const { return usuario_; }
    bool esJet() const { return GetParam() == MotorPrueba::Sqlite; }
    QString carpeta() const { return carpeta_.path(); }
    QString ruta(const QString& nombre) const { return carpeta_.filePath(nombre); }

protected:
    // The fixture's windows, unloaded before their deferred deletions run.
    virtual void descargarVentanas() {}
    // The fixture's process-wide values, put back while the database is still open.
    virtual void restablecer() {}

    int usuario_ = 0;

private:
    QTemporaryDir carpeta_;
    std::unique_ptr<BaseDePrueba> base_;
    QLocale localeAntes_;
};

} // namespace prueba
