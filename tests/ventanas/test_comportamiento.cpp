#include "base_ventanas.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cstddef>

namespace {

using prueba::Combo;
using prueba::Grilla;

// The users window as far as the work windows reach it (its grid and its branch filter), without
// its own handlers, load and unload.
class medicosprueba : public users::medicos {
public:
    medicosprueba() {
        for (QObject* hijo : findChildren<QObject*>())
            QObject::disconnect(hijo, nullptr, this, nullptr);
        listasucursal->limpiar();
        for (int i = 0; i < 12; ++i)
            listasucursal->agregar(QString::number(i));
    }
    void Form_Load() override {}
    void Form_Unload() override {}
};

class Comportamiento : public prueba::ConListas {
protected:
    void SetUp() override {
        ConListas::SetUp();
        core::fabricarComo<users::medicos, medicosprueba>();
    }
    void TearDown() override {
        ConListas::TearDown();
        core::fabricarComo<users::medicos, users::medicos>();
    }

    QStringList encabezado(const Grilla& grilla) {
        QStringList textos;
        for (int c = 0; c < grilla.columnas(); ++c)
            textos << grilla.texto(0, c);
        return textos;
    }
    void config(const char* columna, int valor) {
        cn().ejecutar(QStringLiteral("UPDATE [Config] SET %1 = ?").arg(columna), {valor});
    }
};

TEST_P(Comportamiento, ElElegidorSeMuestraYLiberaSegunElModo) {
    const struct {
        int modo;
        const char* aceptar;
        bool eliminar;
    } casos[] = {{1, "Ver Paciente", true},
                 {2, "Elegir Paciente", true},
                 {3, "Buscar Turno", true},
                 {4, "Elegir Paciente", false},
                 {5, "Elegir Paciente", true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.modo);
        core::Ventana& dia = ventana<agenda::agendas>();
        core::Ventana& pagos = ventana<billing::contables>();
        dia.widget().setEnabled(false);
        pagos.widget().setEnabled(false);
        core::refrescaragenda = 0;
        patients::elecpaci::modoelecpaci = static_cast<std::int16_t>(caso.modo);
        EXPECT_EQ((*ventana<patients::elecpaci>().aceptar).text(), QString::fromUtf8(caso.aceptar));
        EXPECT_EQ(!(*ventana<patients::elecpaci>().eliminar).isHidden(), caso.eliminar);
        ventana<patients::elecpaci>().descargar();
        EXPECT_EQ(dia.widget().isEnabled(), caso.modo == 3);
        EXPECT_EQ(core::refrescaragenda, caso.modo == 3 ? 1 : 0);
        EXPECT_EQ(pagos.widget().isEnabled(), caso.modo == 4);
    }
}

TEST_P(Comportamiento, ListadoConSusColumnasYSuOrden) {
    auto& lista = (*ventana<patients::listados>().lista);
    ventana<patients::listados>().listarlistado();
    ASSERT_EQ(lista.columnas(), 21);
    EXPECT_EQ(lista.texto(0, 3), QStringLiteral("Apellido y Nombres").leftJustified(33));
    for (int oculta : {0, 2, 16, 20})
        EXPECT_EQ(lista.anchoColumna(oculta), 0) << oculta;
    EXPECT_GT(lista.anchoColumna(1), 0);
    config("nuidhc", 1);
    ventana<patients::listados>().listarlistado();
    EXPECT_EQ(lista.anchoColumna(1), 0);
    EXPECT_GT(lista.anchoColumna(2), 0);

    // Rows: id, birth date with its days since birth in column 16.
    const auto fila = [](const char* id, const char* nacimiento, const char* dias) {
        QStringList celdas(21);
        celdas[1] = QString::fromUtf8(id);
        celdas[4] = QString::fromUtf8(nacimiento);
        celdas[16] = QString::fromUtf8(dias);
        return celdas.join(u'\t');
    };
    lista.agregarFila(fila("10", "01/01/2000", "9000"));
    patients::listados::columnaordenlistado = 1;
    ventana<patients::listados>().ordenarlistado(); // one row: nothing to sort
    lista.agregarFila(fila("9", "01/01/1990", "12000"));
    lista.agregarFila(fila("100", "01/01/2010", "5000"));
    ventana<patients::listados>().ordenarlistado();
    EXPECT_EQ(QStringList({lista.texto(1, 1), lista.texto(2, 1), lista.texto(3, 1)}),
              QStringList({"9", "10", "100"}));
    patients::listados::columnaordenlistado = 4; // the earliest birth date first
    ventana<patients::listados>().ordenarlistado();
    EXPECT_EQ(QStringList({lista.texto(1, 4), lista.texto(3, 4)}), QStringList({"01/01/1990", "01/01/2010"}));
    EXPECT_EQ(lista.fila(), 1);
    EXPECT_EQ(lista.filaSel(), 1);
    EXPECT_EQ(lista.columnaSel(), 20);
}

TEST_P(Comportamiento, CalendarioYDiaDeLaAgenda) {
    auto& anio = (*ventana<agenda::agendas>().fechaanio);
    auto& mes = (*ventana<agenda::agendas>().fechames);
    auto& activa = (*ventana<agenda::agendas>().fechaactiva);
    const auto dia = [this](int i) -> QRadioButton& {
        return *ventana<agenda::agendas>().fechadia[static_cast<std::size_t>(i - 1)];
    };
    anio.setText(QStringLiteral("2026"));
    mes.asignarIndice(1); // February 2026 starts on a Sunday, so does March
    EXPECT_EQ(dia(1).text(), QStringLiteral("1"));
    EXPECT_EQ(dia(28).text(), QStringLiteral("28"));
    EXPECT_EQ(dia(29).text(), QString());
    EXPECT_FALSE(dia(29).isEnabled());
    EXPECT_EQ(dia(43).text(), QStringLiteral("1"));
    EXPECT_EQ(dia(73).text(), QStringLiteral("31"));
    EXPECT_TRUE(dia(1).isChecked());
    EXPECT_EQ(activa.text(), QStringLiteral("01/02/2026"));

    config("primerdiaagendaturnos", 1);
    mes.asignarIndice(2);
    EXPECT_EQ(dia(7).text(), QStringLiteral("1")); // weeks from Monday: 1 March is the 7th column
    EXPECT_EQ(dia(6).text(), QString());

    auto& lista = (*ventana<agenda::agendas>().lista);
    dia(16).setChecked(true); // while the window is being prepared the day is not listed
    EXPECT_EQ(activa.text(), QStringLiteral("10/03/2026"));
    EXPECT_NE(lista.columnas(), 11);
    agenda::agendas::agendalista = 1;
    config("pagocaja", 1); // appointments paid at the cash box
    dia(52).setChecked(true);
    EXPECT_EQ(activa.text(), QStringLiteral("08/04/2026")); // April starts on a Wednesday
    ASSERT_EQ(lista.columnas(), 11);
    EXPECT_EQ(lista.texto(0, 4), QStringLiteral("Importe $").leftJustified(17));
    EXPECT_EQ(lista.anchoColumna(7), 0);

    (*ventana<agenda::agendas>().faltodosveces12meses).setChecked(true);
    core::leersetup();
    EXPECT_EQ(core::registrosetup.marcarausencias, QStringLiteral("1"));
}

TEST_P(Comportamiento, RejillasDeLasListasGrandes) {
    ventana<icu::uti>().listarcamas();
    auto& camas = (*ventana<icu::uti>().lista);
    EXPECT_EQ(encabezado(camas).mid(1, 2), QStringList({QStringLiteral("Cama").leftJustified(34),
                                                        QStringLiteral("Ubicación").leftJustified(43)}));
    EXPECT_EQ(camas.columnas(), 8);
    EXPECT_EQ(camas.anchoColumna(0), 0);

    ventana<budgets::presupuestoslista>().listar();
    auto& presupuestos = (*ventana<budgets::presupuestoslista>().lista);
    EXPECT_EQ(presupuestos.columnas(), 4);
    EXPECT_EQ(presupuestos.anchoColumna(3), 0);

    cn().ejecutar(QStringLiteral("UPDATE [Config] SET reemplazoid = 'Legajo'"));
    ventana<billing::sesiones>().listar();
    auto& sesiones = (*ventana<billing::sesiones>().lista);
    EXPECT_EQ(sesiones.columnas(), 12);
    EXPECT_EQ(sesiones.texto(0, 7), QStringLiteral("Legajo    "));
    EXPECT_EQ(sesiones.texto(0, 9), QStringLiteral("$ Honorarios  "));

    auto& recibidos = (*ventana<billing::contables>().lista1);
    recibidos.asignarFilas(3);
    billing::contables::contablescargando = 1;
    ventana<billing::contables>().listarpagosrecibidossql();
    EXPECT_EQ(recibidos.filas(), 3);
    billing::contables::contablescargando = 0;
    ventana<billing::contables>().listarpagosrecibidossql();
    EXPECT_EQ(recibidos.filas(), 1);
}

TEST_P(Comportamiento, ElReporteReducidoHabilitaAlCompletoSoloSiLoAbrio) {
    for (std::int16_t directo : {0, 1}) {
        core::Ventana& completo = ventana<reports::estadisticas>();
        completo.widget().setEnabled(false);
        reports::estadisticas2::cargandoestadisticas = directo;
        ventana<reports::estadisticas2>().descargar();
        EXPECT_EQ(completo.widget().isEnabled(), directo == 0) << directo;
    }
}

TEST_P(Comportamiento, PlantillasDelProfesionalDeLaFilaDeUsuarios) {
    auto& usuarios = dynamic_cast<medicosprueba&>(ventana<users::medicos>());
    usuarios.lista->asignarFilas(1);
    usuarios.lista->asignarColumnas(2);
    usuarios.lista->agregarFila(QStringLiteral("3\tOtro"));
    usuarios.lista->agregarFila(QStringLiteral("7\tElegido"));
    usuarios.lista->asignarFila(2);
    for (const auto& [d, m, a] :
         std::vector<std::tuple<int, int, int>>{{15, 0, 0}, {25, 12, 0}, {0, 1, 2025}})
        agregar("Agenda Turnos No Se Atiende", {{"dia", d}, {"mes", m}, {"anio", a}, {"iddoctor", 7}});
    agregar("Agenda Turnos No Se Atiende", {{"dia", 1}, {"mes", 1}, {"anio", 2030}, {"iddoctor", 3}});
    const QDate hoy = QDate::currentDate();
    const int vigente = agregar("Agenda Turnos Horarios", {{"iddoctor", 7},
                                                           {"fechadesde", hoy.addDays(-1)},
                                                           {"fechahasta", hoy.addDays(1)},
                                                           {"cantidadsobreturnos", -1},
                                                           {"cantidadsobreturnoshora", 2}});
    agregar("Agenda Turnos Horarios",
            {{"iddoctor", 7}, {"fechadesde", hoy.addDays(5)}, {"fechahasta", hoy.addDays(9)}});

    ventana<agenda::agendahorarios>().lisferiados();
    ventana<agenda::agendahorarios>().lishorarios();
    const auto& feriados = (*ventana<agenda::agendahorarios>().feriados);
    EXPECT_EQ(prueba::contenido(feriados).entradas.size(), 3u);
    EXPECT_EQ(QStringList({feriados.texto(0), feriados.texto(1), feriados.texto(2)}),
              QStringList({"Todos los días de Enero de 2025.", "El día 25 de Diciembre de cada año.",
                           "El día 15 de cada mes de cada año."}));
    EXPECT_EQ(feriados.indice(), 0);
    const auto& plantillas = (*ventana<agenda::agendahorarios>().lista);
    ASSERT_EQ(plantillas.filas(), 3);
    const auto fecha = [](const QDate& f) { return f.toString(QStringLiteral("dd/MM/yyyy")); };
    EXPECT_EQ(plantillas.texto(1, 1),
              QStringLiteral("Nº 1 (Del %1 al %2)").arg(fecha(hoy.addDays(-1)), fecha(hoy.addDays(1))));
    EXPECT_EQ(plantillas.texto(1, 2), QStringLiteral("2"));
    EXPECT_EQ(plantillas.texto(1, 3), QStringLiteral("Ilimitados"));
    EXPECT_EQ(plantillas.texto(2, 3), QString());
    EXPECT_EQ(plantillas.datoFila(1), vigente);
    EXPECT_EQ(plantillas.fondoCelda(1, 2), QColor(0xCF, 0xFB, 0xCF));
    EXPECT_EQ(plantillas.fondoCelda(2, 0), QColor(0xFF, 0xFF, 0xC0));

    usuarios.widget().setEnabled(false);
    ventana<agenda::agendahorarios>().descargar();
    EXPECT_TRUE(usuarios.widget().isEnabled());
}

TEST_P(Comportamiento, UsuariosDesdeLaConfiguracion) {
    core::escribirsetup([](core::RegistroSetup& r) { r.idsucursalactiva = 4; });
    core::Ventana& configuracion = ventana<config::configuracion>();
    (*ventana<config::configuracion>().doctores).click();
    auto* usuarios = core::cargada<users::medicos>();
    ASSERT_NE(usuarios, nullptr);
    EXPECT_EQ(usuarios->listasucursal->indice(), 4);
    EXPECT_FALSE(configuracion.widget().isEnabled());
    EXPECT_TRUE(usuarios->widget().isVisible());
    usuarios->descargar();
    EXPECT_TRUE(configuracion.widget().isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Motores, Comportamiento, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
