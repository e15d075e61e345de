// The booking's date-and-time chooser: its modes, the single date's mark, the month calendar of free
// slots and the accept that writes the booking dialog's lines.

#include "agenda/agendanuevahora.h"
#include "agenda/agendanuevoturno.h"
#include "agenda/disponibilidad_dia.h"
#include "agenda/entorno_agenda.h"
#include "core/fechaselec.h"

#include <QTest>
#include <functional>

namespace {

using namespace prueba;
namespace dialogos = platform::dialogos;
using agenda::agendanuevahora;
using agenda::agendanuevoturno;

class NuevaHora : public EntornoAgenda {
protected:
    void SetUp() override {
        EntornoAgenda::SetUp();
        if (HasFatalFailure()) return;
        doctor_ = medico(QStringLiteral("Ana Ruiz"));
        plantilla_ = plantillaLunes(doctor_, 20);
    }
    void TearDown() override {
        core::descargarVentanas<agendanuevahora, core::fechaselec, agendanuevoturno>();
        EntornoAgenda::TearDown();
    }

    static agendanuevoturno& dialogo() { return core::ventana<agendanuevoturno>(); }

    // The chooser as the booking dialog opens it from the day view on `dia`.
    agendanuevahora& abrir(const QString& dia = QStringLiteral("02/03/2026"),
                           const QStringList& lineas = {}) {
        agendanuevoturno& d = dialogo();
        d.llamoventana->setText(QStringLiteral("1"));
        d.llamoventanaidmedico->setText(QString::number(doctor_));
        d.llamoventanafecha->setText(dia);
        for (const QString& l : lineas)
            d.listaturnos->agregar(l);
        d.mostrar();
        d.fechahora_Click();
        return core::ventana<agendanuevahora>();
    }

    static QStringList lineas() {
        QStringList l;
        for (int i = 0; i < dialogo().listaturnos->cantidad(); ++i)
            l << dialogo().listaturnos->texto(i);
        return l;
    }

    static void elegir(platform::controles::Combo& lista, const QString& texto) {
        for (int i = 0; i < lista.cantidad(); ++i)
            if (lista.texto(i) == texto) return lista.asignarIndice(i);
        FAIL() << texto.toStdString();
    }

    void noLaborable(const QDate& dia) {
        agregar("Agenda Turnos No Se Atiende",
                {{"iddoctor", doctor_}, {"dia", dia.day()}, {"mes", dia.month()}, {"anio", dia.year()}});
    }

    static QStringList textos() {
        QStringList t;
        for (const auto& m : dialogos::mostrados())
            t << m.titulo + u'|' + m.texto;
        return t;
    }

    static int boton(const agendanuevahora& h, int dia) {
        for (int i = 1; i <= agendanuevahora::kDias; ++i)
            if (h.fechadia[i]->text() == QString::number(dia)) return i;
        return 0;
    }

