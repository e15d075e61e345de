// The save of the record window: checks, duplicates, stored values, numbering and rights.

#include "entorno_pacientes.h"
#include "patients/altapaciente.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace prueba {
namespace {

const QString kFormatoFecha = QStringLiteral("\r\nEl Formato de Fecha debe ser dd/mm/aaaa");

class Guardar : public Ficha {
protected:
    // The window after "Nuevo", shown, with the two required fields typed.
    pacientes& nuevo() {
        pacientes& f = ficha();
        f.mostrar();
        f.nuevo->click();
        f.apellido->setText(QStringLiteral("gomez"));
        f.nombres->setText(QStringLiteral("ana"));
        return f;
    }

    static void reglas(int guardarpaci, int guion, int nopuntos) {
        core::conexion.ejecutar(
            QStringLiteral("UPDATE [Config] SET forzarguardarpaci = ?, forzarguion = ?, forzarnopuntos = ?"),
            {guardarpaci, guion, nopuntos});
    }

    static int ultimoPaci() {
        return static_cast<int>(
            leer(QStringLiteral("SELECT UltimoPaci FROM [Config]"), "UltimoPaci").aEntero());
    }
};

TEST_P(Guardar, CadaControlConSuMensajeSuPestanaYSuFoco) {
    struct Caso {
        const char* nombre;
        int guardarpaci, guion, nopuntos;
        std::function<void(pacientes&)> llenar;
        QString texto; // empty: the save goes through
        QString titulo;
        std::function<QFrame*(pacientes&)> pestana;
        std::function<QWidget*(pacientes&)> foco;
    };
    const QString aviso = QStringLiteral("Aviso...");
    const QString errorFecha = QStringLiteral("ERROR en la fecha...");
    auto paci = [](pacientes& f) { return f.frapaci; };
    auto fami = [](pacientes& f) { return f.frafami; };
    auto completo = [](pacientes& f) {
        f.fecnac->setText(QStringLiteral("10/05/1990"));
        f.dni->setText(QStringLiteral("12345678-5"));
        f.telpar->setText(QStringLiteral("4444"));
        f.domicilio->setText(QStringLiteral("Calle 1"));
        f.email->setText(QStringLiteral("a@b.c"));
    };
    const std::vector<Caso> casos{
        {"ultima consulta", 0, 0, 0, [](pacientes& f) { f.ultcon->setText(QStringLiteral("32/13/2024")); },
         QStringLiteral("ERROR en la Fecha de la Ultima Consulta del Paciente") + kFormatoFecha, errorFecha,
         fami, [](pacientes& f) { return f.ultcon; }},
        {"apellido", 0, 0, 0, [](pacientes& f) { f.apellido->setText(QStringLiteral("  ")); },
         QStringLiteral("Debe ingresar el primer Apellido del Paciente"), aviso, paci,
         [](pacientes& f) { return f.apellido; }},
        {"nombres", 0, 0, 0, [](pacientes& f) { f.nombres->clear(); },
         QStringLiteral("Debe ingresar el Nombre del Paciente"), aviso, paci,
         [](pacientes& f) { return f.nombres; }},
        {"nacimiento", 0, 0, 0, [](pacientes& f) { f.fecnac->setText(QStringLiteral("31/02/2020")); },
         QStringLiteral("ERROR en la Fecha de Nacimiento del Paciente") + kFormatoFecha, errorFecha, paci,
         [](pacientes& f) { return f.fecnac; }},
        {"nacimiento exigido", 1, 0, 0, [](pacientes&) {},
         QStringLiteral("Debe ingresar la Fecha de Nacimiento del Paciente"), aviso, paci,
         [](pacientes& f) { return f.fecnac; }},
        {"cobertura sin responder", 1, 0, 0, completo,
         QStringLiteral("Debe indicar si el Paciente tiene Cobertura Médica"), aviso, paci, nullptr},
        {"cobertura vacia", 1, 0, 0,
         [&](pacientes& f) {
             completo(f);
             f.sicober->setChecked(true);
         },
         QStringLiteral("Debe seleccionar la Cobertura Médica del Paciente"), aviso, paci,
         [](pacientes& f) { return f.cobertura; }},
        {"afiliado", 1, 0, 0,
         [&](pacientes& f) {
             completo(f);
             f.sicober->setChecked(true);
             f.cobertura->asignarIndice(1);
         },
         QStringLiteral("Debe ingresar el Nº de Afiliado del Paciente"), aviso, paci,
         [](pacientes& f) { return f.nuafiliado; }},
        {"documento exigido", 1, 0, 0,
         [&](pacientes& f) {
             completo(f);
             f.nocober->setChecked(true);
             f.dni->clear();
         },
         QStringLiteral("Debe ingresar el Documento de Identidad del Paciente"), aviso, paci,
         [](pacientes& f) { return f.dni; }},
        {"telefono", 1, 0, 0,
         [&](pacientes& f) {
             completo(f);
             f.nocober->setChecked(true);
             f.telpar->clear();
         },
         QStringLiteral("Debe ingresar el Teléfono del Paciente"), aviso, paci,
         [](pacientes& f) { return f.telcel; }},
        {"direccion", 1, 0, 0,
         [&](pacientes& f) {
             completo(f);
             f.nocober->setChecked(true);
             f.domicilio->clear();
         },
         QStringLiteral("Debe ingresar la Dirección del Paciente"), aviso, paci,
         [](pacientes& f) { return f.domicilio; }},
        {"email", 1, 0, 0,
         [&](pacientes& f) {
             completo(f);
             f.nocober->setChecked(true);
             f.email->clear();
         },
         QStringLiteral("Debe ingresar el Email del Paciente"), aviso, paci,
         [](pacientes& f) { return f.email; }},
        {"completo con No",
         1,
         1,
         1,
         [&](pacientes& f) {
             completo(f);
             f.nocober->setChecked(true);
         },
         {},
         {},
         nullptr,
         nullptr},
        {"sin guion", 0, 1, 0, [](pacientes& f) { f.dni->setText(QStringLiteral("12345678")); },
         patients::kMensajeGuion, aviso, paci, [](pacientes& f) { return f.dni; }},
        {"seis digitos", 0, 1, 0, [](pacientes& f) { f.dni->setText(QStringLiteral("123456-0")); },
         patients::kMensajeLargo, aviso, paci, [](pacientes& f) { return f.dni; }},
        {"digito", 0, 1, 0, [](pacientes& f) { f.dni->setText(QStringLiteral("12345678-4")); },
         patients::kMensajeDigito, aviso, paci, [](pacientes& f) { return f.dni; }},
        {"no verificar",
         0,
         1,
         0,
         [](pacientes& f) {
             f.dni->setText(QStringLiteral("12345678"));
             f.noverif->setChecked(true);
         },
         {},
         {},
         nullptr,
         nullptr},
        {"puntos tras la forma", 0, 1, 1,
         [](pacientes& f) { f.dni->setText(QStringLiteral("12.345.678-5")); }, patients::kMensajePuntos,
         aviso, paci, [](pacientes& f) { return f.dni; }},
        {"puntos", 0, 0, 1, [](pacientes& f) { f.dni->setText(QStringLiteral("12.345")); },
         patients::kMensajePuntos, aviso, paci, [](pacientes& f) { return f.dni; }},
        {"padre", 0, 0, 0, [](pacientes& f) { f.fenacpadre->setText(QStringLiteral("ayer")); },
         QStringLiteral("ERROR en la Fecha de Nacimiento del Padre del Paciente") + kFormatoFecha, errorFecha,
         fami, [](pacientes& f) { return f.fenacpadre; }},
        {"madre", 0, 0, 0, [](pacientes& f) { f.fenacmadre->setText(QStringLiteral("32/13/1980")); },
         QStringLiteral("ERROR en la Fecha de Nacimiento de la Madre del Paciente") + kFormatoFecha,
         errorFecha, fami, [](pacientes& f) { return f.fenacmadre; }},
        {"solo nombres", 0, 0, 0, [](pacientes&) {}, {}, {}, nullptr, nullptr},
    };
    item("Lista Coberturas", QStringLiteral("OSDE"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Pacientes]"));
        reglas(c.guardarpaci, c.guion, c.nopuntos);
        pacientes& f = nuevo();
        f.noverif->setChecked(false);
        f.fichafami->setChecked(true);
        c.llenar(f);
        dialogos::usarGuion();
        const int antes = ultimoPaci();
        f.guardar->click();
        if (c.texto.isEmpty()) {
            EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();
            EXPECT_EQ(ultimoPaci(), antes + 1);
            EXPECT_EQ(f.HC->text(), QString::number(antes + 1));
        } else {
            ASSERT_EQ(dialogos::mostrados().size(), 1u) << mostrados().join(u'\n').toStdString();
            const auto& m = dialogos::mostrados()[0];
            EXPECT_EQ(m.texto, c.texto);
            EXPECT_EQ(m.titulo, c.titulo);
            EXPECT_EQ(m.icono, dialogos::Icono::Critico);
            EXPECT_TRUE(c.pestana(f)->isVisibleTo(&f));
            if (c.foco) {
                EXPECT_EQ(f.focusWidget(), c.foco(f))
                    << (f.focusWidget() ? f.focusWidget()->objectName().toStdString() : "ninguno");
            }
            EXPECT_EQ(ultimoPaci(), antes);
            EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes]")), 0);
            EXPECT_EQ(core::pacientenuevo, -1);
        }
        f.descargar();
    }
}

