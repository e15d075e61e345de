// The clinical history of the open patient: its save with the appointment it may mark attended, the
// refusal to overwrite another workstation's change, its dated and signed entries, and the windows
// it opens.

#include "patients/entorno_ficha.h"

#include "history/histoclinica.h"
#include "history/historiaclinicanew.h"
#include "platform/controles/texto_enriquecido.h"
#include "platform/rtf/rtf.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextList>

namespace prueba {
namespace {

using history::histoclinica;
using history::historiaclinicanew;

const QString kHoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
const QString kMarcado = QStringLiteral("Aviso|Se marcó el turno de este paciente como 'Atendido', en unos "
                                        "segundos lo verá reflejado en la Agenda de Turnos.");

class Historia : public FichaAbierta {
public:
    static histoclinica& abrir() {
        ficha().bothc_Click();
        auto* h = core::cargada<histoclinica>();
        EXPECT_NE(h, nullptr);
        return *h;
    }

    static Valor columna(const char* nombre) {
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = 25"));
        return rs.valor(nombre);
    }

    static void guardarHc(const QString& rtf) {
        fijar(QStringLiteral("UPDATE [Pacientes] SET HC = ? WHERE NroHC = 25"), {rtf});
    }

    static void agregarEntrada(histoclinica& h, const QString& texto) {
        h.insertarhc->click();
        auto* n = core::cargada<historiaclinicanew>();
        ASSERT_NE(n, nullptr);
        n->texto->setPlainText(texto);
        n->aceptar->click();
    }
};

TEST_P(Historia, GuardarSinCambiosSellaLaFechaYGuardaLasPosiciones) {
    fijar(QStringLiteral("UPDATE [Pacientes] SET alergias = '   ', GrupoSanguineo = NULL WHERE NroHC = 25"));
    {
        auto& h = abrir();
        EXPECT_EQ(h.gruposangui->indice(), -1);
        h.factorsangui->asignarIndice(0);
        h.aceptar->click();
    }
    EXPECT_EQ(core::cargada<histoclinica>(), nullptr);
    EXPECT_TRUE(ficha().isEnabled());
    EXPECT_EQ(columna("UltimaCons").aFecha().date(), QDate::currentDate());
    EXPECT_EQ(ficha().ultcon->text(), kHoy);
    EXPECT_EQ(columna("GrupoSanguineo").aEntero(), -1);
    EXPECT_EQ(columna("FactorSanguineo").aEntero(), 0);
    EXPECT_EQ(columna("alergias").aTexto(), QString());
    auto& h = abrir();
    EXPECT_EQ(h.gruposangui->indice(), -1);
    EXPECT_EQ(h.factorsangui->indice(), 0);

    // Cancelling writes nothing.
    const QString guardada = columna("HC").aTexto();
    h.alergias->setPlainText(QStringLiteral("Polen\nPenicilina"));
    h.historia->setPlainText(QStringLiteral("nada"));
    h.cancelar->click();
    EXPECT_EQ(columna("alergias").aTexto(), QString());
    EXPECT_EQ(columna("HC").aTexto(), guardada);
    EXPECT_TRUE(dialogos::mostrados().empty());
}

TEST_P(Historia, UnaHistoriaRicaVuelveIgualConSuPlantilla) {
    const QString rica = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fcharset2 Symbol;}}"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red255\\green255\\blue0;}\\pard\\f0\\fs20 Ni\\'f1o "
        "\\cf1 rojo\\cf0  {\\highlight2 resaltado}\\par\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt"
        "\\pnf1{\\pntxtb\\'B7}}\\fi-200\\li200 vi\\'f1eta\\par\\pard fin\\par}");
    guardarHc(rica);
    fijar(QStringLiteral("UPDATE [Plantillas Consulta] SET plantillahc = ?"),
          {QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\qc\\b Plantilla\\par}")});
    {
        auto& h = abrir();
        h.historia->asignarInicioSeleccion(0);
        h.plantilla->click();
        EXPECT_EQ(h.historia->texto(), QStringLiteral("Niño rojo resaltado\nviñeta\nfin\nPlantilla"));
        h.aceptar->click();
    }
    const QString primera = columna("HC").aTexto();
    {
        auto& h = abrir();
        const QTextDocument& d = *h.historia->document();
        EXPECT_NE(d.findBlockByNumber(1).textList(), nullptr);
        EXPECT_EQ(d.findBlockByNumber(2).textList(), nullptr);
        EXPECT_EQ(d.lastBlock().blockFormat().alignment(), Qt::AlignHCenter);
        h.aceptar->click();
    }
    EXPECT_EQ(columna("HC").aTexto(), primera);
    EXPECT_EQ(platform::rtf::textoPlano(primera.toUtf8()),
              QStringLiteral("Niño rojo resaltado\nviñeta\nfin\nPlantilla"));
}

