#include "core/errores_ui.h"

#include "platform/dialogos.h"

#include <QtGlobal>
#include <exception>

namespace core {

platform::Error comoError(const std::exception& excepcion) {
    if (const auto* propio = dynamic_cast<const platform::Error*>(&excepcion)) return *propio;
    return platform::Error(numeroErrorInterno, QString::fromLocal8Bit(excepcion.what()));
}

platform::Error comoError(std::exception_ptr excepcion) {
    try {
        std::rethrow_exception(excepcion);
    } catch (const std::exception& e) {
        return comoError(e);
    } catch (...) {
        return platform::Error(numeroErrorInterno, QStringLiteral("Error desconocido."));
    }
}

void mostrarError(const platform::Error& error) {
    namespace d = platform::dialogos;
    d::mensaje(error.textoMensaje(), d::Botones::Aceptar, d::Icono::Critico, QStringLiteral("Error..."));
}

bool ejecutarManejador(const std::function<void()>& manejador) noexcept {
    try {
        manejador();
        return true;
    } catch (...) {
        const platform::Error error = comoError(std::current_exception());
        try {
            mostrarError(error);
        } catch (...) {
            // Only a broken dialog script gets here; the error still must not escape.
            qCritical("%s", error.what());
        }
        return false;
    }
}

} // namespace core
