// Opening the consultation window from the list: a new consultation (its checks, the provisional
// row, the professional, the buttons by sex, the orders, the workstation preferences) and the view
// of a saved one.

#include "config/ventana_sucursal.h"
#include "consultations/entorno_consultas.h"
#include "core/archivos_estacion.h"
#include "platform/controles/lista.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <functional>

namespace prueba {
namespace {

const QString kRegistroEliminado =
    QStringLiteral("Atención...|Este Registro ya No existe, debe haber sido eliminado por otro usuario.");

class AperturaConsultas : public EntornoConsultas {
protected:
    static int filasConsultas() { return contar(QStringLiteral("SELECT id FROM [Consultas]")); }
};

TEST_P(AperturaConsultas, NuevaRechazadaNoEscribeNada) {
    struct Caso {
        const char* nombre;
        std::function<void(int)> preparar;
        QString mensaje;
    };
    const Caso casos[] = {
        {"sin usuario", [](int) { usarUsuario(9999); }, QStringLiteral("Atención...|") + kSinUsuario},
        {"sin derecho",
         [](int u) {
             fijar(QStringLiteral("UPDATE [Lista Doctores] SET accesoagregarconsulta = 0 WHERE id = ") +
                   QString::number(u));
         },
         QStringLiteral("Atención...|") + kSinPermiso},
        {"paciente eliminado", [](int) { fijar(QStringLiteral("DELETE FROM [Pacientes] WHERE NroHC = 25")); },
         QStringLiteral("Aviso...|") + kEliminado},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        usarUsuario(usuario());
        fijar(QStringLiteral("UPDATE [Lista Doctores] SET accesoagregarconsulta = -1"));
        abrirLista();
        caso.preparar(usuario());
        dialogos::olvidarMostrados();
        lista().nuevaconsul->click();
        EXPECT_EQ(mostrados(), QStringList{caso.mensaje});
        EXPECT_EQ(filasConsultas(), 0);
        EXPECT_EQ(core::cargada<consultations::consultapaci>(), nullptr);
        EXPECT_TRUE(lista().isEnabled());
        lista().descargar();
    }
}

TEST_P(AperturaConsultas, NuevaEscribeSoloLaFilaProvisional) {
    abrirLista();
    core::consultamodificada = 1;
    lista().nuevaconsul->click();
    ASSERT_NE(core::cargada<consultations::consultapaci>(), nullptr);
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Consultas]"));
    ASSERT_EQ(rs.cantidad(), 1);
    EXPECT_EQ(rs.valor("NroPaci").aEntero(), 25);
    EXPECT_EQ(rs.valor("id").aEntero(), core::consultaactual);
    for (const char* columna : {"Fecha", "histoenferactu", "observaciones", "detallemotivo", "detalletrata"})
        EXPECT_TRUE(rs.valor(columna).esNulo()) << columna;
    EXPECT_EQ(core::consultaeditable, -1);
    EXPECT_EQ(core::consultamodificada, 0);
    EXPECT_EQ(consulta().windowTitle(), QStringLiteral("Nueva Consulta"));
    EXPECT_EQ(consulta().fechaactual->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_TRUE(QTime::fromString(consulta().horaactual->text(), QStringLiteral("HH:mm")).isValid());
    EXPECT_FALSE(lista().isEnabled());
    for (int tipo = 1; tipo <= 5; ++tipo)
        EXPECT_EQ(consulta().lista(tipo).cantidad(), 0);
    EXPECT_EQ(entradas(*consulta().listaordenes), QStringList{QStringLiteral("<Ninguna>=0")});
    EXPECT_EQ(consulta().listaordenes->indice(), 0);
    EXPECT_EQ(consulta().paciente->text(), QStringLiteral(" Ana Pérez"));
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Consultas Items]")), 0);
}

TEST_P(AperturaConsultas, ElProfesionalDeUnaNuevaSaleDelFiltro) {
    const int otro = agregarDoctor(QStringLiteral("Otro"));
    struct Caso {
        const char* nombre;
        int filtro; // the filter entry's datum; -1 "<Todos los Médicos>"
        bool verotras;
        int esperado; // -2: the active user
        bool bloqueado;
    };
    const Caso casos[] = {
        {"todos", -1, true, -2, false},
        {"sin identificar", 0, true, 0, false},
        {"otro profesional", otro, true, otro, false},
        {"otro profesional, sin ver otras", otro, false, otro, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        fijar(QStringLiteral("UPDATE [Lista Doctores] SET verotrasconsultas = ") +
              (caso.verotras ? QStringLiteral("-1") : QStringLiteral("0")));
        abrirLista();
        core::elegirDato(*lista().lisdocto, caso.filtro, 0, 0);
        lista().nuevaconsul->click();
        const auto& combo = *consulta().lisdocto;
        EXPECT_EQ(combo.datoItem(combo.indice()), caso.esperado == -2 ? usuario() : caso.esperado);
        EXPECT_EQ(combo.bloqueado(), caso.bloqueado);
        EXPECT_EQ(combo.texto(0), QStringLiteral("<Médico sin Identificar>"));
        consulta().descargar();
        lista().descargar();
    }

    // The effective doctor not offered: a secretary of a professional who blocks her out.
    fijar(QStringLiteral("UPDATE [Lista Doctores] SET bloquearmisconsultas = -1 WHERE id = ") +
          QString::number(otro));
    usarUsuario(agregarDoctor(QStringLiteral("Sec"), {{"tipo", 1}, {"medisecre", otro}}));
    abrirLista();
    lista().lisdocto->asignarIndice(0);
    lista().nuevaconsul->click();
    EXPECT_EQ(consulta().lisdocto->indice(), 0);
}

TEST_P(AperturaConsultas, LosBotonesDeRevisionYExamenSiguenElSexo) {
    for (int sexo : {0, 1, -1}) {
        SCOPED_TRACE(sexo);
        ficha().sexo->asignarIndice(sexo);
        abrirLista();
        lista().nuevaconsul->click();
        const bool mujer = sexo == 0;
        EXPECT_EQ(!consulta().sistemas[4]->isHidden(), mujer);
        EXPECT_EQ(consulta().sistemas[8]->text(),
                  mujer ? QStringLiteral("Urinario") : QStringLiteral("Genitourinario"));
        EXPECT_EQ(!consulta().examenes[9]->isHidden(), !mujer);
        EXPECT_EQ(!consulta().examenes[11]->isHidden(), mujer);
        consulta().descargar();
        lista().descargar();
    }
}

TEST_P(AperturaConsultas, LasOrdenesDelPaciente) {
    const int practica = agregar("Lista Nomenclador", {{"codigo", QStringLiteral(" 42.01 ")},
                                                       {"nombre", QStringLiteral(" Consulta ")}});
    const int conNumero = agregar("Pacientes Ordenes", {{"NroPaci", 25},
                                                        {"numero", 12},
                                                        {"fecha", QDateTime(QDate(2024, 2, 1), QTime(0, 0))},
                                                        {"idpractica", practica}});
    const int sinNumero = agregar("Pacientes Ordenes", {{"NroPaci", 25},
                                                        {"numero", 0},
                                                        {"fecha", QDateTime(QDate(2024, 1, 5), QTime(0, 0))},
                                                        {"idpractica", 999}});
    agregar("Pacientes Ordenes", {{"NroPaci", 26}, {"numero", 1}});
    abrirLista();
    lista().nuevaconsul->click();
    EXPECT_EQ(
        entradas(*consulta().listaordenes),
        (QStringList{QStringLiteral("<Ninguna>=0"), QStringLiteral("Fecha: 05/01/2024=%1").arg(sinNumero),
                     QStringLiteral("Fecha: 01/02/2024     Nº: 12     Código Práctica: 42.01     Nombre "
                                    "Práctica: Consulta=%1")
                         .arg(conNumero)}));
    EXPECT_EQ(consulta().listaordenes->indice(), 0);
}

TEST_P(AperturaConsultas, LasPreferenciasDeLaEstacionMarcanSusCasillas) {
    core::escribirsetup([](core::RegistroSetup& r) {
        r.textolibremotivo = QStringLiteral("1");
        r.textolibrediagnostico = QStringLiteral("0");
        r.textolibretratamiento = QStringLiteral("1");
        r.ocultarapartados = QStringLiteral("1");
    });
    abrirLista();
    lista().nuevaconsul->click();
    const bool marcadas[] = {true, false, true, false, false};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(consulta().verdetalles.at(static_cast<std::size_t>(i))->isChecked(), marcadas[i]) << i;
    EXPECT_TRUE(consulta().ocultarapartados->isChecked());
    EXPECT_TRUE(consulta().fralistamoticonsul->isHidden());
    EXPECT_FALSE(consulta().fradetallemotivo->isHidden());
    EXPECT_TRUE(consulta().Frame2->isHidden());
    consulta().verdetalles[0]->click();
    core::leersetup();
    EXPECT_EQ(core::registrosetup.textolibremotivo, QStringLiteral("0"));
    EXPECT_EQ(core::registrosetup.textolibretratamiento, QStringLiteral("1"));
}

TEST_P(AperturaConsultas, VerMuestraLaConsultaGuardadaSinEscribir) {
    fijar(QStringLiteral("UPDATE [Lista Doctores] SET accesoagregarconsulta = 0"));
    const int otro = agregarDoctor(QStringLiteral("Otro"));
    const int orden = agregar("Pacientes Ordenes", {{"NroPaci", 25}, {"numero", 3}});
    const int id = agregarConsulta(QDateTime(QDate(2024, 3, 3), QTime(9, 5)), otro,
                                   {{"control", 2},
                                    {"controldias", QStringLiteral("7")},
                                    {"histoenferactu", QStringLiteral(" Dolor ")},
                                    {"detalletrata", QStringLiteral("Uno\r\nDos")},
                                    {"idordenconsulta", orden}});
    agregarItem(id, 4, {{"item", QStringLiteral("Gripe")}, {"cie10", 0}});
    abrirLista();
    lista().lisdocto->asignarIndice(0);
    lista().verconsul->click();
    ASSERT_NE(core::cargada<consultations::consultapaci>(), nullptr);
    EXPECT_EQ(mostrados(), QStringList{});
    EXPECT_EQ(consulta().windowTitle(), QStringLiteral("Consulta Realizada"));
    EXPECT_EQ(core::consultaactual, id);
    EXPECT_EQ(core::consultaeditable, 0);
    EXPECT_EQ(consulta().fechaactual->text(), QStringLiteral("03/03/2024"));
    EXPECT_EQ(consulta().horaactual->text(), QStringLiteral("09:05"));
    EXPECT_TRUE(consulta().control2->isChecked());
    EXPECT_EQ(consulta().controldias->text(), QString());
    EXPECT_EQ(consulta().histoenferactu->toPlainText(), QStringLiteral("Dolor"));
    EXPECT_EQ(config::textoMultilinea(*consulta().detalletrata), QStringLiteral("Uno\r\nDos"));
    EXPECT_EQ(consulta().lisdocto->datoItem(consulta().lisdocto->indice()), otro);
    EXPECT_EQ(consulta().listaordenes->datoItem(consulta().listaordenes->indice()), orden);
    EXPECT_EQ(consulta().listadiag->texto(0), QStringLiteral("Gripe"));
    EXPECT_FALSE(lista().isEnabled());
    consulta().cerrar->click();
    EXPECT_EQ(mostrados(), QStringList{});
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Consultas] WHERE control = 2 and controldias = '7' and "
                                    "histoenferactu = ' Dolor '")),
              1);
    EXPECT_TRUE(lista().isEnabled());
}