TEST_P(Historia, OtraEstacionCambioLaHistoria) {
    guardarHc(QStringLiteral("{\\rtf1 antes\\par}"));
    auto& h = abrir();
    h.historia->setPlainText(QStringLiteral("mío"));
    {
        platform::db::Conexion otra(core::conexion.parametros());
        otra.ejecutar(QStringLiteral("UPDATE [Pacientes] SET HC = ? WHERE NroHC = 25"),
                      {QStringLiteral("{\\rtf1 antes\\par de la otra\\par}")});
    }
    h.aceptar->click();
    EXPECT_EQ(mostrados(),
              QStringList{QStringLiteral(
                  "Atención...|La Historia Clínica fue modificada por otro usuario mientras usted "
                  "la editaba. Ciérrela y vuelva a abrirla antes de guardar.")});
    EXPECT_NE(core::cargada<histoclinica>(), nullptr) << "the window stays open";
    EXPECT_EQ(columna("HC").aTexto(), QStringLiteral("{\\rtf1 antes\\par de la otra\\par}"));
    h.cancelar->click();

    dialogos::usarGuion();
    auto& otra = abrir();
    otra.historia->setPlainText(QStringLiteral("nuevo"));
    otra.aceptar->click();
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(platform::rtf::textoPlano(columna("HC").aTexto().toUtf8()), QStringLiteral("nuevo"));
}

TEST_P(Historia, PacienteEliminadoAlGuardar) {
    auto& h = abrir();
    fijar(QStringLiteral("DELETE FROM [Pacientes] WHERE NroHC = 25"));
    h.aceptar->click();
    EXPECT_EQ(mostrados(), QStringList{QStringLiteral(
                               "Atención...|Este paciente no Existe, probablemente a sido eliminado.")});
    EXPECT_NE(core::cargada<histoclinica>(), nullptr);
}

