#include "platform/camara.h"

#include <QApplication>
#include <QCamera>
#include <QClipboard>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPixmap>
#include <QVideoFrame>
#include <QVideoSink>

namespace platform::camara {

namespace {

class FuenteCamara : public Fuente {
public:
    explicit FuenteCamara(int indice) {
        const auto dispositivos = QMediaDevices::videoInputs();
        if (indice < 0 || indice >= dispositivos.size()) return;
        camara_ = std::make_unique<QCamera>(dispositivos.at(indice));
        sesion_.setCamera(camara_.get());
        sesion_.setVideoSink(&sumidero_);
    }
    ~FuenteCamara() override {
        if (camara_) camara_->stop();
    }

    void iniciar(std::function<void(const QImage&)> cuadro) override {
        if (!camara_) return;
        QObject::connect(&sumidero_, &QVideoSink::videoFrameChanged, &sumidero_,
                         [cuadro = std::move(cuadro)](const QVideoFrame& marco) { cuadro(marco.toImage()); });
        camara_->start();
    }

private:
    QMediaCaptureSession sesion_;
    QVideoSink sumidero_;
    std::unique_ptr<QCamera> camara_;
};

FabricaFuente& fabrica() {
    static FabricaFuente actual;
    return actual;
}

} // namespace

void usarFuente(FabricaFuente nueva) {
    fabrica() = std::move(nueva);
}

VentanaCaptura::VentanaCaptura(const QString& nombre, QWidget& padre, const QRect& zona) : QLabel(&padre) {
    setObjectName(nombre);
    setGeometry(zona);
    setAlignment(Qt::AlignCenter);
    connect(&ritmo_, &QTimer::timeout, this, [this] { pintar(); });
    show();
}

VentanaCaptura::~VentanaCaptura() {
    desconectarControlador();
}

void VentanaCaptura::conectarControlador(int indice) {
    desconectarControlador();
    fuente_ = fabrica() ? fabrica()(indice) : std::make_unique<FuenteCamara>(indice);
    if (fuente_) fuente_->iniciar([this](const QImage& imagen) { ultimo_ = imagen; });
}

void VentanaCaptura::desconectarControlador() {
    ritmo_.stop();
    fuente_.reset();
}

void VentanaCaptura::fijarVistaPrevia(bool activa) {
    if (activa && fuente_)
        ritmo_.start();
    else
        ritmo_.stop();
}

void VentanaCaptura::fijarRitmo(int milisegundos) {
    ritmo_.setInterval(milisegundos);
}

void VentanaCaptura::fijarEscala(bool escalar) {
    escalar_ = escalar;
}

void VentanaCaptura::tomarCuadro() {
    tomado_ = ultimo_;
}

void VentanaCaptura::copiarCuadro() {
    if (!tomado_.isNull()) QApplication::clipboard()->setImage(tomado_);
}

void VentanaCaptura::pintar() {
    if (ultimo_.isNull()) return;
    const QPixmap imagen = QPixmap::fromImage(ultimo_);
    setPixmap(escalar_ ? imagen.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : imagen);
}

} // namespace platform::camara
