#include "consultations/elegirprac.h"

#include "catalogs/ranuras.h"
#include "core/construccion.h"
#include "core/costos.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "platform/controles/grilla.h"
#include "platform/controles/limite_texto.h"
#include "platform/db/registros.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace consultations {

namespace {

using platform::controles::Grilla;

// The padded headers give the columns their widths.
const QString kFormato =
    QStringLiteral("|>Código") + QString(15, u' ') + QStringLiteral("|<Nombre") + QString(155, u' ');
constexpr int kColumnaCodigo = 1;
constexpr int kColumnaNombre = 2;

bool esEnter(int tecla) {
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

} // namespace

elegirprac::elegirprac() {
    setWindowTitle(QStringLiteral("Elegir Práctica"));
    auto* raiz = new QVBoxLayout(this);
    frame1 = core::crear<QFrame>(QStringLiteral("frame1"));
    raiz->addWidget(frame1);
    auto* marco = new QGridLayout(frame1);
    auto* orden = new QHBoxLayout;
    orden->addWidget(new QLabel(QStringLiteral("Ordenar por: ")));
    orden->addWidget(ordencodi =
                         core::crear<QRadioButton>(QStringLiteral("ordencodi"), QStringLiteral("Código")));
    orden->addWidget(ordennombre =
                         core::crear<QRadioButton>(QStringLiteral("ordennombre"), QStringLiteral("Nombre")));
    orden->addStretch();
    ordencodi->setChecked(true);
    marco->addLayout(orden, 0, 0, 1, 4);
    marco->addWidget(new QLabel(QStringLiteral("Buscar por: ")), 1, 0, 1, 4);
    marco->addWidget(new QLabel(QStringLiteral("Código:")), 2, 0);
    marco->addWidget(buscacodigo = core::crear<QLineEdit>(QStringLiteral("buscacodigo")), 2, 1);
    marco->addWidget(new QLabel(QStringLiteral("Nombre:")), 2, 2);
    marco->addWidget(buscanombre = core::crear<QLineEdit>(QStringLiteral("buscanombre")), 2, 3);
    marco->setColumnStretch(3, 1);
    platform::controles::limitarTexto(buscacodigo, 15);
    platform::controles::limitarTexto(buscanombre, 150);
    marco->addWidget(lista = core::crear<Grilla>(QStringLiteral("lista")), 3, 0, 1, 4);
    lista->setMinimumSize(560, 320);
    lista->asignarFormato(kFormato);
    lista->asignarAnchoColumna(0, 0);
    marco->addWidget(
        seleccionar = core::crear<QPushButton>(QStringLiteral("seleccionar"), QStringLiteral("Seleccionar")),
        4, 0, 1, 4, Qt::AlignRight);
    seleccionar->setEnabled(false);

    core::manejar(ordencodi, &QRadioButton::clicked, this, [this] { ordencodi_Click(); });
    core::manejar(ordennombre, &QRadioButton::clicked, this, [this] { ordennombre_Click(); });
    core::manejar(buscacodigo, &QLineEdit::textChanged, this, [this] { buscacodigo_Change(); });
    core::manejar(buscanombre, &QLineEdit::textChanged, this, [this] { buscanombre_Change(); });
    core::manejar(seleccionar, &QPushButton::clicked, this, [this] { seleccionar_Click(); });
    core::manejar(lista, &Grilla::dobleClic, this, [this] { seleccionarConTecla(); });
    installEventFilter(this);
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
}

// The window sees keys first: Esc closes wherever it is pressed; Enter in a search box or in the
// grid selects.
bool elegirprac::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Escape) {
        descargar();
        return true;
    }
    if (esEnter(tecla) && (objeto == buscacodigo || objeto == buscanombre || objeto == lista)) {
        core::ejecutarManejador([this] { seleccionarConTecla(); });
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void elegirprac::seleccionarConTecla() {
    if (seleccionar->isEnabled()) seleccionar_Click();
}

// One pass with redrawing off, cell by cell, so that a tab or a line break stays in its cell. A
// failed check leaves the grid as it was; a failed statement leaves the header row alone.
void elegirprac::listar() {
    if (!core::verificarbase()) return;
    lista->limpiarFilas();
    lista->asignarFormato(kFormato);
    lista->asignarAnchoColumna(0, 0);
    seleccionar->setEnabled(false);
    try {
        platform::controles::SinRedibujar sinRedibujar(*lista);
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT id,codigo,nombre FROM [Lista Nomenclador] ") +
                                       (ordennombre->isChecked() ? QStringLiteral("ORDER BY nombre")
                                                                 : QStringLiteral("ORDER BY codigo")));
        lista->asignarFilas(rs.cantidad() + 1);
        for (int fila = 1; !rs.fin(); rs.moverSiguiente(), ++fila)
            lista->asignarTextosFila(fila, {rs["id"].aTexto(), rs["codigo"].aTexto(), rs["nombre"].aTexto()});
    } catch (const std::exception& e) {
        lista->limpiarFilas();
        core::mostrarError(core::comoError(e));
        return;
    }
    if (lista->filas() < 2) return;
    lista->asignarFila(1);
    lista->asignarColumna(0);
    lista->asignarFilaSel(1);
    lista->asignarColumnaSel(2);
    seleccionar->setEnabled(true);
}

