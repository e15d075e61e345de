#include "red/accesored.h"

#include "core/ajustes.h"
#include "core/archivos_estacion.h"
#include "core/arranque.h"
#include "core/construccion.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/impresion.h"
#include "core/servicios_ventana.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "platform/controles/limite_texto.h"
#include "platform/db/conexion.h"
#include "platform/dialogos.h"
#include "platform/error.h"
#include "red/ubicacion.h"
#include "schema/creacion/creacion_servidor.h"
#include "shell/sistema.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>
#include <initializer_list>
#include <tuple>

namespace red {

namespace {

namespace dialogos = platform::dialogos;

const QString kVentanaHistorial = QStringLiteral("Red (Modo de Acceso - Ubicación de la Base de Datos)");
const QString kSaltos = QStringLiteral("\r\n\r\n");
const QString kLocal = QStringLiteral("(local)");
const QString kIncompatible =
    QStringLiteral("La ruta seleccionada No contiene una Base de Datos compatible con el programa.");
const QColor kBlanco(0xFF, 0xFF, 0xFF);
const QColor kGris(0xC0, 0xC0, 0xC0);

constexpr int kTeclaEscape = 27;
constexpr long kNombreArchivoIncorrecto = 52;

using core::PunteroOcupado;

void mostrarCritico(const QString& texto, const QString& titulo = QStringLiteral("Error...")) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico, titulo);
}

void mostrarInformacion(const QString& texto) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Informacion,
                      QStringLiteral("Información"));
}

QString recortado(const QLineEdit* caja) {
    return core::recortarespacios(caja->text());
}

// A field never written holds codes 0, which the box shows as empty.
QString textoCampo(const QString& campo) {
    return campo.startsWith(QChar(0)) ? QString() : core::recortarespacios(campo);
}

// Enabled boxes are white, disabled ones grey, whatever the style draws.
void habilitarCaja(QLineEdit* caja, bool habilitada) {
    caja->setEnabled(habilitada);
    QPalette paleta = caja->palette();
    for (const auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        paleta.setColor(grupo, QPalette::Base, habilitada ? kBlanco : kGris);
    caja->setPalette(paleta);
}

QString servidorDe(const QString& equipo, const QString& instancia) {
    return instancia.isEmpty() ? equipo : equipo + u'\\' + instancia;
}

QLabel* etiqueta(const char* nombre, const QString& texto) {
    auto* label = core::crear<QLabel>(QString::fromUtf8(nombre), texto);
    label->setWordWrap(true);
    return label;
}

QLineEdit* caja(const char* nombre, int largo) {
    auto* c = core::crear<QLineEdit>(QString::fromUtf8(nombre));
    platform::controles::limitarTexto(c, largo);
    return c;
}

QPushButton* boton(const char* nombre, const QString& texto) {
    return core::crear<QPushButton>(QString::fromUtf8(nombre), texto);
}

// The old connection goes whatever state it is in; a failure closing it changes nothing.
void desconectar() noexcept {
    try {
        core::conexion.cerrar();
    } catch (const std::exception&) {
    }
    try {
        core::reporteactual.reset();
    } catch (const std::exception&) {
    }
}

} // namespace

accesored::accesored() {
    construir();
    conectar();
}

