#include "catalogs/ranuras.h"

#include "catalogs/abmitempaci.h"
#include "catalogs/comun.h"
#include "catalogs/saveitempaci.h"
#include "catalogs/tipos_lista.h"
#include "consultations/abmana.h"
#include "core/ubicacion.h"
#include "platform/controles/arbol.h"
#include "platform/controles/comun.h"
#include "platform/controles/lista.h"
#include "platform/error.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace catalogs {

void errorSubindice() {
    throw platform::Error(9, QStringLiteral("Subíndice fuera del intervalo"));
}

void descargarSiCargada(const QString& nombre) {
    if (core::Ventana* cargada = core::ventanas().buscar(nombre)) cargada->descargar();
}

QString nombreEnRanura(const char* ventana, int ranura) {
    return QString::fromUtf8(ventana) + QString::number(ranura);
}

abmitempaci& ventanasabmitempaci(int elemento) {
    return ventanaEnRanura<abmitempaci>(elemento);
}

saveitempaci& ventanassaveitempaci(int elemento) {
    return ventanaEnRanura<saveitempaci>(elemento);
}

consultations::abmana& ventanasabmana(int elemento) {
    return ventanaEnRanura<consultations::abmana>(elemento);
}

abmitempaci& abrirabmitempaci(const Apertura& apertura) {
    core::PunteroOcupado espera;
    // One opener at a time per slot: the earlier one gets its window back.
    for (const char* ventana :
         {consultations::abmana::nombreVentana, saveitempaci::nombreVentana, abmitempaci::nombreVentana})
        descargarSiCargada(nombreEnRanura(ventana, apertura.ranura));
    abmitempaci& lista = ventanasabmitempaci(apertura.ranura - 1);
    lista.resize(lista.width(),
                 std::max(platform::controles::aPixeles(apertura.alto), lista.minimumSizeHint().height()));
    core::centrarventana(lista);
    lista.Tag = QString::number(apertura.ranura);
    lista.setWindowTitle(apertura.titulo);
    lista.formuprimario = apertura.abridor ? apertura.abridor->nombre() : QString();
    lista.abmformu = QString::number(apertura.tipo);
    if (apertura.preparar) apertura.preparar(lista);
    const TipoLista* tipo = tipoLista(apertura.tipo);
    // A chosen filter entry has filled the list through its click.
    if (!tipo || tipo->filtro() == Filtro::Ninguno || lista.indiceFiltro() < 0) lista.listarabm();
    if (apertura.abridor) {
        core::mostrarDeshabilitando(*apertura.abridor, lista);
    } else {
        lista.mostrar();
    }
    return lista;
}

void configurarSoloMantenimiento(abmitempaci& lista) {
    lista.aceptar->hide();
    lista.tree->asignarCasillas(false);
    lista.tree->setRootIsDecorated(false);
}

void configurarEspecialidad(abmitempaci& lista, int indice) {
    lista.fraespe->show();
    lista.tipoespecialidad->asignarIndice(indice);
}

void configurarTipoEstudio(abmitempaci& lista, int indice) {
    lista.frametipo->show();
    lista.tipo->asignarIndice(indice);
}

void configurarTipoVacuna(abmitempaci& lista, int indice) {
    lista.frametipo->show();
    lista.nombretipo[1]->setText(QStringLiteral(" Tipo de Vacuna:"));
    for (int i = 0; i < lista.tipo->cantidad(); ++i)
        lista.tipo->setItemText(i, tiposVacuna().at(i));
    lista.tipo->asignarIndice(indice);
}

void configurarMedicamento(abmitempaci& lista) {
    lista.buscarnom->show();
    lista.buscardes->show();
    lista.orden->hide();
    lista.ordenlabel->hide();
}

void configurarDetalleTratamiento(abmitempaci& lista) {
    lista.frametratamedi->show();
    lista.unidad->asignarIndice(0);
    lista.frecuencia->asignarIndice(0);
}

} // namespace catalogs
