// Report design format: one JSON file per design, `<name>.json`.
//
// {
//   "papel": "A4" | "carta" | "oficio" | {"rolloMm": 75},    default A4
//   "margenes": {"superior": 1134, "inferior": 1134, "izquierdo": 1134, "derecho": 1134},
//   "secciones": [                                             numbered 1, 2, ... in this order
//     {"tipo": "encabezadoInforme" | "encabezadoPagina" | "detalle" | "pieInforme" | "piePagina",
//      "alto": 400, "oculta": false,
//      "campos": [
//        {"tipo": "texto" | "html" | "rtf" | "imagen" | "linea" | "caja",
//         "nombre": "titulo",                 so that a window can set its width or line count
//         "campo": "Imprimir.impri1",         or "impri1": the band's own row; the detail band's
//                                             row is the Imprimir2 line, every other band's the
//                                             Imprimir row
//         "texto": "Página {pagina} de {paginas}",   when no "campo"; "{lineas}" is the
//                                             number of detail lines printed
//         "x": 0, "y": 0, "ancho": 3000, "alto": 300,
//         "fuente": "Arial", "puntos": 10, "negrita": false, "cursiva": false,
//         "alineacion": "izquierda" | "centro" | "derecha" | "justificado",
//         "crece": false, "lineas": 0, "decimales": 2, "grosor": 15, "oculto": false}]}]
// }
//
// Every length (positions, widths, heights, margins, line thickness) is in twips, 1440 per inch.
// A "linea" runs from (x, y) to (x + ancho, y + alto). "html" and "rtf" fields render the column
// as rich text at the field's width; "imagen" draws the column's picture inside the field, keeping
// its proportions.

#include "platform/informes/diseno.h"

#include "platform/error.h"
#include "platform/informes/errores.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>

namespace platform::informes {

namespace {

[[noreturn]] void invalido(const QString& nombre, const QString& motivo) {
    throw Error(kErrorDisenoInvalido,
                QStringLiteral("El diseño del informe \"%1\" no es válido: %2.").arg(nombre, motivo));
}

template <typename T>
T elegir(const std::map<QString, T>& opciones, const QString& clave, T predeterminado,
         const QString& nombre) {
    if (clave.isEmpty()) return predeterminado;
    auto it = opciones.find(clave.toLower());
    if (it == opciones.end()) invalido(nombre, QStringLiteral("valor desconocido \"%1\"").arg(clave));
    return it->second;
}

Papel leerPapel(const QJsonValue& valor, const QString& nombre) {
    Papel papel;
    if (valor.isObject()) {
        papel.anchoRolloMm = valor.toObject().value("rolloMm").toDouble();
        if (papel.anchoRolloMm <= 0) invalido(nombre, QStringLiteral("ancho de rollo"));
        return papel;
    }
    static const std::map<QString, QPageSize::PageSizeId> tamanos{
        {"a4", QPageSize::A4}, {"carta", QPageSize::Letter}, {"oficio", QPageSize::Legal}};
    papel.tamano = QPageSize(elegir(tamanos, valor.toString(), QPageSize::A4, nombre));
    return papel;
}

Margenes leerMargenes(const QJsonObject& o) {
    Margenes m;
    m.superior = o.value("superior").toDouble(m.superior);
    m.inferior = o.value("inferior").toDouble(m.inferior);
    m.izquierdo = o.value("izquierdo").toDouble(m.izquierdo);
    m.derecho = o.value("derecho").toDouble(m.derecho);
    return m;
}

void leerOrigen(Campo& campo, const QString& origen) {
    const auto punto = origen.indexOf('.');
    campo.tabla = punto < 0 ? QString() : origen.left(punto).toLower();
    campo.columna = origen.mid(punto + 1).toLower();
}

Campo leerCampo(const QJsonObject& o, const QString& nombre) {
    static const std::map<QString, TipoCampo> tipos{
        {"texto", TipoCampo::Texto},   {"html", TipoCampo::Html},   {"rtf", TipoCampo::Rtf},
        {"imagen", TipoCampo::Imagen}, {"linea", TipoCampo::Linea}, {"caja", TipoCampo::Caja}};
    static const std::map<QString, Qt::Alignment> alineaciones{{"izquierda", Qt::AlignLeft},
                                                               {"centro", Qt::AlignHCenter},
                                                               {"derecha", Qt::AlignRight},
                                                               {"justificado", Qt::AlignJustify}};
    Campo c;
    c.tipo = elegir(tipos, o.value("tipo").toString(), TipoCampo::Texto, nombre);
    c.nombre = o.value("nombre").toString();
    leerOrigen(c, o.value("campo").toString());
    c.texto = o.value("texto").toString();
    c.x = o.value("x").toDouble();
    c.y = o.value("y").toDouble();
    c.ancho = o.value("ancho").toDouble();
    c.alto = o.value("alto").toDouble();
    c.fuente = o.value("fuente").toString(c.fuente);
    c.puntos = o.value("puntos").toDouble(c.puntos);
    c.negrita = o.value("negrita").toBool();
    c.cursiva = o.value("cursiva").toBool();
    c.alineacion =
        elegir(alineaciones, o.value("alineacion").toString(), Qt::Alignment(Qt::AlignLeft), nombre);
    c.crece = o.value("crece").toBool();
    c.lineas = o.value("lineas").toInt();
    c.decimales = o.value("decimales").toInt(-1);
    c.grosor = o.value("grosor").toDouble(c.grosor);
    c.oculto = o.value("oculto").toBool();
    return c;
}

Seccion leerSeccion(const QJsonObject& o, const QString& nombre) {
    static const std::map<QString, TipoSeccion> tipos{{"encabezadoinforme", TipoSeccion::EncabezadoInforme},
                                                      {"encabezadopagina", TipoSeccion::EncabezadoPagina},
                                                      {"detalle", TipoSeccion::Detalle},
                                                      {"pieinforme", TipoSeccion::PieInforme},
                                                      {"piepagina", TipoSeccion::PiePagina}};
    Seccion s;
    s.tipo = elegir(tipos, o.value("tipo").toString(), TipoSeccion::Detalle, nombre);
    s.alto = o.value("alto").toDouble();
    s.oculta = o.value("oculta").toBool();
    for (const auto& campo : o.value("campos").toArray())
        s.campos.push_back(leerCampo(campo.toObject(), nombre));
    return s;
}

} // namespace

Diseno leerDiseno(const QByteArray& json, const QString& nombre) {
    QJsonParseError error;
    const auto documento = QJsonDocument::fromJson(json, &error);
    if (!documento.isObject()) invalido(nombre, error.errorString());
    const auto raiz = documento.object();
    Diseno d;
    d.nombre = nombre;
    d.papel = leerPapel(raiz.value("papel"), nombre);
    d.margenes = leerMargenes(raiz.value("margenes").toObject());
    for (const auto& seccion : raiz.value("secciones").toArray())
        d.secciones.push_back(leerSeccion(seccion.toObject(), nombre));
    return d;
}

} // namespace platform::informes