void accesored::construir() {
    setWindowTitle(QStringLiteral("Red y Base de Datos"));
    Label55 = etiqueta(
        "Label55", QStringLiteral("El programa puede trabajar con dos tipos de base de datos: Access (el "
                                  "archivo Datos.mdb de la carpeta del programa, que se usa por defecto) y "
                                  "SQL Server. Para usar SQL Server active su opción y complete los "
                                  "parámetros del servidor."));
    ruta1 = core::crear<QRadioButton>(
        QStringLiteral("ruta1"), QStringLiteral("PC Servidor (usa la base de datos de esta computadora)"));
    ruta2 = core::crear<QRadioButton>(
        QStringLiteral("ruta2"),
        QStringLiteral("PC Cliente (se conecta a la base de datos de la computadora servidor)"));
    labelruta = etiqueta("labelruta", QStringLiteral("Ruta de la carpeta del programa de la computadora "
                                                     "servidor:  (Ejemplo:  \\\\PC1\\Orbelia)"));
    ruta = caja("ruta", 250);
    rutabd = boton("rutabd", {});
    rutabd->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    redsqlserveron = core::crear<QCheckBox>(
        QStringLiteral("redsqlserveron"), QStringLiteral("Usar Base de Datos de SQL Server 2012 o superior"));
    Label0 = etiqueta("Label0", QStringLiteral("Nombre del Equipo:"));
    Label1 = etiqueta("Label1", QStringLiteral("Instancia de Sql Server:"));
    Label2 = etiqueta("Label2", QStringLiteral("Usuario:"));
    Label3 = etiqueta("Label3", QStringLiteral("Contraseña:"));
    Label10 = etiqueta("Label10", QStringLiteral("Nombre Base de Datos:"));
    Label4 = etiqueta("Label4", QStringLiteral("Ejemplo: PC1"));
    Label5 = etiqueta("Label5", QStringLiteral("Ejemplo: SQLEXPRESS"));
    Label6 = etiqueta("Label6", QStringLiteral("Ejemplo: sa"));
    Label00 = etiqueta("Label00", QStringLiteral("Ejemplo: 123456"));
    Label9 =
        etiqueta("Label9", QStringLiteral("(sólo debe completarse si la base de datos estará en la nube)"));
    redequipo = caja("redequipo", 50);
    redinstancia = caja("redinstancia", 50);
    redsesion = caja("redsesion", 50);
    redpassword = caja("redpassword", 50);
    redpassword->setEchoMode(QLineEdit::Password);
    redbasedatos = caja("redbasedatos", 20);
    verificarconexion = boton("verificarconexion", QStringLiteral("Verificar conexión con el servidor"));
    verificarconexionbd =
        boton("verificarconexionbd", QStringLiteral("Verificar conexión con la base de datos"));
    Label7 = etiqueta(
        "Label7", QStringLiteral("Crear Base de Datos de SQL Server (sólo disponible desde la PC servidor)"));
    Label8 =
        etiqueta("Label8",
                 QStringLiteral(
                     "Para que el programa pueda utilizar una base de datos de SQL Server, primero se deberá "
                     "crear la base de datos vacía o si se prefiere, crearla con toda la información que "
                     "contiene la base de datos de Access actual. La base de datos que se creará en el "
                     "servidor se llamará DATOS."));
    BotonMigrarVacia = boton("BotonMigrarVacia", QStringLiteral("Crear Base de Datos de SQL Server vacía"));
    BotonMigrarActual =
        boton("BotonMigrarActual",
              QStringLiteral(
                  "Crear Base de Datos de SQL Server con los datos de la Base de Datos de Access actual"));
    ayuda = boton("ayuda", QStringLiteral("Ayuda"));
    ayuda->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    guardar = boton("guardar", QStringLiteral("Guardar"));
    guardar->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));

    Frame1 = core::crear<QFrame>(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    auto* servidor = new QGridLayout(Frame1);
    servidor->addWidget(redsqlserveron, 0, 0, 1, 3);
    int fila = 1;
    for (auto [titulo, entrada, ejemplo] : {std::tuple{Label0, redequipo, Label4},
                                            {Label1, redinstancia, Label5},
                                            {Label2, redsesion, Label6},
                                            {Label3, redpassword, Label00},
                                            {Label10, redbasedatos, Label9}}) {
        servidor->addWidget(titulo, fila, 0);
        servidor->addWidget(entrada, fila, 1);
        servidor->addWidget(ejemplo, fila++, 2);
    }
    auto* pruebas = new QHBoxLayout;
    pruebas->addWidget(verificarconexion);
    pruebas->addWidget(verificarconexionbd);
    servidor->addLayout(pruebas, fila++, 0, 1, 3);
    servidor->addWidget(Label7, fila++, 0, 1, 3);
    servidor->addWidget(Label8, fila++, 0, 1, 3);
    servidor->addWidget(BotonMigrarVacia, fila++, 0, 1, 3);
    servidor->addWidget(BotonMigrarActual, fila, 0, 1, 3);

    Frame7 = core::crear<QFrame>(QStringLiteral("Frame7"));
    Frame7->setFrameShape(QFrame::StyledPanel);
    auto* ubicacion = new QVBoxLayout(Frame7);
    ubicacion->addWidget(new QLabel(QStringLiteral("Modo de Acceso, Tipo y Ubicación de la Base de Datos:")));
    ubicacion->addWidget(ruta1);
    ubicacion->addWidget(ruta2);
    ubicacion->addWidget(labelruta);
    auto* carpeta = new QHBoxLayout;
    carpeta->addWidget(ruta);
    carpeta->addWidget(rutabd);
    ubicacion->addLayout(carpeta);
    ubicacion->addWidget(Frame1);

    auto* botones = new QHBoxLayout;
    botones->addWidget(ayuda);
    botones->addStretch();
    botones->addWidget(guardar);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(Label55);
    principal->addWidget(Frame7);
    principal->addLayout(botones);
}

