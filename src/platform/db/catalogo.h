#pragma once

#include "platform/db/valor.h"
#include "platform/error.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace platform::db {

// Column types by the numbers the schema catalogue takes.
enum class TipoColumna : int {
    SmallInt = 2, // 16-bit integer
    Integer = 3,  // 32-bit integer
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7, // date and time
    Boolean = 11,
    UnsignedTinyInt = 17, // byte, 0 to 255
    VarWChar = 202,       // text of at most `tamano` characters
    LongVarWChar = 203,   // long text
    LongVarBinary = 205,  // pictures
};

struct DefinicionColumna {
    QString nombre;
    TipoColumna tipo = TipoColumna::Integer;
    int tamano = 0;               // defined size of VarWChar
    std::optional<Valor> defecto; // the "Default" property; none = not set
    bool nulable = true;          // the "Nullable" property
    bool permiteLongitudCero = true;
    bool autoincremento = false; // the self-numbering key `id`
};

struct DefinicionIndice {
    QString nombre; // as the table names it; unique per table, not per file
    QString columna;
    bool unico = false;
};

struct DefinicionTabla {
    QString nombre;
    std::vector<DefinicionColumna> columnas;
    std::vector<DefinicionIndice> indices;
};

struct InfoTabla {
    QString nombre;
    QString tipo; // "TABLE" for a user table
};

// The schema of the database behind one connection. Table and column names compare without
// letter case; every change is written at once and reported as an error when refused.
class Catalogo {
public:
    virtual ~Catalogo() = default;

    virtual std::vector<InfoTabla> tablas() = 0;
    virtual bool existeTabla(const QString& tabla) = 0;
    // Columns in their order; the table must exist (a missing one is an error).
    virtual std::vector<DefinicionColumna> columnas(const QString& tabla) = 0;
    virtual std::vector<DefinicionIndice> indices(const QString& tabla) = 0;

    virtual void crearTabla(const DefinicionTabla& tabla) = 0;
    // Rows that exist get NULL, or an empty value when the column is not nullable.
    virtual void agregarColumna(const QString& tabla, const DefinicionColumna& columna) = 0;
    // The same as adding each in order; an engine may do it as one change, all of them or none.
    virtual void agregarColumnas(const QString& tabla, const std::vector<DefinicionColumna>& columnas);
    virtual void renombrarColumna(const QString& tabla, const QString& nombre, const QString& nuevo) = 0;
    virtual void eliminarColumna(const QString& tabla, const QString& columna) = 0;
    // Keeps the rows, the column order and the indexes.
    virtual void cambiarTipoColumna(const QString& tabla, const QString& columna, TipoColumna tipo,
                                    int tamano) = 0;
    virtual void crearIndice(const QString& tabla, const DefinicionIndice& indice) = 0;
    // Not pure so that an engine still without it builds; it then refuses the change.
    virtual void eliminarIndice(const QString& tabla, const QString& indice);
    virtual void eliminarTabla(const QString& tabla) = 0;
    // A lookup index that the engine keeps to itself, created when missing: `indices` never lists it,
    // so the schema steps and the server creation neither see nor copy it. `nombre` is unique per file.
    virtual void asegurarIndiceInterno(const QString& tabla, const QString& nombre,
                                       const QStringList& columnas);

    // The last number the table's self-numbering key handed out or was set to; none when it never
    // did (or the engine does not tell).
    virtual std::optional<long long> numeracion(const QString& tabla);
    // The table's self-numbering key goes on after `ultimo`.
    virtual void fijarNumeracion(const QString& tabla, long long ultimo);
};

inline void Catalogo::agregarColumnas(const QString& tabla, const std::vector<DefinicionColumna>& columnas) {
    for (const DefinicionColumna& c : columnas)
        agregarColumna(tabla, c);
}

inline void Catalogo::asegurarIndiceInterno(const QString& tabla, const QString& nombre, const QStringList&) {
    throw Error(
        3251,
        QStringLiteral("Este motor no permite crear el índice '%1' de la tabla '%2'.").arg(nombre, tabla));
}

inline std::optional<long long> Catalogo::numeracion(const QString&) {
    return std::nullopt;
}

inline void Catalogo::fijarNumeracion(const QString& tabla, long long) {
    throw Error(3251,
                QStringLiteral("Este motor no permite fijar la numeración de la tabla '%1'.").arg(tabla));
}

inline void Catalogo::eliminarIndice(const QString& tabla, const QString& indice) {
    throw Error(
        3251,
        QStringLiteral("Este motor no permite eliminar el índice '%1' de la tabla '%2'.").arg(indice, tabla));
}

} // namespace platform::db
