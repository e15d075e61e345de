// The vaccination card: its rows by type, the edit and save, the heading sorts, Esc and the upkeep
// of the vaccine list.

#include "history/entorno_vacunas.h"

#include "catalogs/abmitempaci.h"
#include "catalogs/ranuras.h"
#include "catalogs/saveitempaci.h"
#include "core/fechas.h"
#include "core/fechaselec.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace prueba {
namespace {

const QDate kNacimiento(2020, 3, 5);

// The cells a recorded row shows for the date, the age and their keys.
QString aplicada(const QDate& fecha) {
    return fecha.toString(QStringLiteral("dd/MM/yyyy")) + u'|' + core::calcularedad(kNacimiento, fecha);
}
QString claves(const QDate& fecha) {
    return QString::number(fecha.daysTo(QDate::currentDate())) + u'|' +
           QString::number(kNacimiento.daysTo(fecha));
}

class Vacunas : public CarnetVacunas {
protected:
    static void guardarFila(history::vacunas& v, int fila, const QString& fecha, const QString& obser) {
        v.lista->asignarFila(fila);
        v.modificar->click();
        v.fecha->setText(fecha);
        v.obser->setPlainText(obser);
        v.guardar->click();
    }
    static Registros registros(int idvacuna) {
        return Registros(core::conexion,
                         QStringLiteral("SELECT * FROM [Pacientes Vacunas] WHERE idvacuna = %1 ORDER BY id")
                             .arg(idvacuna));
    }
    static void tecla(QWidget* destino, Qt::Key tecla) {
        QKeyEvent evento(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(destino, &evento);
    }
};

TEST_P(Vacunas, CadaTipoMuestraSusFilasTextosYColumnasOcultas) {
    auto& v = carnet();
    EXPECT_TRUE(v.vacuofi->isChecked());
    EXPECT_EQ(v.lista->columnas(), 10);
    EXPECT_EQ(v.lista->texto(0, 3), QStringLiteral("Edad Sugerida "));
    const QDate polio(2020, 5, 6), hepa3(2021, 9, 10);
    EXPECT_EQ(filas(v), (QStringList{
                            QStringLiteral("0|BCG|1ª|2a 0m||||24|999999|"),
                            QStringLiteral("%1|Antipolio|1ª|0a 2m|%2|Nueva|2|%3")
                                .arg(antipolioNuevo_)
                                .arg(aplicada(polio), claves(polio)),
                            QStringLiteral("%1|Hepatitis B|1ª|0a 0m|05/03/2020|||0|%2")
                                .arg(hepatitis1_)
                                .arg(claves(kNacimiento)),
                            QStringLiteral("0|Hepatitis B|2ª|0a 2m||||2|999999|"),
                            QStringLiteral("%1|Hepatitis B|3ª|1a 6m|%2|Brazo <b>&\r\nsin fiebre|18|%3")
                                .arg(hepatitis3_)
                                .arg(aplicada(hepa3), claves(hepa3)),
                        }));
    EXPECT_EQ(v.lista->datoFila(1), bcg_);
    EXPECT_EQ(v.lista->datoFila(5), hepatitis_);
    for (int columna : {0, 7, 8, 9})
        EXPECT_EQ(v.lista->anchoColumna(columna), 0) << columna;
    EXPECT_EQ(v.lista->fila(), 1);
    EXPECT_EQ(v.lista->columnaSel(), 9);
    EXPECT_TRUE(v.modificar->isEnabled());

    v.vacuespe->click();
    EXPECT_EQ(v.lista->columnas(), 7);
    const QDate gripe(2023, 4, 1);
    EXPECT_EQ(
        filas(v),
        (QStringList{QStringLiteral("%1|Gripe|%2||%3").arg(gripeNueva_).arg(aplicada(gripe), claves(gripe)),
                     QStringLiteral("0|Varicela||||999999|")}));
    EXPECT_EQ(v.lista->datoFila(2), varicela_);
    for (int columna : {0, 5, 6})
        EXPECT_EQ(v.lista->anchoColumna(columna), 0) << columna;

    v.vacuotra->click();
    EXPECT_EQ(v.lista->filas(), 1);
    EXPECT_EQ(v.lista->texto(0, 1).trimmed(), QStringLiteral("Vacuna"));
    EXPECT_FALSE(v.modificar->isEnabled());
    emit v.lista->dobleClic();
    EXPECT_TRUE(v.frame1->isVisibleTo(&v));
    EXPECT_FALSE(v.frame2->isVisibleTo(&v));
}

TEST_P(Vacunas, UnNumeroDeDosisNuloDaElErrorYConservaLasFilasLlenadas) {
    auto& v = carnet();
    v.vacuespe->click();
    const int nula = vacuna("Zeta", 0, 0, {1});
    fijar(QStringLiteral("UPDATE [Lista Vacunas] SET NroDosis = NULL WHERE id = ?"), {nula});
    dialogos::usarGuion();
    v.vacuofi->click();
    EXPECT_EQ(mostrados(), QStringList{QStringLiteral("Error...|(94) Uso no válido de Null")});
    EXPECT_EQ(v.lista->filas(), 6);
    EXPECT_EQ(v.lista->fila(), 1);
}

TEST_P(Vacunas, SinFechaDeNacimientoLasEdadesQuedanVacias) {
    fijar(QStringLiteral("UPDATE [Pacientes] SET FeNac = NULL WHERE NroHC = 25"));
    auto& v = carnet();
    EXPECT_EQ(v.fecnac->text(), QStringLiteral(" "));
    EXPECT_EQ(v.lista->texto(2, 4), QStringLiteral("06/05/2020"));
    EXPECT_TRUE(v.lista->texto(2, 5).isEmpty());
    EXPECT_TRUE(v.lista->texto(2, 9).isEmpty());
}

TEST_P(Vacunas, GuardarAgregaLaDosisYDespuesLaCambia) {
    auto& v = carnet();
    guardarFila(v, 4, QStringLiteral("1/2/2020"), QStringLiteral("   "));
    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();
    {
        auto rs = registros(hepatitis_);
        ASSERT_EQ(rs.cantidad(), 3);
        rs.moverUltimo();
        EXPECT_EQ(rs["NroPaci"].aEntero(), 25);
        EXPECT_EQ(rs["dosis"].aEntero(), 2);
        EXPECT_EQ(rs["fecha"].aFecha().date(), QDate(2020, 2, 1));
        EXPECT_EQ(rs["observaciones"].aTexto(), QString());
    }
    EXPECT_TRUE(v.frame1->isVisibleTo(&v));
    EXPECT_TRUE(v.opciones->isEnabled());
    EXPECT_TRUE(v.abmsitem->isEnabled());
    EXPECT_EQ(v.lista->fila(), 1) << "the refill selects the first row";
    EXPECT_EQ(v.lista->texto(1, 1), QStringLiteral("BCG"));
    EXPECT_EQ(v.lista->texto(4, 4), QStringLiteral("01/02/2020"));

    guardarFila(v, 4, QStringLiteral("02/02/2020"), QStringLiteral(" dos\nlíneas "));
    auto rs = registros(hepatitis_);
    ASSERT_EQ(rs.cantidad(), 3) << "the recorded row changes its record";
    rs.moverUltimo();
    EXPECT_EQ(rs["fecha"].aFecha().date(), QDate(2020, 2, 2));
    EXPECT_EQ(rs["observaciones"].aTexto(), QStringLiteral("dos\r\nlíneas"));
}

TEST_P(Vacunas, UnaVacunaEspecialNoEscribeDosisYUnRegistroBorradoSeAgregaOtraVez) {
    auto& v = carnet();
    v.vacuespe->click();
    guardarFila(v, 2, QStringLiteral("10/10/2023"), QString());
    auto rs = registros(varicela_);
    ASSERT_EQ(rs.cantidad(), 1);
    EXPECT_EQ(rs["dosis"].aEntero(), 0) << "left to the column's default";

    v.lista->asignarFila(1);
    v.modificar->click();
    EXPECT_FALSE(v.nudosis->isVisibleTo(&v));
    EXPECT_FALSE(v.tituedadsuge->isVisibleTo(&v));
    EXPECT_EQ(v.vacu->text(), QStringLiteral("Gripe"));
    EXPECT_EQ(v.fecha->text(), QStringLiteral("01/04/2023"));
    fijar(QStringLiteral("DELETE FROM [Pacientes Vacunas] WHERE id = ?"), {gripeNueva_});
    v.fecha->setText(QStringLiteral("02/04/2023"));
    v.guardar->click();
    auto gripe = registros(gripe_);
    ASSERT_EQ(gripe.cantidad(), 2);
    gripe.moverUltimo();
    EXPECT_GT(gripe["id"].aEntero(), gripeNueva_);
    EXPECT_EQ(gripe["fecha"].aFecha().date(), QDate(2023, 4, 2));
}

TEST_P(Vacunas, FechaVaciaOInvalidaSeRechaza) {
    auto& v = carnet();
    for (const auto& [texto, esperado] :
         {std::pair{QStringLiteral("  "), QStringLiteral("Aviso...|Debe ingresar la 'Fecha' de vacunación.")},
          std::pair{
              QStringLiteral("31/02/2020"),
              QStringLiteral(
                  "ERROR en la fecha...|ERROR en la 'Fecha'\rEl Formato de Fecha debe ser dd/mm/aaaa")}}) {
        dialogos::usarGuion();
        v.lista->asignarFila(2);
        v.modificar->click();
        v.fecha->setText(texto);
        v.guardar->click();
        EXPECT_EQ(mostrados(), QStringList{esperado});
        EXPECT_TRUE(v.frame2->isVisibleTo(&v)) << "the edit stays";
        EXPECT_EQ(v.focusWidget(), v.fecha);
        EXPECT_EQ(registros(antipolio_).cantidad(), 2);
        v.cancelar->click();
    }
}

TEST_P(Vacunas, LaFechaSoloAdmiteDigitosYBarras) {
    auto& v = carnet();
    v.modificar->click();
    v.fecha->clear();
    QTest::keyClicks(v.fecha, QStringLiteral("1a/2-b3"));
    EXPECT_EQ(v.fecha->text(), QStringLiteral("1/23"));
    v.modiffecha->click();
    auto* picker = core::cargada<core::fechaselec>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->Tag, QStringLiteral("vacunas"));
    EXPECT_EQ(picker->destino, v.fecha);
}

TEST_P(Vacunas, OrdenesPorEncabezado) {
    auto& v = carnet();
    auto columna = [&](int c) {
        QStringList textos;
        for (int fila = 1; fila < v.lista->filas(); ++fila)
            textos << v.lista->texto(fila, c) + (c == 1 ? v.lista->texto(fila, 2) : QString());
        return textos;
    };
    clicEncabezado(v, 4);
    EXPECT_EQ(columna(1),
              (QStringList{"BCG1ª", "Hepatitis B2ª", "Hepatitis B1ª", "Antipolio1ª", "Hepatitis B3ª"}));
    EXPECT_EQ(v.lista->fila(), 1);
    clicEncabezado(v, 3);
    EXPECT_EQ(columna(7), (QStringList{"0", "2", "2", "18", "24"}));
    clicEncabezado(v, 5);
    EXPECT_EQ(columna(1),
              (QStringList{"Hepatitis B1ª", "Hepatitis B2ª", "BCG1ª", "Antipolio1ª", "Hepatitis B3ª"}))
        << "no age key sorts as 0";
    fijar(QStringLiteral("UPDATE [Pacientes Vacunas] SET observaciones = 'brazo' WHERE id = ?"),
          {antipolioNuevo_});
    v.vacuespe->click();
    v.vacuofi->click();
    clicEncabezado(v, 6);
    EXPECT_EQ(columna(6).mid(3), (QStringList{"brazo", "Brazo <b>&\r\nsin fiebre"}));
    clicEncabezado(v, 1);
    EXPECT_EQ(columna(1),
              (QStringList{"BCG1ª", "Antipolio1ª", "Hepatitis B1ª", "Hepatitis B2ª", "Hepatitis B3ª"}));
}

TEST_P(Vacunas, EscSaleDeLaEdicionYLuegoCierraElCarnet) {
    auto& v = carnet();
    EXPECT_FALSE(ficha().isEnabled());
    v.lista->asignarFila(4);
    v.modificar->click();
    v.fecha->setText(QStringLiteral("01/01/2021"));
    tecla(v.obser, Qt::Key_Escape);
    EXPECT_TRUE(v.frame1->isVisibleTo(&v));
    EXPECT_TRUE(v.opciones->isEnabled());
    EXPECT_EQ(registros(hepatitis_).cantidad(), 2);
    tecla(v.lista, Qt::Key_Escape);
    EXPECT_FALSE(core::ventanas().existe(QStringLiteral("vacunas")));
    EXPECT_TRUE(ficha().isEnabled());
}

TEST_P(Vacunas, ElMantenimientoPideDerechoYAbreEnElTipoDelCarnet) {
    auto& v = carnet();
    const int sinDerecho = agregarUsuario(false);
    for (const auto& [id, esperado] : {std::pair{99999, kSinUsuario}, std::pair{sinDerecho, kSinPermiso}}) {
        usarUsuario(id);
        dialogos::usarGuion();
        v.abmsitem->click();
        EXPECT_EQ(mostrados(), QStringList{QStringLiteral("Atención...|") + esperado});
        EXPECT_FALSE(core::ventanas().existe(catalogs::nombreEnRanura("abmitempaci", 1)));
    }
    usarUsuario(usuario());
    v.vacuespe->click();
    v.abmsitem->click();
    auto* lista = dynamic_cast<catalogs::abmitempaci*>(
        core::ventanas().buscar(catalogs::nombreEnRanura("abmitempaci", 1)));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Vacunas"));
    EXPECT_EQ(lista->abmformu, QStringLiteral("32"));
    EXPECT_EQ(lista->tipo->indice(), 1);
    EXPECT_FALSE(lista->aceptar->isVisibleTo(lista));
    EXPECT_FALSE(v.isEnabled());

    lista->nuevo->click();
    auto& editor = catalogs::ventanassaveitempaci(0);
    editor.nombre->setText(QStringLiteral("Antigripal"));
    editor.guardar->click();
    lista->cancelar->click();
    EXPECT_TRUE(v.isEnabled());
    EXPECT_EQ(v.lista->filas(), 4);
    EXPECT_EQ(v.lista->texto(3, 1), QStringLiteral("Antigripal")) << "the fixture's names start with blanks";
}

INSTANTIATE_TEST_SUITE_P(Motores, Vacunas, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
