#include "core/aplicacion.h"
#include "core/fechas.h"
#include "core/servicios_ventana.h"
#include "platform/db/formato_vb.h"
#include "platform/dialogos.h"
#include "support/entorno_arranque.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLocale>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

namespace dialogos = platform::dialogos;

// The default locale of one test, put back afterwards.
class ConLocale {
public:
    explicit ConLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ConLocale() { QLocale::setDefault(anterior_); }
    ConLocale(const ConLocale&) = delete;
    ConLocale& operator=(const ConLocale&) = delete;

private:
    QLocale anterior_;
};

TEST(Regional, UnLocaleQueNoEsEspanolDaArgentina) {
    const struct {
        const char* sistema;
        const char* elegido;
    } casos[] = {
        {"C", "es_AR"},     {"en_US", "es_AR"}, {"pt_BR", "es_AR"}, {"de_DE", "es_AR"},
        {"es_ES", "es_ES"}, {"es_AR", "es_AR"}, {"es_MX", "es_MX"}, {"es_UY", "es_UY"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(core::localeregional(QLocale(QString::fromUtf8(c.sistema))).name(),
                  QString::fromUtf8(c.elegido))
            << c.sistema;
}

TEST(Regional, FechasHorasYDineroConElLocaleElegido) {
    const QDate fecha(2026, 12, 17);
    const struct {
        const char* sistema;
        const char* fecha;
        const char* dinero;
        const char* grande;
    } casos[] = {
        // LANG=C.UTF-8 on a server or a fresh installation.
        {"C", "17/12/2026", "1.234,50", "1.234.567,05"},
        {"es_AR", "17/12/2026", "1.234,50", "1.234.567,05"},
        {"es_ES", "17/12/2026", "1234,50", nullptr}, // four digits go without a separator in Spain
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sistema);
        ConLocale locale(core::localeregional(QLocale(QString::fromUtf8(c.sistema))));
        EXPECT_EQ(core::fecharegional(fecha), QString::fromUtf8(c.fecha));
        EXPECT_EQ(core::fecharegional(QDate(2026, 3, 7)), QStringLiteral("07/03/2026"))
            << "two-digit day and month";
        EXPECT_EQ(platform::db::formatoVb(1234.5, QStringLiteral("#,0.00")), QString::fromUtf8(c.dinero));
        if (c.grande) {
            EXPECT_EQ(platform::db::formatoVb(1234567.05, QStringLiteral("#,0.00")),
                      QString::fromUtf8(c.grande));
        }
    }
}

TEST(Regional, ElIconoDelProgramaEstaEnElPrograma) {
    const QIcon icono(QStringLiteral(":/orbelia/orbelia.png"));
    ASSERT_FALSE(icono.isNull());
    EXPECT_EQ(icono.availableSizes().value(0), QSize(256, 256));
    const QLocale localeAnterior;
    core::prepararAplicacion(QStringLiteral("Orbelia"));
    QWidget ventana;
    EXPECT_EQ(ventana.windowIcon().pixmap(32).toImage(), icono.pixmap(32).toImage());
    QLocale::setDefault(localeAnterior);
    dialogos::usarGuion();
}

class Ayuda : public ::testing::Test {
protected:
    prueba::CarpetaPrograma carpeta_;
};

TEST_F(Ayuda, SinArchivoDeAyudaLoDiceConLaRutaBuscada) {
    core::abrirayuda(QStringLiteral("caracteristicas.html"));
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    const auto& m = dialogos::mostrados().front();
    const QString ruta = QDir::toNativeSeparators(carpeta_.ruta(QStringLiteral("Ayuda.chm")));
    EXPECT_EQ(m.texto, QStringLiteral("No se encontró el archivo de ayuda:\r\n\r\n") + ruta +
                           QStringLiteral("\r\n\r\nCopie el archivo Ayuda.chm en la carpeta del programa y "
                                          "vuelva a intentarlo."));
    EXPECT_EQ(m.titulo, QStringLiteral("Ayuda"));
    EXPECT_EQ(m.icono, dialogos::Icono::Exclamacion);
}

TEST_F(Ayuda, ElTextoSinVisorNombraElArchivo) {
    const QString ruta = QStringLiteral("/opt/orbelia/Ayuda.chm");
    EXPECT_EQ(
        core::textoSinVisorDeAyuda(ruta),
        QStringLiteral("No hay ningún visor de archivos de ayuda (.chm) instalado en esta PC para abrir el "
                       "archivo:\r\n\r\n/opt/orbelia/Ayuda.chm\r\n\r\nInstale un visor de archivos .chm y "
                       "vuelva a intentarlo."));
}

} // namespace
