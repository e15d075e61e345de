#include "core/aplicacion.h"
#include "platform/dialogos.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace d = platform::dialogos;

namespace {

// The real programs run unattended from the environment, set up as each main() does.
class DialogosDesdeElEntorno : public ::testing::Test {
protected:
    void SetUp() override { d::usarGuion(); }
    void TearDown() override {
        qunsetenv("ORBELIA_DIALOGOS");
        qunsetenv("ORBELIA_DIALOGOS_LOG");
        d::registrarEn({});
        d::usarGuion();
    }

    QString escribir(const QString& nombre, const QByteArray& contenido) {
        const QString ruta = carpeta_.filePath(nombre);
        QFile archivo(ruta);
        EXPECT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(contenido);
        return ruta;
    }

    QStringList lineasDe(const QString& ruta) {
        QFile archivo(ruta);
        EXPECT_TRUE(archivo.open(QIODevice::ReadOnly));
        return QString::fromUtf8(archivo.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir carpeta_;
};

TEST_F(DialogosDesdeElEntorno, ElArchivoDeRespuestasContestaYElRegistroAnotaCadaDialogo) {
    const QString log = carpeta_.filePath("dialogos.log");
    escribir("dialogos.log", "línea anterior\n");
    qputenv("ORBELIA_DIALOGOS", escribir("respuestas.txt", "No\r\nC:\\datos\tx\n").toUtf8());
    qputenv("ORBELIA_DIALOGOS_LOG", log.toUtf8());
    core::prepararAplicacion("Orbelia");

    EXPECT_TRUE(d::enModoGuion());
    EXPECT_EQ(d::mensaje("Línea 1\nLínea 2", d::Botones::SiNo, d::Icono::Pregunta, "Confirmación..."),
              d::Respuesta::No);
    EXPECT_EQ(d::entrada("Carpeta:"), std::optional<QString>("C:\\datos\tx"));
    EXPECT_EQ(d::mensaje("Fin", d::Botones::SiNoCancelar, d::Icono::Critico, {}, 2), d::Respuesta::No);
    EXPECT_EQ(d::elegirColor(), std::nullopt);

    EXPECT_EQ(lineasDe(log), QStringList({
                                 "línea anterior",
                                 "Confirmación...\tPregunta\tSiNo\tLínea 1\\nLínea 2\tNo",
                                 "Orbelia\tNinguno\tentrada\tCarpeta:\tC:\\\\datos\\tx",
                                 "Orbelia\tCritico\tSiNoCancelar\tFin\tNo",
                                 "\tNinguno\tcolor\t\tCancelar",
                             }));
}

TEST_F(DialogosDesdeElEntorno, UnArchivoDeRespuestasQueFaltaDaLasRespuestasPorDefecto) {
    qputenv("ORBELIA_DIALOGOS", carpeta_.filePath("no-existe.txt").toUtf8());
    core::prepararAplicacion("Velmora");
    EXPECT_TRUE(d::enModoGuion());
    EXPECT_EQ(d::mensaje("x", d::Botones::AceptarCancelar, d::Icono::Ninguno, {}, 2), d::Respuesta::Cancelar);
    EXPECT_EQ(d::mostrados().back().titulo, "Velmora");
}

TEST(Aplicacion, LosTextosPropiosDeQtEstanEnCastellano) {
    core::prepararAplicacion("Orbelia");
    core::prepararAplicacion("Orbelia"); // a second set-up installs no second translation
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancelar");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Sí");
    EXPECT_EQ(qApp->findChildren<QTranslator*>().size(), 1);
    EXPECT_EQ(QApplication::applicationDisplayName(), "Orbelia");
}
} // namespace
