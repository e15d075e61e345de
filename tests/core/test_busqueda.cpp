#include "core/busqueda.h"
#include "platform/controles/lista.h"
#include "platform/db/formato_vb.h"
#include "support/programa_actualizado.h"

#include <QLocale>

namespace {

using platform::controles::Combo;
using platform::controles::Lista;

const QDateTime kInicio(QDate(2024, 5, 14), QTime(9, 30, 10));

class BuscarEnLista : public ::testing::Test {
protected:
    void SetUp() override {
        core::textobusquedalista.clear();
        core::horaultimatecla = 0;
        for (const char* item : {"", "Clínica Médica", "Ecografía", "Gastroenterología", "Ñandú (sala 2)"})
            lista_.agregar(QString::fromUtf8(item));
        lista_.asignarIndice(0);
    }

    // Keys typed at the given seconds after the start.
    void teclear(const std::u16string& teclas, int segundos = 0) {
        for (char16_t tecla : teclas)
            core::buscarenlista(tecla, lista_, kInicio.addSecs(segundos));
    }

    Lista lista_;
};

TEST_F(BuscarEnLista, EligeLaPrimeraQueContieneElTextoSinMayusculas) {
    struct Caso {
        const char* nombre;
        std::u16string teclas;
        int indice;
    };
    const Caso casos[] = {
        {"parte del texto, no solo el comienzo", u"gas", 3},
        {"sin importar mayusculas", u"ECO", 2},
        {"la primera que contiene", u"ca", 1},
        {"letras acentuadas y signos", u"ñandú (", 4},
        {"un blanco elige la primera no vacia", u" ", 1},
        {"sin coincidencia la seleccion queda", u"xyz", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        SetUp();
        teclear(c.teclas);
        EXPECT_EQ(lista_.indice(), c.indice);
    }
}

TEST_F(BuscarEnLista, LaPausaOElRetrocesoEmpiezanDeNuevo) {
    struct Caso {
        const char* nombre;
        int segundos; // of the second key "a" after "g"
        char16_t antes;
        QString texto;
    };
    const Caso casos[] = {
        {"mismo segundo sigue", 0, 0, "ga"},
        {"segundo siguiente sigue", 1, 0, "ga"},
        {"dos segundos empieza de nuevo", 2, 0, "a"},
        {"cambio de minuto empieza de nuevo", 50, 0, "a"},
        {"retroceso vacia y no elige", 0, 8, ""},
        {"tecla no aceptada no agrega", 0, u'/', "ga"},
        {"la u con dieresis no se acepta", 0, u'ü', "ga"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        SetUp();
        teclear(u"g");
        if (c.antes) teclear(std::u16string(1, c.antes), c.segundos);
        if (c.antes != 8) teclear(u"a", c.segundos);
        EXPECT_EQ(core::textobusquedalista, c.texto);
    }
}

TEST_F(BuscarEnLista, ElRetrocesoSoloVaciaYUnaTeclaRechazadaRenuevaLaHora) {
    teclear(u"gas");
    ASSERT_EQ(lista_.indice(), 3);
    teclear(u"\b");
    EXPECT_EQ(lista_.indice(), 3);
    EXPECT_TRUE(core::textobusquedalista.isEmpty());

    teclear(u"e", 10);
    teclear(u"/", 11); // refreshes the reading: the next key continues the search
    teclear(u"c", 12);
    EXPECT_EQ(core::textobusquedalista, "ec");
    teclear(u"/", 20); // after a pause it empties the search text like any key
    EXPECT_TRUE(core::textobusquedalista.isEmpty());
}

TEST_F(BuscarEnLista, TambienEnUnCombo) {
    Combo combo;
    for (const char* item : {"Uno", "Dos", "Tres"})
        combo.agregar(QString::fromUtf8(item));
    for (char16_t tecla : std::u16string(u"re"))
        core::buscarenlista(tecla, combo, kInicio);
    EXPECT_EQ(combo.indice(), 2);
}

class TurnosPaciente : public prueba::ProgramaActualizado {
protected:
    void SetUp() override {
        ProgramaActualizado::SetUp();
        ejecutar("DELETE FROM [Agenda Turnos]");
        ejecutar("DELETE FROM [Lista Doctores]");
        medico(5, "  Dra. Pérez ");
        medico(6, "Dr. Gómez");
        ahora_ = QDateTime(QDate::currentDate(), QTime(QTime::currentTime().hour(), 0));
    }

    static void medico(int id, const char* nombre) {
        core::conexion.ejecutar("INSERT INTO [Lista Doctores] (id, NomDoc) VALUES (?, ?)",
                                {id, QString::fromUtf8(nombre)});
    }
    void turno(int nrohc, int doctor, const QDateTime& fecha, const platform::db::Valor& llegado,
               const platform::db::Valor& atendido) {
        core::conexion.ejecutar(
            "INSERT INTO [Agenda Turnos] (NroHC, Doctor, Fecha, llegado, Atendido) VALUES (?, ?, ?, ?, ?)",
            {nrohc, doctor, fecha, llegado, atendido});
    }
    static QString linea(const QDateTime& fecha, const QString& resto = {}) {
        const QString dia = QLocale().dayName(fecha.date().dayOfWeek()).toUpper().leftJustified(10);
        return dia + platform::db::formatoVb(fecha, "dd/mm/yyyy") + " a las " +
               platform::db::formatoVb(fecha, "hh:nn") + resto;
    }

    QDateTime ahora_;
};

TEST_F(TurnosPaciente, LineasSegunModoYProfesional) {
    const QDateTime pasado = ahora_.addDays(-10);
    const QDateTime muyViejo = ahora_.addDays(-61);
    const QDateTime manana = ahora_.addDays(1);
    const QDateTime proximo = ahora_.addDays(8).addSecs(30 * 60);
    turno(40, 5, muyViejo, true, true);
    turno(40, 5, pasado, true, true);
    turno(40, 6, pasado.addSecs(3600), false, nullptr);
    turno(40, 5, manana, false, nullptr);
    turno(40, 6, proximo, false, true);             // attended: not among the upcoming ones
    turno(40, 9, proximo.addDays(1), false, false); // professional no longer exists
    turno(40, -1, proximo.addDays(2), false, false);
    turno(41, 5, manana, false, false);

    struct Caso {
        const char* nombre;
        int profesional;
        std::int16_t modo;
        QStringList lineas;
    };
    const Caso casos[] = {
        {"proximos sin atender, todos",
         0,
         0,
         {linea(manana, " con Dra. Pérez"), linea(proximo.addDays(1)), linea(proximo.addDays(2))}},
        {"proximos de un profesional", 5, 0, {linea(manana)}},
        {"proximos del medico sin identificar", -1, 0, {linea(proximo.addDays(2))}},
        {"desde 60 dias con su estado", 5, -1, {linea(pasado, " (Asistió)"), linea(manana, " (Pendiente)")}},
        {"desde 60 dias, todos",
         0,
         -1,
         {linea(pasado, " con Dra. Pérez (Asistió)"), linea(pasado.addSecs(3600), " con Dr. Gómez (Faltó)"),
          linea(manana, " con Dra. Pérez (Pendiente)"), linea(proximo, " con Dr. Gómez (Pendiente)"),
          linea(proximo.addDays(1), " (Pendiente)"), linea(proximo.addDays(2), " (Pendiente)")}},
        {"otro modo: desde ahora sin estado", 6, 3, {linea(proximo)}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(core::listarturnospaciente(40, c.profesional, c.modo), c.lineas.join("\r\n"));
    }
    EXPECT_EQ(core::listarturnospaciente(77, 0, -1), QString());
}

TEST_F(TurnosPaciente, NombresDeLosDiasEnMayusculasConAncho) {
    const QDate lunes(2099, 1, 5);
    const QStringList dias{"LUNES     ", "MARTES    ", "MIÉRCOLES ", "JUEVES    ",
                           "VIERNES   ", "SÁBADO    ", "DOMINGO   "};
    for (int i = 0; i < 7; ++i)
        turno(50, 5, QDateTime(lunes.addDays(i), QTime(8, 5)), false, false);
    const QStringList lineas = core::listarturnospaciente(50, 5, 0).split("\r\n");
    ASSERT_EQ(lineas.size(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(lineas[i], dias[i] + QDate(2099, 1, 5 + i).toString("dd/MM/yyyy") + " a las 08:05");
}

} // namespace
