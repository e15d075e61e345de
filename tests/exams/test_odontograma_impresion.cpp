// The odontogram's printouts of what the window shows: the coded faces with their surface names, and
// the chart picture with its date and notes.

#include "entorno_odontograma.h"

#include "core/ajustes.h"
#include "core/impresion.h"
#include "core/impresion_clinica.h"
#include "core/visores.h"
#include "platform/informes/informe.h"
#include "platform/informes/visor.h"
#include "support/pdf_prueba.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace prueba {
namespace {

const QString kAbre = QStringLiteral("<html><body><font face='Verdana' size=2>");
const QString kCierra = QStringLiteral("</font></body></html>");

struct Cara {
    int diente;
    int cara;
    const char* codigo;
    const char* superficie;
    const char* prestacion;
};

class OdontogramaImpreso : public Odontograma {
public:
    void SetUp() override {
        platform::informes::Informe::fijarCarpetaPredeterminada(
            QStringLiteral(ORBELIA_DATOS_PRUEBA "/../../assets/informes"));
        ASSERT_NO_FATAL_FAILURE(Odontograma::SetUp());
        usarUsuario(agregar("Lista Doctores", {{"NomDoc", QStringLiteral("Dra. Muela")},
                                               {"tipo", 0},
                                               {"Especialidad", QStringLiteral("Odontología")},
                                               {"Matricula", QStringLiteral("MP 77")},
                                               {"dnimedico", QStringLiteral("30.111.222")}}));
        agregar("Lista Nomenclador",
                {{"codigo", QStringLiteral(".A")}, {"nombre", QStringLiteral("Obturación")}});
        agregar("Lista Nomenclador",
                {{"codigo", QStringLiteral(".B")}, {"nombre", QStringLiteral("Sellador")}});
        auto& p = core::ventana<patients::pacientes>();
        p.apellido->setText(QStringLiteral("Pérez"));
        p.apellido2->setText(QString());
        p.nombres->setText(QStringLiteral("ana lía"));
        sucursalConImagen(false);
        QDir().mkpath(ruta(QStringLiteral("Imagenes")));
    }

    static void sucursalConImagen(bool imagen) {
        core::conexion.ejecutar(QStringLiteral("UPDATE [Sucursales] SET encabezadoimagen = ?"),
                                {imagen ? -1 : 0});
    }
    void conFirma(bool firma) const {
        const QString archivo = ruta(QStringLiteral("Imagenes/firma%1").arg(core::usuarioactivo()));
        QFile::remove(archivo);
        if (!firma) return;
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(png(120, 40, Qt::black));
    }

    static Valor imprimir(const char* columna) {
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Imprimir]"));
        rs.moverUltimo();
        return rs[QString::fromLatin1(columna)];
    }
    static QStringList lineasImpresas() {
        QStringList lineas;
        for (Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Imprimir2]")); !rs.fin();
             rs.moverSiguiente())
            lineas << rs["impri2"].aTexto() + u'|' + rs["impri3"].aTexto() + u'|' + rs["impri1"].aTexto();
        return lineas;
    }
    QString pdf() const {
        const QString archivo = ruta(QStringLiteral("odontograma.pdf"));
        core::reporteactual->exportarPdf(archivo);
        return textoPdf(archivo);
    }
    static bool seccionesOcultas(std::initializer_list<int> secciones) {
        bool todas = true;
        for (int s : secciones)
            todas = todas && core::reporteactual->seccionOculta(s);
        return todas;
    }
    static core::ventanavisor& visor() { return core::ventanasvisor(core::kVisorClinico); }

protected:
    void descargarVentanas() override {
        core::descargarvisores();
        Odontograma::descargarVentanas();
    }
    void restablecer() override {
        core::reporteactual.reset();
        platform::informes::Informe::fijarCarpetaPredeterminada({});
        Odontograma::restablecer();
    }
};

