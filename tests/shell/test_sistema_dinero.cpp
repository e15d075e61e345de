// The money and report buttons: default dates, filter lists filled in order, and the locks of a user
// who may not see other professionals' work.

#include "test_sistema_entorno.h"

#include <QDate>

namespace {

using prueba::Combo;
using prueba::llamadas;

class Dinero : public prueba::PruebaSistema {
protected:
    template <class W> W& en(const char* ventana, const char* control) {
        return core::control<W>(*abierta(ventana), QString::fromUtf8(control));
    }
    QString texto(const char* ventana, const char* caja) { return en<QLineEdit>(ventana, caja).text(); }
    bool bloqueado(const char* ventana, const char* combo) { return en<Combo>(ventana, combo).bloqueado(); }
    static QString hoy() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }
    static QString primero() {
        const QDate d = QDate::currentDate();
        return QDate(d.year(), d.month(), 1).toString(QStringLiteral("dd/MM/yyyy"));
    }
    // A user who may not see other professionals' work.
    void sinVerOtras() { usuario(QStringLiteral("verotrasconsultas = 0")); }
};

TEST_P(Dinero, CajaEnLaSucursalDelPuesto) {
    sinVerOtras();
    core::escribirsetup([](core::RegistroSetup& r) { r.idsucursalactiva = 3; });
    core::cajalista = 7;
    sistemaSinInicio().mencaja_Click();
    EXPECT_EQ(llamadas(), QStringList({"caja.listarusuarioscaja cajalista=0", "caja.listardoctorescaja",
                                       "caja.listarcobercaja", "caja.listarcaja cajalista=1"}));
    EXPECT_EQ(core::cajalista, 1);
    EXPECT_EQ(texto("caja", "desde"), hoy());
    EXPECT_EQ(texto("caja", "hasta"), hoy());
    EXPECT_EQ(en<Combo>("caja", "lissucursal").indice(), 4);
    EXPECT_TRUE(bloqueado("caja", "lisdocto2"));
    EXPECT_TRUE(bloqueado("caja", "lisdocto4"));
    EXPECT_EQ(en<Combo>("caja", "lisdocto4").indice(), 1);
}

TEST_P(Dinero, OrdenesYSesionesDeHoyEnTodasLasSucursales) {
    sinVerOtras();
    auto& s = sistemaSinInicio();
    s.menordenes_Click();
    s.mensesiones_Click();
    EXPECT_EQ(llamadas(),
              QStringList({"contable.listarcoberesta", "contable.listarlisdocto", "contable.listarlisdocto2",
                           "contable.listarlisderivadores", "contable.listarpracticas", "contable.listar",
                           "sesiones.listarcoberesta", "sesiones.listarlisdocto", "sesiones.listarpracticas",
                           "sesiones.listar"}));
    for (const char* ventana : {"contable", "sesiones"}) {
        SCOPED_TRACE(ventana);
        EXPECT_EQ(texto(ventana, "inifecha"), hoy());
        EXPECT_EQ(texto(ventana, "finfecha"), hoy());
        EXPECT_EQ(texto(ventana, "inifechahonor"), primero());
        EXPECT_EQ(texto(ventana, "finfechahonor"), hoy());
        EXPECT_EQ(en<Combo>(ventana, "lissucursal").indice(), 0);
        EXPECT_TRUE(bloqueado(ventana, "lisdocto"));
    }
    EXPECT_TRUE(bloqueado("contable", "lisdocto2"));
}

TEST_P(Dinero, PagosConstruyeCadaListaUnaVez) {
    sinVerOtras();
    core::contableseditando = 2;
    sistemaSinInicio().mencontab_Click();
    EXPECT_EQ(llamadas(), QStringList({"contables.listarlisdocto1 contablescargando=1",
                                       "contables.listarpagosrecibidossql contablescargando=0",
                                       "contables.listarcobercontab contablescargando=1",
                                       "contables.listarlisdocto2 contablescargando=1",
                                       "contables.listarlisdocto2p contablescargando=1",
                                       "contables.listarpagosobrasocialsql contablescargando=0"}));
    EXPECT_EQ(core::contablescargando, 0);
    EXPECT_EQ(core::contableseditando, 0);
    EXPECT_EQ(en<Combo>("contables", "lissucursal").indice(), 0);
    for (const char* caja : {"inifechapagre", "finfechapagre", "fecpag", "finfecha"})
        EXPECT_EQ(texto("contables", caja), hoy()) << caja;
    EXPECT_EQ(texto("contables", "inifecha"), primero());
    for (const char* combo : {"lisdocto1", "lisdocto2", "lisdocto2p", "lisdoctopr", "lisdoctoprorden"})
        EXPECT_TRUE(bloqueado("contables", combo)) << combo;
}