void accesored::conectar() {
    installEventFilter(this);
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    const auto enlazar = [this](QAbstractButton* control, void (accesored::*manejador)()) {
        connect(control, &QAbstractButton::clicked, this,
                core::protegido([this, manejador] { (this->*manejador)(); }));
    };
    enlazar(ruta1, &accesored::ruta1_Click);
    enlazar(ruta2, &accesored::ruta2_Click);
    enlazar(redsqlserveron, &accesored::redsqlserveron_Click);
    enlazar(rutabd, &accesored::rutabd_Click);
    enlazar(verificarconexion, &accesored::verificarconexion_Click);
    enlazar(verificarconexionbd, &accesored::verificarconexionbd_Click);
    enlazar(BotonMigrarVacia, &accesored::BotonMigrarVacia_Click);
    enlazar(BotonMigrarActual, &accesored::BotonMigrarActual_Click);
    enlazar(ayuda, &accesored::ayuda_Click);
    enlazar(guardar, &accesored::guardar_Click);
}

bool accesored::eventFilter(QObject* objeto, QEvent* evento) {
    if (core::esEscape(*evento)) {
        Form_KeyPress(kTeclaEscape);
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void accesored::Form_KeyPress(int tecla) {
    if (tecla == kTeclaEscape) descargar();
}

void accesored::aplicarUbicacion(bool servidor) {
    labelruta->setEnabled(!servidor);
    habilitarCaja(ruta, !servidor);
    rutabd->setEnabled(!servidor);
}

void accesored::aplicarSqlServer(bool activado) {
    for (QLineEdit* c : {redequipo, redinstancia, redsesion, redpassword, redbasedatos})
        habilitarCaja(c, activado);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label0, Label1, Label2, Label3, Label4, Label5, Label6, Label7,
                                         Label9, Label10, Label00, verificarconexion, verificarconexionbd})
        w->setEnabled(activado);
}

void accesored::aplicarCreacion(bool posible) {
    for (QWidget* w : std::initializer_list<QWidget*>{BotonMigrarVacia, BotonMigrarActual, Label8})
        w->setEnabled(posible);
    redequipo->setReadOnly(posible);
    redequipo->setFrame(!posible);
}

// The server's own database is the only one a server database can be created on.
void accesored::aplicarUbicacionYCreacion() {
    const bool posible = ruta1->isChecked() && redsqlserveron->isChecked();
    aplicarCreacion(posible);
    if (posible) redequipo->setText(kLocal);
}

