// The two-month availability calendar beside the day grid.

#include "agenda/agendas.h"
#include "agenda/disponibilidad_dia.h"
#include "agenda/turnos_sentencias.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "platform/error.h"

#include <QFontMetrics>
#include <array>
#include <optional>
#include <span>

namespace agenda {

namespace {

constexpr int kDiasPorMes = 42;
constexpr int kTwipsPorPixel = 15;

const QStringList kTitulos = {
    QStringLiteral("ENERO "),   QStringLiteral("FEBRERO "),   QStringLiteral("MARZO "),
    QStringLiteral("ABRIL "),   QStringLiteral("MAYO "),      QStringLiteral("JUNIO "),
    QStringLiteral("JULIO "),   QStringLiteral("AGOSTO "),    QStringLiteral("SEPTIEMBRE "),
    QStringLiteral("OCTUBRE "), QStringLiteral("NOVIEMBRE "), QStringLiteral("DICIEMBRE ")};

bool empiezaLunes() {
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

void pintarDia(QRadioButton& boton, const QColor& color) {
    QPalette paleta = boton.palette();
    paleta.setColor(QPalette::Button, color);
    paleta.setColor(QPalette::Window, color);
    boton.setPalette(paleta);
    boton.setAutoFillBackground(true);
}

// What the calendar needs of one professional over a period, read once: the templates (newest first),
// the non-working days and the rows by day.
struct DatosPeriodo {
    platform::db::Registros plantillas;
    std::vector<std::array<int, 3>> noLaborables; // dia, mes, anio; 0 any
    TurnosPorDia turnos;
};

DatosPeriodo leerPeriodo(std::int32_t doctor) {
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
    datos.turnos = agruparPorDia(agendas::rsdiasagenda);
    return datos;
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

// Colour, caption font and hover text of day button `indice` (1 to 84) of month `mes` of `anio`.
void evaluarBoton(agendas& v, int indice, int mes, int anio, DatosPeriodo& datos) {
    QRadioButton& boton = *v.fechadia[indice - 1];
    v.fechadiaTag[indice - 1] = kSinTextoDia;
    pintarDia(boton, colores::kDiaSinEvaluar);
    const int numero = boton.text().toInt();
    if (numero <= 0) return;
    const QDate fecha(anio, mes, numero);
    QFont letra = boton.font();
    const bool esHoy = fecha == QDate::currentDate();
    letra.setPointSize(esHoy ? 12 : 8);
    letra.setBold(esHoy);
    boton.setFont(letra);
    const bool conPlantilla = plantillaValida(datos.plantillas, fecha);
    const HorarioDia horario = horarioDe(conPlantilla ? &datos.plantillas : nullptr, fecha);
    bool noLaborable = horario.minutos.empty();
    for (const auto& [d, m, a] : datos.noLaborables)
        noLaborable =
            noLaborable || ((d == fecha.day() || d == 0) && (m == mes || m == 0) && (a == anio || a == 0));
    const auto en = datos.turnos.find(fecha);
    const std::span<const TurnoAgendado> filas = en == datos.turnos.end()
                                                     ? std::span<const TurnoAgendado>()
                                                     : std::span<const TurnoAgendado>(en->second);
    const DisponibilidadDia d = evaluarDia(horario, noLaborable, filas, [&] {
        return LimitesDia{limite(datos.plantillas, "diarojoparasobreturnoscompleto"),
                          limite(datos.plantillas, "cantidadsobreturnoshora"),
                          limite(datos.plantillas, "cantidadsobreturnos")};
    });
    pintarDia(boton, d.color);
    v.fechadiaTag[indice - 1] = d.texto;
}

} // namespace

// The rows of the shown professional from `desde` to the end of `hasta`.
static void abrirDiasAgenda(const QDate& desde, const QDate& hasta, std::int32_t doctor) {
    agendas::rsdiasagenda.abrir(core::conexion, QStringLiteral("SELECT * FROM [Agenda Turnos] WHERE ") +
                                                    turnos::deProfesional(desde, hasta, doctor));
}

void agendas::establecerdias() {
    core::PunteroOcupado ocupado;
    if (!core::verificarbase()) return;
    core::sinErrores([] { turnos::verCambiosDeOtros(); });
    const bool lunes = empiezaLunes();
    const QStringList nombres = lunes ? QStringList{"Lun", "Mar", "Mié", "Jue", "Vie", "Sáb", "Dom"}
                                      : QStringList{"Dom", "Lun", "Mar", "Mié", "Jue", "Vie", "Sáb"};
    for (int i = 0; i < 14; ++i)
        fechanomdia[i]->setText(nombres[i % 7]);
    const QDate primero = primerMes();
    if (!primero.isValid()) return;
    const QDate segundo = primero.addMonths(1);
    fechatitulo->setText(kTitulos[primero.month() - 1] + QString::number(primero.year()));
    fechatitulo2->setText(kTitulos[segundo.month() - 1] + QString::number(segundo.year()));
    const int primerDia = lunes ? Qt::Monday : Qt::Sunday;
    const auto desfase = [primerDia](const QDate& d) { return (d.dayOfWeek() - primerDia + 7) % 7 + 1; };
    const int f1 = desfase(primero);
    const std::int32_t doctor = profesional();
    std::optional<DatosPeriodo> datos;
    core::sinErrores([&] {
        abrirDiasAgenda(primero, segundo.addDays(segundo.daysInMonth() - 1), doctor);
        datos = leerPeriodo(doctor);
    });
    for (int bloque = 0; bloque < 2; ++bloque) {
        const QDate mes = bloque == 0 ? primero : segundo;
        const int f = desfase(mes);
        for (int k = 1; k <= kDiasPorMes; ++k) {
            QRadioButton& boton = *fechadia[bloque * kDiasPorMes + k - 1];
            const bool esDia = k >= f && k <= f + mes.daysInMonth() - 1;
            boton.setText(esDia ? QString::number(k - f + 1) : QString());
            boton.setEnabled(esDia);
            if (datos)
                core::sinErrores(
                    [&] { evaluarBoton(*this, bloque * kDiasPorMes + k, mes.month(), mes.year(), *datos); });
        }
    }
    rsdiasagenda.cerrar();
    if (fechadia[f1 - 1]->isChecked())
        core::ejecutarManejador([this, f1] { fechadia_Click(f1); });
    else
        fechadia[f1 - 1]->setChecked(true);
    asignarFechaactiva(primero);
}

void agendas::turnosdisponiblesmes() {
    core::PunteroOcupado ocupado;
    const QDate primero = primerMes();
    if (!primero.isValid()) return;
    const QDate segundo = primero.addMonths(1);
    abrirDiasAgenda(primero, segundo.addDays(segundo.daysInMonth() - 1), profesional());
    DatosPeriodo datos = leerPeriodo(profesional());
    for (int indice = 1; indice <= 2 * kDiasPorMes; ++indice) {
        if (fechadia[indice - 1]->text().toInt() <= 0) continue;
        const QDate mes = indice > kDiasPorMes ? segundo : primero;
        evaluarBoton(*this, indice, mes.month(), mes.year(), datos);
    }
    rsdiasagenda.cerrar();
}

void agendas::turnosdisponiblesdia(int dia, int mes, int anio) {
    DatosPeriodo datos = leerPeriodo(profesional());
    evaluarBoton(*this, dia, mes, anio, datos);
}

void agendas::fechadia_Click(int indice) {
    if (!core::verificarbase()) return;
    const QDate primero = primerMes();
    const int numero = fechadia[indice - 1]->text().toInt();
    if (!primero.isValid() || numero < 1) return;
    const QDate mes = primero.addMonths(indice > kDiasPorMes ? 1 : 0);
    const QDate dia(mes.year(), mes.month(), numero);
    asignarFechaactiva(dia);
    abrirDiasAgenda(dia, dia, profesional());
    turnosdisponiblesdia(indice, mes.month(), mes.year());
    rsdiasagenda.cerrar();
}

void agendas::fechadia_MouseMove(int indice) {
    QRadioButton& boton = *fechadia[indice - 1];
    const int mes = indice <= kDiasPorMes ? fechames->indice() : (fechames->indice() + 1) % 12;
    hcdi->setText(boton.text() + QStringLiteral(" de ") + fechames->texto(std::max(mes, 0)));
    hctra->setText(fechadiaTag[indice - 1]);
    const QFontMetrics medida(hcdi->font());
    hctra->setMinimumWidth(medida.horizontalAdvance(hcdi->text()));
    frahctra->adjustSize();
    const QPoint esquina = boton.mapTo(this, QPoint(boton.width(), boton.height())) - QPoint(2, 2);
    int arriba = esquina.y();
    const int margen = 500 / kTwipsPorPixel;
    if (arriba + frahctra->height() > height() - margen) arriba = height() - margen - frahctra->height();
    frahctra->move(esquina.x(), arriba);
    frahctra->raise();
    frahctra->show();
    fraobserturno->hide();
}

} // namespace agenda
