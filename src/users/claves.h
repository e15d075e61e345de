#pragma once

#include <QString>
#include <cstdint>

namespace users {

// Text to store in the password column for a typed password, trimmed of spaces first: salted
// PBKDF2-HMAC-SHA256, "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>"; empty text when the
// password is empty (the user has none).
QString cifrarclave(const QString& clave);

// True when what was typed, trimmed of spaces, matches what is stored: an empty stored value takes
// only an empty text; a hash made by cifrarclave is recomputed with its salt; a legacy plain-text
// value is compared as text, trimmed (those are rehashed at the next successful login). Case counts.
bool comprobarclave(const QString& escrita, const QString& guardada);

// True when the stored value is a non-empty legacy plain-text password.
bool esclaveantigua(const QString& guardada);

// The login boxes can take it: at most kLargoMaximoClave characters, codes 48..122 only.
bool clavevalida(const QString& clave);

inline constexpr int kLargoMaximoClave = 20;

// After `escrita` passed the check against a legacy plain-text `guardada`, stores its hash in row `id`
// of `Lista Doctores`. A failure is ignored: the plain value still works and is hashed at the next.
void rehacerclaveantigua(std::int32_t id, const QString& escrita, const QString& guardada) noexcept;

} // namespace users
