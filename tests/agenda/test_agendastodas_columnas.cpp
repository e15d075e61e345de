#include "agenda/entorno_todas.h"
#include "agenda/pintura_turno.h"

namespace {

using namespace prueba;
using agenda::agendastodas;
namespace colores = agenda::colores;
namespace dialogos = platform::dialogos;
namespace turnos = agenda::turnos;
using platform::controles::aPixeles;

class ColumnasTodas : public EntornoTodas {};

TEST_P(ColumnasTodas, QueProfesionalesTienenColumnaYEnQueOrden) {
    profesional(QStringLiteral("Ana"), {{"sucursal2", 1}, {"prioridad", 1}, {"Especialidad", "Zoología"}});
    profesional(QStringLiteral("Bea"), {{"sucursal3", 1}, {"Especialidad", "Clínica"}});
    profesional(QStringLiteral("Ciro"), {{"tipo", 2}, {"sucursal1", 0}, {"sucursal2", 1}});
    profesional(QStringLiteral("Dora"), {{"tipo", 1}});
    const int feriado = profesional(QStringLiteral("Eva"));
    agregar("Agenda Turnos No Se Atiende", {{"dia", 2}, {"mes", 0}, {"anio", 0}, {"iddoctor", feriado}});
    const int sinPlantilla = medico(QStringLiteral("Fabio"));
    turno(sinPlantilla, en(kLunes, "09:00"), 5);
    const int sinHoras = medico(QStringLiteral("Gala"));
    plantilla(sinHoras, QDate(2026, 1, 1), QDate(2026, 12, 31),
              {{"MaMaDesde", "09:00"}, {"MaMaHasta", "12:00"}});
    turno(sinHoras, en(kLunes, "09:00"), 5);
    turno(feriado, en(kLunes, "09:00"), 5);

    agendastodas& t = todas();
    EXPECT_EQ(mostradas(t), (QStringList{"Ana", "Bea", "Ciro"}));
    EXPECT_EQ(t.espedocto[1]->text(), QStringLiteral(" Zoología"));
    EXPECT_EQ(t.nomdocto[1]->text(), QStringLiteral(" Ana"));
    EXPECT_EQ(t.espedocto[3]->text(), QString());
    t.sucursal->asignarIndice(2);
    EXPECT_EQ(mostradas(t), (QStringList{"Ana", "Ciro"}));
    t.sucursal->asignarIndice(4);
    EXPECT_TRUE(mostradas(t).isEmpty());
    EXPECT_FALSE(t.nohayagendas->isHidden());
    EXPECT_TRUE(t.framelistas->isHidden());
    EXPECT_TRUE(t.desplazador->isHidden());
    core::ventana<agenda::agendas>().ordenarespe->setChecked(true);
    t.sucursal->asignarIndice(0);
    EXPECT_EQ(mostradas(t), (QStringList{"Ana", "Ciro", "Bea"}));
}

TEST_P(ColumnasTodas, OchentaYUnProfesionalesDanOchentaColumnas) {
    for (int i = 1; i <= 81; ++i)
        profesional(QStringLiteral("P%1").arg(i, 2, 10, QChar(u'0')));
    agendastodas& t = todas();
    const QStringList nombres = mostradas(t);
    ASSERT_EQ(nombres.size(), 80);
    EXPECT_EQ(nombres.front(), QStringLiteral("P01"));
    EXPECT_EQ(nombres.back(), QStringLiteral("P80"));
    EXPECT_EQ(t.anchoagendas, 80 * 3000);
    EXPECT_EQ(t.desplazador->maximum(), (80 * 3000 - 15000) / 100);
}

struct CasoDesplazador {
    int columnas;
    bool visible;
    int maximo;
};

TEST_P(ColumnasTodas, ElDesplazadorSegunLasColumnasMostradas) {
    const CasoDesplazador casos[] = {{5, false, 0}, {6, true, 30}, {8, true, 90}};
    int hechos = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.columnas);
        for (; hechos < c.columnas; ++hechos)
            profesional(QStringLiteral("P%1").arg(hechos));
        agendastodas& t = todas();
        EXPECT_EQ(t.desplazador->isHidden(), !c.visible);
        if (!c.visible) continue;
        EXPECT_EQ(t.desplazador->maximum(), c.maximo);
        EXPECT_EQ(t.desplazador->singleStep(), 30);
        EXPECT_EQ(t.desplazador->pageStep(), 150);
        t.desplazador->setValue(c.maximo);
        EXPECT_EQ(t.framelistas->x(), aPixeles(-c.maximo * 100));
        // The last five columns are in view.
        const int primera = t.lista[c.columnas - 4]->x() + t.framelistas->x();
        EXPECT_EQ(primera, 0);
        t.actualizar->click();
        EXPECT_EQ(t.desplazador->value(), 0);
        EXPECT_EQ(t.framelistas->x(), 0);
    }
}

