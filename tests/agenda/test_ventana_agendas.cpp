#include "agenda/disponibilidad_dia.h"
#include "agenda/entorno_agenda.h"
#include "core/arranque.h"
#include "platform/db/catalogo.h"

#include <QKeyEvent>
#include <QPushButton>
#include <sqlite3.h>

namespace {

using namespace prueba;
namespace colores = agenda::colores;

// Counts the listings, to see that one action lists the day once.
class agendasContadas : public agenda::agendas {
public:
    void listarturnos() override {
        ++listados;
        agendas::listarturnos();
    }
    inline static int listados = 0;
};

class VentanaAgendas : public EntornoAgenda {
protected:
    void TearDown() override {
        EntornoAgenda::TearDown();
        core::registrarVentana(QString::fromUtf8(agenda::agendas::nombreVentana),
                               [] { return new agenda::agendas; });
    }

    static std::vector<std::pair<QString, int>> profesionales(const agenda::agendas& v) {
        std::vector<std::pair<QString, int>> lista;
        for (int i = 0; i < v.lisdocto->cantidad(); ++i)
            lista.emplace_back(v.lisdocto->texto(i), v.lisdocto->datoItem(i));
        return lista;
    }
};

TEST_P(VentanaAgendas, ProfesionalesPorSucursalYOrden) {
    const int ana =
        medico(QStringLiteral("Ana Ruiz"), {{"Especialidad", QStringLiteral("Pediatría")}, {"sucursal3", 1}});
    const int beto = medico(QStringLiteral("Beto Sosa"), {{"sucursal1", 0}, {"sucursal2", 1}});
    const int ciro =
        medico(QStringLiteral("Ciro Alba"), {{"Especialidad", QStringLiteral("Clínica")}, {"tipo", 2}});
    const int secretaria = medico(QStringLiteral("Dora Vidal"), {{"tipo", 1}, {"medisecre", beto}});
    medico(QStringLiteral("Eva Nadie"), {{"sucursal1", 0}});
    usuarioActivo(secretaria);
    agenda::agendas& v = ventana();
    v.ordenarnom->setChecked(true);
    struct Caso {
        int sucursal;
        bool porNombre;
        std::vector<std::pair<QString, int>> esperados;
        int elegido;
    };
    const std::vector<Caso> casos = {
        {0, true, {{"Ana Ruiz - Pediatría", ana}, {"Beto Sosa", beto}, {"Ciro Alba - Clínica", ciro}}, 1},
        {0, false, {{"Beto Sosa", beto}, {"Clínica - Ciro Alba", ciro}, {"Pediatría - Ana Ruiz", ana}}, 0},
        {3, true, {{"Ana Ruiz - Pediatría", ana}}, 0},
        {2, true, {{"Beto Sosa", beto}}, 0},
        {5, true, {{"<NO SE ENCONTRARON MÉDICOS>", -1}}, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.sucursal);
        (caso.porNombre ? v.ordenarnom : v.ordenarespe)->setChecked(true);
        v.sucursal->asignarIndice(caso.sucursal);
        v.listardoctoresturno();
        EXPECT_EQ(profesionales(v), caso.esperados);
        EXPECT_EQ(v.lisdocto->indice(), caso.elegido);
    }
    core::leersetup();
    EXPECT_EQ(core::registrosetup.sucursalagenda, 5);
    EXPECT_EQ(core::registrosetup.ordenmedicosagenda, 0);
    v.ordenarespe->setChecked(true);
    core::leersetup();
    EXPECT_EQ(core::registrosetup.ordenmedicosagenda, 1);
}

TEST_P(VentanaAgendas, NavegacionDeMesesYAnios) {
    agenda::agendas& v = ventana();
    v.fechaanio->setText(QStringLiteral("2026"));
    v.fechames->asignarIndice(0);
    v.fechamesmenos->click();
    EXPECT_EQ(v.fechaanio->text(), QStringLiteral("2025"));
    EXPECT_EQ(v.fechames->texto(), QStringLiteral("Diciembre"));
    EXPECT_EQ(v.fechaactiva->text(), QStringLiteral("01/12/2025"));
    v.fechamesmas->click();
    EXPECT_EQ(v.fechaanio->text(), QStringLiteral("2026"));
    EXPECT_EQ(v.fechames->texto(), QStringLiteral("Enero"));
    EXPECT_EQ(v.fechaactiva->text(), QStringLiteral("01/01/2026"));
    v.fechaaniomas->click();
    EXPECT_EQ(v.fechaactiva->text(), QStringLiteral("01/01/2027"));
    v.fechaaniomenos->click();
    EXPECT_EQ(v.fechaactiva->text(), QStringLiteral("01/01/2026"));
}

TEST_P(VentanaAgendas, HoyListaUnaVezYColoreaLaFecha) {
    core::fabricarComo<agenda::agendas, agendasContadas>();
    const int ana = medico(QStringLiteral("Ana Ruiz"));
    usuarioActivo(ana);
    agenda::agendas& v = ventana();
    v.listardoctoresturno();
    v.fechaanio->setText(QStringLiteral("2020"));
    v.fechames->asignarIndice(4);
    agenda::agendas::agendalista = 1;
    agendasContadas::listados = 0;
    v.hoy->click();
    EXPECT_EQ(agendasContadas::listados, 1);
    EXPECT_EQ(v.fechaactiva->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_TRUE(v.fechaactiva->font().bold());
    EXPECT_EQ(v.fechaactiva->palette().color(QPalette::Window), QColor(255, 255, 157));
    EXPECT_EQ(v.fechames->palette().color(QPalette::Window), QColor(255, 255, 157));
    agendasContadas::listados = 0;
    v.hoy->click(); // already on this month
    EXPECT_EQ(agendasContadas::listados, 1);
    const int otro = QDate::currentDate().day() == 1 ? 2 : 1;
    for (int i = 0; i < 42; ++i)
        if (v.fechadia[i]->text() == QString::number(otro)) v.fechadia[i]->setChecked(true);
    EXPECT_FALSE(v.fechaactiva->font().bold());
    EXPECT_EQ(v.fechaactiva->palette().color(QPalette::WindowText), QColor(96, 96, 96));
    EXPECT_EQ(v.fechaanio->palette().color(QPalette::Window), QColor(255, 245, 245));
}

TEST_P(VentanaAgendas, LaRuedaSeDetieneEnAmbosExtremos) {
    const int ana = medico(QStringLiteral("Ana Ruiz"));
    plantilla(ana, QDate(2026, 1, 1), QDate(2026, 12, 31), {{"LuMaDesde", "08:00"}, {"LuMaHasta", "20:00"}});
    agenda::agendas& v = mostrar(ana, kLunes);
    v.mostrar();
    QCoreApplication::processEvents();
    ASSERT_EQ(v.lista->filas(), 37);
    std::int32_t teclas = 0, x = 0, y = 0;
    for (int i = 0; i < 20; ++i) {
        std::int32_t abajo = -120;
        v.MouseWheel(teclas, abajo, x, y);
    }
    const int fondo = v.lista->filaSuperior();
    EXPECT_GT(fondo, 1);
    std::int32_t otraVez = -120;
    v.MouseWheel(teclas, otraVez, x, y);
    EXPECT_EQ(v.lista->filaSuperior(), fondo);
    for (int i = 0; i < 20; ++i) {
        std::int32_t arriba = 120;
        v.MouseWheel(teclas, arriba, x, y);
    }
    EXPECT_EQ(v.lista->filaSuperior(), 1);
    agenda::agendas::agendalista = 0;
    v.lista->limpiarFilas();
    std::int32_t abajo = -120;
    v.MouseWheel(teclas, abajo, x, y); // an empty grid stays as it is
    EXPECT_EQ(v.lista->filas(), 1);
}

TEST_P(VentanaAgendas, EnterPorComaYEsc) {
    EXPECT_EQ(agenda::agendas::EnterPorComa(QStringLiteral("uno\r\ndos\r\ntres")),
              QStringLiteral("uno - dos - tres"));
    EXPECT_EQ(agenda::agendas::EnterPorComa(QStringLiteral("sin saltos")), QStringLiteral("sin saltos"));
    EXPECT_EQ(agenda::agendas::EnterPorComa(QStringLiteral("a\nb\rc")), QStringLiteral("a\nb\rc"));
    agenda::agendas& v = ventana();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(v.lista, &esc);
    EXPECT_FALSE(core::ventanas().existe(QStringLiteral("agendas")));
}

// The calendar: placement, lengths, titles, today's font, colours and hover texts.
TEST_P(VentanaAgendas, CalendarioPosicionesYTitulos) {
    struct Caso {
        int primerDia; // Config.primerdiaagendaturnos
        int anio, mes;
        int boton1; // the button that reads "1"
        int dias;
        const char* titulo2;
    };
    const std::vector<Caso> casos = {
        {0, 2026, 8, 7, 31, "SEPTIEMBRE 2026"}, // 1 August 2026 is a Saturday
        {1, 2026, 3, 7, 31, "ABRIL 2026"},      // 1 March 2026 is a Sunday
        {1, 2026, 6, 1, 30, "JULIO 2026"},      // 1 June 2026 is a Monday
        {0, 2024, 2, 5, 29, "MARZO 2024"},      {0, 2026, 2, 1, 28, "MARZO 2026"},
        {0, 2026, 12, 3, 31, "ENERO 2027"},
    };
    agenda::agendas& v = ventana();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(caso.mes).arg(caso.anio).toStdString());
        core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET primerdiaagendaturnos = ?"),
                                {caso.primerDia});
        v.fechaanio->setText(QString::number(caso.anio));
        v.fechames->asignarIndice(caso.mes - 1);
        v.establecerdias();
        EXPECT_EQ(v.fechadia[caso.boton1 - 1]->text(), QStringLiteral("1"));
        EXPECT_TRUE(v.fechadia[caso.boton1 - 1]->isChecked());
        EXPECT_EQ(v.fechadia[caso.boton1 + caso.dias - 2]->text(), QString::number(caso.dias));
        EXPECT_TRUE(v.fechadia[caso.boton1 + caso.dias - 1]->text().isEmpty());
        EXPECT_FALSE(v.fechadia[caso.boton1 + caso.dias - 1]->isEnabled());
        EXPECT_EQ(v.fechatitulo2->text(), QString::fromUtf8(caso.titulo2));
        EXPECT_EQ(v.fechanomdia[0]->text(),
                  caso.primerDia == 1 ? QStringLiteral("Lun") : QStringLiteral("Dom"));
        EXPECT_EQ(v.fechaactiva->text(),
                  QDate(caso.anio, caso.mes, 1).toString(QStringLiteral("dd/MM/yyyy")));
    }
    // December: the second block is January of the next year.
    int segundo = 42;
    while (v.fechadia[segundo]->text() != QStringLiteral("1"))
        ++segundo;
    v.fechadia_MouseMove(segundo + 1);
    EXPECT_EQ(v.hcdi->text(), QStringLiteral("1 de Enero"));
    EXPECT_TRUE(v.frahctra->isVisibleTo(&v));
    v.fechadia[segundo]->setChecked(true);
    EXPECT_EQ(v.fechaactiva->text(), QStringLiteral("01/01/2027"));
    // Today's button alone is bold.
    v.fechaanio->setText(QString::number(QDate::currentDate().year()));
    v.fechames->asignarIndice(QDate::currentDate().month() - 1);
    v.establecerdias();
    int negritas = 0;
    for (QRadioButton* b : v.fechadia)
        if (b->font().bold()) {
            ++negritas;
            EXPECT_EQ(b->text(), QString::number(QDate::currentDate().day()));
            EXPECT_EQ(b->font().pointSize(), 12);
        }
    EXPECT_EQ(negritas, 1);
}

