#include "catalogs/abmitempaci.h"

#include "agenda/agendas.h"
#include "agenda/resulbusque.h"
#include "agenda/resulbusque2.h"
#include "catalogs/comun.h"
#include "catalogs/tipos_lista.h"
#include "core/construccion.h"
#include "core/globales.h"
#include "icu/utiinsumos.h"
#include "platform/controles/arbol.h"
#include "platform/controles/lista.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace catalogs {

namespace {

using platform::controles::Arbol;
using platform::controles::Combo;
using platform::controles::Nodo;

template <class W> W* nombrado(W* control, const char* nombre) {
    control->setObjectName(QString::fromUtf8(nombre));
    return control;
}

QPushButton* boton(const char* nombre, const QString& texto, const QString& ayuda) {
    auto* control = nombrado(new QPushButton(texto), nombre);
    control->setToolTip(ayuda);
    return control;
}

Combo* combo(const char* nombre, const QStringList& entradas) {
    auto* control = nombrado(new Combo, nombre);
    for (const QString& texto : entradas)
        control->agregar(texto);
    return control;
}

// A frame holding a caption label and its selector.
QFrame* marcoSelector(const char* nombre, QLabel* rotulo, Combo* selector) {
    auto* frame = nombrado(new QFrame, nombre);
    auto* fila = new QHBoxLayout(frame);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(rotulo);
    fila->addWidget(selector, 1);
    return frame;
}

} // namespace

abmitempaci::abmitempaci() {
    setWindowTitle(QStringLiteral("formu"));
    crearControles();
    conectar();
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
}

