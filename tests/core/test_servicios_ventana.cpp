#include "core/servicios_ventana.h"
#include "platform/controles/grilla.h"
#include "platform/dialogos.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

namespace dialogos = platform::dialogos;
using platform::controles::Grilla;

// A window with a grid that scrolls with the wheel, as the appointment book does.
class VentanaRueda : public QWidget, public core::ConRueda {
public:
    VentanaRueda() : lista(new Grilla(this)) {
        lista->asignarColumnas(2);
        lista->asignarFilas(31);
        resize(300, 200);
        lista->resize(300, 100);
        show();
    }

    void MouseWheel(std::int32_t& teclas, std::int32_t& rotacion, std::int32_t& x, std::int32_t& y) override {
        recibidos.push_back({teclas, rotacion, x, y});
        core::desplazargrilla(*lista, rotacion);
    }

    Grilla* lista;
    std::vector<std::array<std::int32_t, 4>> recibidos;
};

bool girar(QWidget& destino, int angulo, Qt::KeyboardModifiers modificadores = {},
           Qt::MouseButtons botones = {}) {
    QWheelEvent rueda(QPointF(5, 5), QPointF(105, 205), QPoint(), QPoint(0, angulo), botones, modificadores,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&destino, &rueda);
    return rueda.isAccepted();
}

class Rueda : public ::testing::Test {
protected:
    void TearDown() override { core::desactivarrueda(); }
    VentanaRueda ventana_;
};

TEST_F(Rueda, CadaMensajeLlegaAMouseWheelConTeclasGiroYPosicion) {
    core::activarrueda(ventana_);
    girar(*ventana_.lista->viewport(), -120);
    girar(*ventana_.lista->viewport(), 120, Qt::ShiftModifier);
    girar(*ventana_.lista->viewport(), -240, Qt::ControlModifier, Qt::LeftButton);
    const std::vector<std::array<std::int32_t, 4>> esperados{
        {0, -120, 105, 205}, {4, 120, 105, 205}, {9, -240, 105, 205}};
    EXPECT_EQ(ventana_.recibidos, esperados);
}

TEST_F(Rueda, TresFilasPorMensajeDentroDeLosLimites) {
    core::activarrueda(ventana_);
    struct Caso {
        int desde, angulo, hasta;
    };
    const Caso casos[] = {{1, -120, 4}, {4, -1, 7}, {10, 120, 7}, {2, 120, 1}};
    for (const auto& c : casos) {
        ventana_.lista->asignarFilaSuperior(c.desde);
        girar(*ventana_.lista->viewport(), c.angulo);
        EXPECT_EQ(ventana_.lista->filaSuperior(), c.hasta) << c.desde << " " << c.angulo;
    }
}

TEST_F(Rueda, SinGanchoNadaLlegaYDesactivarLoQuita) {
    girar(*ventana_.lista->viewport(), -120);
    core::activarrueda(ventana_);
    core::desactivarrueda();
    girar(*ventana_.lista->viewport(), -120);
    EXPECT_TRUE(ventana_.recibidos.empty());
}

TEST(ClaveUsuario, CajaEnmascaradaConSuTexto) {
    dialogos::usarGuion({"secreta"});
    EXPECT_EQ(core::pedirclaveusuario(), QString("secreta"));
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    const auto& caja = dialogos::mostrados()[0];
    EXPECT_EQ(caja.clase, "entrada");
    EXPECT_EQ(caja.texto, QString::fromUtf8("Ingrese la Clave de Usuario para validar la operación: "));
    EXPECT_EQ(caja.titulo, QApplication::applicationDisplayName());
    dialogos::usarGuion({"Cancelar"});
    EXPECT_FALSE(core::pedirclaveusuario().has_value());
}

class GuardarJpg : public ::testing::Test {
protected:
    void SetUp() override {
        dialogos::usarGuion();
        imagen_.fill(Qt::darkCyan);
    }
    QTemporaryDir carpeta_;
    QImage imagen_{64, 48, QImage::Format_RGB32};
};

TEST_F(GuardarJpg, EscribeUnJpegSinAgregarExtension) {
    const QString ruta = carpeta_.filePath("Foto42");
    core::guardarjpg(imagen_, ruta, 75);
    EXPECT_TRUE(dialogos::mostrados().empty());
    QImageReader lector(ruta);
    EXPECT_EQ(lector.format(), "jpeg");
    EXPECT_EQ(lector.read().size(), QSize(64, 48));
    lector.device()->close();

    QBuffer calidad75;
    QImageWriter escritor(&calidad75, "jpeg");
    escritor.setQuality(75);
    ASSERT_TRUE(escritor.write(imagen_));
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(archivo.readAll(), calidad75.data());
}

TEST_F(GuardarJpg, UnaRutaQueNoSePuedeEscribirSeInforma) {
    struct Caso {
        const char* nombre;
        QImage imagen;
        QString ruta;
        const char* texto;
    };
    const Caso casos[] = {
        {"carpeta inexistente", imagen_, carpeta_.filePath("falta/archivotemp1"),
         "(7) No se pudo guardar la imagen."},
        {"imagen vacia", QImage(), carpeta_.filePath("archivotemp2"), "(2) No se pudo guardar la imagen."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogos::usarGuion();
        core::guardarjpg(c.imagen, c.ruta, 75);
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        const auto& m = dialogos::mostrados()[0];
        EXPECT_EQ(m.texto, c.texto);
        EXPECT_EQ(m.titulo, "Error...");
        EXPECT_EQ(m.icono, dialogos::Icono::Critico);
        EXPECT_FALSE(QFileInfo::exists(c.ruta));
    }
}

} // namespace
