#include "ventanas/entorno_configuracion.h"

#include "core/ajustes.h"
#include "core/arranque.h"
#include "platform/error.h"
#include "platform/informes/informe.h"

#include <QKeyEvent>
#include <QTest>
#include <map>

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Valor;
using prueba::MotorPrueba;

class Configuracion : public prueba::EntornoConfiguracion {
protected:
    void SetUp() override {
        EntornoConfiguracion::SetUp();
        platform::informes::usarImpresorasDePrueba({QStringLiteral("Ticket 1"), QStringLiteral("Laser")},
                                                   ruta(QStringLiteral("impresoras")));
        usuario_ = agregarUsuario(QStringLiteral("Dra. Primera"), 0);
        core::escribirsetup([this](core::RegistroSetup& r) { r.idusuarioactivo = usuario_; });
    }
    void TearDown() override {
        platform::informes::usarImpresorasDePrueba({}, {});
        core::enlazarArranque({});
        EntornoConfiguracion::TearDown();
    }
    int usuario_ = 0;
};

TEST_P(Configuracion, UnaBaseNuevaSeLlenaConLosValoresIniciales) {
    auto& v = abrir();
    EXPECT_TRUE(v.frame[0]->isVisibleTo(&v));
    EXPECT_TRUE(v.selecusuariono->isChecked());
    for (QCheckBox* c : v.findChildren<QCheckBox*>()) {
        const bool marcada = c == v.valoresdefecto || c == v.hacerbackupautomatico;
        if (c == v.sincrosucuractiva || c == v.nosubirplantillaweb || c == v.enviowhatsapp) continue;
        EXPECT_EQ(c->isChecked(), marcada) << c->objectName().toStdString();
    }
    EXPECT_TRUE(v.honorcalcuprecio->isChecked());
    EXPECT_TRUE(v.calcuhonorsolocajasi->isChecked());
    EXPECT_EQ(v.sumfpp->text(), "280");
    EXPECT_EQ(v.titulomatricula->text(), "Matrícula");
    EXPECT_EQ(v.reemplazoid->text(), "");
    EXPECT_EQ(v.prefijohc->text(), "");
    EXPECT_EQ(v.numerohc->text(), "");
    for (QLineEdit* r : {v.recargocredito, v.recargodebito, v.recargomercadopago})
        EXPECT_EQ(r->text(), "0");
    EXPECT_EQ(v.controlausencias->indice(), 0);
    EXPECT_EQ(v.controldias->indice(), 0);
    EXPECT_EQ(v.primerdiaagendaturnos->texto(), "Domingo");
    EXPECT_EQ(v.unidadtalla->texto(), "Metro (m.)");
    EXPECT_TRUE(v.tipoformunewpaciredu->isChecked());
    EXPECT_TRUE(v.nuid->isChecked());
    EXPECT_EQ(v.lisdocto->texto(), "Dra. Primera");
    EXPECT_EQ(v.impresoraticket->indice(), -1);
    EXPECT_FALSE(v.forzarusuarioclave->isEnabled());
}

