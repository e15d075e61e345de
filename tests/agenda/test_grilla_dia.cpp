#include "agenda/entorno_agenda.h"
#include "agenda/pintura_turno.h"

#include <QPushButton>

namespace {

using namespace prueba;
namespace colores = agenda::colores;

// One line per grid row: number, time, the patient cell's first line, column 8 and the row datum.
QStringList filas(const agenda::agendas& v) {
    QStringList lineas;
    for (int f = 1; f < v.lista->filas(); ++f)
        lineas << QStringLiteral("%1|%2|%3|%4|%5")
                      .arg(v.lista->texto(f, 0), v.lista->texto(f, 1),
                           v.lista->texto(f, 2).section(u'\r', 0, 0), v.lista->texto(f, 8))
                      .arg(v.lista->datoFila(f));
    return lineas;
}

QStringList libres(std::initializer_list<const char*> horas, int desde) {
    QStringList lineas;
    for (const char* h : horas)
        lineas << QStringLiteral("%1|%2|||0").arg(desde++).arg(QString::fromLatin1(h));
    return lineas;
}

const QString kSeparador = QStringLiteral("||||0");

class GrillaDia : public EntornoAgenda {
protected:
    void SetUp() override {
        EntornoAgenda::SetUp();
        if (HasFatalFailure()) return;
        doctor_ = medico(QStringLiteral("Ana Ruiz"));
        usuarioActivo(doctor_);
        paciente(7, QStringLiteral("Pérez"), QStringLiteral("Juan"));
        paciente(8, QStringLiteral("Gómez"), QStringLiteral("Eva"));
    }
    int doctor_ = 0;
};

TEST_P(GrillaDia, LosTurnosDeLaPlantillaConSeparadorYNumeracion) {
    struct Caso {
        int duracion;
        QStringList esperadas;
    };
    const QStringList tarde20 = libres({"15:00", "15:20", "15:40", "16:00", "16:20", "16:40"}, 10);
    const QStringList tarde25 = libres({"15:00", "15:25", "15:50", "16:15", "16:40"}, 9);
    const std::vector<Caso> casos = {
        {20, libres({"09:00", "09:20", "09:40", "10:00", "10:20", "10:40", "11:00", "11:20", "11:40"}, 1)
                 << kSeparador << tarde20},
        {25, libres({"09:00", "09:25", "09:50", "10:15", "10:40", "11:05", "11:30", "11:55"}, 1)
                 << kSeparador << tarde25},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.duracion);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos Horarios]"));
        plantillaLunes(doctor_, caso.duracion);
        agenda::agendas& v = mostrar(doctor_, kLunes);
        EXPECT_EQ(filas(v), caso.esperadas);
        const int separador = static_cast<int>(caso.esperadas.indexOf(kSeparador)) + 1;
        for (int c = 0; c <= 6; ++c)
            EXPECT_EQ(v.lista->fondoCelda(separador, c), colores::kSeparador) << c;
        EXPECT_EQ(v.lista->altoFila(separador), 90);
        EXPECT_EQ(v.lista->fondoCelda(1, 0), colores::kNumero);
        EXPECT_TRUE(v.imprimir->isEnabled());
    }
}

