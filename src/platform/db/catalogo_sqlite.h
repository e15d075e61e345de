#pragma once

#include "platform/db/catalogo.h"
#include "platform/db/orden_esquema.h"
#include "platform/db/puesto_impresion.h"
#include "platform/db/valores_jet.h"

struct sqlite3;

namespace platform::db {

// The catalogue of an SQLite file. What the catalogue reports is kept in the schema itself: the
// declared column type carries the type code, width and allow-zero-length ("VARCHAR(50)",
// "VARCHAR NOVACIO(50)", "SMALLINT", "BOOLTEXT", ...), indexes are stored as "<table>.<name>", and
// the value rules are column CHECK constraints (dropped with their column) plus, for Boolean
// columns, triggers that the catalogue drops and re-creates around every change of the table.
class CatalogoSqlite : public CatalogoConCopias {
public:
    explicit CatalogoSqlite(sqlite3* db) : db_(db) {}

    std::vector<InfoTabla> tablas() override;
    bool existeTabla(const QString& tabla) override;
    std::vector<DefinicionColumna> columnas(const QString& tabla) override;
    std::vector<DefinicionIndice> indices(const QString& tabla) override;

    void crearTabla(const DefinicionTabla& tabla) override;
    void agregarColumna(const QString& tabla, const DefinicionColumna& columna) override;
    void agregarColumnas(const QString& tabla, const std::vector<DefinicionColumna>& columnas) override;
    void renombrarColumna(const QString& tabla, const QString& nombre, const QString& nuevo) override;
    void eliminarColumna(const QString& tabla, const QString& columna) override;
    void cambiarTipoColumna(const QString& tabla, const QString& columna, TipoColumna tipo,
                            int tamano) override;
    void crearIndice(const QString& tabla, const DefinicionIndice& indice) override;
    void eliminarIndice(const QString& tabla, const QString& indice) override;
    void eliminarTabla(const QString& tabla) override;
    void asegurarIndiceInterno(const QString& tabla, const QString& nombre,
                               const QStringList& columnas) override;
    std::optional<long long> numeracion(const QString& tabla) override;
    void fijarNumeracion(const QString& tabla, long long ultimo) override;

    void crearCopia(const QString& tabla) override;
    QString tablaReal(const QString& tabla) override;
    QString tablaCopia(const QString& tabla) override;
    QString citar(const QString& columna) override;
    std::vector<QString> columnasDeCopia(const QString& tabla) override;
    QString expresionTraspaso(const DefinicionColumna& c, const QString& origen) override;
    void correr(const QString& sql) override;

    // Whether a column holds dates or texts, by its declared type; Otra for a name that is no column.
    // It reads the schema SQLite keeps in memory, so that statements can ask for every column they
    // compute with.
    ClaseColumna claseColumna(const QString& tabla, const QString& columna) const;

    // Carries out a schema statement read from Jet text.
    void aplicar(const OrdenEsquema& orden);

private:
    QString nombreReal(const QString& tabla); // as stored; error when missing
    DefinicionTabla definicion(const QString& tabla);
    // Rebuilds the table as `nueva`; `origen[i]` is the old column that fills new column i
    // (empty: the column's empty value for a non-nullable column, else NULL).
    void reconstruir(const QString& tabla, const DefinicionTabla& nueva, const std::vector<QString>& origen);
    void crearIndiceSql(const QString& tabla, const DefinicionIndice& indice);
    void crearTablaEn(const QString& esquema, const DefinicionTabla& tabla);
    void rehacerDisparadores(const QString& tabla, const std::vector<DefinicionColumna>& columnas,
                             const QString& esquema = QStringLiteral("main"));
    template <typename F> void enPuntoDeGuardado(F&& cambio);

    sqlite3* db_;
};

} // namespace platform::db
