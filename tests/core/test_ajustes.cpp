#include "core/ajustes.h"
#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "platform/db/catalogo.h"
#include "platform/error.h"
#include "support/base_prueba.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
namespace db = platform::db;

// A program folder of its own with a freshly created `setup.dat`.
class CarpetaPrograma {
public:
    CarpetaPrograma() {
        qputenv("ORBELIA_PROGRAMA_CARPETA", QFile::encodeName(carpeta_.path()));
        core::crearsetup();
    }
    ~CarpetaPrograma() { qunsetenv("ORBELIA_PROGRAMA_CARPETA"); }
    const QTemporaryDir& carpeta() const { return carpeta_; }

private:
    QTemporaryDir carpeta_;
};

class AjustesDeSetup : public ::testing::Test {
protected:
    void fijar(const std::function<void(core::RegistroSetup&)>& cambio) { core::escribirsetup(cambio); }
    CarpetaPrograma programa_;
};

TEST_F(AjustesDeSetup, UnSetupRecienCreadoDaLosValoresPorOmision) {
    EXPECT_EQ(core::usuarioactivo(), 20);
    EXPECT_EQ(core::leertimeragenda(), 30);
    EXPECT_EQ(core::leertimerchat(), 30);
    EXPECT_EQ(core::leerinfoadicional(), 0);
    EXPECT_EQ(core::sucursalactiva(), 1);
    EXPECT_EQ(core::rutaencabezado(), u"/Imagenes/encabezado"_s);
    EXPECT_EQ(core::leertipohojarecibo(), 0);
    EXPECT_EQ(core::leerenviowhatsapp(), 0);
    EXPECT_EQ(core::leersincrosucuractiva(), 0);
    EXPECT_EQ(core::leernosubirplantillaweb(), 0);
    EXPECT_EQ(core::leeropcionrezozozadu(), 0) << "never written: the five-row layout";
    EXPECT_EQ(core::leerimpresoraticket(), QString(250, QChar(0))) << "codes 0 are no spaces";
}

TEST_F(AjustesDeSetup, LosIntervalosFueraDeRangoDanSuValorPorOmision) {
    struct Caso {
        std::int16_t guardado, agenda, chat;
    };
    for (const Caso& caso : {Caso{0, 10, 5}, Caso{61, 10, 5}, Caso{-5, 10, 5}, Caso{1, 1, 1},
                             Caso{60, 60, 60}, Caso{45, 45, 45}}) {
        SCOPED_TRACE(caso.guardado);
        fijar([&](core::RegistroSetup& s) { s.intervaloagenda = s.intervalochat = caso.guardado; });
        EXPECT_EQ(core::leertimeragenda(), caso.agenda);
        EXPECT_EQ(core::leertimerchat(), caso.chat);
    }
}

TEST_F(AjustesDeSetup, LaSucursalActivaYSuEncabezado) {
    struct Caso {
        std::int16_t guardada, sucursal;
        QString encabezado;
    };
    const std::vector<Caso> casos = {
        {0, 1, u"/Imagenes/encabezado"_s},     {-3, 1, u"/Imagenes/encabezado"_s},
        {1, 1, u"/Imagenes/encabezado"_s},     {2, 2, u"/Imagenes/encabezado2"_s},
        {10, 10, u"/Imagenes/encabezado10"_s}, {12, 12, u"/Imagenes/encabezado"_s},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.guardada);
        fijar([&](core::RegistroSetup& s) { s.idsucursalactiva = caso.guardada; });
        EXPECT_EQ(core::sucursalactiva(), caso.sucursal);
        EXPECT_EQ(core::rutaencabezado(), caso.encabezado);
    }
}

TEST_F(AjustesDeSetup, LaOpcionDelLlamadorSoloLeeUnDigito) {
    for (const auto& [caracter, opcion] : {std::pair{u"2"_s, 2}, {u"1"_s, 1}, {u" "_s, 0}, {u"x"_s, 0}}) {
        SCOPED_TRACE(caracter.toStdString());
        fijar([&](core::RegistroSetup& s) { s.rezozozadufilas = caracter; });
        EXPECT_EQ(core::leeropcionrezozozadu(), opcion);
    }
}

TEST_F(AjustesDeSetup, LosDemasCamposSeDevuelvenSinCambios) {
    fijar([](core::RegistroSetup& s) {
        s.idusuarioactivo = 70000;
        s.infoadicional = 1;
        s.hojarecibo = 3;
        s.nombreimpresoraticket = u"  TM-T20 Ñ  "_s;
        s.usarwhatsappweb = 1;
        s.sincronizarsolosucursal = -1;
        s.nosubirplantillaweb = 1;
    });
    EXPECT_EQ(core::usuarioactivo(), 70000);
    EXPECT_EQ(core::leerinfoadicional(), 1);
    EXPECT_EQ(core::leertipohojarecibo(), 3);
    EXPECT_EQ(core::leerimpresoraticket(), u"TM-T20 Ñ"_s);
    EXPECT_EQ(core::leerenviowhatsapp(), 1);
    EXPECT_EQ(core::leersincrosucuractiva(), -1);
    EXPECT_EQ(core::leernosubirplantillaweb(), 1);
}

