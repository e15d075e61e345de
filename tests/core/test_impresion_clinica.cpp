// The clinical printouts' shared sequence: the scratch row, the design's sections, viewer 7 and
// the failures after the row was written.

#include "core/ajustes.h"
#include "core/archivos_estacion.h"
#include "core/impresion.h"
#include "core/impresion_clinica.h"
#include "core/visores.h"
#include "platform/informes/visor.h"
#include "support/pdf_prueba.h"
#include "support/programa_impresion.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
namespace dialogos = platform::dialogos;
using platform::db::Registros;

const QString kDisenos = QStringLiteral(ORBELIA_DATOS_PRUEBA "/../../assets/informes");

core::ImpresionClinica vacunas() {
    return {25, u"VACUNAS"_s,
            u"<html><body><font face='Verdana' size=2>Dosis &lt;b&gt; A &amp; B</font></body></html>"_s,
            u"Vacunas"_s};
}

class ImpresionClinica : public prueba::ProgramaImpresion {
protected:
    void SetUp() override {
        ProgramaImpresion::SetUp();
        platform::informes::Informe::fijarCarpetaPredeterminada(kDisenos);
        usarMedico(u"Ana Paz"_s);
        fijarSucursal(u"encabezadoimagen"_s, 0);
        dialogos::usarGuion();
    }
    void TearDown() override {
        core::descargarvisores();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        core::reporteactual.reset();
        ProgramaImpresion::TearDown();
    }
    QByteArray bytes(const QString& columna) {
        const auto valor = imprimir(columna);
        return valor.esNulo() ? QByteArray() : valor.aBytes();
    }
    QString firma() const { return u"Imagenes/firma%1"_s.arg(core::usuarioactivo()); }
    QString pdf() {
        EXPECT_TRUE(core::exportarpdf(*core::reporteactual, QString::fromLatin1(core::kPdfInforme)));
        return prueba::textoPdf(core::rutapdf(QString::fromLatin1(core::kPdfInforme)));
    }
    static bool visorAbierto() { return core::ventanas().existe(u"ventanavisor7"_s); }
};

TEST_F(ImpresionClinica, FirmaPresenteVaciaOAusenteYEncabezadoDeLaSucursal) {
    struct Caso {
        int firma; // -1 no file, 0 an empty file, else its length
        bool imagen;
    };
    const QByteArray cabecera = prueba::png(300, 60, Qt::darkBlue);
    escribirArchivo(u"Imagenes/encabezado"_s, cabecera);
    for (const Caso c : {Caso{-1, false}, Caso{0, true}, Caso{40000, false}, Caso{32768, true}}) {
        SCOPED_TRACE(std::to_string(c.firma) + " " + std::to_string(c.imagen));
        fijarSucursal(u"encabezadoimagen"_s, c.imagen ? -1 : 0);
        QFile::remove(ruta(firma()));
        const QByteArray bytesFirma = prueba::png(200 + c.firma / 1000, 80, Qt::black);
        if (c.firma >= 0) escribirArchivo(firma(), c.firma > 0 ? bytesFirma : QByteArray());

        ASSERT_TRUE(core::imprimirclinica(vacunas()));
        ASSERT_TRUE(core::reporteactual);
        auto& informe = *core::reporteactual;
        EXPECT_EQ(informe.seccionOculta(2), c.imagen);
        EXPECT_EQ(informe.seccionOculta(3), !c.imagen);
        for (int seccion : {4, 5, 6})
            EXPECT_FALSE(informe.seccionOculta(seccion)) << seccion;
        EXPECT_TRUE(informe.seccionOculta(7));
        EXPECT_TRUE(informe.seccionOculta(8));
        EXPECT_EQ(informe.seccionOculta(9), c.firma < 0);
        EXPECT_EQ(bytes(u"imagenenca"_s), c.imagen ? cabecera : core::bytesvacios);
        EXPECT_EQ(bytes(u"firmadigital"_s), c.firma > 0 ? bytesFirma : core::bytesvacios);
        EXPECT_EQ(imprimir(u"nrohc"_s).aEntero(), 25);
        EXPECT_EQ(imprimir(u"impri1"_s).aTexto(), u"VACUNAS"_s);
        EXPECT_EQ(imprimir(u"imprihc"_s).aTexto(), vacunas().documento);

        const QString texto = pdf();
        EXPECT_TRUE(texto.contains(u"VACUNAS"_s));
        EXPECT_TRUE(texto.contains(u"Dosis <b> A & B"_s)) << texto.toStdString();
        for (const QString& valor : {u"Ana Paz"_s, u"Clínica Médica"_s, u"MP 1234"_s, u"20.123.456"_s})
            EXPECT_EQ(texto.contains(valor), c.firma >= 0) << valor.toStdString();
        EXPECT_EQ(prueba::imagenesPdf(core::rutapdf(QString::fromLatin1(core::kPdfInforme))),
                  int(c.imagen) + int(c.firma > 0));
    }
    EXPECT_TRUE(dialogos::mostrados().empty());
}

TEST_F(ImpresionClinica, UnUsuarioSinFilaFirmaComoMedicoSinIdentificar) {
    core::escribirsetup([](core::RegistroSetup& r) { r.idusuarioactivo = 9999; });
    ASSERT_TRUE(core::imprimirclinica(vacunas()));
    EXPECT_EQ(imprimir(u"impri8"_s).aTexto(), u"(Médico Sin Identificar)"_s);
    for (const char* columna : {"impri9", "impri10", "impri7"})
        EXPECT_TRUE(imprimir(QString::fromLatin1(columna)).aTexto().isEmpty()) << columna;
}

TEST_F(ImpresionClinica, ElVisorSieteSeReusaConLaLeyendaDeCadaImpresion) {
    ASSERT_TRUE(core::imprimirclinica(vacunas()));
    core::ventanavisor* visor = &core::ventanasvisor(7);
    const auto primera = core::reporteactual;
    auto otra = vacunas();
    otra.leyenda = u"Alimentación"_s;
    ASSERT_TRUE(core::imprimirclinica(otra));
    EXPECT_EQ(&core::ventanasvisor(7), visor);
    EXPECT_EQ(visor->Tag, u"7"_s);
    EXPECT_EQ(visor->windowTitle(), u"Alimentación"_s);
    EXPECT_EQ(visor->visorpaci->informe(), core::reporteactual);
    EXPECT_NE(core::reporteactual, primera);
}

TEST_F(ImpresionClinica, UnaFallaAntesODespuesDeLaFilaMuestraElErrorYNingunVisor) {
    QTemporaryDir sinDisenos;
    platform::informes::Informe::fijarCarpetaPredeterminada(sinDisenos.path());
    EXPECT_FALSE(core::imprimirclinica(vacunas()));
    EXPECT_EQ(imprimir(u"impri1"_s).aTexto(), u"VACUNAS"_s) << "the failure came after the row";
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].titulo, u"Error..."_s);
    EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Critico);
    EXPECT_FALSE(visorAbierto());

    platform::informes::Informe::fijarCarpetaPredeterminada(kDisenos);
    dialogos::usarGuion();
    core::conexion.ejecutar(u"DELETE FROM [Imprimir]"_s);
    EXPECT_FALSE(core::imprimirclinica(vacunas()));
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].titulo, u"Error..."_s);
    EXPECT_FALSE(visorAbierto());
}

} // namespace
