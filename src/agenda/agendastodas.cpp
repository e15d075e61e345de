// The all-agendas window: its controls, the day navigation, the filters and options, the horizontal
// scrolling over the columns and the wheel.

#include "agenda/agendastodas.h"

#include "agenda/agendas.h"
#include "core/archivos_estacion.h"
#include "core/fechaselec.h"
#include "core/globales.h"
#include "core/ubicacion.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QStyle>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace agenda {

using platform::controles::aPixeles;

namespace {

constexpr int kAnchoGeneral = 14865;     // twips: five columns and a margin
constexpr int kArribaNombre = 240;       // twips below the column's top edge
constexpr int kArribaGrilla = 525;       // twips below the column's top edge
constexpr int kMargenGrilla = 60;        // twips under the grid
constexpr int kAnchoGrilla = 2955;       // twips: a small gap between neighbouring columns
constexpr int kAltoMinimoGeneral = 3000; // twips
constexpr int kAltoSeparador = 90;       // twips
constexpr int kPasoChico = 30;           // scroll units: one column
constexpr int kPasoGrande = 150;         // scroll units: five columns
constexpr int kTwipsPorUnidad = 100;

const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy");

QWidget* fila(std::initializer_list<QWidget*> controles) {
    auto* contenedor = new QWidget;
    auto* disposicion = new QHBoxLayout(contenedor);
    disposicion->setContentsMargins(0, 0, 0, 0);
    for (QWidget* c : controles)
        disposicion->addWidget(c);
    disposicion->addStretch();
    return contenedor;
}

} // namespace

void EtiquetaFecha::setText(const QString& texto) {
    if (texto == text()) return;
    QLabel::setText(texto);
    emit cambio();
}

agendastodas::agendastodas() : VentanaTrabajo(QStringLiteral("Todas las Agendas")) {
    diafecha = control<EtiquetaFecha>("diafecha", {}, this);
    diasemana = control<QLabel>("diasemana", {}, this);
    diaanterior = control<QPushButton>("diaanterior", QStringLiteral("<"), this);
    diasiguiente = control<QPushButton>("diasiguiente", QStringLiteral(">"), this);
    modifdiafecha = control<QPushButton>("modifdiafecha", {}, this);
    modifdiafecha->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    sucursal = control<Combo>("sucursal", {}, this);
    core::llenarFijas(*sucursal, core::sucursales(QStringLiteral("<Todas>")));
    especialidad = control<QLineEdit>("especialidad", {}, this);
    ocultarturnosocu =
        control<QCheckBox>("ocultarturnosocu", QStringLiteral("Ocultar turnos ocupados"), this);
    ocultaragensinhoras = control<QCheckBox>("ocultaragensinhoras",
                                             QStringLiteral("Ocultar agendas sin turnos disponibles"), this);
    actualizar = control<QPushButton>("actualizar", {}, this);
    actualizar->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    exportar = control<QPushButton>("exportar", QStringLiteral("Exportar"), this);
    framegeneral = control<QFrame>("framegeneral", {}, this);
    framelistas = control<QFrame>("framelistas", {}, framegeneral);
    nohayagendas = control<QLabel>("nohayagendas", QStringLiteral("NO HAY AGENDAS PARA EL FILTRO APLICADO"),
                                   framegeneral);
    desplazador = control<QScrollBar>("desplazador", {}, this);
    desplazador->setOrientation(Qt::Horizontal);
    for (int k = 1; k <= kColumnas; ++k) {
        espedocto[k] = control<QLabel>("espedocto", {}, framelistas);
        espedocto[k]->setObjectName(QStringLiteral("espedocto%1").arg(k));
        nomdocto[k] = control<core::Etiqueta>("nomdocto", {}, framelistas);
        nomdocto[k]->setObjectName(QStringLiteral("nomdocto%1").arg(k));
        lista[k] = control<Grilla>("lista", {}, framelistas);
        lista[k]->setObjectName(QStringLiteral("lista%1").arg(k));
        lista[k]->asignarAltoMinimoFila(kAltoSeparador);
        core::encabezar(*lista[k], QStringLiteral(" |^Hora   |<Paciente                         ||"), {3, 4});
        mostrarcolumna(k, false);
    }
    disponer();
    crearMenu();

    core::manejar(diafecha, &EtiquetaFecha::cambio, this, [this] { diafecha_Change(); });
    core::manejar(diaanterior, &QPushButton::clicked, this, [this] { diaanterior_Click(); });
    core::manejar(diasiguiente, &QPushButton::clicked, this, [this] { diasiguiente_Click(); });
    core::manejar(modifdiafecha, &QPushButton::clicked, this, [this] { modifdiafecha_Click(); });
    core::manejar(sucursal, &Combo::clic, this, [this] { sucursal_Click(); });
    core::manejar(actualizar, &QPushButton::clicked, this, [this] { actualizar_Click(); });
    core::manejar(exportar, &QPushButton::clicked, this, [this] { exportar_Click(); });
    // Ticked by code or by the user alike, as the design's clicks were.
    core::manejar(ocultarturnosocu, &QCheckBox::toggled, this, [this] { ocultarturnosocu_Click(); });
    core::manejar(ocultaragensinhoras, &QCheckBox::toggled, this, [this] { ocultaragensinhoras_Click(); });
    core::manejar(desplazador, &QScrollBar::valueChanged, this, [this] { desplazador_Change(); });
    for (int k = 1; k <= kColumnas; ++k) {
        Grilla* grilla = lista[k];
        const auto columna = static_cast<std::int16_t>(k);
        connect(grilla, &Grilla::botonPresionado, this, [this, grilla, columna](Qt::MouseButton boton) {
            core::ejecutarManejador(
                [this, grilla, columna, boton] { lista_MouseDown(columna, boton, grilla->filaPuntero()); });
        });
        core::manejar(grilla, &Grilla::dobleClic, this,
                      [this, grilla, columna] { lista_DblClick(columna, grilla->columnaPuntero()); });
    }
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
}

