#include "agenda/entorno_agenda.h"
#include "agenda/horario_dia.h"
#include "agenda/turnos_sentencias.h"

namespace {

using namespace prueba;

class ReglasTurnos : public EntornoAgenda {
protected:
    void SetUp() override {
        EntornoAgenda::SetUp();
        if (HasFatalFailure()) return;
        doctor_ = medico(QStringLiteral("Ana Ruiz"));
        otro_ = medico(QStringLiteral("Luis Paz"));
    }
    int doctor_ = 0;
    int otro_ = 0;
};

TEST_P(ReglasTurnos, LosCincoLectoresTomanLaPlantillaMasNueva) {
    agenda::agendas& v = ventana();
    EXPECT_EQ(v.vercantidadsobreturnos(kLunes, doctor_), -1);
    EXPECT_EQ(v.vercantidadsobreturnoshora(kLunes, doctor_), -1);
    EXPECT_EQ(v.ResaltarHoraConSobreturnosCompletos(kLunes, doctor_), 0);
    EXPECT_EQ(v.PermitirSoloSobreturnosHoraPlantilla(kLunes, doctor_), 0);
    EXPECT_EQ(v.VerDiaRojoParaSobreTurnosCompleto(kLunes, doctor_), 0);
    plantillaLunes(doctor_, 20, {{"cantidadsobreturnos", 5}, {"cantidadsobreturnoshora", 4}});
    plantillaLunes(doctor_, 20,
                   {{"cantidadsobreturnos", 3},
                    {"cantidadsobreturnoshora", 0},
                    {"sobreturnoshoraresaltar", -1},
                    {"solosobreturnoshoraplanilla", -1},
                    {"diarojoparasobreturnoscompleto", 1}});
    EXPECT_EQ(v.vercantidadsobreturnos(kLunes, doctor_), 3);
    EXPECT_EQ(v.vercantidadsobreturnoshora(kLunes, doctor_), 0);
    EXPECT_EQ(v.ResaltarHoraConSobreturnosCompletos(kLunes, doctor_), -1);
    EXPECT_EQ(v.PermitirSoloSobreturnosHoraPlantilla(kLunes, doctor_), -1);
    EXPECT_EQ(v.VerDiaRojoParaSobreTurnosCompleto(kLunes, doctor_), 1);
    EXPECT_EQ(v.vercantidadsobreturnos(QDate(2027, 1, 4), doctor_), -1);
}

TEST_P(ReglasTurnos, HorariosYDiaNoLaborableDejanSuEstado) {
    agenda::agendas& v = ventana();
    plantillaLunes(doctor_, 30);
    v.horariosparaturnillos(kLunes, doctor_);
    EXPECT_EQ(agenda::agendas::horasturnos, (QStringList{"09:00", "09:30", "10:00", "10:30", "11:00", "11:30",
                                                         "15:00", "15:30", "16:00", "16:30"}));
    EXPECT_EQ(agenda::agendas::duracionturno, 30);
    EXPECT_EQ(agenda::agendas::tardedesde, QTime(15, 0));
    EXPECT_EQ(v.dianolaborable(kLunes, doctor_), 0);
    v.horariosparaturnillos(kLunes, otro_);
    EXPECT_TRUE(agenda::agendas::horasturnos.isEmpty());
    EXPECT_FALSE(agenda::agendas::mananadesde);
    EXPECT_EQ(agenda::agendas::duracionturno, 20);
    EXPECT_EQ(v.dianolaborable(kLunes, otro_), -1);
}

TEST_P(ReglasTurnos, PrimeraVez) {
    agenda::agendas& v = ventana();
    const QDateTime cita = en(kLunes, "10:00");
    EXPECT_EQ(v.EsPrimeraVez(7, cita, doctor_), 1);
    turno(doctor_, cita, 7);                   // the very same minute
    turno(otro_, en(kLunes, "08:00"), 7);      // another professional
    turno(doctor_, en(kLunes, "08:00"), -111); // a block
    EXPECT_EQ(v.EsPrimeraVez(7, cita, doctor_), 1);
    turno(doctor_, en(kLunes, "09:59"), 7);
    EXPECT_EQ(v.EsPrimeraVez(7, cita, doctor_), 0);
}

TEST_P(ReglasTurnos, FaltoDosVecesEnLosUltimos365Dias) {
    agenda::agendas& v = ventana();
    const QDateTime ahora(QDate(2026, 6, 10), QTime(11, 30));
    struct Caso {
        const char* nombre;
        std::vector<QDateTime> faltas;
        std::int16_t esperado;
    };
    const std::vector<Caso> casos = {
        {"una", {ahora.addDays(-10)}, 0},
        {"dos", {ahora.addDays(-10), ahora.addDays(-200)}, -1},
        {"justo 365 días antes cuenta", {ahora.addDays(-10), ahora.addDays(-365)}, -1},
        {"un minuto antes de la ventana no", {ahora.addDays(-10), ahora.addDays(-365).addSecs(-60)}, 0},
        {"el minuto actual no", {ahora.addDays(-10), ahora}, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos]"));
        for (const QDateTime& f : caso.faltas)
            turno(otro_, f, 7);
        turno(doctor_, ahora.addDays(-20), 7, {{"llegado", -1}});
        EXPECT_EQ(v.faltodosveces(7, ahora), caso.esperado);
    }
}

TEST_P(ReglasTurnos, PermitirSobreturno) {
    agenda::agendas& v = ventana();
    struct Caso {
        const char* nombre;
        int porDia, porTurno;
        std::vector<const char*> turnos; // already booked
        const char* pedido;
        std::int16_t esperado;
    };
    const std::vector<Caso> casos = {
        {"ambos ilimitados fuera de horario", -1, -1, {"09:00"}, "09:05", -1},
        {"horario libre aun con límite diario 0", 0, 0, {"09:00"}, "09:20", -1},
        {"límite por turno 0 en horario tomado", -1, 0, {"09:00"}, "09:00", 0},
        {"límite por turno 2 con tres en el horario", -1, 2, {"09:00", "09:00", "09:00"}, "09:00", 0},
        {"límite por turno 2 con dos en el horario", -1, 2, {"09:00", "09:00"}, "09:00", -1},
        {"límite diario 3 alcanzado", 3, -1, {"09:00", "09:00", "09:05", "09:10"}, "09:15", 0},
        {"límite diario 3 con dos", 3, -1, {"09:00", "09:00", "09:05"}, "09:15", -1},
        {"fuera de horario con límite por turno 0", -1, 0, {"09:00", "09:00"}, "09:05", -1},
        {"límite diario 0 fuera de horario", 0, -1, {}, "09:05", 0},
        {"el bloqueo cuenta como libre", 0, 0, {"B09:20"}, "09:20", -1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos]"));
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos Horarios]"));
        plantillaLunes(doctor_, 20,
                       {{"cantidadsobreturnos", caso.porDia}, {"cantidadsobreturnoshora", caso.porTurno}});
        for (const char* t : caso.turnos)
            t[0] == 'B' ? turno(doctor_, en(kLunes, t + 1), agenda::turnos::kBloqueado)
                        : turno(doctor_, en(kLunes, t), 7);
        turno(otro_, en(kLunes, caso.pedido), 8); // another professional's book never counts
        EXPECT_EQ(v.permitirsobreturno(en(kLunes, caso.pedido), doctor_, 0), caso.esperado);
    }
    // Moving an appointment within its own slot leaves it out of the counts.
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos]"));
    const int propio = turno(doctor_, en(kLunes, "09:40"), 7);
    EXPECT_EQ(v.permitirsobreturno(en(kLunes, "09:40"), doctor_, propio), -1);
    EXPECT_EQ(v.permitirsobreturno(en(kLunes, "09:40"), doctor_, 0), 0);
    // Its side effect: the slot globals describe that professional and date.
    v.horariosparaturnillos(kLunes, otro_);
    v.permitirsobreturno(en(kLunes, "09:40"), doctor_, 0);
    EXPECT_EQ(agenda::agendas::horasturnos.size(), 15);
}

