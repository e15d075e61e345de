#pragma once

#include <QStringList>
#include <vector>

// The permission columns of `Lista Doctores` as the users window shows, loads and saves them.
namespace users::permisos {

struct Permiso {
    const char* nombre; // column and check box
    const char* titulo;
    const char* padre; // the right it depends on; nullptr for none
    bool alAgregar;    // ticked for a new user
};

// The 58 rights in loading order: every dependent right right after its parent.
const std::vector<Permiso>& todos();

// What the window does to the dependent controls when a parent box changes.
enum class Modo {
    Sigue,    // children take the parent's value and are enabled exactly while it is ticked
    Habilita, // children are enabled while the parent is ticked; they are never ticked by it
    Excluye,  // children are unticked and disabled while the parent is ticked, ticked and enabled after
};

struct Regla {
    const char* padre;
    std::vector<const char*> hijos;
    Modo modo;
    const char* hijoSinMarcar = nullptr; // a child of Sigue enabled but left unticked
    std::vector<const char*> opciones =
        {}; // period options: the first selected while ticked, all cleared after
};

const std::vector<Regla>& reglas();

// The fixed lists whose position is what the columns store.
const QStringList& gruposEspecialidad();   // `idespecialidad`, 105 entries
const QStringList& familiasEnfermedades(); // `tipoespecialidadactiva`, 23 entries

} // namespace users::permisos
