#include "entorno_cie10.h"
#include "history/historiaclinicanew.h"
#include "platform/controles/texto_enriquecido.h"
#include "support/falla_forzada.h"
#include "support/informe_estadisticas.h"

#include <QCloseEvent>

namespace {

using namespace prueba;

class Aceptacion : public Cie10 {
protected:
    static QStringList aceptar(cie10& ventana) {
        dialogos::usarGuion();
        ventana.aceptar->click();
        return mostrados();
    }

    // "code/text/iditem/cie10" of each row of `Consultas Items`.
    static QStringList items() {
        QStringList filas;
        for (Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Consultas Items] ORDER BY id"));
             !rs.fin(); rs.moverSiguiente())
            filas << QStringLiteral("%1/%2/%3/%4/%5/%6")
                         .arg(rs["NroPaci"].aEntero())
                         .arg(rs["idconsulta"].aEntero())
                         .arg(rs["tipoconsulta"].aEntero())
                         .arg(rs["item"].aTexto())
                         .arg(rs["iditem"].aEntero())
                         .arg(rs["cie10"].aEntero());
        return filas;
    }

    static QStringList patologias() { return patologiasGuardadas(); }
};

TEST_P(Aceptacion, SinNadaTildadoAvisaYQuedaAbierta) {
    for (int codigo : {16, 18, 29, 39}) {
        SCOPED_TRACE(codigo);
        cie10& ventana = abrir(codigo);
        EXPECT_EQ(aceptar(ventana), QStringList({"Atención.|Debe tildar al menos un ítem de la lista."}));
        EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Informacion);
        EXPECT_TRUE(abierta());
        EXPECT_FALSE(abridor().isEnabled());
        ventana.descargar();
        EXPECT_TRUE(abridor().isEnabled());
    }
    EXPECT_EQ(items(), QStringList());
    EXPECT_EQ(patologias(), QStringList());
    EXPECT_EQ(refrescos, std::vector<QString>());
}

TEST_P(Aceptacion, LosDiagnosticosDeLaConsultaLlevanCodigoYDescripcionOLaDescripcionDeUnaRaiz) {
    cie10& ventana = abrir(29);
    ventana.tree->nodo(QStringLiteral("A00-B99")).asignarExpandido(true);
    ventana.tree->nodo(QStringLiteral("A00-A09")).asignarExpandido(true);
    tildar(ventana, {"A00.0", "A00-B99", "A00"});
    EXPECT_EQ(aceptar(ventana), QStringList());
    const QString c = QStringLiteral("77/12/4/");
    // In the order the nodes were made, not the order they show.
    EXPECT_EQ(items(),
              QStringList({c + "Capítulo I: Ciertas enfermedades infecciosas/1/-1", c + "A00 - Cólera/3/-1",
                           c + "A00.0 - Cólera debido a Vibrio cholerae 01, biotipo cholerae/4/-1"}));
    EXPECT_EQ(refrescos, std::vector<QString>({"listarconsulta 4 77 12"}));
    EXPECT_EQ(core::consultamodificada, 1);
    EXPECT_FALSE(abierta());
    EXPECT_TRUE(abridor().isEnabled());
}

TEST_P(Aceptacion, LasPatologiasDelPacienteYDeUnFamiliarSeAgreganCadaVez) {
    for (int vez = 0; vez < 2; ++vez) {
        cie10& ventana = abrir(16);
        tildar(ventana, {"A00-A09"});
        EXPECT_EQ(aceptar(ventana), QStringList());
    }
    core::familiarseleccionado = 3;
    cie10& ventana = abrir(18);
    tildar(ventana, {"J09-J18"});
    EXPECT_EQ(aceptar(ventana), QStringList());
    EXPECT_EQ(patologias(), QStringList({"77/0/2/-1", "77/0/2/-1", "77/3/12/-1"}));
    EXPECT_EQ(refrescos,
              std::vector<QString>({"listarlistas 50 77 0", "listarlistas 50 77 0", "listarlistas 50 77 3"}));
    EXPECT_EQ(core::consultamodificada, 0);
}

TEST_P(Aceptacion, UnaEntradaQueYaNoEstaEnElCatalogoNoAgregaNada) {
    cie10& ventana = abrir(16);
    tildar(ventana, {"A00-A09", "A15-A19"});
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [CIE10] WHERE id = 8"));
    EXPECT_EQ(aceptar(ventana), QStringList());
    EXPECT_EQ(patologias(), QStringList({"77/0/2/-1"}));
}

