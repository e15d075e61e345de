// The consultation list of the open patient: the grid's cells, the doctor filter and the privacy
// rule of professionals who block their consultations, the buttons, the help box and Esc.

#include "consultations/entorno_consultas.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <functional>

namespace prueba {
namespace {

const QString kSalto = QStringLiteral("\r\n");

class ListaConsultas : public EntornoConsultas {};

TEST_P(ListaConsultas, LaGrillaMuestraCadaConsultaConSusItemsYTextos) {
    const int fiebre = agregar("Lista Motivos Consulta", {{"Motivo", QStringLiteral("Fiebre")}});
    const int borrado = agregar("Lista Motivos Consulta", {{"Motivo", QStringLiteral("Borrado")}});
    const int tos = agregar("Lista Motivos Consulta", {{"Motivo", QStringLiteral("Tos")}});
    const int rx = agregar("Lista Estudios", {{"nombre", QStringLiteral("Rx tórax")}});
    const int hemograma = agregar("Lista Estudios", {{"nombre", QStringLiteral("Hemograma")}});
    const int vieja = agregarConsulta(QDateTime(QDate(2024, 3, 3), QTime(9, 5)), usuario(),
                                      {{"detallemotivo", QStringLiteral("  dolor  ")},
                                       {"histoenferactu", QStringLiteral("Tres días")},
                                       {"detallediagnos", QStringLiteral("dx libre")},
                                       {"detalletrata", QStringLiteral("Línea 1\r\nLínea 2")}});
    const int nueva = agregarConsulta(QDateTime(QDate(2024, 3, 4), QTime(10, 0)), 0);
    agregarItem(vieja, 1, {{"iditem", fiebre}});
    agregarItem(vieja, 1, {{"iditem", borrado}});
    agregarItem(vieja, 1, {{"iditem", tos}});
    agregarItem(vieja, 2, {{"iditem", rx}});
    agregarItem(vieja, 5, {{"iditem", hemograma}});
    agregarItem(vieja, 4, {{"item", QString()}, {"cie10", 0}});
    agregarItem(vieja, 4, {{"item", QStringLiteral("Gripe")}, {"cie10", -1}});
    agregarItem(vieja, 3, {{"item", QStringLiteral("Ibuprofeno\r\n1 caja\r\n400 mg")}, {"tipoitem", 1}});
    agregarItem(vieja, 3, {{"item", QStringLiteral("Reposo")}, {"tipoitem", 2}});
    fijar(QStringLiteral("DELETE FROM [Lista Motivos Consulta] WHERE id = ") + QString::number(borrado));

    abrirLista();
    lista().lisdocto->asignarIndice(0); // every doctor
    ASSERT_EQ(grilla().filas(), 3);
    EXPECT_EQ(columna(0), (QStringList{QString::number(nueva), QString::number(vieja)}));
    EXPECT_EQ(grilla().colorTextoCelda(1, 0), grilla().fondoCelda(0, 0));
    EXPECT_EQ(grilla().texto(2, 1), QStringLiteral("03/03/2024") + kSalto + QStringLiteral("09:05"));
    EXPECT_EQ(grilla().texto(2, 2), QStringLiteral("Fiebre.\r\nTos.\r\ndolor"));
    EXPECT_EQ(grilla().texto(2, 3), QStringLiteral("Tres días"));
    EXPECT_EQ(grilla().texto(2, 4), QStringLiteral("Rx tórax."));
    EXPECT_EQ(grilla().texto(2, 5), QStringLiteral("Hemograma."));
    EXPECT_EQ(grilla().texto(2, 6), QStringLiteral(".\r\nGripe.\r\ndx libre"));
    EXPECT_EQ(grilla().texto(2, 7),
              QStringLiteral("Ibuprofeno  1 caja  400 mg.\r\nReposo.\r\nLínea 1\r\nLínea 2"));
    EXPECT_EQ(columna(8), (QStringList{QStringLiteral("0"), QString::number(usuario())}));
    EXPECT_EQ(grilla().anchoColumna(8), 0);
    EXPECT_EQ(grilla().altoFila(1), 1620);
    EXPECT_EQ(lista().totconsultas->text(), QStringLiteral("2"));
    EXPECT_EQ(grilla().fila(), 1);
    EXPECT_EQ(grilla().filaSel(), 1);
    EXPECT_EQ(grilla().columnaSel(), 7);

    lista().itemprincipal->click();
    EXPECT_EQ(grilla().texto(2, 2), QStringLiteral("Fiebre.\r\nTos.\r\ndolor"));
    EXPECT_EQ(grilla().texto(2, 6), QStringLiteral(".\r\ndx libre"));
    EXPECT_EQ(grilla().texto(2, 7), QStringLiteral("Ibuprofeno  1 caja  400 mg.\r\nLínea 1\r\nLínea 2"));
}

// Who blocks, who is excepted, and whether the active user sees him in the filter and his
// consultations under "<Todos los Médicos>".
struct CasoPrivacidad {
    const char* nombre;
    Valor bloqueo;
    int excepcion; // 0 none, 1 for the active user, 2 for another user
    bool visible;
};

TEST_P(ListaConsultas, LaReglaDePrivacidadDecideElFiltroYLaGrilla) {
    const CasoPrivacidad casos[] = {
        {"Libre", 0, 0, true},
        {"Bloquea", -1, 0, false},
        {"Sin marca", Valor(), 0, true},
        {"Bloquea con excepción", -1, 1, true},
        {"Bloquea para otro", -1, 2, false},
    };
    const int otro = agregarDoctor(QStringLiteral("Otro usuario"));
    std::map<int, bool> visibles; // iddoctor -> listed under every doctor
    for (const CasoPrivacidad& caso : casos) {
        if (esJet() && caso.bloqueo.esNulo()) continue; // a yes/no column holds no null on the file
        const int id =
            agregarDoctor(QString::fromUtf8(caso.nombre), {{"bloquearmisconsultas", caso.bloqueo}});
        if (caso.excepcion)
            agregar("ExceptoConsultas",
                    {{"iddoctor", id}, {"iddoctorexcepto", caso.excepcion == 1 ? usuario() : otro}});
        agregarConsulta(QDateTime(QDate(2024, 1, 1), QTime(8, id % 60)), id);
        visibles[id] = caso.visible;
    }
    fijar(QStringLiteral("UPDATE [Lista Doctores] SET bloquearmisconsultas = -1 WHERE id = ") +
          QString::number(usuario()));
    visibles[usuario()] = true; // the active user, though he blocks
    visibles[0] = true;         // no professional
    visibles[9999] = true;      // a professional deleted since
    for (int doctor : {usuario(), 0, 9999})
        agregarConsulta(QDateTime(QDate(2024, 1, 2), QTime(8, 0)), doctor);

    abrirLista();
    QStringList filtro;
    for (int i = 2; i < lista().lisdocto->cantidad(); ++i)
        filtro << QString::number(lista().lisdocto->datoItem(i));
    lista().lisdocto->asignarIndice(0);
    QStringList esperadosFiltro;
    QStringList esperadosGrilla;
    for (const auto& [doctor, visible] : visibles) {
        if (!visible) continue;
        esperadosGrilla << QString::number(doctor);
        if (doctor != 0 && doctor != 9999) esperadosFiltro << QString::number(doctor);
    }
    esperadosFiltro << QString::number(otro);
    QStringList grillaTodos = columna(8);
    std::sort(filtro.begin(), filtro.end());
    std::sort(esperadosFiltro.begin(), esperadosFiltro.end());
    std::sort(grillaTodos.begin(), grillaTodos.end());
    std::sort(esperadosGrilla.begin(), esperadosGrilla.end());
    EXPECT_EQ(filtro, esperadosFiltro);
    EXPECT_EQ(grillaTodos, esperadosGrilla);

    // A professional or "<Médico sin Identificar>" chosen: his consultations only, without the rule.
    for (int i = 1; i < lista().lisdocto->cantidad(); ++i) {
        lista().lisdocto->asignarIndice(i);
        const QString doctor = QString::number(lista().lisdocto->datoItem(i));
        EXPECT_EQ(columna(8), QStringList(columna(8).size(), doctor)) << doctor.toStdString();
        EXPECT_EQ(grilla().filas(), doctor == QString::number(otro) ? 1 : 2) << doctor.toStdString();
    }
}

TEST_P(ListaConsultas, ElFiltroOrdenaPorPrioridadYEligeAlMedicoEfectivo) {
    agregarDoctor(QStringLiteral("Zeta"), {{"prioridad", 1}});
    const int beta = agregarDoctor(QStringLiteral("Beta"), {{"prioridad", 5}});
    agregarDoctor(QStringLiteral("Alfa"), {{"prioridad", 1}});
    agregarDoctor(QStringLiteral("Secretaria"), {{"tipo", 1}});
    abrirLista();
    QStringList textos;
    for (int i = 0; i < lista().lisdocto->cantidad(); ++i)
        textos << lista().lisdocto->texto(i);
    EXPECT_EQ(textos,
              (QStringList{QStringLiteral("<Todos los Médicos>"), QStringLiteral("<Médico sin Identificar>"),
                           QStringLiteral("Beta"), QStringLiteral("Alfa"), QStringLiteral("Zeta"),
                           QStringLiteral("Dra. Ficha")}));
    EXPECT_EQ(lista().lisdocto->texto(), QStringLiteral("Dra. Ficha"));
    lista().descargar();

    // A secretary working for a professional she may see, then for one who blocks her out.
    const int secretaria = agregarDoctor(QStringLiteral("Sec"), {{"tipo", 1}, {"medisecre", beta}});
    usarUsuario(secretaria);
    abrirLista();
    EXPECT_EQ(lista().lisdocto->texto(), QStringLiteral("Beta"));
    lista().descargar();
    fijar(QStringLiteral("UPDATE [Lista Doctores] SET bloquearmisconsultas = -1 WHERE id = ") +
          QString::number(beta));
    abrirLista();
    EXPECT_EQ(lista().lisdocto->indice(), 1);
}

TEST_P(ListaConsultas, ElFiltroNoRecargaMientrasSeLlena) {
    agregarConsulta(QDateTime(QDate(2024, 1, 1), QTime(8, 0)), usuario());
    abrirLista();
    ASSERT_EQ(grilla().filas(), 2);
    agregarConsulta(QDateTime(QDate(2024, 1, 2), QTime(8, 0)), usuario());
    core::listaconsultaslista = 0;
    lista().lisdocto->asignarIndice(0);
    EXPECT_EQ(grilla().filas(), 2);
    core::listaconsultaslista = 1;
    lista().lisdocto->asignarIndice(lista().lisdocto->cantidad() - 1);
    EXPECT_EQ(grilla().filas(), 3);
}

TEST_P(ListaConsultas, SinConsultasSoloNuevaConsultaQuedaHabilitada) {
    abrirLista();
    EXPECT_EQ(lista().totconsultas->text(), QStringLiteral("0"));
    EXPECT_EQ(grilla().filas(), 1);
    EXPECT_EQ(grilla().fila(), 0);
    for (QPushButton* boton : {lista().controlconsul, lista().verconsul, lista().eliconsul, lista().imprimir,
                               lista().imprimirpagos})
        EXPECT_FALSE(boton->isEnabled()) << boton->objectName().toStdString();
    EXPECT_TRUE(lista().nuevaconsul->isEnabled());
}

TEST_P(ListaConsultas, LaAyudaYEscape) {
    abrirLista();
    lista().infoconsul->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    const auto& ayuda = dialogos::mostrados().front();
    EXPECT_EQ(ayuda.titulo, QStringLiteral("Ayuda"));
    EXPECT_EQ(ayuda.texto,
              QStringLiteral(
                  "NUEVA CONSULTA: Permite ingresar una nueva consulta del paciente.\r\n\r\nSEGUIMIENTO DE "
                  "CONSULTA: Abre "
                  "la consulta seleccionada en la lista de consultas y la guarda como una nueva (carga sólo "
                  "los datos "
                  "principales exceptuando los datos de 'Revisión por Aparatos y Sistemas' y 'Examen del "
                  "paciente'). Esto "
                  "es útil cuando necesita llevar el seguimiento y control de una enfermedad del paciente "
                  "porque puede "
                  "tomar la última consulta realizada, actualizar algunos datos o ingresar nueva información "
                  "y guardarla "
                  "como una nueva consulta.\r\n\r\nVER CONSULTA: Permite ver en detalle la consulta "
                  "seleccionada en la "
                  "lista de consultas, pero por reglamentación legal NO se permite modificarla y guardarla "
                  "nuevamente.\r\n\r\nDIAGNÓSTICO Y TRATAMIENTO PRINCIPAL: Es el primer díagnóstico y "
                  "tratamiento que se "
                  "ingresa en cada consulta."));
    EXPECT_FALSE(ficha().isEnabled());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(grilla().viewport(), &esc);
    EXPECT_EQ(core::cargada<consultations::listaconsultas>(), nullptr);
    EXPECT_TRUE(ficha().isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Motores, ListaConsultas, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
