#include "shell/acerca.h"

#include "core/construccion.h"
#include "core/instalacion.h"
#include "platform/shell.h"

#include <QApplication>
#include <QChildEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSettings>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace shell {

namespace {

constexpr int kTeclaEscape = 27;

const QString kNotasVersion =
    QStringLiteral("Versión 1.78.8\n"
                   "- Menú principal con acceso a cada ventana según los permisos del usuario activo.\n"
                   "- Fondo de la aplicación con color e imagen configurables.\n"
                   "- Cierre ordenado del sistema con limpieza de los datos temporales de impresión.\n"
                   "\n"
                   "Versión 1.73.8\n"
                   "- Actualización automática de la base de datos al iniciar el programa.\n"
                   "- Copias de seguridad y compactación de la base de datos.\n");

const QString kLicencia = QStringLiteral(
    "CONTRATO DE LICENCIA DE USO\n"
    "\n"
    "1. Este programa se entrega bajo licencia de uso, no se vende. La licencia permite instalarlo y "
    "utilizarlo en las computadoras del consultorio o institución que la adquirió.\n"
    "2. No está permitido copiar, modificar, distribuir, alquilar ni ceder el programa o su licencia a "
    "terceros sin autorización escrita del desarrollador.\n"
    "3. El programa se entrega tal como está. El usuario es responsable de los datos que ingresa y de "
    "realizar copias de seguridad periódicas de la base de datos.\n"
    "4. El uso del programa implica la aceptación de este contrato.\n");

const QString kAdvertencia = QStringLiteral(
    "Advertencia: este programa está protegido por las leyes de derechos de autor. Su reproducción o "
    "distribución no autorizada, total o parcial, será perseguida legalmente.");

QLabel* etiqueta(const char* nombre, const QString& texto) {
    return core::crear<QLabel>(QString::fromUtf8(nombre), texto);
}

QString ajuste(const QSettings& ajustes, const char* clave, const QString& predeterminado) {
    const QString valor = ajustes.value(QString::fromUtf8(clave)).toString().trimmed();
    return valor.isEmpty() ? predeterminado : valor;
}

} // namespace

Fabricante leerfabricante() {
    const QSettings ajustes(core::rutainstalacion(), QSettings::IniFormat);
    return {
        .nombre = ajuste(ajustes, "Fabricante/nombre", QStringLiteral("Orbelia")),
        .web = ajuste(ajustes, "Fabricante/web", QStringLiteral("https://www.orbelia.example")),
        .email = ajuste(ajustes, "Fabricante/email", QStringLiteral("contacto@orbelia.example")),
        .soporte = ajuste(ajustes, "Fabricante/soporte", QStringLiteral("soporte@orbelia.example")),
    };
}

acerca::acerca() {
    setWindowTitle(QStringLiteral("Acerca de..."));
    construir();
    pestania_Click(0);
    vigilar(*this);
}

