// The maternal controls printout: its document, the report through pdftotext, and the clinical
// print sequence it runs.

#include "obstetrics/entorno_controles.h"

#include "core/impresion.h"
#include "core/visores.h"
#include "platform/informes/informe.h"
#include "platform/informes/visor.h"
#include "support/pdf_prueba.h"

#include <QDir>
#include <QRegularExpression>

namespace prueba {
namespace {

class ControlesImpresos : public ControlesMaternos {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ControlesMaternos::SetUp());
        platform::informes::Informe::fijarCarpetaPredeterminada(
            QStringLiteral(ORBELIA_DATOS_PRUEBA "/../../assets/informes"));
        QDir().mkpath(ruta(QStringLiteral("Imagenes")));
    }
    void TearDown() override {
        platform::informes::Informe::fijarCarpetaPredeterminada({});
        ControlesMaternos::TearDown();
    }
    static Valor impreso(const char* columna) {
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Imprimir]"));
        rs.moverUltimo();
        return rs[columna];
    }
    QString pdf() const {
        const QString archivo = ruta(QStringLiteral("materno.pdf"));
        core::reporteactual->exportarPdf(archivo);
        return textoPdf(archivo);
    }
};

TEST_P(ControlesImpresos, UnBloqueDeDieciseisLineasPorControlSinLasClaves) {
    control(QDate(2024, 3, 1),
            {{"Observaciones", QStringLiteral("Nota <b> A & B\r\nsegunda\r\ntercera")}, {"pesoactual", 64}});
    control(QDate(2024, 1, 15),
            {{"pesoactual", 62.5}, {"MoviFeta", -1}, {"prurito", QStringLiteral("leve")}});
    control(QDate(2024, 2, 1), {{"AltuUter", Valor()}});
    fichaobs& f = abrirControles();
    f.imprimirm->click();
    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();

    QString esperado = QStringLiteral("<html><body><font face='Verdana' size=2>");
    for (int fila = 1; fila <= 3; ++fila) {
        for (int c = 1; c <= 16; ++c) {
            QString celda = f.listam->texto(fila, c);
            if (fila == 3 && c == 16)
                celda = QStringLiteral("Nota &lt;b&gt; A &amp; B<BR>segunda<BR>tercera");
            esperado += QStringLiteral("<br><b>") + f.listam->texto(0, c) + QStringLiteral(":</b> ") + celda;
        }
        esperado += QStringLiteral("<br><p>&nbsp;</p><br>");
    }
    esperado += QStringLiteral("</font></body></html>");
    const QString documento = impreso("imprihc").aTexto();
    EXPECT_EQ(documento, esperado);
    EXPECT_EQ(documento.count(QStringLiteral("<br><b>")), 48);
    EXPECT_TRUE(f.listam->texto(0, 1).startsWith(QStringLiteral("Fecha "))) << "labels keep their padding";
    EXPECT_EQ(impreso("impri1").aTexto(), QStringLiteral("FICHA OBSTÉTRICA - EXAMEN MATERNO FETAL"));
    EXPECT_EQ(impreso("nrohc").aEntero(), 25);

    // Each field on its line, the notes on three; empty cells print the label and the colon.
    QStringList lineas;
    for (int fila = 1; fila <= 3; ++fila)
        for (int c = 1; c <= 16; ++c) {
            const QString celda =
                f.listam->texto(fila, c).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            lineas << f.listam->texto(0, c).trimmed() + QStringLiteral(" :") +
                          (celda.isEmpty() ? QString() : QStringLiteral(" ") + celda);
        }
    EXPECT_EQ(lineas.size(), 48);
    EXPECT_TRUE(lineas.contains(QStringLiteral("Alt. Uterina :")));
    const QString texto = pdf();
    // The spacer leaves blank lines between the blocks.
    EXPECT_TRUE(QString(texto)
                    .replace(QRegularExpression(QStringLiteral("\n+")), QStringLiteral("\n"))
                    .contains(lineas.join(u'\n') + u'\n'))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Observaciones :\n\n+Fecha : 01/02/24"))));
    EXPECT_TRUE(texto.contains(QStringLiteral("Observaciones : Nota <b> A & B\nsegunda\ntercera\n")));
    EXPECT_EQ(core::ventanasvisor(7).windowTitle(),
              QStringLiteral("Ficha Obstétrica - Examen Materno Fetal"));
}

TEST_P(ControlesImpresos, LaFirmaYElMedicoSalenDelUsuarioActivoYElVisorSieteSeReusa) {
    control(QDate(2024, 2, 1));
    fichaobs& f = abrirControles();
    const QString firma = ruta(QStringLiteral("Imagenes/firma%1").arg(usuario()));
    QFile::remove(firma);
    f.imprimirm->click();
    ASSERT_TRUE(core::reporteactual);
    EXPECT_TRUE(core::reporteactual->seccionOculta(9));
    EXPECT_EQ(impreso("impri8").aTexto(), QStringLiteral("Dra. Ficha"));
    core::ventanavisor* visor = &core::ventanasvisor(7);

    QFile archivo(firma);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write("firma");
    archivo.close();
    f.imprimirm->click();
    EXPECT_FALSE(core::reporteactual->seccionOculta(9));
    EXPECT_EQ(impreso("firmadigital").aBytes(), QByteArray("firma"));

    visor->setWindowTitle(QStringLiteral("otra"));
    usarUsuario(9999);
    f.imprimirm->click();
    EXPECT_EQ(impreso("impri8").aTexto(), QStringLiteral("(Médico Sin Identificar)"));
    for (const char* columna : {"impri9", "impri10", "impri7"})
        EXPECT_EQ(impreso(columna).aTexto(), QString()) << columna;
    EXPECT_EQ(&core::ventanasvisor(7), visor);
    EXPECT_EQ(visor->windowTitle(), QStringLiteral("Ficha Obstétrica - Examen Materno Fetal"));
    EXPECT_EQ(visor->visorpaci->informe(), core::reporteactual);
}

INSTANTIATE_TEST_SUITE_P(Motores, ControlesImpresos, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