// Each pass sets every control, saves, and finds each column and field; a new window shows the same.
TEST_P(Configuracion, CadaControlSeGuardaEnSuColumnaYSeVuelveALeer) {
    for (const bool marcar : {true, false}) {
        SCOPED_TRACE(marcar);
        dialogos::usarGuion();
        auto& v = abrir();
        for (QCheckBox* c : v.findChildren<QCheckBox*>()) {
            if (c == v.forzarusuarioclave) continue;
            c->setChecked(marcar);
        }
        v.forzarusuarioclave->setChecked(marcar);
        (marcar ? v.selecusuariosi : v.selecusuariono)->setChecked(true);
        (marcar ? v.nuhc : v.nuid)->setChecked(true);
        (marcar ? v.tipoformunewpaciampli : v.tipoformunewpaciredu)->setChecked(true);
        (marcar ? v.honorcalcuporcen : v.honorcalcuprecio)->setChecked(true);
        (marcar ? v.calcuhonorsolocajano : v.calcuhonorsolocajasi)->setChecked(true);
        (marcar ? v.descrino : v.descrisi)->setChecked(true);
        v.tipohojarecibo[marcar ? 3 : 1]->setChecked(true);
        v.titulomatricula->setText(marcar ? QStringLiteral(" Mat. Prov. ") : QStringLiteral("M.N."));
        v.reemplazoid->setText(marcar ? QStringLiteral(" Legajo ") : QString());
        v.unidadtalla->asignarIndice(marcar ? 1 : 0);
        v.sumfpp->setText(marcar ? QStringLiteral("283") : QStringLiteral("280"));
        v.prefijohc->setText(marcar ? QStringLiteral("ab") : QString());
        v.numerohc->setText(marcar ? QStringLiteral("45") : QString());
        v.primerdiaagendaturnos->asignarIndice(marcar ? 1 : 0);
        v.controlausencias->asignarIndice(marcar ? 3 : 0);
        v.controldias->asignarIndice(marcar ? 7 : 0);
        v.recargocredito->setText(marcar ? QStringLiteral("2,5") : QStringLiteral("0"));
        v.recargodebito->setText(marcar ? QStringLiteral("1,25") : QStringLiteral("0"));
        v.recargomercadopago->setText(marcar ? QStringLiteral("10") : QStringLiteral("0"));
        v.sucursalactiva->asignarIndice(marcar ? 9 : 0);
        v.timeragenda->asignarIndice(marcar ? 3 : 0);
        v.timerchat->asignarIndice(marcar ? 0 : 2);
        v.impresoraticket->asignarIndice(marcar ? 0 : 1);
        v.guardar->click();
        ASSERT_EQ(core::cargada<config::configuracion>(), nullptr) << textos().join("\n").toStdString();

        const int uno = marcar ? 1 : 0;
        for (const char* flag : {"forzarguardarpaci",
                                 "forzarguion",
                                 "forzarnopuntos",
                                 "ExaFisiHC",
                                 "altapaciweb",
                                 "forzarmotivo",
                                 "imprimirturnos",
                                 "imprimirturnostel",
                                 "imprimirturnosdomi",
                                 "versaldoanioactual",
                                 "pagocaja",
                                 "nomostrarsaldos",
                                 "llegosolosecretarias",
                                 "atenderconhc",
                                 "atenderconsesiones",
                                 "noborraratendidos",
                                 "autoconfirwhatsapp",
                                 "hacerbackupautomatico",
                                 "valoresdefecto",
                                 "forzarnumeorden",
                                 "forzarusuario",
                                 "forzarusuarioclave",
                                 "forzarpractica",
                                 "forzarcantidadsesiones",
                                 "forzarderivador",
                                 "bloquearcostos",
                                 "indicarcobercaja",
                                 "tipoformunewpaci",
                                 "nuidhc",
                                 "unidadtalla",
                                 "primerdiaagendaturnos"})
            EXPECT_EQ(config(flag).aEntero(), uno) << flag;
        for (const char* verdadero : {"selecusuario", "actualizarstock", "forzarsucursalcaja"})
            EXPECT_EQ(config(verdadero).aEntero(), marcar ? -1 : 0) << verdadero;
        EXPECT_EQ(config("honorcalcu").aEntero(), marcar ? 2 : 1);
        EXPECT_EQ(config("calcuhonorsolocaja").aEntero(), marcar ? 0 : 1);
        EXPECT_EQ(config("titulomatricula").aTexto(), marcar ? "Mat. Prov." : "M.N.");
        EXPECT_EQ(config("reemplazoid").aTexto(), marcar ? "Legajo" : "");
        EXPECT_EQ(config("sumfpp").aEntero(), marcar ? 283 : 280);
        EXPECT_EQ(config("prefijohc").aTexto(), marcar ? "AB" : "");
        EXPECT_EQ(config("numerohc").aTexto(), marcar ? "45" : "");
        EXPECT_EQ(config("controlausencias").aEntero(), marcar ? 3 : 0);
        EXPECT_EQ(config("controldias").aEntero(), marcar ? 365 : 0);
        EXPECT_FLOAT_EQ(static_cast<float>(config("recargocredito").aDoble()), marcar ? 2.5f : 0.f);
        EXPECT_FLOAT_EQ(static_cast<float>(config("recargodebito").aDoble()), marcar ? 1.25f : 0.f);
        EXPECT_FLOAT_EQ(static_cast<float>(config("recargomercadopago").aDoble()), marcar ? 10.f : 0.f);

        core::leersetup();
        const core::RegistroSetup& r = core::registrosetup;
        EXPECT_EQ(r.idusuarioactivo, usuario_);
        EXPECT_EQ(r.idsucursalactiva, marcar ? 10 : 1);
        EXPECT_EQ(r.intervaloagenda, marcar ? 60 : 5);
        EXPECT_EQ(r.intervalochat, marcar ? 5 : 30);
        EXPECT_EQ(r.infoadicional, marcar ? 1 : 0);
        EXPECT_EQ(r.hojarecibo, marcar ? 3 : 1);
        EXPECT_EQ(r.nombreimpresoraticket.trimmed(), marcar ? "Ticket 1" : "Laser");
        EXPECT_EQ(r.usarwhatsappweb, uno);
        EXPECT_EQ(r.sincronizarsolosucursal, uno);
        EXPECT_EQ(r.nosubirplantillaweb, uno);

        auto& otra = abrir();
        for (QCheckBox* c : otra.findChildren<QCheckBox*>())
            EXPECT_EQ(c->isChecked(), marcar) << c->objectName().toStdString();
        EXPECT_EQ(otra.titulomatricula->text(), marcar ? "Mat. Prov." : "M.N.");
        EXPECT_EQ(otra.vistapreviaHC->text(), marcar ? " AB000045" : " ");
        EXPECT_EQ(otra.recargodebito->text(), marcar ? "1,25" : "0");
        EXPECT_EQ(otra.controldias->texto(), marcar ? "365" : "");
        EXPECT_EQ(otra.sucursalactiva->indice(), marcar ? 9 : 0);
        EXPECT_EQ(otra.timeragenda->indice(), marcar ? 3 : 0);
        EXPECT_EQ(otra.impresoraticket->texto(), marcar ? "Ticket 1" : "Laser");
        EXPECT_TRUE((marcar ? otra.descrino : otra.descrisi)->isChecked());
        EXPECT_TRUE(otra.tipohojarecibo[marcar ? 3 : 1]->isChecked());
        otra.descargar();
    }
}

