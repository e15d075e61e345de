#pragma once

// A workstation at the current schema with one professional as the active user, and the two ways the
// template window opens: from the users window's current row and from the day view's chosen
// professional.

#include "agenda/agendahorarios.h"
#include "agenda/agendas.h"
#include "agenda/agendasnolabo.h"
#include "core/archivos_estacion.h"
#include "core/fechaselec.h"
#include "core/globales.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "support/falla_forzada.h"
#include "support/programa_actualizado.h"
#include "users/medicos.h"

#include <QCoreApplication>
#include <QDate>
#include <QGroupBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace prueba {

// The day view recording the two rebuilds the template window's closing may ask for.
class agendasDePrueba : public agenda::agendas {
public:
    void turnosdisponiblesmes() override { llamadas << QStringLiteral("turnosdisponiblesmes"); }
    void listarturnos() override { llamadas << QStringLiteral("listarturnos"); }
    QStringList llamadas;
};

class EntornoPlantillas : public ::testing::TestWithParam<MotorPrueba> {
protected:
    void SetUp() override {
        platform::dialogos::usarGuion();
        ASSERT_FALSE(plantillaActualizada().isEmpty());
        qputenv("ORBELIA_PROGRAMA_CARPETA", carpeta_.path().toUtf8());
        core::crearsetup();
        abrirBaseActual(GetParam(), carpeta_.path(), base_);
        core::fabricarComo<agenda::agendas, agendasDePrueba>();
        users::medicos::modousuario = 0;
        core::refrescaragenda = 1;
        core::plantillamodificada = 0;
        medico_ = agregarUsuario(QStringLiteral("Dra. Primera"), 0);
        core::escribirsetup([this](core::RegistroSetup& r) { r.idusuarioactivo = medico_; });
    }

    void TearDown() override {
        core::descargarVentanas<agenda::agendasnolabo, agenda::agendasnolabo2, agenda::agendahorarios,
                                agenda::agendahorarios2, core::fechaselec, users::medicos, agenda::agendas>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        core::fabricarComo<agenda::agendas, agenda::agendas>();
        core::conexion.cerrar();
        base_.reset();
        qunsetenv("ORBELIA_PROGRAMA_CARPETA");
        platform::dialogos::usarGuion();
    }

    static int agregarFila(const QString& tabla, const std::map<QString, platform::db::Valor>& columnas) {
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT * FROM [%1] WHERE id = 0").arg(tabla));
        rs.agregarNuevo();
        for (const auto& [columna, valor] : columnas)
            rs.asignar(columna, valor);
        rs.actualizar();
        return static_cast<int>(rs.valor("id").aEntero());
    }

    static int agregarUsuario(const QString& nombre, int tipo,
                              const std::map<QString, platform::db::Valor>& columnas = {}) {
        auto todas = columnas;
        todas[QStringLiteral("NomDoc")] = nombre;
        todas[QStringLiteral("tipo")] = tipo;
        return agregarFila(QStringLiteral("Lista Doctores"), todas);
    }

    // A template of `medico` from `desde` to `hasta`, with the table's defaults for the rest.
    static int agregarPlantilla(int medico, const QDate& desde, const QDate& hasta,
                                const std::map<QString, platform::db::Valor>& columnas = {}) {
        auto todas = columnas;
        todas[QStringLiteral("iddoctor")] = medico;
        todas[QStringLiteral("fechadesde")] = desde;
        todas[QStringLiteral("fechahasta")] = hasta;
        return agregarFila(QStringLiteral("Agenda Turnos Horarios"), todas);
    }

    static platform::db::Registros plantilla(int id) {
        return platform::db::Registros(
            core::conexion, QStringLiteral("SELECT * FROM [Agenda Turnos Horarios] WHERE id = ?"), {id});
    }

    // The slot times the day view gives `medico` on `dia` for its grid; none on a non-working day.
    static QStringList turnosDelDia(int medico, const QDate& dia) {
        auto& a = core::ventana<agenda::agendas>();
        a.horariosparaturnillos(dia, medico);
        return a.dianolaborable(dia, medico) != 0 ? QStringList() : agenda::agendas::horasturnos;
    }

    // A template of `medico` for 2020 to 2040 with the morning 08:00 to 08:30 on every weekday.
    static int plantillaDeTodosLosDias(int medico) {
        std::map<QString, platform::db::Valor> horas;
        for (const char* dia : {"Do", "Lu", "Ma", "Mi", "Ju", "Vi", "Sa"}) {
            horas[QString::fromUtf8(dia) + "MaDesde"] =
                platform::db::FechaReloj{QDate(1899, 12, 30), 8 * 3600000};
            horas[QString::fromUtf8(dia) + "MaHasta"] =
                platform::db::FechaReloj{QDate(1899, 12, 30), 8 * 3600000 + 30 * 60000};
        }
        for (int d = 1; d <= 7; ++d)
            horas[QStringLiteral("durtur%1").arg(d)] = 15;
        return agregarPlantilla(medico, QDate(2020, 1, 1), QDate(2040, 12, 31), horas);
    }

    // The users window with `medico` on its current row, then its button "Plantilla de Horarios".
    agenda::agendahorarios* abrirDesdeUsuarios(int medico) {
        auto& usuarios = core::ventana<users::medicos>();
        usuarios.lista->asignarFilas(1);
        usuarios.lista->agregarFila(QString::number(medico));
        usuarios.lista->asignarFila(1);
        usuarios.mostrar();
        usuarios.feriadosadmin_Click();
        return core::cargada<agenda::agendahorarios>();
    }

    // The day view with one professional listed (item data `dato`, -1 for the placeholder) on branch 1.
    agendasDePrueba& diaConProfesional(int dato, const QString& texto = QStringLiteral("Dra. Primera")) {
        auto& a = dynamic_cast<agendasDePrueba&>(core::ventana<agenda::agendas>());
        a.sucursal->asignarIndice(1);
        a.lisdocto->limpiar();
        a.lisdocto->asignarDatoItem(a.lisdocto->agregar(texto), dato);
        a.lisdocto->asignarIndice(0);
        a.mostrar();
        return a;
    }

    agenda::agendahorarios2* abrirDesdeAgenda(int dato) {
        diaConProfesional(dato);
        agenda::agendahorarios2::abrirdesdeagenda();
        return core::cargada<agenda::agendahorarios2>();
    }

    // Title and text of every message shown since the script started.
    static QStringList mostrados() {
        QStringList textos;
        for (const auto& m : platform::dialogos::mostrados())
            textos << m.titulo + u'|' + m.texto;
        return textos;
    }

    int medico() const { return medico_; }

private:
    QTemporaryDir carpeta_;
    std::unique_ptr<BaseDePrueba> base_;
    int medico_ = 0;
};

} // namespace prueba
