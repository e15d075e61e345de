#include "core/errores_ui.h"
#include "platform/dialogos.h"

#include <QObject>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace d = platform::dialogos;

namespace {

struct CasoError {
    std::function<void()> manejador;
    QString texto;
};

TEST(ErroresUi, CadaExcepcionTerminaEnLaCajaDeErrorEstandarSinSalirDelManejador) {
    const CasoError casos[] = {
        {[] { throw platform::Error(13, "No coinciden los tipos"); }, "(13) No coinciden los tipos"},
        {[] { throw std::runtime_error("falla interna"); }, "(-1) falla interna"},
        {[] { throw 42; }, "(-1) Error desconocido."},
    };
    for (const auto& caso : casos) {
        d::usarGuion();
        bool terminoBien = true;
        EXPECT_NO_THROW(terminoBien = core::ejecutarManejador(caso.manejador));
        EXPECT_FALSE(terminoBien);
        ASSERT_EQ(d::mostrados().size(), 1u);
        const auto& caja = d::mostrados().front();
        EXPECT_EQ(caja.texto, caso.texto);
        EXPECT_EQ(caja.titulo, "Error...");
        EXPECT_EQ(caja.icono, d::Icono::Critico);
        EXPECT_EQ(caja.botones, d::Botones::Aceptar);
    }
}

TEST(ErroresUi, UnManejadorQueTerminaBienNoMuestraNada) {
    d::usarGuion();
    int llamadas = 0;
    EXPECT_TRUE(core::ejecutarManejador([&] { ++llamadas; }));
    EXPECT_EQ(llamadas, 1);
    EXPECT_TRUE(d::mostrados().empty());
}

TEST(ErroresUi, UnaCajaDeErrorQueFallaTampocoDejaSalirLaExcepcion) {
    d::usarGuion({"No"}); // the error box has no "No" button
    EXPECT_NO_THROW(core::ejecutarManejador([] { throw platform::Error(5, "x"); }));
}

TEST(ErroresUi, UnManejadorProtegidoConectadoAUnaSenalMuestraElError) {
    d::usarGuion();
    QObject emisor;
    QObject::connect(&emisor, &QObject::objectNameChanged, &emisor,
                     core::protegido([] { throw platform::Error(3021, "No hay registro actual."); }));
    EXPECT_NO_THROW(emisor.setObjectName("otro"));
    ASSERT_EQ(d::mostrados().size(), 1u);
    EXPECT_EQ(d::mostrados().front().texto, "(3021) No hay registro actual.");
}

TEST(ErroresUi, MostrarErrorDaLaCajaEstandar) {
    d::usarGuion();
    core::mostrarError(platform::Error(7, "Memoria insuficiente"));
    ASSERT_EQ(d::mostrados().size(), 1u);
    EXPECT_EQ(d::mostrados().front().texto, "(7) Memoria insuficiente");
    EXPECT_EQ(d::mostrados().front().titulo, "Error...");
}

} // namespace
