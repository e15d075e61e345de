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
    const DisponibilidadDia d = evaluarFecha(datos, fecha);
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
    const bool lunes = semanaEnLunes();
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
        datos = leerPeriodo(doctor, rsdiasagenda);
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
    DatosPeriodo datos = leerPeriodo(profesional(), rsdiasagenda);
    for (int indice = 1; indice <= 2 * kDiasPorMes; ++indice) {
        if (fechadia[indice - 1]->text().toInt() <= 0) continue;
        const QDate mes = indice > kDiasPorMes ? segundo : primero;
        evaluarBoton(*this, indice, mes.month(), mes.year(), datos);
    }
    rsdiasagenda.cerrar();
}

void agendas::turnosdisponiblesdia(int dia, int mes, int anio) {
    DatosPeriodo datos = leerPeriodo(profesional(), rsdiasagenda);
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
