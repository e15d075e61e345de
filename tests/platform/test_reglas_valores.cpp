#include "platform/db/errores.h"
#include "platform/db/registros.h"
#include "support/base_prueba.h"
#include "support/definiciones_prueba.h"

#include <gtest/gtest.h>

using namespace platform::db;
using prueba::clave;
using prueba::columna;
using prueba::numeroDeError;

namespace {

class ReglasPrueba : public prueba::PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        cn().catalogo().crearTabla(
            {QStringLiteral("Reglas"),
             {clave(), columna("texto", TipoColumna::VarWChar, 5), columna("chico", TipoColumna::SmallInt),
              columna("octeto", TipoColumna::UnsignedTinyInt), columna("marca", TipoColumna::Boolean)},
             {}});
    }

    long long cantidad(const QString& condicion = QStringLiteral("1 = 1"),
                       const std::vector<Valor>& valores = {}) {
        return Registros(cn(), QStringLiteral("SELECT * FROM [Reglas] WHERE ") + condicion, valores)
            .cantidad();
    }

    void insertar(const char* campo, const Valor& valor) {
        cn().ejecutar(QStringLiteral("INSERT INTO [Reglas] (%1) VALUES (?)").arg(QLatin1String(campo)),
                      {valor});
    }
};

TEST_P(ReglasPrueba, FueraDeRangoOAnchoFallaYNoEscribe) {
    struct Caso {
        const char* campo;
        Valor valor;
        long error; // 0: accepted
    };
    const Caso casos[] = {
        {"texto", QStringLiteral("12345"), 0},
        {"texto", QStringLiteral("123456"), kErrorTextoDemasiadoLargo},
        {"texto", QStringLiteral("ñáéíó"), 0},
        {"chico", 32767, 0},
        {"chico", -32768, 0},
        {"chico", 32768, kErrorFueraDeRango},
        {"chico", -32769, kErrorFueraDeRango},
        {"octeto", 255, 0},
        {"octeto", 0, 0},
        {"octeto", 256, kErrorFueraDeRango},
        {"octeto", -1, kErrorFueraDeRango},
    };
    for (const Caso& c : casos) {
        const long long antes = cantidad();
        try {
            insertar(c.campo, c.valor);
            EXPECT_EQ(c.error, 0) << c.campo << " " << c.valor.aTexto().toStdString();
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.numero(), c.error) << e.what();
            EXPECT_TRUE(e.descripcion().contains(QStringLiteral("Reglas.") + QLatin1String(c.campo)))
                << e.what();
        }
        EXPECT_EQ(cantidad(), antes + (c.error == 0 ? 1 : 0))
            << c.campo << " " << c.valor.aTexto().toStdString();
    }
}

TEST_P(ReglasPrueba, LaListaDeRegistrosRespetaLasReglas) {
    Registros rs(cn(), QStringLiteral("SELECT * FROM [Reglas] WHERE id = 0"));
    rs.agregarNuevo();
    rs.asignar(QStringLiteral("texto"), QStringLiteral("demasiado"));
    EXPECT_EQ(numeroDeError([&] { rs.actualizar(); }), kErrorTextoDemasiadoLargo);
    rs.cancelarActualizacion();
    EXPECT_EQ(cantidad(), 0);
}

TEST_P(ReglasPrueba, BooleanoGuardaMenosUnoYCoincideConCualquierVerdadero) {
    insertar("marca", 1);
    insertar("marca", 0);
    insertar("chico", 1);
    Registros rs(cn(), QStringLiteral("SELECT * FROM [Reglas] ORDER BY id"));
    EXPECT_EQ(rs["marca"].aEntero(), -1);
    rs.moverSiguiente();
    EXPECT_EQ(rs["marca"].aEntero(), 0);
    rs.moverSiguiente();
    EXPECT_EQ(rs["chico"].aEntero(), 1); // small integers keep what was written
    for (const char* verdadero : {"marca = 1", "marca = -1", "marca = True", "marca <> 0", "marca = ?"})
        EXPECT_EQ(cantidad(QString::fromUtf8(verdadero), QString::fromUtf8(verdadero).contains(u'?')
                                                             ? std::vector<Valor>{Valor(1)}
                                                             : std::vector<Valor>{}),
                  1)
            << verdadero;
    EXPECT_EQ(cantidad(QStringLiteral("marca = 0")), 1);
    cn().ejecutar(QStringLiteral("UPDATE [Reglas] SET marca = 7 WHERE marca = 0"));
    EXPECT_EQ(cantidad(QStringLiteral("marca = -1")), 2);
    Registros suma(cn(), QStringLiteral("SELECT sum(marca) AS s FROM [Reglas]"));
    EXPECT_EQ(suma["s"].aEntero(), -2);
}

TEST_P(ReglasPrueba, ColumnaNoNulableAgregadaConFilas) {
    insertar("chico", 3);
    DefinicionColumna nombre = columna("nombre", TipoColumna::VarWChar, 10);
    nombre.nulable = false;
    DefinicionColumna cuenta = columna("cuenta", TipoColumna::Integer);
    cuenta.nulable = false;
    cn().catalogo().agregarColumna(QStringLiteral("Reglas"), nombre);
    cn().catalogo().agregarColumna(QStringLiteral("Reglas"), cuenta);
    Registros rs(cn(), QStringLiteral("SELECT * FROM [Reglas]"));
    EXPECT_EQ(rs["nombre"].aTexto(), QString());
    EXPECT_FALSE(rs["nombre"].esNulo());
    EXPECT_EQ(rs["cuenta"].aEntero(), 0);
    EXPECT_EQ(rs["chico"].aEntero(), 3);
    EXPECT_EQ(
        numeroDeError([&] { cn().ejecutar(QStringLiteral("UPDATE [Reglas] SET nombre = ?"), {Valor()}); }),
        kErrorNuloNoPermitido);
}

TEST_P(ReglasPrueba, LasReglasNoImpidenEliminarNiCambiarColumnas) {
    insertar("chico", 300);
    insertar("marca", 1);
    auto& catalogo = cn().catalogo();
    catalogo.eliminarColumna(QStringLiteral("Reglas"), QStringLiteral("texto"));
    catalogo.eliminarColumna(QStringLiteral("Reglas"), QStringLiteral("marca"));
    catalogo.cambiarTipoColumna(QStringLiteral("Reglas"), QStringLiteral("chico"), TipoColumna::Integer, 0);
    insertar("chico", 40000);
    EXPECT_EQ(cantidad(QStringLiteral("chico = ?"), {40000}), 1);
    EXPECT_EQ(cantidad(), 3);
    EXPECT_EQ(catalogo.columnas(QStringLiteral("Reglas")).size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Motores, ReglasPrueba, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
