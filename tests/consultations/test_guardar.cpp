// Saving a consultation: the date box's key filter, the checks in their order, the columns written,
// the patient's last consultation date and the appointment marked attended, all in one transaction.

#include "agenda/atencion_turno.h"
#include "config/ventana_sucursal.h"
#include "consultations/entorno_consultas.h"
#include "platform/controles/lista.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace prueba {
namespace {

const QString kRegistroEliminado =
    QStringLiteral("Atención...|Este Registro ya No existe, debe haber sido eliminado por otro usuario.");
const QString kSucursal = QStringLiteral("Atención...|El usuario o profesional seleccionado no corresponde a "
                                         "ninguna sucursal. ¿Desea continuar con el proceso?");

class GuardarConsulta : public EntornoConsultas {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EntornoConsultas::SetUp());
        fijar(QStringLiteral("UPDATE [Lista Doctores] SET sucursal1 = 1"));
        fijar(QStringLiteral("UPDATE [Config] SET atenderconhc = 1"));
        fijar(QStringLiteral("UPDATE [Pacientes] SET UltimaCons = ? WHERE NroHC = 25"),
              {QDateTime(QDate::currentDate(), QTime(0, 0))});
    }

    // A new consultation with a free-text motive, ready to save.
    void nueva() {
        abrirLista();
        lista().nuevaconsul->click();
        ASSERT_NE(core::cargada<consultations::consultapaci>(), nullptr);
        consulta().detallemotivo->setPlainText(QStringLiteral("Control"));
        dialogos::olvidarMostrados();
    }

    static Registros fila() {
        return Registros(core::conexion, QStringLiteral("SELECT * FROM [Consultas] WHERE id = ") +
                                             QString::number(core::consultaactual));
    }

    static QDate ultimaConsulta() {
        return Registros(core::conexion,
                         QStringLiteral("SELECT UltimaCons FROM [Pacientes] WHERE NroHC = 25"))
            .valor("UltimaCons")
            .aFecha()
            .date();
    }

    static bool guardada() { return core::cargada<consultations::consultapaci>() == nullptr; }
};

TEST_P(GuardarConsulta, LaFechaSoloAdmiteDigitosBarraYRetroceso) {
    for (const QChar c : QStringLiteral("0123456789/\b")) {
        int tecla = c.unicode();
        consultations::consultapaci::fechaactual_KeyPress(tecla);
        EXPECT_EQ(tecla, c.unicode());
    }
    for (const QChar c : QStringLiteral("a-. :")) {
        int tecla = c.unicode();
        consultations::consultapaci::fechaactual_KeyPress(tecla);
        EXPECT_EQ(tecla, 0) << c.toLatin1();
    }
}

struct CasoRevision {
    const char* nombre;
    std::function<void(consultations::consultapaci&)> preparar;
    std::vector<QString> respuestas;
    QStringList mensajes; // title|text, in order
    const char* foco;     // the box that gets the focus, if any
    bool guarda;
};

TEST_P(GuardarConsulta, LasRevisionesEnSuOrden) {
    const auto otroSinSucursal = [](consultations::consultapaci& c) {
        const int id = agregarDoctor(QStringLiteral("Sin sucursal"), {{"sucursal1", 0}});
        c.listardoctores();
        core::elegirDato(*c.lisdocto, id, 0, 0);
        c.fechaactual->clear(); // the question comes first
    };
    const QString aviso = QStringLiteral("Aviso...|");
    const CasoRevision casos[] = {
        {"sucursal, No", otroSinSucursal, {QStringLiteral("No")}, {kSucursal}, nullptr, false},
        {"sucursal, Sí",
         otroSinSucursal,
         {QStringLiteral("Si")},
         {kSucursal, aviso + QStringLiteral("Debe ingresar la Fecha de la Consulta.")},
         "fechaactual",
         false},
        {"sin identificar no pregunta",
         [](consultations::consultapaci& c) {
             c.lisdocto->asignarIndice(0);
             c.fechaactual->setText(QStringLiteral("   "));
             c.horaactual->clear();
         },
         {},
         {aviso + QStringLiteral("Debe ingresar la Fecha de la Consulta.")},
         "fechaactual",
         false},
        {"fecha inválida",
         [](consultations::consultapaci& c) { c.fechaactual->setText(QStringLiteral("31/02/2024")); },
         {},
         {QStringLiteral("ERROR en la fecha...|ERROR en la Fecha de la Consulta.\r\nEl Formato de Fecha debe "
                         "ser dd/mm/aaaa")},
         "fechaactual",
         false},
        {"sin hora",
         [](consultations::consultapaci& c) { c.horaactual->setText(QStringLiteral(" ")); },
         {},
         {aviso + QStringLiteral("Debe ingresar la Hora de la Consulta.")},
         "horaactual",
         false},
        {"hora inválida",
         [](consultations::consultapaci& c) { c.horaactual->setText(QStringLiteral("25:00")); },
         {},
         {QStringLiteral("ERROR en la Hora...|La HORA debe estar entre 0 y 23.")},
         "horaactual",
         false},
        {"sin motivo",
         [](consultations::consultapaci& c) { c.detallemotivo->setPlainText(QStringLiteral("  ")); },
         {},
         {aviso + QStringLiteral("Debe ingresar el Motivo de la Consulta.")},
         nullptr,
         false},
        {"motivo por ítem",
         [](consultations::consultapaci& c) {
             c.detallemotivo->clear();
             agregarItem(core::consultaactual, 1, {{"iditem", 1}});
             c.listarconsulta(1, 25, core::consultaactual);
         },
         {},
         {},
         nullptr,
         true},
        {"fila borrada por otro",
         [](consultations::consultapaci&) {
             fijar(QStringLiteral("DELETE FROM [Consultas] WHERE id = ") +
                   QString::number(core::consultaactual));
         },
         {},
         {kRegistroEliminado},
         nullptr,
         false},
    };
    for (const CasoRevision& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        nueva();
        caso.preparar(consulta());
        dialogos::usarGuion(caso.respuestas);
        consulta().guardar->click();
        EXPECT_EQ(mostrados(), caso.mensajes);
        EXPECT_EQ(guardada(), caso.guarda);
        if (!caso.guarda) {
            EXPECT_FALSE(lista().isEnabled());
            if (caso.foco) {
                ASSERT_NE(consulta().focusWidget(), nullptr);
                EXPECT_EQ(consulta().focusWidget()->objectName(), QString::fromUtf8(caso.foco));
            }
            consulta().descargar();
        }
        lista().descargar();
    }
}

