// A follow-up: a new consultation that starts as a copy of the selected one, with its items and its
// gynaecological and musculoskeletal records, written in one transaction and discarded whole when
// the window is closed unsaved.

#include "config/ventana_sucursal.h"
#include "consultations/entorno_consultas.h"
#include "platform/controles/lista.h"
#include "platform/db/catalogo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace prueba {
namespace {

const QString kMedicion = QStringLiteral("Consulta - Muscu Medicion Articular");

class Seguimiento : public EntornoConsultas {
protected:
    // The list opened on every doctor, its newest consultation selected, followed up.
    static void seguir() {
        abrirLista();
        lista().lisdocto->asignarIndice(0);
        dialogos::olvidarMostrados();
        lista().controlconsul->click();
    }

    // Each row's columns as text, joined by "/".
    static QStringList textos(const QString& sql) {
        QStringList filas;
        for (Registros rs(core::conexion, sql); !rs.fin(); rs.moverSiguiente()) {
            QStringList celdas;
            for (int i = 0; i < rs.cantidadCampos(); ++i)
                celdas << (rs.valorEn(i).esNulo() ? QStringLiteral("-") : rs.valorEn(i).aTexto());
            filas << celdas.join(u'/');
        }
        return filas;
    }

    // Rows of every table a consultation lives in, for a before-and-after comparison.
    static QStringList huella() {
        QStringList cuentas;
        for (const char* tabla :
             {"Consultas", "Consultas Items", "Consulta - Ginecologico", "Consulta - Musculoesqueletico",
              "Consulta - Muscu Ficha Kinesica", "Consulta - Muscu Medicion Articular",
              "Consulta - Cardiopulmonar", "Consulta Exa - Fisico General"})
            cuentas
                << QString::fromUtf8(tabla) + u'=' +
                       textos(QStringLiteral("SELECT id FROM [%1] ORDER BY id").arg(QString::fromUtf8(tabla)))
                           .join(u',');
        return cuentas;
    }
};

TEST_P(Seguimiento, CopiaLaConsultaSusItemsYSusRegistrosGinecologicoYMusculoesqueletico) {
    const int otro = agregarDoctor(QStringLiteral("Otro"));
    const int orden = agregar("Pacientes Ordenes", {{"NroPaci", 25}, {"numero", 3}});
    const QDateTime antes(QDate(2024, 3, 3), QTime(9, 5));
    const int fuente = agregarConsulta(antes, otro,
                                       {{"control", 3},
                                        {"controldias", QStringLiteral("15")},
                                        {"histoenferactu", QStringLiteral(" Dolor ")},
                                        {"observaciones", QStringLiteral("Obs")},
                                        {"detallemotivo", QStringLiteral("Tos\r\nFiebre")},
                                        {"detallediagnos", QStringLiteral("")},
                                        {"idordenconsulta", orden}});
    // Items of several kinds, entered out of kind order.
    agregarItem(fuente, 4, {{"item", QStringLiteral("Gripe")}, {"cie10", 0}});
    agregarItem(fuente, 3, {{"item", QStringLiteral("Reposo")}, {"tipoitem", 2}});
    agregarItem(fuente, 4, {{"item", QStringLiteral("Asma")}, {"cie10", true}, {"iditem", 7}});
    const int otra = agregarConsulta(antes.addDays(-9), otro);
    agregarItem(otra, 4, {{"item", QStringLiteral("Ajena")}});
    agregar("Consulta - Ginecologico", {{"idconsulta", fuente},
                                        {"nropaci", 25},
                                        {"fum", QDateTime(QDate(2024, 1, 2), QTime(0, 0))},
                                        {"papresuldeta", QStringLiteral("normal")}});
    agregar("Consulta - Musculoesqueletico", {{"idconsulta", fuente}, {"nropaci", 25}, {"examennormal", 2}});
    for (const char* articulacion : {"hombro", "codo", "rodilla"})
        agregar("Consulta - Muscu Medicion Articular",
                {{"idconsulta", fuente}, {"NroPaci", 25}, {"diagmedisup", QString::fromUtf8(articulacion)}});
    agregar("Consulta - Cardiopulmonar", {{"idconsulta", fuente}, {"nropaci", 25}, {"examennormal", 1}});
    agregar("Consulta Exa - Fisico General", {{"idconsulta", fuente}, {"nropaci", 25}, {"examennormal", 2}});
    fijar(QStringLiteral("UPDATE [Lista Doctores] SET verotrasconsultas = -1"));
    const QStringList previa = huella();

    seguir();
    ASSERT_NE(core::cargada<consultations::consultapaci>(), nullptr);
    EXPECT_EQ(mostrados(), QStringList{});
    const int nueva = core::consultaactual;
    EXPECT_GT(nueva, fuente);
    EXPECT_EQ(core::consultaeditable, -1);
    EXPECT_EQ(core::consultamodificada, 0);
    EXPECT_EQ(consulta().windowTitle(),
              QStringLiteral("Seguimiento de Consulta Realizada (Se guardará como una Nueva Consulta)"));
    EXPECT_FALSE(lista().isEnabled());

    // The window: today, the source's texts, control and doctor, no order.
    EXPECT_EQ(consulta().fechaactual->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_TRUE(QTime::fromString(consulta().horaactual->text(), QStringLiteral("HH:mm")).isValid());
    EXPECT_EQ(consulta().histoenferactu->toPlainText(), QStringLiteral("Dolor"));
    EXPECT_EQ(config::textoMultilinea(*consulta().detallemotivo), QStringLiteral("Tos\r\nFiebre"));
    EXPECT_TRUE(consulta().control3->isChecked());
    EXPECT_EQ(consulta().controldias->text(), QStringLiteral("15"));
    EXPECT_EQ(consulta().lisdocto->datoItem(consulta().lisdocto->indice()), otro);
    EXPECT_FALSE(consulta().lisdocto->bloqueado());
    EXPECT_EQ(consulta().listaordenes->indice(), 0);
    EXPECT_EQ(consulta().listaordenes->texto(0), QStringLiteral("<Ninguna>"));
    EXPECT_EQ(consulta().listadiag->cantidad(), 2);
    EXPECT_EQ(consulta().listadiag->texto(0), QStringLiteral("Gripe"));
    EXPECT_EQ(consulta().listatrata->texto(0), QStringLiteral("Reposo"));

    // The new row: the source's twelve columns as stored, its date included, and no order.
    Registros fila(core::conexion, QStringLiteral("SELECT * FROM [Consultas] WHERE id = %1").arg(nueva));
    Registros origen(core::conexion, QStringLiteral("SELECT * FROM [Consultas] WHERE id = %1").arg(fuente));
    for (const char* columna :
         {"NroPaci", "iddoctor", "Fecha", "histoenferactu", "control", "controldias", "observaciones",
          "detallemotivo", "detallediagnos", "detalletrata", "detalleestusoli", "detalleestureali"})
        EXPECT_EQ(fila.valor(columna), origen.valor(columna)) << columna;
    EXPECT_EQ(fila.valor("Fecha").aFecha(), antes);
    EXPECT_TRUE(fila.valor("idordenconsulta").esNulo() || fila.valor("idordenconsulta").aEntero() == 0);

    // The copies, in the source's order, under the new id.
    const auto copias = [&](const QString& columnas, const QString& tabla, int id) {
        return textos(QStringLiteral("SELECT %1 FROM [%2] WHERE idconsulta = %3 ORDER BY id")
                          .arg(columnas, tabla)
                          .arg(id));
    };
    const QString item = QStringLiteral("item,tipoconsulta,tipoitem,iditem,cie10,NroPaci");
    EXPECT_EQ(copias(item, QStringLiteral("Consultas Items"), nueva),
              copias(item, QStringLiteral("Consultas Items"), fuente));
    EXPECT_EQ(copias(QStringLiteral("item"), QStringLiteral("Consultas Items"), nueva),
              (QStringList{QStringLiteral("Gripe"), QStringLiteral("Reposo"), QStringLiteral("Asma")}));
    EXPECT_EQ(copias(QStringLiteral("diagmedisup"), kMedicion, nueva),
              (QStringList{QStringLiteral("hombro"), QStringLiteral("codo"), QStringLiteral("rodilla")}));
    EXPECT_EQ(copias(QStringLiteral("NroPaci"), kMedicion, nueva), QStringList(3, QStringLiteral("25")));
    EXPECT_EQ(copias(QStringLiteral("nropaci"), QStringLiteral("Consulta - Musculoesqueletico"), nueva),
              QStringList{QStringLiteral("25")});
    EXPECT_EQ(copias(QStringLiteral("papresuldeta"), QStringLiteral("Consulta - Ginecologico"), nueva),
              QStringList{QStringLiteral("normal")});
    EXPECT_EQ(copias(QStringLiteral("id"), QStringLiteral("Consulta - Cardiopulmonar"), nueva),
              QStringList{});
    EXPECT_EQ(copias(QStringLiteral("id"), QStringLiteral("Consulta Exa - Fisico General"), nueva),
              QStringList{});

    // The copied musculoskeletal review marks its button; the records left behind mark nothing.
    EXPECT_FALSE(consulta().sistemasalerta[5]->isHidden());
    EXPECT_EQ(consulta().sistemasalerta[5]->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_TRUE(consulta().sistemasalerta[1]->isHidden());
    EXPECT_TRUE(consulta().examenesalerta[0]->isHidden());
    EXPECT_TRUE(consulta().sistemasalerta[4]->isHidden());

    // "Cerrar" and Yes: the database as it was.
    dialogos::usarGuion({QStringLiteral("Si")});
    consulta().cerrar->click();
    EXPECT_EQ(core::cargada<consultations::consultapaci>(), nullptr);
    EXPECT_EQ(huella(), previa);
    EXPECT_TRUE(lista().isEnabled());
}

TEST_P(Seguimiento, ElControlLaFechaYElMedicoSinIdentificar) {
    struct Caso {
        const char* nombre;
        int control;
        bool verotras;
        const char* dias;
        int opcion; // the option chosen, 0 none
    };
    const Caso casos[] = {
        {"control 1 con días", 1, true, "", 1},
        {"control 2 con días", 2, false, "", 2},
        {"control 3", 3, true, "15", 3},
        {"sin control", 0, false, "", 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        fijar(QStringLiteral("DELETE FROM [Consultas]"));
        fijar(QStringLiteral("UPDATE [Lista Doctores] SET verotrasconsultas = ") +
              (caso.verotras ? QStringLiteral("-1") : QStringLiteral("0")));
        // A doctor since deleted.
        agregarConsulta(QDateTime(QDate(2023, 5, 6), QTime(10, 0)), 9999,
                        {{"control", caso.control}, {"controldias", QStringLiteral("15")}});
        seguir();
        ASSERT_NE(core::cargada<consultations::consultapaci>(), nullptr);
        QRadioButton* const opciones[] = {consulta().control1, consulta().control2, consulta().control3};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(opciones[i]->isChecked(), caso.opcion == i + 1) << i;
        EXPECT_EQ(consulta().controldias->text(), QString::fromUtf8(caso.dias));
        EXPECT_EQ(consulta().fechaactual->text(),
                  QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_EQ(consulta().lisdocto->indice(), 0);
        EXPECT_EQ(consulta().lisdocto->texto(0), QStringLiteral("<Médico sin Identificar>"));
        EXPECT_EQ(consulta().lisdocto->bloqueado(), !caso.verotras);
        EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Consultas]")), 2);
        for (int tipo = 1; tipo <= 5; ++tipo)
            EXPECT_EQ(consulta().lista(tipo).cantidad(), 0);
        consulta().descargar();
        lista().descargar();
    }
}

TEST_P(Seguimiento, RechazadoOSinFuenteNoEscribeNada) {
    const int fuente = agregarConsulta(QDateTime(QDate(2024, 3, 3), QTime(9, 5)), usuario());
    agregarItem(fuente, 4, {{"item", QStringLiteral("Gripe")}});
    const QStringList previa = huella();

    fijar(QStringLiteral("UPDATE [Lista Doctores] SET accesoagregarconsulta = 0"));
    seguir();
    EXPECT_EQ(mostrados(), QStringList{QStringLiteral("Atención...|") + kSinPermiso});
    EXPECT_EQ(core::cargada<consultations::consultapaci>(), nullptr);
    EXPECT_TRUE(lista().isEnabled());
    lista().descargar();

    fijar(QStringLiteral("UPDATE [Lista Doctores] SET accesoagregarconsulta = -1"));
    abrirLista();
    lista().lisdocto->asignarIndice(0);
    fijar(QStringLiteral("DELETE FROM [Consultas] WHERE id = %1").arg(fuente));
    dialogos::olvidarMostrados();
    lista().controlconsul->click();
    EXPECT_EQ(mostrados(),
              QStringList{QStringLiteral("Atención...|Este Registro ya No existe, debe haber sido "
                                         "eliminado por otro usuario.")});
    EXPECT_EQ(core::cargada<consultations::consultapaci>(), nullptr);
    EXPECT_TRUE(lista().isEnabled());
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Consultas]")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Consultas Items]")), 1);
    EXPECT_EQ(previa.size(), huella().size());
}

