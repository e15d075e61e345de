#pragma once

#include <QHash>
#include <QString>
#include <vector>

namespace platform::db {
class Conexion;
}

namespace consultations {

// One entry of the ICD-10 catalogue, its texts trimmed.
struct EntradaCie10 {
    int id = 0;
    QString codigo;
    QString descripcion;
    QString nivel; // the parent's code; "*0" for a root
};

// The ICD-10 catalogue in memory, read once per window load and kept in list order (parent code,
// code, description). Rows that break the shape the window relies on are left out: a code that an
// earlier row already has (letter case aside), and a row whose parent is not kept, with everything
// below it.
class CatalogoCie10 {
public:
    static const QString kRaiz; // "*0"

    CatalogoCie10() = default;
    explicit CatalogoCie10(const std::vector<EntradaCie10>& filas);
    static CatalogoCie10 leer(platform::db::Conexion& cn);

    int cantidad() const { return int(entradas_.size()); }
    const EntradaCie10& entrada(int indice) const { return entradas_[std::size_t(indice)]; }
    // The entries whose parent is `codigo` (kRaiz: the roots), in list order.
    const std::vector<int>& hijos(const QString& codigo) const;
    // -1 when no kept entry has `codigo`.
    int indice(const QString& codigo) const;
    // The entries above `indice`, the root first.
    std::vector<int> ancestros(int indice) const;
    // The subdivisions (codes holding a point) whose code or description holds `texto` as typed,
    // letter case aside; in list order.
    std::vector<int> coincidencias(const QString& texto) const;

private:
    std::vector<EntradaCie10> entradas_;
    QHash<QString, int> porCodigo_;             // folded code -> entry
    QHash<QString, std::vector<int>> porNivel_; // folded parent code -> entries
};

} // namespace consultations
