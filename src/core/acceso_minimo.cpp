#include "core/acceso_minimo.h"

#include "core/ajustes.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "platform/db/registros.h"

#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace core {

acceso::acceso()
    : lisusuarios(new QListWidget(this)), buscarusuario(new QLineEdit(this)),
      claveactual(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Acceso"));
    lisusuarios->setObjectName(QStringLiteral("lisusuarios"));
    buscarusuario->setObjectName(QStringLiteral("buscarusuario"));
    claveactual->setObjectName(QStringLiteral("claveactual"));
    claveactual->setEchoMode(QLineEdit::Password);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(buscarusuario);
    disposicion->addWidget(lisusuarios);
    disposicion->addWidget(claveactual);
}

void acceso::listarusuarios() {
    if (!verificarbase()) return;
    lisusuarios->clear();
    platform::db::Registros rs(
        conexion,
        QStringLiteral(
            "SELECT id,NomDoc FROM [Lista Doctores] WHERE tipo <> 2 ORDER BY prioridad DESC, NomDoc"));
    const QString buscado = buscarusuario->text().trimmed();
    const std::int32_t activo = usuarioactivo();
    for (; !rs.fin(); rs.moverSiguiente()) {
        const QString nombre = rs.valor(QStringLiteral("NomDoc")).aTexto().trimmed();
        if (!buscado.isEmpty() && !nombre.contains(buscado, Qt::CaseInsensitive)) continue;
        auto* entrada = new QListWidgetItem(nombre, lisusuarios);
        const auto id = rs.valor(QStringLiteral("id")).aEntero();
        entrada->setData(Qt::UserRole, QVariant::fromValue(id));
        if (id == activo) lisusuarios->setCurrentItem(entrada);
    }
    if (!lisusuarios->currentItem() && lisusuarios->count() > 0) lisusuarios->setCurrentRow(0);
}

} // namespace core