    int doctor_ = 0;
    int plantilla_ = 0;
};

TEST_P(NuevaHora, CadaModoHabilitaSoloSusControles) {
    agendanuevahora& h = abrir(QStringLiteral("02/03/2026"), {QStringLiteral("02/03/2026 a las 09:00")});
    EXPECT_FALSE(dialogo().isEnabled());
    ASSERT_TRUE(h.opciones[0]->isChecked());
    EXPECT_TRUE(h.hasta1->isChecked());
    EXPECT_EQ(h.diaunico->text(), QStringLiteral("02/03/2026"));
    EXPECT_EQ(h.desde->text(), QStringLiteral("02/03/2026"));
    EXPECT_EQ(h.hasta->text(), QStringLiteral("02/03/2026"));
    EXPECT_EQ(h.listaturnosintercalados->texto(0), QStringLiteral("02/03/2026 a las 09:00"));
    EXPECT_FALSE(h.frahctra->isVisible());
    for (int modo : {1, 2, 0, 2}) {
        SCOPED_TRACE(modo);
        h.opciones[modo]->click();
        for (QWidget* c :
             std::initializer_list<QWidget*>{h.diaunico, h.modifdiaunico, h.horaunico, h.minutounico})
            EXPECT_EQ(c->isEnabled(), modo == 0) << c->objectName().toStdString();
        for (QWidget* c : std::initializer_list<QWidget*>{
                 h.fechames, h.fechamesmenos, h.fechaaniomas, h.fechaactiva, h.horainter, h.agregar, h.quitar,
                 h.tituinterca, h.listaturnosintercalados, h.fechanomdia[0]})
            EXPECT_EQ(c->isEnabled(), modo == 1) << c->objectName().toStdString();
        for (QWidget* c :
             std::initializer_list<QWidget*>{h.desde, h.modifdesde, h.hasta1, h.hasta2, h.hasta, h.modifhasta,
                                             h.fradiasperiodo, h.hora, h.minu, h.soloasignar})
            EXPECT_EQ(c->isEnabled(), modo == 2) << c->objectName().toStdString();
        EXPECT_FALSE(h.diasconsecutivos->isEnabled());
        EXPECT_FALSE(h.labeldiasconsecutivos->isEnabled());
        int habilitados = 0;
        for (int i = 1; i <= agendanuevahora::kDias; ++i)
            habilitados += h.fechadia[i]->isEnabled() ? 1 : 0;
        EXPECT_EQ(habilitados, modo == 1 ? 31 : 0);
        EXPECT_TRUE(h.repetir->isEnabled());
        EXPECT_TRUE(h.guardar->isEnabled());
    }
    h.hasta2->click();
    EXPECT_FALSE(h.hasta->isEnabled());
    EXPECT_FALSE(h.modifhasta->isEnabled());
    EXPECT_TRUE(h.diasconsecutivos->isEnabled());
    EXPECT_TRUE(h.labeldiasconsecutivos->isEnabled());
    h.hasta1->click();
    EXPECT_TRUE(h.hasta->isEnabled());
    EXPECT_FALSE(h.diasconsecutivos->isEnabled());
    h.cancelar->click();
    EXPECT_TRUE(dialogo().isEnabled());
    EXPECT_EQ(lineas(), QStringList{QStringLiteral("02/03/2026 a las 09:00")});
}

TEST_P(NuevaHora, LaHoraDeLaFilaElegidaSeCopiaALosTresModos) {
    agenda::agendas& v = mostrar(doctor_, kLunes);
    // The template has no 14:35 row: one is written over the first.
    v.lista->asignarTexto(1, 1, QStringLiteral("14:35"));
    v.lista->asignarFila(1);
    agendanuevahora& h = abrir();
    for (auto [hora, minuto] : {std::pair{h.horaunico, h.minutounico}, std::pair{h.horainter, h.minuinter},
                                std::pair{h.hora, h.minu}}) {
        EXPECT_EQ(hora->texto(), QStringLiteral("14"));
        EXPECT_EQ(minuto->texto(), QStringLiteral("35"));
    }
    core::descargarVentanas<agendanuevahora>();
    v.lista->asignarTexto(1, 1, QString());
    agendanuevahora& otra = abrir();
    EXPECT_EQ(otra.horaunico->texto(), QStringLiteral("08"));
    EXPECT_EQ(otra.minutounico->texto(), QStringLiteral("00"));
    EXPECT_EQ(otra.repetir->indice(), 0);
    EXPECT_EQ(otra.diasconsecutivos->indice(), 0);
    // The calling day's button is chosen, and no button answers before the interleaved mode.
    EXPECT_TRUE(otra.fechadia[boton(otra, 2)]->isChecked());
    EXPECT_EQ(otra.fechaactiva->text(), QStringLiteral("02/03/2026"));
}

TEST_P(NuevaHora, ElCalendarioNavegaYVuelveAlDiaDeInicio) {
    agendanuevahora& h = abrir(QStringLiteral("02/03/2026"));
    h.opciones[1]->click();
    EXPECT_EQ(h.fechames->indice(), 2);
    EXPECT_EQ(h.fechaanio->text(), QStringLiteral("2026"));
    EXPECT_TRUE(h.fechadia[boton(h, 2)]->isChecked());
    EXPECT_EQ(h.fechaactiva->text(), QStringLiteral("02/03/2026"));
    h.fechamesmas->click();
    EXPECT_EQ(h.fechaactiva->text(), QStringLiteral("01/04/2026"));
    h.fechaaniomas->click();
    EXPECT_EQ(h.fechaactiva->text(), QStringLiteral("01/04/2027"));
    h.fechaanio->setText(QStringLiteral("2025"));
    h.fechames->asignarIndice(0);
    h.fechamesmenos->click();
    EXPECT_EQ(h.fechames->indice(), 11);
    EXPECT_EQ(h.fechaactiva->text(), QStringLiteral("01/12/2024"));
    h.fechamesmas->click();
    EXPECT_EQ(h.fechaactiva->text(), QStringLiteral("01/01/2025"));
    h.fechadia[boton(h, 20)]->click();
    EXPECT_EQ(h.fechaactiva->text(), QStringLiteral("20/01/2025"));
    // Switching modes keeps every mode's contents; the interleaved mode comes back to the start date.
    h.diaunico->setText(QStringLiteral("10/03/2026"));
    h.desde->setText(QStringLiteral("05/03/2026"));
    h.opciones[2]->click();
    h.opciones[1]->click();
    EXPECT_EQ(h.fechames->indice(), 2);
    EXPECT_EQ(h.fechaanio->text(), QStringLiteral("2026"));
    EXPECT_EQ(h.fechaactiva->text(), QStringLiteral("02/03/2026"));
    EXPECT_EQ(h.diaunico->text(), QStringLiteral("10/03/2026"));
    EXPECT_EQ(h.desde->text(), QStringLiteral("05/03/2026"));
}

TEST_P(NuevaHora, HoyElegidoPintaLosCincoCamposDeAmarillo) {
    const QDate hoy = QDate::currentDate();
    agendanuevahora& h = abrir(hoy.toString(QStringLiteral("dd/MM/yyyy")));
    h.opciones[1]->click();
    const auto fondos = [&h] {
        std::vector<QColor> c;
        for (QWidget* w : std::initializer_list<QWidget*>{h.fechaactiva, h.fechames, h.fechaanio, h.horainter,
                                                          h.minuinter})
            c.push_back(w->palette().color(QPalette::Window));
        return c;
    };
    EXPECT_EQ(fondos(), std::vector<QColor>(5, QColor(255, 255, 157)));
    EXPECT_TRUE(h.fechadia[boton(h, hoy.day())]->font().bold());
    h.fechadia[boton(h, hoy.day() == 1 ? 2 : 1)]->click();
    EXPECT_EQ(fondos(), std::vector<QColor>(5, QColor(255, 245, 245)));
    EXPECT_FALSE(h.fechadia[boton(h, hoy.day() == 1 ? 2 : 1)]->font().bold());
}

TEST_P(NuevaHora, MarcaDeDiaNoLaborable) {
    noLaborable(QDate(2026, 3, 9));
    const std::pair<const char*, bool> casos[] = {
        {"09/03/2026", true},  // registered non-working Monday
        {"03/03/2026", true},  // a Tuesday: no slot
        {"01/03/2027", true},  // no template valid
        {"31/02/2026", false}, // not a date
        {"16/03/2026", false}, // working Monday
        {"16/03", false},
    };
    agendanuevahora& h = abrir();
    for (const auto& [texto, marca] : casos) {
        SCOPED_TRACE(texto);
        h.diaunico->setText(QString::fromLatin1(texto));
        EXPECT_EQ(!h.nolaborable->isHidden(), marca);
    }
    EXPECT_TRUE(dialogos::mostrados().empty());
}

TEST_P(NuevaHora, LasFechasSoloTomanBarraYDigitos) {
    agendanuevahora& h = abrir();
    for (QLineEdit* campo : {h.diaunico, h.desde, h.hasta}) {
        h.opciones[campo == h.diaunico ? 0 : 2]->click();
        campo->clear();
        QTest::keyClicks(campo, QStringLiteral("1a/b2x"));
        EXPECT_EQ(campo->text(), QStringLiteral("1/2")) << campo->objectName().toStdString();
        QTest::keyClick(campo, Qt::Key_Backspace);
        EXPECT_EQ(campo->text(), QStringLiteral("1/")) << campo->objectName().toStdString();
    }
}

TEST_P(NuevaHora, LosBotonesDeFechaAbrenElSelectorSobreSuCampo) {
    agendanuevahora& h = abrir();
    for (auto [boton, campo, modo] :
         {std::tuple{h.modifdiaunico, h.diaunico, 0}, std::tuple{h.modifdesde, h.desde, 2},
          std::tuple{h.modifhasta, h.hasta, 2}}) {
        SCOPED_TRACE(campo->objectName().toStdString());
        h.opciones[modo]->click();
        boton->click();
        auto* selector = core::cargada<core::fechaselec>();
        ASSERT_NE(selector, nullptr);
        EXPECT_EQ(selector->Tag, QStringLiteral("agendanuevahora"));
        EXPECT_EQ(selector->destino.data(), campo);
        int dia = 1;
        while (selector->fechadia[dia]->text() != QStringLiteral("15"))
            ++dia;
        selector->fechadia_Click(dia);
        EXPECT_TRUE(campo->text().startsWith(QStringLiteral("15/"))) << campo->text().toStdString();
        core::descargarVentanas<core::fechaselec>();
    }
}

TEST_P(NuevaHora, SemanasDesdeElLunesYFebrero) {
    struct Caso {
        int primerDia;
        int anio, mes;
        int boton1, dias;
        const char* titulo0;
    };
    const Caso casos[] = {
        {0, 2026, 3, 1, 31, "Do"}, // 1 March 2026 is a Sunday
        {1, 2026, 3, 7, 31, "Lu"}, {0, 2024, 2, 5, 29, "Do"}, {0, 2100, 2, 2, 28, "Do"},
        {0, 2026, 8, 7, 31, "Do"}, // a 31-day month from the last column: buttons 7 to 37
    };
    agendanuevahora& h = abrir();
    h.opciones[1]->click();
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2 %3").arg(c.mes).arg(c.anio).arg(c.primerDia).toStdString());
        core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET primerdiaagendaturnos = ?"),
                                {c.primerDia});
        h.fechaanio->setText(QString::number(c.anio));
        h.fechames->asignarIndice(c.mes - 1);
        h.establecerdias();
        EXPECT_EQ(h.fechanomdia[0]->text(), QString::fromUtf8(c.titulo0));
        EXPECT_EQ(h.fechanomdia[6]->text(), c.primerDia == 1 ? QStringLiteral("Do") : QStringLiteral("Sá"));
        EXPECT_EQ(h.fechadia[c.boton1]->text(), QStringLiteral("1"));
        EXPECT_TRUE(h.fechadia[c.boton1]->isChecked());
        EXPECT_EQ(h.fechadia[c.boton1 + c.dias - 1]->text(), QString::number(c.dias));
        for (int i : {c.boton1 - 1, c.boton1 + c.dias})
            if (i >= 1 && i <= agendanuevahora::kDias) {
                EXPECT_TRUE(h.fechadia[i]->text().isEmpty()) << i;
                EXPECT_FALSE(h.fechadia[i]->isEnabled()) << i;
                EXPECT_EQ(h.fechadiaTag[i], agenda::kSinTextoDia);
            }
        EXPECT_EQ(h.fechaactiva->text(), QDate(c.anio, c.mes, 1).toString(QStringLiteral("dd/MM/yyyy")));
    }
    // The designed pitch: 390 twips between columns, 360 between rows.
    EXPECT_EQ(h.fechadia[2]->x() - h.fechadia[1]->x(), 26);
    EXPECT_EQ(h.fechadia[8]->y() - h.fechadia[1]->y(), 24);
}

