// The desktop background: its colour in `Config` and its picture in the data folder.

#include "config/configuracion.h"

#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "platform/controles/comun.h"
#include "platform/db/conexion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "platform/error.h"
#include "shell/fondo.h"
#include "shell/sistema.h"

#include <QDir>
#include <QFile>

namespace config {

namespace {

namespace dialogos = platform::dialogos;
using platform::controles::colorDesdeValor;

constexpr long kErrorArchivoNoEncontrado = 53;
constexpr long kErrorAccesoArchivo = 75;

QString archivoFondo() {
    return core::carpetadatos + QStringLiteral("/Imagenes/fondoaplicacion");
}

void pintar(QWidget& control, int valor) {
    QPalette colores = control.palette();
    colores.setColor(QPalette::Window, colorDesdeValor(valor));
    control.setPalette(colores);
}

} // namespace

void configuracion::mascolores2_Click() {
    const auto elegido = dialogos::elegirColor(colorfondo->palette().color(QPalette::Window));
    if (!elegido) return;
    const int valor = static_cast<int>(platform::controles::valorDeColor(*elegido));
    core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET fondoaplicacion = ?"), {valor});
    if (auto* principal = core::cargada<shell::sistema>()) principal->asignarcolor(valor);
    if (auto* fondo = core::cargada<shell::fondo>()) fondo->asignarcolor(valor);
    pintar(*colorfondo, valor);
}

void configuracion::insertarfondo_Click() {
    if (!core::verificarbase()) return;
    const QString filtro =
        QStringLiteral("Imagen *.jpg (*.jpg);;Imagen *.bmp (*.bmp);;Todas las imágenes. (*.jpg *.bmp)");
    const QString elegido = dialogos::abrirArchivo(QString(), QDir::homePath(), filtro,
                                                   QStringLiteral("Todas las imágenes. (*.jpg *.bmp)"));
    if (elegido.isEmpty()) return;
    try {
        if (!QDir().mkpath(core::carpetadatos + QStringLiteral("/Imagenes")))
            throw platform::Error(kErrorAccesoArchivo,
                                  QStringLiteral("Error de acceso a la ruta o el archivo"));
        // Copied beside the picture first: a failed copy leaves the old picture in place.
        const QString destino = archivoFondo();
        const QString nuevo = destino + QStringLiteral(".nuevo");
        QFile::remove(nuevo);
        if (!QFile::copy(elegido, nuevo) || (QFile::exists(destino) && !QFile::remove(destino)) ||
            !QFile::rename(nuevo, destino)) {
            QFile::remove(nuevo);
            throw platform::Error(kErrorAccesoArchivo,
                                  QStringLiteral("Error de acceso a la ruta o el archivo"));
        }
        auto& fondo = core::ventana<shell::fondo>();
        if (!fondo.cargarimagen(elegido))
            throw platform::Error(kErrorAccesoArchivo,
                                  QStringLiteral("Error de acceso a la ruta o el archivo"));
        if (auto* principal = core::cargada<shell::sistema>()) principal->centrarfondo();
    } catch (const std::exception& e) {
        const platform::Error error = core::comoError(e);
        dialogos::mensaje(
            error.textoMensaje() +
                QStringLiteral("\r\n\r\nVerifique que la carpeta del programa en la PC servidor esté "
                               "compartida con los permisos de lectura y escritura habilitados."),
            dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Error..."));
    }
}

void configuracion::borrarfondo_Click() {
    if (!core::verificarbase()) return;
    if (dialogos::mensaje(
            QStringLiteral(
                "¿Seguro que desea Eliminar la imagen usada como Fondo de Escritorio de la aplicación?"),
            dialogos::Botones::SiNo, dialogos::Icono::Critico, QStringLiteral("Atención..."),
            2) == dialogos::Respuesta::No)
        return;
    auto& fondo = core::ventana<shell::fondo>();
    // A colour that cannot be read is reported as a failed delete is, and the delete goes on.
    core::ejecutarManejador([&fondo] {
        platform::db::Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Config]"));
        rs.moverUltimo();
        fondo.asignarcolor(static_cast<int>(rs.valor("fondoaplicacion").aEntero()));
    });
    const QString archivo = archivoFondo();
    if (!QFile::exists(archivo))
        throw platform::Error(kErrorArchivoNoEncontrado, QStringLiteral("No se encontró el archivo"));
    if (!QFile::remove(archivo))
        throw platform::Error(kErrorAccesoArchivo, QStringLiteral("Error de acceso a la ruta o el archivo"));
    fondo.quitarimagen();
}

} // namespace config
