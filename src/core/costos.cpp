#include "core/costos.h"

#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/ventanas.h"
#include "platform/db/formato_vb.h"
#include "platform/db/registros.h"

#include <QLineEdit>
#include <QPalette>
#include <QTimer>

namespace core {

namespace {

using platform::db::Registros;
using platform::db::Valor;

constexpr int kIntervaloParpadeo = 400;
constexpr int kTicksParpadeo = 10;

QString ventanaDeNumero(std::int16_t numero) {
    switch (numero) {
    case 1:
        return QStringLiteral("ordenes");
    case 2:
        return QStringLiteral("pacientesredu");
    case 3:
        return QStringLiteral("agendaorden");
    case 4:
        return QStringLiteral("ordenmodificar");
    case 6:
        return QStringLiteral("presupuestos");
    default:
        return {};
    }
}

const QString kSqlServer = QStringLiteral(
    "SELECT "
    "CASE WHEN [Lista Precios].usarporcentaje <> 0 THEN "
    "CASE WHEN (SELECT Porcentaje_Cobertura FROM [Lista Coberturas] WHERE [Lista Coberturas].id = "
    "[Lista Precios].idobrasocial) <= 100 THEN "
    "[Lista Precios].costoporcentaje - ([Lista Precios].costoporcentaje * (SELECT Porcentaje_Cobertura FROM "
    "[Lista Coberturas] WHERE [Lista Coberturas].id = [Lista Precios].idobrasocial) / 100) "
    "ELSE 0 END "
    "ELSE "
    "[Lista Precios].costopaciente "
    "END as costopaci,"
    "CASE WHEN [Lista Precios].usarporcentaje <> 0 THEN "
    "[Lista Precios].costoporcentaje * (SELECT Porcentaje_Cobertura FROM [Lista Coberturas] WHERE [Lista "
    "Coberturas].id = [Lista Precios].idobrasocial) / 100 "
    "ELSE "
    "[Lista Precios].costocobertura "
    "END as costocober "
    "FROM [Lista Precios] WHERE idpractica = ");

const QString kJet = QStringLiteral("SELECT "
                                    "iif([Lista Precios].usarporcentaje = true,"
                                    "iif("
                                    "(SELECT Porcentaje_Cobertura FROM [Lista Coberturas] "
                                    "WHERE [Lista Coberturas].id = [Lista Precios].idobrasocial)"
                                    "<= 100,"
                                    "[Lista Precios].costoporcentaje"
                                    "-("
                                    "[Lista Precios].costoporcentaje"
                                    "*"
                                    "(SELECT Porcentaje_Cobertura FROM [Lista Coberturas] "
                                    "WHERE [Lista Coberturas].id = [Lista Precios].idobrasocial)"
                                    "/ 100)"
                                    ",0)"
                                    ",[Lista Precios].costopaciente) as costopaci,"
                                    "iif([Lista Precios].usarporcentaje = true,"
                                    "[Lista Precios].costoporcentaje"
                                    "*"
                                    "(SELECT Porcentaje_Cobertura FROM [Lista Coberturas] "
                                    "WHERE [Lista Coberturas].id = [Lista Precios].idobrasocial)"
                                    "/ 100,"
                                    "[Lista Precios].costocobertura) as costocober "
                                    "FROM [Lista Precios] WHERE idpractica = ");

std::int32_t idDeTag(const QString& tag) {
    bool esNumero = false;
    const std::int32_t id = tag.trimmed().toInt(&esNumero);
    return esNumero ? id : 0;
}

void escribirImporte(QLineEdit& caja, const Valor& unitario, int sesiones) {
    if (unitario.esNumero())
        caja.setText(platform::db::formatoVb(sesiones * unitario.aDoble(), QStringLiteral("#,0.00")));
}

// Both boxes get what the last matching price row says, or are emptied when none matches.
void llenarImportes(VentanaCostos& ventana, std::int32_t practica, std::int32_t cobertura) {
    Registros rs(conexion, consultaPrecios(practica, cobertura, ventana.planes()));
    if (rs.cantidad() == 0) {
        ventana.costo().clear();
        ventana.costo_os().clear();
        return;
    }
    rs.moverUltimo();
    const int sesiones = ventana.sesiones() > 0 ? ventana.sesiones() : 1;
    escribirImporte(ventana.costo(), rs.valor("costopaci"), sesiones);
    escribirImporte(ventana.costo_os(), rs.valor("costocober"), sesiones);
}

void colorear(QLineEdit& caja, const QColor& color) {
    QPalette paleta = caja.palette();
    paleta.setColor(QPalette::Base, color);
    caja.setPalette(paleta);
}

} // namespace

// The ids are numbers, so the statement holds them as decimal integers and nothing else.
QString consultaPrecios(std::int32_t practica, std::int32_t cobertura, std::int32_t plan) {
    return (dialectosql == 1 ? kSqlServer : kJet) + QString::number(practica) +
           QStringLiteral(" and idobrasocial = ") + QString::number(cobertura) +
           QStringLiteral(" and [Lista Precios].idplan = ") + QString::number(plan);
}

void VentanaCostos::timercostos_Timer() {
    ++tickscostos;
    const bool blanco = costo().palette().color(QPalette::Base) == QColor(Qt::white);
    QColor color = blanco ? QColor(Qt::yellow) : QColor(Qt::white);
    if (tickscostos >= kTicksParpadeo) {
        timercostos().stop();
        color = Qt::white;
    }
    colorear(costo(), color);
    colorear(costo_os(), color);
}

void calcularcostos(std::int16_t numeroventana) {
    if (pausarcostos == 1) return;
    const QString nombre = ventanaDeNumero(numeroventana);
    auto* ventana = nombre.isEmpty() ? nullptr : dynamic_cast<VentanaCostos*>(ventanas().buscar(nombre));
    if (!ventana) return;
    const std::int32_t practica = idDeTag(ventana->tagpractica());
    const std::int32_t cobertura = ventana->cobertura();
    if (practica == 0 || cobertura == 0) return;
    const bool hecho = ejecutarManejador([&] { llenarImportes(*ventana, practica, cobertura); });
    if (!hecho) return;
    tickscostos = 0;
    ventana->timercostos().start(kIntervaloParpadeo);
}

} // namespace core
