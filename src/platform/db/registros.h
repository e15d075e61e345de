#pragma once

#include "platform/db/conexion.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace platform::db {

// A record list: the rows of one SELECT, read whole on the client (static cursor), so the row
// count is exact. Positions count from 1. Rows of a one-table selection can be added, changed and
// deleted; on an empty selection such as "WHERE id = 0" a new row is added and, after
// `actualizar`, holds its generated key.
class Registros {
public:
    Registros() = default;
    Registros(Conexion& conexion, const QString& sql, const std::vector<Valor>& valores = {}) {
        abrir(conexion, sql, valores);
    }

    void abrir(Conexion& conexion, const QString& sql, const std::vector<Valor>& valores = {});
    void cerrar();
    bool abierto() const { return motor_ != nullptr; }

    int cantidad() const; // rows visible through the filter
    bool fin() const;     // past the last row (also true when empty)
    bool inicio() const;  // before the first row (also true when empty)
    void moverPrimero();
    void moverUltimo();
    void moverSiguiente();
    void moverAnterior();
    void irA(int posicion); // from 1
    int posicion() const;   // from 1; 0 when before the first or past the last row

    int cantidadCampos() const;
    QString nombreCampo(int indice) const;
    bool tieneCampo(const QString& nombre) const;
    // By name, without letter case. The value stays as read until the record list moves to another
    // row, changes, requeries or closes: keep a copy to use it past that.
    const Valor& valor(const QString& campo) const;
    const Valor& valor(const char* campo) const; // a UTF-8 name, found without building a QString
    const Valor& operator[](const QString& campo) const { return valor(campo); }
    const Valor& operator[](const char* campo) const { return valor(campo); }
    // By position from 0: the items of a selection that share a name (two unnamed expressions).
    const Valor& valorEn(int indice) const;
    void asignar(const QString& campo, const Valor& valor);

    void agregarNuevo(); // a new row becomes current; written by `actualizar`
    void actualizar();   // writes the new or changed current row
    void cancelarActualizacion();
    void eliminar();    // deletes the current row from its table
    void reconsultar(); // runs the query again

    // Client-side filter and sort over the rows read; an empty filter shows every row again.
    void filtrar(std::function<bool(const Registros&)> condicion);
    void quitarFiltro();
    // "col", "col DESC", "a, b DESC": as the record lists' sort text; NULL first ascending.
    void ordenar(const QString& criterio);

private:
    void requiereFila() const;
    void requiereTabla() const;
    int indiceCampo(const QString& nombre) const;
    int indiceCampo(const char* nombre) const;
    template <class Nombre> int buscarCampo(const Nombre& nombre) const;
    const Valor& celda(std::size_t campo) const;
    std::size_t filaActual() const; // row number in resultado_
    void aplicarVista();
    void antesDeMover();
    void terminarEdicion();
    void quitarFila(std::size_t fila);

    std::shared_ptr<Motor> motor_;
    QString sql_;
    std::vector<Valor> valores_;
    Resultado resultado_;
    std::vector<int> vista_; // row numbers of `resultado_` in filter and sort order
    int actual_ = 0;         // index into vista_; -1 = before first, size = past last
    std::function<bool(const Registros&)> filtro_;
    QString orden_;
    // Pending edit of the current or new row
    bool editando_ = false;
    bool nuevo_ = false;
    std::vector<Valor> edicion_;
    std::vector<bool> cambiados_;
    int actualAntesDeNuevo_ = 0;
    bool borrado_ = false;        // the current row was deleted; the next move leaves it
    int filaEvaluada_ = -1;       // the row the filter is looking at, while it runs
    mutable int ultimoCampo_ = 0; // last column found by name: most reads repeat a few names
    // Names the code reads by literal, by address: a walk reads the same few names on every row.
    struct NombreRecordado {
        const char* direccion = nullptr;
        std::string texto;
        int indice = 0;
    };
    mutable std::array<NombreRecordado, 8> recordados_;
    mutable std::size_t proximoRecordado_ = 0;
    mutable std::size_t siguienteProbado_ = 0; // names are read in the same order row after row
};

} // namespace platform::db
