#pragma once

#include <QString>
#include <cstdint>

// One setting each, read fresh at every call, with the same conversion and default for every
// caller. The `Config` getters query `core::conexion`; the others re-read `setup.dat` into
// `registrosetup`. Errors (a missing file, an unreadable table, a NULL in a boolean column) go to
// the caller as platform::Error.
namespace core {

// From `Config`
bool leerselecusuario();
std::int16_t leersumfpp(); // 0 when not a number
bool leeractualizarstock();
bool ocultarsaldos(); // balances hidden from the active user, a professional

// From `setup.dat`
std::int16_t leertimeragenda(); // seconds, 10 unless 1 to 60
std::int16_t leertimerchat();   // seconds, 5 unless 1 to 60
std::int16_t leerinfoadicional();
std::int16_t sucursalactiva(); // 1 unless above 0
QString rutaencabezado();      // "/Imagenes/encabezado[2-10]", to follow `carpetadatos`
std::int32_t usuarioactivo();
std::int16_t leertipohojarecibo();
QString leerimpresoraticket(); // trimmed of spaces; codes 0 are kept
std::int16_t leerenviowhatsapp();
std::int16_t leersincrosucuractiva();
std::int16_t leernosubirplantillaweb();
std::int16_t leeropcionrezozozadu(); // 0 when the character is not a digit

} // namespace core
