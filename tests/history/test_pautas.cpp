// The milestones record: its layout, the ages, load and save, and its printout from the window.

#include "core/fechas.h"
#include "core/impresion.h"
#include "core/visores.h"
#include "history/entorno_pediatria.h"
#include "history/pautas.h"
#include "platform/controles/comun.h"
#include "platform/informes/informe.h"
#include "support/pdf_prueba.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace prueba {
namespace {

using platform::controles::aPixeles;

const QString kAbre = kAbreImpreso;
const QString kCierra = kCierraImpreso;
const QDate kNacimiento(2020, 3, 5);

class Pautas : public RegistroPediatrico {
protected:
    static history::pautas& abrir() {
        ficha().paut_Click();
        auto* v = core::cargada<history::pautas>();
        EXPECT_NE(v, nullptr);
        return *v;
    }
    static QLineEdit& fecha(history::pautas& v, int k) {
        return *v.fecha.at(static_cast<std::size_t>(k - 1));
    }
    static QString edad(history::pautas& v, int k) {
        return v.edad.at(static_cast<std::size_t>(k - 1))->text();
    }
    static Registros filas() { return RegistroPediatrico::filas("Pacientes Pautas"); }
    static QRect twips(int izquierda, int arriba, int ancho, int alto) {
        return {aPixeles(izquierda), aPixeles(arriba), aPixeles(ancho), aPixeles(alto)};
    }
};

TEST_P(Pautas, LaDisposicionYLosTextosSonLosDeLaVentana) {
    auto& v = abrir();
    EXPECT_EQ(v.size(), QSize(aPixeles(13155), aPixeles(8490)));
    EXPECT_EQ(fecha(v, 1).geometry(), twips(10650, 540, 1020, 360));
    EXPECT_EQ(fecha(v, 11).geometry(), twips(10650, 5940, 1020, 360));
    auto enVentana = [&v](const QWidget& w) { return QRect(w.mapTo(&v, QPoint(0, 0)), w.size()); };
    EXPECT_EQ(enVentana(*v.edad.back()), twips(11760, 6000, 1200, 195));
    EXPECT_EQ(enVentana(*v.banda.front()), twips(180, 600, 1050, 195));
    EXPECT_EQ(v.pauta.back().front()->geometry(), twips(1290, 5880, 2310, 465));
    EXPECT_EQ(v.notas->geometry(), twips(150, 6720, 12825, 885));
    EXPECT_EQ(v.aceptar->geometry(), twips(4485, 7740, 1230, 630));
    EXPECT_EQ(v.cancelar->geometry(), twips(5955, 7740, 1230, 630));
    EXPECT_EQ(v.imprimir->geometry(), twips(7410, 7740, 1230, 630));
    EXPECT_EQ(v.aceptar->text(), QStringLiteral("Guardar"));
    EXPECT_EQ(v.banda.front()->text(), QStringLiteral("0m - 2m"));
    EXPECT_EQ(v.banda.back()->text(), QStringLiteral("4a - 5a"));
    EXPECT_EQ(v.pauta.at(5).at(2)->text(), QStringLiteral("Dice 'palabras frase'."));
    EXPECT_EQ(v.pauta.at(6).at(0)->text(),
              QStringLiteral("Saca un objeto pequeño de un recipiente de boca angosta."));
    EXPECT_EQ(v.pauta.back().back()->text(), QStringLiteral("Se viste solo."));
}

TEST_P(Pautas, GrabarVacioYLuegoConFechasNotaYUnaFechaBorrada) {
    fecha(abrir(), 1).setText(QStringLiteral("01/01/2021"));
    core::cargada<history::pautas>()->cancelar->click();
    EXPECT_TRUE(ficha().isEnabled());
    EXPECT_EQ(filas().cantidad(), 0) << "cancelling writes nothing";
    auto& v = abrir();
    v.notas->setPlainText(QStringLiteral("   "));
    v.aceptar->click();
    EXPECT_FALSE(core::ventanas().existe(QStringLiteral("pautas")));
    EXPECT_TRUE(ficha().isEnabled());
    {
        auto rs = filas();
        ASSERT_EQ(rs.cantidad(), 1);
        for (int k = 1; k <= 11; ++k)
            EXPECT_TRUE(rs[QStringLiteral("fecha%1").arg(k)].esNulo()) << k;
        EXPECT_EQ(rs["notas"].aTexto(), QString());
    }

    auto& w = abrir();
    fecha(w, 1).setText(QStringLiteral("1/2/2020"));
    fecha(w, 5).setText(QStringLiteral(" 10/10/2021 "));
    w.notas->setPlainText(QStringLiteral(" dos\nlíneas "));
    const QString edad5 = edad(w, 5);
    w.aceptar->click();
    {
        auto rs = filas();
        ASSERT_EQ(rs.cantidad(), 1);
        EXPECT_EQ(rs["fecha1"].aFecha().date(), QDate(2020, 2, 1));
        EXPECT_EQ(rs["fecha5"].aFecha().date(), QDate(2021, 10, 10));
        EXPECT_EQ(rs["notas"].aTexto(), QStringLiteral("dos\r\nlíneas"));
    }

    auto& x = abrir();
    EXPECT_EQ(fecha(x, 1).text(), QStringLiteral("01/02/2020"));
    EXPECT_EQ(fecha(x, 5).text(), QStringLiteral("10/10/2021"));
    EXPECT_EQ(edad(x, 5), edad5);
    EXPECT_EQ(edad(x, 5), core::calcularedad(kNacimiento, QDate(2021, 10, 10)));
    EXPECT_EQ(x.notas->toPlainText(), QStringLiteral("dos\nlíneas"));
    fecha(x, 5).clear();
    x.aceptar->click();
    auto rs = filas();
    EXPECT_EQ(rs["fecha1"].aFecha().date(), QDate(2020, 2, 1));
    EXPECT_TRUE(rs["fecha5"].esNulo());
}

TEST_P(Pautas, UnaFechaInvalidaSeRechazaEnElOrdenDeLasBandas) {
    auto& v = abrir();
    fecha(v, 9).setText(QStringLiteral("99/99/2020"));
    fecha(v, 7).setText(QStringLiteral("31/02/2020"));
    fecha(v, 2).setText(QStringLiteral("01/06/2020"));
    v.aceptar->click();
    EXPECT_EQ(mostrados(),
              QStringList{QStringLiteral("ERROR en la fecha...|ERROR en la Fecha ingresada.\r\nEl "
                                         "Formato de Fecha debe ser dd/mm/aaaa")});
    EXPECT_EQ(v.focusWidget(), &fecha(v, 7));
    EXPECT_EQ(filas().cantidad(), 0);
    EXPECT_TRUE(core::ventanas().existe(QStringLiteral("pautas")));
}

TEST_P(Pautas, LaEdadSigueCadaTeclaYLasLetrasNoEntran) {
    auto& v = abrir();
    QLineEdit& caja = fecha(v, 3);
    caja.setFocus();
    QTest::keyClicks(&caja, QStringLiteral("0a1/b07"));
    EXPECT_EQ(caja.text(), QStringLiteral("01/07"));
    EXPECT_TRUE(edad(v, 3).isEmpty());
    QTest::keyClicks(&caja, QStringLiteral("/2020"));
    EXPECT_EQ(edad(v, 3), core::calcularedad(kNacimiento, QDate(2020, 7, 1)));
    EXPECT_FALSE(edad(v, 3).isEmpty());
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(&caja, Qt::Key_Backspace);
    EXPECT_TRUE(edad(v, 3).isEmpty());
}

TEST_P(Pautas, SinFechaDeNacimientoNoHayEdadesYSeGraba) {
    ficha().fecnac->clear();
    fijar(QStringLiteral("INSERT INTO [Pacientes Pautas] (NroPaci, fecha2) VALUES (25, ?)"),
          {QDateTime(QDate(2020, 6, 1), QTime(0, 0))});
    auto& v = abrir();
    EXPECT_EQ(fecha(v, 2).text(), QStringLiteral("01/06/2020"));
    EXPECT_TRUE(edad(v, 2).isEmpty());
    fecha(v, 4).setText(QStringLiteral("01/12/2020"));
    EXPECT_TRUE(edad(v, 4).isEmpty());
    v.aceptar->click();
    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();
    auto rs = filas();
    ASSERT_EQ(rs.cantidad(), 1);
    EXPECT_EQ(rs["fecha4"].aFecha().date(), QDate(2020, 12, 1));
}

TEST_P(Pautas, ElImpresoSigueLaVentanaSinGrabar) {
    auto& v = abrir();
    v.imprimir->click();
    EXPECT_EQ(documento(), kAbre + kCierra);

    fecha(v, 2).setText(QStringLiteral("01/06/2020"));
    fecha(v, 11).setText(QStringLiteral("31/02/2024"));
    v.notas->setPlainText(QStringLiteral("Habla <b>mucho</b>\nse cansa"));
    v.imprimir->click();
    EXPECT_EQ(
        documento(),
        kAbre +
            QStringLiteral("<br><p>&nbsp;</p><br><b>Pauta</b>: 2m - 4m<br><b>Motricidad Fina</b>: Se mira la "
                           "mano.<br><b>Motricidad Gruesa</b>: Sostiene la cabeza.<br><b>Lenguaje</b>: Emite "
                           "sonidos.<br><b>Comportamiento</b>: Sonríe cuando se le habla.<br><b>Fecha</b>: "
                           "01/06/2020<br><b>Edad</b>: ") +
            core::calcularedad(kNacimiento, QDate(2020, 6, 1)).trimmed() +
            QStringLiteral(
                "<br><p>&nbsp;</p><br><b>Pauta</b>: 4a - 5a<br><b>Motricidad Fina</b>: Dibuja una "
                "persona.<br><b>Motricidad Gruesa</b>: Salta en un pie.<br><b>Lenguaje</b>: Conoce 3 "
                "colores.<br><b>Comportamiento</b>: Se viste solo.<br><b>Fecha</b>: "
                "31/02/2024<br><b>Edad</b>: <br><p>&nbsp;</p><br><p>&nbsp;</p><br><b>Notas</b>: Habla "
                "&lt;b&gt;mucho&lt;/b&gt;<BR>se cansa") +
            kCierra);
    EXPECT_EQ(core::ventanasvisor(7).windowTitle(), QStringLiteral("Pautas Madurativas"));
    const QString pdf = ruta(QStringLiteral("pautas.pdf"));
    core::reporteactual->exportarPdf(pdf);
    const QString texto = textoPdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("PAUTAS MADURATIVAS")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Notas: Habla <b>mucho</b>\nse cansa"))) << texto.toStdString();
    EXPECT_EQ(filas().cantidad(), 0) << "printing saves nothing";

    v.notas->setPlainText(QStringLiteral("   "));
    fecha(v, 2).clear();
    fecha(v, 1).setText(QStringLiteral("05/03/2020"));
    v.imprimir->click();
    EXPECT_TRUE(documento().startsWith(kAbre + QStringLiteral("<b>Pauta</b>: 0m - 2m")));
    EXPECT_FALSE(documento().contains(QStringLiteral("Notas")));
}

INSTANTIATE_TEST_SUITE_P(Motores, Pautas, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
