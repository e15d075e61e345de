#pragma once

#include "platform/db/catalogo.h"
#include "platform/db/registros.h"

#include <QString>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

// The machinery that walks the declared stages of the Jet upgrade steps: probes, creations,
// first values of added columns and the two column widenings.
namespace schema {

using platform::db::TipoColumna;
using platform::db::Valor;

// How the rows that exist get the first value of a column added in this run.
enum class FormaRelleno {
    Ninguna,
    Sentencia,  // "UPDATE [tabla] SET columna = valor", no WHERE
    UltimaFila, // the last row of the one-row settings table, through a record list
    CadaFila,   // every row, visited by position through a record list
};

enum class Indice { Ninguno, Simple, Unico };

// One row of a stage's column table. A family (`desde` > 0) stands for prefix1 .. prefixN.
struct Columna {
    QString nombre;
    TipoColumna tipo = TipoColumna::Integer;
    int tamano = 0;
    std::optional<Valor> defecto;
    bool nulable = true;
    bool autoincremento = false;
    Indice indice = Indice::Ninguno;
    FormaRelleno relleno = FormaRelleno::Ninguna;
    Valor valorInicial;
    int desde = 0;
    int hasta = 0;
    bool marcaCambio = true; // its addition sets `esquemacambiado`

    Columna indexada() const;
    Columna sinDefecto() const;
    Columna familia(int primero, int ultimo) const;
    Columna sentencia(const Valor& valor) const;
    Columna ultimaFila(const Valor& valor) const;
    Columna cadaFila(const Valor& valor) const;
    Columna sinMarcarCambio() const;

private:
    Columna conRelleno(FormaRelleno forma, const Valor& valor) const;
};

// The kinds of column, each with the properties it is created with.
Columna identidad(); // `id`: self-numbering, unique index `id`
Columna corto(const QString& nombre, int defecto = 0);
Columna entero(const QString& nombre, int defecto = 0);
Columna simple(const QString& nombre);
Columna doble(const QString& nombre);
Columna fecha(const QString& nombre);
Columna booleano(const QString& nombre, bool defecto);
Columna texto(const QString& nombre, int tamano);
Columna memo(const QString& nombre);
// A picture: not nullable, so the rows that exist get empty bytes, never NULL.
Columna imagen(const QString& nombre);
// What every table of one patient's records begins with: `id` and the indexed patient number `NroPaci`.
std::vector<Columna> clavePaciente();

struct TablaNueva {
    QString nombre;
    std::vector<Columna> columnas;
    // Rows the table starts with, written right after it was created.
    std::function<void()> alCrear;
    bool marcaCambio = true; // its creation sets `esquemacambiado`

    TablaNueva sinMarcarCambio() const;
};

// One walk of the table list for the group, then each missing table created in order.
struct CrearTablas {
    std::vector<TablaNueva> tablas;
};

// One walk of the table's columns, the missing ones added in order, then their first values.
struct AgregarColumnas {
    QString tabla;
    std::vector<Columna> columnas;
    // Runs after the additions and before the first values, given the names added in this run.
    std::function<void(const std::vector<QString>&)> alAgregar;
};

// A text column narrower than `ancho` is replaced by a new one of that width that keeps every
// value: <columna>tempo is added and filled, the old column becomes <columna>SinUso, and
// <columna>tempo takes the old name.
struct Ensanchar {
    QString tabla;
    QString columna;
    int ancho = 0;
    FormaRelleno copia = FormaRelleno::CadaFila; // UltimaFila or CadaFila
};

// A Jet type change of a column that keeps its values, run when the column's current definition
// calls for it. The column must exist.
struct CambiarTipo {
    QString tabla;
    QString columna;
    std::function<bool(const platform::db::DefinicionColumna&)> hayQueCambiar;
    QString tipoNuevo; // as Jet DDL writes it: "Memo", "TEXT(15)"
    bool marcaCambio = true;

    CambiarTipo sinMarcarCambio() const;
};

// To long text, unless it already is.
CambiarTipo aTextoLargo(const QString& tabla, const QString& columna);
// To `nuevo` characters, only from exactly `ancho`.
CambiarTipo ensancharSiMide(const QString& tabla, const QString& columna, int ancho, int nuevo);
// To `ancho` characters, from any narrower width.
CambiarTipo ensancharHasta(const QString& tabla, const QString& columna, int ancho);

using Accion = std::function<void()>;
using Paso = std::variant<CrearTablas, AgregarColumnas, Ensanchar, CambiarTipo, Accion>;

// A stage runs in one transaction: a failure leaves none of its changes behind.
using Etapa = std::vector<Paso>;

void ejecutarEtapas(const std::vector<Etapa>& etapas);

// The columns of `a` followed by those of `b`.
std::vector<Columna> unidas(std::vector<Columna> a, const std::vector<Columna>& b);

// Helpers the declared actions share with the engine.
bool mismoNombre(const QString& a, const QString& b);
std::vector<bool> sondearColumnas(const QString& tabla, const std::vector<QString>& nombres);
int cantidadFilas(const QString& tabla);
void escribirUltimaFila(const QString& tabla, const std::function<void(platform::db::Registros&)>& escribir);
void escribirCadaFila(const QString& tabla, const std::function<void(platform::db::Registros&)>& escribir);

} // namespace schema
