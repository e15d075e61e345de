#include "entorno_plantillas.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

namespace dialogos = platform::dialogos;
using agenda::agendahorarios;
using platform::db::Registros;
using prueba::EntornoPlantillas;

class Feriados : public EntornoPlantillas {
protected:
    // "Agregar" of the window, the three lists set by position, the box, then "Aceptar".
    static void agregar(agendahorarios& v, int dia, int mes, int anio, bool todos = false) {
        v.nuevoferiado->click();
        agenda::agendasnolabo& d = v.gemelo().noLaborable();
        d.dia->asignarIndice(dia);
        d.mes->asignarIndice(mes);
        d.anio->asignarIndice(anio);
        d.todoslosmedicos->setChecked(todos);
        d.aceptar->click();
    }

    // The position of a year in the year list, which starts at the current year.
    static int posicionAnio(int anio) { return anio - QDate::currentDate().year() + 1; }

    static QStringList lineas(const agendahorarios& v) {
        QStringList textos;
        for (int i = 0; i < v.feriados->cantidad(); ++i)
            textos << v.feriados->texto(i);
        return textos;
    }

    // `agendas.dianolaborable`'s rule on the stored rows: a row of the professional whose three parts each
    // equal the date's or are 0.
    static bool cerrado(int medico, const QDate& fecha) {
        Registros rs(
            core::conexion,
            QStringLiteral("SELECT id FROM [Agenda Turnos No Se Atiende] WHERE iddoctor = ? AND "
                           "(dia = ? OR dia = 0) AND (mes = ? OR mes = 0) AND (anio = ? OR anio = 0)"),
            {medico, fecha.day(), fecha.month(), fecha.year()});
        return !rs.fin();
    }

    static QStringList historial() {
        Registros rs(core::conexion, QStringLiteral("SELECT ventana, accion FROM Historial ORDER BY id"));
        QStringList textos;
        for (; !rs.fin(); rs.moverSiguiente())
            textos << rs.valor("ventana").aTexto() + u'|' + rs.valor("accion").aTexto();
        return textos;
    }

    static int filas(int medico) {
        Registros rs(
            core::conexion,
            QStringLiteral("SELECT COUNT(*) AS n FROM [Agenda Turnos No Se Atiende] WHERE iddoctor = ?"),
            {medico});
        return static_cast<int>(rs.valor("n").aEntero());
    }
};

TEST_P(Feriados, ElDialogoSeAbreConSusListasYDeshabilitaLaVentana) {
    agendahorarios* v = abrirDesdeUsuarios(medico());
    ASSERT_NE(v, nullptr);
    v->nuevoferiado->click();
    auto* d = core::cargada<agenda::agendasnolabo>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(core::cargada<agenda::agendasnolabo2>(), nullptr);
    EXPECT_EQ(d->windowTitle(), "Día que no se atenderá");
    EXPECT_FALSE(v->isEnabled());
    ASSERT_EQ(d->dia->cantidad(), 32);
    EXPECT_EQ(d->dia->texto(0), "<Todos los días>");
    EXPECT_EQ(d->dia->texto(31), "31");
    ASSERT_EQ(d->mes->cantidad(), 13);
    EXPECT_EQ(d->mes->texto(0), "<De cada mes>");
    EXPECT_EQ(d->mes->texto(9), "Septiembre");
    ASSERT_EQ(d->anio->cantidad(), 102);
    EXPECT_EQ(d->anio->texto(0), "<De cada año>");
    EXPECT_EQ(d->anio->texto(1), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(d->anio->texto(101), QString::number(QDate::currentDate().year() + 100));
    for (const auto* lista : {d->dia, d->mes, d->anio})
        EXPECT_EQ(lista->indice(), 0);
    EXPECT_FALSE(d->todoslosmedicos->isChecked());
    d->cancelar->click();
    EXPECT_EQ(core::cargada<agenda::agendasnolabo>(), nullptr);
    EXPECT_TRUE(v->isEnabled());
    EXPECT_EQ(filas(medico()), 0);
}

TEST_P(Feriados, CadaReglaSeListaYCierraSusFechas) {
    struct Caso {
        const char* nombre;
        int dia;
        int mes;
        int anio; // a year, 0 for "<De cada año>"
        QString linea;
        QString registro; // the log's parenthesis
        std::vector<QDate> cerrados;
        std::vector<QDate> abiertos;
    };
    const std::vector<Caso> casos{
        {"every 25 December",
         25,
         12,
         0,
         "El día 25 de Diciembre de cada año.",
         "25 Diciembre <De cada año>",
         {QDate(2026, 12, 25), QDate(2031, 12, 25)},
         {QDate(2026, 12, 24), QDate(2026, 11, 25)}},
        {"all of January 2026",
         0,
         1,
         2026,
         "Todos los días de Enero de 2026.",
         "<Todos los días> Enero 2026",
         {QDate(2026, 1, 1), QDate(2026, 1, 31)},
         {QDate(2027, 1, 10), QDate(2026, 2, 1)}},
        {"31 February",
         31,
         2,
         2026,
         "El día 31 de Febrero de 2026.",
         "31 Febrero 2026",
         {},
         {QDate(2026, 2, 28), QDate(2026, 3, 31), QDate(2026, 3, 3)}},
        {"15th of every month",
         15,
         0,
         0,
         "El día 15 de cada mes de cada año.",
         "15 <De cada mes> <De cada año>",
         {QDate(2026, 4, 15), QDate(2030, 9, 15)},
         {QDate(2026, 4, 16)}},
    };
    if (QDate::currentDate().year() > 2026) GTEST_SKIP() << "the year list starts after 2026";
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        dialogos::usarGuion();
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos No Se Atiende]"));
        core::conexion.ejecutar(QStringLiteral("DELETE FROM Historial"));
        agendahorarios* v = abrirDesdeUsuarios(medico());
        ASSERT_NE(v, nullptr);
        agregar(*v, caso.dia, caso.mes, caso.anio == 0 ? 0 : posicionAnio(caso.anio));
        EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();
        EXPECT_EQ(core::cargada<agenda::agendasnolabo>(), nullptr);
        EXPECT_TRUE(v->isEnabled());
        EXPECT_EQ(lineas(*v), QStringList({caso.linea}));
        EXPECT_EQ(v->feriados->indice(), 0);
        const QString registro =
            QStringLiteral("Plantillas de Horarios|Se agregó un nuevo día No laborable (") + caso.registro +
            ").";
        EXPECT_EQ(historial(), QStringList{registro});
        for (const QDate& fecha : caso.cerrados)
            EXPECT_TRUE(cerrado(medico(), fecha)) << fecha.toString().toStdString();
        for (const QDate& fecha : caso.abiertos)
            EXPECT_FALSE(cerrado(medico(), fecha)) << fecha.toString().toStdString();
        v->descargar();
    }
}

