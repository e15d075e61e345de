#include "icu/utiinsumos.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace icu {

utiinsumos::utiinsumos() {
    setWindowTitle(QStringLiteral("Insumos"));
    auto* disposicion = new QFormLayout(this);
    cantidad = new QLineEdit(this);
    cantidad->setObjectName(QStringLiteral("cantidad"));
    disposicion->addRow(QStringLiteral("Cantidad:"), cantidad);
    for (auto [rotulo, nombre] :
         {std::pair{&tipoinsumo, "tipoinsumo"}, {&detalle, "detalle"}, {&idinsumo, "idinsumo"}}) {
        *rotulo = new QLabel(this);
        (*rotulo)->setObjectName(QString::fromUtf8(nombre));
        disposicion->addRow(*rotulo);
    }
}

} // namespace icu
