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

// The texts are escaped so that `\`, `{` and `}` show as typed.
void historiaclinicanew::agregarparrafos(const QStringList& textos) {
    for (const QString& texto : textos) {
        const bool vacio = this->texto->texto().isEmpty();
        this->texto->asignarInicioSeleccion(int(this->texto->texto().size()));
        const QByteArray rtf = platform::rtf::escaparTexto(texto);
        this->texto->insertarRtf(vacio ? "{" + rtf + "}" : "{\\par " + rtf + "}");
    }
}

} // namespace history