void accesored::listarubicacionruta() {
    core::leerruta();
    const core::RegistroRuta& registro = core::registroruta;
    const bool servidor = registro.pccliente == 0;
    (servidor ? ruta1 : ruta2)->setChecked(true);
    aplicarUbicacion(servidor);
    ruta->setText(textoCampo(registro.rutabasered));
    const bool sqlserver = registro.sqlserveron == -1;
    redsqlserveron->setChecked(sqlserver);
    aplicarSqlServer(sqlserver);
    redequipo->setText(textoCampo(registro.equiposql));
    redinstancia->setText(textoCampo(registro.instanciasql));
    redsesion->setText(textoCampo(registro.sesionsql));
    redpassword->setText(textoCampo(registro.passwordsql));
    redbasedatos->setText(textoCampo(registro.basedatossql));
    aplicarCreacion(servidor && sqlserver);
}

void accesored::ruta1_Click() {
    aplicarUbicacion(ruta1->isChecked());
    aplicarUbicacionYCreacion();
}

void accesored::ruta2_Click() {
    ruta1_Click();
}

void accesored::redsqlserveron_Click() {
    aplicarSqlServer(redsqlserveron->isChecked());
    aplicarUbicacionYCreacion();
}

void accesored::probarConexion(bool conBase) {
    PunteroOcupado ocupado;
    QString base = QStringLiteral("master");
    if (conBase) base = recortado(redbasedatos).isEmpty() ? QStringLiteral("Datos") : recortado(redbasedatos);
    const auto parametros =
        platform::db::ParametrosConexion::sqlServer(servidorDe(recortado(redequipo), recortado(redinstancia)),
                                                    base, recortado(redsesion), recortado(redpassword));
    try {
        platform::db::Conexion prueba(parametros);
        prueba.cerrar();
    } catch (...) {
        const platform::Error error = core::comoError(std::current_exception());
        mostrarCritico((conBase ? QStringLiteral("No se puede conectar con la base de datos!!")
                                : QStringLiteral("No se puede conectar con el servidor!!")) +
                       kSaltos + error.textoMensaje());
        return;
    }
    mostrarInformacion(conBase ? QStringLiteral("Conexión con la base de datos satisfactoria!!")
                               : QStringLiteral("Conexión con el servidor satisfactoria!!"));
}

void accesored::verificarconexion_Click() {
    probarConexion(false);
}

void accesored::verificarconexionbd_Click() {
    probarConexion(true);
}

void accesored::rutabd_Click() {
    PunteroOcupado ocupado;
    try {
        for (;;) {
            const QString elegida =
                dialogos::elegirCarpeta(QStringLiteral("Seleccione la carpeta que contiene la Base de Datos "
                                                       "del programa (la que contiene el archivo "
                                                       "Datos.mdb)."));
            if (elegida.isEmpty() || !QFileInfo(elegida).isDir()) return;
            const QString archivo = archivoBase(elegida.trimmed());
            if (!QFileInfo(archivo).isFile()) {
                mostrarCritico(
                    QStringLiteral("La ruta seleccionada No contiene la Base de Datos del programa, ya "
                                   "que No se encuentra el archivo Datos.mdb."));
            } else if (!esBaseCompatible(archivo)) {
                mostrarCritico(kIncompatible);
            } else {
                ruta->setText(elegida);
                return;
            }
        }
    } catch (...) {
        core::mostrarError(core::comoError(std::current_exception()));
    }
}

void accesored::crearBase(short modo) {
    schema::crearbasesqlserver(modo, {redequipo->text(), redinstancia->text(), redsesion->text(),
                                      redpassword->text(), redbasedatos->text()});
}

void accesored::BotonMigrarVacia_Click() {
    crearBase(0);
}

void accesored::BotonMigrarActual_Click() {
    crearBase(1);
}

void accesored::ayuda_Click() {
    core::abrirayuda(QStringLiteral("red.html"));
}

void accesored::rechazar(const QString& texto, QWidget* foco) {
    mostrarCritico(texto);
    if (foco->isEnabled()) foco->setFocus();
}