TEST_P(VentanaAgendas, CalendarioColoresYTextos) {
    const int ana = medico(QStringLiteral("Ana Ruiz"));
    usuarioActivo(ana);
    // Mondays of March 2026 from 09:00 to 10:00 and 15:00 to 15:40; 20-minute slots.
    const int id = plantilla(
        ana, QDate(2026, 3, 1), QDate(2026, 3, 31),
        {{"LuMaDesde", "09:00"}, {"LuMaHasta", "10:00"}, {"LuTaDesde", "15:00"}, {"LuTaHasta", "15:40"}});
    const QDate libre(2026, 3, 2), conTurno(2026, 3, 9), lleno(2026, 3, 16), bloqueado(2026, 3, 23);
    turno(ana, en(conTurno, "09:20"), 7);
    turno(ana, en(conTurno, "09:20"), 8);
    turno(ana, en(conTurno, "10:10"), 8);
    for (const char* h : {"09:00", "09:20", "09:40", "15:00", "15:20"})
        turno(ana, en(lleno, h), 7);
    for (const char* h : {"09:00", "09:20", "09:40", "15:00"})
        turno(ana, en(bloqueado, h), agenda::turnos::kBloqueado);
    agenda::agendas& v = ventana();
    v.listardoctoresturno();
    v.fechaanio->setText(QStringLiteral("2026"));
    v.fechames->asignarIndice(2);
    const auto boton = [&v](const QDate& d) {
        for (int i = 0; i < 42; ++i)
            if (v.fechadia[i]->text() == QString::number(d.day())) return i;
        return -1;
    };
    const auto color = [&](const QDate& d) {
        return v.fechadia[boton(d)]->palette().color(QPalette::Button);
    };
    EXPECT_EQ(color(libre), colores::kDiaLibre);
    EXPECT_EQ(color(bloqueado), colores::kDiaLibre);
    EXPECT_EQ(color(conTurno), colores::kDiaConTurnos);
    EXPECT_EQ(color(lleno), colores::kDiaCompleto);
    EXPECT_EQ(color(QDate(2026, 3, 3)), colores::kDiaNoLaborable);
    EXPECT_EQ(v.fechadiaTag[boton(QDate(2026, 3, 3))],
              QStringLiteral("\r\n  No hay plantilla\r\n  de turnos.\r\n"));
    EXPECT_EQ(v.fechadiaTag[boton(conTurno)],
              QStringLiteral(
                  " 09:00\r\n  09:20  Ocupado\r\n  09:20  Ocupado !!\r\n  09:40\r\n  10:10  Ocupado !!\r\n"
                  "  >>>>> TOTAL: 3\r\n-------------------------------\r\n  15:00\r\n  15:20\r\n"
                  "  >>>>> TOTAL: 0"));
    EXPECT_EQ(v.fechadiaTag[boton(bloqueado)].section(QStringLiteral("\r\n"), 0, 1),
              QStringLiteral(" 09:00  ========\r\n  09:20  ========"));
    // The option keeps a full day yellow until the over-bookings are complete.
    core::conexion.ejecutar(
        QStringLiteral("UPDATE [Agenda Turnos Horarios] SET diarojoparasobreturnoscompleto = 1, "
                       "cantidadsobreturnoshora = 1, cantidadsobreturnos = 3 WHERE id = ?"),
        {id});
    v.turnosdisponiblesmes();
    EXPECT_EQ(color(lleno), colores::kDiaConTurnos);
    turno(ana, en(lleno, "09:00"), 8);
    turno(ana, en(lleno, "11:00"), 8);
    v.turnosdisponiblesmes();
    EXPECT_EQ(color(lleno), colores::kDiaConTurnos);
    turno(ana, en(lleno, "12:00"), 8);
    v.fechadia[boton(lleno)]->setChecked(true); // a click recounts its day
    EXPECT_EQ(color(lleno), colores::kDiaCompleto);
    // Under limits of -1 the day stays yellow whatever it holds.
    core::conexion.ejecutar(
        QStringLiteral("UPDATE [Agenda Turnos Horarios] SET cantidadsobreturnoshora = -1, "
                       "cantidadsobreturnos = -1"));
    v.turnosdisponiblesmes();
    EXPECT_EQ(color(lleno), colores::kDiaConTurnos);
}