TEST_P(Aceptacion, UnaFallaEnLaSegundaFilaNoDejaNingunaYLaVentanaSigueAbierta) {
    rehusar(QStringLiteral("Consultas Items"), false, QStringLiteral("iditem = 12"));
    cie10& ventana = abrir(29);
    tildar(ventana, {"A00-A09", "J09-J18"});
    const QStringList avisos = aceptar(ventana);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].startsWith(QStringLiteral("Error...|("))) << avisos[0].toStdString();
    EXPECT_EQ(items(), QStringList());
    EXPECT_EQ(refrescos, std::vector<QString>());
    EXPECT_EQ(core::consultamodificada, 0);
    EXPECT_TRUE(abierta());
    EXPECT_FALSE(abridor().isEnabled());
}

TEST_P(Aceptacion, LaHistoriaRecibeCadaEntradaEnUnParrafoAlFinal) {
    auto* texto = core::ventana<history::historiaclinicanew>().texto;
    for (const QString& previo : {QString(), QStringLiteral("Evolución favorable")}) {
        SCOPED_TRACE(previo.toStdString());
        texto->setPlainText(previo);
        texto->asignarInicioSeleccion(0);
        cie10& ventana = abrir(39);
        ventana.tree->nodo(QStringLiteral("A00-B99")).asignarExpandido(true);
        ventana.tree->nodo(QStringLiteral("A15-A19")).asignarExpandido(true);
        tildar(ventana, {"A15.0", "A00"});
        EXPECT_EQ(aceptar(ventana), QStringList());
        const QString esperado = QStringLiteral("A00 - Cólera\nA15.0 - Tuberculosis del pulmón {confirmada}");
        EXPECT_EQ(texto->texto(), previo.isEmpty() ? esperado : previo + u'\n' + esperado);
        EXPECT_FALSE(abierta());
    }
    EXPECT_EQ(items(), QStringList());
}

TEST_P(Aceptacion, LaHistoriaClinicaAbreLaCie10ConSuCodigo) {
    auto& historia = core::ventana<history::historiaclinicanew>();
    historia.agrediagper->click();
    ASSERT_TRUE(abierta());
    cie10& ventana = consultations::ventanascie10(0);
    EXPECT_EQ(ventana.abmformu, QStringLiteral("39"));
    EXPECT_EQ(ventana.formuprimario, QStringLiteral("historiaclinicanew"));
    EXPECT_FALSE(historia.isEnabled());
    ventana.cancelar->click();
    EXPECT_TRUE(historia.isEnabled());
}

// --- Closing --------------------------------------------------------------------------------------

TEST_P(Aceptacion, CerrarDeCualquierModoHabilitaAlQueLaAbrio) {
    for (int modo = 0; modo < 2; ++modo) {
        cie10& ventana = abrir(29);
        EXPECT_FALSE(abridor().isEnabled());
        if (modo == 0) {
            ventana.cancelar->click();
        } else {
            QCloseEvent cierre;
            QCoreApplication::sendEvent(&ventana, &cierre);
        }
        EXPECT_FALSE(abierta());
        EXPECT_TRUE(abridor().isEnabled());
    }
    EXPECT_EQ(items(), QStringList());
}

TEST_P(Aceptacion, UnSegundoAbridorSeQuedaConLaVentanaYElPrimeroVuelveAEstarHabilitado) {
    cie10& primera = abrir(16);
    tildar(primera, {"A00-A09"});
    auto& otro = core::ventana<otroabridorcie10>();
    cie10& segunda = consultations::abrircie10(otro, 29);
    EXPECT_TRUE(abridor().isEnabled());
    EXPECT_FALSE(otro.isEnabled());
    EXPECT_EQ(segunda.formuprimario, QStringLiteral("otroabridorcie10"));
    EXPECT_EQ(segunda.abmformu, QStringLiteral("29"));
    EXPECT_TRUE(segunda.tree->marcados().empty()) << "a fresh load";
    tildar(segunda, {"J09-J18"});
    EXPECT_EQ(aceptar(segunda), QStringList());
    EXPECT_TRUE(otro.isEnabled());
    EXPECT_EQ(patologias(), QStringList());
    EXPECT_EQ(items().size(), 1);
}

// --- Diagnosis report -----------------------------------------------------------------------------

class InformeDiagnostico : public Aceptacion, public InformeEstadisticas {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Aceptacion::SetUp());
        preparar(esJet());
        paciente(101, "GÓMEZ", "Ana", "HC-7001");
        paciente(102, "PÉREZ", "Luis", "HC-7002");
    }

    void TearDown() override {
        terminar();
        Aceptacion::TearDown();
    }

    QString imprimir(cie10& ventana) {
        EXPECT_EQ(aceptar(ventana), QStringList());
        EXPECT_FALSE(abierta(1));
        EXPECT_TRUE(abridor().isEnabled());
        return textoDelVisor();
    }

    int consulta(int nropaci, const QDateTime& fecha) {
        return InformeEstadisticas::consulta(nropaci, fecha, usuario());
    }
};

