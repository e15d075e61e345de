#pragma once

#include <QString>

namespace platform::sonido {

// Plays a WAV file once, without waiting; a file or device that cannot play stays silent.
void reproducir(const QString& archivo);

} // namespace platform::sonido