TEST_P(GuardarConsulta, EscribeLasColumnasDeLaVentana) {
    const int orden = agregar("Pacientes Ordenes", {{"NroPaci", 25}, {"numero", 4}});
    struct Caso {
        QRadioButton* consultations::consultapaci::*opcion;
        Valor control;
        Valor dias;
        bool conOrden;
    };
    const Caso casos[] = {
        {&consultations::consultapaci::control1, 1, QString(), false},
        {&consultations::consultapaci::control2, 2, QString(), true},
        {&consultations::consultapaci::control3, 3, QStringLiteral("15"), false},
        {nullptr, 0, Valor(), false}, // as the provisional row holds them
    };
    for (const Caso& caso : casos) {
        nueva();
        if (caso.opcion) (consulta().*caso.opcion)->setChecked(true);
        consulta().controldias->setText(QStringLiteral(" 15 "));
        consulta().fechaactual->setText(QStringLiteral("03/03/2024"));
        consulta().horaactual->setText(QStringLiteral("09:05"));
        consulta().histoenferactu->setPlainText(QStringLiteral("  Tres días\nde fiebre "));
        consulta().detalletrata->setPlainText(QStringLiteral("Reposo\nHidratación"));
        if (caso.conOrden) core::elegirDato(*consulta().listaordenes, orden, 0, 0);
        const int id = core::consultaactual;
        consulta().guardar->click();
        ASSERT_TRUE(guardada());
        const Registros rs(core::conexion,
                           QStringLiteral("SELECT * FROM [Consultas] WHERE id = ") + QString::number(id));
        EXPECT_EQ(rs.valor("control").esNulo(), caso.control.esNulo());
        if (!caso.control.esNulo()) {
            EXPECT_EQ(rs.valor("control").aEntero(), caso.control.aEntero());
        }
        EXPECT_EQ(rs.valor("controldias").esNulo(), caso.dias.esNulo());
        if (!caso.dias.esNulo()) {
            EXPECT_EQ(rs.valor("controldias").aTexto(), caso.dias.aTexto());
        }
        EXPECT_EQ(rs.valor("Fecha").aFecha(), QDateTime(QDate(2024, 3, 3), QTime(9, 5)));
        EXPECT_EQ(rs.valor("iddoctor").aEntero(), usuario());
        EXPECT_EQ(rs.valor("histoenferactu").aTexto(), QStringLiteral("Tres días\r\nde fiebre"));
        EXPECT_EQ(rs.valor("detalletrata").aTexto(), QStringLiteral("Reposo\r\nHidratación"));
        EXPECT_EQ(rs.valor("detallemotivo").aTexto(), QStringLiteral("Control"));
        EXPECT_EQ(rs.valor("idordenconsulta").aEntero(), caso.conOrden ? orden : 0);
        EXPECT_EQ(core::consultamodificada, 1);
        EXPECT_TRUE(lista().isEnabled());
        EXPECT_TRUE(columna(0).contains(QString::number(id)));
        lista().descargar();
    }
}