TEST_F(AjustesDeSetup, CadaLecturaVeLoQueOtroProgramaEscribio) {
    EXPECT_EQ(core::sucursalactiva(), 1);
    QFile f(programa_.carpeta().filePath(u"setup.dat"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(63);
    f.write(QByteArray("\x05\x00", 2));
    f.close();
    EXPECT_EQ(core::sucursalactiva(), 5);
}

TEST(AjustesSinSetup, UnSetupAusenteEsUnErrorParaQuienPregunta) {
    QTemporaryDir vacia;
    qputenv("ORBELIA_PROGRAMA_CARPETA", QFile::encodeName(vacia.path()));
    EXPECT_THROW(core::leertimeragenda(), platform::Error);
    EXPECT_THROW(core::usuarioactivo(), platform::Error);
    qunsetenv("ORBELIA_PROGRAMA_CARPETA");
}

// The `Config` getters on both engines, with the columns they read.
class AjustesDeConfig : public prueba::PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        db::Catalogo& catalogo = cn().catalogo();
        catalogo.crearTabla({u"Config"_s,
                             {{u"selecusuario"_s, db::TipoColumna::Boolean},
                              {u"sumfpp"_s, db::TipoColumna::SmallInt},
                              {u"actualizarstock"_s, db::TipoColumna::Boolean},
                              {u"nomostrarsaldos"_s, db::TipoColumna::SmallInt}},
                             {}});
        catalogo.crearTabla({u"Lista Doctores"_s,
                             {{u"id"_s, db::TipoColumna::Integer}, {u"tipo"_s, db::TipoColumna::SmallInt}},
                             {}});
        core::conexion.abrir(base().parametros());
        core::escribirsetup([](core::RegistroSetup& s) { s.idusuarioactivo = 4; });
    }
    void TearDown() override {
        core::conexion.cerrar();
        PruebaConBase::TearDown();
    }
    void config(const db::Valor& selecusuario, const db::Valor& sumfpp, const db::Valor& actualizarstock,
                const db::Valor& nomostrarsaldos) {
        cn().ejecutar(u"DELETE FROM [Config]"_s);
        cn().ejecutar(u"INSERT INTO [Config] (selecusuario, sumfpp, actualizarstock, nomostrarsaldos) "
                      u"VALUES (?, ?, ?, ?)"_s,
                      {selecusuario, sumfpp, actualizarstock, nomostrarsaldos});
    }

    CarpetaPrograma programa_;
};

TEST_P(AjustesDeConfig, LeenLaUltimaFilaDeConfig) {
    config(true, 280, false, 0);
    EXPECT_TRUE(core::leerselecusuario());
    EXPECT_EQ(core::leersumfpp(), 280);
    EXPECT_FALSE(core::leeractualizarstock());

    config(false, db::Valor(), true, 0);
    EXPECT_FALSE(core::leerselecusuario());
    EXPECT_EQ(core::leersumfpp(), 0) << "NULL is no number";
    EXPECT_TRUE(core::leeractualizarstock());
}

TEST_P(AjustesDeConfig, UnBooleanoNuloEsUnError) {
    config(db::Valor(), 0, db::Valor(), 0);
    EXPECT_THROW(core::leerselecusuario(), platform::Error);
    EXPECT_THROW(core::leeractualizarstock(), platform::Error);
}

TEST_P(AjustesDeConfig, OcultarsaldosSoloParaUnProfesionalCuandoEstaPedido) {
    struct Caso {
        const char* nombre;
        db::Valor nomostrarsaldos;
        std::optional<int> tipoDelUsuario; // none: no row for the active user
        bool oculta;
    };
    const std::vector<Caso> casos = {
        {"profesional", 1, 0, true}, {"secretaria", 1, 1, false},     {"usuario inexistente", 1, {}, false},
        {"no pedido", 0, 0, false},  {"nulo", db::Valor(), 0, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        config(false, 0, false, caso.nomostrarsaldos);
        cn().ejecutar(u"DELETE FROM [Lista Doctores]"_s);
        cn().ejecutar(u"INSERT INTO [Lista Doctores] (id, tipo) VALUES (3, 0)"_s); // somebody else
        if (caso.tipoDelUsuario)
            cn().ejecutar(u"INSERT INTO [Lista Doctores] (id, tipo) VALUES (4, ?)"_s, {*caso.tipoDelUsuario});
        EXPECT_EQ(core::ocultarsaldos(), caso.oculta);
    }
}

TEST_P(AjustesDeConfig, SinConfigLegibleElErrorLlegaAlLlamador) {
    cn().ejecutar(u"DROP TABLE [Config]"_s);
    EXPECT_THROW(core::leersumfpp(), platform::Error);
}

INSTANTIATE_TEST_SUITE_P(Motores, AjustesDeConfig, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