TEST_P(ColumnasTodas, MananaYTardeConSuSeparador) {
    const int ana = medico(QStringLiteral("Ana"));
    plantilla(
        ana, QDate(2026, 1, 1), QDate(2026, 12, 31),
        {{"LuMaDesde", "08:00"}, {"LuMaHasta", "12:00"}, {"LuTaDesde", "16:00"}, {"LuTaHasta", "20:00"}});
    const int bea = medico(QStringLiteral("Bea"));
    plantilla(bea, QDate(2026, 1, 1), QDate(2026, 12, 31), {{"LuMaDesde", "08:00"}, {"LuMaHasta", "12:00"}});
    agendastodas& t = todas();
    const auto& g = *t.lista[1];
    ASSERT_EQ(g.filas(), 26);
    EXPECT_EQ(g.texto(1, 1), QStringLiteral("08:00"));
    EXPECT_EQ(g.texto(12, 1), QStringLiteral("11:40"));
    EXPECT_EQ(filas(g).at(12), QStringLiteral("||||0"));
    for (int c = 0; c <= 4; ++c)
        EXPECT_EQ(g.fondoCelda(13, c), colores::kSeparador);
    EXPECT_EQ(g.altoFila(13), 90);
    EXPECT_EQ(g.texto(14, 1), QStringLiteral("16:00"));
    EXPECT_EQ(g.texto(25, 1), QStringLiteral("19:40"));
    EXPECT_EQ(g.fondoCelda(14, 0), colores::kNumero);
    EXPECT_EQ(g.texto(0, 1).trimmed(), QStringLiteral("Hora"));
    EXPECT_EQ(g.anchoColumna(3), 0);
    EXPECT_EQ(g.anchoColumna(4), 0);
    EXPECT_EQ(g.fila(), 1);
    EXPECT_EQ(g.columnaSel(), 2);
    EXPECT_EQ(t.lista[2]->filas(), 13);
}

// The listing reads every professional's template and non-working days at once: each column must still
// get its own professional's newest valid template and only its own non-working days.
TEST_P(ColumnasTodas, CadaColumnaTomaSuPlantillaMasNuevaYSusDiasNoLaborables) {
    const QDate desde(2026, 1, 1), hasta(2026, 12, 31);
    const int ana = medico(QStringLiteral("Ana"));
    const int bea = medico(QStringLiteral("Bea"));
    const int ciro = medico(QStringLiteral("Ciro"));
    plantilla(ana, desde, hasta, {{"LuMaDesde", "09:00"}, {"LuMaHasta", "12:00"}});
    plantilla(bea, desde, hasta, {{"LuMaDesde", "09:00"}, {"LuMaHasta", "11:00"}});
    plantilla(ana, desde, hasta, {{"LuMaDesde", "09:00"}, {"LuMaHasta", "10:00"}});
    plantilla(ana, QDate(2025, 1, 1), QDate(2025, 12, 31), {{"LuMaDesde", "08:00"}, {"LuMaHasta", "12:00"}});
    plantilla(ciro, desde, hasta, {{"LuMaDesde", "09:00"}, {"LuMaHasta", "12:00"}});
    agregar("Agenda Turnos No Se Atiende", {{"dia", 2}, {"mes", 4}, {"anio", 0}, {"iddoctor", bea}});
    agregar("Agenda Turnos No Se Atiende", {{"dia", 0}, {"mes", 3}, {"anio", 2026}, {"iddoctor", ciro}});

    agendastodas& t = todas();
    EXPECT_EQ(mostradas(t), (QStringList{"Ana", "Bea"}));
    EXPECT_EQ(t.lista[1]->filas(), 4);
    EXPECT_EQ(t.lista[2]->filas(), 7);
    // A column refreshed alone reads the same.
    const QStringList listada = filas(*t.lista[1]);
    EXPECT_EQ(t.listarturnos(1), 1);
    EXPECT_EQ(filas(*t.lista[1]), listada);
    EXPECT_EQ(t.listarturnos(3), 0);
}

