#include "shell/sistema.h"

#include "core/derechos.h"
#include "core/ubicacion.h"

#include "core/ajustes.h"
#include "core/archivos_estacion.h"
#include "core/compactacion.h"
#include "core/encabezados.h"
#include "core/errores_ui.h"
#include "core/fechas.h"
#include "core/frente.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/impresion.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "core/visores.h"
#include "patients/elecpaci.h"
#include "platform/controles/barra_botones.h"
#include "platform/controles/comun.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "shell/acerca.h"
#include "shell/fondo.h"
#include "shell/publicidadweb.h"
#include "shell/sistema_apertura.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace shell {

using core::centrarventana;
using core::kPosicionFijada;
using core::marcoDe;
using core::posicioncentrada;
using core::ubicar;

namespace {

namespace dialogos = platform::dialogos;
using platform::controles::aPixeles;
using platform::controles::aTwips;
using platform::controles::colorDesdeValor;
using platform::db::Registros;
using platform::db::Valor;

const QColor kFondoDeDiseno = colorDesdeValor(0xE0FFFF);
const QColor kColorBarra = colorDesdeValor(0xE0E0E0);
const QString kSistemaGeneral = QStringLiteral("Sistema General");
constexpr int kAltoBarra = 795;
constexpr int kAltoBoton = 705;
constexpr int kMargenBoton = 60;
constexpr int kIntervaloChat = 3000;
constexpr int kIntervaloRespaldo = 60000;

struct BotonMenu {
    QPushButton* sistema::*boton;
    const char* nombre;
    const char* texto;
    QStyle::StandardPixmap icono;
    void (sistema::*clic)();
};

// Left to right, which is also the tab order.
const BotonMenu kBotones[] = {
    {&sistema::menpacientes, "menpacientes", "Pacientes", QStyle::SP_FileDialogDetailedView,
     &sistema::menpacientes_Click},
    {&sistema::menlistados, "menlistados", "Listados", QStyle::SP_FileDialogListView,
     &sistema::menlistados_Click},
    {&sistema::menagendas, "menagendas", "Agendas", QStyle::SP_FileDialogInfoView,
     &sistema::menagendas_Click},
    {&sistema::mengraficos, "mengraficos", "Recursos", QStyle::SP_DirIcon, &sistema::mengraficos_Click},
    {&sistema::menuti, "menuti", "UTI", QStyle::SP_MessageBoxWarning, &sistema::menuti_Click},
    {&sistema::mencaja, "mencaja", "Caja", QStyle::SP_DriveFDIcon, &sistema::mencaja_Click},
    {&sistema::menordenes, "menordenes", "Ordenes", QStyle::SP_FileIcon, &sistema::menordenes_Click},
    {&sistema::mensesiones, "mensesiones", "Sesiones", QStyle::SP_FileLinkIcon, &sistema::mensesiones_Click},
    {&sistema::mencontab, "mencontab", "Pagos", QStyle::SP_DialogApplyButton, &sistema::mencontab_Click},
    {&sistema::mensaldos, "mensaldos", "Saldos", QStyle::SP_DialogYesButton, &sistema::mensaldos_Click},
    {&sistema::menestadisticas, "menestadisticas", "Reportes", QStyle::SP_FileDialogContentsView,
     &sistema::menestadisticas_Click},
    {&sistema::menpresu, "menpresu", "Presupuestos", QStyle::SP_FileDialogNewFolder,
     &sistema::menpresu_Click},
    {&sistema::menconfiguracion, "menconfiguracion", "Configuración", QStyle::SP_ComputerIcon,
     &sistema::menconfiguracion_Click},
    {&sistema::menmantenimiento, "menmantenimiento", "Mantenimiento", QStyle::SP_BrowserReload,
     &sistema::menmantenimiento_Click},
    {&sistema::mencopia, "mencopia", "Backup", QStyle::SP_DialogSaveButton, &sistema::mencopia_Click},
    {&sistema::menaccesored, "menaccesored", "Red", QStyle::SP_DriveNetIcon, &sistema::menaccesored_Click},
    {&sistema::menhistorial, "menhistorial", "Accesos", QStyle::SP_FileDialogBack,
     &sistema::menhistorial_Click},
    {&sistema::menchat, "menchat", "Chat", QStyle::SP_MessageBoxInformation, &sistema::menchat_Click},
    {&sistema::menusuario, "menusuario", "Cambiar Usuario", QStyle::SP_DialogResetButton,
     &sistema::menusuario_Click},
    {&sistema::menacerca, "menacerca", "Acerca de", QStyle::SP_MessageBoxQuestion, &sistema::menacerca_Click},
    {&sistema::menayuda, "menayuda", "Ayuda", QStyle::SP_DialogHelpButton, &sistema::menayuda_Click},
    {&sistema::mensalir, "mensalir", "Salir", QStyle::SP_DialogCloseButton, &sistema::mensalir_Click},
};

// The sixteen buttons that the active user's rights enable, with their column of `Lista Doctores`.
const std::pair<const char*, QPushButton * sistema::*> kDerechos[] = {
    {"accesolistados", &sistema::menlistados},
    {"accesoagendas", &sistema::menagendas},
    {"accesorecursos", &sistema::mengraficos},
    {"accesouti", &sistema::menuti},
    {"accesocaja", &sistema::mencaja},
    {"accesolistaordenes", &sistema::menordenes},
    {"accesolistasesiones", &sistema::mensesiones},
    {"accesopagos", &sistema::mencontab},
    {"accesocontable", &sistema::mensaldos},
    {"accesoestadisticas", &sistema::menestadisticas},
    {"accesoconfiguracion", &sistema::menmantenimiento},
    {"accesobackup", &sistema::mencopia},
    {"accesored", &sistema::menaccesored},
    {"accesohistorial", &sistema::menhistorial},
    {"accesochat", &sistema::menchat},
    {"accesocambiarusuario", &sistema::menusuario},
};

// The growth charts' reference pictures, by file name, read from the program folder when present.
const std::pair<platform::controles::ListaImagenes sistema::*, std::array<const char*, 8>> kGraficos[] = {
    {&sistema::listagrafmuj,
     {"fpcef_0.gif", "fpcef_1.gif", "fpeso_0.gif", "fpeso_1.gif", "fpeso_2.gif", "ftalla_0.gif",
      "ftalla_1.gif", "ftalla_2.gif"}},
    {&sistema::listagrafvar,
     {"mpcef_0.gif", "mpcef_1.gif", "mpeso_0.gif", "mpeso_1.gif", "mpeso_2.gif", "mtalla_0.gif",
      "mtalla_1.gif", "mtalla_2.gif"}},
    {&sistema::listagrafmujoms,
     {"fimc0-5.gif", "fimc5-19.gif", "fpc0-5.gif", "fpc0-13.gif", "fpeso0-5.gif", "fpeso5-10.gif",
      "ftalla0-5.gif", "ftalla5-19.gif"}},
    {&sistema::listagrafvaroms,
     {"mimc0-5.gif", "mimc5-19.gif", "mpc0-5.gif", "mpc0-13.gif", "mpeso0-5.gif", "mpeso5-10.gif",
      "mtalla0-5.gif", "mtalla5-19.gif"}},
};

// A button of the bar: its picture above its caption, which breaks at its spaces, so that the 22
// buttons are narrow enough for one row on a common screen.
class BotonMenuPrincipal : public QPushButton {
public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override {
        const QFontMetrics medidas(font());
        int ancho = iconSize().width();
        for (const QString& palabra : text().split(u' ', Qt::SkipEmptyParts))
            ancho = std::max(ancho, medidas.horizontalAdvance(palabra));
        return {ancho + 2 * kRelleno, QPushButton::sizeHint().height()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter pintor(this);
        QStyleOptionButton opcion;
        initStyleOption(&opcion);
        opcion.text.clear();
        opcion.icon = QIcon();
        pintor.drawControl(QStyle::CE_PushButton, opcion);
        const QSize lado = iconSize();
        const QRect dibujo = rect().adjusted(kRelleno, kRelleno, -kRelleno, -kRelleno);
        pintor.drawPixmap(dibujo.left() + (dibujo.width() - lado.width()) / 2, dibujo.top(),
                          icon().pixmap(lado, isEnabled() ? QIcon::Normal : QIcon::Disabled));
        const QRect renglones = dibujo.adjusted(0, lado.height() + 1, 0, 0);
        pintor.drawItemText(renglones, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, palette(),
                            isEnabled(), text(), QPalette::ButtonText);
    }

private:
    static constexpr int kRelleno = 3;
};

QLabel* nuevoPanel(int indice, const QString& texto) {
    auto* panel = new QLabel(texto);
    panel->setObjectName(QStringLiteral("panel%1").arg(indice));
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    return panel;
}

bool esCero(const Valor& valor) {
    return !valor.esNulo() && valor.esNumero() && valor.aDoble() == 0;
}

// Shut-down steps: a failure is shown and the next step runs.
void paso(const std::function<void()>& accion) {
    core::ejecutarManejador(accion);
}

} // namespace

sistema::sistema()
    : areatrabajo(new QMdiArea(this)), barra(new QStatusBar(this)), Picture(nullptr),
      tiempo(new QTimer(this)), timerbackup(new QTimer(this)), reloj_(new QTimer(this)) {
    setObjectName(QString::fromUtf8(nombreVentana));
    setWindowTitle(QStringLiteral("Orbelia"));
    // The frame of every work window takes the whole screen.
    setWindowState(Qt::WindowMaximized);
    areatrabajo->setObjectName(QStringLiteral("areatrabajo"));
    areatrabajo->setBackground(kFondoDeDiseno);
    setCentralWidget(areatrabajo);
    core::ventanas().usarArea(areatrabajo);
    core::cuidararea(*areatrabajo);

    construirBarra();
    construirOcultos();

    barra->setObjectName(QStringLiteral("barra"));
    setStatusBar(barra);
    paneles_ = {nuevoPanel(1, textosoporte()), nuevoPanel(2, QStringLiteral("Usuario Activo:")),
                nuevoPanel(3, {}), nuevoPanel(4, {})};
    barra->addWidget(paneles_[0], 1);
    barra->addWidget(paneles_[1], 1);
    barra->addPermanentWidget(paneles_[2]);
    barra->addPermanentWidget(paneles_[3]);

    mostrarHora();
    connect(reloj_, &QTimer::timeout, this, &sistema::mostrarHora);
    reloj_->start(1000);

    tiempo->setObjectName(QStringLiteral("tiempo"));
    tiempo->setInterval(kIntervaloChat);
    connect(tiempo, &QTimer::timeout, this, core::protegido([this] { tiempo_Timer(); }));
    timerbackup->setObjectName(QStringLiteral("timerbackup"));
    timerbackup->setInterval(kIntervaloRespaldo);
    connect(timerbackup, &QTimer::timeout, this, core::protegido([this] { timerbackup_Timer(); }));
    tiempo->start();
    timerbackup->start();
}

void sistema::construirBarra() {
    auto* barraBotones =
        new platform::controles::BarraBotones(aPixeles(kAltoBarra), aPixeles(kMargenBoton), this);
    Picture = barraBotones;
    Picture->setObjectName(QStringLiteral("Picture"));
    Picture->setAutoFillBackground(true);
    QPalette colores = Picture->palette();
    colores.setColor(QPalette::Window, kColorBarra);
    Picture->setPalette(colores);
    QWidget* anterior = nullptr;
    for (const BotonMenu& b : kBotones) {
        auto* boton = new BotonMenuPrincipal(QString::fromUtf8(b.texto), Picture);
        boton->setObjectName(QString::fromUtf8(b.nombre));
        boton->setIcon(style()->standardIcon(b.icono));
        boton->setFont(QFont(QStringLiteral("Tahoma"), 8));
        boton->setStyleSheet(QStringLiteral("QPushButton { background-color: white; }"));
        boton->setFixedHeight(aPixeles(kAltoBoton));
        connect(boton, &QPushButton::clicked, this,
                core::protegido([this, clic = b.clic] { (this->*clic)(); }));
        barraBotones->agregar(*boton);
        this->*b.boton = boton;
        if (anterior) setTabOrder(anterior, boton);
        anterior = boton;
    }
    setMenuWidget(Picture);
}

void sistema::construirOcultos() {
    campoetiqueta = &core::campoetiqueta();
    campoetiqueta->setParent(Picture);
    campoetiqueta->hide();
    listadbbackup = new platform::controles::Lista(Picture);
    listadbbackup->setObjectName(QStringLiteral("listadbbackup"));
    listadbbackup->asignarOrdenada(true);
    listadbbackup->hide();
    const QDir graficos(core::rutaprograma() + QStringLiteral("/graficos"));
    for (const auto& [lista, claves] : kGraficos)
        for (const char* clave : claves) {
            const QString nombre = QString::fromUtf8(clave);
            (this->*lista).agregar(nombre, QPixmap(graficos.filePath(nombre)));
        }
}

QString sistema::textosoporte() {
    return QStringLiteral("Soporte Técnico: ") + leerfabricante().soporte;
}

QLabel& sistema::panel(int indice) const {
    return *paneles_.at(static_cast<std::size_t>(indice - 1));
}

void sistema::mostrarHora() {
    const QDateTime ahora = QDateTime::currentDateTime();
    const QLocale regional;
    panel(3).setText(regional.toString(ahora.time(), QLocale::ShortFormat));
    panel(4).setText(core::fecharegional(ahora.date()));
}

// The last steps of the start-up, for the active user already settled.
void sistema::Form_Load() {
    if (core::baseverificada == 1) {
        core::ejecutarManejador([this] { cargarColorFondo(); });
        core::registrarhistorial(kSistemaGeneral, QStringLiteral("Se ingresó al sistema."));
    }
    core::ejecutarManejador([this] { cargarImagenFondo(); });
    core::ejecutarManejador([this] {
        centrarfondo();
        core::ventana<fondo>().mostrar();
    });
    textochat.clear();
    textochatvisto.clear();
    if (core::baseverificada != 1) return;
    core::ejecutarManejador([this] { leerChatInicial(); });
    patients::elecpaci::modoelecpaci = 1;
    core::ejecutarManejador([] { core::ventana<fondo>().mostrar(); });
    core::ejecutarManejador([this] { abrirVentanaInicio(); });
    core::ejecutarManejador([this] { mostrarAvisoWeb(); });
    fijarModificacionHc();
}

void sistema::cargarColorFondo() {
    Registros rs(core::conexion, QStringLiteral("SELECT fondoaplicacion FROM [Config]"));
    const Valor color = rs.valor("fondoaplicacion");
    if (color.esNulo() || !color.esNumero()) return;
    asignarcolor(static_cast<int>(color.aEntero()));
    core::ventana<fondo>().asignarcolor(static_cast<int>(color.aEntero()));
}

void sistema::cargarImagenFondo() {
    // No data folder at all: ruta.dat could not be read, and its own error has been shown.
    if (core::carpetadatos.isEmpty()) return;
    if (!QFileInfo(core::carpetadatos).isDir()) {
        dialogos::mensaje(
            QStringLiteral("ATENCIÓN!! Verifique que la carpeta del programa en la PC servidor esté "
                           "compartida con los permisos de lectura y escritura habilitados."),
            dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Error..."));
        return;
    }
    const QString archivo = core::carpetadatos + QStringLiteral("/Imagenes/fondoaplicacion");
    if (QFileInfo::exists(archivo)) core::ventana<fondo>().cargarimagen(archivo);
}

void sistema::leerChatInicial() {
    Registros rs(
        core::conexion,
        QStringLiteral("SELECT anuncio FROM [Lista Doctores] WHERE id = %1").arg(core::usuarioactivo()));
    if (rs.cantidad() > 0) {
        const Valor anuncio = rs.valor("anuncio");
        if (!anuncio.esNulo() && !anuncio.aTexto().isEmpty()) textochat = anuncio.aTexto();
    }
    textochatvisto = textochat;
}

void sistema::abrirVentanaInicio() {
    if (core::leerventanainicio() != 0)
        menagendas_Click();
    else
        menpacientes_Click();
}

void sistema::mostrarAvisoWeb() {
    core::leersetup();
    if (core::recortarespacios(core::registrosetup.avisowebvisto) == QStringLiteral("5")) return;
    auto& aviso = core::ventana<publicidadweb>();
    centrarventana(aviso, 50);
    aviso.mostrar();
}

// Asked once on a new database; read at every start. Unreadable, consultations stay changeable.
void sistema::fijarModificacionHc() {
    core::hcbloqueada = 1;
    core::ejecutarManejador([] {
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Config]"));
        rs.moverUltimo();
        if (core::basenueva == 1) {
            const auto respuesta = dialogos::mensaje(
                QStringLiteral(
                    "ATENCIÓN!!\r\n\r\nDebe definir esta opción antes de continuar. Igualmente, podrá "
                    "cambiar esta configuración contactándose con el soporte técnico.\r\n\r\n¿DESEA "
                    "PODER MODIFICAR O ELIMINAR LAS CONSULTAS Y LA HISTORIA CLÍNICA DE CADA PACIENTE?"),
                dialogos::Botones::SiNo, dialogos::Icono::Informacion, QStringLiteral("Confirmación..."));
            rs.asignar(QStringLiteral("nomodificarhc"), respuesta == dialogos::Respuesta::Si
                                                            ? Valor(0)
                                                            : Valor(static_cast<int>(core::valorverdadero)));
        }
        const Valor nomodificar = rs.valor("nomodificarhc");
        core::hcbloqueada = esCero(nomodificar) ? 1 : 0;
        rs.actualizar();
    });
}

void sistema::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    // After the work area's own placing of what was added while it was hidden.
    QTimer::singleShot(0, this, [this] {
        for (QMdiSubWindow* marco : areatrabajo->subWindowList()) {
            const QVariant punto = marco->property(kPosicionFijada);
            if (punto.isValid()) marco->move(punto.toPoint());
            core::mantenervisible(*marco);
        }
        centrarfondo();
    });
}

