#pragma once

#include "platform/db/valor.h"

#include <QString>
#include <span>
#include <vector>

namespace platform::db {

// What one SELECT returned, read whole on the client. The cells lie row after row in blocks of a
// few thousand: one allocation per block rather than per row, and no block so large that the
// allocator maps fresh pages for it (which costs more than reading the rows). `columnas` and
// `tabla` are set before the first row is added and stay as they are.
class Resultado {
public:
    std::vector<QString> columnas;
    // When the query reads one table without grouping, the table; each row then carries its
    // identity (an opaque value the engine uses to find the row again: its key, or a hidden one for
    // a table without key). Empty otherwise: such a result cannot be written back.
    QString tabla;

    std::size_t cantidadFilas() const { return filas_; }
    std::span<const Valor> fila(std::size_t f) const { return {inicio(f), columnas.size()}; }
    std::span<Valor> fila(std::size_t f) { return {inicio(f), columnas.size()}; }
    const Valor& celda(std::size_t f, std::size_t columna) const { return inicio(f)[columna]; }
    const Valor& identidad(std::size_t f) const { return inicio(f)[columnas.size()]; }

    // Adds a row whose cell of column c is `leer(c)`, read in column order; after the last column,
    // `leer(columnas.size())` is the row's identity when there is a table.
    template <class Lector> void agregarFilaCon(Lector&& leer) {
        std::vector<Valor>& bloque = bloqueConLugar();
        for (std::size_t c = 0; c < anchoFila_; ++c)
            bloque.push_back(leer(c));
        ++filas_;
    }
    void agregarFila(std::vector<Valor>&& nueva, const Valor& identidad); // one value per column
    void reemplazarFila(std::size_t f, std::vector<Valor>&& nueva);
    void quitarFila(std::size_t f);

private:
    const Valor* inicio(std::size_t f) const {
        return bloques_[f >> bitsPorBloque_].data() + (f & mascara()) * anchoFila_;
    }
    Valor* inicio(std::size_t f) {
        return bloques_[f >> bitsPorBloque_].data() + (f & mascara()) * anchoFila_;
    }
    std::size_t mascara() const { return (std::size_t(1) << bitsPorBloque_) - 1; }
    std::vector<Valor>& bloqueConLugar(); // the block that takes the next row

    std::vector<std::vector<Valor>> bloques_;
    std::size_t filas_ = 0;
    // Fixed by the first row: the cells of a row, identity included, and a block's 2^bits rows.
    std::size_t anchoFila_ = 0;
    int bitsPorBloque_ = 0;
};

} // namespace platform::db