TEST_P(Feriados, TresComodinesSeRehusanConElMensajeDeCadaGemelo) {
    struct Caso {
        const char* nombre;
        std::function<agendahorarios*()> abrir;
        QString mensaje;
    };
    const std::vector<Caso> casos{
        {"from users", [this] { return abrirDesdeUsuarios(medico()); },
         "Atención...|Debe seleccionar la fecha que no se atenderá."},
        {"from the day view", [this] { return abrirDesdeAgenda(medico()); },
         "Atención...|Debe seleccionar la/s fecha/s que no se atenderá."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        dialogos::usarGuion();
        agendahorarios* v = caso.abrir();
        ASSERT_NE(v, nullptr);
        core::plantillamodificada = 0;
        agregar(*v, 0, 0, 0);
        EXPECT_EQ(mostrados(), QStringList({caso.mensaje}));
        EXPECT_EQ(dialogos::mostrados().front().icono, dialogos::Icono::Critico);
        agenda::agendasnolabo& d = v->gemelo().noLaborable();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), d.dia);
        EXPECT_FALSE(v->isEnabled());
        EXPECT_EQ(filas(medico()), 0);
        EXPECT_EQ(core::plantillamodificada, 0);
        d.descargar();
        EXPECT_TRUE(v->isEnabled());
        v->descargar();
    }
}

TEST_P(Feriados, AplicarATodasLasAgendasGuardaUnaFilaPorProfesionalConAgenda) {
    const int soloAgenda = agregarUsuario(QStringLiteral("Agenda"), 2);
    const int secretaria = agregarUsuario(QStringLiteral("Secretaria"), 1);
    const int otro = agregarUsuario(QStringLiteral("Otro"), 0);
    agendahorarios* v = abrirDesdeUsuarios(secretaria);
    ASSERT_NE(v, nullptr);
    agregar(*v, 1, 5, 0, true);
    for (const int id : {medico(), soloAgenda, otro})
        EXPECT_EQ(filas(id), 1) << id;
    EXPECT_EQ(filas(secretaria), 0);
    EXPECT_TRUE(lineas(*v).isEmpty()) << "the window's own user is of another type";
    EXPECT_EQ(historial(),
              QStringList({"Plantillas de Horarios|Se agregó un nuevo día No laborable (1 Mayo <De "
                           "cada año>) para todas las agendas."}));
    v->descargar();

    // Each professional's row is its own: deleting one keeps the others.
    v = abrirDesdeUsuarios(otro);
    ASSERT_EQ(lineas(*v), QStringList({"El día 1 de Mayo de cada año."}));
    dialogos::usarGuion({"Si"});
    v->eliminarferiado->click();
    EXPECT_EQ(filas(otro), 0);
    EXPECT_EQ(filas(medico()), 1);
}

