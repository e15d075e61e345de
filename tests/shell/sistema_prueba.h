#pragma once

// The one recording double of the main window: the real window with its start-up steps, timers and
// close-down left out, recording what the other windows ask of it.

#include "core/ventanas.h"
#include "shell/sistema.h"

#include <QStringList>
#include <QTimer>

namespace prueba {

class sistemaprueba : public shell::sistema {
public:
    sistemaprueba() {
        tiempo->stop();
        timerbackup->stop();
    }

    void Form_Load() override {}
    void Form_Unload() override {}
    void activarbotonesmenu() override { ++botonesactivados; }
    void menagendas_Click() override { inicios << QStringLiteral("agendas"); }
    void menpacientes_Click() override { inicios << QStringLiteral("pacientes"); }
    void abrirconfiguracion(const QString& accion) override { configuraciones << accion; }

    // The main window is this double from now on, or the real one again.
    static void usar() { core::fabricarComo<shell::sistema, sistemaprueba>(); }
    static void dejar() { core::fabricarComo<shell::sistema, shell::sistema>(); }

    int botonesactivados = 0;
    QStringList inicios;
    QStringList configuraciones;
};

} // namespace prueba
