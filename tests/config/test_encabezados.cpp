#include "entorno_sucursales.h"

#include "config/encabezados.h"
#include "config/encabezadoticket.h"
#include "core/encabezados.h"
#include "platform/controles/lista.h"
#include "platform/controles/texto_enriquecido.h"
#include "platform/rtf/rtf.h"

#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

namespace dialogos = platform::dialogos;
using platform::controles::TextoEnriquecido;
using platform::db::Valor;
using Encabezados = prueba::EntornoSucursales;
using prueba::abrirSucursal;

QByteArray fixture(const char* nombre) {
    return prueba::leerArchivo(prueba::kDatosConfig + u'/' + QString::fromUtf8(nombre));
}

QString imprimir(const QString& columna) {
    platform::db::Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Imprimir]"));
    rs.moverUltimo();
    return rs[columna].aTexto();
}

TEST_P(Encabezados, ElRtfDeOtrosEditoresVuelveByteAByte) {
    for (const char* archivo : {"wordpad.rtf", "richedit.rtf", "libreoffice.rtf"}) {
        SCOPED_TRACE(archivo);
        const QByteArray rtf = fixture(archivo);
        ASSERT_TRUE(rtf.startsWith("{\\rtf1"));
        const QString texto = QString::fromUtf8(rtf);
        fijar(6, "encabezadogeneral", texto);
        fijar(6, "encabezadopaciente", texto);
        fijar(6, "encabezadoticket", texto);
        fijar(6, "encabezadoimagen", 0);

        auto& general = abrirSucursal<config::encabezados>(6);
        EXPECT_FALSE(general.encabezadogeneral->toPlainText().trimmed().isEmpty());
        general.guardar->click();
        general.descargar();
        auto& ticket = abrirSucursal<config::encabezadoticket>(6);
        ticket.guardar->click();
        ticket.descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        for (const char* c : {"encabezadogeneral", "encabezadopaciente", "encabezadoticket"})
            EXPECT_EQ(columna(6, c).aTexto().toUtf8(), rtf) << c;
    }
}