TEST_P(Feriados, UnaFallaAlAplicarATodasNoGuardaNingunaFilaYElDialogoQuedaAbierto) {
    const int segundo = agregarUsuario(QStringLiteral("Segundo"), 0);
    agregarUsuario(QStringLiteral("Tercero"), 2);
    prueba::rehusar(QStringLiteral("Agenda Turnos No Se Atiende"), false,
                    QStringLiteral("iddoctor = %1").arg(segundo));
    agendahorarios* v = abrirDesdeUsuarios(medico());
    ASSERT_NE(v, nullptr);
    agregar(*v, 1, 5, 0, true);
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].titulo, "Error...");
    Registros rs(core::conexion, QStringLiteral("SELECT COUNT(*) AS n FROM [Agenda Turnos No Se Atiende]"));
    EXPECT_EQ(rs.valor("n").aEntero(), 0);
    EXPECT_TRUE(historial().isEmpty());
    ASSERT_NE(core::cargada<agenda::agendasnolabo>(), nullptr);
    EXPECT_FALSE(v->isEnabled());
}

TEST_P(Feriados, UnaFechaDosVecesSeListaDosVecesYSigueCerradaHastaBorrarAmbas) {
    agendahorarios* v = abrirDesdeUsuarios(medico());
    ASSERT_NE(v, nullptr);
    agregar(*v, 25, 12, 0);
    agregar(*v, 25, 12, 0);
    EXPECT_EQ(lineas(*v),
              QStringList({"El día 25 de Diciembre de cada año.", "El día 25 de Diciembre de cada año."}));
    dialogos::usarGuion({"Si"});
    v->eliminarferiado->click();
    EXPECT_EQ(lineas(*v).size(), 1);
    EXPECT_TRUE(cerrado(medico(), QDate(2026, 12, 25)));
    dialogos::usarGuion({"Si"});
    v->eliminarferiado->click();
    EXPECT_FALSE(cerrado(medico(), QDate(2026, 12, 25)));
}

TEST_P(Feriados, ElOrdenEsAnioMesYDiaDescendentesConLosComodinesAlFinal) {
    for (const auto& [dia, mes, anio] : std::vector<std::tuple<int, int, int>>{
             {25, 12, 0}, {0, 1, 2025}, {15, 0, 0}, {3, 3, 2030}, {0, 0, 2030}, {9, 3, 2030}, {1, 1, 0}})
        agregarFila(QStringLiteral("Agenda Turnos No Se Atiende"),
                    {{"dia", dia}, {"mes", mes}, {"anio", anio}, {"iddoctor", medico()}});
    agregarFila(QStringLiteral("Agenda Turnos No Se Atiende"),
                {{"dia", 5}, {"mes", 5}, {"anio", 2040}, {"iddoctor", medico() + 1000}});
    agendahorarios* v = abrirDesdeUsuarios(medico());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(lineas(*v),
              QStringList({"El día 9 de Marzo de 2030.", "El día 3 de Marzo de 2030.",
                           "Todos los días de cada mes de 2030.", "Todos los días de Enero de 2025.",
                           "El día 25 de Diciembre de cada año.", "El día 1 de Enero de cada año.",
                           "El día 15 de cada mes de cada año."}));
}

TEST_P(Feriados, EliminarPreguntaRegistraYConListaVaciaNoHaceNada) {
    agregarFila(QStringLiteral("Agenda Turnos No Se Atiende"),
                {{"dia", 25}, {"mes", 12}, {"anio", 0}, {"iddoctor", medico()}});
    agendahorarios* v = abrirDesdeUsuarios(medico());
    ASSERT_NE(v, nullptr);
    dialogos::usarGuion({"No"});
    v->eliminarferiado->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(mostrados(), QStringList({"Atención...|¿Seguro que desea Eliminar este registro?"}));
    EXPECT_EQ(dialogos::mostrados().front().botones, dialogos::Botones::SiNo);
    EXPECT_EQ(dialogos::mostrados().front().icono, dialogos::Icono::Critico);
    EXPECT_EQ(filas(medico()), 1);
    EXPECT_TRUE(historial().isEmpty());

    dialogos::usarGuion({"Si"});
    v->eliminarferiado->click();
    EXPECT_EQ(filas(medico()), 0);
    EXPECT_TRUE(lineas(*v).isEmpty());
    EXPECT_EQ(historial(), QStringList({"Plantillas de Horarios|Se Eliminó un día No laborable (El día 25 de "
                                        "Diciembre de cada año.)."}));

    dialogos::usarGuion();
    v->eliminarferiado->click();
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(historial().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Motores, Feriados, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