void elegirprac::ordenar() {
    {
        core::PunteroOcupado ocupado;
        listar();
    }
    lista->setFocus();
}

void elegirprac::ordencodi_Click() {
    ordenar();
}

void elegirprac::ordennombre_Click() {
    ordenar();
}

void elegirprac::buscacodigo_Change() {
    irAPrimera(kColumnaCodigo, buscacodigo->text(), true);
}

void elegirprac::buscanombre_Change() {
    irAPrimera(kColumnaNombre, buscanombre->text(), false);
}

// Dental codes start with "." and are found only by a code search that starts with one too.
void elegirprac::irAPrimera(int columna, const QString& texto, bool puntoInicial) {
    const QString buscado = texto.trimmed().toUpper();
    if (buscado.isEmpty()) return;
    const bool conPunto = buscado.startsWith(u'.');
    for (int fila = 1; fila < lista->filas(); ++fila) {
        const QString celda = lista->texto(fila, columna);
        if (!celda.toUpper().contains(buscado)) continue;
        if (puntoInicial && celda.trimmed().startsWith(u'.') != conPunto) continue;
        lista->asignarFila(fila);
        lista->asignarColumna(0);
        lista->asignarFilaSel(fila);
        lista->asignarColumnaSel(2);
        lista->asignarFilaSuperior(fila);
        return;
    }
}

// Only a listed data row is handed over; a failure while the caller takes it keeps the picker open.
void elegirprac::seleccionar_Click() {
    const int fila = lista->fila();
    if (fila < 1 || fila >= lista->filas()) return;
    if (auto* receptor = dynamic_cast<ReceptorPractica*>(core::ventanas().buscar(formuprimario)))
        receptor->recibirpractica(lista->texto(fila, 0), lista->texto(fila, kColumnaCodigo),
                                  lista->texto(fila, kColumnaNombre));
    const auto numero = static_cast<std::int16_t>(Tag.toInt());
    if (numero != kOdontograma) core::calcularcostos(numero);
    descargar();
}

elegirprac& ventanaselegirprac(int ranura) {
    return catalogs::ventanaEnRanura<elegirprac>(ranura - 1);
}

elegirprac* abrirelegirprac(std::int16_t numero, core::Ventana& abridor) {
    if (!core::verificarbase()) return nullptr;
    core::PunteroOcupado ocupado;
    elegirprac& picker = ventanaselegirprac(numero);
    picker.Tag = QString::number(numero);
    core::centrarventana(picker);
    picker.listar();
    core::mostrarDeshabilitando(abridor, picker);
    return &picker;
}

} // namespace consultations