TEST(HorarioDia, LongitudesYVentanasExtremas) {
    struct Caso {
        const char* nombre;
        std::optional<QTime> desde, hasta;
        int duracion;
        std::size_t cantidad;
    };
    const std::vector<Caso> casos = {
        {"sin fin", QTime(9, 0), std::nullopt, 20, 0},
        {"fin antes del inicio", QTime(15, 0), QTime(14, 0), 20, 0},
        {"longitud 0", QTime(9, 0), QTime(10, 0), 0, 3},
        {"longitud negativa", QTime(9, 0), QTime(10, 0), -3, 3},
        {"un minuto todo el día", QTime(0, 0), QTime(23, 59), 1, 1439},
        {"pasa el fin", QTime(9, 0), QTime(12, 0), 25, 8},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(agenda::turnosDeVentana(caso.desde, caso.hasta, caso.duracion).size(), caso.cantidad);
    }
    EXPECT_EQ(agenda::turnosDeVentana(QTime(9, 0), QTime(12, 0), 25).back(), 11 * 60 + 55);
}

TEST(SentenciasTurnos, FormasDeCadaDialecto) {
    struct Caso {
        std::int16_t dialecto;
        QString minuto, dia, sinPoner;
    };
    const QDateTime momento(QDate(2026, 3, 2), QTime(9, 5, 30));
    for (const Caso& caso :
         {Caso{0, "#03/02/2026 09:05#", "(Fecha >= #03/02/2026 00:00:00# and Fecha <= #03/02/2026 23:59:59#)",
               "([Agenda Turnos].Atendido = 0 or isnull([Agenda Turnos].Atendido) <> 0)"},
          Caso{1, "'20260302 09:05'", "(Fecha >= '20260302 00:00:00' and Fecha <= '20260302 23:59:59')",
               "([Agenda Turnos].Atendido = 0 or [Agenda Turnos].Atendido is null)"}}) {
        core::dialectosql = caso.dialecto;
        EXPECT_EQ(agenda::turnos::minuto(momento), caso.minuto);
        EXPECT_EQ(agenda::turnos::diaEntero(momento.date()), caso.dia);
        EXPECT_EQ(agenda::turnos::banderaSinPoner(QStringLiteral("Atendido")), caso.sinPoner);
        EXPECT_EQ(agenda::turnos::banderaPuesta(QStringLiteral("Atendido")),
                  QStringLiteral("[Agenda Turnos].Atendido <> 0"));
    }
    core::dialectosql = 0;
    EXPECT_FALSE(agenda::turnos::puesta(platform::db::Valor()));
    EXPECT_FALSE(agenda::turnos::puesta(platform::db::Valor(0)));
    EXPECT_TRUE(agenda::turnos::puesta(platform::db::Valor(-1)));
    EXPECT_EQ(agenda::turnos::valorFecha(momento).aFecha(), QDateTime(momento.date(), QTime(9, 5)));
}

TEST_P(ReglasTurnos, AltaLecturaBloqueoYBajaPorId) {
    platform::db::Registros nuevo = agenda::turnos::nuevo();
    nuevo.asignar("NroHC", agenda::turnos::kBloqueado);
    nuevo.asignar("Fecha", agenda::turnos::valorFecha(QDateTime(kLunes, QTime(10, 20, 45))));
    nuevo.asignar("Doctor", doctor_);
    nuevo.asignar("motivo", 0);
    nuevo.asignar("Atendido", 0);
    nuevo.actualizar();
    const auto id = static_cast<std::int32_t>(nuevo.valor("id").aEntero());
    EXPECT_GT(id, 0);
    EXPECT_EQ(agenda::turnos::leer(id).cantidad(), 1);
    EXPECT_TRUE(agenda::turnos::bloqueado(en(kLunes, "10:20"), doctor_));
    EXPECT_FALSE(agenda::turnos::bloqueado(en(kLunes, "10:20"), otro_));
    agenda::turnos::verCambiosDeOtros();
    agenda::turnos::eliminar(id);
    EXPECT_EQ(agenda::turnos::leer(id).cantidad(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, ReglasTurnos, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
