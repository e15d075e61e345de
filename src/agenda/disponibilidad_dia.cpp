#include "agenda/disponibilidad_dia.h"

#include "agenda/turnos_sentencias.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "platform/error.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <unordered_map>

namespace agenda {

namespace {

const QString kSalto = QStringLiteral("\r\n");
const QString kGuiones = QString(31, u'-');

QString total(int cantidad) {
    return QStringLiteral("  >>>>> TOTAL: ") + QString::number(cantidad);
}

// The newest template valid on `fecha`, made current; false when none is.
bool plantillaValida(platform::db::Registros& plantillas, const QDate& fecha) {
    const platform::db::FechaReloj dia{fecha, 0};
    if (plantillas.cantidad() == 0) return false;
    for (plantillas.moverPrimero(); !plantillas.fin(); plantillas.moverSiguiente()) {
        const platform::db::Valor& desde = plantillas.valor("fechadesde");
        const platform::db::Valor& hasta = plantillas.valor("fechahasta");
        if (desde.esNulo() || hasta.esNulo()) continue;
        if (!(dia < desde.aFechaReloj()) && !(hasta.aFechaReloj() < dia)) return true;
    }
    return false;
}

std::int16_t limite(const platform::db::Registros& plantilla, const char* columna) {
    const platform::db::Valor& v = plantilla.valor(columna);
    if (v.esNulo()) throw platform::Error(94, QStringLiteral("Uso no válido de Null"));
    return static_cast<std::int16_t>(v.aEntero());
}

} // namespace

TurnosPorDia agruparPorDia(platform::db::Registros& lista) {
    TurnosPorDia dias;
    if (lista.cantidad() == 0) return dias;
    lista.moverPrimero();
    for (; !lista.fin(); lista.moverSiguiente()) {
        const platform::db::FechaReloj f = lista.valor("Fecha").aFechaReloj();
        if (!f.dia.isValid()) continue;
        dias[f.dia].push_back({static_cast<std::int32_t>(lista.valor("id").aEntero()), f.ms / 60000,
                               static_cast<std::int32_t>(lista.valor("NroHC").aEntero())});
    }
    return dias;
}

DisponibilidadDia evaluarDia(const HorarioDia& horario, bool noLaborable,
                             std::span<const TurnoAgendado> filas,
                             const std::function<LimitesDia()>& limites) {
    DisponibilidadDia d;
    d.texto = kSinTextoDia;
    if (noLaborable) {
        d.color = colores::kDiaNoLaborable;
        d.texto =
            kSalto + QStringLiteral("  No hay plantilla") + kSalto + QStringLiteral("  de turnos.") + kSalto;
        return d;
    }
    const bool completas = horario.ventanasCompletas();
    const bool manana = horario.mananadesde && horario.mananahasta;
    const bool tarde = horario.tardedesde && horario.tardehasta;
    const int inicioTarde = horario.tardedesde ? minutoDe(*horario.tardedesde) : 0;
    for (const TurnoAgendado& t : filas) {
        if (t.nrohc == turnos::kBloqueado) continue;
        if (completas) {
            (t.minuto < inicioTarde ? d.manana : d.tarde) += 1;
        } else {
            if (manana) ++d.manana;
            if (tarde) ++d.tarde;
        }
    }

    // Lines of the slots, then of the bookings at other times; shown in text order, which is time order.
    std::unordered_map<int, std::vector<const TurnoAgendado*>> porMinuto;
    for (const TurnoAgendado& t : filas)
        porMinuto[t.minuto].push_back(&t);
    std::vector<QString> lineas;
    std::vector<bool> esTurno(24 * 60, false);
    for (const int m : horario.minutos) {
        esTurno[m] = true;
        const QString hora = textoMinuto(m);
        const auto en = porMinuto.find(m);
        if (en == porMinuto.end()) {
            lineas.push_back(hora);
            d.libre = true;
            continue;
        }
        int k = 0;
        for (const TurnoAgendado* t : en->second) {
            ++k;
            if (t->nrohc == turnos::kBloqueado) {
                lineas.push_back(hora + QStringLiteral("  ========"));
            } else if (k == 1) {
                lineas.push_back(hora + QStringLiteral("  Ocupado"));
                ++d.ocupados;
            } else {
                lineas.push_back(hora + QStringLiteral("  Ocupado !!"));
                ++d.sobreturnos;
            }
        }
    }
    for (const TurnoAgendado& t : filas)
        if (t.nrohc != turnos::kBloqueado && !esTurno[t.minuto]) {
            lineas.push_back(textoMinuto(t.minuto) + QStringLiteral("  Ocupado !!"));
            ++d.sobreturnos;
        }
    std::stable_sort(lineas.begin(), lineas.end());

    bool separado = false;
    const QString horaTarde = horario.tardedesde ? textoMinuto(inicioTarde) : QString();
    for (const QString& linea : lineas) {
        if (completas && !separado && linea.left(5) == horaTarde) {
            separado = true;
            d.texto = (d.texto == kSinTextoDia ? QString() : d.texto + kSalto) + total(d.manana) + kSalto +
                      kGuiones;
        }
        d.texto = d.texto == kSinTextoDia ? u' ' + linea : d.texto + kSalto + QStringLiteral("  ") + linea;
    }
    if (completas) {
        d.texto += kSalto + total(d.tarde);
    } else {
        if (manana) d.texto += kSalto + total(d.manana);
        if (tarde) d.texto += kSalto + total(d.tarde);
    }

    if (d.libre) {
        d.color = d.manana != 0 || d.tarde != 0 ? colores::kDiaConTurnos : colores::kDiaLibre;
        return d;
    }
    const LimitesDia l = limites ? limites() : LimitesDia{};
    if (l.diaRojo != 1) {
        d.color = colores::kDiaCompleto;
        return d;
    }
    const bool completo = (l.porTurno != -1 && d.sobreturnos >= l.porTurno * d.ocupados) ||
                          (l.porDia != -1 && d.sobreturnos >= l.porDia);
    d.color = completo ? colores::kDiaCompleto : colores::kDiaConTurnos;
    return d;
}

bool semanaEnLunes() {
    bool lunes = false;
    core::sinErrores([&lunes] {
        platform::db::Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Config]"));
        if (rs.cantidad() == 0) return;
        rs.moverUltimo();
        const platform::db::Valor& v = rs.valor("primerdiaagendaturnos");
        lunes = v.esNumero() && v.aEntero() == 1;
    });
    return lunes;
}