// The filters and options on top; below, the fixed panel that clips the columns and its scroll bar.
void agendastodas::disponer() {
    auto* cuerpo = new QWidget(this);
    auto* columnas = new QVBoxLayout(cuerpo);
    columnas->setContentsMargins(0, 0, 0, 0);
    diafecha->setMinimumWidth(
        QFontMetrics(diafecha->font()).horizontalAdvance(QStringLiteral("00/00/0000 ")));
    columnas->addWidget(
        fila({diaanterior, diafecha, diasiguiente, modifdiafecha, diasemana,
              new QLabel(QStringLiteral("Sucursal: ")), sucursal,
              new QLabel(QStringLiteral("Especialidad: ")), especialidad, actualizar, exportar}));
    especialidad->setMinimumWidth(160);
    columnas->addWidget(fila({ocultarturnosocu, ocultaragensinhoras}));
    framegeneral->setFixedWidth(aPixeles(kAnchoGeneral));
    framegeneral->setMinimumHeight(aPixeles(kAltoMinimoGeneral));
    framegeneral->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    columnas->addWidget(framegeneral, 1);
    desplazador->setFixedWidth(aPixeles(kAnchoGeneral));
    // Its room stays when it is hidden, so that the columns keep their height.
    QSizePolicy politica = desplazador->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    desplazador->setSizePolicy(politica);
    desplazador->hide();
    columnas->addWidget(desplazador);
    nohayagendas->adjustSize();
    nohayagendas->move(aPixeles(120), aPixeles(120));
    nohayagendas->hide();
    static_cast<QGridLayout*>(layout())->addWidget(cuerpo, 0, 0, 1, 4);
}

bool agendastodas::event(QEvent* evento) {
    if (evento->type() == QEvent::WindowActivate) core::activarrueda(*this);
    if (evento->type() == QEvent::WindowDeactivate) core::desactivarrueda();
    return VentanaTrabajo::event(evento);
}

bool agendastodas::eventFilter(QObject* objeto, QEvent* evento) {
    if (isEnabled() && core::esEscape(*evento)) {
        descargar();
        return true;
    }
    if (objeto == especialidad && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            core::ejecutarManejador([this] { especialidad_KeyPress(13); });
            return true;
        }
    }
    if (objeto == framegeneral && evento->type() == QEvent::Resize) ajustaralturas();
    return VentanaTrabajo::eventFilter(objeto, evento);
}

// Wheel messages over the window outside the grids scroll the focused grid as well.
void agendastodas::wheelEvent(QWheelEvent* evento) {
    std::int32_t rotacion = evento->angleDelta().y();
    if (rotacion == 0) return VentanaTrabajo::wheelEvent(evento);
    std::int32_t teclas = 0;
    std::int32_t x = static_cast<std::int32_t>(evento->globalPosition().x());
    std::int32_t y = static_cast<std::int32_t>(evento->globalPosition().y());
    MouseWheel(teclas, rotacion, x, y);
    evento->accept();
}

void agendastodas::MouseWheel(std::int32_t&, std::int32_t& rotacion, std::int32_t&, std::int32_t&) {
    core::sinErrores([&] {
        if (auto* grilla = qobject_cast<Grilla*>(focusWidget())) core::desplazargrilla(*grilla, rotacion);
    });
}

void agendastodas::Form_Unload() {
    core::habilitar<agendas>();
    core::refrescaragenda = 1;
}

QDate agendastodas::fechamostrada() const {
    return QDate::fromString(diafecha->text().trimmed(), kFormatoFecha);
}

