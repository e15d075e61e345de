// The printed vaccination card: its document, and the report through pdftotext.

#include "history/entorno_vacunas.h"

#include "core/fechas.h"
#include "core/impresion.h"
#include "core/visores.h"
#include "platform/informes/informe.h"
#include "platform/informes/visor.h"
#include "support/pdf_prueba.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace prueba {
namespace {

const QString kAbre = kAbreImpreso;
const QString kCierra = kCierraImpreso;
const QString kSeparador = QStringLiteral("<br><p>&nbsp;</p><br>");

class VacunasImpresas : public CarnetVacunas {
protected:
    static QString edad(const QDate& fecha) { return core::calcularedad(QDate(2020, 3, 5), fecha); }
    static QString entrada(const QString& vacuna, const QString& dosis, const QString& sugerida,
                           const QString& fecha, const QString& edad, const QString& observaciones = {}) {
        QString texto = kSeparador + QStringLiteral("<br><b>Vacuna:</b> ") + vacuna;
        if (!dosis.isEmpty())
            texto += QStringLiteral("<br><b>Dosis:</b> ") + dosis +
                     QStringLiteral("<br><b>Edad Sugerida:</b> ") + sugerida;
        texto += QStringLiteral("<br><b>Fecha de Vacunación:</b> ") + fecha +
                 QStringLiteral("<br><b>Edad de Vacunación:</b> ") + edad;
        if (!observaciones.isNull()) texto += QStringLiteral("<br><b>Observaciones:</b> ") + observaciones;
        return texto;
    }
    QString esperado(bool conEdades) const {
        auto e = [conEdades](const QDate& fecha) { return conEdades ? edad(fecha) : QString(); };
        return kAbre + QStringLiteral("<b><u>VACUNAS OFICIALES</u></b>") + kSeparador +
               entrada("Antipolio", "1ª", "0a 2m", "06/05/2020", e(QDate(2020, 5, 6)), "Nueva") +
               entrada("Hepatitis B", "1ª", "0a 0m", "05/03/2020", e(QDate(2020, 3, 5))) +
               entrada("Hepatitis B", "3ª", "1a 6m", "10/09/2021", e(QDate(2021, 9, 10)),
                       "Brazo &lt;b&gt;&amp;<BR>sin fiebre") +
               kSeparador + QStringLiteral("<p>&nbsp;</p><br><b><u>VACUNAS ESPECIALES</u></b>") + kSeparador +
               entrada("Gripe", {}, {}, "01/04/2023", e(QDate(2023, 4, 1)), "") + kCierra;
    }
};

TEST_P(VacunasImpresas, ElCarnetImpresoSoloLlevaLoRegistradoDeLosTresTipos) {
    auto& v = carnet();
    v.vacuotra->click();
    v.imprimir->click();
    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();
    EXPECT_EQ(documento(), esperado(true));
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Imprimir]"));
    rs.moverUltimo();
    EXPECT_EQ(rs["nrohc"].aEntero(), 25);
    EXPECT_EQ(rs["impri1"].aTexto(), QStringLiteral("VACUNAS"));
    EXPECT_EQ(rs["impri8"].aTexto(), QStringLiteral("Dra. Ficha"));

    const QString pdf = ruta(QStringLiteral("vacunas.pdf"));
    ASSERT_TRUE(core::reporteactual);
    core::reporteactual->exportarPdf(pdf);
    const QString texto = textoPdf(pdf);
    for (const char* buscado : {"VACUNAS OFICIALES", "Dosis: 1ª", "Dosis: 3ª", "Brazo <b>&\nsin fiebre",
                                "VACUNAS ESPECIALES", "Vacuna: Gripe"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(buscado))) << buscado << "\n" << texto.toStdString();
    for (const char* ausente : {"Dosis: 2ª", "BCG", "Varicela", "OTRAS VACUNAS", "vieja"})
        EXPECT_FALSE(texto.contains(QString::fromUtf8(ausente))) << ausente;

    core::ventanavisor* visor = &core::ventanasvisor(7);
    EXPECT_EQ(visor->windowTitle(), QStringLiteral("Vacunas"));
    v.vacuofi->click();
    fijar(QStringLiteral("UPDATE [Pacientes] SET FeNac = NULL WHERE NroHC = 25"));
    v.fecnac->setText(QStringLiteral(" "));
    v.imprimir->click();
    EXPECT_EQ(documento(), esperado(false)) << "no birth date prints empty ages";
    EXPECT_EQ(&core::ventanasvisor(7), visor);
    EXPECT_EQ(visor->visorpaci->informe(), core::reporteactual);
}

TEST_P(VacunasImpresas, SinOficialesEmpiezaPorElEspaciadoDeLasEspecialesYSinRegistrosQuedaVacio) {
    fijar(QStringLiteral("DELETE FROM [Pacientes Vacunas] WHERE idvacuna <> ?"), {gripe_});
    auto& v = carnet();
    v.imprimir->click();
    EXPECT_TRUE(documento().startsWith(kAbre + kSeparador +
                                       QStringLiteral("<p>&nbsp;</p><br><b><u>VACUNAS ESPECIALES")))
        << documento().toStdString();

    fijar(QStringLiteral("DELETE FROM [Pacientes Vacunas]"));
    v.imprimir->click();
    EXPECT_EQ(documento(), kAbre + kCierra);
    EXPECT_TRUE(mostrados().isEmpty());
}

TEST_P(VacunasImpresas, UnErrorAlArmarElTextoMuestraElErrorYNingunVisor) {
    auto& v = carnet();
    fijar(QStringLiteral("UPDATE [Lista Vacunas] SET NroDosis = NULL WHERE id = ?"), {hepatitis_});
    v.imprimir->click();
    EXPECT_EQ(mostrados(), QStringList{QStringLiteral("Error...|(94) Uso no válido de Null")});
    EXPECT_FALSE(core::ventanas().existe(QStringLiteral("ventanavisor7")));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Motores, VacunasImpresas, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