TEST_P(OdontogramaImpreso, LosDatosListanCadaCaraCodificadaEnOrdenConSuSuperficieYPractica) {
    // In chart order: 12 and 11 come first, then 21, 55, 75 and 46 of the lower right quadrant.
    const Cara caras[] = {
        {12, 1, ".B", "Vestibular", ".B   Sellador"}, {12, 3, ".b", "Incisal", ".B   Sellador"},
        {11, 2, ".A", "Distal", ".A   Obturación"},   {11, 4, ".ZZ", "Mesial", ".ZZ   "},
        {21, 2, ".A", "Mesial", ".A   Obturación"},   {21, 4, ".A", "Distal", ".A   Obturación"},
        {55, 5, ".A", "Palatino", ".A   Obturación"}, {75, 5, ".B", "Vestibular", ".B   Sellador"},
        {46, 1, ".A", "Lingual", ".A   Obturación"},  {46, 3, ".A", "Oclusal", ".A   Obturación"},
    };
    auto& v = odo();
    QStringList esperadas;
    for (const Cara& c : caras) {
        v.odoeditado.asignarCodigo(c.diente, c.cara, QString::fromUtf8(c.codigo));
        esperadas
            << QStringLiteral("%1|%2|%3").arg(c.diente).arg(c.superficie, QString::fromUtf8(c.prestacion));
    }
    v.fecha->setText(QStringLiteral("3/4/2024 "));
    v.obser->setPlainText(QStringLiteral("  Bruxismo <nocturno> Férula  "));
    conFirma(true);

    v.imprimirdat->click();
    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();
    EXPECT_EQ(lineasImpresas(), esperadas);
    EXPECT_EQ(imprimir("nrohc").aEntero(), 0);
    EXPECT_EQ(imprimir("impri1").aTexto(), QStringLiteral("3/4/2024 "));
    EXPECT_EQ(imprimir("impri3").aTexto(), QStringLiteral("PÉREZ, ANA LÍA"));
    EXPECT_EQ(imprimir("imprihc").aTexto(), QStringLiteral("Bruxismo <nocturno> Férula"));
    EXPECT_EQ(imprimir("impri8").aTexto(), QStringLiteral("Dra. Muela"));
    EXPECT_EQ(imprimir("impri7").aTexto(), QStringLiteral("30.111.222"));
    EXPECT_FALSE(seccionesOcultas({2}));
    EXPECT_TRUE(seccionesOcultas({3}));
    EXPECT_EQ(visor().windowTitle(), QStringLiteral("Odontograma"));
    EXPECT_EQ(contar(QStringLiteral("SELECT * FROM [Pacientes Odontogramas]")), 0) << "nothing is saved";

    const QString texto = pdf();
    QStringList renglones;
    for (const QString& renglon : texto.split(u'\n'))
        renglones << renglon.simplified();
    for (const Cara& c : caras) {
        const QString renglon =
            QStringLiteral("%1 %2 %3")
                .arg(c.diente)
                .arg(QString::fromUtf8(c.superficie), QString::fromUtf8(c.prestacion).simplified());
        EXPECT_TRUE(renglones.contains(renglon)) << renglon.toStdString() << "\n" << texto.toStdString();
    }
    for (const char* buscado :
         {"PÉREZ, ANA LÍA", "3/4/2024", "Bruxismo <nocturno>", "Férula", "Dra. Muela", "MP 77"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(buscado))) << buscado << "\n" << texto.toStdString();
}

TEST_P(OdontogramaImpreso, LosDatosSinCodigosSinFirmaYConSegundoApellidoOImagenDeSucursal) {
    struct Caso {
        const char* apellido2;
        bool firma;
        bool imagen;
        const char* nombre;
    };
    auto& v = odo();
    auto& p = core::ventana<patients::pacientes>();
    for (const Caso c :
         {Caso{"   ", false, true, "PÉREZ, ANA LÍA"}, Caso{"gómez ", true, false, "PÉREZ GÓMEZ , ANA LÍA"}}) {
        SCOPED_TRACE(c.nombre);
        p.apellido2->setText(QString::fromUtf8(c.apellido2));
        conFirma(c.firma);
        sucursalConImagen(c.imagen);
        v.imprimirdat->click();
        EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();
        EXPECT_TRUE(lineasImpresas().isEmpty());
        EXPECT_EQ(imprimir("impri3").aTexto(), QString::fromUtf8(c.nombre));
        for (const char* columna : {"impri8", "impri9", "impri10", "impri7"})
            EXPECT_EQ(imprimir(columna).aTexto().isEmpty(), !c.firma) << columna;
        EXPECT_EQ(seccionesOcultas({2}), c.imagen);
        EXPECT_EQ(seccionesOcultas({3}), !c.imagen);
        const QString texto = pdf();
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.nombre)));
        EXPECT_EQ(texto.contains(QStringLiteral("Dra. Muela")), c.firma);
    }
}

