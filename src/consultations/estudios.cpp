#include "consultations/estudios.h"

#include "core/construccion.h"

#include <QLabel>
#include <QVBoxLayout>

namespace consultations {

estudios::estudios() {
    setWindowTitle(QStringLiteral("Estudios"));
    auto* disposicion = new QVBoxLayout(this);
    for (QLabel** rotulo : {&idtipolab, &idcatelab, &idestulab})
        disposicion->addWidget(*rotulo = core::crear<QLabel>(QString(), QStringLiteral("0")));
    idtipolab->setObjectName(QStringLiteral("idtipolab"));
    idcatelab->setObjectName(QStringLiteral("idcatelab"));
    idestulab->setObjectName(QStringLiteral("idestulab"));
    disposicion->addWidget(nomestulab = core::crear<QLabel>(QStringLiteral("nomestulab")));
}

} // namespace consultations
