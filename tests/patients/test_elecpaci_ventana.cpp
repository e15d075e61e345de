#include "patients/entorno_elecpaci.h"

#include <QKeyEvent>

namespace prueba {
namespace {

// Counts the searches the chooser runs.
class elecpacicontado : public elecpaci {
public:
    inline static int busquedas = 0;
    void abrir() override {
        ++busquedas;
        elecpaci::abrir();
    }
};

class Ventana : public Elector {
public:
    void SetUp() override {
        Elector::SetUp();
        if (HasFatalFailure()) return;
        paciente(1, QStringLiteral("Pérez"), QStringLiteral("Juan"),
                 {{"DNI", "20111222"}, {"numehistoria", "HC-1"}});
        paciente(2, QStringLiteral("Ruiz"), QStringLiteral("Ana"),
                 {{"DNI", "30222333"}, {"pacienteinactivo", -1}, {"motivoinactividad", "  Mudanza  "}});
    }

    // The chooser of `modo`, listing both patients, with the patient `nrohc` selected.
    static elecpaci& conPaciente(std::int16_t modo, core::Ventana* abridor, int nrohc) {
        elecpaci& v = abrirElector(modo, abridor);
        v.nombresredu->setText(QStringLiteral("an"));
        v.abrir();
        elegirPaciente(v, nrohc);
        return v;
    }

    static void escape(QWidget& destino) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&destino, &tecla);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_P(Ventana, AbrirDesdeTurnoConElectorDePagosAbiertoHabilitaPagosPrimero) {
    auto& pagos = core::ventana<billing::contables>();
    pagos.pacientes_Click();
    EXPECT_FALSE(pagos.isEnabled());
    EXPECT_EQ(elecpaci::modoelecpaci, 4);
    EXPECT_TRUE(elector().nuevo->isHidden());
    EXPECT_TRUE(elector().eliminar->isHidden());

    auto& turno = core::ventana<agenda::agendanuevoturno>();
    turno.pacientes_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pagos.isEnabled());
    EXPECT_FALSE(turno.isEnabled());
    elecpaci& v = elector();
    EXPECT_EQ(elecpaci::modoelecpaci, 2);
    EXPECT_FALSE(v.bustur->isHidden());
    EXPECT_FALSE(v.modiftelemail->isHidden());
    EXPECT_TRUE(v.eliminar->isHidden());
    EXPECT_EQ(v.aceptar->toolTip(), QStringLiteral("Seleccione al paciente que le asignará un turno"));
    // A fresh chooser.
    EXPECT_TRUE(v.opcionredu->isChecked());
    EXPECT_TRUE(v.activos->isChecked());
    EXPECT_TRUE(v.todascober->isChecked());
    EXPECT_TRUE(v.frameamplio->isHidden());
    EXPECT_FALSE(v.resulbus->isHidden());
    EXPECT_EQ(v.listapaci->filas(), 1);
    EXPECT_FALSE(v.aceptar->isEnabled());
    EXPECT_EQ(v.edad1->cantidad(), 121);
    EXPECT_EQ(v.edad2->texto(0), QStringLiteral("<max>"));

