#include "entorno_listas.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

using namespace prueba;

class Editor : public Listas {};

// The key rules, with no window: what a key gives in a box holding `actual`.
struct CasoTecla {
    QLocale::Language idioma;
    QLocale::Country pais;
    QString actual;
    QChar tecla;
    QChar esperada; // null: dropped
};

TEST(ReglasDeTeclas, ElSeparadorEsElRegionalYUnoSolo) {
    const QLocale antes;
    const QChar nada;
    const std::vector<CasoTecla> casos = {
        {QLocale::Spanish, QLocale::Argentina, "1", u'.', u','},
        {QLocale::Spanish, QLocale::Argentina, "1", u',', u','},
        {QLocale::Spanish, QLocale::Argentina, "1,5", u'.', nada},
        {QLocale::Spanish, QLocale::Argentina, "", u',', u','},
        {QLocale::Spanish, QLocale::Argentina, "1", u'-', nada},
        {QLocale::Spanish, QLocale::Argentina, "1", u'\r', nada},
        {QLocale::Spanish, QLocale::Argentina, "1", u'a', nada},
        {QLocale::Spanish, QLocale::Argentina, "1,5", u'\b', u'\b'},
        {QLocale::English, QLocale::UnitedStates, "1", u',', u'.'},
        {QLocale::English, QLocale::UnitedStates, "1", u'.', u'.'},
        {QLocale::English, QLocale::UnitedStates, "1.", u',', nada},
        {QLocale::English, QLocale::UnitedStates, "12", u'7', u'7'},
    };
    for (const CasoTecla& caso : casos) {
        QLocale::setDefault(QLocale(caso.idioma, caso.pais));
        EXPECT_EQ(saveitempaci::filtrodecimal(caso.tecla, caso.actual), caso.esperada)
            << caso.actual.toStdString() << " " << QString(caso.tecla).toStdString();
    }
    EXPECT_EQ(saveitempaci::filtrodigitos(u'4'), u'4');
    EXPECT_TRUE(saveitempaci::filtrodigitos(u',').isNull());
    EXPECT_TRUE(saveitempaci::filtrodigitos(u'\r').isNull());
    QLocale::setDefault(antes);
}

TEST_P(Editor, LasTeclasEscritasEnLasCajasSiguenLasReglas) {
    for (const auto& [idioma, pais, esperado] :
         std::vector<std::tuple<QLocale::Language, QLocale::Country, QString>>{
             {QLocale::Spanish, QLocale::Argentina, "1,5"},
             {QLocale::English, QLocale::UnitedStates, "1.5"}}) {
        QLocale::setDefault(QLocale(idioma, pais));
        abmitempaci& lista = abrir(1);
        lista.nuevo->click();
        saveitempaci& e = editor();
        QTest::keyClicks(e.porcentaje, "1.5.,-");
        QTest::keyClick(e.porcentaje, Qt::Key_Return);
        EXPECT_EQ(e.porcentaje->text(), esperado);
        QTest::keyClick(e.porcentaje, Qt::Key_Backspace);
        QTest::keyClick(e.porcentaje, Qt::Key_Backspace);
        QTest::keyClicks(e.porcentaje, ",");
        EXPECT_EQ(e.porcentaje->text(), esperado.left(2));
        e.cancelar->click();
        lista.descargar();
    }
    abmitempaci& vacunas = abrir(32, 3, 0);
    vacunas.nuevo->click();
    QTest::keyClicks(editor().dosis, "a37");
    EXPECT_EQ(editor().dosis->text(), "3");
    QTest::keyClicks(editor().eda1, "12-45");
    EXPECT_EQ(editor().eda1->text(), "124");
}

// A save refused: what was typed, the message and its title, where the focus goes.
struct CasoMensaje {
    const char* nombre;
    int tipo;
    int filtro;
    std::function<void(saveitempaci&)> escribir;
    QString mensaje;
    QString titulo;
    QLineEdit* saveitempaci::*foco;
};