// Every control is made here, in its designed state.
void abmitempaci::crearControles() {
    auto* raiz = new QGridLayout(this);

    nombretipo[0] = nombrado(new QLabel(QStringLiteral(" Especialidad:")), "nombretipo0");
    tipoespecialidad = combo("tipoespecialidad", especialidades());
    fraespe = marcoSelector("fraespe", nombretipo[0], tipoespecialidad);
    nombretipo[1] = nombrado(new QLabel(QStringLiteral(" Tipo de estudio:")), "nombretipo1");
    tipo = combo("tipo", tiposEstudio());
    frametipo = marcoSelector("frametipo", nombretipo[1], tipo);
    raiz->addWidget(fraespe, 0, 0, 1, 3);
    raiz->addWidget(frametipo, 1, 0, 1, 3);

    Label1 = nombrado(new QLabel(QStringLiteral(" Buscar:")), "Label1");
    texbus = nombrado(new QLineEdit, "texbus");
    buscarnom = nombrado(new QRadioButton(QStringLiteral("Por nombre")), "buscarnom");
    buscardes = nombrado(new QRadioButton(QStringLiteral("Por descripción")), "buscardes");
    buscarnom->setChecked(true);
    auto* busqueda = new QHBoxLayout;
    busqueda->addWidget(Label1);
    busqueda->addWidget(texbus, 1);
    busqueda->addWidget(buscarnom);
    busqueda->addWidget(buscardes);
    raiz->addLayout(busqueda, 2, 0, 1, 3);

    tree = nombrado(new Arbol, "tree");
    tree->asignarCasillas(true);
    raiz->addWidget(tree, 3, 0, 1, 2);

    aceptar = boton("aceptar", QStringLiteral("Seleccionar"), QStringLiteral("Seleccionar"));
    cancelar = boton("cancelar", QStringLiteral("Cerrar"), QStringLiteral("Cerrar"));
    nuevo = boton("nuevo", QStringLiteral("Agregar"), QStringLiteral("Agregar ítem a la lista"));
    modificar =
        boton("modificar", QStringLiteral("Modificar"), QStringLiteral("Modificar ítem seleccionado"));
    eliminar = boton("eliminar", QStringLiteral("Eliminar"), QStringLiteral("Eliminar ítem seleccionado"));
    eliminartodo = boton("eliminartodo", QStringLiteral("Eliminar Todo"),
                         QStringLiteral("Eliminar todos los ítems de la lista"));
    ayuda = boton("ayuda", QString(), QStringLiteral("Ayuda"));
    ayuda->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    auto* botones = new QVBoxLayout;
    for (QPushButton* b : {aceptar, cancelar, nuevo, modificar, eliminar, eliminartodo, ayuda})
        botones->addWidget(b);
    botones->addStretch();
    raiz->addLayout(botones, 3, 2);

    Label2 = nombrado(new QLabel(QStringLiteral(" Item:")), "Label2");
    nom = nombrado(new QLabel, "nom");
    ordenlabel = nombrado(new QLabel(QStringLiteral(" Prioridad:")), "ordenlabel");
    orden = nombrado(new QLabel, "orden");
    auto* actual = new QHBoxLayout;
    actual->addWidget(Label2);
    actual->addWidget(nom, 1);
    actual->addWidget(ordenlabel);
    actual->addWidget(orden);
    raiz->addLayout(actual, 4, 0, 1, 3);

    frametratamedi = nombrado(new QGroupBox(QStringLiteral("Detalle del Tratamiento:")), "frametratamedi");
    auto* detalle = new QGridLayout(frametratamedi);
    presenta = nombrado(new QLabel, "presenta");
    concentracion = nombrado(new QLabel, "concentracion");
    dosisminima = nombrado(new QLabel, "dosisminima");
    dosismaxima = nombrado(new QLabel, "dosismaxima");
    presentacion = combo("presentacion", presentaciones());
    presentacion->hide();
    detalle->addWidget(new QLabel(QStringLiteral("Presentación")), 0, 0);
    detalle->addWidget(presenta, 1, 0);
    detalle->addWidget(new QLabel(QStringLiteral("Concentración")), 0, 1);
    detalle->addWidget(concentracion, 1, 1);
    detalle->addWidget(new QLabel(QStringLiteral("Dosis Mínima")), 0, 2);
    detalle->addWidget(dosisminima, 1, 2);
    detalle->addWidget(new QLabel(QStringLiteral("Dosis Máxima")), 0, 3);
    detalle->addWidget(dosismaxima, 1, 3);
    detalle->addWidget(presentacion, 1, 4);
    dosis = nombrado(new QLineEdit, "dosis");
    unidad =
        combo("unidad",
              {QString(), QStringLiteral("ampolla(s)"), QStringLiteral("aplicacion(es)"),
               QStringLiteral("aplicador(es)"), QStringLiteral("capsula(s)"), QStringLiteral("comprimido(s)"),
               QStringLiteral("cucharada(s)"), QStringLiteral("cucharadita(s)"), QStringLiteral("gragea(s)"),
               QStringLiteral("inhalación(es)"), QStringLiteral("ml"), QStringLiteral("ovulo(s)"),
               QStringLiteral("tableta(s)"), QStringLiteral("tubo(s)"), QStringLiteral("unidad(es)")});
    frecuencia =
        combo("frecuencia", {QString(), QStringLiteral("cada 2 horas"), QStringLiteral("cada 4 horas"),
                             QStringLiteral("cada 6 horas"), QStringLiteral("cada 8 horas"),
                             QStringLiteral("dos veces por día"), QStringLiteral("una vez por día"),
                             QStringLiteral("dos veces por semana"), QStringLiteral("una vez por semana"),
                             QStringLiteral("dos veces al mes"), QStringLiteral("una vez al mes"),
                             QStringLiteral("cuando hay síntomas")});
    durante = nombrado(new QLineEdit, "durante");
    comprarcanti = nombrado(new QLineEdit, "comprarcanti");
    comprartipo =
        combo("comprartipo",
              {QString(), QStringLiteral("Ampolla (s)"), QStringLiteral("Aplicador (es)"),
               QStringLiteral("Bolsa (s)"), QStringLiteral("Caja (s)"), QStringLiteral("Cápsula (s)"),
               QStringLiteral("Comprimido (s)"), QStringLiteral("Frasco (s)"), QStringLiteral("Óvulo (s)"),
               QStringLiteral("Par (es)"), QStringLiteral("Sachet (s)"), QStringLiteral("Tableta (s)"),
               QStringLiteral("Tubo (s)")});
    detalle->addWidget(new QLabel(QStringLiteral("Dosis:")), 2, 0);
    detalle->addWidget(dosis, 2, 1);
    detalle->addWidget(unidad, 2, 2);
    detalle->addWidget(new QLabel(QStringLiteral("Frecuencia:")), 3, 0);
    detalle->addWidget(frecuencia, 3, 1, 1, 2);
    detalle->addWidget(new QLabel(QStringLiteral("Durante:")), 4, 0);
    detalle->addWidget(durante, 4, 1);
    detalle->addWidget(new QLabel(QStringLiteral("días")), 4, 2);
    detalle->addWidget(new QLabel(QStringLiteral("Comprar:")), 5, 0);
    detalle->addWidget(comprarcanti, 5, 1);
    detalle->addWidget(comprartipo, 5, 2);
    raiz->addWidget(frametratamedi, 5, 0, 1, 3);

    for (QWidget* oculto :
         std::initializer_list<QWidget*>{fraespe, frametipo, buscarnom, buscardes, frametratamedi})
        oculto->hide();
}