TEST_P(GrillaDia, DosTurnosEnUnHorarioYSobreturnosFueraDeLosHorarios) {
    plantillaLunes(doctor_);
    const int primero = turno(doctor_, en(kLunes, "09:20"), 7);
    const int segundo = turno(doctor_, en(kLunes, "09:20"), 8);
    turno(doctor_, en(kLunes, "08:30"), 8);
    turno(doctor_, en(kLunes, "12:10"), 7);
    turno(doctor_, en(kLunes, "17:30"), 8);
    turno(doctor_, en(kLunes, "10:35"), 7, {}, 40);
    turno(doctor_, en(kLunes, "10:35"), 8, {}, 55);
    turno(doctor_, en(kLunes, "10:00"), agenda::turnos::kBloqueado);
    turno(doctor_, en(kLunes.addDays(1), "09:00"), 7); // another day
    agenda::agendas& v = mostrar(doctor_, kLunes);
    const QStringList esperadas = {
        QStringLiteral("|08:30|Gómez, Eva|1|8"),
        QStringLiteral("1|09:00|||0"),
        QStringLiteral("2|09:20|Pérez, Juan|0|7"),
        QStringLiteral("|09:20|Gómez, Eva|1|8"),
        QStringLiteral("3|09:40|||0"),
        QStringLiteral("4|10:00|========= NO SE ATIENDE ==========|0|-111"),
        QStringLiteral("5|10:20|||0"),
        QStringLiteral("|10:35|Gómez, Eva|1|8"),
        QStringLiteral("|10:35|Pérez, Juan|1|7"),
        QStringLiteral("6|10:40|||0"),
        QStringLiteral("7|11:00|||0"),
        QStringLiteral("8|11:20|||0"),
        QStringLiteral("9|11:40|||0"),
        QStringLiteral("|12:10|Pérez, Juan|1|7"),
        kSeparador,
    };
    QStringList todas = esperadas;
    todas << libres({"15:00", "15:20", "15:40", "16:00", "16:20", "16:40"}, 10)
          << QStringLiteral("|17:30|Gómez, Eva|1|8");
    EXPECT_EQ(filas(v), todas);
    EXPECT_EQ(v.lista->texto(3, 7), QString::number(primero));
    EXPECT_EQ(v.lista->texto(4, 7), QString::number(segundo));
    EXPECT_EQ(v.lista->texto(8, 7), QStringLiteral("55"));
    for (int c = 1; c <= 6; ++c) {
        EXPECT_TRUE(v.lista->negritaCelda(4, c)) << c;
        EXPECT_TRUE(v.lista->negritaCelda(1, c)) << c;
        EXPECT_FALSE(v.lista->negritaCelda(3, c)) << c;
    }
    const QStringList bloqueo = {v.lista->texto(6, 3), v.lista->texto(6, 4), v.lista->texto(6, 5),
                                 v.lista->texto(6, 6)};
    EXPECT_EQ(bloqueo, (QStringList{QString(41, u'-'), QString(21, u'-'), QStringLiteral("---"),
                                    QStringLiteral("---")}));
}

