#include "core/ajustes.h"
#include "core/conversiones.h"
#include "core/globales.h"
#include "core/impresion.h"
#include "core/visores.h"
#include "platform/informes/visor.h"
#include "support/impresion_qt.h"
#include "support/pdf_prueba.h"
#include "support/programa_impresion.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {

using prueba::imagenesPdf;
using prueba::textoPdf;

using namespace Qt::StringLiterals;
using platform::db::Registros;
using platform::informes::Fila;
namespace dialogos = platform::dialogos;

// True when every text is found, each after the one before.
bool enOrden(const QString& texto, const QStringList& buscados) {
    qsizetype desde = 0;
    for (const auto& buscado : buscados) {
        desde = texto.indexOf(buscado, desde);
        if (desde < 0) return false;
        desde += buscado.size();
    }
    return true;
}

QByteArray png() {
    return prueba::png(300, 100, Qt::darkGreen);
}

QByteArray patron(int largo) {
    QByteArray bytes(largo, '\0');
    for (int i = 0; i < largo; ++i)
        bytes[i] = char(i * 7 % 251);
    return bytes;
}

// Line i (from 1) with its sort key.
std::vector<Fila> lineas(int cantidad, const std::function<QString(int)>& clave) {
    std::vector<Fila> filas;
    for (int i = 1; i <= cantidad; ++i)
        filas.push_back({{u"impri1"_s, u"Línea %1"_s.arg(i, 3, 10, QChar(u'0'))}, {u"impri20"_s, clave(i)}});
    return filas;
}

class Impresion : public prueba::ProgramaImpresion {
protected:
    void TearDown() override {
        core::descargarvisores();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        core::reporteactual.reset();
        ProgramaImpresion::TearDown();
    }

    core::Impresion lista(std::vector<Fila> filas) {
        core::Impresion impresion;
        impresion.diseno = u"rptpruebaimpresion"_s;
        impresion.lineas = std::move(filas);
        impresion.llenar = [](Registros& rs) {
            rs.asignar(u"nrohc"_s, 0);
            rs.asignar(u"impri1"_s, u"LISTADO DE PRUEBA"_s);
            const QString tecleado = u"Antecedentes: asma & <leve>\r\nsegunda línea"_s;
            rs.asignar(u"imprihc"_s, u"<html><body><font face='Verdana' size=2>"_s +
                                         core::saltosahtml(core::textohtml(tecleado)) +
                                         u"</font></body></html>"_s);
        };
        return impresion;
    }
    QString pdf(const platform::informes::Informe& informe) {
        EXPECT_TRUE(core::exportarpdf(informe, QString::fromLatin1(core::kPdfInforme)));
        return core::rutapdf(QString::fromLatin1(core::kPdfInforme));
    }
    int cantidadLineas() {
        return Registros(core::conexion, u"SELECT * FROM [Imprimir2] WHERE nrohc = 0"_s).cantidad();
    }
};

TEST_F(Impresion, ListaConEncabezadoRtfCuerpoHtmlYDoscientasLineas) {
    usarMedico(u"Ana {Paz} \\ Lo"_s);
    fijarSucursal(u"encabezadoimagen"_s, 0);
    fijarSucursal(u"encabezadogeneral"_s, u"{\\rtf1\\ansi Consultorio <medico>\\par}"_s);

    const auto informe =
        core::prepararimpresion(lista(lineas(200, [](int i) { return QString::number(i); })));
    ASSERT_TRUE(informe);
    EXPECT_EQ(core::reporteactual, informe);
    EXPECT_EQ(cantidadLineas(), 200);

    const QString ruta = pdf(*informe);
    EXPECT_EQ(QFileInfo(ruta).absolutePath(),
              QFileInfo(ProgramaImpresion::ruta(QString())).absoluteFilePath());
    const QString texto = textoPdf(ruta);
    EXPECT_TRUE(enOrden(texto, {u"LISTADO DE PRUEBA"_s, u"Consultorio Ana {Paz} \\ Lo"_s,
                                u"Antecedentes: asma & <leve>"_s, u"segunda línea"_s, u"Línea 001"_s,
                                u"Línea 002"_s, u"Línea 200"_s, u"Fin del listado"_s}))
        << texto.toStdString();
    const auto hojas = texto.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GT(hojas.size(), 3);
    for (int i = 0; i < hojas.size(); ++i)
        EXPECT_TRUE(hojas[i].contains(u"Página %1 de %2"_s.arg(i + 1).arg(hojas.size()))) << i;
    EXPECT_EQ(imagenesPdf(ruta), 0) << "the picture section stays hidden";
}

