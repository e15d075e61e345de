// The webcam capture window over a frame source of the test's own: preview, one frame through the
// clipboard into a JPEG file, and one capture window at a time.

#include "core/captura.h"
#include "platform/camara.h"
#include "platform/dialogos.h"

#include <QApplication>
#include <QClipboard>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

namespace camara = platform::camara;

// Delivers one fixed picture as soon as it starts, as a camera delivers its frames.
class FuenteFija : public camara::Fuente {
public:
    explicit FuenteFija(QImage imagen) : imagen_(std::move(imagen)) {}
    void iniciar(std::function<void(const QImage&)> cuadro) override { cuadro(imagen_); }

private:
    QImage imagen_;
};

QImage cuadroDePrueba() {
    QImage imagen(64, 48, QImage::Format_RGB32);
    imagen.fill(QColor(20, 120, 200));
    return imagen;
}

class Captura : public ::testing::Test {
protected:
    void SetUp() override {
        platform::dialogos::usarGuion();
        caja_.resize(167, 159);
        indices_.clear();
    }
    void TearDown() override {
        core::cerrarcaptura();
        camara::usarFuente({});
        QApplication::clipboard()->clear();
    }
    void usarCuadro(const QImage& imagen) {
        camara::usarFuente([this, imagen](int indice) {
            indices_.push_back(indice);
            return std::make_unique<FuenteFija>(imagen);
        });
    }

    QWidget caja_;
    QTemporaryDir carpeta_;
    std::vector<int> indices_;
};

TEST_F(Captura, LaVistaPreviaMuestraElCuadroEscaladoALaCaja) {
    usarCuadro(cuadroDePrueba());
    core::iniciarcaptura(caja_);
    ASSERT_TRUE(core::ventanacaptura);
    EXPECT_EQ(core::ventanacaptura->objectName(), QStringLiteral("WebcamCapture"));
    EXPECT_EQ(core::ventanacaptura->parentWidget(), &caja_);
    EXPECT_EQ(core::ventanacaptura->geometry(), QRect(0, 0, 167, 159));
    EXPECT_EQ(indices_, std::vector<int>{0});
    QTRY_VERIFY_WITH_TIMEOUT(!core::ventanacaptura->pixmap().isNull(), 2000);
    EXPECT_EQ(core::ventanacaptura->pixmap().size(), QSize(167, 159));
}

TEST_F(Captura, UnCuadroQuedaComoJpegYElPortapapelesVacio) {
    usarCuadro(cuadroDePrueba());
    QApplication::clipboard()->setText(QStringLiteral("lo que había"));
    core::iniciarcaptura(caja_);
    const QString ruta = carpeta_.filePath(QStringLiteral("Foto7"));
    core::capturarimagen(ruta);
    QImageReader lector(ruta);
    lector.setDecideFormatFromContent(true);
    EXPECT_EQ(lector.format(), QByteArray("jpeg"));
    EXPECT_EQ(lector.read().size(), QSize(64, 48));
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    EXPECT_TRUE(QApplication::clipboard()->image().isNull());
    EXPECT_FALSE(core::ventanacaptura);
    EXPECT_TRUE(caja_.findChildren<camara::VentanaCaptura*>().isEmpty());
    EXPECT_TRUE(platform::dialogos::mostrados().empty());
}

TEST_F(Captura, SinCamaraLaVistaQuedaEnBlancoYNoSeGuardaNada) {
    camara::usarFuente([](int) { return std::unique_ptr<camara::Fuente>(); });
    core::iniciarcaptura(caja_);
    QTest::qWait(50);
    ASSERT_TRUE(core::ventanacaptura);
    EXPECT_TRUE(core::ventanacaptura->pixmap().isNull());
    core::cerrarcaptura();
    EXPECT_FALSE(core::ventanacaptura);
    EXPECT_TRUE(caja_.findChildren<camara::VentanaCaptura*>().isEmpty());
}

TEST_F(Captura, UnaSolaVentanaDeCapturaALaVez) {
    usarCuadro(cuadroDePrueba());
    QWidget otra;
    otra.resize(100, 80);
    core::iniciarcaptura(caja_);
    core::iniciarcaptura(otra);
    EXPECT_TRUE(caja_.findChildren<camara::VentanaCaptura*>().isEmpty());
    EXPECT_EQ(otra.findChildren<camara::VentanaCaptura*>().size(), 1);
}

} // namespace
