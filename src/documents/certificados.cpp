#include "documents/certificados.h"

#include "core/construccion.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace documents {

certificados::certificados() {
    setWindowTitle(QStringLiteral("Certificados"));
    auto* disposicion = new QVBoxLayout(this);
    const auto caja = [disposicion](const char* nombre) {
        auto* control = core::crear<QLineEdit>(QString::fromUtf8(nombre));
        disposicion->addWidget(control);
        return control;
    };
    medicamento = caja("medicamento");
    medicamento2 = caja("medicamento2");
    medicamento3 = caja("medicamento3");
    medicamento4 = caja("medicamento4");
    estudio = caja("estudio");
    estudio2 = caja("estudio2");
    estudio3 = caja("estudio3");
}

} // namespace documents