void pintarDia(QWidget& boton, const QColor& color) {
    QPalette paleta = boton.palette();
    paleta.setColor(QPalette::Button, color);
    paleta.setColor(QPalette::Window, color);
    boton.setPalette(paleta);
    boton.setAutoFillBackground(true);
}

DatosPeriodo leerPeriodo(std::int32_t doctor, platform::db::Registros& filas) {
    DatosPeriodo datos;
    datos.plantillas.abrir(core::conexion,
                           QStringLiteral("SELECT * FROM [Agenda Turnos Horarios] WHERE iddoctor = ") +
                               QString::number(doctor) + QStringLiteral(" ORDER BY id DESC"));
    platform::db::Registros feriados(
        core::conexion, QStringLiteral("SELECT dia,mes,anio FROM [Agenda Turnos No Se Atiende] WHERE "
                                       "iddoctor = ") +
                            QString::number(doctor));
    for (; !feriados.fin(); feriados.moverSiguiente())
        datos.noLaborables.push_back({static_cast<int>(feriados.valor("dia").aEntero()),
                                      static_cast<int>(feriados.valor("mes").aEntero()),
                                      static_cast<int>(feriados.valor("anio").aEntero())});
    if (filas.abierto()) datos.turnos = agruparPorDia(filas);
    return datos;
}

DisponibilidadDia evaluarFecha(DatosPeriodo& datos, const QDate& fecha) {
    const bool conPlantilla = plantillaValida(datos.plantillas, fecha);
    const HorarioDia horario = horarioDe(conPlantilla ? &datos.plantillas : nullptr, fecha);
    bool noLaborable = horario.minutos.empty();
    for (const auto& [d, m, a] : datos.noLaborables)
        noLaborable = noLaborable || ((d == fecha.day() || d == 0) && (m == fecha.month() || m == 0) &&
                                      (a == fecha.year() || a == 0));
    const auto en = datos.turnos.find(fecha);
    const std::span<const TurnoAgendado> filas = en == datos.turnos.end()
                                                     ? std::span<const TurnoAgendado>()
                                                     : std::span<const TurnoAgendado>(en->second);
    return evaluarDia(horario, noLaborable, filas, [&] {
        return LimitesDia{limite(datos.plantillas, "diarojoparasobreturnoscompleto"),
                          limite(datos.plantillas, "cantidadsobreturnoshora"),
                          limite(datos.plantillas, "cantidadsobreturnos")};
    });
}

} // namespace agenda
