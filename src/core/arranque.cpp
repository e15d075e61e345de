#include "core/arranque.h"

#include "core/ajustes.h"
#include "core/archivos_estacion.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/instalacion.h"
#include "core/procesos.h"
#include "core/usuarios_consultas.h"
#include "core/ventanas.h"
#include "core/verificacion.h"
#include "platform/controles/lista.h"
#include "platform/db/archivo_sqlite.h"
#include "platform/db/errores.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "platform/error.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

namespace dialogos = platform::dialogos;
using platform::db::CausaApertura;
using platform::db::ErrorApertura;
using platform::db::Registros;
using platform::db::Valor;

const QString kSaltos = QStringLiteral("\r\n\r\n");
const QString kEsperandoOtraTerminal =
    QStringLiteral("Otra terminal está actualizando la Base de Datos, aguarde por favor...");
const QString kOtraTerminal =
    QStringLiteral(
        "Otra terminal está actualizando la Base de Datos, o la tiene abierta mientras este programa "
        "necesita actualizarla.") +
    kSaltos +
    QStringLiteral(
        "Espere a que termine (o cierre el programa en las demás terminales) y presione 'Reintentar'. "
        "Si presiona 'Cancelar', el programa se abrirá sin usar la Base de Datos.");
const QString kSetupSoloLectura = QStringLiteral(
    "El archivo de configuración '%1' es de solo lectura: el programa usará la configuración guardada en él, "
    "pero no podrá guardar los cambios que se hagan en la configuración de esta terminal.");

EnlacesArranque& enlaces() {
    static EnlacesArranque actuales;
    return actuales;
}

// The template is copied beside its place and renamed into it, which never overwrites: workstations
// starting together on a new folder make one database file, whole, private to the owner and group.
void copiarPlantillaNueva(const QString& carpeta, const QString& base) {
    QFile plantilla(carpeta + QStringLiteral("/Datos_Vacio.mdb"));
    if (QFileInfo::exists(base) || !plantilla.open(QIODevice::ReadOnly)) return;
    QTemporaryFile copia(carpeta + QStringLiteral("/Datos.mdb.XXXXXX.copia"));
    if (!copia.open()) return;
    ::fchmod(copia.handle(), platform::db::kPermisosPrivados);
    while (!plantilla.atEnd())
        if (copia.write(plantilla.read(1 << 20)) < 0) return;
    if (!copia.flush()) return;
    if (copia.rename(base)) copia.setAutoRemove(false);
}

void copiarPlantilla() {
    const QString carpeta = rutaprograma();
    const QString base = carpeta + QStringLiteral("/Datos.mdb");
    copiarPlantillaNueva(carpeta, base);
    // Once the database is there, a copy beside it was left by a start that was killed or lost
    // the race to rename: nothing will ever use it.
    if (!QFileInfo::exists(base)) return;
    // A database made before, or copied in by hand, wider than the files this program makes.
    platform::db::restringirPermisos(base);
    const QDir dir(carpeta);
    for (const QString& nombre :
         dir.entryList({QStringLiteral("Datos.mdb.*.copia")}, QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(dir.filePath(nombre));
}

bool carpetaEscribible(const QString& carpeta) {
    return ::access(QFile::encodeName(carpeta).constData(), W_OK | X_OK) == 0;
}

// A `setup.dat` that reads but cannot be written: the program runs on it and says so once.
void prepararSetup() {
    try {
        crearsetup();
    } catch (const platform::Error&) {
        if (!QFileInfo(rutasetup()).isFile()) throw;
        leersetup();
        dialogos::mensaje(kSetupSoloLectura.arg(QDir::toNativeSeparators(rutasetup())),
                          dialogos::Botones::Aceptar, dialogos::Icono::Exclamacion,
                          QStringLiteral("Atención"));
    }
}

// The busy pointer and a status text while the start-up waits for another workstation.
class EsperaOcupada {
public:
    EsperaOcupada() {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            aviso_ = new QLabel(kEsperandoOtraTerminal);
            aviso_->setObjectName(QStringLiteral("avisoespera"));
            aviso_->setWindowTitle(QGuiApplication::applicationDisplayName());
            aviso_->setMargin(24);
            aviso_->show();
        }
        QCoreApplication::processEvents();
    }
    ~EsperaOcupada() {
        delete aviso_;
        QGuiApplication::restoreOverrideCursor();
    }
    EsperaOcupada(const EsperaOcupada&) = delete;
    EsperaOcupada& operator=(const EsperaOcupada&) = delete;

private:
    QLabel* aviso_ = nullptr;
};

void pausar(int ms) {
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < ms) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
}

