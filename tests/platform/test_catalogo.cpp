#include "platform/db/registros.h"
#include "support/base_prueba.h"
#include "support/definiciones_prueba.h"

#include <gtest/gtest.h>

using namespace platform::db;
using prueba::clave;
using prueba::columna;
using prueba::numeroDeError;

namespace {

class CatalogoPrueba : public prueba::PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        DefinicionColumna peso = columna("peso", TipoColumna::Double);
        peso.defecto = Valor(0);
        DefinicionColumna atendido = columna("Atendido", TipoColumna::Boolean);
        atendido.nulable = false;
        atendido.defecto = Valor(true);
        DefinicionColumna codigo = columna("codigo", TipoColumna::VarWChar, 10);
        codigo.permiteLongitudCero = false;
        cn().catalogo().crearTabla(
            {QStringLiteral("Pacientes Datos"),
             {clave(), columna("NroPaci", TipoColumna::Integer), columna("nombre", TipoColumna::VarWChar, 20),
              peso, atendido, columna("Fecha", TipoColumna::Date),
              columna("notas", TipoColumna::LongVarWChar), codigo, columna("tipo", TipoColumna::SmallInt)},
             {{QStringLiteral("id"), QStringLiteral("id"), true},
              {QStringLiteral("NroPaci"), QStringLiteral("NroPaci"), false},
              {QStringLiteral("nombre"), QStringLiteral("nombre"), false}}});
    }

    Catalogo& catalogo() { return cn().catalogo(); }
    const QString tabla = QStringLiteral("Pacientes Datos");

    std::vector<QString> nombresDeColumnas() {
        std::vector<QString> nombres;
        for (const auto& c : catalogo().columnas(QStringLiteral("pacientes datos")))
            nombres.push_back(c.nombre);
        return nombres;
    }
};

TEST_P(CatalogoPrueba, InformaLoQueSeCreo) {
    const auto tablas = catalogo().tablas();
    ASSERT_EQ(tablas.size(), 1u); // no internal table shows
    EXPECT_EQ(tablas[0].nombre, tabla);
    EXPECT_EQ(tablas[0].tipo, QStringLiteral("TABLE"));
    EXPECT_TRUE(catalogo().existeTabla(QStringLiteral("PACIENTES DATOS")));
    EXPECT_FALSE(catalogo().existeTabla(QStringLiteral("Otra")));

    const auto c = catalogo().columnas(tabla);
    ASSERT_EQ(c.size(), 9u);
    EXPECT_EQ(nombresDeColumnas(), (std::vector<QString>{"id", "NroPaci", "nombre", "peso", "Atendido",
                                                         "Fecha", "notas", "codigo", "tipo"}));
    EXPECT_TRUE(c[0].autoincremento);
    EXPECT_EQ(c[0].tipo, TipoColumna::Integer);
    EXPECT_FALSE(c[1].autoincremento);
    EXPECT_EQ(c[2].tipo, TipoColumna::VarWChar);
    EXPECT_EQ(c[2].tamano, 20);
    EXPECT_TRUE(c[2].nulable);
    EXPECT_TRUE(c[2].permiteLongitudCero);
    EXPECT_FALSE(c[2].defecto.has_value());
    EXPECT_EQ(c[3].tipo, TipoColumna::Double);
    EXPECT_EQ(c[3].defecto->aEntero(), 0);
    EXPECT_EQ(c[4].tipo, TipoColumna::Boolean);
    EXPECT_FALSE(c[4].nulable);
    EXPECT_EQ(c[4].defecto->aEntero(), -1);
    EXPECT_EQ(c[5].tipo, TipoColumna::Date);
    EXPECT_EQ(c[6].tipo, TipoColumna::LongVarWChar);
    EXPECT_FALSE(c[7].permiteLongitudCero);
    EXPECT_EQ(c[8].tipo, TipoColumna::SmallInt);

    const auto i = catalogo().indices(tabla);
    ASSERT_EQ(i.size(), 3u);
    EXPECT_EQ(i[0].nombre, QStringLiteral("id"));
    EXPECT_TRUE(i[0].unico);
    EXPECT_EQ(i[1].columna, QStringLiteral("NroPaci"));
    EXPECT_FALSE(i[1].unico);
    EXPECT_NE(numeroDeError([&] { catalogo().columnas(QStringLiteral("Otra")); }), 0);
}