    escape(*v.apellidoredu);
    EXPECT_FALSE(cargada("elecpaci"));
    EXPECT_TRUE(turno.isEnabled());
}

TEST_P(Ventana, CadaModoLiberaASuAbridor) {
    auto& dia = core::ventana<agenda::agendas>();
    dia.buscar_Click();
    EXPECT_FALSE(dia.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 0);
    EXPECT_EQ(elector().aceptar->text(), QStringLiteral("Buscar Turno"));
    EXPECT_TRUE(elector().nuevo->isHidden());
    EXPECT_TRUE(elector().eliminar->isHidden());
    escape(elector());
    EXPECT_TRUE(dia.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 1);

    auto& cama = core::ventana<icu::utipaciente>();
    cama.pacientes_Click();
    EXPECT_FALSE(cama.isEnabled());
    EXPECT_FALSE(elector().nuevo->isHidden());
    EXPECT_TRUE(elector().eliminar->isHidden());
    escape(elector());
    EXPECT_TRUE(cama.isEnabled());

    elecpaci& v = abrirElector(1);
    EXPECT_EQ(v.aceptar->text(), QStringLiteral("Ver Paciente"));
    EXPECT_FALSE(v.eliminar->isHidden());
    EXPECT_TRUE(v.bustur->isHidden());
}

TEST_P(Ventana, LosFiltrosNoBuscanMientrasElAbridorLosLlena) {
    core::fabricarComo<elecpaci, elecpacicontado>();
    elecpacicontado::busquedas = 0;
    elecpaci& v = abrirElector(1);
    EXPECT_EQ(elecpacicontado::busquedas, 1); // the opening's own
    elecpaci::elecpacilisto = 0;
    emit v.sexo->clic();
    EXPECT_EQ(elecpacicontado::busquedas, 1);
    elecpaci::elecpacilisto = 1;
    emit v.sexo->clic();
    EXPECT_EQ(elecpacicontado::busquedas, 2);
    // An insurer under "Todas" waits for the next search; under "Sí" it searches.
    emit v.coberfiltro->clic();
    EXPECT_EQ(elecpacicontado::busquedas, 2);
    v.sicober->setChecked(true);
    emit v.coberfiltro->clic();
    EXPECT_EQ(elecpacicontado::busquedas, 3);
    // Switching layouts neither searches nor clears.
    v.apellidoredu->setText(QStringLiteral("x"));
    v.opcionampli->click();
    v.opcionredu->click();
    EXPECT_EQ(elecpacicontado::busquedas, 3);
    EXPECT_EQ(v.apellidoredu->text(), QStringLiteral("x"));
    descargar(QStringLiteral("elecpaci"));
    core::fabricarComo<elecpaci, elecpaci>();
}

TEST_P(Ventana, LosFiltrosDelElegidorBuscanSoloConElElegidorListo) {
    auto& sexo = (*core::ventana<elecpaci>().sexo);
    auto& grilla = (*core::ventana<elecpaci>().listapaci);
    elecpaci::elecpacilisto = 0;
    sexo.asignarIndice(1);
    EXPECT_NE(grilla.columnas(), 6);
    elecpaci::elecpacilisto = 1;
    sexo.asignarIndice(2);
    ASSERT_EQ(grilla.columnas(), 6);
    EXPECT_EQ(grilla.texto(0, 1), QStringLiteral("Nº ID") + QString(14, u' '));
    EXPECT_EQ(grilla.anchoColumna(0), 0);
    EXPECT_EQ(grilla.filas(), 1);
    EXPECT_FALSE((*core::ventana<elecpaci>().aceptar).isEnabled());
}

TEST_P(Ventana, AceptarEscribeCadaVentanaSegunElModo) {
    {
        auto& turno = core::ventana<agenda::agendanuevoturno>();
        elecpaci& v = conPaciente(2, &turno, 1);
        v.aceptar_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(turno.nrohc->Tag, QStringLiteral("1"));
        EXPECT_EQ(turno.nrohc->text(), QStringLiteral("1"));
        EXPECT_EQ(turno.nompaci->text(), QStringLiteral("Pérez, Juan"));
        EXPECT_EQ(turno.dnipaci->text(), QStringLiteral("20111222"));
        EXPECT_FALSE(cargada("elecpaci"));
        EXPECT_TRUE(turno.isEnabled());
    }
    {
        const int orden =
            agregar("Pacientes Ordenes",
                    {{"NroPaci", 1}, {"numero", 12}, {"fecha", QDateTime(QDate(2024, 3, 4), QTime(0, 0))}});
        auto& pagos = core::ventana<billing::contables>();
        elecpaci& v = conPaciente(4, &pagos, 1);
        v.aceptar_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(pagos.nrohc->Tag, QStringLiteral("1"));
        EXPECT_EQ(pagos.changenrohc->text(), QStringLiteral("1"));
        EXPECT_EQ(pagos.nompaci->text(), QStringLiteral("Pérez, Juan"));
        ASSERT_EQ(pagos.listaordenes->cantidad(), 1);
        EXPECT_EQ(pagos.listaordenes->datoItem(0), orden);
        EXPECT_FALSE(cargada("elecpaci"));
    }
    {
        auto& cama = core::ventana<icu::utipaciente>();
        elecpaci& v = conPaciente(5, &cama, 2);
        v.aceptar_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(cama.nrohc->Tag, QStringLiteral("2"));
        EXPECT_EQ(cama.nompaci->text(), QStringLiteral("Ruiz, Ana"));
        EXPECT_EQ(cama.dnipaci->text(), QStringLiteral("30222333"));
    }
    {
        agregar("Agenda Turnos", {{"NroHC", 1}, {"Fecha", QDateTime(QDate(2024, 12, 31), QTime(9, 0))}});
        const int hoy =
            agregar("Agenda Turnos", {{"NroHC", 1}, {"Fecha", QDateTime(QDate(2025, 1, 1), QTime(8, 0))}});
        auto& dia = core::ventana<agenda::agendas>();
        elecpaci& v = conPaciente(3, &dia, 1);
        v.aceptar_Click();
        auto& historial = core::ventana<agenda::resulbusque>();
        EXPECT_EQ(historial.nompaci->text(), QStringLiteral(" Pérez, Juan"));
        EXPECT_EQ(historial.desde->text(), QStringLiteral("01/01/2025"));
        ASSERT_EQ(historial.lista->cantidad(), 1);
        EXPECT_EQ(historial.lista->datoItem(0), hoy);
        EXPECT_FALSE(v.isEnabled());
        historial.descargar();
        EXPECT_TRUE(v.isEnabled());
        EXPECT_TRUE(cargada("elecpaci"));
    }
}

TEST_P(Ventana, HistorialDeTurnosHastaHoy) {
    const int pasado =
        agregar("Agenda Turnos", {{"NroHC", 1}, {"Fecha", QDateTime(QDate(2020, 1, 1), QTime(9, 0))}});
    const int tarde =
        agregar("Agenda Turnos", {{"NroHC", 1}, {"Fecha", QDateTime(QDate(2025, 1, 1), QTime(23, 0))}});
    agregar("Agenda Turnos", {{"NroHC", 1}, {"Fecha", QDateTime(QDate(2025, 1, 2), QTime(8, 0))}});
    auto& turno = core::ventana<agenda::agendanuevoturno>();
    elecpaci& v = conPaciente(2, &turno, 1);
    v.bustur->click();
    auto& historial = core::ventana<agenda::resulbusque>();
    EXPECT_EQ(historial.hasta->text(), QStringLiteral("01/01/2025"));
    EXPECT_EQ(historial.nompaci->text(), QStringLiteral("Pérez, Juan"));
    ASSERT_EQ(historial.lista->cantidad(), 2);
    EXPECT_EQ(historial.lista->datoItem(0), pasado);
    EXPECT_EQ(historial.lista->datoItem(1), tarde);
    EXPECT_FALSE(v.isEnabled());
    historial.descargar();
    EXPECT_TRUE(v.isEnabled());
}

struct CasoInactivo {
    const char* nombre;
    Valor motivo;
    QString aviso;
};

TEST_P(Ventana, AvisoDeInactivoEnSusTresFormas) {
    const QString fin = QStringLiteral("Este es sólo un mensaje de aviso, se continuará con el registro.");
    const std::vector<CasoInactivo> casos{
        {"con motivo", Valor("  Mudanza  "),
         "Este paciente figura como INACTIVO.\n\nMOTIVO: Mudanza\n\n" + fin},
        {"motivo en blanco", Valor("   "), "Este paciente figura como INACTIVO.\n\nMOTIVO: \n\n" + fin},
        {"sin motivo", Valor(), "Este paciente figura como INACTIVO.\n\n" + fin},
    };
    for (const CasoInactivo& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = 2"));
        rs.asignar(QStringLiteral("motivoinactividad"), caso.motivo);
        rs.actualizar();
        dialogos::usarGuion();
        auto& turno = core::ventana<agenda::agendanuevoturno>();
        elecpaci& v = conPaciente(2, &turno, 2);
        v.aceptar_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        EXPECT_EQ(dialogos::mostrados().front().texto, caso.aviso);
        EXPECT_EQ(dialogos::mostrados().front().icono, dialogos::Icono::Exclamacion);
        EXPECT_EQ(turno.nrohc->Tag, QStringLiteral("2"));
    }
}

struct CasoAusencias {
    const char* nombre;
    QString ajustes;
    std::vector<QDateTime> turnos;
    bool rechaza;
};

TEST_P(Ventana, ReglaDeAusencias) {
    const QDateTime ahora(QDate(2025, 1, 1), QTime(10, 30));
    const std::vector<CasoAusencias> casos{
        {"dos ausencias en el periodo",
         "controlausencias = 2, controldias = 30",
         {ahora.addDays(-3), ahora.addDays(-29)},
         true},
        {"una sola", "controlausencias = 2, controldias = 30", {ahora.addDays(-3)}, false},
        {"hoy mas temprano cuenta",
         "controlausencias = 2, controldias = 30",
         {ahora.addDays(-3), ahora.addSecs(-60)},
         true},
        {"el minuto actual no cuenta",
         "controlausencias = 2, controldias = 30",
         {ahora.addDays(-3), ahora},
         false},
        {"mas tarde no cuenta",
         "controlausencias = 2, controldias = 30",
         {ahora.addDays(-3), ahora.addSecs(3600)},
         false},
        {"fuera del periodo no cuenta",
         "controlausencias = 2, controldias = 30",
         {ahora.addDays(-3), ahora.addDays(-31)},
         false},
        {"limite 0 no controla",
         "controlausencias = 0, controldias = 30",
         {ahora.addDays(-3), ahora.addDays(-4)},
         false},
        {"dias negativos no controla", "controlausencias = 1, controldias = -5", {ahora.addDays(-3)}, false},
        {"vacio no controla", "controlausencias = NULL, controldias = 30", {ahora.addDays(-3)}, false},
    };
    for (const CasoAusencias& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos]"));
        config(caso.ajustes);
        for (const QDateTime& fecha : caso.turnos)
            agregar("Agenda Turnos", {{"NroHC", 1}, {"Fecha", fecha}, {"llegado", 0}});
        agregar("Agenda Turnos", {{"NroHC", 1}, {"Fecha", ahora.addDays(-2)}, {"llegado", -1}});
        dialogos::usarGuion();
        auto& turno = core::ventana<agenda::agendanuevoturno>();
        turno.nrohc->Tag.clear();
        elecpaci& v = conPaciente(2, &turno, 1);
        v.aceptar_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (caso.rechaza) {
            EXPECT_EQ(mostrados(),
                      QStringList{QStringLiteral("Atención...|Este paciente tiene 2 o más ausencias en los "
                                                 "últimos 30 días. No puede asignarle más turnos.")});
            EXPECT_TRUE(cargada("elecpaci"));
            EXPECT_TRUE(turno.nrohc->Tag.isEmpty());
        } else {
            EXPECT_TRUE(dialogos::mostrados().empty());
            EXPECT_EQ(turno.nrohc->Tag, QStringLiteral("1"));
        }
        descargar(QStringLiteral("elecpaci"));
    }
}

