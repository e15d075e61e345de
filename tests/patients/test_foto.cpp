// The patient's photo: chosen from a file, deleted, and taken with the webcam over a frame source
// of the test's own.

#include "patients/entorno_ficha.h"

#include "patients/fotopaciente.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QKeyEvent>
#include <QPushButton>

namespace prueba {
namespace {

using Foto = FichaAbierta;

QByteArray imagen(const char* formato, QColor color) {
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, formato);
    return bytes;
}

QByteArray leerArchivo(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escribir(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class FuenteFija : public platform::camara::Fuente {
public:
    void iniciar(std::function<void(const QImage&)> cuadro) override {
        QImage img(64, 48, QImage::Format_RGB32);
        img.fill(QColor(10, 200, 30));
        cuadro(img);
    }
};

const QString kFotoFaltante = QStringLiteral("\r\n\r\nVerifique que la carpeta del programa en la PC "
                                             "servidor esté compartida con los permisos de lectura y "
                                             "escritura habilitados.");

TEST_P(Foto, ElegirGuardaElArchivoTalCualYLoMuestra) {
    const QString foto = ruta(QStringLiteral("Imagenes/Fotos/Foto25"));
    // A 1 x 1 GIF written by hand: Qt reads GIF but does not write it.
    static const char kGif[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00,\x00\x00\x00\x00"
                               "\x01\x00\x01\x00\x00\x02\x02D\x01\x00;";
    for (const char* formato : {"BMP", "GIF", "JPG"}) {
        SCOPED_TRACE(formato);
        const QByteArray bytes = QByteArray(formato) == "GIF" ? QByteArray(kGif, sizeof kGif - 1)
                                                              : imagen(formato, QColor(200, 30, 30));
        ASSERT_FALSE(bytes.isEmpty());
        const QString origen = ruta(QStringLiteral("elegida.") + QString::fromLatin1(formato).toLower());
        escribir(origen, bytes);
        QFile::setPermissions(origen, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadUser | QFile::WriteUser | QFile::ExeUser |
                                          QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther);
        dialogos::usarGuion({origen});
        ficha().elegirfoto_Click();
        EXPECT_EQ(leerArchivo(foto), bytes);
        // The copy is closed to other accounts and runs nothing, whatever the source allowed.
        EXPECT_EQ(QFile::permissions(foto) & (QFile::ExeOwner | QFile::ExeGroup | QFile::ReadOther |
                                              QFile::WriteOther | QFile::ExeOther),
                  QFile::Permissions{});
        EXPECT_TRUE(ficha().nofoto->isHidden());
        EXPECT_FALSE(ficha().fotopaci->pixmap().isNull());
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        EXPECT_EQ(dialogos::mostrados().front().clase, QStringLiteral("archivo"));
        EXPECT_EQ(dialogos::mostrados().front().filtroElegido,
                  QStringLiteral("Todas las imágenes. (*.jpg *.bmp *.gif)"));
    }
}

TEST_P(Foto, CancelarElDialogoNoCambiaNada) {
    dialogos::usarGuion({QStringLiteral("Cancelar")});
    ficha().elegirfoto_Click();
    EXPECT_FALSE(QFile::exists(ruta(QStringLiteral("Imagenes/Fotos/Foto25"))));
    EXPECT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_FALSE(ficha().nofoto->isHidden());
}

TEST_P(Foto, UnArchivoQueNoEsImagenSeCopiaYSeAvisa) {
    const QByteArray bmp = imagen("BMP", Qt::blue);
    escribir(ruta(QStringLiteral("buena.bmp")), bmp);
    dialogos::usarGuion({ruta(QStringLiteral("buena.bmp"))});
    ficha().elegirfoto_Click();
    const qint64 antes = ficha().fotopaci->pixmap().cacheKey();
    escribir(ruta(QStringLiteral("texto.jpg")), "no es una imagen");
    dialogos::usarGuion({ruta(QStringLiteral("texto.jpg"))});
    ficha().elegirfoto_Click();
    EXPECT_EQ(leerArchivo(ruta(QStringLiteral("Imagenes/Fotos/Foto25"))), QByteArray("no es una imagen"));
    ASSERT_EQ(dialogos::mostrados().size(), 2u);
    EXPECT_EQ(dialogos::mostrados().back().titulo, QStringLiteral("Error..."));
    EXPECT_EQ(dialogos::mostrados().back().texto,
              QStringLiteral("(481) La imagen no es válida") + kFotoFaltante);
    EXPECT_EQ(ficha().fotopaci->pixmap().cacheKey(), antes);
}

TEST_P(Foto, UnaCarpetaQueNoSePuedeCrearSeAvisa) {
    escribir(ruta(QStringLiteral("Imagenes")), "un archivo donde iría la carpeta");
    escribir(ruta(QStringLiteral("buena.bmp")), imagen("BMP", Qt::blue));
    dialogos::usarGuion({ruta(QStringLiteral("buena.bmp"))});
    ficha().elegirfoto_Click();
    ASSERT_EQ(dialogos::mostrados().size(), 2u);
    EXPECT_EQ(dialogos::mostrados().back().texto,
              QStringLiteral("(76) No se ha encontrado la ruta de acceso") + kFotoFaltante);
}

TEST_P(Foto, BorrarPreguntaYSoloConSiBorra) {
    QDir().mkpath(ruta(QStringLiteral("Imagenes/Fotos")));
    escribir(ruta(QStringLiteral("Imagenes/Fotos/Foto25")), imagen("BMP", Qt::red));
    ficha().cargapaciente();
    EXPECT_TRUE(ficha().nofoto->isHidden());
    dialogos::usarGuion({QStringLiteral("No")});
    ficha().borrarfoto_Click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    const auto& pregunta = dialogos::mostrados().front();
    EXPECT_EQ(pregunta.texto, QStringLiteral("¿Seguro que desea Eliminar la Foto de Perfil actual?"));
    EXPECT_EQ(pregunta.titulo, QStringLiteral("Atención..."));
    EXPECT_EQ(pregunta.botones, dialogos::Botones::SiNo);
    EXPECT_EQ(pregunta.icono, dialogos::Icono::Critico);
    EXPECT_TRUE(QFile::exists(ruta(QStringLiteral("Imagenes/Fotos/Foto25"))));
    for (int vez = 0; vez < 2; ++vez) { // the second time there is no file: no error
        dialogos::usarGuion({QStringLiteral("Si")});
        ficha().borrarfoto_Click();
        EXPECT_FALSE(QFile::exists(ruta(QStringLiteral("Imagenes/Fotos/Foto25"))));
        EXPECT_TRUE(ficha().fotopaci->pixmap().isNull());
        EXPECT_FALSE(ficha().nofoto->isHidden());
        EXPECT_EQ(dialogos::mostrados().size(), 1u);
    }
}

TEST_P(Foto, LaWebcamGuardaElCuadroComoJpeg) {
    platform::camara::usarFuente([](int) { return std::make_unique<FuenteFija>(); });
    QApplication::clipboard()->setText(QStringLiteral("algo"));
    ficha().webcaminiciar_Click();
    EXPECT_TRUE(ficha().framefoto->isHidden());
    EXPECT_FALSE(ficha().webcampic->isHidden());
    EXPECT_FALSE(ficha().elegirfoto->isEnabled());
    EXPECT_FALSE(ficha().borrarfoto->isEnabled());
    EXPECT_TRUE(ficha().webcaminiciar->isHidden());
    EXPECT_FALSE(ficha().webcamcapturar->isHidden());
    ASSERT_TRUE(core::ventanacaptura);
    ficha().webcamcapturar_Click();
    QImageReader lector(ruta(QStringLiteral("Imagenes/Fotos/Foto25")));
    lector.setDecideFormatFromContent(true);
    EXPECT_EQ(lector.format(), QByteArray("jpeg"));
    EXPECT_EQ(lector.read().size(), QSize(64, 48));
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    EXPECT_FALSE(core::ventanacaptura);
    EXPECT_FALSE(ficha().framefoto->isHidden());
    EXPECT_TRUE(ficha().webcampic->isHidden());
    EXPECT_FALSE(ficha().webcaminiciar->isHidden());
    EXPECT_TRUE(ficha().webcamcapturar->isHidden());
    EXPECT_TRUE(ficha().webcamcancelar->isHidden());
    EXPECT_TRUE(ficha().nofoto->isHidden());
    EXPECT_FALSE(ficha().fotopaci->pixmap().isNull());
}

TEST_P(Foto, UnaCapturaQueNoSePuedeGuardarDejaLaFotoAnterior) {
    QDir().mkpath(ruta(QStringLiteral("Imagenes/Fotos/Foto25"))); // a folder where the file would go
    platform::camara::usarFuente([](int) { return std::make_unique<FuenteFija>(); });
    ficha().webcaminiciar_Click();
    ficha().webcamcapturar_Click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Error..."));
    EXPECT_TRUE(
        dialogos::mostrados().front().texto.endsWith(QStringLiteral("No se pudo guardar la imagen.")));
    EXPECT_FALSE(core::ventanacaptura);
}

TEST_P(Foto, EscapeSaleDeLaCapturaYElSegundoCierraLaVentana) {
    platform::camara::usarFuente([](int) { return std::unique_ptr<platform::camara::Fuente>(); });
    ficha().mostrar();
    ficha().webcaminiciar_Click();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(ficha().apellido, &esc);
    EXPECT_NE(core::cargada<pacientes>(), nullptr);
    EXPECT_FALSE(core::ventanacaptura);
    EXPECT_FALSE(ficha().framefoto->isHidden());
    EXPECT_TRUE(ficha().webcampic->isHidden());
    EXPECT_TRUE(ficha().elegirfoto->isEnabled());
    QKeyEvent otra(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(ficha().apellido, &otra);
    EXPECT_EQ(core::cargada<pacientes>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Motores, Foto, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
