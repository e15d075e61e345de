// The five item lists of the consultation window: the refresh, the remove buttons, the pickers the
// add buttons open, the tooltips and the observations template.

#include "catalogs/abmitempaci.h"
#include "catalogs/ranuras.h"
#include "config/ventana_sucursal.h"
#include "consultations/cie10.h"
#include "consultations/entorno_consultas.h"
#include "platform/controles/lista.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace prueba {
namespace {

const QString kReferencia = QStringLiteral("REFERENCIA ELIMINADA DEL SISTEMA (Elimine este registro)");
const QString kPreguntaEliminar = QStringLiteral("Atención...|¿Seguro que desea Eliminar este registro?");

class ItemsConsulta : public EntornoConsultas {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EntornoConsultas::SetUp());
        abrirLista();
        lista().nuevaconsul->click();
        ASSERT_NE(core::cargada<consultations::consultapaci>(), nullptr);
        id_ = core::consultaactual;
    }

    void refrescar(int tipo) { consulta().listarconsulta(tipo, 25, id_); }

    static QStringList textos(const platform::controles::Lista& lista) {
        QStringList t;
        for (int i = 0; i < lista.cantidad(); ++i)
            t << lista.texto(i);
        return t;
    }

    int id_ = 0;
};

TEST_P(ItemsConsulta, CadaListaMuestraSusItemsEnOrdenDeIngreso) {
    const int fiebre = agregar("Lista Motivos Consulta", {{"Motivo", QStringLiteral(" Fiebre ")}});
    const int tos = agregar("Lista Motivos Consulta", {{"Motivo", QStringLiteral("Tos")}});
    const int primero = agregarItem(id_, 1, {{"iditem", tos}});
    agregarItem(id_, 1, {{"iditem", fiebre}});
    agregarItem(id_, 1, {{"iditem", fiebre}}); // picked twice
    agregarItem(id_, 1, {{"iditem", 9999}});
    agregarItem(id_, 4, {{"item", QStringLiteral("Gripe")}, {"cie10", 0}});
    agregarItem(id_, 4, {{"item", QStringLiteral("J11 - Influenza")}, {"cie10", -1}});
    agregarItem(id_ + 1, 1, {{"iditem", tos}}); // another consultation
    agregarItem(id_, 3,
                {{"item", QStringLiteral("Ibuprofeno\r\n1 caja\r\n400 mg cada 8 hs")}, {"tipoitem", 1}});
    fijar(QStringLiteral("UPDATE [Lista Motivos Consulta] SET Motivo = 'Tos seca' WHERE id = ") +
          QString::number(tos));
    fijar(QStringLiteral(
        "UPDATE [Consultas Items] SET item = 'Otro nombre' WHERE tipoconsulta = 4 and cie10 = 0"));
    for (int tipo = 1; tipo <= 5; ++tipo)
        refrescar(tipo);
    EXPECT_EQ(textos(*consulta().listamoticonsul),
              (QStringList{QStringLiteral("Tos seca"), QStringLiteral("Fiebre"), QStringLiteral("Fiebre"),
                           kReferencia}));
    EXPECT_EQ(consulta().listamoticonsul->datoItem(0), primero);
    EXPECT_EQ(consulta().listamoticonsul->indice(), 0);
    EXPECT_TRUE(consulta().elimimoticonsul->isEnabled());
    EXPECT_EQ(textos(*consulta().listadiag),
              (QStringList{QStringLiteral("Otro nombre"), QStringLiteral("J11 - Influenza")}));
    EXPECT_EQ(textos(*consulta().listatrata),
              QStringList{QStringLiteral("Ibuprofeno  1 caja  400 mg cada 8 hs")});
    EXPECT_EQ(textos(*consulta().listatrata2),
              QStringList{QStringLiteral("Ibuprofeno\r\n1 caja\r\n400 mg cada 8 hs")});
    EXPECT_EQ(consulta().listatrata2->datoItem(0), consulta().listatrata->datoItem(0));
    EXPECT_EQ(consulta().listaestusoli->cantidad(), 0);
    EXPECT_FALSE(consulta().elimiestusoli->isEnabled());

    consulta().lista_MouseMove(3);
    EXPECT_EQ(consulta().listatrata->toolTip(), QStringLiteral(" Ibuprofeno  1 caja  400 mg cada 8 hs "));
    consulta().lista_MouseMove(5);
    EXPECT_EQ(consulta().listaestusoli->toolTip(), QString());
}