TEST_P(InformeDiagnostico, SinTildesListaCadaConsultaDelFiltroConAsteriscos) {
    const int tarde = consulta(101, el(20, 17, 45));
    itemDe(tarde, 101, 4, 0, 3, QStringLiteral("A00 - Cólera"), -1);
    itemDe(tarde, 101, 4, 0, 4, QStringLiteral("A00.0 - Cólera debido"), -1);
    consulta(102, el(3, 9, 5));
    consulta(101, QDateTime(QDate(2026, 4, 1), QTime(8, 0)));

    cie10& ventana = abrir(consultations::kInformeCie10);
    EXPECT_EQ(ventana.Tag, QStringLiteral("2"));
    const QString texto = imprimir(ventana);

    EXPECT_EQ(lineas(texto), QStringList({"03/03/2026 09:05 102 PÉREZ, Luis Dra. Lista ***",
                                          "20/03/2026 17:45 101 GÓMEZ, Ana Dra. Lista ***"}))
        << texto.toStdString();
    EXPECT_EQ(core::ventanasvisor(6).windowTitle(), QStringLiteral("Reportes - Diagnóstico"));
    EXPECT_EQ(imprimirCol("impri1").aTexto(), QStringLiteral("Diagnóstico"));
}

TEST_P(InformeDiagnostico, SoloLosItemsCodificadosConLoTildadoUnaLineaPorItem) {
    const int doble = consulta(102, el(10, 8, 30));
    itemDe(doble, 102, 4, 0, 3, QStringLiteral("A00 - Cólera"), -1);
    itemDe(doble, 102, 4, 0, 12, QStringLiteral("Influenza y neumonía"), -1);
    itemDe(doble, 102, 4, 0, 4, QStringLiteral("A00.0 - Subdivisión"), -1); // below the category
    itemDe(doble, 102, 4, 0, 3, QStringLiteral("Cólera de la lista"), 0);   // the coded list's
    itemDe(doble, 102, 3, 0, 3, QStringLiteral("Otro tipo"), -1);
    const int primera = consulta(101, el(2, 7, 0));
    itemDe(primera, 101, 4, 0, 12, QStringLiteral("Influenza y neumonía"), -1);

    cie10& ventana = abrir(consultations::kInformeCie10);
    ventana.tree->nodo(QStringLiteral("A00-B99")).asignarExpandido(true);
    tildar(ventana, {"A00", "J09-J18"});
    QStringList obtenidas = lineas(imprimir(ventana));
    if (obtenidas.size() == 3 && obtenidas[1].endsWith(QStringLiteral("neumonía")))
        obtenidas.swapItemsAt(1, 2);
    EXPECT_EQ(obtenidas, QStringList({"02/03/2026 07:00 101 GÓMEZ, Ana Dra. Lista Influenza y neumonía",
                                      "10/03/2026 08:30 102 PÉREZ, Luis Dra. Lista A00 - Cólera",
                                      "10/03/2026 08:30 102 PÉREZ, Luis Dra. Lista Influenza y neumonía"}));
}

TEST_P(InformeDiagnostico, ElNumeroDelPacienteSigueANuidhc) {
    consulta(101, el(7, 12, 0));
    struct Caso {
        const char* nuidhc;
        const char* encabezado;
        const char* valor;
    };
    for (const Caso& caso : std::vector<Caso>{
             {"1", "Nº H.C.", " HC-7001 "}, {"0", "Nº ID", " 101 "}, {"NULL", "Nº ID", " 101 "}}) {
        SCOPED_TRACE(caso.nuidhc);
        core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET nuidhc = %1").arg(caso.nuidhc));
        const QString impreso = imprimir(abrir(consultations::kInformeCie10));
        EXPECT_EQ(imprimirCol("impri2").aTexto(), QString::fromUtf8(caso.encabezado));
        const QStringList obtenidas = lineas(impreso);
        ASSERT_EQ(obtenidas.size(), 1) << impreso.toStdString();
        EXPECT_TRUE((obtenidas[0] + u' ').contains(QString::fromUtf8(caso.valor)))
            << obtenidas[0].toStdString();
        core::descargarvisores();
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, Aceptacion, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);
INSTANTIATE_TEST_SUITE_P(Motores, InformeDiagnostico, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
