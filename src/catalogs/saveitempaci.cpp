#include "catalogs/saveitempaci.h"

#include "catalogs/abmitempaci.h"
#include "catalogs/comun.h"
#include "catalogs/ranuras.h"
#include "consultations/abmana.h"
#include "core/construccion.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "platform/controles/limite_texto.h"
#include "platform/controles/lista.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace catalogs {

namespace {

using platform::controles::Combo;
using platform::controles::Lista;

template <class W> W* nombrado(W* control, const char* nombre) {
    control->setObjectName(QString::fromUtf8(nombre));
    return control;
}

QLineEdit* caja(const char* nombre, int largo) {
    auto* control = nombrado(new QLineEdit, nombre);
    platform::controles::limitarTexto(control, largo);
    return control;
}

QPushButton* botonImagen(const char* nombre, QStyle::StandardPixmap imagen, const QString& ayuda,
                         QStyle* estilo) {
    auto* control = nombrado(new QPushButton, nombre);
    control->setIcon(estilo->standardIcon(imagen));
    control->setToolTip(ayuda);
    return control;
}

// A frame with its caption label beside its box.
QFrame* marcoCaja(const char* nombre, const QString& rotulo, QWidget* caja) {
    auto* frame = nombrado(new QFrame, nombre);
    auto* fila = new QHBoxLayout(frame);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(new QLabel(rotulo));
    fila->addWidget(caja, 1);
    return frame;
}

} // namespace

saveitempaci::saveitempaci() {
    crearControles();
    conectar();
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
}