TEST_P(Guardar, LosValoresGuardadosColumnaPorColumna) {
    const int cober = item("Lista Coberturas", QStringLiteral("OSDE"));
    const int plan = agregar("Lista Planes", {{"nombre", "Plan"}, {"idcobertura", cober}});
    const int ciudad = item("Lista Ciudad", QStringLiteral("Rosario"));
    pacientes& f = nuevo();
    f.apellido->setText(QStringLiteral(" o'brien\n "));
    f.apellido2->setText(QStringLiteral("paz"));
    f.nombres->setText(QStringLiteral("ana maría"));
    f.fecnac->setText(QStringLiteral("10/05/1990"));
    f.sexo->asignarIndice(1);
    f.identidadgen->asignarIndice(3);
    f.dni->setText(QStringLiteral(" 12345678-k "));
    f.telcel->setText(QStringLiteral(" 11 55 "));
    f.sicober->setChecked(true);
    for (int i = 0; i < f.cobertura->cantidad(); ++i)
        if (f.cobertura->datoItem(i) == cober) f.cobertura->asignarIndice(i);
    f.planes->asignarIndice(1);
    f.nuafiliado->setText(QStringLiteral(" 777 "));
    f.pagaiva->setChecked(true);
    f.convenio->setChecked(true);
    f.pacienteinactivo->setChecked(true);
    f.motivoinactividad->setText(QStringLiteral(" mudanza "));
    f.numehistoria->setText(QStringLiteral(" hc-9 "));
    f.ultcon->setText(QStringLiteral("20/12/2024"));
    f.fenacmadre->setText(QStringLiteral("01/03/1982"));
    f.ciudad->asignarIndice(1);
    f.notas->setPlainText(QStringLiteral(" nota\nlarga "));
    f.referente->setText(QStringLiteral("Dr. X"));
    f.guardar->click();
    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = 101"));
    ASSERT_EQ(rs.cantidad(), 1);
    const std::vector<std::pair<const char*, Valor>> esperados{{"Apellido", "O'BRIEN"},
                                                               {"apellido2", "PAZ"},
                                                               {"Nombres", "ANA MARÍA"},
                                                               {"sexo", 1},
                                                               {"identidadgen", 3},
                                                               {"orientacionsex", 0},
                                                               {"DNI", "12345678-K"},
                                                               {"TelCelular", "11 55"},
                                                               {"cobertura", 1},
                                                               {"idcobertura", cober},
                                                               {"idplan", plan},
                                                               {"NroOS", "777"},
                                                               {"pagaiva", 1},
                                                               {"convenio", 1},
                                                               {"pacienteinactivo", -1},
                                                               {"motivoinactividad", "mudanza"},
                                                               {"numehistoria", "HC-9"},
                                                               {"idciudad", ciudad},
                                                               {"idtipodoc", -1},
                                                               {"idestatus", -1},
                                                               {"Notas", "nota\nlarga"},
                                                               {"referente", "Dr. X"},
                                                               {"Email", ""},
                                                               {"nacipadre", Valor()}};
    for (const auto& [columna, valor] : esperados) {
        const Valor& leido = rs[columna];
        if (valor.esNulo()) {
            EXPECT_TRUE(leido.esNulo()) << columna;
        } else {
            EXPECT_EQ(leido.aTexto(), valor.aTexto()) << columna;
        }
    }
    EXPECT_EQ(rs["FeNac"].aFecha().date(), QDate(1990, 5, 10));
    EXPECT_EQ(rs["UltimaCons"].aFecha().date(), QDate(2024, 12, 20));
    EXPECT_EQ(rs["nacimadre"].aFecha().date(), QDate(1982, 3, 1));
    EXPECT_EQ(f.apellido->text(), QStringLiteral(" o'brien\n "));
    EXPECT_EQ(f.HC->text(), QStringLiteral("101"));
    EXPECT_EQ(core::pacientenuevo, 0);
    EXPECT_EQ(core::pacienteguardado, 1);
    EXPECT_TRUE(f.impri->isEnabled());
    EXPECT_EQ(leer(QStringLiteral("SELECT numerohc FROM [Config]"), "numerohc").aTexto(),
              QStringLiteral("42"));
    Registros perinatal(core::conexion, QStringLiteral("SELECT * FROM [Antecedentes Perinatologicos]"));
    ASSERT_EQ(perinatal.cantidad(), 1);
    EXPECT_EQ(perinatal["NroPaci"].aEntero(), 101);
    EXPECT_EQ(perinatal["semgesta"].aEntero(), 16);

    // A later save updates the same row, with no duplicate found in its own values.
    f.telcel->setText(QStringLiteral("999"));
    f.nocober->setChecked(true);
    f.guardar->click();
    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();
    Registros otra(core::conexion, QStringLiteral("SELECT * FROM [Pacientes]"));
    ASSERT_EQ(otra.cantidad(), 1);
    EXPECT_EQ(otra["TelCelular"].aTexto(), QStringLiteral("999"));
    EXPECT_EQ(otra["cobertura"].aEntero(), 2);
    EXPECT_EQ(otra["idcobertura"].aEntero(), -1);
    EXPECT_EQ(otra["idplan"].aEntero(), 0);
    EXPECT_EQ(ultimoPaci(), 101);
}

