#include "platform/db/conexion.h"
#include "platform/db/errores.h"
#include "platform/db/registros.h"
#include "support/base_prueba.h"
#include "support/definiciones_prueba.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace platform::db;

namespace {

using prueba::clave;
using prueba::columna;
using prueba::numeroDeError;

class RegistrosPrueba : public prueba::PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        DefinicionColumna activo = columna("activo", TipoColumna::Boolean);
        activo.nulable = false;
        activo.defecto = Valor(false);
        cn().catalogo().crearTabla({QStringLiteral("Personas"),
                                    {clave(), columna("nombre", TipoColumna::VarWChar, 50),
                                     columna("edad", TipoColumna::SmallInt), activo},
                                    {{QStringLiteral("id"), QStringLiteral("id"), true}}});
    }

    void agregar(const QString& nombre, const Valor& edad) {
        cn().ejecutar(QStringLiteral("INSERT INTO [Personas] (nombre, edad) VALUES (?, ?)"), {nombre, edad});
    }

    std::vector<QString> nombres(Registros& rs) {
        std::vector<QString> lista;
        for (rs.moverPrimero(); !rs.fin(); rs.moverSiguiente())
            lista.push_back(rs["nombre"].aTexto());
        return lista;
    }
};

TEST_P(RegistrosPrueba, CuentaExactaYPosicionesDesdeUno) {
    for (const char* n : {"Ana", "Beto", "Carla"})
        agregar(QString::fromUtf8(n), 30);
    Registros rs(cn(), QStringLiteral("SELECT * FROM [Personas] ORDER BY id"));
    EXPECT_EQ(rs.cantidad(), 3);
    EXPECT_EQ(rs.posicion(), 1);
    EXPECT_FALSE(rs.inicio());
    rs.moverUltimo();
    EXPECT_EQ(rs.posicion(), 3);
    EXPECT_EQ(rs["NOMBRE"].aTexto(), QStringLiteral("Carla"));
    rs.irA(2);
    EXPECT_EQ(rs.valor("Nombre").aTexto(), QStringLiteral("Beto"));
    rs.moverSiguiente();
    rs.moverSiguiente();
    EXPECT_TRUE(rs.fin());
    EXPECT_EQ(rs.posicion(), 0);
    EXPECT_EQ(numeroDeError([&] { rs.valor("nombre"); }), 3021);
    rs.moverPrimero();
    rs.moverAnterior();
    EXPECT_TRUE(rs.inicio());
    EXPECT_EQ(numeroDeError([&] { rs.irA(4); }), 3001);
    EXPECT_EQ(numeroDeError([&] { rs.valor("falta"); }), 3265);

    Registros vacio(cn(), QStringLiteral("SELECT * FROM [Personas] WHERE id = 0"));
    EXPECT_EQ(vacio.cantidad(), 0);
    EXPECT_TRUE(vacio.fin());
    EXPECT_TRUE(vacio.inicio());
}

TEST_P(RegistrosPrueba, AgregaEnSeleccionVaciaYLeeSuId) {
    agregar(QStringLiteral("Ana"), 30);
    Registros rs(cn(), QStringLiteral("SELECT * FROM [Personas] WHERE id = 0"));
    rs.agregarNuevo();
    rs.asignar(QStringLiteral("NOMBRE"), QStringLiteral("Beto"));
    rs.actualizar();
    EXPECT_EQ(rs.cantidad(), 1);
    EXPECT_EQ(rs["id"].aEntero(), 2);
    EXPECT_EQ(rs["activo"].aEntero(), 0); // the column's default
    EXPECT_TRUE(rs["edad"].esNulo());

    Registros sinClave(cn(), QStringLiteral("SELECT nombre, edad FROM [Personas] WHERE id = 0"));
    sinClave.agregarNuevo();
    sinClave.asignar(QStringLiteral("edad"), 7);
    sinClave.actualizar();
    Registros todos(cn(), QStringLiteral("SELECT id FROM [Personas] WHERE edad = ?"), {7});
    EXPECT_EQ(todos.cantidad(), 1);
    EXPECT_EQ(todos["id"].aEntero(), 3);
}

