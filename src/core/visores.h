#pragma once

#include "core/ventanas.h"

#include <QWidget>
#include <memory>

namespace platform::informes {
class Informe;
class VisorInforme;
} // namespace platform::informes

// The nine report viewer windows. A window is loaded at the first printout of its kind and reused
// by the next ones; printouts of different kinds stay open side by side.
namespace core {

inline constexpr int kCantidadVisores = 9;

class ventanavisor : public QWidget, public Ventana {
    Q_OBJECT
public:
    ventanavisor();

    void Form_Unload() override;
    bool esHija() const override { return true; }

    platform::informes::VisorInforme* visorpaci;
    QString Tag; // the viewer number, "1" to "9"
};

// The window of viewer `numero` (1 to 9), loading it when it is not loaded.
ventanavisor& ventanasvisor(int numero);
// Shows the report in viewer `numero` under the printout's title, modeless.
void mostrarenvisor(std::shared_ptr<platform::informes::Informe> informe, int numero, const QString& titulo);
// At shut-down: every loaded viewer is unloaded.
void descargarvisores();

} // namespace core