TEST_P(Editor, CadaMensajeDelGuardarConSuTituloYFoco) {
    const std::vector<CasoMensaje> casos = {
        {"NombreVacio", 2, 0, [](saveitempaci& e) { e.nombre->setText("   "); },
         "Debe ingresar el nombre del Ítem.", "Aviso...", &saveitempaci::nombre},
        {"DosisVacias", 32, 0, [](saveitempaci& e) { e.nombre->setText("V"); },
         "El número de Dosis debe estar entre 1 y 5", "Aviso...", &saveitempaci::dosis},
        {"DosisSeis", 32, 2,
         [](saveitempaci& e) {
             e.nombre->setText("V");
             e.dosis->setText("6");
         },
         "El número de Dosis debe estar entre 1 y 5", "Aviso...", &saveitempaci::dosis},
        {"PorcentajeNoNumero", 1, 0,
         [](saveitempaci& e) {
             e.nombre->setText("C");
             e.porcentaje->setText("1,2,3");
         },
         "El valor ingresado en el Porcentaje de la Cobertura NO es un número válido.", "Aviso...",
         &saveitempaci::porcentaje},
        {"ImporteNoNumero", 22, 0,
         [](saveitempaci& e) {
             e.nombre->setText("M");
             e.importemotivo->setText("x");
         },
         "El valor ingresado en el Importe NO es un número válido.", "Aviso...",
         &saveitempaci::importemotivo},
        {"ImporteNegativo", 22, 0,
         [](saveitempaci& e) {
             e.nombre->setText("M");
             e.importemotivo->setText("-1");
         },
         "El valor ingresado en el Importe debe ser mayor o igual a cero.", "ERROR...",
         &saveitempaci::importemotivo},
        {"HonorarioNoNumero", 23, 0,
         [](saveitempaci& e) {
             e.nombre->setText("M");
             e.honormotivo->setText("1,,2");
         },
         "El valor ingresado como Honorario NO es un número válido.", "Aviso...", &saveitempaci::honormotivo},
        {"HonorarioNegativo", 25, 0,
         [](saveitempaci& e) {
             e.nombre->setText("M");
             e.honormotivo->setText("-3,5");
         },
         "El valor ingresado como Honorario debe ser mayor o igual a cero.", "ERROR...",
         &saveitempaci::honormotivo},
    };
    for (const CasoMensaje& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        abmitempaci& lista = abrir(caso.tipo, 3, caso.filtro);
        lista.nuevo->click();
        saveitempaci& e = editor();
        caso.escribir(e);
        dialogos::usarGuion();
        e.guardar->click();
        EXPECT_EQ(mostrados(), QStringList({caso.titulo + u'|' + caso.mensaje}));
        ASSERT_FALSE(dialogos::mostrados().empty());
        EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Critico);
        EXPECT_TRUE(editorAbierto());
        EXPECT_EQ(e.focusWidget(), e.*caso.foco)
            << (e.focusWidget() ? e.focusWidget()->objectName().toStdString() : "ninguno");
        e.cancelar->click();
        lista.descargar();
    }
}

TEST_P(Editor, LaPrioridadTomaElNumeroDelComienzoYLosImportesVaciosSonCero) {
    abmitempaci& lista = abrir(22, 3, 0, QStringLiteral("Motivos"));
    lista.nuevo->click();
    saveitempaci& e = editor();
    e.nombre->setText("  Control  ");
    e.orden->setText("12ab");
    e.guardar->click();
    EXPECT_TRUE(dialogos::mostrados().empty()) << mostrados().join('\n').toStdString();
    EXPECT_EQ(e.importemotivo->text(), "0");
    EXPECT_EQ(e.honormotivo->text(), "0");
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Lista Motivos Consulta]"));
    ASSERT_EQ(rs.cantidad(), 1);
    EXPECT_EQ(rs["Motivo"].aTexto(), "Control");
    EXPECT_EQ(rs["prioridad"].aEntero(), 12);
    EXPECT_EQ(rs["importemotivo"].aDoble(), 0);
    EXPECT_EQ(rs["honormotivo"].aDoble(), 0);
    EXPECT_FALSE(editorAbierto());
    EXPECT_TRUE(lista.isEnabled());
    EXPECT_EQ(lista.sicambios, "1");
    EXPECT_EQ(lista.nom->text(), " Control");
    EXPECT_EQ(lista.orden->text(), "12");
    EXPECT_EQ(core::claveitemeditado, QStringLiteral("*%1").arg(rs["id"].aEntero()));

    for (const auto& [texto, prioridad] :
         std::vector<std::pair<QString, int>>{{"abc", 0}, {" 7", 7}, {"3.6x", 4}}) {
        elegir(lista, "Control");
        lista.modificar->click();
        editor().orden->setText(texto);
        editor().guardar->click();
        EXPECT_EQ(Registros(core::conexion,
                            QStringLiteral("SELECT prioridad FROM [Lista Motivos Consulta]"))["prioridad"]
                      .aEntero(),
                  prioridad)
            << texto.toStdString();
    }
}

TEST_P(Editor, ModificarMuestraLosImportesConElSeparadorRegionalOCero) {
    agregar("Lista Motivos Consulta",
            {{"Motivo", "Con"}, {"prioridad", 0}, {"importemotivo", 1500.5}, {"honormotivo", Valor()}});
    agregar("Lista Coberturas", {{"nombre", "Cob"}, {"prioridad", 0}, {"Porcentaje_Cobertura", Valor()}});
    abmitempaci& motivos = abrir(22);
    motivos.modificar->click();
    EXPECT_EQ(editor().importemotivo->text(), "1500,5");
    EXPECT_EQ(editor().honormotivo->text(), "0");
    EXPECT_EQ(editor().windowTitle(), "Modificar Motivo de Consulta");
    editor().guardar->click();
    EXPECT_EQ(Registros(core::conexion,
                        QStringLiteral("SELECT importemotivo FROM [Lista Motivos Consulta]"))["importemotivo"]
                  .aDoble(),
              1500.5);
    motivos.descargar();
    abmitempaci& coberturas = abrir(1);
    coberturas.modificar->click();
    EXPECT_EQ(editor().porcentaje->text(), "0");
    EXPECT_FALSE(editor().modificarplan->isEnabled());
    EXPECT_FALSE(editor().eliminarplan->isEnabled());
}