TEST_P(CatalogoPrueba, CambioDeAnchoConservaFilasOrdenEIndices) {
    cn().ejecutar(QStringLiteral("INSERT INTO [Pacientes Datos] (NroPaci, nombre) VALUES (?, ?)"),
                  {7, QStringLiteral("Ana")});
    const auto antes = nombresDeColumnas();
    const auto indicesAntes = catalogo().indices(tabla);
    catalogo().cambiarTipoColumna(tabla, QStringLiteral("NOMBRE"), TipoColumna::VarWChar, 60);
    EXPECT_EQ(nombresDeColumnas(), antes);
    EXPECT_EQ(catalogo().columnas(tabla)[2].tamano, 60);
    ASSERT_EQ(catalogo().indices(tabla).size(), indicesAntes.size());
    EXPECT_EQ(catalogo().indices(tabla)[2].columna, QStringLiteral("nombre"));
    const QString largo(60, u'x');
    cn().ejecutar(QStringLiteral("INSERT INTO [Pacientes Datos] (NroPaci, nombre) VALUES (?, ?)"),
                  {8, largo});
    Registros rs(cn(), QStringLiteral("SELECT * FROM [Pacientes Datos] ORDER BY id"));
    ASSERT_EQ(rs.cantidad(), 2);
    EXPECT_EQ(rs["nombre"].aTexto(), QStringLiteral("Ana"));
    EXPECT_EQ(rs["Atendido"].aEntero(), -1);
    rs.moverSiguiente();
    EXPECT_EQ(rs["id"].aEntero(), 2);
    EXPECT_EQ(rs["nombre"].aTexto(), largo);

    catalogo().cambiarTipoColumna(tabla, QStringLiteral("nombre"), TipoColumna::LongVarWChar, 0);
    EXPECT_EQ(catalogo().columnas(tabla)[2].tipo, TipoColumna::LongVarWChar);
}

TEST_P(CatalogoPrueba, AgregaRenombraYEliminaColumnas) {
    cn().ejecutar(QStringLiteral("INSERT INTO [Pacientes Datos] (NroPaci) VALUES (1)"));
    DefinicionColumna cuota = columna("cuota", TipoColumna::Double);
    cuota.defecto = Valor(5);
    catalogo().agregarColumna(tabla, cuota);
    cn().ejecutar(QStringLiteral("INSERT INTO [Pacientes Datos] (NroPaci) VALUES (2)"));
    Registros rs(cn(), QStringLiteral("SELECT cuota FROM [Pacientes Datos] ORDER BY id"));
    EXPECT_TRUE(rs["cuota"].esNulo()); // the default is for rows written later
    rs.moverSiguiente();
    EXPECT_EQ(rs["cuota"].aEntero(), 5);

    catalogo().renombrarColumna(tabla, QStringLiteral("nroPaci"), QStringLiteral("NroHC"));
    EXPECT_EQ(catalogo().columnas(tabla)[1].nombre, QStringLiteral("NroHC"));
    EXPECT_EQ(catalogo().indices(tabla)[1].columna, QStringLiteral("NroHC"));
    EXPECT_EQ(Registros(cn(), QStringLiteral("SELECT * FROM [Pacientes Datos] WHERE NroHC = 2")).cantidad(),
              1);

    catalogo().eliminarColumna(tabla, QStringLiteral("NroHC"));
    EXPECT_EQ(catalogo().columnas(tabla).size(), 9u);
    EXPECT_EQ(catalogo().indices(tabla).size(), 2u);
    // The key keeps counting after the rebuilds.
    cn().ejecutar(QStringLiteral("DELETE FROM [Pacientes Datos] WHERE id = 2"));
    catalogo().eliminarColumna(tabla, QStringLiteral("tipo"));
    cn().ejecutar(QStringLiteral("INSERT INTO [Pacientes Datos] (nombre) VALUES ('x')"));
    EXPECT_EQ(Registros(cn(), QStringLiteral("SELECT max(id) AS m FROM [Pacientes Datos]"))["m"].aEntero(),
              3);
}