TEST_F(Impresion, ConImagenDeEncabezadoSeOcultaElEncabezadoRtf) {
    usarMedico(u"Ana Paz"_s);
    fijarSucursal(u"encabezadoimagen"_s, -1);
    escribirArchivo(u"Imagenes/encabezado"_s, png());
    core::escribirimprimir(
        [](Registros& rs) { rs.asignar(u"impriencabezadogeneral"_s, u"{\\rtf1 Viejo encabezado}"_s); });

    const auto informe = core::prepararimpresion(lista({}));
    ASSERT_TRUE(informe);
    EXPECT_EQ(cantidadLineas(), 0) << "a list without lines empties Imprimir2";
    EXPECT_EQ(imprimir(u"imagenenca"_s).aBytes(), png());

    const QString ruta = pdf(*informe);
    const QString texto = textoPdf(ruta);
    EXPECT_TRUE(enOrden(texto, {u"LISTADO DE PRUEBA"_s, u"Antecedentes"_s, u"Fin del listado"_s}));
    EXPECT_FALSE(texto.contains(u"Viejo encabezado"_s));
    EXPECT_EQ(imagenesPdf(ruta), 1);
}

TEST_F(Impresion, OrdenarPorImpri20OrdenaLasLineas) {
    usarMedico(u"Ana Paz"_s);
    auto impresion = lista(lineas(3, [](int i) { return u"c%1"_s.arg(4 - i); }));
    impresion.ajustar = [](platform::informes::Informe& informe) { informe.ordenarPor(u"impri20"_s); };
    const auto informe = core::prepararimpresion(impresion);
    ASSERT_TRUE(informe);
    EXPECT_TRUE(enOrden(textoPdf(pdf(*informe)), {u"Línea 003"_s, u"Línea 002"_s, u"Línea 001"_s}));
}

TEST_F(Impresion, LaCopiaDeImagenGuardaElArchivoByteAByte) {
    struct Caso {
        int largo; // -1: no file
        bool copiada;
    };
    for (const Caso caso : {Caso{40000, true}, Caso{16384, true}, Caso{16385, true}, Caso{1, true},
                            Caso{0, false}, Caso{-1, false}}) {
        const QString nombre = u"foto%1"_s.arg(caso.largo);
        if (caso.largo >= 0) escribirArchivo(nombre, patron(caso.largo));
        bool copiada = false;
        core::escribirimprimir(
            [&](Registros& rs) { copiada = core::copiarimagen(rs, u"foto"_s, ruta(nombre)); });
        EXPECT_EQ(copiada, caso.copiada) << caso.largo;
        EXPECT_EQ(core::archivoimagen, caso.copiada ? ruta(nombre) : QString()) << caso.largo;
        EXPECT_EQ(imprimir(u"foto"_s).aBytes(), caso.copiada ? patron(caso.largo) : core::bytesvacios)
            << caso.largo;
    }
}

TEST_F(Impresion, UnArchivoQueFaltaNoHeredaElLargoDelAnterior) {
    escribirArchivo(u"firma"_s, patron(40000));
    core::escribirimprimir([&](Registros& rs) {
        core::copiarimagen(rs, u"foto"_s, ruta(u"firma"_s));
        core::copiarimagen(rs, u"foto2"_s, ruta(u"falta"_s));
    });
    EXPECT_EQ(imprimir(u"foto"_s).aBytes(), patron(40000));
    EXPECT_EQ(imprimir(u"foto2"_s).aBytes(), core::bytesvacios);
}

