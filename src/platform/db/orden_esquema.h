#pragma once

#include "platform/db/catalogo.h"

#include <optional>
#include <variant>

namespace platform::db {

// A schema statement (CREATE TABLE, ALTER TABLE, CREATE INDEX, DROP ...) read from its text in
// either dialect, so that both engines carry it out through their catalogue with the same meaning.
struct OrdenCrearTabla {
    DefinicionTabla tabla;
};
struct OrdenAgregarColumna {
    QString tabla;
    DefinicionColumna columna;
};
struct OrdenCambiarColumna {
    QString tabla;
    QString columna;
    TipoColumna tipo;
    int tamano = 0;
};
struct OrdenEliminarColumna {
    QString tabla;
    QString columna;
};
struct OrdenCrearIndice {
    QString tabla;
    DefinicionIndice indice;
};
struct OrdenEliminarIndice {
    QString tabla;
    QString indice;
};
struct OrdenEliminarTabla {
    QString tabla;
};

using OrdenEsquema =
    std::variant<OrdenCrearTabla, OrdenAgregarColumna, OrdenCambiarColumna, OrdenEliminarColumna,
                 OrdenCrearIndice, OrdenEliminarIndice, OrdenEliminarTabla>;

// No value when the text is not a schema statement.
std::optional<OrdenEsquema> analizarEsquemaJet(const QString& sql);

} // namespace platform::db
