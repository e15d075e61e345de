#pragma once

#include "platform/db/catalogo.h"

#include <functional>

namespace platform::db {

// A catalogue that can also keep per-connection temporary copies of its tables. Names are given
// as the statements write them; the qualified forms point at the real table or at the copy.
class CatalogoConCopias : public Catalogo {
public:
    // Creates the empty copy of a real table: same columns and value rules, no indexes.
    virtual void crearCopia(const QString& tabla) = 0;
    virtual QString tablaReal(const QString& tabla) = 0;
    virtual QString tablaCopia(const QString& tabla) = 0;
    virtual QString citar(const QString& columna) = 0;
    // Columns of a temporary table, as stored, without a hidden key.
    virtual std::vector<QString> columnasDeCopia(const QString& tabla) = 0;
    // What fills column `c` from column `origen` of an older copy (none: the column is new).
    virtual QString expresionTraspaso(const DefinicionColumna& c, const QString& origen) = 0;
    virtual void correr(const QString& sql) = 0;
};

// Keeps the print scratch tables apart per workstation. Each connection gets temporary tables of the
// same names, which both engines find before the real ones for an unqualified name, so every
// statement text acts on this connection's own rows without rewriting: the copy of `Imprimir`
// starts as the real row, that of `Imprimir2` empty. Schema changes run with the copies set aside,
// so that they reach the real tables; the copies are then made again from the new definition,
// keeping their rows. The catalogue always reports the real tables.
class PuestoImpresion : public Catalogo {
public:
    explicit PuestoImpresion(CatalogoConCopias& real) : real_(real) {}

    // At connection open; a database without the scratch tables gets no copies.
    void crearCopias();
    // Runs a schema statement, with the copies set aside when its text may name a scratch table.
    void cambiarEsquema(const QString& sql, const std::function<void()>& cambio);

    std::vector<InfoTabla> tablas() override { return real_.tablas(); }
    bool existeTabla(const QString& tabla) override { return real_.existeTabla(tabla); }
    std::vector<DefinicionColumna> columnas(const QString& tabla) override { return real_.columnas(tabla); }
    std::vector<DefinicionIndice> indices(const QString& tabla) override { return real_.indices(tabla); }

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
                               const QStringList& columnas) override {
        real_.asegurarIndiceInterno(tabla, nombre, columnas);
    }
    std::optional<long long> numeracion(const QString& tabla) override { return real_.numeracion(tabla); }
    void fijarNumeracion(const QString& tabla, long long ultimo) override {
        real_.fijarNumeracion(tabla, ultimo);
    }

private:
    void conCopiasApartadas(const std::vector<QString>& tablas, const std::function<void()>& cambio);
    std::vector<QString> copiasDe(const QString& tabla) const;
    void apartar(const QString& tabla);
    void reponer(const QString& tabla);
    // Fills the new copy of `tabla` from the rows of `desde`, which has the columns `viejas`.
    void traspasar(const QString& tabla, const QString& desde, const std::vector<QString>& viejas);

    CatalogoConCopias& real_;
    std::vector<QString> copias_;
};

} // namespace platform::db
