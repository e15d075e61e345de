#include "consultations/cie10.h"

#include "catalogs/ranuras.h"
#include "core/construccion.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "platform/controles/arbol.h"
#include "platform/dialogos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace consultations {

namespace {

using platform::controles::Arbol;
using platform::controles::Nodo;

const QString kEtiquetaCargada = QStringLiteral("1"); // the node's children have theirs in the tree

// 16 x 15: an open folder for an entry that opens, a sheet for a subdivision.
QPixmap dibujo(bool carpeta) {
    QPixmap imagen(16, 15);
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    if (carpeta) {
        pintor.setPen(QColor(150, 110, 20));
        pintor.setBrush(QColor(240, 200, 90));
        pintor.drawPolygon(QPolygon({{1, 2}, {6, 2}, {7, 4}, {14, 4}, {14, 13}, {1, 13}}));
        pintor.setBrush(QColor(252, 225, 130));
        pintor.drawPolygon(QPolygon({{3, 7}, {15, 7}, {13, 13}, {1, 13}}));
    } else {
        pintor.setPen(QColor(90, 90, 110));
        pintor.setBrush(Qt::white);
        pintor.drawRect(3, 1, 10, 13);
        pintor.setPen(QColor(60, 100, 170));
        for (int y : {4, 7, 10})
            pintor.drawLine(5, y, 11, y);
    }
    return imagen;
}

void informar(const QString& texto) {
    platform::dialogos::mensaje(texto, platform::dialogos::Botones::Aceptar,
                                platform::dialogos::Icono::Informacion,
                                QStringLiteral("Resultados de la búsqueda"));
}

} // namespace

