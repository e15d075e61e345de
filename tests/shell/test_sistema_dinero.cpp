// The money and report buttons: default dates, filter lists filled in order, and the locks of a user
// who may not see other professionals' work.

#include "test_sistema_entorno.h"

#include <QDate>

namespace {

using prueba::Combo;
using prueba::llamadas;

class Dinero : public prueba::PruebaSistema {
protected:
    static QString texto(const QLineEdit* caja) { return caja->text(); }
    static bool bloqueado(const Combo* combo) { return combo->bloqueado(); }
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
    billing::caja::cajalista = 7;
    sistemaSinInicio().mencaja_Click();
    EXPECT_EQ(llamadas(), QStringList({"caja.listarusuarioscaja cajalista=0", "caja.listardoctorescaja",
                                       "caja.listarcobercaja", "caja.listarcaja cajalista=1"}));
    EXPECT_EQ(billing::caja::cajalista, 1);
    EXPECT_EQ(texto(en<billing::caja>().desde), hoy());
    EXPECT_EQ(texto(en<billing::caja>().hasta), hoy());
    EXPECT_EQ((*en<billing::caja>().lissucursal).indice(), 4);
    EXPECT_TRUE(bloqueado(en<billing::caja>().lisdocto2));
    EXPECT_TRUE(bloqueado(en<billing::caja>().lisdocto4));
    EXPECT_EQ((*en<billing::caja>().lisdocto4).indice(), 1);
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
    const auto fechas = [](const auto& v) {
        EXPECT_EQ(texto(v.inifecha), hoy());
        EXPECT_EQ(texto(v.finfecha), hoy());
        EXPECT_EQ(texto(v.inifechahonor), primero());
        EXPECT_EQ(texto(v.finfechahonor), hoy());
        EXPECT_EQ(v.lissucursal->indice(), 0);
        EXPECT_TRUE(bloqueado(v.lisdocto));
    };
    {
        SCOPED_TRACE("contable");
        fechas(en<billing::contable>());
    }
    {
        SCOPED_TRACE("sesiones");
        fechas(en<billing::sesiones>());
    }
    EXPECT_TRUE(bloqueado(en<billing::contable>().lisdocto2));
}

TEST_P(Dinero, PagosConstruyeCadaListaUnaVez) {
    sinVerOtras();
    billing::contables::contableseditando = 2;
    sistemaSinInicio().mencontab_Click();
    EXPECT_EQ(llamadas(), QStringList({"contables.listarlisdocto1 contablescargando=1",
                                       "contables.listarpagosrecibidossql contablescargando=0",
                                       "contables.listarcobercontab contablescargando=1",
                                       "contables.listarlisdocto2 contablescargando=1",
                                       "contables.listarlisdocto2p contablescargando=1",
                                       "contables.listarpagosobrasocialsql contablescargando=0"}));
    EXPECT_EQ(billing::contables::contablescargando, 0);
    EXPECT_EQ(billing::contables::contableseditando, 0);
    EXPECT_EQ((*en<billing::contables>().lissucursal).indice(), 0);
    auto& contables = en<billing::contables>();
    for (const QLineEdit* caja :
         {contables.inifechapagre, contables.finfechapagre, contables.fecpag, contables.finfecha})
        EXPECT_EQ(texto(caja), hoy()) << caja->objectName().toStdString();
    EXPECT_EQ(texto(en<billing::contables>().inifecha), primero());
    for (const Combo* combo : {contables.lisdocto1, contables.lisdocto2, contables.lisdocto2p,
                               contables.lisdoctopr, contables.lisdoctoprorden})
        EXPECT_TRUE(bloqueado(combo)) << combo->objectName().toStdString();
}

TEST_P(Dinero, SaldosConElTituloDelNumero) {
    usuario();
    ejecutar(QStringLiteral("UPDATE Config SET reemplazoid = 'Legajo'"));
    sistemaSinInicio().mensaldos_Click();
    EXPECT_EQ(llamadas(), QStringList({"saldosfiltro.listarcoberesta", "saldosfiltro.listarlisdocto"}));
    EXPECT_EQ((*en<billing::saldosfiltro>().Label6315).text(), QStringLiteral("Desde Legajo:"));
    EXPECT_EQ((*en<billing::saldosfiltro>().Label6316).text(), QStringLiteral("Hasta Legajo:"));
    EXPECT_EQ(texto(en<billing::saldosfiltro>().inifecha), QStringLiteral("01/01/2020"));
    EXPECT_FALSE(bloqueado(en<billing::saldosfiltro>().lisdocto));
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
        reports::estadisticas2::cargandoestadisticas = 1;
        llamadas().clear();
        sistemaSinInicio().menestadisticas_Click();
        EXPECT_EQ(reports::estadisticas2::cargandoestadisticas, 0);
        EXPECT_FALSE(abierta("estadisticas2"));
        EXPECT_EQ(llamadas(), QStringList{QStringLiteral("estadisticas.listardoctorestadisticas")});
        EXPECT_EQ(texto(en<reports::estadisticas>().consultasentre), primero());
        EXPECT_EQ(texto(en<reports::estadisticas>().consultasy), hoy());
        EXPECT_EQ((*en<reports::estadisticas>().sexo).indice(), 0);
        EXPECT_EQ((*en<reports::estadisticas>().embarazo).indice(), 0);
        EXPECT_EQ((*en<reports::estadisticas>().usarcie10).isChecked(), QByteArray(caso.cie10) == "-1");
        EXPECT_EQ((*en<reports::estadisticas>().Label4).text(), caso.titulo);
        EXPECT_EQ((*en<reports::estadisticas>().horadesde).indice(), 0);
        EXPECT_EQ((*en<reports::estadisticas>().minudesde).indice(), 0);
        EXPECT_EQ((*en<reports::estadisticas>().horahasta).indice(), 4);
        EXPECT_EQ((*en<reports::estadisticas>().minuhasta).indice(), 4);
        EXPECT_TRUE(bloqueado(en<reports::estadisticas>().lisdocto));
        abierta("estadisticas")->descargar();
    }
}