TEST_P(Dinero, SaldosConElTituloDelNumero) {
    usuario();
    ejecutar(QStringLiteral("UPDATE Config SET reemplazoid = 'Legajo'"));
    sistemaSinInicio().mensaldos_Click();
    EXPECT_EQ(llamadas(), QStringList({"saldosfiltro.listarcoberesta", "saldosfiltro.listarlisdocto"}));
    EXPECT_EQ(en<QLabel>("saldosfiltro", "Label6315").text(), QStringLiteral("Desde Legajo:"));
    EXPECT_EQ(en<QLabel>("saldosfiltro", "Label6316").text(), QStringLiteral("Hasta Legajo:"));
    EXPECT_EQ(texto("saldosfiltro", "inifecha"), QStringLiteral("01/01/2020"));
    EXPECT_FALSE(bloqueado("saldosfiltro", "lisdocto"));
}

TEST_P(Dinero, ReportesCompletos) {
    struct Caso {
        const char* nuidhc;
        const char* cie10;
        QString titulo;
    };
    for (const Caso& caso :
         {Caso{"0", "-1", QStringLiteral("Nº ID:")}, Caso{"1", "0", QStringLiteral("Nº H.C.:")},
          Caso{"NULL", "0", QStringLiteral("Nº ID:")}}) {
        SCOPED_TRACE(caso.nuidhc);
        sinVerOtras();
        ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET cie10 = %1").arg(QString::fromUtf8(caso.cie10)));
        ejecutar(QStringLiteral("UPDATE Config SET nuidhc = %1").arg(QString::fromUtf8(caso.nuidhc)));
        core::cargandoestadisticas = 1;
        llamadas().clear();
        sistemaSinInicio().menestadisticas_Click();
        EXPECT_EQ(core::cargandoestadisticas, 0);
        EXPECT_FALSE(abierta("estadisticas2"));
        EXPECT_EQ(llamadas(), QStringList{QStringLiteral("estadisticas.listardoctorestadisticas")});
        EXPECT_EQ(texto("estadisticas", "consultasentre"), primero());
        EXPECT_EQ(texto("estadisticas", "consultasy"), hoy());
        EXPECT_EQ(en<Combo>("estadisticas", "sexo").indice(), 0);
        EXPECT_EQ(en<Combo>("estadisticas", "embarazo").indice(), 0);
        EXPECT_EQ(en<QCheckBox>("estadisticas", "usarcie10").isChecked(), QByteArray(caso.cie10) == "-1");
        EXPECT_EQ(en<QLabel>("estadisticas", "Label4").text(), caso.titulo);
        EXPECT_EQ(en<Combo>("estadisticas", "horadesde").indice(), 0);
        EXPECT_EQ(en<Combo>("estadisticas", "minudesde").indice(), 0);
        EXPECT_EQ(en<Combo>("estadisticas", "horahasta").indice(), 4);
        EXPECT_EQ(en<Combo>("estadisticas", "minuhasta").indice(), 4);
        EXPECT_TRUE(bloqueado("estadisticas", "lisdocto"));
        abierta("estadisticas")->descargar();
    }
}

TEST_P(Dinero, ReportesReducidos) {
    usuario(QStringLiteral("verestadisticareducida = -1, verotrasconsultas = 0"));
    auto& s = sistemaSinInicio();
    s.menestadisticas_Click();
    EXPECT_EQ(core::cargandoestadisticas, 1);
    EXPECT_FALSE(abierta("estadisticas"));
    EXPECT_EQ(
        llamadas(),
        QStringList({"estadisticas2.listardoctorestadisticas2", "estadisticas2.listarcoberturasestadisticas2",
                     "estadisticas2.listarmotivosturnos", "estadisticas2.listarciudadesreporte"}));
    for (const char* caja : {"entre", "fechaentregadesde", "fechaautorizaciondesde"})
        EXPECT_EQ(texto("estadisticas2", caja), primero()) << caja;
    for (const char* caja : {"hasta", "fechaentregahasta", "fechaautorizacionhasta"})
        EXPECT_EQ(texto("estadisticas2", caja), hoy()) << caja;
    EXPECT_EQ(en<Combo>("estadisticas2", "sucursal").indice(), 0);
    EXPECT_TRUE(bloqueado("estadisticas2", "lisdocto"));
    EXPECT_EQ(en<Combo>("estadisticas2", "lisdocto").indice(), 1);

    // Refused, the flag still follows the user.
    core::cargandoestadisticas = 0;
    abierta("estadisticas2")->descargar();
    usuario(QStringLiteral("verestadisticareducida = -1, accesoestadisticas = 0"));
    s.menestadisticas_Click();
    EXPECT_EQ(core::cargandoestadisticas, 1);
    EXPECT_EQ(textos(), QStringList{prueba::kSinPermiso});
}

INSTANTIATE_TEST_SUITE_P(Motores, Dinero, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