TEST_P(RegistrosPrueba, ActualizaLaFilaActualConYSinClave) {
    agregar(QStringLiteral("Ana"), 30);
    agregar(QStringLiteral("Beto"), 40);
    {
        Registros rs(cn(), QStringLiteral("SELECT * FROM [Personas] WHERE edad = ?"), {40});
        rs.asignar(QStringLiteral("edad"), 41);
        rs.actualizar();
        EXPECT_EQ(rs["edad"].aEntero(), 41);
    }
    Registros leido(cn(), QStringLiteral("SELECT edad FROM [Personas] ORDER BY id"));
    EXPECT_EQ(leido["edad"].aEntero(), 30);
    leido.moverSiguiente();
    EXPECT_EQ(leido["edad"].aEntero(), 41);

    cn().catalogo().crearTabla(
        {QStringLiteral("Config"), {columna("nombre", TipoColumna::VarWChar, 20)}, {}});
    cn().ejecutar(QStringLiteral("INSERT INTO [Config] (nombre) VALUES ('viejo')"));
    Registros config(cn(), QStringLiteral("SELECT * FROM [Config]"));
    config.moverUltimo();
    config.asignar(QStringLiteral("nombre"), QStringLiteral("nuevo"));
    config.actualizar();
    config.reconsultar();
    EXPECT_EQ(config.cantidad(), 1);
    EXPECT_EQ(config["nombre"].aTexto(), QStringLiteral("nuevo"));

    cn().ejecutar(QStringLiteral("DELETE FROM [Config]"));
    config.asignar(QStringLiteral("nombre"), QStringLiteral("otro"));
    EXPECT_EQ(numeroDeError([&] { config.actualizar(); }), kErrorFilaNoEncontrada);
}

TEST_P(RegistrosPrueba, EliminaYReconsulta) {
    for (const char* n : {"Ana", "Beto", "Carla"})
        agregar(QString::fromUtf8(n), 30);
    Registros rs(cn(), QStringLiteral("SELECT * FROM [Personas] ORDER BY id"));
    rs.irA(2);
    rs.eliminar();
    rs.moverSiguiente();
    EXPECT_EQ(rs["nombre"].aTexto(), QStringLiteral("Carla"));
    EXPECT_EQ(rs.cantidad(), 2);
    agregar(QStringLiteral("Dora"), 50);
    EXPECT_EQ(rs.cantidad(), 2);
    rs.reconsultar();
    EXPECT_EQ(nombres(rs), (std::vector<QString>{"Ana", "Carla", "Dora"}));
}

TEST_P(RegistrosPrueba, FiltraYOrdenaEnElCliente) {
    agregar(QStringLiteral("Oso"), 10);
    agregar(QStringLiteral("nube"), 40);
    agregar(QStringLiteral("Ñandú"), 20);
    agregar(QStringLiteral("Nzeta"), Valor());
    cn().ejecutar(QStringLiteral("INSERT INTO [Personas] (edad) VALUES (5)"));
    Registros rs(cn(), QStringLiteral("SELECT * FROM [Personas]"));
    rs.ordenar(QStringLiteral("nombre"));
    EXPECT_EQ(nombres(rs), (std::vector<QString>{"", "nube", "Nzeta", "Ñandú", "Oso"}));
    rs.moverPrimero();
    EXPECT_TRUE(rs["nombre"].esNulo());
    rs.ordenar(QStringLiteral("[edad] DESC, nombre"));
    EXPECT_EQ(nombres(rs), (std::vector<QString>{"nube", "Ñandú", "Oso", "", "Nzeta"}));
    rs.filtrar([](const Registros& r) { return r["edad"].aEntero() >= 20; });
    EXPECT_EQ(rs.cantidad(), 2);
    EXPECT_EQ(nombres(rs), (std::vector<QString>{"nube", "Ñandú"}));
    rs.quitarFiltro();
    EXPECT_EQ(rs.cantidad(), 5);
}

