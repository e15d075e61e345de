#include "entorno_odontograma.h"

#include <QDataStream>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace prueba {
namespace {

namespace grafico = exams::odontografico;
using exams::Dientes;

using Carga = Odontograma;

const QString kHoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
const QString kCarpetaCompartida = QStringLiteral(
    "\r\n\r\nVerifique que la carpeta del programa en la PC servidor esté compartida con los permisos de "
    "lectura y escritura habilitados.");

int practica(const QString& codigo, const QString& nombre) {
    return Odontograma::agregar("Lista Nomenclador", {{"codigo", codigo}, {"nombre", nombre}});
}

void orden(int paciente, const QString& diente, const QDate& dia, int idpractica, const QString& cara) {
    Odontograma::agregar("Pacientes Ordenes", {{"NroPaci", paciente},
                                               {"diente", diente},
                                               {"fecha", QDateTime(dia, QTime(0, 0))},
                                               {"idpractica", idpractica},
                                               {"cara", cara}});
}

// A 24-bit bottom-up bitmap as other painting programs write it, white with one red pixel.
QByteArray bmp24(int ancho, int alto, QPoint rojo) {
    const int fila = (ancho * 3 + 3) / 4 * 4;
    QByteArray datos;
    QDataStream s(&datos, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("BM", 2);
    s << quint32(54 + fila * alto) << quint32(0) << quint32(54);
    s << quint32(40) << qint32(ancho) << qint32(alto) << quint16(1) << quint16(24) << quint32(0)
      << quint32(fila * alto) << qint32(3780) << qint32(3780) << quint32(0) << quint32(0);
    for (int y = alto - 1; y >= 0; --y) {
        for (int x = 0; x < ancho; ++x) {
            const bool esRojo = QPoint(x, y) == rojo;
            s << quint8(esRojo ? 0 : 255) << quint8(esRojo ? 0 : 255) << quint8(255);
        }
        for (int r = ancho * 3; r < fila; ++r)
            s << quint8(0);
    }
    return datos;
}

TEST_P(Carga, SinFilasCodigosEnBlancoHoyYSinMensaje) {
    EXPECT_EQ(odo().windowTitle(), QStringLiteral("Odontograma Actual"));
    EXPECT_EQ(odo().fecha->text(), kHoy);
    EXPECT_EQ(odo().obser->toPlainText(), QString());
    EXPECT_EQ(odo().odoguardado, Dientes());
    EXPECT_EQ(odo().odoeditado, Dientes());
    EXPECT_EQ(odo().dientesel, 18);
    // Painting stays when the other chart, also without rows, is chosen.
    izquierdo(100, 186);
    odo().dientesel = 46;
    odo().obser->setPlainText(QStringLiteral("x"));
    odo().carasel = 1;
    odo().pasarcodtrat(QStringLiteral("A"));
    odo().verodo->asignarIndice(0);
    EXPECT_EQ(odo().windowTitle(), QStringLiteral("Odontograma Inicial"));
    EXPECT_EQ(odo().odoeditado, Dientes());
    EXPECT_EQ(odo().obser->toPlainText(), QString());
    EXPECT_EQ(odo().dientesel, 18);
    EXPECT_NE(odo().odonto->imagen, grafico::enBlanco());
    EXPECT_TRUE(mostrados().isEmpty());
}

TEST_P(Carga, PracticasDeLasOrdenesPorDiente) {
    const int consulta = practica(QStringLiteral(" .0101 "), QStringLiteral(" Consulta "));
    const int extraccion = practica(QStringLiteral(".0302"), QStringLiteral("Extracción"));
    orden(kPaciente, QStringLiteral("11"), QDate(2025, 3, 1), consulta, QStringLiteral("V"));
    orden(kPaciente, QStringLiteral("9"), QDate(2025, 3, 2), consulta, QStringLiteral("V"));
    orden(kPaciente, QStringLiteral("19"), QDate(2025, 3, 2), consulta, QStringLiteral("V"));
    orden(kPaciente, QString(), QDate(2025, 3, 2), consulta, QStringLiteral("V"));
    orden(kPaciente + 1, QStringLiteral("11"), QDate(2025, 3, 2), consulta, QStringLiteral("V"));
    orden(kPaciente, QStringLiteral("11"), QDate(2025, 3, 4), extraccion, QString());
    orden(kPaciente, QStringLiteral("36"), QDate(2025, 3, 5), extraccion + 100, QStringLiteral("MOD"));
    odo().verodo_Click();
    EXPECT_EQ(odo().hcdiente.texto(11), QStringLiteral("01/03/2025  (.0101) Consulta en Cara V\r\n"
                                                       "04/03/2025  (.0302) Extracción en Cara ???"));
    EXPECT_EQ(odo().hcdiente.texto(36), QStringLiteral("05/03/2025  Prestación NO registrada en Cara MOD"));
    for (int ranura = 1; ranura <= 52; ++ranura) {
        const int diente = exams::dienteranura(ranura);
        if (diente != 11 && diente != 36) {
            EXPECT_EQ(odo().hcdiente.texto(diente), QString()) << diente;
        }
    }
}

TEST_P(Carga, LaUltimaFilaConSuImagen) {
    Dientes viejo;
    viejo.asignarCodigo(18, 1, QStringLiteral("VIEJO"));
    Dientes nuevo;
    nuevo.asignarCodigo(55, 3, QStringLiteral(".0101"));
    fila(1, viejo.texto(), QDate(2024, 1, 2));
    fila(1, nuevo.texto(), QDate(2025, 6, 7), QStringLiteral("  Alergia\r\nal látex  "));
    fila(0, viejo.texto(), QDate(2023, 1, 1));
    izquierdo(100, 186);
    const QImage pintada = odo().odonto->imagen;
    odo().guardaimagen(QStringLiteral("Odoact25"));
    odo().odonto->asignarImagen(grafico::enBlanco());
    odo().verodo_Click();
    EXPECT_EQ(odo().odoguardado, nuevo);
    EXPECT_EQ(odo().odoeditado, nuevo);
    EXPECT_EQ(odo().fecha->text(), QStringLiteral("07/06/2025"));
    EXPECT_EQ(odo().obser->toPlainText(), QStringLiteral("Alergia\nal látex"));
    EXPECT_EQ(odo().odonto->imagen, pintada);
    EXPECT_TRUE(mostrados().isEmpty());

    // The picture deleted: the codes load, the message shows and the chart is blank.
    ASSERT_TRUE(QFile::remove(rutaImagen(QStringLiteral("Odoact25"))));
    odo().verodo_Click();
    EXPECT_EQ(mostrados(),
              QStringList(QStringLiteral("Error...|(53) No se encontró el archivo") + kCarpetaCompartida));
    EXPECT_EQ(odo().odoeditado, nuevo);
    EXPECT_EQ(odo().odonto->imagen, grafico::enBlanco());
}

TEST_P(Carga, FilaSinDientesYBmpDeOtroPrograma) {
    agregar("Pacientes Odontogramas",
            {{"NroPaci", kPaciente}, {"tipo", 0}, {"fecha", QDateTime(QDate(2022, 2, 2), QTime(0, 0))}});
    QDir().mkpath(carpeta() + QStringLiteral("/Imagenes/Odontogramas"));
    QFile archivo(rutaImagen(QStringLiteral("Odoini25")));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write(bmp24(639, 211, QPoint(5, 7)));
    archivo.close();
    odo().verodo->asignarIndice(0);
    EXPECT_EQ(odo().odoguardado, Dientes());
    EXPECT_EQ(odo().fecha->text(), QStringLiteral("02/02/2022"));
    EXPECT_EQ(odo().odonto->imagen.pixel(5, 7), qRgb(255, 0, 0));
    EXPECT_EQ(odo().odonto->imagen.pixel(6, 7), kBlanco);
    EXPECT_TRUE(mostrados().isEmpty());
}

TEST_P(Carga, UnErrorDeLaBaseMuestraLaCajaDeError) {
    core::conexion.ejecutar(QStringLiteral("DROP TABLE [Pacientes Odontogramas]"));
    odo().verodo->asignarIndice(0);
    ASSERT_EQ(mostrados().size(), 1);
    EXPECT_TRUE(mostrados().front().startsWith(QStringLiteral("Error...|(")))
        << mostrados().front().toStdString();
}

TEST_P(Carga, ElMedicoEfectivoElegido) {
    const int b =
        agregar("Lista Doctores", {{"NomDoc", QStringLiteral(" Beta ")}, {"tipo", 0}, {"Prioridad", 1}});
    const int a =
        agregar("Lista Doctores", {{"NomDoc", QStringLiteral("Alfa")}, {"tipo", 0}, {"Prioridad", 0}});
    agregar("Lista Doctores", {{"NomDoc", QStringLiteral("Gama")}, {"tipo", 0}, {"Prioridad", 0}});
    const int secretaria =
        agregar("Lista Doctores", {{"NomDoc", QStringLiteral("Sec")}, {"tipo", 1}, {"medisecre", a}});
    const int huerfana =
        agregar("Lista Doctores", {{"NomDoc", QStringLiteral("Sec2")}, {"tipo", 1}, {"medisecre", 0}});
    struct Caso {
        int usuario;
        int elegido;
    };
    for (const Caso& caso : {Caso{secretaria, 2}, Caso{b, 1}, Caso{huerfana, 0}, Caso{999, 0}}) {
        SCOPED_TRACE(caso.usuario);
        usarUsuario(caso.usuario);
        odo().listarlisdocto();
        ASSERT_EQ(odo().lisdocto->cantidad(), 4);
        EXPECT_EQ(odo().lisdocto->texto(0), QStringLiteral("<Médico sin Identificar>"));
        EXPECT_EQ(odo().lisdocto->texto(1), QStringLiteral("Beta"));
        EXPECT_EQ(odo().lisdocto->texto(2), QStringLiteral("Alfa"));
        EXPECT_EQ(odo().lisdocto->texto(3), QStringLiteral("Gama"));
        EXPECT_EQ(odo().lisdocto->indice(), caso.elegido);
    }
}

TEST_P(Carga, GuardarLaImagenCreaLasCarpetasOAvisa) {
    izquierdo(300, 30);
    ASSERT_FALSE(QFileInfo::exists(carpeta() + QStringLiteral("/Imagenes")));
    odo().guardaimagen(QStringLiteral("Odoini25"));
    const QImage leida(rutaImagen(QStringLiteral("Odoini25")));
    EXPECT_EQ(leida.convertToFormat(QImage::Format_RGB32), odo().odonto->imagen);
    EXPECT_TRUE(mostrados().isEmpty());

    ASSERT_TRUE(QDir(carpeta() + QStringLiteral("/Imagenes")).removeRecursively());
    QFile estorbo(carpeta() + QStringLiteral("/Imagenes"));
    ASSERT_TRUE(estorbo.open(QIODevice::WriteOnly));
    estorbo.close();
    odo().guardaimagen(QStringLiteral("Odoini25"));
    EXPECT_EQ(mostrados(),
              QStringList(QStringLiteral(
                  "Error...|(76) No se ha encontrado la ruta de acceso\r\n\r\nNO se pueden guardar los "
                  "cambios realizados en la imagen pero SI se guardaron los datos. Verifique que la "
                  "carpeta del programa en la PC servidor esté compartida con los permisos de lectura y "
                  "escritura habilitados.")));
}

TEST_P(Carga, AyudaYEscape) {
    odo().ayuda_Click();
    EXPECT_EQ(mostrados(),
              QStringList(QStringLiteral(
                  "Ayuda|BOTÓN IZQUIERDO DEL MOUSE: Pinta o dibuja en el odontograma.\r\n\r\nBOTÓN "
                  "DERECHO DEL MOUSE: Carga los códigos de las prestaciones en las caras/lados de las "
                  "piezas del odontograma.")));
    QTest::keyClick(odo().obser, Qt::Key_Escape);
    EXPECT_FALSE(core::ventanas().existe(QStringLiteral("odontograma")));
}

INSTANTIATE_TEST_SUITE_P(Motores, Carga, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
