#pragma once

#include "core/ubicacion.h"
#include "core/ventanas.h"

#include <QString>
#include <QWidget>

namespace agenda {

// Prepares a dialog and shows it with its opener disabled. A failure on the way unloads the dialog,
// gives the opener back and goes on to the standard error box.
template <class D, class F> void abrirDialogo(core::Ventana& abridor, F preparar) {
    try {
        D& dialogo = core::ventana<D>();
        core::centrarventana(dialogo);
        preparar(dialogo);
        core::mostrarDeshabilitando(abridor, dialogo);
    } catch (...) {
        if (auto* dialogo = core::cargada<D>()) dialogo->descargar();
        abridor.widget().setEnabled(true);
        throw;
    }
}

// What a dialog of the appointment books does as it unloads: gives back the window that opened it, by
// its marker ("1" the day view, which also resumes its refresh; otherwise the all-agendas window).
void devolverAbridor(const QString& marca);

} // namespace agenda