// Every control is made here, in its designed state.
void saveitempaci::crearControles() {
    auto* raiz = new QHBoxLayout(this);
    auto* izquierda = new QVBoxLayout;
    auto* derecha = new QVBoxLayout;
    raiz->addLayout(izquierda, 1);
    raiz->addLayout(derecha);

    auto* datos = new QGridLayout;
    nombre = caja("nombre", 250);
    orden = caja("orden", 5);
    datos->addWidget(new QLabel(QStringLiteral("Nombre:")), 0, 0);
    datos->addWidget(nombre, 0, 1, 1, 2);
    datos->addWidget(new QLabel(QStringLiteral("Nivel de prioriad:")), 1, 0);
    datos->addWidget(orden, 1, 1);
    ayuda = botonImagen("ayuda", QStyle::SP_MessageBoxQuestion, QStringLiteral("Ayuda"), style());
    datos->addWidget(ayuda, 1, 2);
    izquierda->addLayout(datos);
    secun = nombrado(new Casilla(QStringLiteral("Item secundario de")), "secun");
    izquierda->addWidget(secun);

    tipoespecialidad = nombrado(new Combo, "tipoespecialidad");
    for (const QString& texto : especialidades())
        tipoespecialidad->agregar(texto);
    fraespe = marcoCaja("fraespe", QStringLiteral(" Especialidad:"), tipoespecialidad);
    izquierda->addWidget(fraespe);

    frameinfo = nombrado(new QGroupBox, "frameinfo");
    auto* info = new QVBoxLayout(frameinfo);
    descri = nombrado(new QPlainTextEdit, "descri");
    descri->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    info->addWidget(new QLabel(QStringLiteral("Información adicional:")));
    info->addWidget(descri);
    izquierda->addWidget(frameinfo);

    importemotivo = caja("importemotivo", 10);
    frameimporte = marcoCaja("frameimporte", QStringLiteral("Importe para Pagos en Caja: $"), importemotivo);
    honormotivo = caja("honormotivo", 10);
    framehonor = marcoCaja("framehonor", QStringLiteral("Honorario para Profesional: $"), honormotivo);
    izquierda->addWidget(frameimporte);
    izquierda->addWidget(framehonor);

    frameporcen = nombrado(new QGroupBox, "frameporcen");
    auto* porcen = new QGridLayout(frameporcen);
    porcentaje = caja("porcentaje", 5);
    plancober = caja("plancober", 20);
    porcen->addWidget(new QLabel(QStringLiteral("Porcentaje de Cobertura (%):")), 0, 0);
    porcen->addWidget(porcentaje, 0, 1);
    auto* explicacion = new QLabel(QStringLiteral("En caso que las Coberturas Médicas no apliquen "
                                                  "porcentajes sino que multiplican un determinado número "
                                                  "sobre un valor base, entonces en el campo de porcentaje "
                                                  "debe ingresar dicho número multiplicado por 100. "
                                                  "Ejemplo: Si la Cobertura para calcular lo que paga "
                                                  "multiplica 2,5 por el valor base, entonces en el campo "
                                                  "porcentaje debe ingresar 250."));
    explicacion->setWordWrap(true);
    porcen->addWidget(explicacion, 1, 0, 1, 3);
    porcen->addWidget(new QLabel(QStringLiteral("Detalle:")), 2, 0);
    porcen->addWidget(plancober, 2, 1, 1, 2);
    listaplanes = nombrado(new Lista, "listaplanes");
    agregarplan =
        botonImagen("agregarplan", QStyle::SP_FileDialogNewFolder, QStringLiteral("Agregar"), style());
    modificarplan =
        botonImagen("modificarplan", QStyle::SP_FileDialogDetailedView, QStringLiteral("Modificar"), style());
    eliminarplan = botonImagen("eliminarplan", QStyle::SP_TrashIcon, QStringLiteral("Eliminar"), style());
    modificarplan->setEnabled(false);
    eliminarplan->setEnabled(false);
    porcen->addWidget(new QLabel(QStringLiteral("Planes:")), 3, 0);
    porcen->addWidget(listaplanes, 4, 0, 3, 2);
    porcen->addWidget(agregarplan, 4, 2);
    porcen->addWidget(modificarplan, 5, 2);
    porcen->addWidget(eliminarplan, 6, 2);
    izquierda->addWidget(frameporcen);

    framevade = nombrado(new QGroupBox(QStringLiteral("Detalles del medicamento:")), "framevade");
    auto* vade = new QGridLayout(framevade);
    presentacion = nombrado(new Combo, "presentacion");
    for (const QString& texto : presentaciones())
        presentacion->agregar(texto);
    dosisminima = caja("dosisminima", 15);
    dosismaxima = caja("dosismaxima", 15);
    vade->addWidget(new QLabel(QStringLiteral("Presentación:")), 0, 0);
    vade->addWidget(presentacion, 0, 1, 1, 2);
    vade->addWidget(new QLabel(QStringLiteral("Dosis Mínima:")), 1, 0);
    vade->addWidget(dosisminima, 1, 1);
    vade->addWidget(new QLabel(QStringLiteral("Dosis Máxima:")), 2, 0);
    vade->addWidget(dosismaxima, 2, 1);
    auto* concentracion = new QGroupBox(QStringLiteral("Concentración:"));
    auto* concen2 = new QGridLayout(concentracion);
    static const std::array<const char*, 7> unidades{"mg/unidad", "mcg/unidad", "g/unidad",      "%",
                                                     "mg/ml",     "mcg/ml",     "mcg/inhalación"};
    for (int k = 1; k <= 7; ++k) {
        auto* box = caja("concen", 15);
        box->setObjectName(QStringLiteral("concen%1").arg(k));
        concen[static_cast<std::size_t>(k)] = box;
        concen2->addWidget(box, k - 1, 0);
        concen2->addWidget(new QLabel(QString::fromUtf8(unidades.at(static_cast<std::size_t>(k - 1)))), k - 1,
                           1);
    }
    vade->addWidget(concentracion, 3, 0, 1, 3);
    derecha->addWidget(framevade);

    framevacu = nombrado(new QGroupBox(QStringLiteral("Detalles de la vacuna:")), "framevacu");
    auto* vacu = new QGridLayout(framevacu);
    dosis = caja("dosis", 1);
    vacu->addWidget(new QLabel(QStringLiteral("Nº de Dosis:")), 0, 0);
    vacu->addWidget(dosis, 0, 1);
    const std::array<QLineEdit**, 5> cajasEdad{&eda1, &eda2, &eda3, &eda4, &eda5};
    for (int k = 1; k <= 5; ++k) {
        auto* box = caja("eda", 3);
        box->setObjectName(QStringLiteral("eda%1").arg(k));
        *cajasEdad.at(static_cast<std::size_t>(k - 1)) = box;
        vacu->addWidget(new QLabel(QStringLiteral("%1ª Dosis:").arg(k)), k, 0);
        vacu->addWidget(box, k, 1);
        vacu->addWidget(new QLabel(QStringLiteral("meses")), k, 2);
    }
    derecha->addWidget(framevacu);
    derecha->addStretch();

    plantilla = nombrado(new QPushButton(QStringLiteral("Plantilla de Laboratorio")), "plantilla");
    guardar = nombrado(new QPushButton(QStringLiteral("Guardar")), "guardar");
    cancelar = nombrado(new QPushButton(QStringLiteral("Cancelar")), "cancelar");
    auto* botones = new QHBoxLayout;
    botones->addWidget(plantilla);
    botones->addStretch();
    botones->addWidget(guardar);
    botones->addWidget(cancelar);
    izquierda->addLayout(botones);

    plantilla->setEnabled(false);
    for (QWidget* oculto : std::initializer_list<QWidget*>{fraespe, framevade, frameimporte, framehonor,
                                                           frameporcen, framevacu, plantilla})
        oculto->hide();
}

