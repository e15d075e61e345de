#pragma once

#include <QPixmap>
#include <QString>
#include <vector>

namespace platform::controles {

// Pictures by key and by number (from 1), in the order they were added.
class ListaImagenes {
public:
    // Adds a picture; a key already in the list raises 35602. Returns its number.
    int agregar(const QString& clave, const QPixmap& imagen);
    // 35601 for a key that is not in the list, 35600 for a number that is not.
    const QPixmap& imagen(const QString& clave) const;
    const QPixmap& imagen(int numero) const;
    bool contiene(const QString& clave) const;
    int cantidad() const { return int(imagenes_.size()); }
    void limpiar() { imagenes_.clear(); }

private:
    std::vector<std::pair<QString, QPixmap>> imagenes_;
};

} // namespace platform::controles