// Runs `intento` until it is done; while another workstation holds the database, waits with the
// busy pointer and a status text, and after `esperaotraterminal` asks whether to go on waiting.
// False when the user gave up.
bool esperarOtraTerminal(const std::function<bool()>& intento) {
    std::optional<EsperaOcupada> espera;
    QElapsedTimer reloj;
    reloj.start();
    for (;;) {
        if (intento()) return true;
        if (reloj.elapsed() >= esperaotraterminal) {
            espera.reset();
            if (dialogos::mensaje(kOtraTerminal, dialogos::Botones::ReintentarCancelar,
                                  dialogos::Icono::Exclamacion,
                                  QStringLiteral("Atención")) != dialogos::Respuesta::Reintentar)
                return false;
            reloj.restart();
            continue;
        }
        if (!espera) espera.emplace();
        // Apart, so that workstations waiting together do not keep meeting each other.
        pausar(100 + int(QRandomGenerator::global()->bounded(300)));
    }
}

void prepararConexion() {
    leerred();
    if (dialectosql == 1 && !modocliente()) iniciarserviciosql();
    prepararDialecto();
}

// An empty or "0.00.0" stamp marks a database just made from the template; a stamp that differs
// from this version, older or newer, is overwritten.
void sellarVersion() {
    basenueva = 1; // stays so when Config cannot be read
    Registros rs(conexion, QStringLiteral("SELECT * FROM [Config]"));
    rs.moverUltimo();
    const Valor sello = rs.valor(QStringLiteral("versionprograma"));
    const QString version = sello.esNulo() ? QString() : sello.aTexto().trimmed();
    basenueva = version.isEmpty() || version == QStringLiteral("0.00.0") ? 1 : 0;
    if (version != versionesquema) rs.asignar(QStringLiteral("versionprograma"), versionesquema);
    rs.actualizar();
}

void iniciarSincronizador() {
    if (modocliente()) return;
    const Registros rs(conexion,
                       QStringLiteral("SELECT id FROM [Lista Doctores] WHERE tipo = 0 and (moduloweb <> 0 "
                                      "or turnosweb <> 0)"));
    if (rs.cantidad() == 0) return;
    lanzarsincronizador();
}

bool pideUsuario() {
    bool pide = true; // the login window when the setting cannot be read
    ejecutarManejador([&pide] { pide = leerselecusuario(); });
    return pide;
}

void mostrarSistema() {
    if (enlaces().mostrarsistema) enlaces().mostrarsistema();
}

void mostrarSistemaConUsuario() {
    presentarusuarioactivo();
    mostrarSistema();
}

bool enUso(const std::exception& e) {
    const auto* apertura = dynamic_cast<const ErrorApertura*>(&e);
    return apertura && apertura->causa() == CausaApertura::EnUso;
}

// Step 7: an open refused while another workstation holds the file for itself is tried again; any
// other failure is kept for the check to tell.
bool intentarAbrir() {
    try {
        abrirconexion();
    } catch (const std::exception& e) {
        return !enUso(e);
    }
    return true;
}

bool selloActual() {
    try {
        Registros rs(conexion, QStringLiteral("SELECT * FROM [Config]"));
        if (rs.cantidad() == 0) return false;
        rs.moverUltimo();
        const Valor sello = rs.valor(QStringLiteral("versionprograma"));
        return !sello.esNulo() && sello.aTexto().trimmed() == versionesquema;
    } catch (const std::exception&) {
        return false;
    }
}

void actualizarYSellar() {
    ejecutarManejador(actualizaresquema);
    ejecutarManejador(sellarVersion);
    verificarmedicos();
}

// The embedded file is upgraded under its exclusive use, with the leftovers of tasks killed earlier
// cleaned first. While another workstation holds the file, there is nothing to do when it already
// brought the schema up to date; otherwise the start-up waits for it.
bool actualizarArchivo() {
    conexion.cerrar();
    std::optional<platform::db::UsoExclusivo> uso;
    try {
        uso.emplace(rutabasedatos);
    } catch (const std::exception& e) {
        if (!enUso(e)) {
            actualizarYSellar();
            return true;
        }
        if (!intentarAbrir() || !conexion.abierta()) return false;
        if (!selloActual()) {
            conexion.cerrar();
            return false;
        }
        verificarmedicos();
        return true;
    }
    sinErrores([] { platform::db::borrarRestos(rutabasedatos); });
    actualizarYSellar();
    return true;
}

// On the server, an advisory lock held while one workstation upgrades; a server that cannot say
// (an older one, a lost connection) lets the upgrade run as it would alone.
bool actualizarServidor() {
    bool tomado = true;
    try {
        Registros rs(conexion, QStringLiteral("SELECT pg_try_advisory_lock(?) AS tomado"),
                     {Valor(llaveactualizacion)});
        tomado = rs.valor("tomado").aDoble() != 0;
    } catch (const std::exception&) {
        actualizarYSellar();
        return true;
    }
    if (!tomado) return false;
    actualizarYSellar();
    sinErrores([] {
        Registros(conexion, QStringLiteral("SELECT pg_advisory_unlock(?) AS soltado"),
                  {Valor(llaveactualizacion)});
    });
    return true;
}

} // namespace