void saveitempaci::conectar() {
    core::manejar(guardar, &QPushButton::clicked, this, [this] { guardar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { cancelar_Click(); });
    core::manejar(secun, &QCheckBox::clicked, this, [this] { secun_Click(); });
    core::manejar(ayuda, &QPushButton::clicked, this, [this] { ayuda_Click(); });
    core::manejar(plantilla, &QPushButton::clicked, this, [this] { plantilla_Click(); });
    core::manejar(agregarplan, &QPushButton::clicked, this, [this] { agregarplan_Click(); });
    core::manejar(modificarplan, &QPushButton::clicked, this, [this] { modificarplan_Click(); });
    core::manejar(eliminarplan, &QPushButton::clicked, this, [this] { eliminarplan_Click(); });
    core::manejar(listaplanes, &Lista::dobleClic, this, [this] { listaplanes_DblClick(); });
}

QChar saveitempaci::filtrodecimal(QChar tecla, const QString& actual) {
    const QChar separador = separadordecimal();
    if ((tecla >= u'0' && tecla <= u'9') || tecla == u'\b') return tecla;
    if (tecla == u'.' || tecla == u',' || tecla == separador)
        return actual.contains(separador) ? QChar() : separador;
    return {};
}

QChar saveitempaci::filtrodigitos(QChar tecla) {
    return (tecla >= u'0' && tecla <= u'9') || tecla == u'\b' ? tecla : QChar();
}

// The window sees keys first: Esc cancels, and the decimal and digit boxes take only what fits.
bool saveitempaci::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->key() == Qt::Key_Escape) {
        core::ejecutarManejador([this] { cancelar_Click(); });
        return true;
    }
    auto* box = qobject_cast<QLineEdit*>(objeto);
    const bool decimal =
        box && (box == importemotivo || box == honormotivo || box == dosisminima || box == dosismaxima ||
                box == porcentaje || std::find(concen.begin(), concen.end(), box) != concen.end());
    const auto cajasEdad = edades();
    const bool digitos =
        box && (box == dosis || std::find(cajasEdad.begin() + 1, cajasEdad.end(), box) != cajasEdad.end());
    if (!decimal && !digitos) return QWidget::eventFilter(objeto, evento);
    if (tecla->matches(QKeySequence::Paste)) return true;
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    if (tecla->text().isEmpty() && !enter) return QWidget::eventFilter(objeto, evento);
    const QChar escrita = enter ? QChar(u'\r') : tecla->text().front();
    const QChar admitida = decimal ? filtrodecimal(escrita, box->text()) : filtrodigitos(escrita);
    if (admitida.isNull()) return true;
    if (admitida == u'\b' || admitida == escrita) return QWidget::eventFilter(objeto, evento);
    box->insert(QString(admitida));
    return true;
}

void saveitempaci::secun_Click() {
    if (fraespe->isVisibleTo(this)) tipoespecialidad->setEnabled(!secun->isChecked());
}

void saveitempaci::ayuda_Click() {
    mostrarAyuda(abmformu.trimmed().toInt());
}

void saveitempaci::plantilla_Click() {
    if (!core::verificarbase()) return;
    const int ranura = Tag.toInt();
    consultations::abmana& analisis = ventanasabmana(ranura - 1);
    analisis.Tag = QString::number(ranura);
    analisis.listarana();
    core::centrarventana(analisis);
    core::mostrarDeshabilitando(*this, analisis);
}

abmitempaci& saveitempaci::lista() const {
    return ventanasabmitempaci(Tag.toInt() - 1);
}

} // namespace catalogs
