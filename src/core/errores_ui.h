#pragma once

#include "platform/error.h"

#include <exception>
#include <functional>
#include <utility>

namespace core {

// The number shown for a failure that carries none of its own (a std::exception or anything else).
inline constexpr long numeroErrorInterno = -1;

// A failure as the system shows it: its own number and text, or numeroErrorInterno and the text.
platform::Error comoError(const std::exception& excepcion);
platform::Error comoError(std::exception_ptr excepcion);

// The standard error box: "(" number ") " description, title "Error...", critical icon, OK.
void mostrarError(const platform::Error& error);

// Runs a window's event handler. An exception abandons the action and is shown in the standard
// error box; none goes on into Qt's event loop. True when the handler ended normally.
bool ejecutarManejador(const std::function<void()>& manejador) noexcept;

// Runs a step whose failure is ignored: the steps after it run all the same.
template <class F> void sinErrores(F paso) {
    try {
        paso();
    } catch (const std::exception&) {
    }
}

// A handler ready for connect(): connect(guardar, &QPushButton::clicked, this, protegido([this] {
// guardar_Click(); })).
template <class F> auto protegido(F manejador) {
    return [manejador = std::move(manejador)] { ejecutarManejador(manejador); };
}

} // namespace core