cie10::cie10() {
    setWindowTitle(QStringLiteral("Clasificación Internacional de Enfermedades - Décima Revisión (CIE-10)"));
    imagenes.agregar(QStringLiteral("item"), dibujo(false));
    imagenes.agregar(QStringLiteral("abrir"), dibujo(true));

    auto* raiz = new QGridLayout(this);
    auto* busqueda = new QHBoxLayout;
    busqueda->addWidget(Label1 = core::crear<QLabel>(QStringLiteral("Label1"), QStringLiteral(" Buscar:")));
    busqueda->addWidget(texbus = core::crear<QLineEdit>(QStringLiteral("texbus")), 1);
    busqueda->addWidget(buscar =
                            core::crear<QPushButton>(QStringLiteral("buscar"), QStringLiteral("Buscar")));
    raiz->addLayout(busqueda, 0, 0);
    raiz->addWidget(tree = core::crear<Arbol>(QStringLiteral("tree")), 1, 0);
    tree->asignarCasillas(true);
    // One line per entry: the tree need not measure every row again when a match turns bold.
    tree->setUniformRowHeights(true);
    tree->setMinimumSize(560, 380);
    auto* botones = new QVBoxLayout;
    botones->addWidget(
        aceptar = core::crear<QPushButton>(QStringLiteral("aceptar"), QStringLiteral("Seleccionar")));
    botones->addWidget(cancelar =
                           core::crear<QPushButton>(QStringLiteral("cancelar"), QStringLiteral("Cerrar")));
    botones->addStretch();
    raiz->addLayout(botones, 1, 1);

    connect(tree, &Arbol::nodoExpandido, this,
            [this](Nodo nodo) { core::ejecutarManejador([this, nodo] { tree_Expand(nodo); }); });
    core::manejar(texbus, &QLineEdit::textChanged, this, [this] { texbus_Change(); });
    core::manejar(buscar, &QPushButton::clicked, this, [this] { buscar_Click(); });
    core::manejar(aceptar, &QPushButton::clicked, this, [this] { aceptar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { cancelar_Click(); });
    texbus->installEventFilter(this);
}

bool cie10::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == texbus && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            core::ejecutarManejador([this] { buscar_Click(); });
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// The roots and their children; every node shown can tell whether it opens.
void cie10::Form_Load() {
    posicionbusqueda = 0;
    nodoresaltado.clear();
    tree->asignarImagenes(&imagenes);
    catalogo_ = CatalogoCie10::leer(core::conexion);
    for (int raizCatalogo : catalogo_.hijos(CatalogoCie10::kRaiz)) {
        agregarNodo(raizCatalogo, false).asignarEtiqueta(kEtiquetaCargada);
        for (int hijo : catalogo_.hijos(catalogo_.entrada(raizCatalogo).codigo))
            agregarNodo(hijo, false);
    }
}

Nodo cie10::agregarNodo(int indice, bool conCodigo) {
    const EntradaCie10& entrada = catalogo_.entrada(indice);
    const QString texto =
        conCodigo ? entrada.codigo + QStringLiteral(" - ") + entrada.descripcion : entrada.descripcion;
    const int padre = catalogo_.indice(entrada.nivel);
    Nodo nodo = padre < 0 ? tree->agregar(entrada.codigo, texto)
                          : tree->agregar(catalogo_.entrada(padre).codigo, Arbol::Relacion::Hijo,
                                          entrada.codigo, texto);
    const bool subdivision = conCodigo && entrada.codigo.size() > 3 && entrada.codigo.at(3) == u'.';
    nodo.asignarImagen(subdivision ? QStringLiteral("item") : QStringLiteral("abrir"));
    return nodo;
}

void cie10::tree_Expand(const Nodo& nodo) {
    if (mostrando_ || !core::verificarbase()) return;
    cargarNietos(nodo);
}

// At most once per node and window load.
void cie10::cargarNietos(const Nodo& nodo) {
    if (nodo.cantidadHijos() > 0 && nodo.hijo(0).etiqueta() == kEtiquetaCargada) return;
    core::PunteroOcupado ocupado;
    for (int hijo : catalogo_.hijos(nodo.clave())) {
        const QString& codigo = catalogo_.entrada(hijo).codigo;
        tree->nodo(codigo).asignarEtiqueta(kEtiquetaCargada);
        for (int nieto : catalogo_.hijos(codigo))
            agregarNodo(nieto, true);
    }
}

void cie10::texbus_Change() {
    buscarnext = QStringLiteral("0");
}

// A new search counts its matches and shows the first; each further "Buscar" shows the next, and
// after the last one says there are no more and starts over.
void cie10::buscar_Click() {
    if (!core::verificarbase()) return;
    const QString texto = texbus->text().trimmed();
    if (texto.isEmpty()) return;
    if (buscarnext == QStringLiteral("0")) {
        {
            core::PunteroOcupado ocupado;
            coincidencias_ = catalogo_.coincidencias(texto);
        }
        totalbusqueda = long(coincidencias_.size());
        if (totalbusqueda == 0) {
            informar(QStringLiteral("No se encontraron coincidencias."));
            return;
        }
        quitarResaltado();
        buscarnext = QStringLiteral("1");
        posicionbusqueda = 1;
    } else if (posicionbusqueda < totalbusqueda && !coincidencias_.empty()) {
        ++posicionbusqueda;
        quitarResaltado();
    } else {
        buscarnext = QStringLiteral("0");
        informar(QStringLiteral("No se encontraron más coincidencias."));
        return;
    }
    mostrarCoincidencia(coincidencias_[std::size_t(posicionbusqueda - 1)]);
}

void cie10::quitarResaltado() {
    if (!nodoresaltado.isEmpty() && tree->contiene(nodoresaltado))
        tree->nodo(nodoresaltado).asignarNegrita(false);
}

// Each level above the match is loaded before the next one down is looked up, so that every node
// opened on the way already shows whether it opens in turn.
void cie10::mostrarCoincidencia(int indice) {
    core::PunteroOcupado ocupado;
    const EntradaCie10& entrada = catalogo_.entrada(indice);
    nodoresaltado = entrada.codigo;
    const std::vector<int> arriba = catalogo_.ancestros(indice);
    for (int ancestro : arriba)
        cargarNietos(tree->nodo(catalogo_.entrada(ancestro).codigo));
    mostrando_ = true;
    const auto fin = qScopeGuard([this] { mostrando_ = false; });
    for (int ancestro : arriba)
        tree->nodo(catalogo_.entrada(ancestro).codigo).asegurarVisible();
    Nodo nodo = tree->nodo(entrada.codigo);
    nodo.asegurarVisible();
    nodo.asignarNegrita(true);
    nodo.seleccionar();
}

void cie10::cancelar_Click() {
    descargar();
}

cie10& ventanascie10(int elemento) {
    return catalogs::ventanaEnRanura<cie10>(elemento, 2);
}

cie10& abrircie10(core::Ventana& abridor, int codigo) {
    core::PunteroOcupado ocupado;
    const int elemento = codigo == kInformeCie10 ? 1 : 0;
    // One caller at a time: an earlier one gets its window back.
    catalogs::descargarSiCargada(catalogs::nombreEnRanura(cie10::nombreVentana, elemento + 1));
    cie10& ventana = ventanascie10(elemento);
    core::centrarventana(ventana);
    ventana.formuprimario = abridor.nombre();
    ventana.Tag = codigo == kInformeCie10 ? QStringLiteral("2") : QStringLiteral("1");
    if (codigo != kInformeCie10) ventana.abmformu = QString::number(codigo);
    core::mostrarDeshabilitando(abridor, ventana);
    return ventana;
}

} // namespace consultations
