#pragma once

#include <QString>

namespace platform::db {

// Error numbers that both engines give for the same fault, so that callers and messages do not
// depend on the engine.
inline constexpr long kErrorTextoDemasiadoLargo = -2147217833;
inline constexpr long kErrorFueraDeRango = -2147217887;
inline constexpr long kErrorNuloNoPermitido = -2147467259;
inline constexpr long kErrorFilaNoEncontrada = -2147217864;  // an update or delete that found no row
inline constexpr long kErrorConexionFallida = -2147467259;
inline constexpr long kErrorBaseEnUso = -2147467259;          // exclusive use refused: another program holds it
inline constexpr long kErrorTipoNoCoincide = 13;              // a value that does not convert

} // namespace platform::db
