#include "platform/controles/vista_lista.h"

#include "platform/controles/comun.h"

#include <QHeaderView>

namespace platform::controles {

namespace {

constexpr int rolClave = Qt::UserRole;
constexpr int rolEtiqueta = Qt::UserRole + 1;

Qt::Alignment alineacionCelda(Alineacion alineacion) {
    if (alineacion == Alineacion::Centro) return Qt::AlignHCenter | Qt::AlignVCenter;
    if (alineacion == Alineacion::Derecha) return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

VistaLista::VistaLista(QWidget* padre) : QTreeWidget(padre) {
    setRootIsDecorated(false);
    setColumnCount(0);
    connect(this, &QTreeWidget::itemClicked, this, &VistaLista::clic);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &VistaLista::dobleClic);
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int columna) {
        if (casillas_ && columna == 0) emit casillaCambiada(indexOfTopLevelItem(item) + 1);
    });
}

void VistaLista::agregarColumna(const QString& titulo, int anchoTwips, Alineacion alineacion) {
    const int columna = columnCount();
    setColumnCount(columna + 1);
    headerItem()->setText(columna, titulo);
    headerItem()->setTextAlignment(columna, alineacionCelda(alineacion));
    setColumnWidth(columna, aPixeles(anchoTwips));
    alineaciones_.push_back(alineacion);
}

QTreeWidgetItem* VistaLista::elemento(int indice) const {
    if (indice < 1 || indice > cantidad()) errorIndiceColeccion();
    return topLevelItem(indice - 1);
}

int VistaLista::agregar(const QString& clave, const QString& texto) {
    if (buscar(clave) != 0) errorClaveRepetida();
    auto* item = new QTreeWidgetItem;
    item->setData(0, rolClave, clave);
    if (casillas_) item->setCheckState(0, Qt::Unchecked);
    addTopLevelItem(item);
    asignarTexto(cantidad(), texto);
    return cantidad();
}

int VistaLista::buscar(const QString& clave) const {
    for (int i = 0; i < cantidad() && !clave.isEmpty(); ++i)
        if (topLevelItem(i)->data(0, rolClave).toString() == clave) return i + 1;
    return 0;
}

int VistaLista::indice(const QString& clave) const {
    const int encontrado = buscar(clave);
    if (encontrado == 0) errorClaveInexistente();
    return encontrado;
}

void VistaLista::quitar(int indice) {
    delete elemento(indice);
}

QString VistaLista::clave(int indice) const {
    return elemento(indice)->data(0, rolClave).toString();
}

QString VistaLista::subitem(int indice, int columna) const {
    verificarIndice(columna, std::max(columnCount(), 1));
    return elemento(indice)->text(columna);
}

void VistaLista::asignarSubitem(int indice, int columna, const QString& texto) {
    verificarIndice(columna, std::max(columnCount(), 1));
    auto* item = elemento(indice);
    item->setText(columna, texto);
    if (columna < int(alineaciones_.size()))
        item->setTextAlignment(columna, alineacionCelda(alineaciones_[columna]));
}

QString VistaLista::etiqueta(int indice) const {
    return elemento(indice)->data(0, rolEtiqueta).toString();
}

void VistaLista::asignarEtiqueta(int indice, const QString& etiqueta) {
    elemento(indice)->setData(0, rolEtiqueta, etiqueta);
}

void VistaLista::asignarCasillas(bool casillas) {
    casillas_ = casillas;
    for (int i = 0; i < cantidad(); ++i) {
        if (casillas)
            topLevelItem(i)->setCheckState(0, Qt::Unchecked);
        else
            topLevelItem(i)->setData(0, Qt::CheckStateRole, QVariant());
    }
}

bool VistaLista::marcado(int indice) const {
    return elemento(indice)->checkState(0) == Qt::Checked;
}

void VistaLista::asignarMarcado(int indice, bool marcado) {
    elemento(indice)->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
}

int VistaLista::seleccionado() const {
    auto* actual = currentItem();
    return actual && actual->isSelected() ? indexOfTopLevelItem(actual) + 1 : 0;
}

void VistaLista::asignarSeleccionado(int indice) {
    setCurrentItem(elemento(indice));
}

} // namespace platform::controles