TEST_P(Configuracion, SinUsuarioValidoVuelveALaPrimeraPaginaYNoEscribeNada) {
    auto& v = abrir();
    v.pestania[3]->setChecked(true);
    v.lisdocto->asignarIndice(0);
    v.sumfpp->setText(QStringLiteral("300"));
    const int historial = lineasHistorial();
    v.guardar->click();
    EXPECT_TRUE(v.frame[0]->isVisibleTo(&v));
    EXPECT_FALSE(v.frame[3]->isVisibleTo(&v));
    EXPECT_EQ(textos(),
              QStringList{"Aviso...|Debe indicar como Usuario Activo a cualquier usuario válido que esté "
                          "registrado en el sistema."});
    EXPECT_EQ(config("sumfpp").aEntero(), 280);
    EXPECT_EQ(lineasHistorial(), historial);
    EXPECT_NE(core::cargada<config::configuracion>(), nullptr);
}

TEST_P(Configuracion, RecargoVacioEsCeroYUnoQueNoEsNumeroDetieneElGuardado) {
    auto& v = abrir();
    v.recargocredito->setText(QStringLiteral("  "));
    v.recargodebito->setText(QStringLiteral("1,2,"));
    v.sumfpp->setText(QStringLiteral("300"));
    v.guardar->click();
    EXPECT_EQ(v.recargocredito->text(), "0");
    EXPECT_TRUE(v.frame[5]->isVisibleTo(&v));
    EXPECT_EQ(
        textos(),
        QStringList{"ERROR...|El valor ingresado en ' Recargo Tarjeta Débito ' no es un número válido."});
    EXPECT_EQ(config("sumfpp").aEntero(), 280);
}