TEST_P(Guardar, LosDuplicados) {
    agregar("Pacientes", {{"NroHC", 5},
                          {"Apellido", "O'BRIEN"},
                          {"Nombres", "ANA"},
                          {"DNI", "12345"},
                          {"numehistoria", "HC-7"}});
    struct Caso {
        const char* nombre;
        std::function<void(pacientes&)> llenar;
        std::vector<QString> guion;
        QStringList esperados;
        int filas; // Pacientes rows after the save
    };
    const QString pregunta = QStringLiteral("Atención...|") + patients::kPreguntaMismoNombre;
    const std::vector<Caso> casos{
        {"mismo nombre, No",
         [](pacientes& f) {
             f.apellido->setText(QStringLiteral("o'brien"));
             f.nombres->setText(QStringLiteral(" Ana"));
         },
         {"No"},
         {pregunta},
         1},
        {"mismo nombre, Si",
         [](pacientes& f) {
             f.apellido->setText(QStringLiteral("o'brien"));
             f.nombres->setText(QStringLiteral("ana"));
         },
         {"Si"},
         {pregunta},
         2},
        {"historia",
         [](pacientes& f) { f.numehistoria->setText(QStringLiteral("hc-7")); },
         {},
         {QStringLiteral("Aviso...|") + patients::kMensajeHistoriaRepetida},
         1},
        {"documento con un cero",
         [](pacientes& f) { f.dni->setText(QStringLiteral("012345")); },
         {},
         {QStringLiteral("Aviso...|") + patients::kMensajeDocumentoRepetido},
         1},
        {"documento con dos ceros",
         [](pacientes& f) { f.dni->setText(QStringLiteral("0012345")); },
         {},
         {},
         2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Pacientes] WHERE NroHC <> 5"));
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Antecedentes Perinatologicos]"));
        core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET UltimoPaci = 100, numerohc = '41'"));
        pacientes& f = nuevo();
        c.llenar(f);
        dialogos::usarGuion(c.guion);
        f.guardar->click();
        EXPECT_EQ(mostrados(), c.esperados);
        EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes]")), c.filas);
        const bool guardado = c.filas == 2;
        EXPECT_EQ(ultimoPaci(), guardado ? 101 : 100);
        EXPECT_EQ(leer(QStringLiteral("SELECT numerohc FROM [Config]"), "numerohc").aTexto(),
                  guardado ? QStringLiteral("42") : QStringLiteral("41"));
        EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Antecedentes Perinatologicos]")), guardado ? 1 : 0);
        EXPECT_EQ(f.HC->text(), guardado ? QStringLiteral("101") : QString());
        if (c.nombre == std::string("historia")) {
            EXPECT_EQ(f.focusWidget(), f.numehistoria);
        }
        if (c.nombre == std::string("documento con un cero")) {
            EXPECT_EQ(f.focusWidget(), f.dni);
            EXPECT_TRUE(f.frapaci->isVisibleTo(&f));
        }
        f.descargar();
    }
}

