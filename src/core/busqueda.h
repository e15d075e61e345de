#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace platform::controles {
class Combo;
class Lista;
} // namespace platform::controles

namespace core {

// The type-ahead search state, shared by every list that uses it.
inline QString textobusquedalista;
inline double horaultimatecla = 0; // the latest key's clock reading, yyyymmddhhnnss as a number

// Extends the search text with the key just typed (a Windows-1252 code, which is the Unicode one
// for every accepted character; 8 is backspace) and selects the first entry that contains it,
// without regard to case. The text starts over after a pause or a backspace. `ahora` is the
// workstation's clock.
void buscarenlista(char16_t tecla, platform::controles::Lista& lista,
                   const QDateTime& ahora = QDateTime::currentDateTime());
void buscarenlista(char16_t tecla, platform::controles::Combo& lista,
                   const QDateTime& ahora = QDateTime::currentDateTime());

// The patient's appointments as lines "MARTES    14/05/2024 a las 09:30 con Name (Asistió)",
// joined by CR LF; empty when there are none. `profesional`: an id, 0 for all (the lines then
// name the professional), -1 for the unidentified one. `modo`: 0 upcoming ones not attended, -1
// all from 60 days back with their state, any other value all from now on.
QString listarturnospaciente(std::int32_t nrohc, std::int32_t profesional, std::int16_t modo);
// The same as of `ahora` rather than the workstation's clock.
QString listarturnospaciente(std::int32_t nrohc, std::int32_t profesional, std::int16_t modo,
                             const QDateTime& ahora);

} // namespace core
