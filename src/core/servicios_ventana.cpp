#include "core/servicios_ventana.h"

#include "core/archivos_estacion.h"
#include "core/documento.h"
#include "core/usuarios_consultas.h"
#include "platform/controles/grilla.h"
#include "platform/dialogos.h"
#include "platform/error.h"
#include "platform/shell.h"

#include <QAbstractItemView>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QImageWriter>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace core {

namespace {

namespace dialogos = platform::dialogos;

constexpr int kFilasPorMensaje = 3;

// Status numbers of the graphics library the callers' message has always shown.
constexpr int kParametroInvalido = 2;
constexpr int kErrorGenerico = 1;
constexpr int kErrorDeArchivo = 7;

std::int32_t teclasDe(const QWheelEvent& evento) {
    std::int32_t teclas = 0;
    if (evento.buttons() & Qt::LeftButton) teclas |= 1;
    if (evento.buttons() & Qt::RightButton) teclas |= 2;
    if (evento.modifiers() & Qt::ShiftModifier) teclas |= 4;
    if (evento.modifiers() & Qt::ControlModifier) teclas |= 8;
    if (evento.buttons() & Qt::MiddleButton) teclas |= 16;
    return teclas;
}

// Some platforms turn a vertical wheel into a horizontal one while Shift is held.
std::int32_t rotacionDe(const QWheelEvent& evento) {
    const QPoint giro = evento.angleDelta();
    return giro.y() == 0 && (evento.modifiers() & Qt::ShiftModifier) ? giro.x() : giro.y();
}

// Sits on the viewports of the hooked window's grids: the window's MouseWheel scrolls in place of
// the grid's own wheel handling, so that each message moves exactly three rows.
class FiltroRueda : public QObject {
public:
    FiltroRueda(QWidget& ventana, ConRueda& destino) : QObject(&ventana), destino_(destino) {
        for (auto* grilla : ventana.findChildren<platform::controles::Grilla*>())
            grilla->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() != QEvent::Wheel) return false;
        const auto& rueda = static_cast<const QWheelEvent&>(*evento);
        std::int32_t rotacion = rotacionDe(rueda);
        if (rotacion == 0) return false; // no vertical wheel message
        std::int32_t teclas = teclasDe(rueda);
        std::int32_t x = std::lround(rueda.globalPosition().x());
        std::int32_t y = std::lround(rueda.globalPosition().y());
        destino_.MouseWheel(teclas, rotacion, x, y);
        return true;
    }

private:
    ConRueda& destino_;
};

QPointer<FiltroRueda> filtroRueda;

int estadoDeEscritura(const QImage& imagen, const QString& ruta, std::uint8_t calidad) {
    if (imagen.isNull()) return kParametroInvalido;
    QImageWriter escritor(ruta, "jpeg");
    escritor.setQuality(calidad);
    if (escritor.write(imagen)) return 0;
    return escritor.error() == QImageWriter::DeviceError ? kErrorDeArchivo : kErrorGenerico;
}

} // namespace

void activarrueda(QWidget& ventana) {
    desactivarrueda();
    if (auto* destino = dynamic_cast<ConRueda*>(&ventana)) filtroRueda = new FiltroRueda(ventana, *destino);
}

void desactivarrueda() {
    delete filtroRueda.data();
}

void desplazargrilla(platform::controles::Grilla& grilla, std::int32_t rotacion) {
    if (grilla.filas() <= 1) return; // no data row to show
    const int superior = grilla.filaSuperior();
    grilla.asignarFilaSuperior(rotacion <= 0 ? std::min(superior + kFilasPorMensaje, grilla.filas() - 1)
                                             : std::max(superior - kFilasPorMensaje, 1));
}

bool continuarsinsucursal(std::int32_t id) {
    return id <= 0 || perteneceasucursal(id) ||
           dialogos::mensaje(QStringLiteral("El usuario o profesional seleccionado no corresponde a ninguna "
                                            "sucursal. ¿Desea continuar con el proceso?"),
                             dialogos::Botones::SiNo, dialogos::Icono::Exclamacion,
                             QStringLiteral("Atención..."), 2) == dialogos::Respuesta::Si;
}

std::optional<QString> pedirclaveusuario() {
    return dialogos::entrada(QStringLiteral("Ingrese la Clave de Usuario para validar la operación: "), {},
                             {}, true);
}

void guardarjpg(const QImage& imagen, const QString& ruta, std::uint8_t calidad) {
    const int estado = estadoDeEscritura(imagen, ruta, calidad);
    if (estado == 0) return;
    dialogos::mensaje(QStringLiteral("(%1) No se pudo guardar la imagen.").arg(estado),
                      dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Error..."));
}

void abrirayuda(const QString& pagina) {
    const QString archivo = QDir::toNativeSeparators(rutaprograma() + QStringLiteral("/Ayuda.chm"));
    if (!QFileInfo::exists(archivo)) {
        dialogos::mensaje(textoSinAyuda(archivo), dialogos::Botones::Aceptar, dialogos::Icono::Exclamacion,
                          QStringLiteral("Ayuda"));
        return;
    }
    const QString kchm = QStandardPaths::findExecutable(QStringLiteral("kchmviewer"));
    if (!kchm.isEmpty() && QProcess::startDetached(kchm, {QStringLiteral("-showPage"), pagina, archivo}))
        return;
    const QString xchm = QStandardPaths::findExecutable(QStringLiteral("xchm"));
    if (!xchm.isEmpty() && QProcess::startDetached(xchm, {archivo})) return;
    QUrl enlace = QUrl::fromLocalFile(archivo);
    enlace.setFragment(pagina);
    if (QDesktopServices::openUrl(enlace)) return;
    dialogos::mensaje(textoSinVisorDeAyuda(archivo), dialogos::Botones::Aceptar, dialogos::Icono::Exclamacion,
                      QStringLiteral("Ayuda"));
}

void abrirdocumento(const QString& ruta) {
    try {
        platform::shell::abrirDocumento(ruta);
    } catch (const platform::Error& error) {
        if (error.numero() != platform::shell::kErrorSinAplicacion && error.numero() != 5) throw;
        dialogos::mensaje(textoSinAplicacion(QDir::toNativeSeparators(QFileInfo(ruta).absoluteFilePath())),
                          dialogos::Botones::Aceptar, dialogos::Icono::Exclamacion, QStringLiteral("Aviso"));
    }
}

QString textoSinAplicacion(const QString& archivo) {
    return QStringLiteral(
               "No hay ninguna aplicación instalada en esta PC que pueda abrir el archivo:\r\n\r\n%1\r\n\r\n"
               "El archivo quedó guardado en esa ubicación; ábralo desde allí con la aplicación que "
               "corresponda.")
        .arg(archivo);
}

QString textoSinAyuda(const QString& archivo) {
    return QStringLiteral(
               "No se encontró el archivo de ayuda:\r\n\r\n%1\r\n\r\nCopie el archivo Ayuda.chm en "
               "la carpeta del programa y vuelva a intentarlo.")
        .arg(archivo);
}

QString textoSinVisorDeAyuda(const QString& archivo) {
    return QStringLiteral(
               "No hay ningún visor de archivos de ayuda (.chm) instalado en esta PC para abrir el "
               "archivo:\r\n\r\n%1\r\n\r\nInstale un visor de archivos .chm y vuelva a intentarlo.")
        .arg(archivo);
}

} // namespace core
