#include "platform/controles/lista.h"

#include "platform/controles/comun.h"
#include "platform/controles/entradas.h"

#include <QKeyEvent>
#include <QWheelEvent>

namespace platform::controles {

Lista::Lista(QWidget* padre) : QListWidget(padre) {
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (!silencio_) emit clic();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, &Lista::dobleClic);
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (casillas_ && !silencio_) emit casillaCambiada(row(item));
    });
}

QListWidgetItem& Lista::entrada(int indice) const {
    verificarIndice(indice, count());
    return *item(indice);
}

int Lista::agregar(const QString& texto, int posicion) {
    posicion = entradas::posicionNueva(*model(), ordenada_, texto, posicion);
    silencio_ = true;
    auto* nueva = new QListWidgetItem(texto);
    if (casillas_) nueva->setCheckState(Qt::Unchecked);
    insertItem(posicion, nueva);
    silencio_ = false;
    return nuevoIndice_ = posicion;
}

void Lista::quitar(int indice) {
    const bool eraActual = indice == currentRow();
    silencio_ = true;
    delete &entrada(indice);
    if (eraActual) setCurrentRow(-1);
    silencio_ = false;
    nuevoIndice_ = -1;
}

void Lista::limpiar() {
    silencio_ = true;
    clear();
    silencio_ = false;
    nuevoIndice_ = -1;
}

void Lista::asignarIndice(int indice) {
    if (indice != -1) verificarIndice(indice, count());
    if (indice == -1 && selectionMode() == SingleSelection) clearSelection();
    setCurrentRow(indice);
}

QString Lista::texto(int indice) const {
    return entradas::texto(*model(), indice);
}

QString Lista::texto() const {
    return currentRow() < 0 ? QString() : currentItem()->text();
}

int Lista::datoItem(int indice) const {
    return entradas::dato(*model(), indice);
}

void Lista::asignarDatoItem(int indice, int dato) {
    entradas::asignarDato(*model(), indice, dato);
}

void Lista::asignarSeleccionMultiple(bool multiple) {
    setSelectionMode(multiple ? MultiSelection : SingleSelection);
}

void Lista::asignarCasillas(bool casillas) {
    casillas_ = casillas;
    silencio_ = true;
    for (int i = 0; i < count(); ++i) {
        if (casillas)
            item(i)->setCheckState(Qt::Unchecked);
        else
            item(i)->setData(Qt::CheckStateRole, QVariant());
    }
    silencio_ = false;
}

bool Lista::seleccionado(int indice) const {
    const auto& item = entrada(indice);
    return casillas_ ? item.checkState() == Qt::Checked : item.isSelected();
}

void Lista::asignarSeleccionado(int indice, bool seleccionado) {
    auto& item = entrada(indice);
    if (casillas_)
        item.setCheckState(seleccionado ? Qt::Checked : Qt::Unchecked);
    else
        item.setSelected(seleccionado);
}

Combo::Combo(QWidget* padre) : QComboBox(padre) {
    connect(this, &QComboBox::activated, this, &Combo::clic);
}

template <class Cambio> void Combo::enSilencio(Cambio cambio) {
    const bool antes = blockSignals(true);
    cambio();
    blockSignals(antes);
}

int Combo::agregar(const QString& texto, int posicion) {
    posicion = entradas::posicionNueva(*model(), ordenada_, texto, posicion);
    enSilencio([&] {
        // The box would choose the first entry put into an empty list.
        const int actual = currentIndex();
        insertItem(posicion, texto);
        setCurrentIndex(actual < 0 ? -1 : (actual >= posicion ? actual + 1 : actual));
    });
    return nuevoIndice_ = posicion;
}

void Combo::quitar(int indice) {
    verificarIndice(indice, count());
    enSilencio([&] {
        const int actual = currentIndex();
        removeItem(indice);
        setCurrentIndex(actual == indice ? -1 : (actual > indice ? actual - 1 : actual));
    });
    nuevoIndice_ = -1;
}

void Combo::limpiar() {
    enSilencio([&] { clear(); });
    nuevoIndice_ = -1;
}

void Combo::asignarIndice(int indice) {
    if (indice != -1) verificarIndice(indice, count());
    const bool cambia = indice != currentIndex();
    enSilencio([&] { setCurrentIndex(indice); });
    if (cambia) emit clic();
}

QString Combo::texto(int indice) const {
    return entradas::texto(*model(), indice);
}

void Combo::asignarTexto(const QString& texto) {
    if (isEditable())
        setEditText(texto);
    else
        asignarIndice(findText(texto, Qt::MatchFixedString));
}

void Combo::showPopup() {
    if (!bloqueado_) QComboBox::showPopup();
}

void Combo::keyPressEvent(QKeyEvent* evento) {
    if (bloqueado_)
        evento->ignore();
    else
        QComboBox::keyPressEvent(evento);
}

void Combo::wheelEvent(QWheelEvent* evento) {
    if (bloqueado_)
        evento->ignore();
    else
        QComboBox::wheelEvent(evento);
}

int Combo::datoItem(int indice) const {
    return entradas::dato(*model(), indice);
}

void Combo::asignarDatoItem(int indice, int dato) {
    entradas::asignarDato(*model(), indice, dato);
}

} // namespace platform::controles
