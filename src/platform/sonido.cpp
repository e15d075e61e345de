#include "platform/sonido.h"

#include <QCoreApplication>
#include <QSoundEffect>
#include <QUrl>

namespace platform::sonido {

void reproducir(const QString& archivo) {
    // One effect for the process: a new sound replaces the one still playing.
    static QSoundEffect* efecto = new QSoundEffect(QCoreApplication::instance());
    const QUrl fuente = QUrl::fromLocalFile(archivo);
    if (efecto->source() != fuente) efecto->setSource(fuente);
    efecto->play();
}

} // namespace platform::sonido
