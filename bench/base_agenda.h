#pragma once

// The appointment book's benchmark database: 1,000,000 appointments of 200 professionals on the
// embedded file at the current schema, built once per run.

#include "core/archivos_estacion.h"
#include "core/arranque.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "programa_actualizado.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

namespace {

constexpr int kTurnos = 1000000;
constexpr int kProfesionales = 200;
constexpr int kPacientes = 20000;
constexpr int kPorDia = 20; // appointments of one professional on one working day
const QDate kInicio(2025, 1, 6);
const QDate kDia(2025, 6, 2); // a Monday
constexpr int kDoctor = 17;
// The shown professional's busy day: the usual appointments, one more at each of them and over-bookings
// after hours, added once the window shows that professional.
const QDate kDiaLleno(2025, 6, 9);
constexpr int kExtrasDiaLleno = 40;

// The time of a professional's t-th appointment of a day.
QTime hora(int t) {
    const int minuto = (t < 9 ? 9 * 60 : 15 * 60 - 9 * 20) + t * 20;
    return QTime(minuto / 60, minuto % 60);
}

struct Programa {
    QTemporaryDir carpeta;

    Programa() {
        abrirProgramaActualizado(carpeta);
        llenar(core::conexion);
        core::asegurarindicesturnos();
    }

    // Professionals, patients, Monday to Friday templates, and the appointments of each professional's
    // working days from kInicio on, in one transaction.
    static void llenar(platform::db::Conexion& cn) {
        using platform::db::Valor;
        cn.iniciarTransaccion();
        const QDateTime desde(QDate(1899, 12, 30), QTime(9, 0)),
            hastaManana(QDate(1899, 12, 30), QTime(12, 0));
        const QDateTime desdeTarde(QDate(1899, 12, 30), QTime(15, 0)),
            hastaTarde(QDate(1899, 12, 30), QTime(19, 0));
        QString columnas, marcas;
        std::vector<Valor> horas;
        for (const char* p : {"Lu", "Ma", "Mi", "Ju", "Vi"}) {
            columnas += QStringLiteral(", %1MaDesde, %1MaHasta, %1TaDesde, %1TaHasta").arg(QLatin1String(p));
            marcas += QStringLiteral(", ?, ?, ?, ?");
            horas.insert(horas.end(),
                         {Valor(desde), Valor(hastaManana), Valor(desdeTarde), Valor(hastaTarde)});
        }
        for (int d = 1; d <= kProfesionales; ++d) {
            cn.ejecutar(
                QStringLiteral(
                    "INSERT INTO [Lista Doctores] (NomDoc, tipo, sucursal1, prioridad) VALUES (?, 0, 1, 0)"),
                {QStringLiteral("Profesional %1").arg(d, 3, 10, QChar(u'0'))});
            std::vector<Valor> valores = {d, Valor(QDate(2024, 1, 1)), Valor(QDate(2030, 12, 31))};
            valores.insert(valores.end(), horas.begin(), horas.end());
            cn.ejecutar(
                QStringLiteral(
                    "INSERT INTO [Agenda Turnos Horarios] (iddoctor, fechadesde, fechahasta, durtur1, "
                    "durtur2, durtur3, durtur4, durtur5, durtur6, durtur7, cantidadsobreturnos, "
                    "cantidadsobreturnoshora, sobreturnoshoraresaltar, solosobreturnoshoraplanilla, "
                    "diarojoparasobreturnoscompleto") +
                    columnas +
                    QStringLiteral(") VALUES (?, ?, ?, 20, 20, 20, 20, 20, 20, 20, 2, 1, -1, 0, 1") + marcas +
                    u')',
                valores);
        }
        for (int p = 1; p <= kPacientes; ++p)
            cn.ejecutar(
                QStringLiteral(
                    "INSERT INTO [Pacientes] (NroHC, Apellido, nombres, Tel, TelCelular) VALUES (?, ?, "
                    "'Nombre', '4444-5555', '351-555-0000')"),
                {p, QStringLiteral("Apellido%1").arg(p)});
        // Working days in order; each day holds kPorDia appointments of every professional.
        const QString insertar = QStringLiteral(
            "INSERT INTO [Agenda Turnos] (NroHC, Fecha, Doctor, motivo, Atendido, llegado, confirmado, "
            "faltoturno, "
            "reingresar, primeravez, altapaciweb, idcaja) VALUES (?, ?, ?, 0, 0, ?, 0, 0, 0, 0, 0, 0)");
        int hechos = 0;
        for (QDate dia = kInicio; hechos < kTurnos - kExtrasDiaLleno; dia = dia.addDays(1)) {
            if (dia.dayOfWeek() > 5) continue;
            for (int d = 1; d <= kProfesionales && hechos < kTurnos - kExtrasDiaLleno; ++d)
                for (int t = 0; t < kPorDia && hechos < kTurnos - kExtrasDiaLleno; ++t, ++hechos)
                    cn.ejecutar(insertar, {1 + (hechos * 7919) % kPacientes, Valor(QDateTime(dia, hora(t))),
                                           d, t % 3 == 0 ? -1 : 0});
        }
        cn.confirmarTransaccion();
    }
};

Programa& programa() {
    static Programa p;
    return p;
}

} // namespace
