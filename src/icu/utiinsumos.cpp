#include "icu/utiinsumos.h"

#include <QFormLayout>
#include <QLineEdit>

namespace icu {

utiinsumos::utiinsumos() {
    setWindowTitle(QStringLiteral("Insumos"));
    auto* disposicion = new QFormLayout(this);
    cantidad = new QLineEdit(this);
    cantidad->setObjectName(QStringLiteral("cantidad"));
    disposicion->addRow(QStringLiteral("Cantidad:"), cantidad);
}

} // namespace icu
