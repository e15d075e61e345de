#include "platform/error.h"
#include "schema/plantilla/plantilla.h"
#include "schema/plantilla/tsv.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <utility>

namespace schema {

using platform::db::DefinicionColumna;
using platform::db::DefinicionIndice;
using platform::db::DefinicionTabla;
using platform::db::TipoColumna;
using platform::db::Valor;

namespace {

constexpr long kErrorDatosInvalidos = 5;
const QString kArchivoTablas = QStringLiteral("tablas.tsv");
// Jet's name for the index of a primary key; the other indexes are named after their column.
const QString kIndiceClave = QStringLiteral("PrimaryKey");

[[noreturn]] void rechazar(const ArchivoTsv& tsv, std::size_t fila, const QString& texto) {
    throw platform::Error(kErrorDatosInvalidos, tsv.ubicar(fila, texto));
}

const std::vector<std::pair<QString, TipoColumna>>& tiposPorNombre() {
    static const std::vector<std::pair<QString, TipoColumna>> tipos = {
        {QStringLiteral("SmallInt"), TipoColumna::SmallInt},
        {QStringLiteral("Integer"), TipoColumna::Integer},
        {QStringLiteral("Counter"), TipoColumna::Integer},
        {QStringLiteral("Single"), TipoColumna::Single},
        {QStringLiteral("Double"), TipoColumna::Double},
        {QStringLiteral("Currency"), TipoColumna::Currency},
        {QStringLiteral("Date"), TipoColumna::Date},
        {QStringLiteral("Boolean"), TipoColumna::Boolean},
        {QStringLiteral("UnsignedTinyInt"), TipoColumna::UnsignedTinyInt},
        {QStringLiteral("VarWChar"), TipoColumna::VarWChar},
        {QStringLiteral("LongVarWChar"), TipoColumna::LongVarWChar},
        {QStringLiteral("LongVarBinary"), TipoColumna::LongVarBinary},
    };
    return tipos;
}

std::optional<TipoColumna> tipoPorNombre(const QString& nombre) {
    for (const auto& [texto, tipo] : tiposPorNombre())
        if (texto == nombre) return tipo;
    return std::nullopt;
}

// A value written in a data file, read as the column's type; empty text is NULL.
std::optional<Valor> valorDeTexto(const QString& texto, TipoColumna tipo) {
    if (texto.isEmpty()) return Valor();
    bool ok = false;
    switch (tipo) {
    case TipoColumna::SmallInt:
    case TipoColumna::Integer:
    case TipoColumna::UnsignedTinyInt: {
        const qlonglong entero = texto.toLongLong(&ok);
        return ok ? std::optional<Valor>(Valor(entero)) : std::nullopt;
    }
    case TipoColumna::Single:
    case TipoColumna::Double:
    case TipoColumna::Currency: {
        const double doble = texto.toDouble(&ok);
        return ok ? std::optional<Valor>(Valor(doble)) : std::nullopt;
    }
    case TipoColumna::Boolean:
        if (texto.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return Valor(true);
        if (texto.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return Valor(false);
        return std::nullopt;
    case TipoColumna::Date: {
        const QDateTime fecha = QDateTime::fromString(texto, Qt::ISODate);
        return fecha.isValid() ? std::optional<Valor>(Valor(fecha)) : std::nullopt;
    }
    case TipoColumna::LongVarBinary:
        return std::nullopt;
    case TipoColumna::VarWChar:
    case TipoColumna::LongVarWChar:
        break;
    }
    return Valor(texto);
}

struct CamposTablas {
    int tabla, columna, tipo, tamano, defecto, nulable, indice;
};

DefinicionColumna leerColumna(const ArchivoTsv& tsv, std::size_t fila, const CamposTablas& c) {
    const QStringList& campos = tsv.filas[fila];
    DefinicionColumna columna;
    columna.nombre = campos[c.columna];
    const auto tipo = tipoPorNombre(campos[c.tipo]);
    if (!tipo) rechazar(tsv, fila, QStringLiteral("tipo desconocido \"%1\".").arg(campos[c.tipo]));
    columna.tipo = *tipo;
    columna.autoincremento = campos[c.tipo] == QLatin1String("Counter");
    if (columna.tipo == TipoColumna::VarWChar) {
        bool ok = false;
        columna.tamano = campos[c.tamano].toInt(&ok);
        if (!ok || columna.tamano < 1 || columna.tamano > 255)
            rechazar(tsv, fila, QStringLiteral("ancho de texto inválido \"%1\".").arg(campos[c.tamano]));
    }
    if (!campos[c.defecto].isEmpty()) {
        columna.defecto = valorDeTexto(campos[c.defecto], columna.tipo);
        if (!columna.defecto)
            rechazar(tsv, fila, QStringLiteral("valor por defecto inválido \"%1\".").arg(campos[c.defecto]));
    }
    // Blank leaves "Nullable" unset: the catalogue's own default, as the upgrade steps do.
    if (campos[c.nulable] == QLatin1String("no"))
        columna.nulable = false;
    else if (!campos[c.nulable].isEmpty() && campos[c.nulable] != QLatin1String("si"))
        rechazar(tsv, fila, QStringLiteral("\"nulable\" debe ser si, no o vacío."));
    return columna;
}

std::optional<DefinicionIndice> leerIndice(const ArchivoTsv& tsv, std::size_t fila, const CamposTablas& c) {
    const QString& clase = tsv.filas[fila][c.indice];
    const QString& columna = tsv.filas[fila][c.columna];
    if (clase.isEmpty()) return std::nullopt;
    if (clase == QLatin1String("clave")) return DefinicionIndice{kIndiceClave, columna, true};
    if (clase == QLatin1String("unico")) return DefinicionIndice{columna, columna, true};
    if (clase == QLatin1String("indice")) return DefinicionIndice{columna, columna, false};
    rechazar(tsv, fila, QStringLiteral("índice desconocido \"%1\" (clave, unico o indice).").arg(clase));
}

const DefinicionTabla* buscarTabla(const std::vector<DefinicionTabla>& tablas, const QString& nombre) {
    const auto it = std::find_if(tablas.begin(), tablas.end(), [&](const DefinicionTabla& t) {
        return t.nombre.compare(nombre, Qt::CaseInsensitive) == 0;
    });
    return it == tablas.end() ? nullptr : &*it;
}

std::vector<DefinicionTabla> leerTablas(const QString& ruta) {
    const ArchivoTsv tsv = leerTsv(ruta);
    const CamposTablas c{tsv.columna(QStringLiteral("tabla")),   tsv.columna(QStringLiteral("columna")),
                         tsv.columna(QStringLiteral("tipo")),    tsv.columna(QStringLiteral("tamano")),
                         tsv.columna(QStringLiteral("defecto")), tsv.columna(QStringLiteral("nulable")),
                         tsv.columna(QStringLiteral("indice"))};
    std::vector<DefinicionTabla> tablas;
    for (std::size_t fila = 0; fila < tsv.filas.size(); ++fila) {
        const QString& nombre = tsv.filas[fila][c.tabla];
        if (tablas.empty() || tablas.back().nombre != nombre) {
            if (buscarTabla(tablas, nombre))
                rechazar(tsv, fila, QStringLiteral("las columnas de una tabla van juntas."));
            tablas.push_back(DefinicionTabla{nombre, {}, {}});
        }
        tablas.back().columnas.push_back(leerColumna(tsv, fila, c));
        if (auto indice = leerIndice(tsv, fila, c)) tablas.back().indices.push_back(*indice);
    }
    return tablas;
}

const DefinicionColumna* buscarColumna(const DefinicionTabla& tabla, const QString& nombre) {
    for (const DefinicionColumna& columna : tabla.columnas)
        if (columna.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return &columna;
    return nullptr;
}

// The rows of one `<tabla>.tsv`, their values read as the types of the table's columns.
void leerFilas(const QString& ruta, const std::vector<DefinicionTabla>& tablas,
               std::vector<FilaPlantilla>& filas) {
    const ArchivoTsv tsv = leerTsv(ruta);
    const DefinicionTabla* tabla = buscarTabla(tablas, QFileInfo(ruta).completeBaseName());
    if (!tabla)
        throw platform::Error(kErrorDatosInvalidos,
                              QStringLiteral("%1: no hay tal tabla en %2.").arg(ruta, kArchivoTablas));
    std::vector<const DefinicionColumna*> columnas;
    for (const QString& nombre : tsv.encabezado) {
        columnas.push_back(buscarColumna(*tabla, nombre));
        if (!columnas.back())
            throw platform::Error(kErrorDatosInvalidos,
                                  QStringLiteral("%1: la tabla %2 no tiene la columna \"%3\".")
                                      .arg(ruta, tabla->nombre, nombre));
    }
    for (std::size_t fila = 0; fila < tsv.filas.size(); ++fila) {
        FilaPlantilla nueva{tabla->nombre, {}, {}};
        for (std::size_t i = 0; i < columnas.size(); ++i) {
            const QString& texto = tsv.filas[fila][static_cast<int>(i)];
            const auto valor = valorDeTexto(texto, columnas[i]->tipo);
            if (!valor)
                rechazar(tsv, fila,
                         QStringLiteral("valor inválido \"%1\" en %2.").arg(texto, columnas[i]->nombre));
            nueva.columnas.push_back(columnas[i]->nombre);
            nueva.valores.push_back(*valor);
        }
        filas.push_back(std::move(nueva));
    }
}

} // namespace

Plantilla leerPlantilla(const QString& carpetaDatos) {
    const QDir carpeta(carpetaDatos);
    Plantilla plantilla;
    plantilla.tablas = leerTablas(carpeta.filePath(kArchivoTablas));
    const QStringList archivos = carpeta.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    for (const QString& archivo : archivos)
        if (archivo != kArchivoTablas)
            leerFilas(carpeta.filePath(archivo), plantilla.tablas, plantilla.filas);
    return plantilla;
}

} // namespace schema