TEST(DisponibilidadDia, HorarioCompletoConLimites) {
    agenda::HorarioDia h;
    h.mananadesde = QTime(9, 0);
    h.mananahasta = QTime(11, 40);
    for (int m = 9 * 60; m < 11 * 60 + 40; m += 20)
        h.minutos.push_back(m);
    ASSERT_EQ(h.minutos.size(), 8u);
    std::vector<agenda::TurnoAgendado> filas;
    int id = 0;
    for (const int m : h.minutos)
        filas.push_back({++id, m, 7});
    const agenda::LimitesDia limites{1, 1, 3};
    struct Caso {
        int sobreturnos;
        QColor esperado;
    };
    for (const Caso& caso :
         {Caso{0, colores::kDiaConTurnos}, Caso{2, colores::kDiaConTurnos}, Caso{3, colores::kDiaCompleto}}) {
        std::vector<agenda::TurnoAgendado> todas = filas;
        for (int i = 0; i < caso.sobreturnos; ++i)
            todas.push_back({++id, 12 * 60 + i, 8});
        const auto d = agenda::evaluarDia(h, false, todas, [&] { return limites; });
        EXPECT_EQ(d.color, caso.esperado) << caso.sobreturnos;
        EXPECT_EQ(d.ocupados, 8);
        EXPECT_TRUE(
            d.texto.endsWith(QStringLiteral("  >>>>> TOTAL: ") + QString::number(8 + caso.sobreturnos)));
    }
    EXPECT_EQ(agenda::evaluarDia(h, false, filas,
                                 [] {
                                     return agenda::LimitesDia{0, 1, 3};
                                 })
                  .color,
              colores::kDiaCompleto);
}