TEST_P(GrillaDia, DiasSinTurnos) {
    struct Caso {
        const char* nombre;
        std::function<void(int)> preparar;
        QDate dia;
    };
    const std::vector<Caso> casos = {
        {"sin plantilla", [](int) {}, kLunes},
        {"feriado de todo el año",
         [](int d) {
             plantillaLunes(d);
             agregar("Agenda Turnos No Se Atiende",
                     {{"iddoctor", d}, {"dia", 0}, {"mes", 0}, {"anio", 2026}});
         },
         kLunes},
        {"sábado sin horas", [](int d) { plantillaLunes(d); }, QDate(2026, 3, 7)},
        {"cada 25 de diciembre",
         [](int d) {
             plantilla(d, QDate(2026, 1, 1), QDate(2030, 12, 31),
                       {{"ViMaDesde", "09:00"}, {"ViMaHasta", "10:00"}});
             agregar("Agenda Turnos No Se Atiende", {{"iddoctor", d}, {"dia", 25}, {"mes", 12}, {"anio", 0}});
         },
         QDate(2026, 12, 25)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        for (const char* tabla : {"Agenda Turnos Horarios", "Agenda Turnos No Se Atiende", "Agenda Turnos"})
            core::conexion.ejecutar(QStringLiteral("DELETE FROM [%1]").arg(tabla));
        caso.preparar(doctor_);
        turno(doctor_, en(caso.dia, "09:00"), 7);
        agenda::agendas& v = mostrar(doctor_, caso.dia);
        EXPECT_EQ(v.lista->filas(), 1);
        EXPECT_FALSE(v.imprimir->isEnabled());
        EXPECT_FALSE(v.imprimirpagos->isEnabled());
    }
    // On Friday 25 December 2026 every other Friday works.
    agenda::agendas& v = mostrar(doctor_, QDate(2026, 12, 18));
    EXPECT_EQ(v.lista->filas(), 4);
}

TEST_P(GrillaDia, DeDosPlantillasValidasValeLaMasNueva) {
    plantillaLunes(doctor_);
    plantilla(doctor_, QDate(2026, 3, 1), QDate(2026, 3, 31),
              {{"LuMaDesde", "10:00"}, {"LuMaHasta", "11:00"}}, {{"durtur2", 30}});
    EXPECT_EQ(filas(mostrar(doctor_, kLunes)), libres({"10:00", "10:30"}, 1));
}

TEST_P(GrillaDia, TextosDeLasCeldas) {
    struct Caso {
        const char* nombre;
        bool ocultarTelefonos;
        bool ocultarSaldos;
        int pagocaja;
        QString paciente;
        QString importe;
    };
    const QString cobertura = QStringLiteral("\r\n    OSDE");
    const std::vector<Caso> casos = {
        {"todo visible", false, false, 0,
         QStringLiteral("Pérez, Juan\r\n    Tel. 4444  /  Cel. 1555") + cobertura,
         QStringLiteral("1.250,50")},
        {"teléfonos ocultos", true, false, 0, QStringLiteral("Pérez, Juan") + cobertura,
         QStringLiteral("1.250,50")},
        {"saldos ocultos", false, true, 0,
         QStringLiteral("Pérez, Juan\r\n    Tel. 4444  /  Cel. 1555") + cobertura, QString(21, u'-')},
        {"pago en caja", false, false, 1,
         QStringLiteral("Pérez, Juan\r\n    Tel. 4444  /  Cel. 1555") + cobertura,
         QStringLiteral("300,00\r\n(M. PAGO)\r\n(COB. MED.)")},
        {"pago en caja con saldos ocultos", false, true, 1,
         QStringLiteral("Pérez, Juan\r\n    Tel. 4444  /  Cel. 1555") + cobertura,
         QString(21, u'-') + QStringLiteral("\r\n(M. PAGO)\r\n(COB. MED.)")},
    };
    plantillaLunes(doctor_);
    const int os = agregar("Lista Coberturas", {{"nombre", QStringLiteral("OSDE")}});
    paciente(9, QStringLiteral("Pérez"), QStringLiteral("Juan"),
             {{"Tel", QStringLiteral("4444")},
              {"TelCelular", QStringLiteral("1555")},
              {"idcobertura", os},
              {"NroOS", QStringLiteral("A-12")}});
    agregar("Pacientes Ordenes", {{"NroPaci", 9}, {"costo", 2000.5}, {"fecha", QDate(2026, 1, 5)}});
    agregar(
        "Pacientes Pagos",
        {{"NroPaci", 9}, {"quien", QStringLiteral("P")}, {"importe", 750.0}, {"fecha", QDate(2026, 2, 1)}});
    agregar(
        "Pacientes Pagos",
        {{"NroPaci", 9}, {"quien", QStringLiteral("O")}, {"importe", 100.0}, {"fecha", QDate(2026, 2, 1)}});
    const int caja = agregar(
        "Caja",
        {{"importe", 200.0}, {"importe2", 100.0}, {"modopago", 0}, {"modopago2", 5}, {"idcoberturacaja", 3}});
    turno(doctor_, en(kLunes, "09:00"), 9,
          {{"idcaja", caja},
           {"llegado", -1},
           {"llegadohora", QStringLiteral("08:55")},
           {"observacionestur", QStringLiteral(" trae estudios ")}});
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        core::conexion.ejecutar(
            QStringLiteral("UPDATE [Lista Doctores] SET ocultartelemail = ? WHERE id = ?"),
            {caso.ocultarTelefonos ? -1 : 0, doctor_});
        core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET nomostrarsaldos = ?, pagocaja = ?"),
                                {caso.ocultarSaldos ? 1 : 0, caso.pagocaja});
        agenda::agendas& v = mostrar(doctor_, kLunes);
        EXPECT_EQ(v.lista->texto(1, 2), caso.paciente);
        EXPECT_EQ(v.lista->texto(1, 4), caso.importe);
        EXPECT_EQ(v.lista->texto(0, 4).trimmed(),
                  caso.pagocaja == 1 ? QStringLiteral("Importe $") : QStringLiteral("Saldo $"));
        EXPECT_EQ(v.lista->fondoCelda(1, 4) == colores::kMarcaPago, caso.pagocaja == 1);
        EXPECT_EQ(v.lista->texto(1, 5), QStringLiteral("SI\r\n08:55"));
        EXPECT_EQ(v.lista->texto(1, 6), QStringLiteral("NO"));
        EXPECT_EQ(v.lista->texto(1, 9), QStringLiteral("trae estudios"));
        EXPECT_EQ(v.lista->texto(1, 10), QStringLiteral("OSDE\r\nNº A-12"));
    }
    // A patient who no longer exists.
    turno(doctor_, en(kLunes, "09:20"), 404);
    EXPECT_EQ(mostrar(doctor_, kLunes).lista->texto(2, 2).section(u'\r', 0, 0),
              QStringLiteral("PACIENTE ELIMINADO DEL SISTEMA"));
}

