#include "history/listas_antecedentes.h"

#include "core/construccion.h"
#include "platform/controles/lista.h"

#include <QFormLayout>
#include <QPushButton>

namespace history {

platform::controles::Lista* agregarlista(QFormLayout& disposicion, const QString& nombre,
                                         const QString& rotulo) {
    auto* lista = core::crear<platform::controles::Lista>(nombre);
    disposicion.addRow(rotulo, lista);
    return lista;
}

QPushButton* agregareliminar(QFormLayout& disposicion, const QString& nombre) {
    auto* boton = core::crear<QPushButton>(nombre, QStringLiteral("Eliminar"));
    disposicion.addRow(QString(), boton);
    return boton;
}

} // namespace history