TEST_P(Configuracion, ElNumeroDeHistoriaSeGuardaSinCerosYCeroEsUno) {
    const std::vector<std::tuple<QString, QString, QString>> casos{
        {"0", "1", "1"}, {"000", "1", "1"}, {"000457", "457", "000457"}, {"", "", ""}};
    for (const auto& [escrito, guardado, caja] : casos) {
        SCOPED_TRACE(escrito.toStdString());
        core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET numerohc = '9'"));
        auto& v = abrir();
        v.numerohc->setText(escrito);
        v.prefijohc->setText(QStringLiteral(" hc "));
        v.titulomatricula->setText(QStringLiteral("   "));
        v.guardar->click();
        EXPECT_EQ(config("numerohc").aTexto(), guardado);
        EXPECT_EQ(config("prefijohc").aTexto(), "HC");
        EXPECT_EQ(config("titulomatricula").aTexto(), "Matrícula");
        EXPECT_EQ(v.numerohc->text(), caja);
    }
}

// Stored values wider than their boxes load whole and are saved back unchanged; typing still stops.
TEST_P(Configuracion, LoGuardadoMasLargoQueSuCajaVuelveEntero) {
    core::conexion.ejecutar(QStringLiteral(
        "UPDATE [Config] SET numerohc = '1234567890', recargocredito = 12.345, recargodebito = 100.25"));
    auto& v = abrir();
    EXPECT_EQ(v.numerohc->text(), "1234567890");
    v.guardar->click();
    EXPECT_TRUE(dialogos::mostrados().empty()) << textos().join('\n').toStdString();
    EXPECT_EQ(config("numerohc").aTexto(), "1234567890");
    EXPECT_FLOAT_EQ(static_cast<float>(config("recargocredito").aDoble()), 12.345f); // saved as single
    EXPECT_FLOAT_EQ(static_cast<float>(config("recargodebito").aDoble()), 100.25f);
    v.numerohc->clear();
    QTest::keyClicks(v.numerohc, QStringLiteral("12345678"));
    EXPECT_EQ(v.numerohc->text(), "123456");
}

TEST_P(Configuracion, SinImpresoraIntervaloNiSucursalGuardaVacioConservaYCero) {
    core::escribirsetup([](core::RegistroSetup& r) {
        r.nombreimpresoraticket = QStringLiteral("Borrada");
        r.intervaloagenda = 7;
        r.intervalochat = 30;
        r.idsucursalactiva = 12;
    });
    auto& v = abrir();
    EXPECT_EQ(v.impresoraticket->indice(), -1);
    EXPECT_EQ(v.timeragenda->indice(), -1);
    EXPECT_EQ(v.sucursalactiva->indice(), -1);
    v.timerchat->asignarIndice(-1);
    v.guardar->click();
    core::leersetup();
    EXPECT_EQ(core::registrosetup.nombreimpresoraticket.trimmed(), "");
    EXPECT_EQ(core::registrosetup.intervaloagenda, 7);
    EXPECT_EQ(core::registrosetup.intervalochat, 30);
    EXPECT_EQ(core::registrosetup.idsucursalactiva, 0);
    EXPECT_EQ(core::sucursalactiva(), 1);
}

TEST_P(Configuracion, ElCambioDeUsuarioLlegaALaBarraYALosBotones) {
    const int segunda = agregarUsuario(QStringLiteral("Lic. Segunda"), 1);
    QString barra;
    int botones = 0;
    core::EnlacesArranque enlaces;
    enlaces.escribirusuarioactivo = [&barra](const QString& texto) { barra = texto; };
    enlaces.activarbotonesmenu = [&botones, segunda] { botones = core::usuarioactivo() == segunda ? 1 : -1; };
    core::enlazarArranque(enlaces);
    auto& v = abrir();
    core::elegirDato(*v.lisdocto, segunda, 0, 1);
    v.guardar->click();
    EXPECT_EQ(barra, "Usuario Activo: Lic. Segunda");
    EXPECT_EQ(botones, 1);
    platform::db::Registros rs(core::conexion,
                               QStringLiteral("SELECT accion FROM [Historial] ORDER BY id DESC"));
    EXPECT_EQ(rs.valor("accion").aTexto(), "Se presionó el botón Guardar.");
}

