#include "core/construccion.h"
#include "core/ventanas.h"
#include "platform/dialogos.h"
#include "platform/error.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace d = platform::dialogos;

namespace {

struct Contadores {
    int cargas = 0;
    int descargas = 0;
};

template <class Base> class VentanaDePrueba : public Base, public core::Ventana {
public:
    void Form_Load() override {
        ++cuentas.cargas;
        if (fallarAlCargar) throw platform::Error(13, "No coinciden los tipos");
    }
    void Form_Unload() override { ++cuentas.descargas; }
    bool esHija() const override { return hija; }

    inline static Contadores cuentas;
    inline static bool fallarAlCargar = false;
    inline static bool hija = false;
    int valor = 0; // design-time value
};

struct pruebauno : VentanaDePrueba<QWidget> {
    static constexpr char nombreVentana[] = "pruebauno";
};
struct pruebados : VentanaDePrueba<QWidget> {
    static constexpr char nombreVentana[] = "pruebados";
};
struct pruebadialogo : VentanaDePrueba<QDialog> {
    static constexpr char nombreVentana[] = "pruebadialogo";
};

void borrarPendientes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <class T> void descargarSiExiste() {
    if (core::ventanas().existe(T::nombreVentana)) core::ventana<T>().descargar();
}

class Ventanas : public ::testing::Test {
protected:
    void SetUp() override {
        d::usarGuion();
        pruebauno::cuentas = {};
        pruebauno::fallarAlCargar = false;
        pruebados::hija = false;
    }
    void TearDown() override {
        descargarSiExiste<pruebauno>();
        descargarSiExiste<pruebados>();
        descargarSiExiste<pruebadialogo>();
        borrarPendientes();
    }
};

TEST_F(Ventanas, SeCargaUnaVezAlPrimerUsoYExisteNoLaCrea) {
    EXPECT_FALSE(core::ventanas().existe("pruebauno"));
    EXPECT_EQ(pruebauno::cuentas.cargas, 0);

    auto& primera = core::ventana<pruebauno>();
    auto& segunda = core::ventana<pruebauno>();
    EXPECT_EQ(&primera, &segunda);
    EXPECT_EQ(&core::ventanas().ventana("pruebauno"), static_cast<core::Ventana*>(&primera));
    EXPECT_EQ(pruebauno::cuentas.cargas, 1);
    EXPECT_TRUE(core::ventanas().existe("pruebauno"));
    EXPECT_EQ(primera.objectName(), "pruebauno");
}

TEST_F(Ventanas, DescargarDestruyeLaInstanciaYLaSiguienteEsNueva) {
    const std::function<void(core::Ventana&)> formasDeDescargar[] = {
        [](core::Ventana& v) { v.descargar(); },
        [](core::Ventana& v) { v.widget().close(); },
    };
    for (const auto& descargar : formasDeDescargar) {
        pruebauno::cuentas = {};
        auto& vieja = core::ventana<pruebauno>();
        vieja.valor = 5;
        vieja.mostrar();
        QPointer<QWidget> guardia = &vieja;

        descargar(vieja);
        EXPECT_EQ(pruebauno::cuentas.descargas, 1);
        EXPECT_FALSE(core::ventanas().existe("pruebauno"));
        EXPECT_FALSE(vieja.isVisible());
        borrarPendientes();
        EXPECT_TRUE(guardia.isNull());

        auto& nueva = core::ventana<pruebauno>();
        EXPECT_EQ(nueva.valor, 0);
        EXPECT_EQ(pruebauno::cuentas.cargas, 2);
        nueva.descargar();
        borrarPendientes();
    }
}

TEST_F(Ventanas, OcultarNoDescarga) {
    auto& v = core::ventana<pruebauno>();
    v.mostrar();
    v.ocultar();
    EXPECT_FALSE(v.isVisible());
    EXPECT_TRUE(core::ventanas().existe("pruebauno"));
    EXPECT_EQ(pruebauno::cuentas.descargas, 0);
}

TEST_F(Ventanas, UnErrorAlCargarSeMuestraYLaVentanaQuedaCargada) {
    pruebauno::fallarAlCargar = true;
    EXPECT_NO_THROW(core::ventana<pruebauno>());
    EXPECT_TRUE(core::ventanas().existe("pruebauno"));
    ASSERT_EQ(d::mostrados().size(), 1u);
    EXPECT_EQ(d::mostrados().front().texto, "(13) No coinciden los tipos");
}

TEST_F(Ventanas, UnNombreSinVentanaRegistradaEsUnError) {
    EXPECT_THROW(core::ventanas().ventana("noexiste"), platform::Error);
    EXPECT_FALSE(core::ventanas().existe("noexiste"));
}

TEST_F(Ventanas, ModalPorDeshabilitacionHabilitaAlLlamadorAlCerrarseDeCualquierForma) {
    const std::pair<const char*, std::function<void()>> formasDeCerrar[] = {
        {"descargar", [] { core::ventana<pruebados>().descargar(); }},
        {"cerrar la ventana", [] { core::ventana<pruebados>().widget().close(); }},
        {"destruirla", [] { delete &core::ventana<pruebados>(); }},
        {"Esc en un diálogo", [] { core::ventana<pruebadialogo>().reject(); }},
        {"aceptar un diálogo", [] { core::ventana<pruebadialogo>().accept(); }},
    };
    for (const auto& [forma, cerrar] : formasDeCerrar) {
        auto& llamador = core::ventana<pruebauno>();
        llamador.mostrar();
        core::Ventana& otra = std::string(forma).find("diálogo") != std::string::npos
                                  ? static_cast<core::Ventana&>(core::ventana<pruebadialogo>())
                                  : core::ventana<pruebados>();
        core::mostrarDeshabilitando(llamador, otra);
        EXPECT_EQ(otra.formuprimario, "pruebauno");
        EXPECT_FALSE(llamador.isEnabled());
        EXPECT_TRUE(otra.widget().isVisible());

        const QString nombre = otra.nombre(); // one way of closing destroys the window
        cerrar();
        EXPECT_TRUE(llamador.isEnabled()) << forma;
        EXPECT_FALSE(core::ventanas().existe(nombre)) << forma;
        borrarPendientes();
    }
}

TEST_F(Ventanas, LaDestruccionTardiaDeUnaVentanaDescargadaNoHabilitaDeNuevoAlLlamador) {
    auto& llamador = core::ventana<pruebauno>();
    core::mostrarDeshabilitando(llamador, core::ventana<pruebados>());
    core::ventana<pruebados>().descargar(); // destroyed later, by the event loop
    core::mostrarDeshabilitando(llamador, core::ventana<pruebadialogo>());
    borrarPendientes();
    EXPECT_FALSE(llamador.isEnabled());
}

TEST_F(Ventanas, UnaVentanaHijaSeAbreEnElAreaDeTrabajoYCerrarSuMarcoLaDescarga) {
    QMdiArea area;
    core::ventanas().usarArea(&area);
    pruebados::hija = true;
    auto& hija = core::ventana<pruebados>();
    hija.mostrar();
    ASSERT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(area.subWindowList().front()->widget(), &hija);

    area.closeAllSubWindows();
    EXPECT_FALSE(core::ventanas().existe("pruebados"));
    borrarPendientes();
    EXPECT_TRUE(area.subWindowList().isEmpty());
    core::ventanas().usarArea(nullptr);
}

TEST_F(Ventanas, MostrarModalVuelveCuandoLaVentanaSeOculta) {
    auto& v = core::ventana<pruebauno>();
    QTimer::singleShot(0, &v, [&v] {
        EXPECT_TRUE(v.isVisible());
        v.ocultar();
    });
    v.mostrarModal();
    EXPECT_FALSE(v.isVisible());
    EXPECT_TRUE(core::ventanas().existe("pruebauno"));
}

// A window built and wired the one way: named controls, handlers through the hook.
struct pruebacontroles : VentanaDePrueba<QWidget> {
    static constexpr char nombreVentana[] = "pruebacontroles";
    pruebacontroles() {
        core::manejar(guardar, &QPushButton::clicked, this, [this] {
            ++clics;
            if (fallar) throw platform::Error(3021, "No hay registro actual.");
        });
    }
    QPushButton* guardar =
        core::crear<QPushButton>(QStringLiteral("guardar"), QStringLiteral("Guardar"), this);
    bool fallar = true;
    int clics = 0;
};

TEST_F(Ventanas, UnManejadorQueFallaMuestraElErrorYLaVentanaSigueUsable) {
    auto& v = core::ventana<pruebacontroles>();
    EXPECT_EQ(v.guardar->objectName(), QStringLiteral("guardar"));
    EXPECT_EQ(v.guardar->text(), QStringLiteral("Guardar"));
    v.mostrar();
    d::usarGuion();
    EXPECT_NO_THROW(v.guardar->click());
    ASSERT_EQ(d::mostrados().size(), 1u);
    EXPECT_EQ(d::mostrados().front().texto, QStringLiteral("(3021) No hay registro actual."));
    EXPECT_EQ(d::mostrados().front().titulo, QStringLiteral("Error..."));
    EXPECT_EQ(d::mostrados().front().icono, d::Icono::Critico);
    EXPECT_TRUE(v.isEnabled());
    EXPECT_TRUE(v.isVisible());
    EXPECT_TRUE(core::cargada<pruebacontroles>());
    // The next click runs again and, ending well, shows nothing.
    v.fallar = false;
    d::usarGuion();
    v.guardar->click();
    EXPECT_EQ(v.clics, 2);
    EXPECT_TRUE(d::mostrados().empty());
    v.descargar();
    borrarPendientes();
}

} // namespace