TEST_P(Seguimiento, UnSeguimientoDeUnSeguimientoCopiaSusCopias) {
    const int fuente = agregarConsulta(QDateTime(QDate(2024, 3, 3), QTime(9, 5)), 0,
                                       {{"detallemotivo", QStringLiteral("Control")}});
    agregarItem(fuente, 1, {{"iditem", 3}});
    agregarItem(fuente, 5, {{"iditem", 4}});
    agregar("Consulta - Musculoesqueletico", {{"idconsulta", fuente}, {"nropaci", 25}, {"examennormal", 1}});
    seguir();
    const int primera = core::consultaactual;
    consulta().guardar->click();
    ASSERT_EQ(core::cargada<consultations::consultapaci>(), nullptr);
    EXPECT_EQ(mostrados(), QStringList{});
    // The saved follow-up, dated today, heads the list.
    ASSERT_EQ(lista().consultaSeleccionada(), primera);
    dialogos::olvidarMostrados();
    lista().controlconsul->click();
    const int segunda = core::consultaactual;
    EXPECT_NE(segunda, primera);
    for (int id : {fuente, primera, segunda}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Consultas Items] WHERE idconsulta = %1").arg(id)),
                  2);
        EXPECT_EQ(
            contar(QStringLiteral("SELECT id FROM [Consulta - Musculoesqueletico] WHERE idconsulta = %1")
                       .arg(id)),
            1);
    }
    EXPECT_EQ(consulta().sistemasalerta[5]->palette().color(QPalette::Window), QColor(0, 255, 0));
}

TEST_P(Seguimiento, UnaFallaAlCopiarNoDejaConsultaNiVentana) {
    const int fuente = agregarConsulta(QDateTime(QDate(2024, 3, 3), QTime(9, 5)), usuario());
    agregarItem(fuente, 4, {{"item", QStringLiteral("Gripe")}});
    agregar("Consulta - Ginecologico",
            {{"idconsulta", fuente}, {"nropaci", 25}, {"papresuldeta", QStringLiteral("x")}});
    // The gynaecological copy breaks a unique index.
    core::conexion.catalogo().crearIndice(QStringLiteral("Consulta - Ginecologico"),
                                          {QStringLiteral("unicopap"), QStringLiteral("papresuldeta"), true});
    const QStringList previa = huella();
    seguir();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Error..."));
    EXPECT_TRUE(dialogos::mostrados().front().texto.startsWith(u'('));
    EXPECT_EQ(huella(), previa);
    EXPECT_EQ(core::cargada<consultations::consultapaci>(), nullptr);
    EXPECT_TRUE(lista().isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Motores, Seguimiento, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
