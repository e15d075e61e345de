#pragma once

// Both engines: a program folder whose database is at the current schema, an active user with the
// patient rights, the locale es_AR, scripted dialogs, a fixed clock, and the record window.

#include "consultations/consultagine.h"
#include "core/archivos_estacion.h"
#include "core/fechaselec.h"
#include "core/globales.h"
#include "history/antefami.h"
#include "history/antegene.h"
#include "history/antegine.h"
#include "patients/elecpaci.h"
#include "patients/pacientes.h"
#include "patients/pacientesalertas.h"
#include "platform/controles/lista.h"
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

inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}

namespace prueba {

namespace dialogos = platform::dialogos;
using platform::controles::Combo;
using platform::db::Registros;
using platform::db::Valor;
using Fila = std::map<QString, Valor>;
using patients::pacientes;

// 01/01/2025 10:30, a Wednesday.
inline const QDateTime kAhora(QDate(2025, 1, 1), QTime(10, 30));

class Ficha : public ::testing::TestWithParam<MotorPrueba> {
public:
    void SetUp() override {
        dialogos::usarGuion();
        localeAntes_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        ASSERT_FALSE(plantillaActualizada().isEmpty());
        qputenv("ORBELIA_PROGRAMA_CARPETA", carpeta_.path().toUtf8());
        core::crearsetup();
        ASSERT_NO_FATAL_FAILURE(abrirBaseActual(GetParam(), carpeta_.path(), base_));
        usuario_ = agregar("Lista Doctores", {{"NomDoc", "Dra. Ficha"},
                                              {"accesocrearpaciente", -1},
                                              {"accesomodificarpaciente", -1},
                                              {"solopredefinido", 0}});
        core::escribirsetup([this](core::RegistroSetup& r) { r.idusuarioactivo = usuario_; });
        core::conexion.ejecutar(
            QStringLiteral("UPDATE [Config] SET UltimoPaci = 100, numerohc = '41', prefijohc = 'HC-', "
                           "forzarguardarpaci = 0, forzarguion = 0, forzarnopuntos = 0"));
        pacientes::reloj = [] { return kAhora; };
        core::pacienteguardado = core::pacientenuevo = 0;
        core::puntospermitidos = 1;
    }

    void TearDown() override {
        mostrarDialogosSiFallo();
        for (const char* v : {"pacientesalertas", "pacientes", "antegene", "antefami", "antegine",
                              "consultagine", "elecpaci", "fechaselec"})
            if (core::Ventana* w = core::ventanas().buscar(QString::fromUtf8(v))) w->descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        pacientes::reloj = [] { return QDateTime::currentDateTime(); };
        core::pacienteguardado = core::pacientenuevo = core::puntospermitidos = 0;
        core::pacienteacargar = 0;
        core::conexion.cerrar();
        base_.reset();
        qunsetenv("ORBELIA_PROGRAMA_CARPETA");
        QLocale::setDefault(localeAntes_);
        dialogos::usarGuion();
    }

    static int agregar(const char* tabla, const Fila& fila) {
        Registros rs(core::conexion,
                     QStringLiteral("SELECT * FROM [%1] WHERE id = 0").arg(QString::fromUtf8(tabla)));
        rs.agregarNuevo();
        for (const auto& [columna, valor] : fila)
            rs.asignar(columna, valor);
        rs.actualizar();
        return static_cast<int>(rs["id"].aEntero());
    }

    // A coded-list item.
    static int item(const char* tabla, const QString& nombre, int prioridad = 0) {
        return agregar(tabla, {{"nombre", nombre}, {"prioridad", prioridad}});
    }

    static int contar(const QString& sql) { return Registros(core::conexion, sql).cantidad(); }

    // One value of the first row of `sql`.
    static Valor leer(const QString& sql, const char* columna) {
        Registros rs(core::conexion, sql);
        if (rs.fin()) return {};
        return rs[columna];
    }

    static pacientes& ficha() { return core::ventana<pacientes>(); }

    // The record window loaded with patient `nrohc`, as the open-patient steps do.
    static pacientes& abrir(int nrohc) {
        core::pacientenuevo = 0;
        core::pacienteacargar = nrohc;
        auto& f = ficha();
        f.cargapaciente();
        return f;
    }

    static QStringList mostrados() {
        QStringList lineas;
        for (const auto& m : dialogos::mostrados())
            lineas << m.titulo + u'|' + m.texto;
        return lineas;
    }

    static void permiso(const char* columna, int valor) {
        core::conexion.ejecutar(
            QStringLiteral("UPDATE [Lista Doctores] SET %1 = ?").arg(QString::fromUtf8(columna)), {valor});
    }

    int usuario() const { return usuario_; }
    bool esJet() const { return GetParam() == MotorPrueba::Sqlite; }
    QString carpeta() const { return carpeta_.path(); }

private:
    QTemporaryDir carpeta_;
    std::unique_ptr<BaseDePrueba> base_;
    QLocale localeAntes_;
    int usuario_ = 0;
};

} // namespace prueba