TEST_P(Ventana, PacienteBorradoEntreLaBusquedaYLaEleccion) {
    for (std::int16_t modo : {1, 2}) {
        SCOPED_TRACE(modo);
        paciente(7, QStringLiteral("Borrado"), QStringLiteral("Juan"));
        dialogos::usarGuion();
        elecpaci& v = conPaciente(modo, &core::ventana<agenda::agendanuevoturno>(), 7);
        ejecutar(QStringLiteral("DELETE FROM [Pacientes] WHERE NroHC = 7"));
        v.aceptar_Click();
        EXPECT_EQ(mostrados(), QStringList{QStringLiteral(
                                   "Atención...|Este paciente no Existe, probablemente a sido eliminado.")});
        EXPECT_TRUE(cargada("elecpaci"));
        EXPECT_EQ(v.listapaci->filas(), 4);
        descargar(QStringLiteral("elecpaci"));
    }
    // Mode 4 passes the texts on as found.
    paciente(7, QStringLiteral("Borrado"), QStringLiteral("Juan"));
    dialogos::usarGuion();
    auto& pagos = core::ventana<billing::contables>();
    elecpaci& v = conPaciente(4, &pagos, 7);
    ejecutar(QStringLiteral("DELETE FROM [Pacientes] WHERE NroHC = 7"));
    v.aceptar_Click();
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(pagos.nompaci->text(), QStringLiteral("Borrado, Juan"));
}

TEST_P(Ventana, DobleClicOEnterSobreGrillaVaciaNoHaceNada) {
    auto& turno = core::ventana<agenda::agendanuevoturno>();
    elecpaci& v = abrirElector(2, &turno);
    emit v.listapaci->dobleClic();
    emit v.listapaci->teclaPulsada(Qt::Key_Return);
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_TRUE(cargada("elecpaci"));
}

INSTANTIATE_TEST_SUITE_P(Motores, Ventana, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
