// The obstetric record: opening, the pregnancy list, loading a pregnancy into the tabs, clearing,
// and closing.

#include "obstetrics/entorno_obstetricia.h"

#include <QApplication>
#include <QTest>
#include <optional>

namespace prueba {
namespace {

using obstetrics::Clase;
using obstetrics::Opciones;
using platform::controles::Combo;

class Ficha : public EntornoObstetricia {};

// The text of the chosen button of a group; empty when none is chosen.
QString elegida(const Opciones& grupo) {
    const int k = obstetrics::opcionElegida(grupo);
    return k == 0 ? QString() : grupo[static_cast<std::size_t>(k)]->text();
}

QStringList entradas(const Combo& combo) {
    QStringList textos;
    for (int i = 0; i < combo.cantidad(); ++i)
        textos << combo.texto(i);
    return textos;
}

// What a field shows, by its kind: the text, the chosen code, the entry or the tick.
QString mostrado(const obstetrics::Campo& campo) {
    if (auto* c = std::get_if<QLineEdit*>(&campo.control)) return (*c)->text();
    if (auto* t = std::get_if<QPlainTextEdit*>(&campo.control)) return (*t)->toPlainText();
    if (auto* l = std::get_if<Combo*>(&campo.control)) return QString::number((*l)->indice());
    if (auto* k = std::get_if<QCheckBox*>(&campo.control))
        return (*k)->isChecked() ? QStringLiteral("x") : "";
    return QString::number(obstetrics::opcionElegida(*std::get<Opciones*>(campo.control)));
}

// What a cleared field shows.
QString vacio(const obstetrics::Campo& campo) {
    if (std::holds_alternative<Combo*>(campo.control) || std::holds_alternative<Opciones*>(campo.control))
        return QStringLiteral("0");
    return {};
}

struct Caso {
    const char* nombre;
    std::vector<std::pair<int, std::optional<int>>> embarazos; // number, FinEmba (none: null)
    const char* elegido;
    bool nuevo;
};

TEST_P(Ficha, EligeElPrimerAbiertoOElUltimoYHabilitaPorLaListaEntera) {
    const Caso casos[] = {
        {"ninguno", {}, "No Hay", true},
        {"1 y 2 finalizados, 3 abierto", {{1, -1}, {2, -1}, {3, 0}}, "3", false},
        {"todos finalizados", {{1, -1}, {2, -1}}, "2", true},
        {"abierto bajo uno finalizado", {{1, 0}, {2, -1}}, "1", false},
        {"dos abiertos", {{1, 0}, {2, 0}}, "1", false},
        {"FinEmba nulo", {{1, -1}, {2, std::nullopt}}, "2", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        fijar(QStringLiteral("DELETE FROM [Pacientes Embarazos]"));
        for (const auto& [nro, fin] : caso.embarazos) {
            embarazo(nro);
            if (!fin) {
                fijar(QStringLiteral("UPDATE [Pacientes Embarazos] SET FinEmba = NULL WHERE NroEmba = %1")
                          .arg(nro));
            } else if (*fin != 0) {
                fijar(QStringLiteral("UPDATE [Pacientes Embarazos] SET FinEmba = %1 WHERE NroEmba = %2")
                          .arg(*fin)
                          .arg(nro));
            }
        }
        ficha().setEnabled(true);
        fichaobs& f = abrir();
        ASSERT_TRUE(f.isVisible());
        EXPECT_FALSE(ficha().isEnabled());
        EXPECT_EQ(f.lista->texto(), QString::fromUtf8(caso.elegido));
        EXPECT_EQ(f.nuevo->isEnabled(), caso.nuevo);
        const bool hay = !caso.embarazos.empty();
        for (QWidget* w : std::initializer_list<QWidget*>{f.guardar, f.listab, f.botgrafi, f.finemba})
            EXPECT_EQ(w->isEnabled(), hay) << w->objectName().toStdString();
        EXPECT_TRUE(f.certifi->isEnabled());
        EXPECT_TRUE(f.ayuda->isEnabled());
        EXPECT_EQ(f.listab->pestanaActual(), 0);
        if (!hay) {
            EXPECT_EQ(f.lista->datoItem(0), 1);
            EXPECT_EQ(f.estaemba->text(), QString());
            EXPECT_EQ(f.fum->text(), QString());
        }
        f.descargar();
        EXPECT_TRUE(ficha().isEnabled());
    }
    EXPECT_TRUE(dialogos::mostrados().empty());
}

TEST_P(Ficha, ElegirUnFinalizadoNoHabilitaNuevoMientrasHayaUnoAbierto) {
    embarazo(1, {{"FinEmba", -1}, {"FechaParto", QDate(2023, 5, 2)}});
    embarazo(2, {{"FinEmba", -1}});
    embarazo(3);
    fichaobs& f = abrir();
    EXPECT_EQ(f.estaemba->text(), QStringLiteral("Embarazo sin Finalizar"));
    f.lista->asignarIndice(0);
    EXPECT_EQ(f.estaemba->text(), QStringLiteral("Embarazo Finalizado"));
    EXPECT_EQ(f.fppfum->text(), QStringLiteral("02/05/2023"));
    EXPECT_FALSE(f.nuevo->isEnabled());
}

struct Riesgo {
    QDate hoy;
    const char* nacimiento;
    const char* rotulo; // nullptr: hidden
};

TEST_P(Ficha, EdadYRiesgoPorMesesDeCalendario) {
    const Riesgo casos[] = {
        {QDate(2024, 3, 15), "01/04/2008", "Menor de 16 años"}, // 191 months
        {QDate(2024, 3, 15), "31/03/2008", nullptr},            // 192
        {QDate(2024, 3, 15), "15/03/1989", nullptr},            // 420
        {QDate(2024, 3, 15), "28/02/1989", "Mayor de 35 años"}, // 421
        {QDate(2024, 1, 31), "29/02/2008", "Menor de 16 años"}, // 191
        {QDate(2024, 2, 1), "29/02/2008", nullptr},             // 192
        {QDate(2024, 3, 15), "16/03/2024", nullptr},            // born after today
    };
    for (const Riesgo& caso : casos) {
        SCOPED_TRACE(caso.nacimiento);
        fijarHoy(caso.hoy);
        ficha().setEnabled(true);
        ficha().fecnac->setText(QString::fromUtf8(caso.nacimiento));
        fichaobs& f = abrir();
        EXPECT_EQ(f.edad->text(), core::calcularedad(core::textoafecha(ficha().fecnac->text()), caso.hoy));
        EXPECT_EQ(f.mayormenor->isVisibleTo(&f), caso.rotulo != nullptr);
        if (caso.rotulo) {
            EXPECT_EQ(f.mayormenor->text(), QString::fromUtf8(caso.rotulo));
        }
        f.descargar();
    }
    ficha().setEnabled(true);
    ficha().fecnac->setText(QStringLiteral("32/13/2000"));
    fichaobs& f = abrir();
    EXPECT_EQ(f.edad->text(), QString());
    EXPECT_EQ(f.mayormenor->text(), QString());
    EXPECT_FALSE(f.mayormenor->isVisibleTo(&f));
}

// Every column of a finished pregnancy set; option groups get codes that differ from column to
// column.
Fila filaCompleta() {
    Fila fila{
        {"FinEmba", -1},
        {"FechaParto", QDateTime(QDate(2024, 10, 8), QTime(10, 30))},
        {"FUM", QDate(2024, 1, 1)},
        {"fppeco", QDate(2024, 10, 15)},
        {"CantiFeto", 3},
        {"PesoHabi", 65.5},
        {"talla", 1.6},
        {"imc", 25.4},
        {"lugarparto", QStringLiteral("  Hospital Central  ")},
        {"mesdosis1", QStringLiteral("3")},
        {"mesdosis2", QStringLiteral("5")},
        {"antirubeola", 2},
        {"hctomenos20", QStringLiteral(" 35 ")},
        {"hctomas20", QStringLiteral("36")},
        {"hb0", QStringLiteral("11,5")},
        {"hb1", QStringLiteral("10")},
        {"hb110", -1},
        {"hb111", 0},
        {"glu0", QStringLiteral("90")},
        {"glu1", QStringLiteral("110")},
        {"glu1050", 0},
        {"glu1051", -1},
        {"ptgomenos20", QStringLiteral("120")},
        {"ptgomas20", QStringLiteral("140")},
        {"detaanteper", QStringLiteral("  anemia leve\r\nen 2019  ")},
        {"detaantefami", QStringLiteral("madre diabética")},
        {"fechaultiemba", QDate(2021, 6, 30)},
        {"antepesoulti", 4},
        {"detaanteobste", QStringLiteral("cesárea")},
        {"fracameto", 6},
        {"observaciones", QStringLiteral("   con blancos al comienzo")},
        {"tsh", 2},
        {"creatinina", 1},
    };
    return fila;
}

TEST_P(Ficha, CargaCadaColumnaEnSuControl) {
    fijar(QStringLiteral("UPDATE [Pacientes] SET GrupoSanguineo = 3, FactorSanguineo = 2 WHERE NroHC = 25"));
    embarazo(1, filaCompleta());
    // The option groups, each with a code of its own range.
    int n = 0;
    std::map<QString, int> codigos;
    {
        fichaobs& muestra = core::ventana<fichaobs>();
        for (const obstetrics::Campo& c : muestra.campos()) {
            if (c.clase != Clase::Opcion) continue;
            const int botones = static_cast<int>(std::get<Opciones*>(c.control)->size()) - 1;
            const int codigo = n++ % botones + 1;
            codigos[QString::fromUtf8(c.columna)] = codigo;
            fijar(QStringLiteral("UPDATE [Pacientes Embarazos] SET %1 = %2")
                      .arg(QString::fromUtf8(c.columna))
                      .arg(codigo));
        }
        muestra.descargar();
    }
    fijar(QStringLiteral("UPDATE [Pacientes Embarazos] SET tp = NULL"));

    fichaobs& f = abrir();
    EXPECT_EQ(f.gruposangui->texto(), QStringLiteral("AB"));
    EXPECT_EQ(f.factorsangui->texto(), QStringLiteral("RH-"));
    EXPECT_EQ(f.estaemba->text(), QStringLiteral("Embarazo Finalizado"));
    EXPECT_EQ(f.fumfg->text(), QStringLiteral("F.G.:"));
    EXPECT_EQ(f.fppft->text(), QStringLiteral("Fecha de Parto:"));
    EXPECT_EQ(f.fppfum->text(), QStringLiteral("08/10/2024"));
    EXPECT_EQ(f.fum->text(), QStringLiteral("01/01/2024"));
    EXPECT_EQ(f.fppeco->text(), QStringLiteral("15/10/2024"));
    EXPECT_EQ(f.embarcanti->texto(), QStringLiteral("3"));
    EXPECT_TRUE(f.embarcanti->isEnabled());
    EXPECT_EQ(entradas(*f.lisfeto),
              QStringList({QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 3")}));
    EXPECT_EQ(f.lisfeto->indice(), 0);
    EXPECT_EQ(f.pesohabi->text(), QStringLiteral("65,5"));
    EXPECT_EQ(f.talla->text(), QStringLiteral("1,6"));
    EXPECT_EQ(f.imc->text(), QStringLiteral("25,4"));
    EXPECT_EQ(f.lugarparto->text(), QStringLiteral("Hospital Central"));
    EXPECT_EQ(f.mesdosis1->text(), QStringLiteral("3"));
    EXPECT_EQ(f.antirubeola->texto(), QStringLiteral("Embarazo"));
    EXPECT_EQ(f.hcto[0]->text(), QStringLiteral("35"));
    EXPECT_EQ(f.hcto[1]->text(), QStringLiteral("36"));
    EXPECT_EQ(f.hb0->text(), QStringLiteral("11,5"));
    EXPECT_EQ(f.hb1->text(), QStringLiteral("10"));
    EXPECT_TRUE(f.hb11[0]->isChecked());
    EXPECT_FALSE(f.hb11[1]->isChecked());
    EXPECT_FALSE(f.glu105[0]->isChecked());
    EXPECT_TRUE(f.glu105[1]->isChecked());
    EXPECT_EQ(f.glu[1]->text(), QStringLiteral("110"));
    EXPECT_EQ(f.ptgo[0]->text(), QStringLiteral("120"));
    EXPECT_EQ(f.ptgo[1]->text(), QStringLiteral("140"));
    EXPECT_EQ(f.detaanteper->toPlainText(), QStringLiteral("anemia leve\nen 2019"));
    EXPECT_EQ(f.detaantefami->toPlainText(), QStringLiteral("madre diabética"));
    EXPECT_EQ(f.fechaultiemba->text(), QStringLiteral("30/06/2021"));
    EXPECT_EQ(f.antepesoulti->texto(), QStringLiteral(" >= 4500 grs."));
    EXPECT_EQ(f.fracameto->texto(), QStringLiteral("Natural"));
    EXPECT_EQ(f.observaciones->toPlainText(), QStringLiteral("   con blancos al comienzo"));
    EXPECT_EQ(elegida(f.tsh), QStringLiteral("Anormal"));
    EXPECT_EQ(elegida(f.creatinina), QStringLiteral("Normal"));
    EXPECT_EQ(elegida(f.tp), QString());
    for (const auto& [columna, codigo] : codigos) {
        SCOPED_TRACE(columna.toStdString());
        const auto& campo =
            *std::find_if(f.campos().begin(), f.campos().end(), [&](const obstetrics::Campo& c) {
                return columna == QString::fromUtf8(c.columna);
            });
        EXPECT_EQ(obstetrics::opcionElegida(*std::get<Opciones*>(campo.control)), codigo);
    }
    // Code 1 reads "Si" among the antecedents and "No" among the habits.
    obstetrics::elegirOpcion(f.anteanemia, 1);
    obstetrics::elegirOpcion(f.fumaacti1, 1);
    EXPECT_EQ(elegida(f.anteanemia), QStringLiteral("Si"));
    EXPECT_EQ(elegida(f.fumaacti1), QStringLiteral("No"));
    EXPECT_TRUE(dialogos::mostrados().empty());
}

TEST_P(Ficha, NulosYValoresFueraDeRangoMuestranLaPrimeraEntradaOVacio) {
    fijar(
        QStringLiteral("UPDATE [Pacientes] SET GrupoSanguineo = 9, FactorSanguineo = NULL WHERE NroHC = 25"));
    embarazo(1, {{"CantiFeto", 12}, {"antirubeola", 7}, {"PesoHabi", 0}, {"tsh", 5}});
    fijar(QStringLiteral("UPDATE [Pacientes Embarazos] SET FUM = NULL, fracameto = NULL"));
    fichaobs& f = abrir();
    EXPECT_EQ(f.gruposangui->indice(), 0);
    EXPECT_EQ(f.factorsangui->indice(), 0);
    EXPECT_EQ(f.embarcanti->indice(), 0);
    EXPECT_EQ(f.antirubeola->indice(), 0);
    EXPECT_EQ(f.fracameto->indice(), 0);
    EXPECT_EQ(f.fum->text(), QString());
    EXPECT_EQ(f.pesohabi->text(), QString());
    EXPECT_EQ(obstetrics::opcionElegida(f.tsh), 0);
    EXPECT_EQ(entradas(*f.lisfeto), QStringList({QStringLiteral(" 1")}));
}

TEST_P(Ficha, ElegirOtroEmbarazoNoDejaNadaDelAnteriorYConservaLaSangre) {
    fijar(QStringLiteral("UPDATE [Pacientes] SET GrupoSanguineo = 1, FactorSanguineo = 1 WHERE NroHC = 25"));
    embarazo(1, filaCompleta());
    fijar(QStringLiteral("UPDATE [Pacientes Embarazos] SET antitetanica = 2, sificonfir = 4, anteemba = 1"));
    embarazo(2, {{"FUM", QDate(2024, 2, 1)}});
    // The new row as a new pregnancy leaves it: only the creation values and the column defaults.
    fijar(QStringLiteral("UPDATE [Pacientes Embarazos] SET FinEmba = 0 WHERE NroEmba = 2"));
    fichaobs& f = abrir();
    ASSERT_EQ(f.lista->texto(), QStringLiteral("2"));
    f.lista->asignarIndice(0);
    ASSERT_EQ(f.lista->texto(), QStringLiteral("1"));
    ASSERT_EQ(f.observaciones->toPlainText(), QStringLiteral("   con blancos al comienzo"));
    f.frame12->show();
    f.frame11->hide();
    f.lista->asignarIndice(1);
    EXPECT_EQ(f.fumfg->text(), QStringLiteral("F.U.M.:"));
    EXPECT_EQ(f.fppft->text(), QStringLiteral("F.P.P. (según F.U.M.):"));
    EXPECT_EQ(f.estaemba->text(), QStringLiteral("Embarazo sin Finalizar"));
    EXPECT_EQ(f.fum->text(), QStringLiteral("01/02/2024"));
    for (const obstetrics::Campo& campo : f.campos()) {
        const QString columna = QString::fromUtf8(campo.columna);
        if (columna == QStringLiteral("FUM")) continue;
        EXPECT_EQ(mostrado(campo), vacio(campo)) << campo.columna;
    }
    EXPECT_EQ(entradas(*f.lisfeto), QStringList({QStringLiteral(" 1")}));
    EXPECT_EQ(f.gruposangui->texto(), QStringLiteral("A"));
    EXPECT_EQ(f.factorsangui->texto(), QStringLiteral("RH+"));
    EXPECT_FALSE(f.frame11->isHidden());
    EXPECT_TRUE(f.frame12->isHidden());
}

TEST_P(Ficha, ConLaBaseInutilizableLaListaVuelveAlEmbarazoMostrado) {
    embarazo(1, filaCompleta());
    embarazo(2, {{"FUM", QDate(2024, 2, 1)}});
    fichaobs& f = abrir();
    f.lista->asignarIndice(0);
    ASSERT_EQ(f.fum->text(), QStringLiteral("01/01/2024"));
    {
        const BaseInutilizable sinBase;
        dialogos::usarGuion();
        f.lista->asignarIndice(1);
        EXPECT_EQ(dialogos::mostrados().size(), 1u);
    }
    EXPECT_EQ(f.lista->texto(), QStringLiteral("1"));
    EXPECT_EQ(f.fum->text(), QStringLiteral("01/01/2024"));
    EXPECT_EQ(f.observaciones->toPlainText(), QStringLiteral("   con blancos al comienzo"));
}

TEST_P(Ficha, UnEmbarazoQueYaNoExisteDejaLaVentanaLimpiaConSuEstado) {
    embarazo(1, filaCompleta());
    embarazo(2, {{"FUM", QDate(2024, 2, 1)}});
    fichaobs& f = abrir();
    f.lista->asignarIndice(0);
    fijar(QStringLiteral("DELETE FROM [Pacientes Embarazos] WHERE NroEmba = 2"));
    f.lista->asignarIndice(1);
    EXPECT_EQ(f.estaemba->text(), QStringLiteral("Embarazo sin Finalizar"));
    EXPECT_EQ(f.fum->text(), QString());
    EXPECT_EQ(f.observaciones->toPlainText(), QString());
}

TEST_P(Ficha, LimpiarDejaLasGrillasConSuEncabezado) {
    embarazo(1);
    fichaobs& f = abrir();
    f.listam->asignarFilas(3);
    f.limpiar();
    ASSERT_EQ(f.listam->filas(), 1);
    ASSERT_EQ(f.listam->columnas(), 18);
    EXPECT_EQ(f.listam->texto(0, 1).trimmed(), QStringLiteral("Fecha"));
    EXPECT_EQ(f.listam->texto(0, 9).trimmed(), QStringLiteral("Frec. Resp. (rpm)"));
    EXPECT_EQ(f.listam->texto(0, 16).trimmed(), QStringLiteral("Observaciones"));
    EXPECT_EQ(f.listam->anchoColumna(0), 0);
    EXPECT_EQ(f.listam->anchoColumna(17), 0);
    ASSERT_EQ(f.listaf->columnas(), 19);
    EXPECT_EQ(f.listaf->texto(0, 3).trimmed(), QStringLiteral("D.B.P."));
    EXPECT_EQ(f.listaf->texto(0, 17).trimmed(), QStringLiteral("Observaciones"));
    EXPECT_EQ(f.listaf->anchoColumna(18), 0);
    for (QPushButton* b : {f.modificarm, f.eliminarm, f.imprimirm, f.modificarf, f.eliminarf, f.imprimirf})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(entradas(*f.lisfeto), QStringList({QStringLiteral("1")}));
    EXPECT_EQ(f.lisfeto->indice(), 0);
}

TEST_P(Ficha, EscapeCierraSalvoUnEditorAbiertoSinEscribirNada) {
    embarazo(1);
    for (int pestana : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(pestana);
        ficha().setEnabled(true);
        fichaobs& f = abrir();
        f.listab->asignarPestanaActual(pestana);
        f.lugarparto->setText(QStringLiteral("sin guardar"));
        QTest::keyClick(f.lugarparto, Qt::Key_Escape);
        EXPECT_EQ(core::cargada<fichaobs>(), nullptr);
        EXPECT_TRUE(ficha().isEnabled());
    }
    EXPECT_EQ(
        contar(QStringLiteral("SELECT NroEmba FROM [Pacientes Embarazos] WHERE lugarparto = 'sin guardar'")),
        0);
    fichaobs& f = abrir();
    for (int pestana : {2, 3}) {
        SCOPED_TRACE(pestana);
        QFrame* lista = pestana == 2 ? f.frame11 : f.frame21;
        QFrame* editor = pestana == 2 ? f.frame12 : f.frame22;
        f.listab->asignarPestanaActual(pestana);
        lista->hide();
        editor->show();
        f.embarcanti->setEnabled(false);
        QTest::keyClick(f.observaciones, Qt::Key_Escape);
        ASSERT_NE(core::cargada<fichaobs>(), nullptr);
        EXPECT_TRUE(lista->isVisibleTo(&f));
        EXPECT_FALSE(editor->isVisibleTo(&f));
        EXPECT_EQ(f.embarcanti->isEnabled(), pestana == 3);
    }
    f.close();
    EXPECT_EQ(core::cargada<fichaobs>(), nullptr);
    EXPECT_TRUE(ficha().isEnabled());
}

TEST_P(Ficha, LasCajasDeFechaSoloTomanDigitosYBarra) {
    embarazo(1);
    fichaobs& f = abrir();
    f.fppeco->clear();
    QTest::keyClicks(f.fppeco, QStringLiteral("1a/-2.x3"));
    EXPECT_EQ(f.fppeco->text(), QStringLiteral("1/23"));
    QTest::keyClick(f.fppeco, Qt::Key_Backspace);
    EXPECT_EQ(f.fppeco->text(), QStringLiteral("1/2"));
}

INSTANTIATE_TEST_SUITE_P(Motores, Ficha, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
