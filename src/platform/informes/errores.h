#pragma once

namespace platform::informes {

// Error numbers of the report engine.
inline constexpr long kErrorDisenoInexistente = 31001;
inline constexpr long kErrorDisenoInvalido = 31002;
inline constexpr long kErrorSeleccionInvalida = 31003;
inline constexpr long kErrorImpresoraInexistente = 31004;
inline constexpr long kErrorArchivoNoCreado = 31005;
inline constexpr long kErrorSeccionInexistente = 31006;
inline constexpr long kErrorCampoInexistente = 31007;
inline constexpr long kErrorSinImpresora = 31008;
inline constexpr long kErrorImpresionFallida = 31009;

} // namespace platform::informes