// Added together, the columns end as they would one by one: order, first values, defaults, flags.
TEST_P(CatalogoPrueba, VariasColumnasJuntasQuedanComoUnaAUna) {
    cn().ejecutar(QStringLiteral("INSERT INTO [Pacientes Datos] (NroPaci) VALUES (1)"));
    DefinicionColumna cuota = columna("cuota", TipoColumna::Double);
    cuota.defecto = Valor(5);
    DefinicionColumna hecho = columna("hecho", TipoColumna::Boolean);
    hecho.nulable = false;
    hecho.defecto = Valor(true);
    const std::vector<std::vector<DefinicionColumna>> casos{
        {columna("obs", TipoColumna::VarWChar, 30)},               // one nullable: in place
        {cuota, columna("obs", TipoColumna::VarWChar, 30)},        // several nullable
        {cuota, hecho, columna("obs", TipoColumna::VarWChar, 30)}, // one not nullable
        {columna("obs", TipoColumna::VarWChar, 30), hecho, columna("extra", TipoColumna::Integer)},
    };
    for (const auto& nuevas : casos) {
        SCOPED_TRACE(nuevas.size());
        std::vector<QString> esperadas = nombresDeColumnas();
        for (const auto& c : nuevas)
            esperadas.push_back(c.nombre);
        catalogo().agregarColumnas(tabla, nuevas);
        EXPECT_EQ(nombresDeColumnas(), esperadas);
        EXPECT_EQ(catalogo().indices(tabla).size(), 3u);
        cn().ejecutar(QStringLiteral("INSERT INTO [Pacientes Datos] (NroPaci) VALUES (2)"));
        for (const auto& c : nuevas) {
            Registros rs(cn(), QStringLiteral("SELECT %1 FROM [Pacientes Datos] ORDER BY id").arg(c.nombre));
            ASSERT_EQ(rs.cantidad(), 2);
            if (c.nulable)
                EXPECT_TRUE(rs[c.nombre].esNulo()) << c.nombre.toStdString();
            else
                EXPECT_EQ(rs[c.nombre].aEntero(), 0) << c.nombre.toStdString();
            rs.moverSiguiente();
            EXPECT_EQ(rs[c.nombre].aTexto(), c.defecto ? c.defecto->aTexto() : QString())
                << c.nombre.toStdString();
        }
        cn().ejecutar(QStringLiteral("UPDATE [Pacientes Datos] SET Atendido = 1 WHERE NroPaci = 2"));
        EXPECT_EQ(Registros(cn(), QStringLiteral(
                                      "SELECT Atendido FROM [Pacientes Datos] WHERE NroPaci = 2"))["Atendido"]
                      .aEntero(),
                  -1);
        cn().ejecutar(QStringLiteral("DELETE FROM [Pacientes Datos] WHERE NroPaci = 2"));
        for (const auto& c : nuevas)
            catalogo().eliminarColumna(tabla, c.nombre);
    }
}

TEST_P(CatalogoPrueba, VariasColumnasJuntasEnElArchivoSonUnSoloCambio) {
    if (!esJet()) GTEST_SKIP() << "the server adds them one by one";
    const auto antes = nombresDeColumnas();
    EXPECT_NE(numeroDeError([&] {
                  catalogo().agregarColumnas(tabla, {columna("nueva", TipoColumna::Integer),
                                                     columna("NOMBRE", TipoColumna::Integer)});
              }),
              0);
    EXPECT_EQ(nombresDeColumnas(), antes);
}

TEST_P(CatalogoPrueba, IndicesConElMismoNombreEnDosTablas) {
    cn().catalogo().crearTabla(
        {QStringLiteral("Otra"), {clave(), columna("NroPaci", TipoColumna::Integer)}, {{"id", "id", true}}});
    catalogo().crearIndice(QStringLiteral("otra"),
                           {QStringLiteral("NroPaci"), QStringLiteral("NroPaci"), false});
    EXPECT_EQ(catalogo().indices(QStringLiteral("Otra")).size(), 2u);
    catalogo().eliminarIndice(QStringLiteral("Otra"), QStringLiteral("nropaci"));
    EXPECT_EQ(catalogo().indices(QStringLiteral("Otra")).size(), 1u);
    EXPECT_EQ(catalogo().indices(tabla).size(), 3u);
    catalogo().eliminarTabla(QStringLiteral("OTRA"));
    EXPECT_FALSE(catalogo().existeTabla(QStringLiteral("Otra")));
}

TEST_P(CatalogoPrueba, TextoVacioRechazadoDondeNoSePermite) {
    EXPECT_NE(numeroDeError([&] {
                  cn().ejecutar(QStringLiteral("INSERT INTO [Pacientes Datos] (codigo) VALUES (?)"),
                                {QString("")});
              }),
              0);
    cn().ejecutar(QStringLiteral("INSERT INTO [Pacientes Datos] (nombre) VALUES (?)"), {QString("")});
}

INSTANTIATE_TEST_SUITE_P(Motores, CatalogoPrueba, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