TEST_P(Editor, UnMedicamentoNuevoEmpiezaSinPresentacionYElGuardadoMuestraSuDetalle) {
    abmitempaci& lista = abrir(27);
    lista.nuevo->click();
    saveitempaci& e = editor();
    EXPECT_TRUE(e.framevade->isVisibleTo(&e));
    EXPECT_EQ(e.presentacion->cantidad(), 29);
    EXPECT_EQ(e.presentacion->indice(), 0);
    EXPECT_EQ(e.presentacion->texto(0), "");
    e.nombre->setText("Amoxicilina");
    e.presentacion->asignarIndice(28);
    e.concen[1]->setText("500");
    e.guardar->click();
    EXPECT_EQ(lista.presenta->text(), " tabletas");
    EXPECT_EQ(lista.concentracion->text(), "500 mg/unidad\r\n");
    core::conexion.ejecutar(QStringLiteral("UPDATE [Lista Vademecum] SET presentacion = 40"));
    lista.modificar->click();
    EXPECT_EQ(editor().presentacion->indice(), 0);
}

TEST_P(Editor, CambiarLaEspecialidadDeUnDiagnosticoSuperiorMueveASusHijos) {
    const int gripe =
        agregar("Lista Diagnosticos", {{"Patologia", "Gripe"}, {"prioridad", 0}, {"tipoespecialidad", 3}});
    agregar("Lista Diagnosticos",
            {{"Patologia", "Aviar"}, {"prioridad", 0}, {"tipoespecialidad", 3}, {"nivel", gripe}});
    agregar("Lista Diagnosticos", {{"Patologia", "Anemia"}, {"prioridad", 0}, {"tipoespecialidad", 3}});
    abmitempaci& lista = abrir(16, 3, 3);
    elegir(lista, "Gripe");
    lista.modificar->click();
    editor().tipoespecialidad->asignarIndice(5);
    editor().guardar->click();
    EXPECT_EQ(contar("SELECT id FROM [Lista Diagnosticos] WHERE tipoespecialidad = 5"), 2);
    EXPECT_EQ(arbol(lista), QStringList({"Anemia [0]"}));
    EXPECT_EQ(lista.tree->seleccionado()->texto(), "Anemia");

    // A child keeps the list's specialty, whatever its editor's selector says.
    const int tos =
        agregar("Lista Diagnosticos", {{"Patologia", "Tos"}, {"prioridad", 0}, {"tipoespecialidad", 3}});
    agregar("Lista Diagnosticos",
            {{"Patologia", "Seca"}, {"prioridad", 0}, {"tipoespecialidad", 3}, {"nivel", tos}});
    lista.tipoespecialidad_Click();
    elegir(lista, "Seca");
    lista.modificar->click();
    editor().tipoespecialidad->asignarIndice(7);
    editor().nombre->setText("Seca y persistente");
    editor().guardar->click();
    EXPECT_EQ(contar("SELECT id FROM [Lista Diagnosticos] WHERE tipoespecialidad = 3 AND Patologia = 'Seca y "
                     "persistente'"),
              1);
}

TEST_P(Editor, QuitarLaCasillaSubeUnHijoAlPrimerNivel) {
    const int gripe = agregar("Lista Tratamientos Complementarios", {{"nombre", "Reposo"}, {"prioridad", 0}});
    agregar("Lista Tratamientos Complementarios", {{"nombre", "Cama"}, {"prioridad", 0}, {"nivel", gripe}});
    abmitempaci& lista = abrir(28);
    elegir(lista, "Cama");
    lista.modificar->click();
    editor().secun->click();
    editor().guardar->click();
    EXPECT_EQ(arbol(lista), QStringList({"Cama [0]", "Reposo [0]"}));
    EXPECT_EQ(lista.tree->seleccionado()->texto(), "Cama");
}

TEST_P(Editor, EscapeCierraElEditorComoCancelar) {
    abmitempaci& lista = abrir(2);
    lista.nuevo->click();
    editor().nombre->setText("Nada");
    QTest::keyClick(editor().nombre, Qt::Key_Escape);
    EXPECT_FALSE(editorAbierto());
    EXPECT_TRUE(lista.isEnabled());
    EXPECT_EQ(contar("SELECT id FROM [Lista Tipo de documento]"), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, Editor, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