TEST_P(ColumnasTodas, OcultarAgendasSinTurnosLibres) {
    const int llena = medico(QStringLiteral("Llena"));
    const int libre = medico(QStringLiteral("Libre"));
    for (const int id : {llena, libre}) {
        plantilla(id, QDate(2026, 1, 1), QDate(2026, 12, 31),
                  {{"LuMaDesde", "09:00"}, {"LuMaHasta", "10:00"}});
        turno(id, en(kLunes, "09:00"), 5);
        turno(id, en(kLunes, "09:20"), turnos::kBloqueado);
        turno(id, en(kLunes, "07:00"), 6); // outside the template: no free slot
    }
    turno(llena, en(kLunes, "09:40"), 7);
    agendastodas& t = todas();
    EXPECT_EQ(mostradas(t), (QStringList{"Libre", "Llena"}));
    t.ocultaragensinhoras->click();
    EXPECT_EQ(mostradas(t), QStringList{QStringLiteral("Libre")});
    // Numbered by the order, whether shown or not.
    EXPECT_EQ(columnaDe(t, libre), 1);
    EXPECT_EQ(columnaDe(t, llena), 2);
    EXPECT_FALSE(t.columnamostrada(2));
}

TEST_P(ColumnasTodas, UnErrorEnUnaColumnaConservaLasAnteriores) {
    profesional(QStringLiteral("Ana"));
    const int bea = profesional(QStringLiteral("Bea"));
    profesional(QStringLiteral("Ciro"));
    core::conexion.ejecutar(
        QStringLiteral(
            "UPDATE [Agenda Turnos Horarios] SET cantidadsobreturnoshora = NULL WHERE iddoctor = ?"),
        {bea});
    dialogos::usarGuion();
    agendastodas& t = todas();
    EXPECT_EQ(mostradas(t), QStringList{QStringLiteral("Ana")});
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Error..."));
    EXPECT_TRUE(dialogos::mostrados().front().texto.startsWith(QStringLiteral("(94) ")));
    EXPECT_EQ(t.anchoagendas, 3000);
}

// The fills, on one professional with 20-minute slots from 09:00.
class RellenoTodas : public EntornoTodas {
protected:
    void SetUp() override {
        EntornoTodas::SetUp();
        doctor_ = medico(QStringLiteral("Ana"));
        plantillaLunes(doctor_, 20, {{"cantidadsobreturnoshora", 1}, {"sobreturnoshoraresaltar", -1}});
        paciente(1, QStringLiteral("Paz"), QStringLiteral("Eva"));
        paciente(2, QStringLiteral("Sol"), QStringLiteral("Ana"));
    }
    const platform::controles::Grilla& grilla() { return *todas().lista[1]; }
    int doctor_ = 0;
};

