// The schedule questions of the day view: slot times, non-working days, first visits and the
// over-booking rules of the newest valid schedule template.

#include "agenda/agendas.h"
#include "agenda/turnos_sentencias.h"
#include "core/globales.h"
#include "platform/error.h"

#include <algorithm>
#include <unordered_map>

namespace agenda {

using platform::db::Registros;
using platform::db::Valor;

Registros agendas::plantilla(const QDate& fecha, std::int32_t idmedico) {
    return Registros(core::conexion,
                     QStringLiteral("SELECT * FROM [Agenda Turnos Horarios] WHERE iddoctor = ") +
                         QString::number(idmedico) + QStringLiteral(" and ") +
                         turnos::plantillaVigente(fecha) + QStringLiteral(" ORDER BY id DESC"));
}

void agendas::horariosparaturnillos(const QDate& fecha, std::int32_t idmedico) {
    leerhorarios(fecha, idmedico);
}

Registros agendas::leerhorarios(const QDate& fecha, std::int32_t idmedico) {
    Registros rs = plantilla(fecha, idmedico);
    fijarhorarios(rs, fecha);
    return rs;
}

void agendas::fijarhorarios(const Registros& plantilla, const QDate& fecha) {
    mananadesde = mananahasta = tardedesde = tardehasta = std::nullopt;
    duracionturno = kDuracionPorOmision;
    horasturnos.clear();
    const HorarioDia h = horarioDe(&plantilla, fecha);
    mananadesde = h.mananadesde;
    mananahasta = h.mananahasta;
    tardedesde = h.tardedesde;
    tardehasta = h.tardehasta;
    duracionturno = static_cast<std::int16_t>(h.duracion);
    for (const int m : h.minutos)
        horasturnos << textoMinuto(m);
}

std::int16_t agendas::dianolaborable(const QDate& fecha, std::int32_t idmedico) {
    // Without slots the day does not work, whatever the table holds.
    if (horasturnos.isEmpty()) return -1;
    const Registros rs(core::conexion,
                       QStringLiteral("SELECT * FROM [Agenda Turnos No Se Atiende] WHERE iddoctor = ") +
                           QString::number(idmedico) + QStringLiteral(" and ") + turnos::noLaborable(fecha));
    return rs.cantidad() > 0 ? -1 : 0;
}

std::int16_t agendas::EsPrimeraVez(std::int32_t nrohc, const QDateTime& fecha, std::int32_t idmedico) {
    const Registros rs(core::conexion, QStringLiteral("SELECT id FROM [Agenda Turnos] WHERE Fecha < ") +
                                           turnos::minuto(fecha) + QStringLiteral(" and NroHC = ") +
                                           QString::number(nrohc) + QStringLiteral(" and Doctor = ") +
                                           QString::number(idmedico));
    return rs.cantidad() == 0 ? 1 : 0;
}

std::int16_t agendas::vercantidadsobreturnos(const QDate& fecha, std::int32_t idmedico) {
    const Registros rs = plantilla(fecha, idmedico);
    return numeroPlantilla(rs, "cantidadsobreturnos", -1);
}

std::int16_t agendas::vercantidadsobreturnoshora(const QDate& fecha, std::int32_t idmedico) {
    const Registros rs = plantilla(fecha, idmedico);
    return numeroPlantilla(rs, "cantidadsobreturnoshora", -1);
}

std::int16_t agendas::ResaltarHoraConSobreturnosCompletos(const QDate& fecha, std::int32_t idmedico) {
    const Registros rs = plantilla(fecha, idmedico);
    return banderaPlantilla(rs, "sobreturnoshoraresaltar");
}

std::int16_t agendas::PermitirSoloSobreturnosHoraPlantilla(const QDate& fecha, std::int32_t idmedico) {
    const Registros rs = plantilla(fecha, idmedico);
    return banderaPlantilla(rs, "solosobreturnoshoraplanilla");
}

std::int16_t agendas::VerDiaRojoParaSobreTurnosCompleto(const QDate& fecha, std::int32_t idmedico) {
    const Registros rs = plantilla(fecha, idmedico);
    return numeroPlantilla(rs, "diarojoparasobreturnoscompleto", 0);
}

std::int16_t agendas::permitirsobreturno(const QDateTime& fecha, std::int32_t idmedico,
                                         std::int32_t idturno) {
    const std::int16_t porDia = vercantidadsobreturnos(fecha.date(), idmedico);
    const std::int16_t porTurno = vercantidadsobreturnoshora(fecha.date(), idmedico);
    if (porDia == -1 && porTurno == -1) return -1;
    horariosparaturnillos(fecha.date(), idmedico);
    Registros rs(core::conexion,
                 QStringLiteral("SELECT Fecha FROM [Agenda Turnos] WHERE ") +
                     turnos::diaEntero(fecha.date()) + QStringLiteral(" And NroHC <> -111 And Doctor = ") +
                     QString::number(idmedico) + QStringLiteral(" And id <> ") + QString::number(idturno));
    std::unordered_map<int, int> porMinuto; // rows of the day by minute
    for (; !rs.fin(); rs.moverSiguiente())
        ++porMinuto[rs.valor("Fecha").aFechaReloj().ms / 60000];
    std::vector<int> turnosDia;
    for (const QString& hora : std::as_const(horasturnos))
        turnosDia.push_back(minutoDe(QTime::fromString(hora, QStringLiteral("HH:mm"))));
    const int pedido = minutoDe(fecha.time());
    if (std::find(turnosDia.begin(), turnosDia.end(), pedido) != turnosDia.end()) {
        const auto en = porMinuto.find(pedido);
        const int k = en == porMinuto.end() ? 0 : en->second;
        if (k == 0) return -1;
        if (porTurno >= 0 && k - 1 >= porTurno) return 0;
    }
    if (porDia == -1) return -1;
    if (porDia == 0) return 0;
    int sobreturnos = 0;
    for (const auto& [minuto, cantidad] : porMinuto)
        sobreturnos += std::find(turnosDia.begin(), turnosDia.end(), minuto) != turnosDia.end() ? cantidad - 1
                                                                                                : cantidad;
    return sobreturnos < porDia ? -1 : 0;
}

std::int16_t agendas::faltodosveces(std::int32_t nrohc, const QDateTime& ahora) {
    const Registros rs(core::conexion, QStringLiteral("SELECT id FROM [Agenda Turnos] WHERE NroHC = ") +
                                           QString::number(nrohc) +
                                           QStringLiteral(" and llegado = 0 and Fecha >= ") +
                                           turnos::minuto(ahora.addDays(-365)) +
                                           QStringLiteral(" and Fecha < ") + turnos::minuto(ahora));
    return rs.cantidad() >= 2 ? -1 : 0;
}

} // namespace agenda