TEST_P(Guardar, LosDerechosDeCrearYModificar) {
    // "Nuevo" without the right leaves the window as it was.
    agregar("Pacientes", {{"NroHC", 5}, {"Apellido", "PEREZ"}, {"Nombres", "LUIS"}});
    const QString sinPermiso = QStringLiteral("Atención...|No tiene permiso para ejecutar esta acción. "
                                              "Consulte con el Administrador del sistema para "
                                              "definir sus permisos de accesos.");
    permiso("accesocrearpaciente", 0);
    pacientes& f = abrir(5);
    f.nuevo->click();
    EXPECT_EQ(mostrados(), QStringList{sinPermiso});
    EXPECT_EQ(f.HC->text(), QStringLiteral("5"));
    EXPECT_EQ(core::pacientenuevo, 0);

    // With it: the new-patient state.
    permiso("accesocrearpaciente", -1);
    dialogos::usarGuion();
    f.idturnohc->setText(QStringLiteral("33"));
    f.nuevo->click();
    EXPECT_TRUE(mostrados().isEmpty());
    EXPECT_EQ(core::pacientenuevo, -1);
    EXPECT_EQ(f.HC->text(), QString());
    EXPECT_EQ(f.idturnohc->text(), QStringLiteral("0"));
    EXPECT_EQ(f.numehistoria->text(), QStringLiteral("HC-000041"));
    EXPECT_FALSE(f.impri->isEnabled());

    // The right withdrawn between "Nuevo" and the save.
    f.apellido->setText(QStringLiteral("X"));
    f.nombres->setText(QStringLiteral("Y"));
    permiso("accesocrearpaciente", 0);
    f.guardar->click();
    EXPECT_EQ(mostrados(), QStringList{sinPermiso});
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes]")), 1);
    EXPECT_EQ(ultimoPaci(), 100);

    // A stored patient needs the right to change it.
    f.descargar();
    permiso("accesomodificarpaciente", 0);
    pacientes& g = abrir(5);
    g.apellido->setText(QStringLiteral("CAMBIADO"));
    dialogos::usarGuion();
    g.guardar->click();
    EXPECT_EQ(mostrados(), QStringList{sinPermiso});
    EXPECT_EQ(leer(QStringLiteral("SELECT Apellido FROM [Pacientes]"), "Apellido").aTexto(),
              QStringLiteral("PEREZ"));
}

