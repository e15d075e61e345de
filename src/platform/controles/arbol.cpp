#include "platform/controles/arbol.h"

#include "platform/controles/comun.h"
#include "platform/controles/lista_imagenes.h"

#include <algorithm>

namespace platform::controles {

namespace {

constexpr int rolClave = Qt::UserRole;
constexpr int rolEtiqueta = Qt::UserRole + 1;
constexpr int rolImagen = Qt::UserRole + 2;

} // namespace

Arbol& Nodo::arbol() const {
    return *static_cast<Arbol*>(item_->treeWidget());
}

QString Nodo::clave() const {
    return item_->data(0, rolClave).toString();
}
QString Nodo::texto() const {
    return item_->text(0);
}
void Nodo::asignarTexto(const QString& texto) {
    item_->setText(0, texto);
}
QString Nodo::etiqueta() const {
    return item_->data(0, rolEtiqueta).toString();
}
void Nodo::asignarEtiqueta(const QString& etiqueta) {
    item_->setData(0, rolEtiqueta, etiqueta);
}
QString Nodo::imagen() const {
    return item_->data(0, rolImagen).toString();
}

void Nodo::asignarImagen(const QString& clave) {
    const auto* imagenes = arbol().imagenes();
    if (!imagenes) errorClaveInexistente();
    item_->setIcon(0, QIcon(imagenes->imagen(clave)));
    item_->setData(0, rolImagen, clave);
}

bool Nodo::marcado() const {
    return item_->checkState(0) == Qt::Checked;
}
void Nodo::asignarMarcado(bool marcado) {
    item_->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
}

bool Nodo::negrita() const {
    return item_->font(0).bold();
}

void Nodo::asignarNegrita(bool negrita) {
    QFont fuente = item_->font(0);
    fuente.setBold(negrita);
    item_->setFont(0, fuente);
}

bool Nodo::expandido() const {
    return item_->isExpanded();
}
void Nodo::asignarExpandido(bool expandido) {
    item_->setExpanded(expandido);
}
bool Nodo::seleccionado() const {
    return item_->isSelected();
}
void Nodo::seleccionar() {
    arbol().setCurrentItem(item_);
}

void Nodo::asegurarVisible() {
    std::vector<QTreeWidgetItem*> ancestros;
    for (auto* p = item_->parent(); p; p = p->parent())
        ancestros.push_back(p);
    // From the top down, so that each expansion's handler sees its ancestors already open.
    std::for_each(ancestros.rbegin(), ancestros.rend(), [](QTreeWidgetItem* p) { p->setExpanded(true); });
    arbol().scrollToItem(item_);
}

std::optional<Nodo> Nodo::padre() const {
    if (!item_->parent()) return std::nullopt;
    return Nodo(item_->parent());
}

int Nodo::cantidadHijos() const {
    return item_->childCount();
}

Nodo Nodo::hijo(int indice) const {
    verificarIndice(indice, item_->childCount());
    return Nodo(item_->child(indice));
}

int Nodo::indice() const {
    const auto& orden = arbol().orden_;
    return int(std::find(orden.begin(), orden.end(), item_) - orden.begin()) + 1;
}

Arbol::Arbol(QWidget* padre) : QTreeWidget(padre) {
    setHeaderHidden(true);
    setColumnCount(1);
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { emit nodoClic(Nodo(item)); });
    connect(this, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { emit nodoExpandido(Nodo(item)); });
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
        if (casillas_ && !silencio_) emit casillaCambiada(Nodo(item));
    });
}

void Arbol::verificarClaveNueva(const QString& clave) const {
    if (!clave.isEmpty() && porClave_.contains(clave)) errorClaveRepetida();
}

QTreeWidgetItem* Arbol::porClave(const QString& clave) const {
    auto* item = porClave_.value(clave);
    if (!item) errorClaveInexistente();
    return item;
}

Nodo Arbol::registrar(QTreeWidgetItem* item, const QString& clave, const QString& texto) {
    silencio_ = true;
    item->setText(0, texto);
    item->setData(0, rolClave, clave);
    if (casillas_) item->setCheckState(0, Qt::Unchecked);
    silencio_ = false;
    if (!clave.isEmpty()) porClave_.insert(clave, item);
    orden_.push_back(item);
    return Nodo(item);
}

Nodo Arbol::agregar(const QString& clave, const QString& texto) {
    verificarClaveNueva(clave);
    auto* item = new QTreeWidgetItem;
    addTopLevelItem(item);
    return registrar(item, clave, texto);
}

Nodo Arbol::agregar(const QString& relativa, Relacion relacion, const QString& clave, const QString& texto) {
    auto* referencia = porClave(relativa);
    verificarClaveNueva(clave);
    auto* item = new QTreeWidgetItem;
    if (relacion == Relacion::Hijo) {
        referencia->addChild(item);
    } else {
        auto* padre = referencia->parent() ? referencia->parent() : invisibleRootItem();
        const int lugar = padre->indexOfChild(referencia) + (relacion == Relacion::Siguiente ? 1 : 0);
        padre->insertChild(lugar, item);
    }
    return registrar(item, clave, texto);
}

void Arbol::olvidar(QTreeWidgetItem* item) {
    for (int i = 0; i < item->childCount(); ++i)
        olvidar(item->child(i));
    porClave_.remove(item->data(0, rolClave).toString());
    orden_.erase(std::remove(orden_.begin(), orden_.end(), item), orden_.end());
}

void Arbol::quitar(const QString& clave) {
    auto* item = porClave(clave);
    olvidar(item);
    delete item;
}

void Arbol::limpiar() {
    porClave_.clear();
    orden_.clear();
    clear();
}

Nodo Arbol::nodo(const QString& clave) const {
    return Nodo(porClave(clave));
}

Nodo Arbol::nodo(int indice) const {
    if (indice < 1 || indice > cantidad()) errorIndiceColeccion();
    return Nodo(orden_[indice - 1]);
}

std::optional<Nodo> Arbol::seleccionado() const {
    auto* actual = currentItem();
    if (!actual || !actual->isSelected()) return std::nullopt;
    return Nodo(actual);
}

std::vector<Nodo> Arbol::marcados() const {
    std::vector<Nodo> marcados;
    for (auto* item : orden_)
        if (item->checkState(0) == Qt::Checked) marcados.push_back(Nodo(item));
    return marcados;
}

void Arbol::asignarCasillas(bool casillas) {
    casillas_ = casillas;
    silencio_ = true;
    for (auto* item : orden_) {
        if (casillas)
            item->setCheckState(0, Qt::Unchecked);
        else
            item->setData(0, Qt::CheckStateRole, QVariant());
    }
    silencio_ = false;
}

} // namespace platform::controles
