#include "core/impresion.h"

#include "core/ajustes.h"
#include "core/archivos_estacion.h"
#include "core/encabezados.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "platform/error.h"

#include <QDir>
#include <QFile>

namespace core {

namespace {

using platform::db::Registros;
namespace informes = platform::informes;
namespace dialogos = platform::dialogos;

// The file's bytes read piece by piece, the remainder first; empty when there are none to read.
// A failed read keeps what was read before it.
QByteArray leerPorPiezas(const QString& ruta) {
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) return {};
    const qint64 largo = archivo.size();
    QByteArray bytes;
    bytes.reserve(largo);
    bytes += archivo.read(largo % kPiezaImagen);
    for (qint64 pieza = 0; pieza < largo / kPiezaImagen; ++pieza)
        bytes += archivo.read(kPiezaImagen);
    return bytes;
}

bool copiarPiezas(Registros& rs, const QString& columna, const QString& ruta) {
    const QByteArray bytes = leerPorPiezas(ruta);
    rs.asignar(columna, bytes.isEmpty() ? bytesvacios : bytes);
    return !bytes.isEmpty();
}

void agregarLinea(Registros& rs, const informes::Fila& linea) {
    rs.agregarNuevo();
    for (const auto& [columna, valor] : linea)
        rs.asignar(columna, valor);
    rs.asignar(QStringLiteral("nrohc"), 0);
    rs.actualizar();
}

} // namespace

void escribirlineas(const std::vector<informes::Fila>& lineas) {
    // Statements on the scratch tables that write several rows run together or not at all.
    platform::db::enTransaccion(conexion, [&] {
        conexion.ejecutar(QStringLiteral("DELETE FROM [Imprimir2]"));
        Registros rs(conexion, QStringLiteral("SELECT * FROM [Imprimir2]"));
        for (const auto& linea : lineas)
            agregarLinea(rs, linea);
        rs.reconsultar();
        rs.cerrar();
    });
}

void escribirimprimir(const std::function<void(Registros&)>& llenar) {
    Registros rs(conexion, QStringLiteral("SELECT * FROM [Imprimir]"));
    rs.moverUltimo();
    llenar(rs);
    rs.actualizar();
    rs.reconsultar();
    rs.cerrar();
}

void terminarescritura() {
    conexion.ejecutar(QStringLiteral("DELETE FROM [Imprimir] WHERE nrohc = -99"));
    conexion.ejecutar(QStringLiteral("DELETE FROM [Imprimir2] WHERE nrohc = -99"));
}

std::shared_ptr<informes::Informe> nuevoreporte(const QString& diseno) {
    auto informe = std::make_shared<informes::Informe>(diseno);
    informe->conectar(conexion);
    reporteactual = informe;
    return informe;
}

void elegirseccionesencabezado(informes::Informe& informe, std::int16_t usaimagen, int seccionTexto) {
    if (usaimagen == 1) {
        informe.ocultarSeccion(seccionTexto);
        informe.mostrarSeccion(seccionTexto + 1);
    } else {
        informe.mostrarSeccion(seccionTexto);
        informe.ocultarSeccion(seccionTexto + 1);
    }
}

std::shared_ptr<informes::Informe> prepararimpresion(const Impresion& impresion) {
    if (!verificarbase()) return nullptr;
    const std::int16_t usaimagen = usaencabezadoimagen();
    if (impresion.lineas) escribirlineas(*impresion.lineas);
    escribirimprimir([&](Registros& rs) {
        copiarimagenencabezado(rs, usaimagen);
        if (impresion.llenar) impresion.llenar(rs); // after the header, so `archivoimagen` is its own
    });
    terminarescritura();
    if (usaimagen == 0) armarencabezadogeneral();
    if (impresion.encabezadoPaciente) armarencabezadopaciente();
    auto informe = nuevoreporte(impresion.diseno);
    informe->fijarSeleccion(impresion.lineas ? QString::fromLatin1(kSeleccionLineas) : QString());
    elegirseccionesencabezado(*informe, usaimagen);
    if (impresion.ajustar) impresion.ajustar(*informe);
    return informe;
}

bool copiarimagen(Registros& rs, const QString& columna, const QString& ruta) {
    archivoimagen = ruta;
    if (copiarPiezas(rs, columna, ruta)) return true;
    archivoimagen.clear();
    return false;
}

void copiarimagenencabezado(Registros& rs, std::int16_t usaimagen) {
    const QString columna = QStringLiteral("imagenenca");
    if (usaimagen == 1)
        copiarimagen(rs, columna, carpetadatos + rutaencabezado());
    else
        rs.asignar(columna, bytesvacios);
}

QString rutafirma() {
    return carpetadatos + QStringLiteral("/Imagenes/firma") + QString::number(usuarioactivo());
}

bool copiarfirma(Registros& rs) {
    return copiarPiezas(rs, QStringLiteral("firmadigital"), rutafirma());
}

QString rutapdf(const QString& archivo) {
    return QDir(rutaprograma()).filePath(archivo);
}

bool exportarpdf(const informes::Informe& informe, const QString& archivo) {
    const QString ruta = rutapdf(archivo);
    QFile::remove(ruta);
    ejecutarManejador([&] { informe.exportarPdf(ruta); });
    return QFile::exists(ruta);
}

std::optional<QString> elegirimpresoraticket() {
    const QString nombre = leerimpresoraticket();
    if (!nombre.isEmpty())
        for (const QString& impresora : platform::informes::impresorasinstaladas())
            if (impresora == nombre) return nombre;
    const auto respuesta = dialogos::mensaje(
        QStringLiteral(
            "No se encuentra la impresora predefinida para imprimir el ticket (debe seleccionarla desde "
            "la ventana 'Configuración'), por lo tanto se usará la impresora predeterminada del sistema. "
            "¿Desea continuar con la acción?."),
        dialogos::Botones::SiNo, dialogos::Icono::Critico, QStringLiteral("Confirmación..."), 2);
    if (respuesta != dialogos::Respuesta::Si) return std::nullopt;
    return QString();
}

} // namespace core