TEST_P(Guardar, UnaFallaTrasTomarElNumeroDejaLaVentanaNueva) {
    pacientes& f = nuevo();
    core::conexion.ejecutar(QStringLiteral("DROP TABLE [Antecedentes Perinatologicos]"));
    f.guardar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].titulo, QStringLiteral("Error..."));
    EXPECT_EQ(f.HC->text(), QString());
    EXPECT_EQ(core::pacientenuevo, -1);
    EXPECT_EQ(core::pacienteguardado, 0);
    EXPECT_EQ(ultimoPaci(), 100);
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes]")), 0);
    EXPECT_FALSE(f.impri->isEnabled());
}

TEST_P(Guardar, UnPacienteBorradoPorOtroNoSeGuarda) {
    agregar("Pacientes", {{"NroHC", 5}, {"Apellido", "PEREZ"}, {"Nombres", "LUIS"}});
    pacientes& f = abrir(5);
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Pacientes] WHERE NroHC = 5"));
    f.guardar->click();
    EXPECT_EQ(mostrados(),
              QStringList{QStringLiteral("Aviso...|El Paciente acaba de ser Eliminado por otro usuario.")});
    EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Critico);
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes]")), 0);
    EXPECT_FALSE(f.verificarpaciente());
}

INSTANTIATE_TEST_SUITE_P(Motores, Guardar, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