TEST_P(Configuracion, SiLaBarraOLosBotonesFallanLaVentanaQuedaYNadaSeAnota) {
    for (const bool fallaBarra : {true, false}) {
        SCOPED_TRACE(fallaBarra ? "barra" : "botones");
        core::EnlacesArranque enlaces;
        const auto falla = [] {
            throw platform::Error(5, QStringLiteral("Llamada a procedimiento no válida"));
        };
        enlaces.escribirusuarioactivo = [fallaBarra, falla](const QString&) {
            if (fallaBarra) falla();
        };
        enlaces.activarbotonesmenu = [fallaBarra, falla] {
            if (!fallaBarra) falla();
        };
        core::enlazarArranque(enlaces);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Historial]"));
        dialogos::usarGuion();
        auto& v = abrir();
        v.guardar->click();
        EXPECT_EQ(textos(), QStringList{"Error...|(5) Llamada a procedimiento no válida"});
        EXPECT_NE(core::cargada<config::configuracion>(), nullptr);
        EXPECT_TRUE(
            platform::db::Registros(core::conexion, QStringLiteral("SELECT id FROM [Historial]")).fin());
    }
}

TEST_P(Configuracion, LoQueOtrosEscribenMientrasEstaAbiertaSobreviveAlGuardado) {
    auto& v = abrir();
    core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET numerohc = '46', fondoaplicacion = 255"));
    core::escribirsetup([](core::RegistroSetup& r) { r.rezozozaduvoz = QStringLiteral("7"); });
    v.sumfpp->setText(QStringLiteral("281"));
    v.guardar->click();
    EXPECT_EQ(config("sumfpp").aEntero(), 281);
    EXPECT_EQ(config("numerohc").aTexto(), "46");
    EXPECT_EQ(config("fondoaplicacion").aEntero(), 255);
    core::leersetup();
    EXPECT_EQ(core::registrosetup.rezozozaduvoz, "7");
}

TEST_P(Configuracion, LasTeclasDeLosCamposYLaClaveDeOrdenes) {
    auto& v = abrir();
    v.show();
    v.sumfpp->clear();
    QTest::keyClicks(v.sumfpp, QStringLiteral("2a8-0"));
    EXPECT_EQ(v.sumfpp->text(), "280");
    v.recargocredito->clear();
    QTest::keyClicks(v.recargocredito, QStringLiteral("1.5,x"));
    EXPECT_EQ(v.recargocredito->text(), "1,5");
    QTest::keyClick(v.recargocredito, Qt::Key_Backspace);
    EXPECT_EQ(v.recargocredito->text(), "1,");
    QTest::keyClicks(v.fechacaja, QStringLiteral("1/2a"));
    EXPECT_EQ(v.fechacaja->text(), "1/2");

    core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET forzarusuario = 0, forzarusuarioclave = 1"));
    v.listargeneral();
    EXPECT_TRUE(v.forzarusuarioclave->isChecked());
    EXPECT_FALSE(v.forzarusuarioclave->isEnabled());
    v.forzarusuario->setChecked(true);
    EXPECT_TRUE(v.forzarusuarioclave->isEnabled());
    v.forzarusuario->setChecked(false);
    EXPECT_FALSE(v.forzarusuarioclave->isChecked());

    const int historial = lineasHistorial();
    QTest::keyClick(v.titulomatricula, Qt::Key_Escape);
    EXPECT_EQ(core::cargada<config::configuracion>(), nullptr);
    EXPECT_EQ(lineasHistorial(), historial);
}

TEST_P(Configuracion, UnUsuarioSoloDeAgendaNoSeListaYLaVistaPrevia) {
    const int agenda = agregarUsuario(QStringLiteral("Agenda Sala"), 2);
    core::escribirsetup([agenda](core::RegistroSetup& r) { r.idusuarioactivo = agenda; });
    auto& v = abrir();
    EXPECT_EQ(v.lisdocto->indice(), 0);
    for (int i = 0; i < v.lisdocto->cantidad(); ++i)
        EXPECT_NE(v.lisdocto->texto(i), "Agenda Sala");
    v.prefijohc->setText(QStringLiteral(" hc "));
    v.numerohc->setText(QStringLiteral("45"));
    EXPECT_EQ(v.vistapreviaHC->text(), " HC000045");
    v.numerohc->clear();
    EXPECT_EQ(v.vistapreviaHC->text(), " HC");
}

INSTANTIATE_TEST_SUITE_P(Motores, Configuracion, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