TEST_P(Encabezados, UnTicketVacioGuardaElRtfDeUnDocumentoVacio) {
    for (const Valor& vacio : {Valor(), Valor(QString())}) {
        fijar(4, "encabezadoticket", vacio);
        fijar(4, "encabezadogeneral", QStringLiteral("{\\rtf1\\ansi General\\par}"));
        auto& v = abrirSucursal<config::encabezadoticket>(4);
        EXPECT_EQ(v.encabezadoticketcaja->toPlainText(), QString());
        v.guardar->click();
        const Valor guardado = columna(4, "encabezadoticket");
        ASSERT_FALSE(guardado.esNulo());
        EXPECT_TRUE(guardado.aTexto().startsWith(QStringLiteral("{\\rtf")))
            << guardado.aTexto().toStdString();
        EXPECT_EQ(platform::rtf::textoPlano(guardado.aTexto().toUtf8()).trimmed(), QString());
        EXPECT_EQ(columna(4, "encabezadogeneral").aTexto(), QStringLiteral("{\\rtf1\\ansi General\\par}"));
        v.descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(Encabezados, ElTicketGuardadoDaElNombreDelMedicoDosVeces) {
    usarMedico(QStringLiteral("Ana Paz"));
    core::escribirsetup([](core::RegistroSetup& r) { r.idsucursalactiva = 2; });
    auto& v = abrirSucursal<config::encabezadoticket>(2);
    v.encabezadoticketcaja->clear();
    v.encabezadoticketcaja->insertPlainText(QStringLiteral("Dr. <medico> | <MEDICO> | <apellido>"));
    v.guardar->click();
    core::armarencabezadoticket();
    EXPECT_EQ(platform::rtf::textoPlano(imprimir("impriencabezadogeneral").toUtf8()).trimmed(),
              QStringLiteral("Dr. Ana Paz | Ana Paz | <apellido>"));
}

TEST_P(Encabezados, ElApellidoSoloSeReemplazaEnElEncabezadoDelPaciente) {
    usarMedico(QStringLiteral("Ana Paz"));
    auto& v = abrirSucursal<config::encabezados>(3);
    v.encabezadogeneral->clear();
    v.encabezadopaciente->clear();
    v.encabezadogeneral->insertPlainText(QStringLiteral("General <apellido> <medico>"));
    v.encabezadopaciente->insertPlainText(QStringLiteral("Paciente <apellido>"));
    v.guardar->click();
    core::fijarpacienteencabezado([] {
        core::PacienteEncabezado p;
        p.apellido = QStringLiteral("Gómez");
        p.apellido2 = QStringLiteral("Ruiz");
        return p;
    });
    core::armarencabezadogeneral();
    core::armarencabezadopaciente();
    core::fijarpacienteencabezado({});
    EXPECT_EQ(platform::rtf::textoPlano(imprimir("impriencabezadogeneral").toUtf8()).trimmed(),
              QStringLiteral("General <apellido> Ana Paz"));
    EXPECT_EQ(platform::rtf::textoPlano(imprimir("impriencabezadopaciente").toUtf8()).trimmed(),
              QStringLiteral("Paciente Gómez Ruiz"));
}

TEST_P(Encabezados, LaOpcionDeImagenYSusMarcos) {
    fijar(5, "encabezadoimagen", -1);
    fijar(5, "encabezadogeneral", QStringLiteral("{\\rtf1\\ansi Texto guardado\\par}"));
    // The embedded file's yes/no columns hold no Null; the server's may.
    fijar(6, "encabezadoimagen", GetParam() == prueba::MotorPrueba::Postgres ? Valor() : Valor(0));
    auto& v = abrirSucursal<config::encabezados>(5);
    EXPECT_TRUE(v.encaimagen->isChecked());
    EXPECT_FALSE(v.encatexto->isChecked());
    EXPECT_TRUE(v.fraimagen->isVisibleTo(&v));
    EXPECT_FALSE(v.fratexto->isVisibleTo(&v));
    EXPECT_TRUE(v.encabezadopaciente->isVisibleTo(&v));
    EXPECT_TRUE(v.imagenenca->pixmap().isNull());
    EXPECT_TRUE(dialogos::mostrados().empty()) << "no picture file: silent";

    v.encatexto->click();
    EXPECT_TRUE(v.fratexto->isVisibleTo(&v));
    EXPECT_FALSE(v.fraimagen->isVisibleTo(&v));
    EXPECT_EQ(columna(5, "encabezadoimagen").aEntero(), -1) << "nothing stored before Guardar";
    v.guardar->click();
    EXPECT_EQ(columna(5, "encabezadoimagen").aEntero(), 0);
    EXPECT_EQ(platform::rtf::textoPlano(columna(5, "encabezadogeneral").aTexto().toUtf8()).trimmed(),
              QStringLiteral("Texto guardado"));

    v.sucursal->asignarIndice(5);
    EXPECT_TRUE(v.encatexto->isChecked()) << "Null is text";
    v.encaimagen->click();
    v.encabezadopaciente->clear();
    v.encabezadopaciente->insertPlainText(QStringLiteral("Datos del paciente"));
    v.guardar->click();
    EXPECT_EQ(columna(6, "encabezadoimagen").aEntero(), -1);
    EXPECT_TRUE(columna(6, "encabezadopaciente").aTexto().contains(QStringLiteral("Datos del paciente")));
}

TEST_P(Encabezados, LaImagenSeCopiaAlArchivoDeLaSucursalAlInstante) {
    QImage dibujo(6, 4, QImage::Format_RGB32);
    dibujo.fill(Qt::blue);
    const QString elegido = ruta(QStringLiteral("logo elegido.bmp"));
    ASSERT_TRUE(dibujo.save(elegido, "BMP"));
    const QByteArray bytes = prueba::leerArchivo(elegido);
    QDir(ruta(QStringLiteral("Imagenes"))).removeRecursively();

    struct Caso {
        int sucursal;
        QString archivo;
    };
    for (const Caso& caso : {Caso{1, QStringLiteral("Imagenes/encabezado")},
                             Caso{10, QStringLiteral("Imagenes/encabezado10")}}) {
        SCOPED_TRACE(caso.sucursal);
        fijar(caso.sucursal, "encabezadoimagen", 0);
        auto& v = abrirSucursal<config::encabezados>(caso.sucursal);
        v.encaimagen->click();
        dialogos::usarGuion({elegido});
        v.insertarimagen->click();
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        const auto& archivo = dialogos::mostrados()[0];
        EXPECT_EQ(archivo.clase, QStringLiteral("archivo"));
        EXPECT_EQ(archivo.texto, QDir::homePath());
        EXPECT_EQ(archivo.filtro,
                  QStringLiteral("Imagen *.jpg (*.jpg);;Imagen *.bmp (*.bmp);;Todas las imágenes. "
                                 "(*.jpg *.bmp)"));
        EXPECT_EQ(archivo.filtroElegido, QStringLiteral("Todas las imágenes. (*.jpg *.bmp)"));
        EXPECT_EQ(prueba::leerArchivo(ruta(caso.archivo)), bytes);
        EXPECT_FALSE(v.imagenenca->pixmap().isNull());
        v.descargar(); // closed without saving
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(prueba::leerArchivo(ruta(caso.archivo)), bytes);
        EXPECT_EQ(columna(caso.sucursal, "encabezadoimagen").aEntero(), 0);
    }
    EXPECT_FALSE(QFile::exists(ruta(QStringLiteral("Imagenes/encabezado1"))));

    // A cancelled dialog copies nothing.
    auto& v = abrirSucursal<config::encabezados>(2);
    dialogos::usarGuion({QStringLiteral("Cancelar")});
    v.insertarimagen->click();
    EXPECT_FALSE(QFile::exists(ruta(QStringLiteral("Imagenes/encabezado2"))));
}

TEST_P(Encabezados, BorrarLaImagenPreguntaYSinArchivoMuestraElError) {
    auto& v = abrirSucursal<config::encabezados>(4);
    const QString pregunta = QStringLiteral(
        "¿Seguro que desea Eliminar la imagen usada como Encabezado de las impresiones de la Sucursal 4?");

    dialogos::usarGuion({QStringLiteral("Si")});
    v.borrarimagen->click();
    ASSERT_EQ(dialogos::mostrados().size(), 2u) << textos().join('\n').toStdString();
    EXPECT_EQ(dialogos::mostrados()[0].texto, pregunta);
    EXPECT_EQ(dialogos::mostrados()[0].titulo, QStringLiteral("Atención..."));
    EXPECT_EQ(dialogos::mostrados()[0].botones, dialogos::Botones::SiNo);
    EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Critico);
    EXPECT_EQ(dialogos::mostrados()[0].respuesta, QStringLiteral("Si"));
    EXPECT_EQ(dialogos::mostrados()[1].titulo, QStringLiteral("Error..."));
    EXPECT_EQ(dialogos::mostrados()[1].texto, QStringLiteral("(53) No se encontró el archivo"));

    QDir().mkpath(ruta(QStringLiteral("Imagenes")));
    QImage dibujo(2, 2, QImage::Format_RGB32);
    dibujo.fill(Qt::red);
    ASSERT_TRUE(dibujo.save(ruta(QStringLiteral("Imagenes/encabezado4")), "BMP"));
    v.cargar();
    ASSERT_FALSE(v.imagenenca->pixmap().isNull());
    dialogos::usarGuion(); // No is the default answer
    v.borrarimagen->click();
    EXPECT_TRUE(QFile::exists(ruta(QStringLiteral("Imagenes/encabezado4"))));
    dialogos::usarGuion({QStringLiteral("Si")});
    v.borrarimagen->click();
    EXPECT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_FALSE(QFile::exists(ruta(QStringLiteral("Imagenes/encabezado4"))));
    EXPECT_TRUE(v.imagenenca->pixmap().isNull());
}

INSTANTIATE_TEST_SUITE_P(Motores, Encabezados, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
