#pragma once

#include <QString>

// The list kinds of the coded-list window: which table a kind code reads, how its items are named,
// leveled, filtered and decorated, and how its editor is captioned and laid out. Every action of
// the list window and of its editor walks this one table.
namespace catalogs {

// Families of kinds that share columns, filters and editor frames.
enum class Grupo { Comun, Cobertura, Diagnostico, Medicamento, Motivo, Estudio, Vacuna };
// The selector a kind filters on: none, the specialty (`tipoespecialidad`) or the type (`tipo`).
enum class Filtro { Ninguno, Especialidad, Tipo };

struct TipoLista {
    int codigo;
    const char* tabla;
    const char* columnaNombre;
    Grupo grupo;
    const char* titulo;    // the caption the openers give the list window
    const char* agregar;   // the editor's caption when adding
    const char* modificar; // the editor's caption when modifying

    bool dosNiveles() const;
    Filtro filtro() const;
    // The column the filter compares with the selector's index.
    const char* columnaFiltro() const;
    bool detalleMedicamento() const { return codigo == 27 || codigo == 34; }
    int largoNombre() const { return dosNiveles() ? 250 : 50; }
    bool conInformacion() const { return dosNiveles() || grupo == Grupo::Vacuna; }
    QString nombreTabla() const { return QString::fromUtf8(tabla); }
    QString nombreColumna() const { return QString::fromUtf8(columnaNombre); }
};

// The kind of a code; nullptr for 33 and any code outside the table.
const TipoLista* tipoLista(int codigo);
const TipoLista* tipoLista(const QString& codigo);

// Codes above 15 except 31, 32 and 36 hold two levels; the help texts go by the code alone.
bool dosNivelesPorCodigo(int codigo);

// The statement that fills the tree: `id`, the name, `prioridad`, `nivel` for two levels and the
// columns of the node's text and tag; the filter on `indiceFiltro` (-1 with no entry chosen).
QString consultaLista(const TipoLista& tipo, int indiceFiltro);

} // namespace catalogs