TEST_P(NuevaHora, ColoresYTextosDeUnDiaDelCalendario) {
    const QDate lunes = kLunes;
    struct Caso {
        const char* nombre;
        std::map<QString, QString> horas;
        std::vector<std::pair<const char*, int>> filas; // time, patient
        Campos limites;
        QColor color;
        QString texto; // empty: not compared
        QString termina;
    };
    const std::map<QString, QString> ambas = {
        {"LuMaDesde", "08:00"}, {"LuMaHasta", "10:00"}, {"LuTaDesde", "14:00"}, {"LuTaHasta", "15:00"}};
    const int b = agenda::turnos::kBloqueado;
    const std::vector<std::pair<const char*, int>> llenas = {{"08:00", 7}, {"08:30", 7}, {"09:00", 7},
                                                             {"09:30", 7}, {"14:00", 7}, {"14:30", 7}};
    auto conSobreturno = llenas;
    conSobreturno.push_back({"08:00", 8});
    const Campos opcion11 = {{"diarojoparasobreturnoscompleto", 1}, {"cantidadsobreturnoshora", 1}};
    const Campos opcionSinLimite = {{"diarojoparasobreturnoscompleto", 1}};
    const Campos opcionCero = {
        {"diarojoparasobreturnoscompleto", 1}, {"cantidadsobreturnoshora", 0}, {"cantidadsobreturnos", 0}};
    std::vector<std::pair<const char*, int>> muchos = llenas;
    for (int i = 0; i < 8; ++i)
        muchos.push_back({"09:00", 8});
    const std::vector<Caso> casos = {
        {"ejemplo",
         ambas,
         {{"08:30", 7}, {"09:00", 7}, {"09:00", 8}, {"09:15", 9}, {"14:00", b}},
         {},
         agenda::colores::kDiaConTurnos,
         QStringLiteral(
             " 08:00\r\n  08:30  Ocupado\r\n  09:00  Ocupado\r\n  09:00  Ocupado !!\r\n"
             "  09:15  Ocupado !!\r\n  09:30\r\n  >>>>> TOTAL: 4\r\n-------------------------------\r\n"
             "  14:00  ========\r\n  14:30\r\n  >>>>> TOTAL: 0"),
         {}},
        {"vacio",
         ambas,
         {},
         {},
         agenda::colores::kDiaLibre,
         {},
         QStringLiteral(
             "TOTAL: 0\r\n-------------------------------\r\n  14:00\r\n  14:30\r\n  >>>>> TOTAL: 0")},
        {"lleno sin opcion", ambas, llenas, {}, agenda::colores::kDiaCompleto, {}, {}},
        {"lleno por turno 1", ambas, llenas, opcion11, agenda::colores::kDiaConTurnos, {}, {}},
        {"por turno 1 alcanzado", ambas, muchos, opcion11, agenda::colores::kDiaCompleto, {}, {}},
        {"sin limites", ambas, muchos, opcionSinLimite, agenda::colores::kDiaConTurnos, {}, {}},
        {"limites cero", ambas, llenas, opcionCero, agenda::colores::kDiaCompleto, {}, {}},
        {"bloqueado y turno",
         ambas,
         {{"08:00", b}, {"08:00", 7}},
         {},
         agenda::colores::kDiaConTurnos,
         {},
         {}},
        {"solo manana",
         {{"LuMaDesde", "08:00"}, {"LuMaHasta", "09:00"}},
         {{"08:00", 7}, {"20:00", 8}},
         {},
         agenda::colores::kDiaConTurnos,
         QStringLiteral(" 08:00  Ocupado\r\n  08:30\r\n  20:00  Ocupado !!\r\n  >>>>> TOTAL: 2"),
         {}},
        {"solo tarde",
         {{"LuTaDesde", "14:00"}, {"LuTaHasta", "15:00"}},
         {{"14:30", 7}},
         {},
         agenda::colores::kDiaConTurnos,
         QStringLiteral(" 14:00\r\n  14:30  Ocupado\r\n  >>>>> TOTAL: 1"),
         {}},
        {"tarde sin turnos",
         {{"LuMaDesde", "08:00"}, {"LuMaHasta", "09:00"}, {"LuTaDesde", "14:00"}, {"LuTaHasta", "14:00"}},
         {{"08:00", 7}},
         {},
         agenda::colores::kDiaConTurnos,
         QStringLiteral(" 08:00  Ocupado\r\n  08:30\r\n  >>>>> TOTAL: 0"),
         {}},
    };
    agendanuevahora& h = abrir();
    h.opciones[1]->click();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos Horarios]"));
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos]"));
        Campos campos = c.limites;
        campos.emplace("durtur2", 30);
        plantilla(doctor_, QDate(2026, 1, 1), QDate(2026, 12, 31), c.horas, campos);
        for (const auto& [hora, nrohc] : c.filas)
            turno(doctor_, en(lunes, hora), nrohc);
        h.establecerdias();
        const int i = boton(h, lunes.day());
        EXPECT_EQ(h.fechadia[i]->palette().color(QPalette::Button), c.color);
        if (!c.texto.isEmpty()) {
            EXPECT_EQ(h.fechadiaTag[i], c.texto);
        }
        if (!c.termina.isEmpty()) {
            EXPECT_TRUE(h.fechadiaTag[i].endsWith(c.termina)) << h.fechadiaTag[i].toStdString();
        }
        if (QString(c.nombre) == QStringLiteral("bloqueado y turno")) {
            EXPECT_TRUE(
                h.fechadiaTag[i].startsWith(QStringLiteral(" 08:00  ========\r\n  08:00  Ocupado !!")));
        }
    }
    // A non-working day shows blue with its text; the hover panel names the day and shows the text.
    const int martes = boton(h, 3);
    EXPECT_EQ(h.fechadia[martes]->palette().color(QPalette::Button), agenda::colores::kDiaNoLaborable);
    h.mostrar();
    h.fechadia_MouseMove(martes);
    EXPECT_EQ(h.hcdi->text(), QStringLiteral("3 de Marzo"));
    EXPECT_EQ(h.hctra->text(), QStringLiteral("\r\n  No hay plantilla\r\n  de turnos.\r\n"));
    EXPECT_TRUE(h.frahctra->isVisible());
    const QPoint esquina =
        h.fechadia[martes]->mapTo(&h, QPoint(h.fechadia[martes]->width(), h.fechadia[martes]->height()));
    EXPECT_EQ(h.frahctra->pos(), esquina - QPoint(2, 2));
    // A panel too tall to hang from its button is lifted to end 500 twips above the window's bottom.
    const int ultimo = boton(h, 31);
    h.fechadiaTag[ultimo] = QStringList(40, QStringLiteral("  09:00  Ocupado")).join(QStringLiteral("\r\n"));
    h.fechadia_MouseMove(ultimo);
    EXPECT_EQ(h.frahctra->y() + h.frahctra->height(), h.height() - 33);
}