TEST_F(Impresion, LaFirmaEsLaDelUsuarioActivo) {
    usarMedico(u"Ana Paz"_s);
    bool copiada = true;
    core::escribirimprimir([&](Registros& rs) { copiada = core::copiarfirma(rs); });
    EXPECT_FALSE(copiada);
    EXPECT_EQ(imprimir(u"firmadigital"_s).aBytes(), core::bytesvacios);

    escribirArchivo(u"Imagenes/firma%1"_s.arg(core::usuarioactivo()), patron(20000));
    core::escribirimprimir([&](Registros& rs) { copiada = core::copiarfirma(rs); });
    EXPECT_TRUE(copiada);
    EXPECT_EQ(imprimir(u"firmadigital"_s).aBytes(), patron(20000));
}

TEST_F(Impresion, CadaTipoDeImpresionReusaSuVisor) {
    usarMedico(u"Ana Paz"_s);
    const auto primera = core::prepararimpresion(lista({}));
    core::mostrarenvisor(primera, 3, u"Listado de Turnos"_s);
    core::ventanavisor* tres = &core::ventanasvisor(3);
    EXPECT_EQ(tres->Tag, u"3"_s);
    EXPECT_EQ(tres->windowTitle(), u"Listado de Turnos"_s);
    EXPECT_EQ(tres->visorpaci->informe(), primera);

    const auto segunda = core::prepararimpresion(lista({}));
    core::mostrarenvisor(segunda, 3, u"Listado de Pagos"_s);
    core::mostrarenvisor(segunda, 1, u"Ficha del Paciente"_s);
    EXPECT_EQ(&core::ventanasvisor(3), tres);
    EXPECT_EQ(tres->windowTitle(), u"Listado de Pagos"_s);
    EXPECT_EQ(tres->visorpaci->informe(), segunda);
    EXPECT_NE(&core::ventanasvisor(1), tres);
    EXPECT_EQ(core::ventanasvisor(1).Tag, u"1"_s);

    tres->descargar();
    EXPECT_FALSE(core::reporteactual) << "closing a viewer releases the latest report";
    EXPECT_TRUE(core::ventanas().existe(u"ventanavisor1"_s));
    EXPECT_FALSE(core::ventanas().existe(u"ventanavisor3"_s));
}

TEST_F(Impresion, ExportarDosVecesDejaSoloElUltimoArchivo) {
    escribirArchivo(QString::fromLatin1(core::kPdfInforme), "viejo");
    const auto informe = core::prepararimpresion(lista({}));
    ASSERT_TRUE(informe);
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_TRUE(core::exportarpdf(*informe, QString::fromLatin1(core::kPdfInforme)));
        QFile archivo(core::rutapdf(QString::fromLatin1(core::kPdfInforme)));
        ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
        EXPECT_TRUE(archivo.read(4) == "%PDF");
    }
}

TEST_F(Impresion, SinBaseNoSeImprimeNada) {
    core::conexion.cerrar();
    QFile::remove(ruta(u"Datos.mdb"_s));
    EXPECT_FALSE(core::prepararimpresion(lista({})));
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].titulo, u"Error..."_s);
}

TEST_F(Impresion, SinImpresoraDeTicketSePreguntaSiSeUsaLaPredeterminada) {
    // No is the default answer.
    for (const auto& [guion, esperado] : {std::pair{std::vector<QString>{}, std::optional<QString>()},
                                          std::pair{std::vector{u"Si"_s}, std::optional<QString>(u""_s)}}) {
        dialogos::usarGuion(guion);
        EXPECT_EQ(core::elegirimpresoraticket(), esperado);
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        const auto& mostrado = dialogos::mostrados()[0];
        EXPECT_EQ(
            mostrado.texto,
            u"No se encuentra la impresora predefinida para imprimir el ticket (debe seleccionarla desde la "
            "ventana 'Configuración'), por lo tanto se usará la impresora predeterminada del sistema. "
            "¿Desea continuar con la acción?."_s);
        EXPECT_EQ(mostrado.titulo, u"Confirmación..."_s);
        EXPECT_EQ(mostrado.icono, dialogos::Icono::Critico);
        EXPECT_EQ(mostrado.botones, dialogos::Botones::SiNo);
    }
}

} // namespace
