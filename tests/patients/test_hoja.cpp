// The patient sheet: the scratch row it writes, the sections of its design and the viewer it shows in.

#include "patients/entorno_ficha.h"

#include "core/impresion.h"
#include "core/visores.h"
#include "platform/informes/informe.h"
#include "support/pdf_prueba.h"

#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>

namespace prueba {
namespace {

const QString kDisenos = QStringLiteral(ORBELIA_DATOS_PRUEBA "/../../assets/informes");

class Hoja : public FichaAbierta {
protected:
    void SetUp() override {
        FichaAbierta::SetUp();
        platform::informes::Informe::fijarCarpetaPredeterminada(kDisenos);
        QDir().mkpath(ruta(QStringLiteral("Imagenes/Fotos")));
    }
    void TearDown() override {
        platform::informes::Informe::fijarCarpetaPredeterminada({});
        FichaAbierta::TearDown();
    }
    void escribir(const QString& nombre, const QByteArray& bytes) {
        QFile f(ruta(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static Valor imprimir(const char* columna) {
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Imprimir]"));
        rs.moverUltimo();
        return rs.valor(columna);
    }
    static QByteArray bytes(const char* columna) {
        const Valor v = imprimir(columna);
        return v.esNulo() ? QByteArray() : v.aBytes();
    }
    void encabezadoImagen(bool imagen) {
        fijar(QStringLiteral("UPDATE [Sucursales] SET encabezadoimagen = ? WHERE id = 1"), {imagen ? -1 : 0});
    }
};

QByteArray relleno(int largo, char semilla) {
    QByteArray b(largo, '\0');
    for (int i = 0; i < largo; ++i)
        b[i] = static_cast<char>(semilla + i * 7);
    return b;
}

TEST_P(Hoja, LaFilaLlevaElTextoDeLaVentanaSinGuardarYLosDatosDelMedico) {
    fijar(QStringLiteral(
              "UPDATE [Lista Doctores] SET Especialidad = ?, Matricula = ?, dnimedico = ? WHERE id = ?"),
          {QStringLiteral("Pediatría"), QStringLiteral("MP 9"), QStringLiteral("20.111.222"), usuario()});
    ficha().apellido->setText(QStringLiteral("Pérez <b> & Cía"));
    ficha().notas->setPlainText(QStringLiteral("uno\ndos"));
    ficha().sexo->asignarIndice(0);
    ficha().nocober->setChecked(true);
    ficha().pacienteinactivo->setChecked(true);
    ficha().motivoinactividad->setText(QStringLiteral("Se mudó"));
    ficha().impri_Click();
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(imprimir("nrohc").aEntero(), 25);
    const QString texto = imprimir("imprihc").aTexto();
    EXPECT_TRUE(texto.startsWith(
        QStringLiteral("<html><body><font face='Verdana' size=2><b><u>DATOS PERSONALES</u></b>")));
    EXPECT_TRUE(texto.contains(QStringLiteral("<br><b>Apellido:</b> Pérez &lt;b&gt; &amp; Cía")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("<b>Notas Importantes:</b> uno<BR>dos")));
    EXPECT_TRUE(texto.contains(QStringLiteral("<br><b>Sexo:</b> Mujer")));
    EXPECT_TRUE(texto.contains(QStringLiteral("<br><b>Cobertura Médica:</b> No Tiene")));
    EXPECT_TRUE(texto.contains(
        QStringLiteral("<br><b>Paciente Inactivo</b><b> - Motivo de Inactividad:</b> Se mudó")));
    EXPECT_TRUE(texto.contains(QStringLiteral("<br><b>Nº ID:</b> 25")));
    EXPECT_TRUE(imprimir("imprihc2").aTexto().isEmpty());
    EXPECT_TRUE(imprimir("imprihc3").aTexto().isEmpty());
    EXPECT_EQ(imprimir("impri8").aTexto(), QStringLiteral("Dra. Ficha"));
    EXPECT_EQ(imprimir("impri9").aTexto(), QStringLiteral("Pediatría"));
    EXPECT_EQ(imprimir("impri10").aTexto(), QStringLiteral("MP 9"));
    EXPECT_EQ(imprimir("impri7").aTexto(), QStringLiteral("20.111.222"));

    QTemporaryDir salida;
    const QString pdf = salida.filePath(QStringLiteral("ficha.pdf"));
    ASSERT_TRUE(core::reporteactual);
    core::reporteactual->exportarPdf(pdf);
    EXPECT_TRUE(textoPdf(pdf).contains(QStringLiteral("Pérez <b> & Cía"))) << textoPdf(pdf).toStdString();
}

TEST_P(Hoja, SinFilaDelUsuarioElMedicoSinIdentificar) {
    usarUsuario(usuario() + 700);
    ficha().impri_Click();
    EXPECT_EQ(imprimir("impri8").aTexto(), QStringLiteral("(Médico Sin Identificar)"));
    for (const char* columna : {"impri9", "impri10", "impri7"})
        EXPECT_TRUE(imprimir(columna).aTexto().isEmpty()) << columna;
}

TEST_P(Hoja, SeccionesPorEncabezadoFotoYFirma) {
    struct Caso {
        bool imagen;
        bool foto;
        int firma; // -1 no file, 0 an empty file, else its length
    };
    const QByteArray cabecera = png(300, 60);
    const QByteArray foto = relleno(40000, 3);
    for (const Caso c :
         {Caso{false, false, -1}, Caso{true, true, 40000}, Caso{true, false, 0}, Caso{false, true, 32768}}) {
        SCOPED_TRACE(std::to_string(c.imagen) + " " + std::to_string(c.foto) + " " + std::to_string(c.firma));
        encabezadoImagen(c.imagen);
        QFile::remove(ruta(QStringLiteral("Imagenes/encabezado")));
        if (c.imagen) escribir(QStringLiteral("Imagenes/encabezado"), cabecera);
        QFile::remove(ruta(QStringLiteral("Imagenes/Fotos/Foto25")));
        if (c.foto) escribir(QStringLiteral("Imagenes/Fotos/Foto25"), foto);
        const QString firma = QStringLiteral("Imagenes/firma") + QString::number(usuario());
        QFile::remove(ruta(firma));
        const QByteArray bytesFirma = relleno(std::max(c.firma, 0), 5);
        if (c.firma >= 0) escribir(firma, bytesFirma);

        ficha().impri_Click();
        ASSERT_TRUE(core::reporteactual);
        auto& informe = *core::reporteactual;
        EXPECT_EQ(informe.seccionOculta(2), c.imagen);
        EXPECT_EQ(informe.seccionOculta(3), !c.imagen);
        EXPECT_EQ(informe.seccionOculta(5), !c.foto);
        EXPECT_FALSE(informe.seccionOculta(6));
        EXPECT_TRUE(informe.seccionOculta(7));
        EXPECT_TRUE(informe.seccionOculta(8));
        EXPECT_EQ(informe.seccionOculta(9), c.firma < 0);
        EXPECT_EQ(core::archivoimagen.isEmpty(), !c.foto);
        if (c.imagen) {
            EXPECT_EQ(bytes("imagenenca"), cabecera);
        }
        EXPECT_EQ(bytes("foto"), c.foto ? foto : core::bytesvacios);
        EXPECT_EQ(bytes("firmadigital"), c.firma > 0 ? bytesFirma : core::bytesvacios);
    }
}

TEST_P(Hoja, ElVisorUnoSeReusaConElTituloDeLaFicha) {
    auto otro = std::make_shared<platform::informes::Informe>(QStringLiteral("rptfichapaci"), kDisenos);
    core::mostrarenvisor(otro, 1, QStringLiteral("Historia Clínica"));
    core::ventanavisor* antes = &core::ventanasvisor(1);
    ficha().impri_Click();
    EXPECT_EQ(&core::ventanasvisor(1), antes);
    EXPECT_EQ(antes->windowTitle(), QStringLiteral("Ficha del Paciente"));
    EXPECT_EQ(antes->Tag, QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Motores, Hoja, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
