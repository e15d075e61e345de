#include "core/ajustes.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "platform/controles/texto_enriquecido.h"
#include "shell/anuncios.h"
#include "shell/sistema.h"
#include "shell/sistema_apertura.h"

#include <QTextCursor>
#include <QTimer>

namespace shell {

namespace {

bool baseUsable() {
    bool usable = false;
    core::ejecutarManejador([&] { usable = core::verificarbase(); });
    return usable;
}

} // namespace

void sistema::tiempo_Timer() {
    if (core::iniciocompleto == 0 || !baseUsable()) return;
    core::sinErrores([this] {
        if (tiempo) tiempo->setInterval(core::leertimerchat() * 1000);
    });
    // Lets this connection see what other workstations wrote.
    core::sinErrores(
        [] { core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Doctores] WHERE id = -99")); });
    textochat.clear();
    core::sinErrores([] { textochat = leerconversacion(); });
    if (textochat == textochatvisto) return;
    textochatvisto = textochat;
    anuncios* chat = nullptr;
    core::sinErrores([&] {
        chat = &core::ventana<anuncios>();
        chat->mostrarconversacion(textochat);
    });
    if (!chat) return;
    if (chat->isVisible()) {
        chat->enfocar();
    } else {
        core::sinErrores([chat] { chat->listardoctores(); });
        chat->mostrar();
        chat->ubicar();
    }
    chat->anuncio->moveCursor(QTextCursor::End);
    sonarchat();
}

void sistema::menchat_Click() {
    if (!apertura::baseusable() || !apertura::permitido(QStringLiteral("accesochat"))) return;
    textochat = leerconversacion();
    auto& chat = core::ventana<anuncios>();
    chat.mostrarconversacion(textochat);
    if (!chat.isVisible()) {
        chat.listardoctores();
        chat.mostrar();
        chat.ubicar();
    }
    chat.anuncio->moveCursor(QTextCursor::End);
    chat.enfocar();
    core::iniciocompleto = 1;
}

} // namespace shell