// The appointment the patient window was opened from is marked attended only when every condition
// holds.
TEST_P(Historia, ElTurnoSeMarcaAtendidoSoloSiTodoSeCumple) {
    struct Caso {
        const char* nombre;
        bool entrada = true;
        bool mismoTurno = true;
        int llegado = -1;
        int atendido = 0;
        int tipo = 0;
        int atender = -1;
        int dias = 0;
        const char* ajuste = "1";
        bool marca = false;
    };
    const Caso casos[] = {
        {.nombre = "todo se cumple", .marca = true},
        {"sin entrada", false},
        {"otro turno", true, false},
        {"no llegó", true, true, 0},
        {"ya atendido", true, true, -1, -1},
        {"no es profesional", true, true, -1, 0, 1},
        {"sin derecho a atender", true, true, -1, 0, 0, 0},
        {"otro día", true, true, -1, 0, 0, -1, -1},
        {"ajuste apagado", true, true, -1, 0, 0, -1, 0, "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogos::usarGuion();
        fijar(QStringLiteral("UPDATE [Config] SET atenderconhc = %1").arg(QString::fromUtf8(c.ajuste)));
        fijar(QStringLiteral(
                  "UPDATE [Lista Doctores] SET tipo = ?, accesoatenderturno = ?, accesoagregarhc = -1 "
                  "WHERE id = ?"),
              {c.tipo, c.atender, usuario()});
        const QDateTime dia(QDate::currentDate().addDays(c.dias), QTime(9, 0));
        const int turno = agregar("Agenda Turnos", {{"NroHC", 25},
                                                    {"Fecha", dia},
                                                    {"Doctor", usuario()},
                                                    {"llegado", c.llegado},
                                                    {"Atendido", c.atendido}});
        ficha().idturnohc->setText(QString::number(c.mismoTurno ? turno : turno + 1000));
        auto& h = abrir();
        if (c.entrada) agregarEntrada(h, QStringLiteral("control"));
        h.aceptar->click();
        Registros rs(core::conexion,
                     QStringLiteral("SELECT Atendido FROM [Agenda Turnos] WHERE id = %1").arg(turno));
        EXPECT_EQ(rs.valor("Atendido").aEntero() != 0, c.marca || c.atendido != 0);
        EXPECT_EQ(mostrados(), c.marca ? QStringList{kMarcado} : QStringList{});
    }
}

TEST_P(Historia, LaEntradaDeHistoria) {
    const QDateTime momento(QDate(2024, 5, 6), QTime(7, 8));
    struct Caso {
        const char* edad;
        const char* matricula;
        const char* esperado;
    };
    const Caso casos[] = {
        {"3a 2m", "MN 123",
         "{\\par \\par 06/05/2024 07:08 (3a 2m)  -  Dra. X  -  (Matrícula: MN 123) \\par C \\par }"},
        {"  ", "", "{\\par \\par 06/05/2024 07:08  -  Dra. X \\par C \\par }"},
        {" 3a ", "  ", "{\\par \\par 06/05/2024 07:08 ( 3a )  -  Dra. X  -  (Matrícula:   ) \\par C \\par }"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        const QByteArray entrada =
            history::entradahistoria(momento, QString::fromUtf8(c.edad), QStringLiteral("Dra. X"),
                                     QStringLiteral("Matrícula"), QString::fromUtf8(c.matricula), "C");
        EXPECT_EQ(QString::fromLatin1(entrada),
                  QString::fromUtf8(c.esperado).replace(QStringLiteral("í"), QStringLiteral("\\'ed")));
    }
}

TEST_P(Historia, EntradasEnLaVentana) {
    fijar(QStringLiteral("UPDATE [Lista Doctores] SET NomDoc = ?, Matricula = NULL, accesoagregarhc = -1, "
                         "accesomodificarhc = 0 WHERE id = ?"),
          {QStringLiteral("Pérez {Dr.} \\ Ana"), usuario()});
    fijar(QStringLiteral("UPDATE [Config] SET titulomatricula = ''"));
    auto& h = abrir();
    EXPECT_TRUE(h.historia->isReadOnly()) << "a locked history";
    h.insertarhc->click();
    auto* n = core::cargada<historiaclinicanew>();
    ASSERT_NE(n, nullptr);
    EXPECT_FALSE(h.isEnabled());
    n->texto->setPlainText(QStringLiteral("   "));
    n->aceptar->click();
    EXPECT_EQ(mostrados(), QStringList{QStringLiteral("Atención...|No ha ingresado ningún dato.")});
    n->texto->setPlainText(QStringLiteral("\n"));
    n->aceptar->click();
    EXPECT_EQ(core::cargada<historiaclinicanew>(), nullptr);
    EXPECT_TRUE(h.isEnabled());
    agregarEntrada(h, QStringLiteral("Dolor"));
    h.aceptar->click();

    const QString texto = platform::rtf::textoPlano(columna("HC").aTexto().toUtf8());
    EXPECT_TRUE(texto.contains(QStringLiteral(" -  Pérez {Dr.} \\ Ana \nDolor"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Matrícula")));
    EXPECT_TRUE(texto.startsWith(u'\n')) << "the first entry starts with two paragraph marks";
}

TEST_P(Historia, PlantillaYDiagnosticosDeLaEntrada) {
    fijar(QStringLiteral("UPDATE [Plantillas Consulta] SET plantillahc = ?"),
          {QStringLiteral("{\\rtf1\\ansi Plantilla\\par}")});
    auto& h = abrir();
    h.insertarhc->click();
    auto& n = core::ventana<historiaclinicanew>();
    n.plantilla->click();
    EXPECT_EQ(n.texto->texto(), QStringLiteral("Plantilla"));
    n.agregarparrafos({QStringLiteral("Asma {x}")});
    n.plantilla->click();
    EXPECT_EQ(n.texto->texto(), QStringLiteral("Plantilla\nAsma {x}\n\nPlantilla"));

    fijar(QStringLiteral("DELETE FROM [Plantillas Consulta]"));
    n.plantilla->click();
    h.historia->clear();
    EXPECT_TRUE(dialogos::mostrados().empty());
}

TEST_P(Historia, SinDerechosNadaSeAbre) {
    for (const char* derecho : {"accesoagregarhc", "accesocertificados", "accesoarchivos"}) {
        SCOPED_TRACE(derecho);
        fijar(QStringLiteral("UPDATE [Lista Doctores] SET accesoagregarhc = -1, accesocertificados = -1, "
                             "accesoarchivos = -1 WHERE id = ?"),
              {usuario()});
        fijar(
            QStringLiteral("UPDATE [Lista Doctores] SET %1 = 0 WHERE id = ?").arg(QString::fromUtf8(derecho)),
            {usuario()});
        dialogos::usarGuion();
        auto& h = abrir();
        int abiertas = 0;
        for (QPushButton* b : {h.insertarhc, h.certifi, h.archivosadjuntos}) {
            b->click();
            abiertas += !h.isEnabled();
            core::descargarVentanas<historiaclinicanew, documents::certificadoshistorial,
                                    consultations::estudiosimag>();
            EXPECT_TRUE(h.isEnabled());
        }
        EXPECT_EQ(mostrados(), QStringList{QStringLiteral("Atención...|") + kSinPermiso});
        EXPECT_EQ(abiertas, 2);
        h.descargar();
    }

    // A patient deleted meanwhile: the patient window's message, and this window stays usable.
    fijar(QStringLiteral(
              "UPDATE [Lista Doctores] SET accesocertificados = -1, accesoarchivos = -1 WHERE id = ?"),
          {usuario()});
    auto& h = abrir();
    fijar(QStringLiteral("DELETE FROM [Pacientes] WHERE NroHC = 25"));
    dialogos::usarGuion();
    h.certifi->click();
    h.archivosadjuntos->click();
    EXPECT_EQ(mostrados(), (QStringList{QStringLiteral("Aviso...|") + kEliminado,
                                        QStringLiteral("Aviso...|") + kEliminado}));
    EXPECT_TRUE(h.isEnabled());
    EXPECT_EQ(core::cargada<documents::certificadoshistorial>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Motores, Historia, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