void sistema::resizeEvent(QResizeEvent* evento) {
    QMainWindow::resizeEvent(evento);
    centrarfondo();
}

void sistema::centrarfondo() {
    core::Ventana* v = core::cargada<fondo>();
    if (!v) return;
    if (&marcoDe(*v) == &v->widget()) {
        QMdiSubWindow* marco = areatrabajo->addSubWindow(&v->widget(), Qt::FramelessWindowHint);
        marco->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QWidget& marco = marcoDe(*v);
    marco.resize(v->widget().size());
    const QRect exterior = frameGeometry();
    ubicar(marco, posicioncentrada(aTwips(marco.height()), aTwips(marco.width()), aTwips(exterior.height()),
                                   aTwips(exterior.width()), 1000, 0));
}

void sistema::asignarcolor(int valor) {
    areatrabajo->setBackground(colorDesdeValor(valor));
}

void sistema::activarbotonesmenu() {
    for (const auto& [columna, boton] : kDerechos)
        (this->*boton)->setEnabled(true);
    // A failing step counts as passed: an unreadable row leaves every button disabled.
    Registros rs;
    bool leida = false;
    try {
        rs = core::leerusuarioactivo();
        leida = true;
        if (rs.fin()) return;
    } catch (const std::exception&) {
    }
    for (const auto& [columna, boton] : kDerechos) {
        try {
            if (leida && !esCero(rs.valor(columna))) continue;
        } catch (const std::exception&) {
        }
        (this->*boton)->setEnabled(false);
    }
}

void sistema::Form_Unload() {
    tiempo->stop();
    timerbackup->stop();
    // The work windows close before the main window's own shut-down.
    areatrabajo->closeAllSubWindows();
    apagar();
}

// The shut-down. With the database unreachable nothing is written anywhere.
bool sistema::apagar() {
    bool usable = false;
    core::ejecutarManejador([&usable] { usable = core::verificarbase(); });
    if (!usable) return false;
    if (core::dialectosql == 1) {
        apertura::PunteroOcupado ocupado;
        paso([this] { respaldoalsalir(); });
    }
    bool tienebase = false;
    if (core::dialectosql == 0) {
        paso([&tienebase] {
            core::leerred();
            const core::RegistroRuta& ruta = core::registroruta;
            tienebase = ruta.pccliente != -1 || core::recortarespacios(ruta.rutabasered).isEmpty();
        });
        if (tienebase)
            dialogos::mensaje(
                QStringLiteral(
                    "ATENCIÓN: Recuerde que el programa de esta PC (servidor) debe cerrarse después que el "
                    "programa de todas las terminales. Antes de continuar con el proceso de cierre del "
                    "programa, verifique que primero se haya cerrado el programa de todas las computadoras "
                    "que se conectan a la base de datos de esta PC. Después de verificarlo, presione el "
                    "botón Aceptar de este mensaje y se cerrará el programa."),
                dialogos::Botones::Aceptar, dialogos::Icono::Exclamacion, QStringLiteral("Importante!!"));
    }
    apertura::PunteroOcupado ocupado;
    paso([] { core::descargarvisores(); });
    core::registrarhistorial(kSistemaGeneral, QStringLiteral("Se cerró el sistema."));
    paso([] { core::conexion.ejecutar(QStringLiteral("DELETE FROM [Imprimir2]")); });
    paso([] {
        core::conexion.cerrar();
        core::reporteactual.reset();
    });
    if (core::dialectosql == 0 && tienebase) core::compactarbase(core::carpetadatos);
    return true;
}

} // namespace shell
