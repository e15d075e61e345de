#include "history/historiaclinicanew.h"

#include "core/construccion.h"
#include "platform/controles/texto_enriquecido.h"

#include <QVBoxLayout>

namespace history {

historiaclinicanew::historiaclinicanew() {
    setWindowTitle(QStringLiteral("Historia Clínica"));
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(texto =
                               core::crear<platform::controles::TextoEnriquecido>(QStringLiteral("texto")));
}

} // namespace history
