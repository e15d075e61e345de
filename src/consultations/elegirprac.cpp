#include "consultations/elegirprac.h"

#include "agenda/agendaorden.h"
#include "catalogs/ranuras.h"
#include "core/construccion.h"
#include "core/costos.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "platform/controles/grilla.h"
#include "platform/db/registros.h"
#include "platform/error.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace consultations {

elegirprac::elegirprac() {
    setWindowTitle(QStringLiteral("Elegir Práctica"));
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(lista = core::crear<platform::controles::Grilla>(QStringLiteral("lista")));
    lista->setMinimumSize(420, 240);
    disposicion->addWidget(
        seleccionar = core::crear<QPushButton>(QStringLiteral("seleccionar"), QStringLiteral("Seleccionar")));
    seleccionar->setEnabled(false);
    core::manejar(seleccionar, &QPushButton::clicked, this, [this] { seleccionar_Click(); });
    core::manejar(lista, &platform::controles::Grilla::dobleClic, this, [this] {
        if (seleccionar->isEnabled()) seleccionar_Click();
    });
}

void elegirprac::keyPressEvent(QKeyEvent* evento) {
    if (core::esEscape(*evento)) {
        descargar();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void elegirprac::listar() {
    lista->asignarColumnas(3);
    lista->asignarFilas(1);
    lista->asignarTexto(0, 1, QStringLiteral("Código"));
    lista->asignarTexto(0, 2, QStringLiteral("Práctica"));
    lista->asignarAnchoColumna(0, 0);
    platform::db::Registros rs(
        core::conexion, QStringLiteral("SELECT id, codigo, nombre FROM [Lista Nomenclador] ORDER BY codigo"));
    for (; !rs.fin(); rs.moverSiguiente()) {
        lista->agregarFila();
        const int f = lista->filas() - 1;
        lista->asignarTexto(f, 0, QString::number(rs.valor("id").aEntero()));
        lista->asignarTexto(f, 1, rs.valor("codigo").aTexto());
        lista->asignarTexto(f, 2, rs.valor("nombre").aTexto());
    }
    if (lista->filas() > 1) {
        lista->asignarFila(1);
        lista->asignarFilaSel(1);
    }
    seleccionar->setEnabled(lista->filas() > 1);
}

void elegirprac::seleccionar_Click() {
    const int f = lista->fila();
    if (f < 1) return;
    const QString id = lista->texto(f, 0).trimmed();
    const QString codigo = lista->texto(f, 1).trimmed();
    const QString nombre = lista->texto(f, 2).trimmed();
    if (Tag == QStringLiteral("3")) {
        if (auto* orden = core::cargada<agenda::agendaorden>()) {
            orden->practica->setText(QStringLiteral("(") + codigo + QStringLiteral(") ") + nombre);
            orden->practica->Tag = id;
            orden->elegirpractica->Tag = codigo;
            core::calcularcostos(agenda::agendaorden::kNumero);
        }
    }
    descargar();
}

elegirprac& ventanaselegirprac(int ranura) {
    if (ranura < 1 || ranura > 6) throw platform::Error(9, QStringLiteral("Subíndice fuera del intervalo"));
    const QString nombre = catalogs::nombreEnRanura(elegirprac::nombreVentana, ranura);
    if (!core::ventanas().registrada(nombre)) core::registrarVentana(nombre, [] { return new elegirprac; });
    return dynamic_cast<elegirprac&>(core::ventanas().ventana(nombre));
}

elegirprac& abrirelegirprac(std::int16_t numero, core::Ventana& abridor) {
    elegirprac& picker = ventanaselegirprac(numero);
    picker.Tag = QString::number(numero);
    core::centrarventana(picker);
    picker.listar();
    core::mostrarDeshabilitando(abridor, picker);
    return picker;
}

} // namespace consultations
