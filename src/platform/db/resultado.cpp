#include "platform/db/resultado.h"

#include <algorithm>
#include <iterator>

namespace platform::db {

namespace {

constexpr std::size_t kCeldasPorBloque = 2048; // 64 KiB of cells
constexpr std::size_t kFilasPrimerBloque = 4;  // most results have a few rows: the first block grows

} // namespace

std::vector<Valor>& Resultado::bloqueConLugar() {
    if (filas_ == 0) {
        anchoFila_ = columnas.size() + (tabla.isEmpty() ? 0 : 1);
        bitsPorBloque_ = 0;
        while ((std::size_t(2) << bitsPorBloque_) * std::max<std::size_t>(anchoFila_, 1) <= kCeldasPorBloque)
            ++bitsPorBloque_;
    }
    const std::size_t indice = filas_ >> bitsPorBloque_;
    if (indice == bloques_.size()) {
        const std::size_t filasDelBloque = std::size_t(1) << bitsPorBloque_;
        bloques_.emplace_back().reserve(
            anchoFila_ * (indice == 0 ? std::min(kFilasPrimerBloque, filasDelBloque) : filasDelBloque));
    }
    return bloques_[indice];
}

void Resultado::agregarFila(std::vector<Valor>&& nueva, const Valor& identidad) {
    nueva.resize(columnas.size());
    agregarFilaCon([&](std::size_t c) -> Valor {
        if (c < nueva.size()) return std::move(nueva[c]);
        return identidad;
    });
}

void Resultado::reemplazarFila(std::size_t f, std::vector<Valor>&& nueva) {
    nueva.resize(columnas.size());
    std::move(nueva.begin(), nueva.end(), fila(f).begin());
}

// The rows after `f` move up one place, from each block into the one before it.
void Resultado::quitarFila(std::size_t f) {
    const auto ancho = std::ptrdiff_t(anchoFila_);
    std::size_t b = f >> bitsPorBloque_;
    const auto desde = bloques_[b].begin() + std::ptrdiff_t(f & mascara()) * ancho;
    bloques_[b].erase(desde, desde + ancho);
    for (; b + 1 < bloques_.size(); ++b) {
        std::vector<Valor>& siguiente = bloques_[b + 1];
        std::move(siguiente.begin(), siguiente.begin() + ancho, std::back_inserter(bloques_[b]));
        siguiente.erase(siguiente.begin(), siguiente.begin() + ancho);
    }
    --filas_;
    if ((filas_ & mascara()) == 0 && bloques_.size() > (filas_ >> bitsPorBloque_)) bloques_.pop_back();
}

} // namespace platform::db
