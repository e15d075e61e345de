#pragma once

#include "platform/db/catalogo.h"
#include "platform/db/orden_esquema.h"
#include "platform/db/puesto_impresion.h"

#include <QHash>

namespace platform::db {

class SesionPostgres;

// The catalogue of a PostgreSQL database made by this layer: tables in schema public, columns
// typed with the compatibility domains, a hidden identity `__fila` in tables without `id`, and
// indexes named "<table>.<index>" since PostgreSQL names indexes per schema, not per table.
class CatalogoPostgres : public CatalogoConCopias {
public:
    explicit CatalogoPostgres(SesionPostgres& sesion) : sesion_(sesion) {}

    std::vector<InfoTabla> tablas() override;
    bool existeTabla(const QString& tabla) override;
    std::vector<DefinicionColumna> columnas(const QString& tabla) override;
    std::vector<DefinicionIndice> indices(const QString& tabla) override;

    void crearTabla(const DefinicionTabla& tabla) override;
    void agregarColumna(const QString& tabla, const DefinicionColumna& columna) override;
    void renombrarColumna(const QString& tabla, const QString& nombre, const QString& nuevo) override;
    void eliminarColumna(const QString& tabla, const QString& columna) override;
    void cambiarTipoColumna(const QString& tabla, const QString& columna, TipoColumna tipo,
                            int tamano) override;
    void crearIndice(const QString& tabla, const DefinicionIndice& indice) override;
    void eliminarIndice(const QString& tabla, const QString& indice) override;
    void eliminarTabla(const QString& tabla) override;
    void asegurarIndiceInterno(const QString& tabla, const QString& nombre,
                               const QStringList& columnas) override;

    void crearCopia(const QString& tabla) override;
    QString tablaReal(const QString& tabla) override;
    QString tablaCopia(const QString& tabla) override;
    QString citar(const QString& columna) override;
    std::vector<QString> columnasDeCopia(const QString& tabla) override;
    QString expresionTraspaso(const DefinicionColumna& c, const QString& origen) override;
    void correr(const QString& sql) override;

    void ejecutar(const OrdenEsquema& orden);
    // The column that finds a row again: `id` when the table has it, else the hidden key.
    QString clave(const QString& tabla);
    // After a schema change made outside the catalogue.
    void olvidarClaves() { claves_.clear(); }

private:
    void exigirTabla(const QString& tabla);
    void cambiado() { olvidarClaves(); }

    SesionPostgres& sesion_;
    QHash<QString, QString> claves_;
};

} // namespace platform::db
