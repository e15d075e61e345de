// The derived fields of the current gestation: due date, gestational age of the record and of each
// control row, body-mass index and the highlights of values out of range.

#include "catalogs/comun.h"
#include "core/ajustes.h"
#include "core/fechas.h"
#include "obstetrics/fichaobs.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>

namespace obstetrics {

namespace {

const QColor kResaltado(255, 255, 192);
constexpr int kDiasGestacion = 280;
constexpr int kPrimerAnio = 100;
constexpr int kUltimoAnio = 9999;

void resaltar(QLineEdit& caja, bool resaltado) {
    QPalette paleta = caja.palette();
    paleta.setColor(QPalette::Base, resaltado ? kResaltado : QColor(Qt::white));
    caja.setPalette(paleta);
}

QDate enRango(const QDate& fecha) {
    return fecha.isValid() && fecha.year() >= kPrimerAnio && fecha.year() <= kUltimoAnio ? fecha : QDate();
}

} // namespace

std::optional<float> fichaobs::numeroDe(const QString& texto) {
    bool ok = false;
    const float valor = QLocale().toFloat(texto.trimmed(), &ok);
    return ok ? std::optional<float>(valor) : std::nullopt;
}

QDate fichaobs::fechaDe(const QString& texto) {
    return enRango(core::textoafecha(texto.trimmed()));
}

int fichaobs::datoDeFecha(const QDate& fecha) {
    return static_cast<int>(fecha.toJulianDay());
}

QDate fichaobs::fechaDeDato(int dato) {
    return dato == 0 ? QDate() : QDate::fromJulianDay(dato);
}

QDate fichaobs::iniciogestacion() const {
    if (finalizado()) return fechaDe(fum->text());
    if (const QDate eco = fechaDe(fppeco->text()); eco.isValid())
        return enRango(eco.addDays(-kDiasGestacion));
    return fechaDe(fum->text());
}

void fichaobs::fum_Change() {
    if (!finalizado()) {
        const QDate desde = fechaDe(fum->text());
        const QDate parto = desde.isValid() ? enRango(desde.addDays(core::leersumfpp())) : QDate();
        fppfum->setText(parto.isValid() ? parto.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    }
    calcuedadgestaficha();
}

void fichaobs::fppeco_Change() {
    calcuedadgestaficha();
}

void fichaobs::calcuedadgestaficha() {
    edadgesta->clear();
    const QDate inicio = iniciogestacion();
    const QDate fin = finalizado() ? fechaDe(fppfum->text()) : reloj();
    if (inicio.isValid() && fin.isValid()) edadgesta->setText(core::calculartiempo(inicio, fin));
    calcuedadgestacontroles();
}

QString fichaobs::edadDeControl(const QDate& inicio, const QDate& fecha) {
    return inicio.isValid() && fecha.isValid() ? core::calculartiempo(inicio, fecha) : QString();
}

void fichaobs::calcuedadgestacontroles() {
    const QDate inicio = iniciogestacion();
    for (platform::controles::Grilla* grilla : {listam, listaf})
        for (int fila = 1; fila < grilla->filas(); ++fila)
            grilla->asignarTexto(fila, 2, edadDeControl(inicio, fechaDeDato(grilla->datoFila(fila))));
}

void fichaobs::pesohabi_Change() {
    calcularimc();
}

void fichaobs::talla_Change() {
    const auto altura = numeroDe(talla->text());
    resaltar(*talla, altura && *altura < 1.5F);
    calcularimc();
}

void fichaobs::calcularimc() {
    const auto peso = numeroDe(pesohabi->text());
    const auto altura = numeroDe(talla->text());
    if (!peso || !altura) {
        ponerTexto(*imc, {});
        return;
    }
    if (*altura <= 0) return;
    const double indice =
        static_cast<double>(*peso) / (static_cast<double>(*altura) * static_cast<double>(*altura));
    ponerTexto(*imc, catalogs::textoRegional(indice, 15));
}

void fichaobs::imc_Change() {
    const auto indice = numeroDe(imc->text());
    resaltar(*imc, indice && (*indice < 18.5F || *indice >= 25.0F));
}

void fichaobs::fechaultiemba_Change() {
    const QDate fin = fechaDe(fechaultiemba->text());
    resaltar(*fechaultiemba, fin.isValid() && fin.daysTo(reloj()) < 365);
}

void fichaobs::lisfeto_Click() {
    if (cargandoembarazo != 1) listarfeto();
}

void fichaobs::listarfeto() {}

} // namespace obstetrics
