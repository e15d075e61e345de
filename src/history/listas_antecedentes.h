#pragma once

#include <QString>

class QFormLayout;
class QPushButton;

namespace platform::controles {
class Lista;
}

namespace history {

// The antecedents windows lay out each list under its caption with its "Eliminar" button beneath.
platform::controles::Lista* agregarlista(QFormLayout& disposicion, const QString& nombre,
                                         const QString& rotulo);
QPushButton* agregareliminar(QFormLayout& disposicion, const QString& nombre);

} // namespace history