TEST_P(NuevaHora, CadaValidacionConSuMensajeYSuFoco) {
    const QString formato = QStringLiteral("\rEl Formato de Fecha debe ser dd/mm/aaaa");
    const QString fechaError = QStringLiteral("ERROR en la fecha...|");
    struct Caso {
        const char* nombre;
        int modo;
        const char* diaunico;
        const char* desde;
        const char* hasta;
        bool durante;
        QString esperado;
        const char* foco; // empty: not compared
    };
    const std::vector<Caso> casos = {
        {"sin fecha", 0, "  ", "", "", false, QStringLiteral("Aviso...|Debe ingresar la Fecha del Turno."),
         "diaunico"},
        {"fecha invalida", 0, "31/02/2026", "", "", false,
         fechaError + QStringLiteral("ERROR en la Fecha del Turno.") + formato, "diaunico"},
        {"no laborable", 0, "03/03/2026", "", "", false,
         QStringLiteral("Aviso...|La fecha seleccionada NO corresponde a un día laborable."), ""},
        {"fuera de plantilla", 0, "02/03/2026", "", "", false,
         QStringLiteral(
             "Aviso...|La hora seleccionada NO corresponde a un horario de la plantilla de turnos."),
         ""},
        {"lista vacia", 1, "", "", "", false,
         QStringLiteral("ERROR...|Debe seleccionar la fecha y hora de al menos un turno."), ""},
        {"sin desde", 2, "", "", "02/03/2026", false,
         QStringLiteral("Aviso...|Debe ingresar la Fecha Inicial del Turno."), "desde"},
        {"desde invalida", 2, "", "32/03/2026", "02/03/2026", false,
         fechaError + QStringLiteral("ERROR en la Fecha Inicial del Turno.") + formato, "desde"},
        {"sin hasta", 2, "", "02/03/2026", "", false,
         QStringLiteral("Aviso...|Debe ingresar la Fecha Final del Turno."), "hasta"},
        {"hasta invalida con durante", 2, "", "02/03/2026", "30/02/2026", true,
         fechaError + QStringLiteral("ERROR en la Fecha Final del Turno.") + formato,
         ""}, // the disabled box cannot take the focus
        {"hasta antes de desde", 2, "", "09/03/2026", "02/03/2026", false,
         QStringLiteral("Aviso...|La Fecha Final del Turno no puede ser anterior a la Fecha Inicial."),
         "hasta"},
    };
    core::conexion.ejecutar(
        QStringLiteral("UPDATE [Agenda Turnos Horarios] SET solosobreturnoshoraplanilla = ?"),
        {core::valorverdadero});
    const QString previa = QStringLiteral("16/03/2026 a las 10:00");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogos::usarGuion();
        agendanuevahora& h = abrir(QStringLiteral("02/03/2026"), {previa});
        h.opciones[c.modo]->click();
        h.listaturnosintercalados->limpiar();
        h.diaunico->setText(QString::fromLatin1(c.diaunico));
        elegir(*h.minutounico, QStringLiteral("05"));
        h.desde->setText(QString::fromLatin1(c.desde));
        h.hasta->setText(QString::fromLatin1(c.hasta));
        (c.durante ? h.hasta2 : h.hasta1)->click();
        h.guardar->click();
        EXPECT_EQ(textos(), QStringList{c.esperado});
        ASSERT_FALSE(dialogos::mostrados().empty());
        EXPECT_EQ(dialogos::mostrados().front().icono, dialogos::Icono::Critico);
        if (*c.foco) {
            EXPECT_EQ(h.focusWidget() ? h.focusWidget()->objectName() : QString(),
                      QString::fromLatin1(c.foco));
        }
        EXPECT_EQ(core::cargada<agendanuevahora>(), &h);
        EXPECT_EQ(lineas(), QStringList{previa});
        core::descargarVentanas<agendanuevahora, agendanuevoturno>();
    }
}