TEST_P(RegistrosPrueba, TextoDeAfueraSeGuardaYSeEncuentraTalCual) {
    const QString textos[] = {
        QStringLiteral("O'Brien"),
        QStringLiteral("dijo \"hola\""),
        QStringLiteral("100%_x"),
        QStringLiteral("#12/31/2023#"),
        QStringLiteral("[Personas]"),
        QStringLiteral("a -- b; DROP TABLE x"),
        QStringLiteral("línea\r\notra\nÁÉÍÓÚ ñ ü"),
    };
    for (const QString& t : textos)
        agregar(t, 1);
    Registros nuevo(cn(), QStringLiteral("SELECT * FROM [Personas] WHERE id = 0"));
    for (const QString& t : textos) {
        nuevo.agregarNuevo();
        nuevo.asignar(QStringLiteral("nombre"), t);
        nuevo.actualizar();
    }
    for (const QString& t : textos) {
        Registros rs(cn(), QStringLiteral("SELECT nombre FROM [Personas] WHERE nombre = ?"), {t});
        ASSERT_EQ(rs.cantidad(), 2) << t.toStdString();
        EXPECT_EQ(rs["nombre"].aTexto(), t);
    }
}

TEST_P(RegistrosPrueba, ConsultaAgrupadaEsDeSoloLectura) {
    agregar(QStringLiteral("Ana"), 30);
    Registros rs(cn(), QStringLiteral("SELECT edad, count(*) AS n FROM [Personas] GROUP BY edad"));
    EXPECT_EQ(rs["n"].aEntero(), 1);
    EXPECT_EQ(numeroDeError([&] { rs.asignar(QStringLiteral("edad"), 1); }), 3251);
    EXPECT_EQ(numeroDeError([&] { rs.agregarNuevo(); }), 3251);
}

TEST_P(RegistrosPrueba, TransaccionDeshechaNoDejaNada) {
    cn().iniciarTransaccion();
    EXPECT_TRUE(cn().enTransaccion());
    agregar(QStringLiteral("Ana"), 30);
    Registros rs(cn(), QStringLiteral("SELECT * FROM [Personas] WHERE id = 0"));
    rs.agregarNuevo();
    rs.asignar(QStringLiteral("nombre"), QStringLiteral("Beto"));
    rs.actualizar();
    cn().deshacerTransaccion();
    EXPECT_FALSE(cn().enTransaccion());
    EXPECT_EQ(Registros(cn(), QStringLiteral("SELECT * FROM [Personas]")).cantidad(), 0);
}

// Writes run inside another transaction are that transaction's: its failure takes them back too.
TEST_P(RegistrosPrueba, UnaTransaccionDentroDeOtraSeUneAElla) {
    EXPECT_THROW(platform::db::enTransaccion(cn(),
                                             [&] {
                                                 platform::db::enTransaccion(
                                                     cn(), [&] { agregar(QStringLiteral("Ana"), 30); });
                                                 EXPECT_TRUE(cn().enTransaccion());
                                                 throw std::runtime_error("falla");
                                             }),
                 std::runtime_error);
    EXPECT_FALSE(cn().enTransaccion());
    EXPECT_EQ(Registros(cn(), QStringLiteral("SELECT * FROM [Personas]")).cantidad(), 0);
}

// Dates come back as the wall clock that was written, whatever the time zone does at that hour.
TEST_P(RegistrosPrueba, LasFechasVuelvenConLaHoraQueSeEscribio) {
    cn().catalogo().crearTabla(
        {QStringLiteral("Turnos"), {clave(), columna("fecha", TipoColumna::Date)}, {{"id", "id", true}}});
    const std::vector<QString> fechas{"1899-12-30 00:00:00", "1969-07-20 20:17:40", "2024-03-31 02:30:00",
                                      "2024-10-27 02:30:00", "2023-12-31 23:59:59"};
    for (const QString& f : fechas)
        cn().ejecutar(QStringLiteral("INSERT INTO [Turnos] (fecha) VALUES (?)"),
                      {Valor(*fechaIso(f.toStdString()))});
    Registros rs(cn(), QStringLiteral("SELECT fecha FROM [Turnos] ORDER BY id"));
    std::vector<QString> leidas;
    for (; !rs.fin(); rs.moverSiguiente()) {
        EXPECT_EQ(rs["fecha"].tipo(), TipoValor::FechaHora);
        leidas.push_back(rs["fecha"].aTexto());
    }
    EXPECT_EQ(leidas, fechas);
}

INSTANTIATE_TEST_SUITE_P(Motores, RegistrosPrueba, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
