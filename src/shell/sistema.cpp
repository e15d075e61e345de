#include "shell/sistema.h"

#include <QColor>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QStatusBar>
#include <QTimer>

namespace shell {

namespace {

const QString contactoSoporte = QStringLiteral("soporte@orbelia.example");
const QColor fondoDeDiseno(0xFF, 0xFF, 0xE0); // &H00E0FFFF

QLabel* nuevoPanel(int indice, const QString& texto) {
    auto* panel = new QLabel(texto);
    panel->setObjectName(QStringLiteral("panel%1").arg(indice));
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    return panel;
}

} // namespace

sistema::sistema()
    : areatrabajo(new QMdiArea(this)), barra(new QStatusBar(this)), tiempo(new QTimer(this)),
      timerbackup(new QTimer(this)), reloj_(new QTimer(this)) {
    setObjectName(QString::fromUtf8(nombreVentana));
    setWindowTitle(QStringLiteral("Orbelia"));
    areatrabajo->setObjectName(QStringLiteral("areatrabajo"));
    areatrabajo->setBackground(fondoDeDiseno);
    setCentralWidget(areatrabajo);
    core::ventanas().usarArea(areatrabajo);

    barra->setObjectName(QStringLiteral("barra"));
    setStatusBar(barra);
    paneles_ = {nuevoPanel(1, QStringLiteral("Soporte Técnico: ") + contactoSoporte),
                nuevoPanel(2, QStringLiteral("Usuario Activo:")), nuevoPanel(3, {}), nuevoPanel(4, {})};
    barra->addWidget(paneles_[0], 1);
    barra->addWidget(paneles_[1], 1);
    barra->addPermanentWidget(paneles_[2]);
    barra->addPermanentWidget(paneles_[3]);

    mostrarHora();
    connect(reloj_, &QTimer::timeout, this, &sistema::mostrarHora);
    reloj_->start(1000);
}

void sistema::Form_Unload() {
    // The work windows close before the main window's own shut-down.
    areatrabajo->closeAllSubWindows();
}

void sistema::activarbotonesmenu() {
    // The menu buttons come with the main window's own issue; until then there is nothing to enable.
}

QLabel& sistema::panel(int indice) const {
    return *paneles_.at(static_cast<std::size_t>(indice - 1));
}

void sistema::mostrarHora() {
    const QDateTime ahora = QDateTime::currentDateTime();
    const QLocale regional;
    panel(3).setText(regional.toString(ahora.time(), QLocale::ShortFormat));
    panel(4).setText(regional.toString(ahora.date(), QLocale::ShortFormat));
}

void registrarSistema() {
    core::registrarVentana(QString::fromUtf8(sistema::nombreVentana), [] { return new sistema; });
}

} // namespace shell
