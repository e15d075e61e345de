#include "agenda/agendanuevahora.h"
#include "agenda/agendanuevoturno.h"
#include "agenda/agendas.h"
#include "agenda/agendastodas.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"

#include <QTime>

namespace agenda {

namespace {

// The first entry whose number is `valor`; none keeps the list as it is.
void elegirNumero(platform::controles::Combo& lista, int valor) {
    for (int i = 0; i < lista.cantidad(); ++i)
        if (lista.texto(i).toInt() == valor) {
            lista.asignarIndice(i);
            return;
        }
}

} // namespace

QTime agendanuevoturno::horafilallamadora() const {
    // The calling grid: the day view's, or the all-agendas column the dialog was opened from.
    const platform::controles::Grilla* grilla = nullptr;
    if (llamoventana->text().trimmed().toInt() == 1) {
        if (const auto* dia = core::cargada<agendas>()) grilla = dia->lista;
    } else if (const auto* todas = core::cargada<agendastodas>()) {
        const int k = llamoventanaindexlista->text().trimmed().toInt();
        if (k >= 1 && k <= agendastodas::kColumnas) grilla = todas->lista[k];
    }
    if (grilla == nullptr || grilla->fila() < 1 || grilla->fila() >= grilla->filas()) return {};
    return QTime::fromString(grilla->texto(grilla->fila(), 1).trimmed(), QStringLiteral("H:mm"));
}

void agendanuevoturno::fechahora_Click() {
    if (!core::verificarbase()) return;
    QTime hora(8, 0);
    if (const QTime leida = horafilallamadora(); leida.isValid()) hora = leida;
    const auto preparar = [&hora](platform::controles::Combo& horas, platform::controles::Combo& minutos) {
        horas.asignarIndice(8);
        minutos.asignarIndice(0);
        elegirNumero(horas, hora.hour());
        elegirNumero(minutos, hora.minute());
    };
    const QDate inicio = QDate::fromString(llamoventanafecha->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    const QString fecha = inicio.toString(QStringLiteral("dd/MM/yyyy"));

    auto& elegir = core::ventana<agendanuevahora>();
    core::centrarventana(elegir);
    elegir.diaunico->setText(fecha);
    preparar(*elegir.horaunico, *elegir.minutounico);
    elegir.listaturnosintercalados->limpiar();
    for (int i = 0; i < listaturnos->cantidad(); ++i)
        elegir.listaturnosintercalados->agregar(listaturnos->texto(i));
    if (inicio.isValid()) {
        elegir.fechaanio->setText(QString::number(inicio.year()));
        elegir.fechames->asignarIndice(inicio.month() - 1);
        for (int i = 1; i <= agendanuevahora::kDias; ++i)
            if (elegir.fechadia[i]->text().toInt() == inicio.day()) {
                elegir.fechadia[i]->setChecked(true);
                break;
            }
    }
    preparar(*elegir.horainter, *elegir.minuinter);
    for (int i = 1; i <= agendanuevahora::kDias; ++i)
        elegir.fechadia[i]->setEnabled(false);
    elegir.desde->setText(fecha);
    elegir.hasta->setText(fecha);
    preparar(*elegir.hora, *elegir.minu);
    elegir.diasconsecutivos->asignarIndice(0);
    elegir.repetir->asignarIndice(0);
    core::mostrarDeshabilitando(*this, elegir);
}

} // namespace agenda