TEST_P(RellenoTodas, TurnosExtraFueraDePlantillaYBloqueados) {
    turno(doctor_, en(kLunes, "10:20"), 1, {}, 7);
    turno(doctor_, en(kLunes, "10:20"), 2, {}, 9);
    turno(doctor_, en(kLunes, "10:10"), 1, {}, 11);
    turno(doctor_, en(kLunes, "07:30"), 2, {}, 12);
    turno(doctor_, en(kLunes, "09:20"), turnos::kBloqueado, {}, 13);
    turno(doctor_, en(kLunes, "08:00"), turnos::kBloqueado, {}, 14); // outside: never shown
    turno(doctor_, en(kLunes, "09:40"), 99, {}, 15);                 // the patient was deleted
    const QStringList f = filas(grilla());
    ASSERT_GE(f.size(), 10);
    EXPECT_EQ(f.mid(0, 9),
              (QStringList{"07:30|Sol, Ana|12|1|2", "09:00||||0", "09:20|==================|13|0|-111",
                           "09:40|PACIENTE ELIMINADO|15|0|99", "10:00||||0", "10:10|Paz, Eva|11|1|1",
                           "10:20|Paz, Eva|7|0|1", "10:20|Sol, Ana|9|1|2", "10:40||||0"}));
    const auto& g = grilla();
    EXPECT_TRUE(g.negritaCelda(8, 1));
    EXPECT_TRUE(g.negritaCelda(8, 2));
    EXPECT_FALSE(g.negritaCelda(7, 2));
    EXPECT_EQ(g.fondoCelda(1, 0), colores::kNumero);
    EXPECT_EQ(g.fondoCelda(3, 2), g.fondoCelda(2, 2)); // a blocked slot takes no state colour
}

TEST_P(RellenoTodas, OcultarTurnosOcupados) {
    todas().ocultarturnosocu->setChecked(true);
    turno(doctor_, en(kLunes, "09:00"), 1);
    turno(doctor_, en(kLunes, "09:20"), turnos::kBloqueado);
    turno(doctor_, en(kLunes, "07:30"), 2);
    QStringList f = filas(grilla());
    EXPECT_EQ(f.size(), 14); // 15 slots and the separator, less two taken
    EXPECT_EQ(f.front(), QStringLiteral("09:40||||0"));
    // Every slot taken: only the header stays, and nothing outside the template.
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos]"));
    core::conexion.ejecutar(
        QStringLiteral("UPDATE [Agenda Turnos Horarios] SET LuTaDesde = NULL, LuTaHasta = NULL"));
    for (int m = 9 * 60; m < 12 * 60; m += 20)
        turno(doctor_, QDateTime(kLunes, QTime(m / 60, m % 60)), 1);
    turno(doctor_, en(kLunes, "07:30"), 2);
    EXPECT_EQ(grilla().filas(), 1);
}

struct CasoLimite {
    int limite;
    int turnos;
    bool rojo;
};

TEST_P(RellenoTodas, ElLimitePorHoraMarcaElTurnoCompleto) {
    const CasoLimite casos[] = {{0, 1, true}, {1, 1, false}, {1, 2, true}, {-1, 3, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.limite).arg(c.turnos).toStdString());
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos]"));
        core::conexion.ejecutar(
            QStringLiteral("UPDATE [Agenda Turnos Horarios] SET cantidadsobreturnoshora = ?"), {c.limite});
        for (int i = 0; i < c.turnos; ++i)
            turno(doctor_, en(kLunes, "09:00"), 1);
        EXPECT_EQ(grilla().fondoCelda(1, 0), c.rojo ? colores::kTurnoCompleto : colores::kNumero);
    }
    // Without the highlight option nothing is marked.
    core::conexion.ejecutar(QStringLiteral("UPDATE [Agenda Turnos Horarios] SET sobreturnoshoraresaltar = 0, "
                                           "cantidadsobreturnoshora = 0"));
    EXPECT_EQ(grilla().fondoCelda(1, 0), colores::kNumero);
}

TEST_P(RellenoTodas, LasAusenciasPintanDeAmarilloSobreElRojo) {
    const QDateTime ahora = QDateTime::currentDateTime();
    turno(doctor_, ahora.addDays(-30), 1);
    turno(doctor_, ahora.addDays(-60), 1);
    turno(doctor_, en(kLunes, "09:00"), 1);
    turno(doctor_, en(kLunes, "09:00"), 2);
    EXPECT_EQ(grilla().fondoCelda(1, 0), colores::kTurnoCompleto);
    core::ventana<agenda::agendas>().faltodosveces12meses->setChecked(true);
    EXPECT_EQ(grilla().fondoCelda(1, 0), colores::kAusencias);
    EXPECT_EQ(grilla().fondoCelda(2, 0), colores::kNumero); // the other patient came
}