TEST_P(AperturaConsultas, VerConMedicoUOrdenQueYaNoEstanEligeLaEntradaCero) {
    agregarConsulta(QDateTime(QDate(2024, 3, 3), QTime(9, 5)), 9999, {{"idordenconsulta", 9999}});
    abrirLista();
    lista().lisdocto->asignarIndice(0);
    lista().verconsul->click();
    EXPECT_EQ(consulta().lisdocto->indice(), 0);
    EXPECT_EQ(consulta().listaordenes->indice(), 0);
}

TEST_P(AperturaConsultas, SinCambiosPermitidosSeOcultanLosDoceControles) {
    agregarConsulta(QDateTime(QDate(2024, 3, 3), QTime(9, 5)), usuario());
    for (std::int16_t bloqueada : {0, 1}) {
        SCOPED_TRACE(bloqueada);
        core::hcbloqueada = bloqueada;
        abrirLista();
        lista().verconsul->click();
        QStringList ocultos;
        for (const QPushButton* boton : consulta().findChildren<QPushButton*>())
            if (boton->isHidden()) ocultos << boton->objectName();
        ocultos.sort();
        QStringList esperados{QStringLiteral("examenes9")}; // by sex
        if (bloqueada == 0)
            esperados << QStringLiteral("guardar") << QStringLiteral("agremoticonsul")
                      << QStringLiteral("agreesturecien") << QStringLiteral("agreestusoli")
                      << QStringLiteral("agretratamedi") << QStringLiteral("agretratacomple")
                      << QStringLiteral("agrediag") << QStringLiteral("elimimoticonsul")
                      << QStringLiteral("elimiesturecien") << QStringLiteral("elimiestusoli")
                      << QStringLiteral("elimitrata") << QStringLiteral("elimidiag");
        esperados.sort();
        EXPECT_EQ(ocultos, esperados);
        consulta().descargar();
        lista().descargar();
    }
}

TEST_P(AperturaConsultas, VerUnaConsultaBorradaPorOtroAvisaYNoAbre) {
    const int id = agregarConsulta(QDateTime(QDate(2024, 3, 3), QTime(9, 5)), usuario());
    abrirLista();
    fijar(QStringLiteral("DELETE FROM [Consultas] WHERE id = ") + QString::number(id));
    lista().consultas_DblClick();
    EXPECT_EQ(mostrados(), QStringList{kRegistroEliminado});
    EXPECT_EQ(core::cargada<consultations::consultapaci>(), nullptr);
    EXPECT_TRUE(lista().isEnabled());
    EXPECT_EQ(lista().totconsultas->text(), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Motores, AperturaConsultas, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