TEST_P(ItemsConsulta, QuitarBorraLaFilaElegidaTrasLaPregunta) {
    const int a = agregarItem(id_, 4, {{"item", QStringLiteral("A")}});
    const int b = agregarItem(id_, 4, {{"item", QStringLiteral("B")}});
    agregarItem(id_, 4, {{"item", QStringLiteral("C")}});
    const int unico = agregarItem(id_, 5, {{"iditem", 1}});
    refrescar(4);
    refrescar(5);
    consulta().elimidiag->click(); // the default answer: No
    EXPECT_EQ(mostrados(), QStringList{kPreguntaEliminar});
    EXPECT_EQ(consulta().listadiag->cantidad(), 3);
    EXPECT_EQ(core::consultamodificada, 0);

    dialogos::usarGuion({QStringLiteral("Si"), QStringLiteral("Si")});
    consulta().listadiag->asignarIndice(1);
    consulta().elimidiag->click();
    EXPECT_EQ(textos(*consulta().listadiag), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_EQ(consulta().listadiag->indice(), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Consultas Items] WHERE id = %1").arg(b)), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Consultas Items] WHERE id = %1").arg(a)), 1);
    EXPECT_EQ(core::consultamodificada, 1);
    consulta().elimiestusoli->click();
    EXPECT_EQ(consulta().listaestusoli->cantidad(), 0);
    EXPECT_FALSE(consulta().elimiestusoli->isEnabled());
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Consultas Items] WHERE id = %1").arg(unico)), 0);
}

TEST_P(ItemsConsulta, LosBotonesDeAgregarAbrenSuSelector) {
    struct Caso {
        QPushButton* consultations::consultapaci::*boton;
        const char* titulo;
        const char* codigo;
    };
    const Caso casos[] = {
        {&consultations::consultapaci::agremoticonsul, "Motivos de Consulta", "25"},
        {&consultations::consultapaci::agreesturecien, "Estudios", "26"},
        {&consultations::consultapaci::agretratamedi, "Tratamiento Médico", "27"},
        {&consultations::consultapaci::agretratacomple, "Otros Tratamientos y Recomendaciones", "28"},
        {&consultations::consultapaci::agreestusoli, "Estudios", "30"},
    };
    fijar(QStringLiteral("UPDATE [Lista Doctores] SET cie10 = 0"));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        (consulta().*caso.boton)->click();
        auto& selector = catalogs::ventanasabmitempaci(0);
        EXPECT_EQ(selector.windowTitle(), QString::fromUtf8(caso.titulo));
        EXPECT_EQ(selector.abmformu, QString::fromUtf8(caso.codigo));
        EXPECT_EQ(selector.Tag, QStringLiteral("1"));
        EXPECT_EQ(selector.formuprimario, QStringLiteral("consultapaci"));
        EXPECT_FALSE(consulta().isEnabled());
        selector.descargar(); // closed without accepting
        EXPECT_TRUE(consulta().isEnabled());
    }
    consulta().agrediag->click();
    EXPECT_EQ(catalogs::ventanasabmitempaci(0).windowTitle(), QStringLiteral("Patologías"));
    catalogs::ventanasabmitempaci(0).descargar();
    EXPECT_EQ(consulta().listadiag->cantidad(), 0);
    EXPECT_EQ(mostrados(), QStringList{});
}

TEST_P(ItemsConsulta, SinFilaDeUsuarioLosDiagnosticosSeEligenEnCie10) {
    usarUsuario(9999);
    consulta().agrediag->click();
    auto& ventana = consultations::ventanascie10(0);
    EXPECT_EQ(ventana.Tag, QStringLiteral("1"));
    EXPECT_EQ(ventana.abmformu, QStringLiteral("29"));
    EXPECT_EQ(ventana.formuprimario, QStringLiteral("consultapaci"));
    EXPECT_FALSE(consulta().isEnabled());
    ventana.descargar();
    EXPECT_TRUE(consulta().isEnabled());
}

TEST_P(ItemsConsulta, LaPlantillaDeObservaciones) {
    const int fila =
        agregar("Plantillas Consulta", {{"plantillaobser", QStringLiteral("Control\r\nen 7 días")}});
    consulta().plantilla_Click();
    EXPECT_EQ(config::textoMultilinea(*consulta().observaciones), QStringLiteral("Control\r\nen 7 días"));
    EXPECT_EQ(mostrados(), QStringList{});

    consulta().observaciones->setPlainText(QStringLiteral("Propio"));
    consulta().plantilla_Click(); // the default answer: No
    EXPECT_EQ(consulta().observaciones->toPlainText(), QStringLiteral("Propio"));
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Atención"));
    EXPECT_EQ(dialogos::mostrados().front().icono, dialogos::Icono::Pregunta);

    fijar(QStringLiteral("UPDATE [Plantillas Consulta] SET plantillaobser = '' WHERE id = ") +
          QString::number(fila));
    dialogos::usarGuion({QStringLiteral("Si")});
    consulta().plantilla_Click();
    EXPECT_EQ(consulta().observaciones->toPlainText(), QStringLiteral("Propio"));
    fijar(QStringLiteral("DELETE FROM [Plantillas Consulta]"));
    dialogos::usarGuion({QStringLiteral("Si")});
    consulta().plantilla_Click();
    EXPECT_EQ(consulta().observaciones->toPlainText(), QStringLiteral("Propio"));
}

INSTANTIATE_TEST_SUITE_P(Motores, ItemsConsulta, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
