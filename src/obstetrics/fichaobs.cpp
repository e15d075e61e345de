#include "obstetrics/fichaobs.h"

#include "core/construccion.h"
#include "core/desplazable.h"
#include "obstetrics/construccion_obs.h"
#include "obstetrics/teclas.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "platform/controles/pestanas.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

namespace obstetrics {

using platform::controles::Combo;
using platform::controles::Pestanas;

int opcionElegida(const Opciones& grupo) {
    for (std::size_t k = 1; k < grupo.size(); ++k)
        if (grupo[k]->isChecked()) return static_cast<int>(k);
    return 0;
}

void elegirOpcion(const Opciones& grupo, int codigo) {
    for (std::size_t k = 1; k < grupo.size(); ++k) {
        // A button of an exclusive set cannot be unchecked while the set is exclusive.
        grupo[k]->setAutoExclusive(false);
        grupo[k]->setChecked(static_cast<int>(k) == codigo);
        grupo[k]->setAutoExclusive(true);
    }
}

fichaobs::fichaobs() {
    setObjectName(QString::fromUtf8(nombreVentana));
    setWindowTitle(QStringLiteral("Ficha Obstétrica"));
    auto* contenido = new QWidget;
    auto* raiz = new QHBoxLayout(contenido);
    raiz->addWidget(crearCabecera());
    listab = core::crear<Pestanas>(QStringLiteral("listab"));
    listab->addTab(crearGestacion(), QStringLiteral("Gestación Actual"));
    listab->addTab(crearAntecedentes(), QStringLiteral("Antecedentes"));
    listab->addTab(crearControlesMaternos(), QStringLiteral("Examen Materno - Fetal"));
    listab->addTab(crearControlesFetales(), QStringLiteral("Ecografía Obstétrica"));
    listab->addTab(crearObservaciones(), QStringLiteral("Observaciones"));
    raiz->addWidget(listab, 1);
    contenido->setObjectName(QStringLiteral("contenido"));
    auto* exterior = new QHBoxLayout(this);
    exterior->setContentsMargins(0, 0, 0, 0);
    exterior->addWidget(core::desplazable(*contenido, *this));
    crearCampos();
    encabezarGrillas();
    conectar();
    instalarFiltro();
}

QWidget* fichaobs::crearCabecera() {
    auto* columna = new QWidget;
    auto* d = new QVBoxLayout(columna);
    auto* marco = new QFrame;
    marco->setFrameShape(QFrame::Box);
    auto* cabecera = new QVBoxLayout(marco);
    label1[7] = core::crear<QLabel>(QStringLiteral("label1(7)"), QStringLiteral(" Edad"));
    edad = core::crear<QLabel>(QStringLiteral("edad"));
    mayormenor = core::crear<QLabel>(QStringLiteral("mayormenor"));
    mayormenor->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold"));
    mayormenor->hide();
    cabecera->addWidget(label1[7]);
    cabecera->addWidget(edad);
    cabecera->addWidget(mayormenor);
    d->addWidget(marco);
    nuevo = boton("nuevo", QStringLiteral("Nuevo Embarazo"));
    guardar = boton("guardar", QStringLiteral("Guardar"));
    botgrafi = boton("botgrafi", QStringLiteral("Gráficas"));
    finemba = boton("finemba", QStringLiteral("Final Embarazo"));
    finemba->setToolTip(
        QStringLiteral("Da por finalizado el embarazo y registra los datos del recién nacido que "
                       "está seleccionado en la sección \"Ecografía Obstétrica\"."));
    certifi = boton("certifi", QStringLiteral("Certificados"));
    ayuda = boton("ayuda", QStringLiteral("Ayuda"));
    for (QPushButton* b : {nuevo, guardar, botgrafi, finemba, certifi, ayuda})
        d->addWidget(b);
    d->addStretch();
    return columna;
}

QWidget* fichaobs::crearControlesFetales() {
    auto* pagina = new QWidget;
    auto* d = new QVBoxLayout(pagina);
    frame21 = core::crear<QFrame>(QStringLiteral("frame21"));
    auto* lista21 = new QVBoxLayout(frame21);
    lisfeto = core::crear<Combo>(QStringLiteral("lisfeto"));
    auto* feto = new QHBoxLayout;
    feto->addWidget(new QLabel(QStringLiteral("Feto Nº:")));
    feto->addWidget(lisfeto);
    feto->addStretch();
    lista21->addLayout(feto);
    listaf = core::crear<platform::controles::Grilla>(QStringLiteral("listaf"));
    lista21->addWidget(listaf);
    lista21->addLayout(botonesDeLista('f', agregarf, modificarf, eliminarf, imprimirf));
    frame22 = core::crear<QFrame>(QStringLiteral("frame22"));
    auto* editor = new QVBoxLayout(frame22);
    guardarf = boton("guardarf", QStringLiteral("Guardar"));
    cancelarf = boton("cancelarf", QStringLiteral("Cancelar"));
    editor->addStretch();
    editor->addLayout(filaDeBotones({guardarf, cancelarf}));
    frame22->hide();
    d->addWidget(frame21);
    d->addWidget(frame22);
    return pagina;
}

QWidget* fichaobs::crearObservaciones() {
    auto* pagina = new QWidget;
    auto* d = new QVBoxLayout(pagina);
    observaciones = core::crear<QPlainTextEdit>(QStringLiteral("observaciones"));
    d->addWidget(observaciones);
    return pagina;
}

void fichaobs::conectar() {
    core::manejar(lista, &Combo::clic, this, [this] { lista_Click(); });
    core::manejar(embarcanti, &Combo::clic, this, [this] { embarcanti_Click(); });
    core::manejar(lisfeto, &Combo::clic, this, [this] { lisfeto_Click(); });
    core::manejar(nuevo, &QPushButton::clicked, this, [this] { nuevo_Click(); });
    core::manejar(guardar, &QPushButton::clicked, this, [this] { guardar_Click(); });
    core::manejar(botgrafi, &QPushButton::clicked, this, [this] { botgrafi_Click(); });
    core::manejar(finemba, &QPushButton::clicked, this, [this] { finemba_Click(); });
    core::manejar(certifi, &QPushButton::clicked, this, [this] { certifi_Click(); });
    core::manejar(cancelarf, &QPushButton::clicked, this, [this] { cancelarf_Click(); });
    core::manejar(modiffum, &QPushButton::clicked, this, [this] { modiffum_Click(); });
    core::manejar(modiffppeco, &QPushButton::clicked, this, [this] { modiffppeco_Click(); });
    core::manejar(modiffechaultiemba, &QPushButton::clicked, this, [this] { modiffechaultiemba_Click(); });
    core::manejar(ayuda, &QPushButton::clicked, this, [this] { ayuda_Click(); });
    core::manejar(infoeco, &QPushButton::clicked, this, [this] { infoeco_Click(); });
    for (QLineEdit* caja : {fum, fppeco, pesohabi, talla, imc, fechaultiemba})
        core::manejar(caja, &QLineEdit::textChanged, this, [this, caja] { alCambiar(*caja); });
    conectarMaterno();
}

void fichaobs::instalarFiltro() {
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
}

bool fichaobs::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
    if (core::esEscape(*evento)) {
        core::ejecutarManejador([this] { teclaEscape(); });
        return true;
    }
    const auto& tecla = *static_cast<QKeyEvent*>(evento);
    if (objeto == fum || objeto == fppeco || objeto == fechaultiemba || objeto == fecham)
        return rechazaTeclaFecha(tecla);
    if (objeto == latidosfetales) return rechazaTeclaDigito(tecla);
    const QLineEdit* decimales[] = {pesohabi, talla,   imc, altuute, pesoactual,  pesogana,
                                    pasist,   padiast, fr,  pulso,   temperatura, dinaute};
    if (std::find(std::begin(decimales), std::end(decimales), objeto) != std::end(decimales))
        return filtrarTeclaDecimal(*static_cast<QLineEdit*>(objeto), tecla);
    return QWidget::eventFilter(objeto, evento);
}

void fichaobs::teclaEscape() {
    const int pestana = listab->pestanaActual();
    if (pestana == 2 && frame12->isVisibleTo(this))
        cancelarm_Click();
    else if (pestana == 3 && frame22->isVisibleTo(this))
        cancelarf_Click();
    else
        descargar();
}

} // namespace obstetrics
