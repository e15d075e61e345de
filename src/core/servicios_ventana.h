#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

namespace platform::controles {
class Grilla;
}

namespace core {

// What a window that scrolls with the mouse wheel offers: one call per wheel message, with the
// button and modifier flags (1 left, 2 right, 4 Shift, 8 Control, 16 middle button), the signed
// rotation (120 per notch, positive away from the user) and the pointer's screen position.
class ConRueda {
public:
    virtual ~ConRueda() = default;
    virtual void MouseWheel(std::int32_t& teclas, std::int32_t& rotacion, std::int32_t& x,
                            std::int32_t& y) = 0;
};

// From its activation to its deactivation, wheel messages over the grids of `ventana` go to its
// `MouseWheel`, which does the scrolling in their place. One window at a time; a window that is
// no ConRueda gets no hook.
// Opens the program's help file at a page: in a CHM viewer when one is installed, else through the
// desktop with the page as the link's fragment. Without the file, or with nothing that opens it,
// a message names the file instead.
void abrirayuda(const QString& pagina);
QString textoSinAyuda(const QString& archivo);
QString textoSinVisorDeAyuda(const QString& archivo);

void activarrueda(QWidget& ventana);
void desactivarrueda();

// The scroll of the wheel windows: three rows down for a rotation of 0 or less (the top row at
// most the last row), three rows up for a positive one (at least the first data row).
void desplazargrilla(platform::controles::Grilla& grilla, std::int32_t rotacion);

// The user's password as a confirmation of a money operation, in the masked input box under the
// program's title. No value when cancelled.
std::optional<QString> pedirclaveusuario();

// A user or professional chosen for an action (`id` above 0) who belongs to no branch: asks whether
// to go on anyway. False when the answer is No.
bool continuarsinsucursal(std::int32_t id);

// Writes `imagen` as a JPEG file at `ruta` (no extension added). On failure shows
// "(" status ") No se pudo guardar la imagen." under "Error..." and goes on.
void guardarjpg(const QImage& imagen, const QString& ruta, std::uint8_t calidad);

} // namespace core