TEST_P(GuardarConsulta, LaUltimaConsultaTomaLaFechaAunqueSeaAnterior) {
    const QDate pasado = QDate::currentDate().addYears(-1);
    nueva();
    consulta().fechaactual->setText(pasado.toString(QStringLiteral("dd/MM/yyyy")));
    consulta().guardar->click();
    ASSERT_TRUE(guardada());
    EXPECT_EQ(ultimaConsulta(), pasado);
    EXPECT_EQ(ficha().ultcon->text(), pasado.toString(QStringLiteral("dd/MM/yyyy")));
}

// The appointment the record window was opened from, and what the save does to it.
struct CasoTurno {
    const char* nombre;
    int llegado;
    int atendido;
    int dias; // from today
    int tipoUsuario;
    int derecho;
    int atenderconhc;
    bool marca;
};

TEST_P(GuardarConsulta, ElTurnoSeMarcaAtendidoSoloConTodasLasCondiciones) {
    const CasoTurno casos[] = {
        {"todas", -1, 0, 0, 0, -1, 1, true},           {"no llegó", 0, 0, 0, 0, -1, 1, false},
        {"ya atendido", -1, -1, 0, 0, -1, 1, false},   {"otro día", -1, 0, -1, 0, -1, 1, false},
        {"no profesional", -1, 0, 0, 1, -1, 1, false}, {"sin derecho", -1, 0, 0, 0, 0, 1, false},
        {"ajuste apagado", -1, 0, 0, 0, -1, 2, false},
    };
    for (const CasoTurno& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        fijar(QStringLiteral("UPDATE [Lista Doctores] SET tipo = ?, accesoatenderturno = ?"),
              {caso.tipoUsuario, caso.derecho});
        fijar(QStringLiteral("UPDATE [Config] SET atenderconhc = ?"), {caso.atenderconhc});
        const int turno = agregar("Agenda Turnos",
                                  {{"NroHC", 25},
                                   {"Doctor", usuario()},
                                   {"Fecha", QDateTime(QDate::currentDate().addDays(caso.dias), QTime(8, 0))},
                                   {"llegado", caso.llegado},
                                   {"Atendido", caso.atendido}});
        ficha().idturnohc->setText(QString::number(turno));
        nueva();
        consulta().guardar->click();
        ASSERT_TRUE(guardada());
        EXPECT_EQ(mostrados(), caso.marca ? QStringList{QStringLiteral("Aviso|") + agenda::kAvisoAtendido}
                                          : QStringList{});
        const Registros rs(core::conexion,
                           QStringLiteral("SELECT Atendido FROM [Agenda Turnos] WHERE id = ") +
                               QString::number(turno));
        EXPECT_EQ(rs.valor("Atendido").aEntero() != 0, caso.marca || caso.atendido != 0);
        lista().descargar();
    }
}

TEST_P(GuardarConsulta, VerYGuardarNoTocaLaUltimaConsultaNiElTurno) {
    const int id = agregarConsulta(QDateTime(QDate(2023, 3, 3), QTime(9, 5)), usuario(),
                                   {{"detallemotivo", QStringLiteral("Dolor")}});
    const int turno = agregar("Agenda Turnos", {{"NroHC", 25},
                                                {"Doctor", usuario()},
                                                {"Fecha", QDateTime(QDate::currentDate(), QTime(8, 0))},
                                                {"llegado", -1},
                                                {"Atendido", 0}});
    ficha().idturnohc->setText(QString::number(turno));
    abrirLista();
    lista().verconsul->click();
    consulta().observaciones->setPlainText(QStringLiteral("Corregida"));
    consulta().guardar->click();
    ASSERT_TRUE(guardada());
    EXPECT_EQ(mostrados(), QStringList{});
    EXPECT_EQ(
        contar(QStringLiteral("SELECT id FROM [Consultas] WHERE observaciones = 'Corregida' and id = %1")
                   .arg(id)),
        1);
    EXPECT_EQ(ultimaConsulta(), QDate::currentDate());
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Agenda Turnos] WHERE Atendido <> 0")), 0);
}

TEST_P(GuardarConsulta, UnaFallaTrasEscribirLaConsultaNoDejaNada) {
    const int turno = agregar("Agenda Turnos", {{"NroHC", 25},
                                                {"Doctor", usuario()},
                                                {"Fecha", QDateTime(QDate::currentDate(), QTime(8, 0))},
                                                {"llegado", -1},
                                                {"Atendido", 0}});
    ficha().idturnohc->setText(QString::number(turno));
    nueva();
    consulta().fechaactual->setText(QStringLiteral("01/01/2020"));
    fijar(QStringLiteral("DROP TABLE [Config]")); // read by the attended rule, after the other writes
    consulta().guardar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Error..."));
    EXPECT_FALSE(guardada());
    EXPECT_TRUE(fila().valor("Fecha").esNulo());
    EXPECT_TRUE(fila().valor("detallemotivo").esNulo());
    EXPECT_EQ(ultimaConsulta(), QDate::currentDate());
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Agenda Turnos] WHERE Atendido <> 0")), 0);
    EXPECT_FALSE(lista().isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Motores, GuardarConsulta, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