// The chosen location must hold what the chosen kind of database needs from it.
bool accesored::ubicacionAceptada(const QString& archivo, const QString& carpeta) {
    if (redsqlserveron->isChecked()) {
        if (QFileInfo(carpeta).isDir()) return true;
        rechazar(QStringLiteral("La ruta seleccionada para alojar las imágenes del programa No se encuentra "
                                "disponible ( ") +
                     carpeta + QStringLiteral(" )."),
                 ruta);
        return false;
    }
    if (!QFileInfo(archivo).isFile()) {
        rechazar(
            QStringLiteral("La ruta seleccionada No contiene la Base de Datos del programa, ya que No se "
                           "encuentra el archivo Datos.mdb en la ubicación seleccionada."),
            ruta);
        return false;
    }
    if (esBaseCompatible(archivo)) return true;
    rechazar(kIncompatible, ruta);
    return false;
}

void accesored::escribirRuta() {
    const bool cliente = ruta2->isChecked();
    core::escribirruta([this, cliente](core::RegistroRuta& registro) {
        registro.pccliente = cliente ? -1 : 0;
        if (cliente) registro.rutabasered = recortado(ruta);
        registro.sqlserveron = redsqlserveron->isChecked() ? -1 : 0;
        registro.equiposql = recortado(redequipo);
        registro.instanciasql = recortado(redinstancia);
        registro.sesionsql = recortado(redsesion);
        registro.passwordsql = recortado(redpassword);
        registro.basedatossql = recortado(redbasedatos);
    });
}

// The connection of the dialect `leerred` found in the written file, with its schema brought up
// to date.
void accesored::conectarBase() {
    core::prepararDialecto();
    if (core::dialectosql == 1) core::abrirconexion();
    core::actualizaresquema();
}

// What the start-up leaves undone when it finds no usable database.
void accesored::completarInicio() {
    if (core::leerselecusuario()) {
        core::ventana<shell::sistema>().setEnabled(false);
        core::mostraracceso(false);
    } else {
        core::presentarusuarioactivo();
        const bool agenda = core::leerventanainicio() != 0;
        core::ejecutarManejador([agenda] {
            auto& principal = core::ventana<shell::sistema>();
            if (agenda)
                principal.menagendas_Click();
            else
                principal.menpacientes_Click();
        });
        core::iniciocompleto = 1;
        core::refrescaragenda = 1;
        core::registrarhistorial(QStringLiteral("Sistema General"), QStringLiteral("Se ingresó al sistema."));
    }
    core::baseverificada = 1;
}

void accesored::guardar_Click() {
    {
        PunteroOcupado ocupado;
        try {
            const bool servidor = ruta1->isChecked();
            if (servidor && redsqlserveron->isChecked() && recortado(redequipo) != kLocal) {
                mostrarCritico(QStringLiteral("El Nombre del Equipo es incorrecto."),
                               QStringLiteral("Atención..."));
                ruta1->setFocus();
                return;
            }
            const QString carpeta = recortado(ruta);
            const bool propia = servidor || carpeta.isEmpty();
            const QString archivo = propia ? archivoBase(core::rutaprograma()) : archivoBase(carpeta);
            if (!ubicacionAceptada(archivo, propia ? core::rutaprograma() : carpetaDatos(carpeta))) return;
            core::rutabasedatos = archivo;
            escribirRuta();
            core::leerred();
            core::iniciocompleto = 0;
            core::refrescaragenda = 0;
            desconectar();
            conectarBase();
            core::verificarmedicos();
            core::registrarhistorial(kVentanaHistorial, QStringLiteral("Se presionó el botón Guardar."));
            if (core::baseverificada != 0) {
                core::iniciocompleto = 1;
                core::refrescaragenda = 1;
            } else {
                completarInicio();
            }
        } catch (...) {
            const platform::Error error = core::comoError(std::current_exception());
            mostrarCritico(error.numero() == kNombreArchivoIncorrecto
                               ? QStringLiteral("La ruta de la Base de Datos No es válida.")
                               : error.textoMensaje());
            return;
        }
    }
    descargar();
}

} // namespace red
