#pragma once

#include "platform/controles/texto_enriquecido.h"

#include <QPointer>
#include <cstdint>

// Values the list editors opened from the maintenance hub share with it.
namespace core {

// 1 while the price window may list prices: filling its insurer selector lists none before it.
inline std::int16_t precioslisto = 0;
// The rich-text box the document templates' format toolbar acts on.
inline QPointer<platform::controles::TextoEnriquecido> cajatextoactiva;

} // namespace core