struct CasoColor {
    const char* nombre;
    Campos campos;
    QColor hora;     // cell 1
    QColor paciente; // cell 2
};

TEST_P(RellenoTodas, ColoresDeEstadoEnSuOrden) {
    const QColor blanco = [&] {
        turno(doctor_, en(kLunes, "09:00"), 1);
        return grilla().fondoCelda(1, 1);
    }();
    const Campos web{{"usuarioasigtur", QStringLiteral("<Turno On Line>")}, {"altapaciweb", 1}};
    Campos confirmado = web;
    confirmado.emplace("confirmado", -1);
    Campos atendido = confirmado;
    atendido.emplace("llegado", -1);
    atendido.emplace("Atendido", -1);
    Campos falto = atendido;
    falto.emplace("faltoturno", -1);
    const CasoColor casos[] = {
        {"nada", {}, blanco, blanco},
        {"web", {{"usuarioasigtur", QStringLiteral("<Turno On Line>")}}, colores::kWeb, colores::kWeb},
        {"alta web", web, colores::kAltaWeb, colores::kWeb},
        {"confirmado", confirmado, colores::kConfirmado, colores::kConfirmado},
        {"llegado", {{"llegado", -1}, {"Atendido", 0}}, colores::kLlegado, colores::kLlegado},
        {"reingresar", {{"llegado", -1}, {"reingresar", -1}}, colores::kReingresar, colores::kReingresar},
        {"atendido", atendido, colores::kAtendido, colores::kAtendido},
        {"falto", falto, colores::kFalto, colores::kFalto},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos]"));
        turno(doctor_, en(kLunes, "09:00"), 1, c.campos);
        const auto& g = grilla();
        EXPECT_EQ(g.fondoCelda(1, 1), c.hora);
        EXPECT_EQ(g.fondoCelda(1, 2), c.paciente);
        EXPECT_NE(g.colorTextoCelda(1, 2), colores::kPrimeraVez);
    }
    turno(doctor_, en(kLunes, "09:00"), 2, {{"primeravez", 1}, {"faltoturno", -1}});
    const auto& g = grilla();
    EXPECT_EQ(g.colorTextoCelda(2, 1), colores::kPrimeraVez);
    EXPECT_EQ(g.colorTextoCelda(2, 2), colores::kPrimeraVez);
    EXPECT_EQ(g.fondoCelda(2, 2), colores::kFalto);
}

TEST_P(RellenoTodas, ElRepintadoDeUnaFilaTomaElTurnoGuardado) {
    const int id = turno(doctor_, en(kLunes, "09:00"), 1, {{"primeravez", 1}, {"confirmado", -1}});
    auto& t = todas();
    auto& g = *t.lista[1];
    g.asignarFila(1);
    g.asignarFilaSel(3);
    core::conexion.ejecutar(
        QStringLiteral("UPDATE [Agenda Turnos] SET confirmado = 0, faltoturno = -1 WHERE id = ?"), {id});
    const platform::db::Registros guardado = turnos::leer(id);
    t.repintarturno(1, guardado);
    EXPECT_EQ(g.fondoCelda(1, 1), colores::kFalto);
    EXPECT_EQ(g.fondoCelda(1, 2), colores::kFalto);
    EXPECT_EQ(g.fondoCelda(1, 0), colores::kNumero);
    EXPECT_EQ(g.colorTextoCelda(1, 2), colores::kPrimeraVez);
    EXPECT_EQ(g.filaSel(), 1);
    EXPECT_EQ(g.columna(), 0);
    EXPECT_EQ(g.columnaSel(), 2);
    core::conexion.ejecutar(QStringLiteral("UPDATE [Agenda Turnos] SET faltoturno = 0 WHERE id = ?"), {id});
    t.repintarturno(1, turnos::leer(id));
    EXPECT_EQ(g.fondoCelda(1, 2), QColor(Qt::white));
}

INSTANTIATE_TEST_SUITE_P(Motores, ColumnasTodas, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);
INSTANTIATE_TEST_SUITE_P(Motores, RellenoTodas, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