TEST_P(GrillaDia, ColoresDeLosEstadosEnSuOrden) {
    struct Caso {
        const char* nombre;
        Campos campos;
        QColor hora;
        QColor resto;
    };
    const QColor blanco;
    const Campos web = {{"usuarioasigtur", QStringLiteral("<Turno On Line>")}, {"altapaciweb", 1}};
    const auto con = [&web](Campos extra) {
        Campos c = web;
        c.insert(extra.begin(), extra.end());
        return c;
    };
    const std::vector<Caso> casos = {
        {"web con alta en línea", web, colores::kAltaWeb, colores::kWeb},
        {"web confirmado", con({{"confirmado", -1}}), colores::kConfirmado, colores::kConfirmado},
        {"llegó", {{"llegado", -1}}, colores::kLlegado, colores::kLlegado},
        {"volver a atender",
         {{"llegado", -1}, {"reingresar", -1}},
         colores::kReingresar,
         colores::kReingresar},
        {"atendido",
         {{"llegado", -1}, {"Atendido", -1}, {"reingresar", -1}},
         colores::kAtendido,
         colores::kAtendido},
        {"ausente gana", con({{"llegado", -1}, {"Atendido", -1}, {"faltoturno", -1}, {"confirmado", -1}}),
         colores::kFalto, colores::kFalto},
    };
    plantillaLunes(doctor_);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos]"));
        turno(doctor_, en(kLunes, "09:00"), 7, caso.campos);
        agenda::agendas& v = mostrar(doctor_, kLunes);
        EXPECT_EQ(v.lista->fondoCelda(1, 1).name(), caso.hora.name());
        for (int c = 2; c <= 6; ++c)
            EXPECT_EQ(v.lista->fondoCelda(1, c).name(), caso.resto.name()) << c;
        EXPECT_EQ(v.lista->fondoCelda(1, 0), colores::kNumero);
    }
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos]"));
    turno(doctor_, en(kLunes, "09:00"), 7, {{"primeravez", 1}});
    agenda::agendas& v = mostrar(doctor_, kLunes);
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(v.lista->colorTextoCelda(1, c), colores::kPrimeraVez) << c;
    EXPECT_NE(v.lista->colorTextoCelda(2, 1), colores::kPrimeraVez);
}

TEST_P(GrillaDia, MarcasDeHorarioCompletoYDeAusencias) {
    plantillaLunes(doctor_, 20, {{"cantidadsobreturnoshora", 1}, {"sobreturnoshoraresaltar", -1}});
    turno(doctor_, en(kLunes, "09:00"), 7);
    turno(doctor_, en(kLunes, "09:00"), 8, {{"llegado", -1}});
    turno(doctor_, en(kLunes, "09:20"), 8, {{"llegado", -1}});
    // Patient 7 missed two appointments within the year.
    turno(doctor_, QDateTime(QDate::currentDate().addDays(-30), QTime(9, 0)), 7);
    turno(doctor_, QDateTime(QDate::currentDate().addDays(-60), QTime(9, 0)), 7);
    agenda::agendas& v = ventana();
    v.faltodosveces12meses->setChecked(true);
    mostrar(doctor_, kLunes);
    EXPECT_EQ(v.lista->fondoCelda(1, 0),
              colores::kAusencias); // the slot row's patient wins over the full mark
    EXPECT_EQ(v.lista->fondoCelda(2, 0), colores::kNumero);
    EXPECT_EQ(v.lista->fondoCelda(3, 0), colores::kNumero);
    v.faltodosveces12meses->setChecked(false);
    mostrar(doctor_, kLunes);
    EXPECT_EQ(v.lista->fondoCelda(1, 0), colores::kTurnoCompleto);
}

TEST_P(GrillaDia, UnaFechaQueNoEsFechaPideElegirUnDia) {
    plantillaLunes(doctor_);
    agenda::agendas& v = mostrar(doctor_, kLunes);
    platform::dialogos::olvidarMostrados();
    v.fechaactiva->setText(QString());
    v.listarturnos();
    ASSERT_EQ(platform::dialogos::mostrados().size(), 1u);
    EXPECT_EQ(platform::dialogos::mostrados().front().texto,
              QStringLiteral("Debe seleccionar un día en el calendario"));
    EXPECT_EQ(platform::dialogos::mostrados().front().titulo, QStringLiteral("ERROR..."));
    EXPECT_EQ(v.lista->filas(), 1);
}

// A slot length of 0 counts as 20; a 1-minute day lists all its 1439 slots.
TEST_P(GrillaDia, PlantillasExtremasTerminan) {
    struct Caso {
        int duracion;
        const char* hasta;
        int turnos;
    };
    for (const Caso& caso : {Caso{0, "10:00", 3}, Caso{-5, "10:00", 3}, Caso{1, "23:59", 1439}}) {
        SCOPED_TRACE(caso.duracion);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos Horarios]"));
        plantilla(doctor_, QDate(2026, 1, 1), QDate(2026, 12, 31),
                  {{"LuMaDesde", caso.duracion == 1 ? "00:00" : "09:00"}, {"LuMaHasta", caso.hasta}},
                  {{"durtur2", caso.duracion}});
        agenda::agendas& v = mostrar(doctor_, kLunes);
        EXPECT_EQ(v.lista->filas() - 1, caso.turnos);
        EXPECT_EQ(v.lista->texto(v.lista->filas() - 1, 0), QString::number(caso.turnos));
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, GrillaDia, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
