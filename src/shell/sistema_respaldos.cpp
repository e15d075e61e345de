#include "core/copia.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/verificacion.h"
#include "platform/dialogos.h"
#include "shell/respaldos_logica.h"
#include "shell/sistema.h"
#include "shell/sistema_apertura.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <optional>

namespace shell {

namespace {

namespace dialogos = platform::dialogos;

const QString kVentanaHistorial = QStringLiteral("Backup (Copia de Seguridad)");
const char kContador[] = "contadorbackup"; // counted ticks, kept on the window so it starts at 0 with it
constexpr int kTicksPorCopia = 10;

// The right to the button; a read that fails as a whole counts as a missing user.
bool permiteBackup() {
    try {
        return apertura::permitido(QStringLiteral("accesobackup"));
    } catch (const std::exception&) {
        apertura::mostrarsinusuario();
        return false;
    }
}

// The folder browser until a folder that exists is chosen; no value when cancelled. One trailing
// separator is cut, so the root gives an empty path.
std::optional<QString> elegirDestino() {
    for (;;) {
        QString ruta =
            dialogos::elegirCarpeta(
                QStringLiteral("Seleccione la ubicación donde se guardará una copia de la base de datos "
                               "y las imágenes del sistema."))
                .trimmed();
        if (ruta.isEmpty()) return std::nullopt;
        if (ruta.endsWith(u'/')) ruta.chop(1);
        if (QFileInfo(ruta.isEmpty() ? QStringLiteral("/") : ruta).isDir()) return ruta;
        dialogos::mensaje(QStringLiteral("La ubicación seleccionada no es válida para almacenar la copia de "
                                         "seguridad del sistema."),
                          dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Error..."));
    }
}

// The server's backup into a folder the user picks, with a copy of the image folder.
void respaldarServidor() {
    if (core::modocliente()) {
        dialogos::mensaje(QStringLiteral("Esta opción sólo está disponible desde la PC servidor."),
                          dialogos::Botones::Aceptar, dialogos::Icono::Informacion,
                          QStringLiteral("Atención..."));
        return;
    }
    apertura::PunteroOcupado ocupado;
    std::optional<QString> ruta;
    // An error up to the backup itself ends the click in the standard error box.
    if (!core::ejecutarManejador([&ruta] {
            ruta = elegirDestino();
            if (ruta) respaldos::volcarBase(*ruta);
        }) ||
        !ruta)
        return;
    // The database backup stands without the pictures.
    core::sinErrores([&ruta] {
        core::copiarArbol(core::carpetadatos + QStringLiteral("/Imagenes"),
                          *ruta + QStringLiteral("/Imagenes"));
    });
    dialogos::mensaje(
        QStringLiteral("Copia de la Base de Datos Terminada.\r\n\r\nSe hizo la copia en la ubicación ' ") +
            *ruta + QStringLiteral(" '."),
        dialogos::Botones::Aceptar, dialogos::Icono::Informacion, QStringLiteral("Listo"));
    core::registrarhistorial(kVentanaHistorial,
                             QStringLiteral("Se hizo una copia de seguridad en ") + *ruta + u'.');
}

// The backup window with the automatic copies listed, newest first; what fails is skipped.
void abrirCopia() {
    if (apertura::traeralfrente<core::copia>()) return;
    core::copia* ventana = nullptr;
    core::sinErrores([&ventana] { ventana = &core::ventana<core::copia>(); });
    if (!ventana) return;
    core::sinErrores([ventana] { ventana->listarrespaldos(); });
    core::sinErrores([ventana] {
        apertura::mostraryregistrar(*ventana, QStringLiteral("Se ingresó a la ventana Back-up."));
    });
}

// True on every tenth counted tick.
bool contarTick(QObject& ventana) {
    int contador = ventana.property(kContador).toInt() + 1;
    if (contador == kTicksPorCopia) contador = 0;
    ventana.setProperty(kContador, contador);
    return contador == 0;
}

void limpiarImpresion() {
    core::sinErrores(
        [] { core::conexion.ejecutar(QStringLiteral("DELETE FROM [Imprimir] WHERE nrohc = -99")); });
    core::sinErrores(
        [] { core::conexion.ejecutar(QStringLiteral("DELETE FROM [Imprimir2] WHERE nrohc = -99")); });
}

} // namespace

void sistema::mencopia_Click() {
    if (core::baseverificada == 1 && !permiteBackup()) return;
    if (core::dialectosql == 1)
        respaldarServidor();
    else
        abrirCopia();
}

void sistema::timerbackup_Timer() {
    if (core::dialectosql == 1 || core::iniciocompleto == 0) return;
    if (!contarTick(*this)) return;
    if (!core::verificarbase()) return;
    apertura::PunteroOcupado ocupado;
    limpiarImpresion();
    core::ejecutarManejador([this] {
        if (!respaldos::backupAutomatico()) return;
        core::leerruta();
        if (!respaldos::tieneLaBase(core::registroruta)) return;
        panel(1).setText(QStringLiteral("Realizando backup automático..."));
        core::ejecutarManejador(
            [] { respaldos::respaldarBase(core::carpetadatos, QDateTime::currentDateTime()); });
        panel(1).setText(textosoporte());
    });
}

void sistema::respaldoalsalir() {
    if (core::dialectosql != 1) return;
    core::ejecutarManejador([] {
        if (!respaldos::backupAutomatico() || core::modocliente()) return;
        const QString carpeta = respaldos::carpetaRespaldoSalida();
        QDir().mkpath(carpeta);
        // The dumps inside are the clinic's whole data: the folder is closed to other accounts.
        QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::ExeGroup);
        respaldos::volcarBase(carpeta);
    });
}

} // namespace shell