void lanzarsincronizador() {
    lanzarprograma(QStringLiteral("velmora"));
}

void enlazarArranque(EnlacesArranque nuevos) {
    enlaces() = std::move(nuevos);
}

const EnlacesArranque& enlacesArranque() {
    return enlaces();
}

void mostraracceso(bool alArrancar) {
    loginarranque = alArrancar ? 1 : 0;
    if (enlaces().mostraracceso) enlaces().mostraracceso();
}

bool presentarusuarioactivo() {
    const bool barra = ejecutarManejador([] {
        const QString texto = QStringLiteral("Usuario Activo: ") + nombreusuarioactivo();
        if (enlaces().escribirusuarioactivo) enlaces().escribirusuarioactivo(texto);
    });
    const bool botones = ejecutarManejador([] {
        if (enlaces().activarbotonesmenu) enlaces().activarbotonesmenu();
    });
    return barra && botones;
}

void actualizaresquema() {
    if (dialectosql == 1) {
        if (enlaces().actualizarbasesqlserver) enlaces().actualizarbasesqlserver();
    } else {
        conexion.cerrar();
        if (enlaces().actualizarbasejet) enlaces().actualizarbasejet(parametrosconexion);
        abrirconexion();
    }
    // A database without the appointments or items table yet simply gets no index.
    sinErrores(asegurarindicesturnos);
    sinErrores(asegurarindicesconsultas);
}

void asegurarindicesturnos() {
    const QString tabla = QStringLiteral("Agenda Turnos");
    if (!conexion.catalogo().existeTabla(tabla)) return;
    conexion.catalogo().asegurarIndiceInterno(tabla, QStringLiteral("turnos_dia"),
                                              {QStringLiteral("Doctor"), QStringLiteral("Fecha")});
    conexion.catalogo().asegurarIndiceInterno(tabla, QStringLiteral("turnos_paciente"),
                                              {QStringLiteral("NroHC")});
}

void asegurarindicesconsultas() {
    const QString tabla = QStringLiteral("Consultas Items");
    if (!conexion.catalogo().existeTabla(tabla)) return;
    conexion.catalogo().asegurarIndiceInterno(tabla, QStringLiteral("items_consulta"),
                                              {QStringLiteral("idconsulta"), QStringLiteral("tipoconsulta")});
}

void iniciarserviciosql() {
    const QString systemctl = QStandardPaths::findExecutable(QStringLiteral("systemctl"));
    if (systemctl.isEmpty() || !QFileInfo::exists(QStringLiteral("/run/systemd/system"))) return;
    QProcess::startDetached(systemctl, {QStringLiteral("--no-block"), QStringLiteral("--no-ask-password"),
                                        QStringLiteral("start"), leerserviciosql()});
    QCoreApplication::processEvents();
}

bool iniciarprograma() {
    bytesvacios = QByteArray(1, '\0');
    iniciocompleto = 0;
    baseverificada = 0;
    basenueva = 0;
    // A program folder that cannot be written is said once; nothing more is tried on it.
    if (const QString carpeta = rutaprograma(); !carpetaEscribible(carpeta)) {
        dialogos::mensaje(textoSoloLectura(QDir::toNativeSeparators(carpeta)), dialogos::Botones::Aceptar,
                          dialogos::Icono::Critico, QStringLiteral("Error..."));
        if (!QFileInfo(rutasetup()).isFile()) return false;
        carpetadatos = carpeta; // the main window's own pictures, read from where they are
        mostrarSistema();
        return true;
    }
    prepararSetup();
    core::sinErrores(copiarPlantilla);
    clavebasejet = leerclavebasejet();
    versionesquema = QStringLiteral("1.73.8");
    proveedorsql = QStringLiteral("SQLOLEDB");
    core::sinErrores(prepararConexion);
    if (!esperarOtraTerminal(intentarAbrir)) {
        mostrarSistema();
        return true;
    }
    try {
        baseverificada = verificarbase() ? 1 : 0;
    } catch (const std::exception& e) {
        mostrarError(comoError(e)); // ruta.dat that cannot be read or written
    }
    if (baseverificada != 1) {
        mostrarSistema();
        return true;
    }
    // From here on a failing operation is shown and the sequence goes on with the next one. The
    // upgrade, the stamp and the sample professional are one workstation's at a time.
    if (!esperarOtraTerminal(dialectosql == 1 ? actualizarServidor : actualizarArchivo)) {
        baseverificada = 0;
        conexion.cerrar();
        mostrarSistema();
        return true;
    }
    iniciocompleto = 1;
    ejecutarManejador(iniciarSincronizador);
    if (pideUsuario())
        mostraracceso(true);
    else
        mostrarSistemaConUsuario();
    return true;
}

} // namespace core