TEST_P(NuevaHora, CadaModoEscribeSusLineas) {
    noLaborable(QDate(2026, 3, 9));
    turno(doctor_, en(QDate(2026, 3, 16), "09:20"), agenda::turnos::kBloqueado);
    plantilla(doctor_, QDate(2025, 1, 1), QDate(2025, 12, 31),
              {{"MiMaDesde", "09:00"}, {"MiMaHasta", "12:00"}});
    using Preparar = std::function<void(agendanuevahora&)>;
    const auto periodo = [this](const char* desde, const char* hasta, std::vector<int> dias, const char* hora,
                                const char* minuto, bool solo) {
        return [=, this](agendanuevahora& h) {
            h.opciones[2]->click();
            h.desde->setText(QString::fromLatin1(desde));
            h.hasta->setText(QString::fromLatin1(hasta));
            for (int d : dias)
                h.diasperiodo[d]->setChecked(true);
            elegir(*h.hora, QString::fromLatin1(hora));
            elegir(*h.minu, QString::fromLatin1(minuto));
            h.soloasignar->setChecked(solo);
        };
    };
    struct Caso {
        const char* nombre;
        Preparar preparar;
        QStringList esperadas;
    };
    const std::vector<Caso> casos = {
        {"unico",
         [this](agendanuevahora& h) {
             h.diaunico->setText(QStringLiteral("05/03/2025"));
             elegir(*h.horaunico, QStringLiteral("09"));
             elegir(*h.minutounico, QStringLiteral("05"));
         },
         {QStringLiteral("05/03/2025 a las 09:05")}},
        {"repetir 3",
         [this](agendanuevahora& h) {
             elegir(*h.horaunico, QStringLiteral("10"));
             h.repetir->asignarIndice(3);
         },
         {QStringLiteral("02/03/2026 a las 10:00"), QStringLiteral("02/03/2026 a las 10:20"),
          QStringLiteral("02/03/2026 a las 10:40"), QStringLiteral("02/03/2026 a las 11:00")}},
        {"ningun dia elegido", periodo("02/03/2026", "30/03/2026", {}, "10", "00", false), {}},
        {"hasta el mismo dia",
         periodo("02/03/2026", "02/03/2026", {2}, "10", "00", false),
         {QStringLiteral("02/03/2026 a las 10:00")}},
        {"hasta salta el no laborable",
         periodo("02/03/2026", "16/03/2026", {1, 2, 3}, "10", "00", false),
         {QStringLiteral("02/03/2026 a las 10:00"), QStringLiteral("16/03/2026 a las 10:00")}},
        {"durante 3 lunes",
         [&](agendanuevahora& h) {
             periodo("02/03/2026", "02/03/2026", {2}, "10", "00", false)(h);
             h.hasta2->click();
             h.diasconsecutivos->asignarIndice(2);
         },
         {QStringLiteral("02/03/2026 a las 10:00"), QStringLiteral("16/03/2026 a las 10:00"),
          QStringLiteral("23/03/2026 a las 10:00")}},
        {"solo en horario: fin de la manana",
         periodo("02/03/2026", "16/03/2026", {2}, "12", "00", true),
         {QStringLiteral("02/03/2026 a las 12:00"), QStringLiteral("16/03/2026 a las 12:00")}},
        {"solo en horario: entre ventanas", periodo("02/03/2026", "16/03/2026", {2}, "13", "00", true), {}},
        {"solo en horario: bloqueado",
         periodo("02/03/2026", "16/03/2026", {2}, "09", "20", true),
         {QStringLiteral("02/03/2026 a las 09:20")}},
        {"sin solo en horario: bloqueado",
         periodo("02/03/2026", "16/03/2026", {2}, "09", "20", false),
         {QStringLiteral("02/03/2026 a las 09:20"), QStringLiteral("16/03/2026 a las 09:20")}},
        {"sin solo en horario",
         periodo("02/03/2026", "16/03/2026", {2}, "13", "00", false),
         {QStringLiteral("02/03/2026 a las 13:00"), QStringLiteral("16/03/2026 a las 13:00")}},
        {"intercalados sin el dia que dejo de atender",
         [](agendanuevahora& h) {
             h.opciones[1]->click();
             h.listaturnosintercalados->agregar(QStringLiteral("23/03/2026 a las 15:40"));
         },
         {QStringLiteral("16/03/2026 a las 10:00"), QStringLiteral("23/03/2026 a las 15:40")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogos::usarGuion();
        agendanuevahora& h = abrir(QStringLiteral("02/03/2026"), {QStringLiteral("09/03/2026 a las 10:00"),
                                                                  QStringLiteral("16/03/2026 a las 10:00")});
        c.preparar(h);
        h.guardar->click();
        EXPECT_TRUE(dialogos::mostrados().empty()) << textos().join(u'\n').toStdString();
        EXPECT_EQ(core::cargada<agendanuevahora>(), nullptr);
        EXPECT_TRUE(dialogo().isEnabled());
        EXPECT_EQ(lineas(), c.esperadas);
        for (const QString& l : lineas())
            EXPECT_EQ(l.size(), 22);
        core::descargarVentanas<agendanuevoturno>();
    }
}

TEST_P(NuevaHora, LosTurnosSiguientesPasanLaMedianoche) {
    // Monday's slots last 20 minutes, Tuesday's 30 from midnight.
    plantilla(
        doctor_, QDate(2026, 1, 1), QDate(2026, 12, 31),
        {{"LuMaDesde", "09:00"}, {"LuMaHasta", "12:00"}, {"MaMaDesde", "00:00"}, {"MaMaHasta", "01:00"}},
        {{"durtur3", 30}});
    agendanuevahora& h = abrir();
    elegir(*h.horaunico, QStringLiteral("23"));
    elegir(*h.minutounico, QStringLiteral("40"));
    h.repetir->asignarIndice(3);
    h.guardar->click();
    EXPECT_EQ(
        lineas(),
        (QStringList{QStringLiteral("02/03/2026 a las 23:40"), QStringLiteral("03/03/2026 a las 00:00"),
                     QStringLiteral("03/03/2026 a las 00:30"), QStringLiteral("03/03/2026 a las 01:00")}));
}

TEST_P(NuevaHora, SoloHorasDePlantillaAlAgregarYQuitar) {
    agendanuevahora& h = abrir();
    h.opciones[1]->click();
    elegir(*h.horainter, QStringLiteral("09"));
    elegir(*h.minuinter, QStringLiteral("05"));
    h.agregar->click(); // without the template option any time is taken
    core::conexion.ejecutar(
        QStringLiteral("UPDATE [Agenda Turnos Horarios] SET solosobreturnoshoraplanilla = ?"),
        {core::valorverdadero});
    h.agregar->click();
    EXPECT_EQ(textos(),
              QStringList{QStringLiteral(
                  "Aviso...|La hora seleccionada NO corresponde a un horario de la plantilla de turnos.")});
    elegir(*h.minuinter, QStringLiteral("20"));
    h.agregar->click();
    h.agregar->click(); // the same line twice
    h.fechadia[boton(h, 3)]->click();
    dialogos::usarGuion();
    h.agregar->click();
    EXPECT_EQ(textos(), QStringList{QStringLiteral(
                            "Aviso...|La fecha seleccionada NO corresponde a un día laborable.")});
    ASSERT_EQ(h.listaturnosintercalados->cantidad(), 3);
    EXPECT_EQ(h.listaturnosintercalados->texto(0), QStringLiteral("02/03/2026 a las 09:05"));
    EXPECT_EQ(h.listaturnosintercalados->texto(2), QStringLiteral("02/03/2026 a las 09:20"));
    EXPECT_EQ(h.listaturnosintercalados->indice(), 2);
    h.listaturnosintercalados->asignarIndice(0);
    h.quitar->click();
    h.listaturnosintercalados->asignarIndice(-1);
    h.quitar->click();
    EXPECT_EQ(h.listaturnosintercalados->cantidad(), 2);
    EXPECT_EQ(h.listaturnosintercalados->texto(0), QStringLiteral("02/03/2026 a las 09:20"));
}

TEST_P(NuevaHora, UnaFallaEnMedioDelPeriodoDejaLaListaComoEstaba) {
    std::map<QString, QString> horas;
    for (const char* d : {"Do", "Lu", "Ma", "Mi", "Ju", "Vi", "Sa"}) {
        horas[QString::fromLatin1(d) + QStringLiteral("MaDesde")] = QStringLiteral("09:00");
        horas[QString::fromLatin1(d) + QStringLiteral("MaHasta")] = QStringLiteral("12:00");
    }
    plantilla(doctor_, QDate(9999, 12, 1), QDate(9999, 12, 31), horas);
    const QString previa = QStringLiteral("02/03/2026 a las 09:00");
    struct Caso {
        const char* nombre;
        const char* desde;
        const char* hasta;
        bool durante;
    };
    // Three days are accepted before the period runs past the last date; a range beyond 16 bits of days.
    for (const Caso& c : {Caso{"durante", "29/12/9999", "29/12/9999", true},
                          Caso{"hasta", "01/01/2000", "01/01/2100", false}}) {
        SCOPED_TRACE(c.nombre);
        dialogos::usarGuion();
        agendanuevahora& h = abrir(QStringLiteral("02/03/2026"), {previa});
        h.opciones[2]->click();
        h.desde->setText(QString::fromLatin1(c.desde));
        h.hasta->setText(QString::fromLatin1(c.hasta));
        for (int d = 1; d <= 7; ++d)
            h.diasperiodo[d]->setChecked(true);
        if (c.durante) {
            h.hasta2->click();
            h.diasconsecutivos->asignarIndice(4);
        }
        h.guardar->click();
        EXPECT_EQ(textos(), QStringList{QStringLiteral("Error...|(6) Desbordamiento")});
        EXPECT_EQ(core::cargada<agendanuevahora>(), &h);
        EXPECT_EQ(lineas(), QStringList{previa});
        core::descargarVentanas<agendanuevahora, agendanuevoturno>();
    }
}

TEST_P(NuevaHora, UnaFallaAlProbarElDiaMuestraElErrorYNoCierra) {
    const QString previa = QStringLiteral("16/03/2026 a las 10:00");
    agendanuevahora& h = abrir(QStringLiteral("02/03/2026"), {previa});
    core::conexion.ejecutar(QStringLiteral("DROP TABLE [Agenda Turnos No Se Atiende]"));
    h.guardar->click();
    h.opciones[1]->click();
    h.agregar->click();
    const auto& mostrados = dialogos::mostrados();
    ASSERT_EQ(mostrados.size(), 2u);
    for (const auto& m : mostrados) {
        EXPECT_EQ(m.titulo, QStringLiteral("Error..."));
        EXPECT_TRUE(m.texto.startsWith(u'(')) << m.texto.toStdString();
    }
    EXPECT_EQ(core::cargada<agendanuevahora>(), &h);
    EXPECT_EQ(h.listaturnosintercalados->cantidad(), 1);
    EXPECT_EQ(lineas(), QStringList{previa});
}

INSTANTIATE_TEST_SUITE_P(Motores, NuevaHora, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