void abmitempaci::conectar() {
    connect(tree, &Arbol::nodoClic, this,
            [this](Nodo nodo) { core::ejecutarManejador([this, nodo] { tree_NodeClick(nodo); }); });
    core::manejar(tree, &QTreeWidget::itemDoubleClicked, this, [this] { tree_DblClick(); });
    core::manejar(texbus, &QLineEdit::textChanged, this, [this] { texbus_Change(); });
    core::manejar(buscarnom, &QRadioButton::clicked, this, [this] { buscarnom_Click(); });
    core::manejar(buscardes, &QRadioButton::clicked, this, [this] { buscardes_Click(); });
    core::manejar(tipoespecialidad, &Combo::clic, this, [this] { tipoespecialidad_Click(); });
    core::manejar(tipo, &Combo::clic, this, [this] { tipo_Click(); });
    core::manejar(aceptar, &QPushButton::clicked, this, [this] { aceptar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { cancelar_Click(); });
    core::manejar(nuevo, &QPushButton::clicked, this, [this] { nuevo_Click(); });
    core::manejar(modificar, &QPushButton::clicked, this, [this] { modificar_Click(); });
    core::manejar(eliminar, &QPushButton::clicked, this, [this] { eliminar_Click(); });
    core::manejar(eliminartodo, &QPushButton::clicked, this, [this] { eliminartodo_Click(); });
    core::manejar(ayuda, &QPushButton::clicked, this, [this] { ayuda_Click(); });
}

// The window sees keys first: Esc closes as "Cerrar" does; Enter searches on in `texbus` and picks
// in the tree.
bool abmitempaci::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Escape) {
        core::ejecutarManejador([this] { cancelar_Click(); });
        return true;
    }
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    if (enter && objeto == texbus) {
        core::ejecutarManejador([this] { buscaritem(); });
        return true;
    }
    if (enter && objeto == tree) {
        core::ejecutarManejador([this] { tree_KeyPress(13); });
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

const TipoLista* abmitempaci::tipoActual() const {
    return tipoLista(abmformu);
}

int abmitempaci::indiceFiltro() const {
    const TipoLista* tipoLista = tipoActual();
    if (!tipoLista) return -1;
    switch (tipoLista->filtro()) {
    case Filtro::Especialidad:
        return tipoespecialidad->indice();
    case Filtro::Tipo:
        return tipo->indice();
    default:
        return -1;
    }
}

void abmitempaci::Form_Unload() {
    // The opener first, so that it can take the focus below.
    if (core::Ventana* abridor = core::ventanas().buscar(formuprimario.trimmed()))
        abridor->widget().setEnabled(true);
    const int codigo = abmformu.trimmed().toInt();
    if (codigo == 22) {
        if (formuprimario == QString::fromUtf8(agenda::agendas::nombreVentana)) core::refrescaragenda = 1;
        if (formuprimario == QString::fromUtf8(agenda::resulbusque::nombreVentana) &&
            core::motivoscambiados == 1)
            if (auto* historial = core::cargada<agenda::resulbusque>()) historial->listar();
        if (formuprimario == QString::fromUtf8(agenda::resulbusque2::nombreVentana) &&
            core::motivoscambiados2 == 1)
            if (auto* historial = core::cargada<agenda::resulbusque2>()) historial->listar();
    }
    if (codigo == 37 || codigo == 38)
        core::sinErrores([] {
            if (auto* insumos = core::cargada<icu::utiinsumos>()) insumos->cantidad->setFocus();
        });
}

void abmitempaci::tipoespecialidad_Click() {
    busprevia = nivelencon = encon2 = encon2ante = QStringLiteral("0");
    encon = enconante = QStringLiteral("1");
    listarabm();
}

void abmitempaci::tipo_Click() {
    tipoespecialidad_Click();
}

void abmitempaci::tree_DblClick() {
    if (modificar->isEnabled()) modificar_Click();
}

void abmitempaci::tree_KeyPress(int tecla) {
    if (tecla == 13 && aceptar->isVisibleTo(this)) aceptar_Click();
}

void abmitempaci::ayuda_Click() {
    mostrarAyuda(abmformu.trimmed().toInt());
}

} // namespace catalogs
