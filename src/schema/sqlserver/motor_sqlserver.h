#pragma once

#include "platform/db/registros.h"

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

// The machinery that walks the declared changes of the server upgrade and writes each guard's
// statement text.
namespace schema::sqlserver {

enum class Guarda {
    SondearAgregar, // probe, then ADD and its first value when the column is missing
    AgregarSiFalta, // one IF NOT EXISTS ... ADD statement; rows that exist keep NULL
    ATextoLargo,    // to ntext unless it already is
    Ensanchar,      // to nvarchar(n) whenever its length is another one
    Eliminar,
    EliminarConDefecto, // its default constraint is removed before the table's drops
    Crear,              // a whole table with its indexes
};

enum class Filas { Todas, UnaYDos };

class Ejecucion;

// One row of a table's change list.
struct Cambio {
    QString columna; // for Crear, the table
    QString tipo;    // as the ADD or ALTER writes it; for Crear, the column list
    QString defecto; // the DEFAULT clause's value; empty = none
    QString inicial; // what the UPDATE after the ADD writes, as SQL; empty = no UPDATE
    Guarda guarda = Guarda::SondearAgregar;
    bool aviso = false; // sets `esquemacambiado`
    Filas filas = Filas::Todas;
    QString consulta;                        // the name the default-constraint lookup writes, when it differs
    QStringList indices;                     // for Crear: each index is named after its column
    void (*migracion)(Ejecucion&) = nullptr; // runs in place of the UPDATE

    Cambio conAviso() const;
    Cambio enFilasUnaYDos() const;
};

// The kinds of change, as the lists write them.
Cambio agregar(const QString& columna, const QString& tipo, const QString& defecto = {},
               const QString& inicial = {});
// A number column whose rows that exist get its default.
Cambio agregarConValor(const QString& columna, const QString& tipo, int valor);
Cambio agregarSiFalta(const QString& columna, const QString& tipo, const QString& defecto = {});
Cambio aTextoLargo(const QString& columna);
Cambio ensanchar(const QString& columna, int ancho);
Cambio eliminar(const QString& columna);
Cambio eliminarConDefecto(const QString& columna, const QString& consulta = {});
Cambio crear(const QString& tabla, const QString& columnas, const QStringList& indices = {});

struct ListaCambios {
    QString tabla;
    std::vector<Cambio> cambios;
};

// One stretch of the run: the next `cantidad` changes of a table's list, after an action of its own
// when there is one; the action's false leaves those changes out of this run.
struct Tramo {
    QString tabla;
    int cantidad = 0;
    bool (*accion)(Ejecucion&) = nullptr;
};

// The change lists of every table and the run order over them.
const std::vector<ListaCambios>& listasCambios();
const std::vector<Tramo>& ordenEjecucion();

// Tables whose list holds another number of changes than the run order takes from it.
QStringList listasDescuadradas();

// One run: the statements on `core::conexion`, each failure reported, the notice flag.
class Ejecucion {
public:
    Ejecucion();
    void correr(const std::vector<Tramo>& orden);
    bool cambioEsquema() const { return esquemacambiado_ == 1; }

    // The next `cantidad` changes of `tabla`: the default-constraint lookups among them first.
    void serie(const QString& tabla, int cantidad);

    // Each reports its failure and then tells it by its result.
    bool ejecutar(const QString& sql);
    std::optional<int> contar(const QString& sql);
    bool abrir(platform::db::Registros& rs, const QString& sql);
    void marcarAviso() { esquemacambiado_ = 1; }

    // Whether the column or table exists, from the run's reading of the catalogue; nothing when
    // the probe failed.
    std::optional<bool> hayColumna(const QString& tabla, const QString& columna);
    std::optional<bool> hayTabla(const QString& tabla);

private:
    struct ColumnaLeida {
        QString tipo; // lower case
        int ancho = 0;
    };
    using TablaLeida = std::map<QString, ColumnaLeida>; // by lower-case column name

    std::vector<const Cambio*> tomar(const QString& tabla, int cantidad);
    void aplicar(const QString& tabla, const Cambio& cambio);
    void sondearAgregar(const QString& tabla, const Cambio& cambio);
    void rellenar(const QString& tabla, const Cambio& cambio);
    void quitarDefecto(const QString& tabla, const Cambio& cambio);

    // The catalogue is read once per run and answers every probe; the run's own changes read
    // their table again, and a schema statement of an action reads everything again.
    bool catalogoLeido();
    void releer(const QString& tabla);
    const ColumnaLeida* columnaLeida(const QString& tabla, const QString& columna) const;
    std::optional<bool> falta(const QString& tabla, const Cambio& cambio);
    bool ejecutarTodas(const QStringList& sentencias);

    std::map<QString, const ListaCambios*> listas_;
    std::map<QString, std::size_t> siguiente_;
    short esquemacambiado_ = 0;
    std::optional<std::map<QString, TablaLeida>> catalogo_; // by lower-case table name
    bool vigente_ = false;
};

// The probe of one column, as every column guard writes it.
QString consultaColumna(const QString& tabla, const QString& columna);

} // namespace schema::sqlserver