void agendastodas::cambiardia(int dias) {
    const QDate dia = fechamostrada();
    if (!dia.isValid()) return;
    diafecha->setText(dia.addDays(dias).toString(kFormatoFecha));
}

void agendastodas::diaanterior_Click() {
    cambiardia(-1);
}

void agendastodas::diasiguiente_Click() {
    cambiardia(1);
}

void agendastodas::modifdiafecha_Click() {
    auto& selector = core::ventana<core::fechaselec>();
    selector.ubicarJuntoA(*modifdiafecha);
    selector.Tag = QString::fromUtf8(nombreVentana);
    selector.destino = diafecha;
    selector.cargar();
}

void agendastodas::diafecha_Change() {
    core::PunteroOcupado ocupado;
    const QDate dia = fechamostrada();
    diasemana->setText(dia.isValid() ? QLocale().toString(dia, QStringLiteral("dddd")) : QString());
    listaragendas();
}

void agendastodas::relistar() {
    core::PunteroOcupado ocupado;
    listaragendas();
}

void agendastodas::sucursal_Click() {
    relistar();
}

void agendastodas::especialidad_KeyPress(int caracter) {
    if (caracter == 13) relistar();
}

void agendastodas::actualizar_Click() {
    relistar();
}

void agendastodas::guardaropcion(bool turnos) {
    const QString marca = (turnos ? ocultarturnosocu : ocultaragensinhoras)->isChecked()
                              ? QStringLiteral("1")
                              : QStringLiteral("0");
    core::escribirsetup([turnos, &marca](core::RegistroSetup& r) {
        (turnos ? r.ocultarturnosocupados : r.ocultaragendassinturnos) = marca;
    });
}

void agendastodas::ocultarturnosocu_Click() {
    core::PunteroOcupado ocupado;
    guardaropcion(true);
    listaragendas();
}

void agendastodas::ocultaragensinhoras_Click() {
    core::PunteroOcupado ocupado;
    guardaropcion(false);
    listaragendas();
}

void agendastodas::desplazador_Change() {
    framelistas->move(-aPixeles(desplazador->value() * kTwipsPorUnidad), 0);
}

// The columns take the panel's height, whatever size the window was given.
void agendastodas::ajustaralturas() {
    const int alto = framegeneral->height();
    framelistas->resize(framelistas->width(), alto);
    const int altoGrilla = std::max(0, alto - aPixeles(kArribaGrilla) - aPixeles(kMargenGrilla));
    for (int k = 1; k <= kColumnas; ++k)
        lista[k]->resize(lista[k]->width(), altoGrilla);
}

bool agendastodas::columnamostrada(int k) const {
    return k >= 1 && k <= kColumnas && !nomdocto[k]->isHidden();
}

void agendastodas::mostrarcolumna(int k, bool mostrar) {
    for (QWidget* w : std::initializer_list<QWidget*>{espedocto[k], nomdocto[k], lista[k]})
        w->setVisible(mostrar);
}

// Places the shown columns side by side from the left edge, in column order, and sizes the inner panel
// and the scroll bar to them.
void agendastodas::ubicarcolumnas() {
    const int altoGrilla =
        std::max(0, framegeneral->height() - aPixeles(kArribaGrilla) - aPixeles(kMargenGrilla));
    QWidget* anterior = exportar;
    anchoagendas = 0;
    for (int k = 1; k <= kColumnas; ++k) {
        if (!columnamostrada(k)) continue;
        const int izquierda = aPixeles(anchoagendas);
        espedocto[k]->setGeometry(izquierda, 0, aPixeles(kAnchoGrilla), aPixeles(kArribaNombre));
        nomdocto[k]->setGeometry(izquierda, aPixeles(kArribaNombre), aPixeles(kAnchoGrilla),
                                 aPixeles(kArribaGrilla - kArribaNombre));
        lista[k]->setGeometry(izquierda, aPixeles(kArribaGrilla), aPixeles(kAnchoGrilla), altoGrilla);
        setTabOrder(anterior, lista[k]);
        anterior = lista[k];
        anchoagendas += kAnchoColumna;
    }
    if (anchoagendas > 0) {
        framelistas->setGeometry(0, 0, aPixeles(anchoagendas), framegeneral->height());
        framelistas->show();
        nohayagendas->hide();
        if (anchoagendas > kAnchoColumna * 5) {
            desplazador->setSingleStep(kPasoChico);
            desplazador->setPageStep(kPasoGrande);
            desplazador->setMinimum(0);
            desplazador->setMaximum((anchoagendas - kAnchoColumna * 5) / kTwipsPorUnidad);
            desplazador->show();
        } else {
            desplazador->hide();
        }
    } else {
        framelistas->hide();
        desplazador->hide();
        nohayagendas->show();
    }
}

} // namespace agenda
