#include "core/arranque.h"

#include "core/ajustes.h"
#include "core/archivos_estacion.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/instalacion.h"
#include "core/usuarios_consultas.h"
#include "core/ventanas.h"
#include "core/verificacion.h"
#include "platform/db/registros.h"
#include "platform/error.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace core {

namespace {

using platform::db::Registros;
using platform::db::Valor;

constexpr long kErrorArchivoNoEncontrado = 53;
constexpr long kErrorAccesoArchivo = 75;

EnlacesArranque& enlaces() {
    static EnlacesArranque actuales;
    return actuales;
}

void copiarPlantilla() {
    const QString carpeta = rutaprograma();
    const QString base = carpeta + QStringLiteral("/Datos.mdb");
    const QString plantilla = carpeta + QStringLiteral("/Datos_Vacio.mdb");
    // QFile::copy never overwrites.
    if (!QFileInfo::exists(base) && QFileInfo::exists(plantilla)) QFile::copy(plantilla, base);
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

} // namespace

void lanzarsincronizador() {
    const QString programa = rutaprograma() + QStringLiteral("/velmora");
    if (!QFileInfo::exists(programa))
        throw platform::Error(kErrorArchivoNoEncontrado, QStringLiteral("No se encontró el archivo"));
    if (!QProcess::startDetached(programa, {}, rutaprograma()))
        throw platform::Error(kErrorAccesoArchivo, QStringLiteral("Error de acceso a la ruta o el archivo"));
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

void presentarusuarioactivo() {
    ejecutarManejador([] {
        const QString texto = QStringLiteral("Usuario Activo: ") + nombreusuarioactivo();
        if (enlaces().escribirusuarioactivo) enlaces().escribirusuarioactivo(texto);
    });
    ejecutarManejador([] {
        if (enlaces().activarbotonesmenu) enlaces().activarbotonesmenu();
    });
}

void actualizaresquema() {
    if (dialectosql == 1) {
        if (enlaces().actualizarbasesqlserver) enlaces().actualizarbasesqlserver();
        return;
    }
    conexion.cerrar();
    if (enlaces().actualizarbasejet) enlaces().actualizarbasejet(cadenaconexion);
    abrirconexion();
}

void iniciarserviciosql() {
    const QString systemctl = QStandardPaths::findExecutable(QStringLiteral("systemctl"));
    if (systemctl.isEmpty() || !QFileInfo::exists(QStringLiteral("/run/systemd/system"))) return;
    QProcess::startDetached(systemctl, {QStringLiteral("--no-block"), QStringLiteral("--no-ask-password"),
                                        QStringLiteral("start"), leerserviciosql()});
    QCoreApplication::processEvents();
}

void iniciarprograma() {
    crearsetup();
    core::sinErrores(copiarPlantilla);
    bytesvacios = QByteArray(1, '\0');
    iniciocompleto = 0;
    clavebasejet = leerclavebasejet();
    versionesquema = QStringLiteral("1.73.8");
    proveedorsql = QStringLiteral("SQLOLEDB");
    core::sinErrores(prepararConexion);
    core::sinErrores(abrirconexion);
    baseverificada = 0;
    core::sinErrores([] { baseverificada = verificarbase() ? 1 : 0; });
    basenueva = 0;
    if (baseverificada != 1) {
        mostrarSistema();
        return;
    }
    // From here on a failing operation is shown and the sequence goes on with the next one.
    ejecutarManejador(actualizaresquema);
    ejecutarManejador(sellarVersion);
    verificarmedicos();
    iniciocompleto = 1;
    ejecutarManejador(iniciarSincronizador);
    if (pideUsuario())
        mostraracceso(true);
    else
        mostrarSistemaConUsuario();
}

} // namespace core