TEST_P(Dinero, ReportesReducidos) {
    usuario(QStringLiteral("verestadisticareducida = -1, verotrasconsultas = 0"));
    auto& s = sistemaSinInicio();
    s.menestadisticas_Click();
    EXPECT_EQ(reports::estadisticas2::cargandoestadisticas, 1);
    EXPECT_FALSE(abierta("estadisticas"));
    EXPECT_EQ(
        llamadas(),
        QStringList({"estadisticas2.listardoctorestadisticas2", "estadisticas2.listarcoberturasestadisticas2",
                     "estadisticas2.listarmotivosturnos", "estadisticas2.listarciudadesreporte"}));
    auto& reducida = en<reports::estadisticas2>();
    for (const QLineEdit* caja :
         {reducida.entre, reducida.fechaentregadesde, reducida.fechaautorizaciondesde})
        EXPECT_EQ(texto(caja), primero()) << caja->objectName().toStdString();
    for (const QLineEdit* caja :
         {reducida.hasta, reducida.fechaentregahasta, reducida.fechaautorizacionhasta})
        EXPECT_EQ(texto(caja), hoy()) << caja->objectName().toStdString();
    EXPECT_EQ((*en<reports::estadisticas2>().sucursal).indice(), 0);
    EXPECT_TRUE(bloqueado(en<reports::estadisticas2>().lisdocto));
    EXPECT_EQ((*en<reports::estadisticas2>().lisdocto).indice(), 1);

    // Refused, the flag still follows the user.
    reports::estadisticas2::cargandoestadisticas = 0;
    abierta("estadisticas2")->descargar();
    usuario(QStringLiteral("verestadisticareducida = -1, accesoestadisticas = 0"));
    s.menestadisticas_Click();
    EXPECT_EQ(reports::estadisticas2::cargandoestadisticas, 1);
    EXPECT_EQ(textos(), QStringList{prueba::kSinPermiso});
}

INSTANTIATE_TEST_SUITE_P(Motores, Dinero, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