void acerca::construir() {
    Image1 = etiqueta("Image1", {});
    Image1->setPixmap(style()->standardPixmap(QStyle::SP_ComputerIcon).scaled(64, 64));
    Label11 = etiqueta("Label11", QStringLiteral("Versión 1.78.8"));
    Label2 = etiqueta("Label2", QStringLiteral("Desarrollado por:"));
    Label4 = etiqueta("Label4", {});
    Label7 = etiqueta("Label7", QStringLiteral("sitio web:"));
    enlaceweb = etiqueta("enlaceweb", {});
    enlaceweb->setCursor(Qt::UpArrowCursor);
    enlaceweb->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    Label6 = etiqueta("Label6", QStringLiteral("e-mail:"));
    email = new QLineEdit;
    email->setObjectName(QStringLiteral("email"));
    email->setReadOnly(true);
    Label5 = etiqueta("Label5", kAdvertencia);
    Label5->setWordWrap(true);

    const std::array<QString, 2> titulos{QStringLiteral("Historial de Versiones"),
                                         QStringLiteral("Contrato de Licencia")};
    const std::array<QString, 2> textos{kNotasVersion, kLicencia};
    auto* pestanas = new QHBoxLayout;
    auto* disposicion = new QGridLayout(this);
    for (int i = 0; i < 2; ++i) {
        pestania[i] = new QRadioButton(titulos[i]);
        pestania[i]->setObjectName(QStringLiteral("pestania%1").arg(i));
        connect(pestania[i], &QRadioButton::clicked, this, [this, i] { pestania_Click(i); });
        pestanas->addWidget(pestania[i]);
        frame[i] = new QFrame;
        frame[i]->setObjectName(QStringLiteral("frame%1").arg(i));
        cuadrotexto[i] = new QPlainTextEdit(textos[i]);
        cuadrotexto[i]->setObjectName(QStringLiteral("cuadrotexto%1").arg(i));
        cuadrotexto[i]->setReadOnly(true);
        (new QVBoxLayout(frame[i]))->addWidget(cuadrotexto[i]);
        disposicion->addWidget(frame[i], 4, 0, 1, 3);
    }
    disposicion->addWidget(Image1, 0, 0, 3, 1);
    disposicion->addWidget(Label11, 0, 1, 1, 2);
    disposicion->addWidget(Label2, 1, 1);
    disposicion->addWidget(Label4, 1, 2);
    disposicion->addWidget(Label7, 2, 1);
    disposicion->addWidget(enlaceweb, 2, 2);
    disposicion->addWidget(Label6, 3, 1);
    disposicion->addWidget(email, 3, 2);
    disposicion->addLayout(pestanas, 5, 0, 1, 3);
    disposicion->addWidget(Label5, 6, 0, 1, 3);
    resize(560, 460);
}

// The window sees key presses and mouse moves before its controls.
void acerca::vigilar(QObject& objeto) {
    objeto.installEventFilter(this);
    for (QObject* hijo : objeto.children())
        if (hijo->isWidgetType()) vigilar(*hijo);
}

void acerca::childEvent(QChildEvent* evento) {
    if (evento->added() && evento->child()->isWidgetType()) vigilar(*evento->child());
    QWidget::childEvent(evento);
}

bool acerca::eventFilter(QObject* objeto, QEvent* evento) {
    if (core::esEscape(*evento)) {
        Form_KeyPress(kTeclaEscape);
        return true;
    }
    if (objeto == enlaceweb) {
        if (evento->type() == QEvent::Enter || evento->type() == QEvent::MouseMove) enlaceweb_MouseMove();
        if (evento->type() == QEvent::Leave) Form_MouseMove();
        if (evento->type() == QEvent::MouseButtonRelease) enlaceweb_Click();
    } else if (evento->type() == QEvent::MouseMove) {
        Form_MouseMove();
    }
    return QWidget::eventFilter(objeto, evento);
}

void acerca::Form_KeyPress(int tecla) {
    if (tecla == kTeclaEscape) descargar();
}

void acerca::Form_MouseMove() {
    setCursor(Qt::ArrowCursor);
    QFont fuente = enlaceweb->font();
    fuente.setBold(false);
    enlaceweb->setFont(fuente);
}

void acerca::enlaceweb_MouseMove() {
    setCursor(Qt::UpArrowCursor);
    QFont fuente = enlaceweb->font();
    fuente.setBold(true);
    enlaceweb->setFont(fuente);
}

void acerca::enlaceweb_Click() {
    // A browser that fails to start is not reported. The text comes from the installation's
    // settings: a local file or program it names is never opened.
    platform::shell::abrirEnlace(QUrl::fromUserInput(enlaceweb->text().trimmed()).toString());
}

void acerca::pestania_Click(int Index) {
    const int elegida = Index == 1 ? 1 : 0;
    pestania[elegida]->setChecked(true);
    frame[0]->hide();
    frame[1]->hide();
    frame[elegida]->show();
    cuadrotexto[elegida]->setFocus();
}

} // namespace shell
