#pragma once

#include <QImage>
#include <QLabel>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

// The video capture window of the webcam: it connects a capture device, previews it inside a parent
// widget, grabs one frame and hands it on through the system clipboard, as the capture messages of
// the original did.
namespace platform::camara {

// Where frames come from: a camera of the system, or what a test puts in its place.
class Fuente {
public:
    virtual ~Fuente() = default;
    // From now on each new frame goes to `cuadro`, on the user-interface thread. A source without a
    // device never calls it.
    virtual void iniciar(std::function<void(const QImage&)> cuadro) = 0;
};

// The source for the device of that index (0 the first camera).
using FabricaFuente = std::function<std::unique_ptr<Fuente>(int indice)>;
// Tests put a source of their own in place of the cameras; an empty factory brings them back.
void usarFuente(FabricaFuente fabrica);

class VentanaCaptura : public QLabel {
public:
    // A visible child of `padre` at `zona` (pixels), named `nombre`.
    VentanaCaptura(const QString& nombre, QWidget& padre, const QRect& zona);
    ~VentanaCaptura() override;

    void conectarControlador(int indice);
    void desconectarControlador();
    bool conectada() const { return fuente_ != nullptr; }
    void fijarVistaPrevia(bool activa);
    void fijarRitmo(int milisegundos); // between two preview pictures
    void fijarEscala(bool escalar);    // the preview fills the window
    // Keeps the latest frame as the grabbed one; a null picture when none arrived.
    void tomarCuadro();
    // Puts the grabbed frame on the system clipboard as a picture; nothing without one.
    void copiarCuadro();

private:
    void pintar();

    std::unique_ptr<Fuente> fuente_;
    QImage ultimo_;
    QImage tomado_;
    QTimer ritmo_;
    bool escalar_ = false;
};

} // namespace platform::camara