TEST_P(OdontogramaImpreso, ElGraficoLlevaLaImagenSinGuardarLaFechaYLasNotas) {
    auto& v = odo();
    izquierdo(8 + 12, 15 + 12); // an unsaved dot on tooth 18
    ASSERT_NE(pixel(8 + 12, 15 + 12), kBlanco);
    v.fecha->setText(QStringLiteral("05/06/2024 <hoy>"));
    v.obser->setPlainText(QStringLiteral(" Alergia <b>penicilina</b>\nControl & limpieza "));
    conFirma(false);

    v.imprimirgra->click();
    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();
    EXPECT_EQ(imprimir("nrohc").aEntero(), kPaciente);
    EXPECT_EQ(imprimir("impri1").aTexto(), QStringLiteral("ODONTOGRAMA"));
    EXPECT_EQ(imprimir("imprihc").aTexto(),
              kAbre + QStringLiteral("<b>Fecha:</b> 05/06/2024 &lt;hoy&gt;<br>") + kCierra);
    EXPECT_EQ(
        imprimir("imprihc2").aTexto(),
        kAbre +
            QStringLiteral("<br>.<br>.<br><b>Notas Importantes:</b> Alergia &lt;b&gt;penicilina&lt;/b&gt;"
                           "<BR>Control &amp; limpieza<br>") +
            kCierra);
    const QImage foto = QImage::fromData(imprimir("foto").aBytes(), "BMP");
    EXPECT_EQ(foto.convertToFormat(QImage::Format_RGB32), v.odonto->imagen);
    EXPECT_EQ(imprimir("impri8").aTexto(), QStringLiteral("Dra. Muela")) << "written without a signature";
    EXPECT_TRUE(imprimir("firmadigital").aBytes() == core::bytesvacios);
    EXPECT_FALSE(seccionesOcultas({4}) || seccionesOcultas({5}) || seccionesOcultas({6}) ||
                 seccionesOcultas({7}) || seccionesOcultas({8}));
    EXPECT_TRUE(seccionesOcultas({9}));
    EXPECT_EQ(visor().windowTitle(), QStringLiteral("Odontograma Actual"));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("pictemp.bmp")));

    const QString texto = pdf();
    for (const char* buscado :
         {"ODONTOGRAMA", "Fecha: 05/06/2024 <hoy>", "Alergia <b>penicilina</b>", "Control & limpieza"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(buscado))) << buscado << "\n" << texto.toStdString();
    EXPECT_EQ(imagenesPdf(ruta(QStringLiteral("odontograma.pdf"))), 1);

    v.obser->setPlainText(QStringLiteral("  \n "));
    conFirma(true);
    sucursalConImagen(true);
    v.imprimirgra->click();
    EXPECT_TRUE(imprimir("imprihc2").aTexto().isEmpty());
    EXPECT_FALSE(seccionesOcultas({9}));
    EXPECT_TRUE(seccionesOcultas({2}));
    EXPECT_FALSE(seccionesOcultas({3}));
}

TEST_P(OdontogramaImpreso, CadaImpresionReemplazaElInformeDelVisorSiete) {
    auto& v = odo();
    v.imprimirgra->click();
    core::ventanavisor* primero = &visor();
    const auto informe = core::reporteactual;
    v.obser->setPlainText(QStringLiteral("  Bruxismo\n\nFérula \n"));
    v.imprimirdat->click();
    EXPECT_EQ(imprimir("imprihc").aTexto(), QStringLiteral("Bruxismo\r\n\r\nFérula"));
    EXPECT_EQ(&visor(), primero);
    EXPECT_NE(core::reporteactual, informe);
    EXPECT_EQ(visor().visorpaci->informe(), core::reporteactual);
    EXPECT_EQ(visor().windowTitle(), QStringLiteral("Odontograma"));
    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();
}

TEST_P(OdontogramaImpreso, UnaFallaTrasEscribirLaFilaMuestraElErrorYNingunVisor) {
    QTemporaryDir sinDisenos;
    platform::informes::Informe::fijarCarpetaPredeterminada(sinDisenos.path());
    odo().fecha->setText(QStringLiteral("07/07/2024"));
    odo().imprimirdat->click();
    EXPECT_EQ(imprimir("impri1").aTexto(), QStringLiteral("07/07/2024"));
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].titulo, QStringLiteral("Error..."));
    EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Critico);
    EXPECT_FALSE(core::ventanas().existe(QStringLiteral("ventanavisor7")));
}

INSTANTIATE_TEST_SUITE_P(Motores, OdontogramaImpreso, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