// The lookup indexes stay out of the catalogue, and the day read uses one, on both engines.
TEST_P(VentanaAgendas, IndicesDeLaAgendaFueraDelCatalogo) {
    const auto antes = core::conexion.catalogo().indices(QStringLiteral("Agenda Turnos"));
    core::asegurarindicesturnos();
    core::asegurarindicesturnos();
    const auto despues = core::conexion.catalogo().indices(QStringLiteral("Agenda Turnos"));
    ASSERT_EQ(antes.size(), despues.size());
    for (std::size_t i = 0; i < antes.size(); ++i)
        EXPECT_EQ(antes[i].nombre, despues[i].nombre);
    QString plan;
    if (esJet()) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(ruta(QStringLiteral("Datos.mdb")).toUtf8().constData(), &db,
                                  SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* s = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(
                      db,
                      "EXPLAIN QUERY PLAN SELECT * FROM \"Agenda Turnos\" WHERE Fecha >= '2026-03-02 "
                      "00:00:00' AND Fecha <= '2026-03-02 23:59:59' AND Doctor = 5 ORDER BY id",
                      -1, &s, nullptr),
                  SQLITE_OK);
        while (sqlite3_step(s) == SQLITE_ROW)
            plan += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 3))) + u'\n';
        sqlite3_finalize(s);
        sqlite3_close(db);
    } else {
        SesionServidor sesion(core::conexion.parametros().base.toLower());
        sesion.ejecutar("SET enable_seqscan = off");
        plan = sesion.ejecutar(
            "EXPLAIN (FORMAT JSON) SELECT * FROM \"agenda turnos\" WHERE fecha >= '2026-03-02 00:00:00' AND "
            "fecha <= '2026-03-02 23:59:59' AND doctor = 5 ORDER BY id");
    }
    EXPECT_TRUE(plan.contains(QStringLiteral("turnos_dia"))) << plan.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, VentanaAgendas, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
