#pragma once

// Both engines at the current schema, `core::conexion` open, and helpers that write the professionals,
// schedule templates, patients and appointments of a fixture day.

#include "agenda/agendas.h"
#include "agenda/turnos_sentencias.h"
#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "core/ventanas.h"
#include "platform/db/conexion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "support/base_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/programa_actualizado.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTime>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>

namespace prueba {

using platform::db::Valor;
using Campos = std::map<QString, Valor>;

// A Monday.
inline const QDate kLunes(2026, 3, 2);

inline QDateTime en(const QDate& dia, const char* hora) {
    return QDateTime(dia, QTime::fromString(QString::fromLatin1(hora), QStringLiteral("HH:mm")));
}

class EntornoAgenda : public ::testing::TestWithParam<MotorPrueba> {
protected:
    void SetUp() override {
        platform::dialogos::usarGuion();
        ASSERT_FALSE(plantillaActualizada().isEmpty());
        qputenv("ORBELIA_PROGRAMA_CARPETA", carpeta_.path().toUtf8());
        core::crearsetup();
        ASSERT_NO_FATAL_FAILURE(abrirBaseActual(GetParam(), carpeta_.path(), base_));
        agenda::agendas::agendalista = 0;
    }

    void TearDown() override {
        mostrarDialogosSiFallo();
        core::descargarVentanas<agenda::agendas>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        agenda::agendas::agendalista = 0;
        agenda::agendas::rsturnosdia.cerrar();
        agenda::agendas::rsdiasagenda.cerrar();
        core::conexion.cerrar();
        base_.reset();
        qunsetenv("ORBELIA_PROGRAMA_CARPETA");
        platform::dialogos::usarGuion();
    }

    bool esJet() const { return GetParam() == MotorPrueba::Sqlite; }

    static int agregar(const char* tabla, const Campos& campos) {
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT * FROM [%1] WHERE id = 0").arg(tabla));
        rs.agregarNuevo();
        for (const auto& [nombre, valor] : campos)
            rs.asignar(nombre, valor);
        rs.actualizar();
        return static_cast<int>(rs.valor("id").aEntero());
    }

    // A professional (`tipo` 0) of branch 1 unless told otherwise.
    static int medico(const QString& nombre, Campos campos = {}) {
        campos.emplace("NomDoc", nombre);
        campos.emplace("tipo", 0);
        campos.emplace("sucursal1", 1);
        campos.emplace("prioridad", 0);
        return agregar("Lista Doctores", campos);
    }

    static void usuarioActivo(int id) {
        core::escribirsetup([id](core::RegistroSetup& r) { r.idusuarioactivo = id; });
    }

    // A template valid from `desde` to `hasta` with the given weekday times ("LuMaDesde" ...) as times of
    // day, and other columns as given.
    static int plantilla(int doctor, const QDate& desde, const QDate& hasta,
                         const std::map<QString, QString>& horas, Campos campos = {}) {
        campos.emplace("iddoctor", doctor);
        campos.emplace("fechadesde", desde);
        campos.emplace("fechahasta", hasta);
        for (int d = 1; d <= 7; ++d)
            campos.emplace(QStringLiteral("durtur%1").arg(d), 20);
        campos.emplace("cantidadsobreturnos", -1);
        campos.emplace("cantidadsobreturnoshora", -1);
        for (const auto& [columna, hora] : horas)
            campos.emplace(columna,
                           QDateTime(QDate(1899, 12, 30), QTime::fromString(hora, QStringLiteral("HH:mm"))));
        return agregar("Agenda Turnos Horarios", campos);
    }

    // 09:00-12:00 and 15:00-17:00 on Mondays, slots of `duracion` minutes.
    static int plantillaLunes(int doctor, int duracion = 20, Campos campos = {}) {
        campos.emplace("durtur2", duracion);
        return plantilla(
            doctor, QDate(2026, 1, 1), QDate(2026, 12, 31),
            {{"LuMaDesde", "09:00"}, {"LuMaHasta", "12:00"}, {"LuTaDesde", "15:00"}, {"LuTaHasta", "17:00"}},
            campos);
    }

    static void paciente(int nrohc, const QString& apellido, const QString& nombres, Campos campos = {}) {
        campos.emplace("NroHC", nrohc);
        campos.emplace("Apellido", apellido);
        campos.emplace("nombres", nombres);
        agregar("Pacientes", campos);
    }

    // An appointment; `id` above 0 is written as the key.
    static int turno(int doctor, const QDateTime& fecha, int nrohc, Campos campos = {}, int id = 0) {
        if (id > 0) {
            core::conexion.ejecutar(
                QStringLiteral(
                    "INSERT INTO [Agenda Turnos] (id, NroHC, Fecha, Doctor, motivo, Atendido, llegado) "
                    "VALUES (?, ?, ?, ?, 0, 0, 0)"),
                {id, nrohc, Valor(fecha), doctor});
            for (const auto& [nombre, valor] : campos)
                core::conexion.ejecutar(
                    QStringLiteral("UPDATE [Agenda Turnos] SET %1 = ? WHERE id = ?").arg(nombre),
                    {valor, id});
            return id;
        }
        campos.emplace("Doctor", doctor);
        campos.emplace("Fecha", fecha);
        campos.emplace("NroHC", nrohc);
        campos.emplace("motivo", 0);
        campos.emplace("Atendido", 0);
        campos.emplace("llegado", 0);
        return agregar("Agenda Turnos", campos);
    }

    static agenda::agendas& ventana() { return core::ventana<agenda::agendas>(); }

    // The day view on `doctor` (already listed) and `dia`, listed once.
    static agenda::agendas& mostrar(int doctor, const QDate& dia) {
        agenda::agendas& v = ventana();
        agenda::agendas::agendalista = 0;
        v.listardoctoresturno();
        for (int i = 0; i < v.lisdocto->cantidad(); ++i)
            if (v.lisdocto->datoItem(i) == doctor) v.lisdocto->asignarIndice(i);
        v.fechaactiva->setText(dia.toString(QStringLiteral("dd/MM/yyyy")));
        agenda::agendas::agendalista = 1;
        v.listarturnos();
        return v;
    }

    QString ruta(const QString& nombre) const { return carpeta_.filePath(nombre); }

private:
    QTemporaryDir carpeta_;
    std::unique_ptr<BaseDePrueba> base_;
};

} // namespace prueba
