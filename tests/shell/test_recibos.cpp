#include "core/ajustes.h"
#include "core/globales.h"
#include "core/impresion.h"
#include "core/visores.h"
#include "platform/informes/informe.h"
#include "shell/sistema.h"
#include "support/impresion_qt.h"
#include "support/pdf_prueba.h"
#include "support/programa_impresion.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

namespace dialogos = platform::dialogos;
using namespace Qt::StringLiterals;
using platform::db::Registros;
using prueba::imagenesPdf;
using prueba::textoPdf;

// The designs the program ships, as the build copies them into the program folder.
const QString kDisenos = qEnvironmentVariable("ORBELIA_PROGRAMA") + u"/informes"_s;
const QString kImpresoraTicket = u"Ticket-80"_s;
const QString kSinImpresora =
    u"No se encuentra la impresora predefinida para imprimir el ticket (debe seleccionarla desde la ventana "
    "'Configuración'), por lo tanto se usará la impresora predeterminada del sistema. ¿Desea continuar con "
    "la "
    "acción?."_s;

// True when every text is found, each after the one before; a narrow ticket may wrap any of them.
bool enOrden(const QString& texto, const QStringList& buscados) {
    const QString seguido = texto.simplified();
    qsizetype desde = 0;
    for (const auto& buscado : buscados) {
        desde = seguido.indexOf(buscado, desde);
        if (desde < 0) return false;
        desde += buscado.size();
    }
    return true;
}

// Receipts and appointment tickets on the real designs, with printers the test stands in: each
// printout on one of them is a PDF file in `impresos_`.
class Recibos : public prueba::ProgramaImpresion {
protected:
    void SetUp() override {
        ProgramaImpresion::SetUp();
        platform::informes::Informe::fijarCarpetaPredeterminada(kDisenos);
        platform::informes::usarImpresorasDePrueba({u"Láser"_s, kImpresoraTicket}, impresos_.path());
        usarMedico(u"Dra. Irene Sosa"_s);
        fijarSucursal(u"encabezadoimagen"_s, 0);
        fijarSucursal(u"encabezadogeneral"_s, u"{\\rtf1\\ansi Consultorio <medico>\\par}"_s);
        fijarSucursal(u"encabezadoticket"_s, u"{\\rtf1\\ansi Ticket de <medico>\\par}"_s);
        ejecutar(u"INSERT INTO [Lista Coberturas] (nombre) VALUES ('OSDE Plan 210')"_s);
        cobertura_ =
            static_cast<int>(Registros(core::conexion, u"SELECT MAX(id) AS id FROM [Lista Coberturas]"_s)
                                 .valor("id")
                                 .aEntero());
        agregarPaciente(101, u"GÓMEZ"_s, u"LÓPEZ"_s, u"Juan Carlos"_s, u"Av. Siempre Viva 742"_s, cobertura_);
        usarPapel(0);

        auto& principal = core::ventana<shell::sistema>();
        principal.tiempo->stop();
        principal.timerbackup->stop();
        dialogos::usarGuion();
    }
    void TearDown() override {
        core::descargarvisores();
        core::conexion.cerrar(); // the main window's shut-down then finds no database to work on
        if (core::Ventana* v = core::ventanas().buscar(u"sistema"_s)) v->descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        core::reporteactual.reset();
        platform::informes::usarImpresorasDePrueba({}, {});
        ProgramaImpresion::TearDown();
    }

    void agregarPaciente(int nrohc, const platform::db::Valor& apellido, const platform::db::Valor& apellido2,
                         const QString& nombres, const platform::db::Valor& domicilio,
                         const platform::db::Valor& idcobertura,
                         const platform::db::Valor& dni = u"30.111.222"_s) {
        core::conexion.ejecutar(
            u"INSERT INTO [Pacientes] (NroHC,Apellido,apellido2,Nombres,Domicilio,idcobertura,DNI) "
            "VALUES (?,?,?,?,?,?,?)"_s,
            {nrohc, apellido, apellido2, nombres, domicilio, idcobertura, dni});
    }
    void usarPapel(int codigo, const QString& impresora = kImpresoraTicket) {
        core::escribirsetup([&](core::RegistroSetup& r) {
            r.hojarecibo = static_cast<std::int16_t>(codigo);
            r.nombreimpresoraticket = impresora;
        });
    }
    shell::sistema& sistema() { return core::ventana<shell::sistema>(); }
    QString impreso(const QString& impresora = kImpresoraTicket) const {
        return QDir(impresos_.path()).filePath(impresora + u".pdf"_s);
    }
    // The receipt the viewer shows, as a PDF.
    QString pdfDelVisor() {
        EXPECT_TRUE(core::ventanas().existe(u"ventanavisor8"_s));
        EXPECT_TRUE(core::reporteactual);
        if (!core::reporteactual) return {};
        EXPECT_TRUE(core::exportarpdf(*core::reporteactual, QString::fromLatin1(core::kPdfInforme)));
        return core::rutapdf(QString::fromLatin1(core::kPdfInforme));
    }
    void marcarImprimir() {
        core::escribirimprimir([](Registros& rs) {
            for (const char* columna :
                 {"imprihc", "imprihc2", "imprihc3", "impri2", "impri4", "impri6", "impri8"})
                rs.asignar(QString::fromLatin1(columna), u"previo"_s);
            rs.asignar(u"nrohc"_s, 7);
        });
    }

    QTemporaryDir impresos_;
    int cobertura_ = 0;
};

TEST_F(Recibos, CadaPapelMuestraOImprimeElRecibo) {
    struct Caso {
        int papel;
        const char* diseno;
        bool ticket;
    };
    const QString hoy = QDate::currentDate().toString(u"dd/MM/yyyy"_s);
    for (const Caso& caso :
         {Caso{0, "rptrecibo", false}, Caso{1, "rptreciboticket", true}, Caso{2, "rptreciboticket56", true},
          Caso{3, "rptrecibocarta", false}, Caso{4, "rptrecibooficio", false}, Caso{9, "rptrecibo", false}}) {
        SCOPED_TRACE(caso.diseno);
        usarPapel(caso.papel);
        QFile::remove(impreso());
        sistema().imprimirrecibo(101, u"(420101) Consulta médica"_s, u"1.234.567,89"_s, 1234567.891, 0);
        EXPECT_TRUE(dialogos::mostrados().empty());
        ASSERT_TRUE(core::reporteactual);
        EXPECT_EQ(core::reporteactual->nombre(), QString::fromLatin1(caso.diseno));
        EXPECT_EQ(imprimir(u"impri2"_s).aTexto(), u"1.234.567,89"_s);
        EXPECT_EQ(imprimir(u"impri3"_s).aTexto(), hoy);
        EXPECT_EQ(imprimir(u"impri4"_s).aTexto(), u"GÓMEZ LÓPEZ, Juan Carlos"_s);
        EXPECT_EQ(imprimir(u"nrohc"_s).aEntero(), 101);

        const QString ruta = caso.ticket ? impreso() : pdfDelVisor();
        EXPECT_EQ(QFile::exists(impreso()), caso.ticket) << "tickets print at once, pages never";
        EXPECT_EQ(core::ventanas().existe(u"ventanavisor8"_s), !caso.ticket) << "tickets never show a viewer";
        const QString texto = textoPdf(ruta);
        EXPECT_TRUE(
            enOrden(texto, {caso.ticket ? u"Ticket de Dra. Irene Sosa"_s : u"Consultorio Dra. Irene Sosa"_s,
                            u"RECIBO"_s, hoy, u"GÓMEZ LÓPEZ, Juan Carlos"_s, u"Av. Siempre Viva 742"_s,
                            u"1.234.567,89"_s, u"(420101) Consulta médica"_s}))
            << texto.toStdString();
        EXPECT_EQ(prueba::paginasPdf(ruta), 1);
        if (!caso.ticket) {
            EXPECT_EQ(texto.count(u"1.234.567,89"_s), 2) << "a page carries the receipt twice";
            auto& visor = core::ventanasvisor(8);
            EXPECT_EQ(visor.windowTitle(), u"Recibo"_s);
            EXPECT_EQ(visor.Tag, u"8"_s);
        }
        core::descargarvisores();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Recibos, ImportesYNombresSegunLosDatos) {
    agregarPaciente(102, u"PAZ"_s, nullptr, u"Ana"_s, nullptr, -1);
    agregarPaciente(103, u"RÍOS"_s, u""_s, u"Eva"_s, u""_s, -1);
    struct Caso {
        int nrohc;
        double importe;
        QString nombre, domicilio, monto;
    };
    for (const auto& caso : {Caso{102, 0, u"PAZ, Ana"_s, u""_s, u"0,00"_s},
                             Caso{103, 1234.5, u"RÍOS, Eva"_s, u""_s, u"1.234,50"_s}}) {
        sistema().imprimirrecibo(caso.nrohc, u"Consulta"_s, {}, caso.importe, 0);
        EXPECT_EQ(imprimir(u"impri4"_s).aTexto(), caso.nombre);
        EXPECT_EQ(imprimir(u"impri5"_s).aTexto(), caso.domicilio);
        EXPECT_EQ(imprimir(u"impri2"_s).aTexto(), caso.monto);
    }
}

TEST_F(Recibos, UnReciboDeHonorariosNombraAlProfesional) {
    ejecutar(u"UPDATE [Lista Doctores] SET Domi = 'Belgrano 55' WHERE NomDoc = 'Dra. Irene Sosa'"_s);
    const int medico = static_cast<int>(core::usuarioactivo());
    for (int clase : {1, 2, -1}) {
        sistema().imprimirrecibo(medico, u"Honorarios del profesional por la cantidad de 3 sesiones."_s,
                                 u"900,00"_s, 900, clase);
        EXPECT_EQ(imprimir(u"impri4"_s).aTexto(), u"Dra. Irene Sosa"_s) << clase;
        EXPECT_EQ(imprimir(u"impri5"_s).aTexto(), u"Belgrano 55"_s) << clase;
        EXPECT_EQ(imprimir(u"nrohc"_s).aEntero(), medico);
    }
    EXPECT_TRUE(
        enOrden(textoPdf(pdfDelVisor()), {u"Dra. Irene Sosa"_s, u"Belgrano 55"_s, u"900,00"_s,
                                          u"Honorarios del profesional por la cantidad de 3 sesiones."_s}));
}

TEST_F(Recibos, SinPagadorNoSeEscribeNiSeImprimeNada) {
    for (int clase : {0, 1}) {
        marcarImprimir();
        dialogos::usarGuion();
        sistema().imprimirrecibo(9999, u"Consulta"_s, {}, 10, clase);
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        const auto& aviso = dialogos::mostrados()[0];
        EXPECT_EQ(aviso.texto, clase == 0 ? u"El Paciente acaba de ser Eliminado por otro usuario."_s
                                          : u"El Profesional acaba de ser Eliminado por otro usuario."_s);
        EXPECT_EQ(aviso.titulo, u"Aviso..."_s);
        EXPECT_EQ(aviso.icono, dialogos::Icono::Critico);
        EXPECT_EQ(imprimir(u"imprihc"_s).aTexto(), u"previo"_s);
        EXPECT_FALSE(core::reporteactual);
    }
    dialogos::usarGuion();
    sistema().imprimirreciboturno(9999, u"Consulta"_s, u"Lunes"_s, u"Dra. Sosa"_s);
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].texto, u"El Paciente acaba de ser Eliminado por otro usuario."_s);
    EXPECT_EQ(imprimir(u"impri6"_s).aTexto(), u"previo"_s);
}

TEST_F(Recibos, ConImagenDeEncabezadoLaPaginaLlevaLaImagen) {
    fijarSucursal(u"encabezadoimagen"_s, -1);
    const QByteArray imagen = prueba::png(600, 120);
    escribirArchivo(u"Imagenes/encabezado"_s, imagen);
    core::escribirimprimir(
        [](Registros& rs) { rs.asignar(u"impriencabezadogeneral"_s, u"{\\rtf1 Viejo}"_s); });
    sistema().imprimirrecibo(101, u"Consulta"_s, {}, 50, 0);
    EXPECT_EQ(imprimir(u"imagenenca"_s).aBytes(), imagen);
    ASSERT_TRUE(core::reporteactual);
    for (int seccion : {2, 6})
        EXPECT_TRUE(core::reporteactual->seccionOculta(seccion)) << seccion;
    for (int seccion : {3, 7})
        EXPECT_FALSE(core::reporteactual->seccionOculta(seccion)) << seccion;
    const QString pdf = pdfDelVisor();
    EXPECT_EQ(imagenesPdf(pdf), 2);
    EXPECT_FALSE(textoPdf(pdf).contains(u"Viejo"_s));

    // A missing picture file leaves an empty picture area, not the text header.
    QFile::remove(ruta(u"Imagenes/encabezado"_s));
    sistema().imprimirrecibo(101, u"Consulta"_s, {}, 50, 0);
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(imprimir(u"imagenenca"_s).aBytes(), core::bytesvacios);
    EXPECT_TRUE(core::reporteactual->seccionOculta(2));
    EXPECT_FALSE(textoPdf(pdfDelVisor()).contains(u"Consultorio"_s));

    // A ticket never touches the picture.
    usarPapel(1);
    escribirArchivo(u"Imagenes/encabezado"_s, imagen);
    sistema().imprimirrecibo(101, u"Consulta"_s, {}, 50, 0);
    EXPECT_EQ(imprimir(u"imagenenca"_s).aBytes(), core::bytesvacios);
    EXPECT_TRUE(enOrden(textoPdf(impreso()), {u"Ticket de Dra. Irene Sosa"_s}));
}

TEST_F(Recibos, SinLaImpresoraDeTicketSePreguntaPorLaPredeterminada) {
    // Not configured, or named in other letter case than the installed one.
    for (const QString& configurada : {QString(), u"ticket-80"_s}) {
        for (int papel : {1, 2}) {
            SCOPED_TRACE(configurada.toStdString() + " " + std::to_string(papel));
            usarPapel(papel, configurada);
            marcarImprimir();
            dialogos::usarGuion({u"No"_s});
            sistema().imprimirrecibo(101, u"Consulta"_s, {}, 10, 0);
            sistema().imprimirreciboturno(101, u"Consulta"_s, u"Lunes"_s, u"Dra. Sosa"_s);
            ASSERT_EQ(dialogos::mostrados().size(), 2u);
            for (const auto& pregunta : dialogos::mostrados()) {
                EXPECT_EQ(pregunta.texto, kSinImpresora);
                EXPECT_EQ(pregunta.titulo, u"Confirmación..."_s);
                EXPECT_EQ(pregunta.icono, dialogos::Icono::Critico);
                EXPECT_EQ(pregunta.botones, dialogos::Botones::SiNo);
            }
            EXPECT_EQ(imprimir(u"imprihc"_s).aTexto(), u"previo"_s) << "No writes nothing";
            EXPECT_EQ(imprimir(u"impri6"_s).aTexto(), u"previo"_s);
            EXPECT_FALSE(core::reporteactual);
            EXPECT_TRUE(QDir(impresos_.path()).isEmpty());
        }
    }
    // Yes prints on the default printer, the first one listed.
    dialogos::usarGuion({u"Si"_s});
    sistema().imprimirrecibo(101, u"Consulta"_s, {}, 10, 0);
    EXPECT_TRUE(enOrden(textoPdf(impreso(u"Láser"_s)), {u"GÓMEZ LÓPEZ, Juan Carlos"_s}));
    EXPECT_FALSE(QFile::exists(impreso()));
}

TEST_F(Recibos, ElTicketDeTurnoSeImprimeSiempreEnLaTicketera) {
    const QString turnos = u"Lunes 05/01/2026 a las 09:30\r\nMartes 06/01/2026 a las 10:00\r\n"_s;
    const std::vector<std::pair<int, const char*>> casos{{0, "rptreciboturno"},
                                                         {1, "rptreciboturno"},
                                                         {2, "rptreciboturno56"},
                                                         {3, "rptreciboturno"},
                                                         {4, "rptreciboturno"}};
    for (const auto& [papel, diseno] : casos) {
        SCOPED_TRACE(papel);
        usarPapel(papel);
        marcarImprimir();
        QFile::remove(impreso());
        sistema().imprimirreciboturno(101, u"Control"_s, turnos, u"Dra. Irene Sosa"_s);
        EXPECT_TRUE(dialogos::mostrados().empty());
        ASSERT_TRUE(core::reporteactual);
        EXPECT_EQ(core::reporteactual->nombre(), QString::fromLatin1(diseno));
        EXPECT_FALSE(core::ventanas().existe(u"ventanavisor8"_s));
        EXPECT_EQ(imprimir(u"imprihc3"_s).aTexto(), turnos);
        EXPECT_EQ(imprimir(u"impri8"_s).aTexto(), u"OSDE Plan 210"_s);
        for (const char* ajena : {"imprihc", "impri2", "impri4"})
            EXPECT_EQ(imprimir(QString::fromLatin1(ajena)).aTexto(), u"previo"_s) << ajena;
        const QString texto = textoPdf(impreso());
        EXPECT_TRUE(enOrden(texto, {u"Ticket de Dra. Irene Sosa"_s, u"GÓMEZ LÓPEZ, Juan Carlos"_s,
                                    u"30.111.222"_s, u"OSDE Plan 210"_s, u"Dra. Irene Sosa"_s, u"Control"_s,
                                    u"Lunes 05/01/2026 a las 09:30"_s, u"Martes 06/01/2026 a las 10:00"_s}))
            << texto.toStdString();
    }
}

TEST_F(Recibos, UnPacienteSinCoberturaImprimeLaCoberturaVacia) {
    agregarPaciente(104, u"SOLA"_s, nullptr, u"Inés"_s, nullptr, -1, nullptr);
    agregarPaciente(105, u"NULA"_s, nullptr, u"Eva"_s, nullptr, nullptr);
    agregarPaciente(106, u"BAJA"_s, nullptr, u"Leo"_s, nullptr, cobertura_ + 50);
    for (int nrohc : {105, 106, 104}) {
        marcarImprimir();
        sistema().imprimirreciboturno(nrohc, u"Consulta"_s, u"Hoy\r\n"_s, u"Dra. Sosa"_s);
        EXPECT_TRUE(dialogos::mostrados().empty()) << nrohc;
        EXPECT_EQ(imprimir(u"impri8"_s).aTexto(), u""_s) << nrohc;
        EXPECT_EQ(imprimir(u"nrohc"_s).aEntero(), nrohc);
        EXPECT_TRUE(QFile::exists(impreso()));
    }
    EXPECT_EQ(imprimir(u"impri7"_s).aTexto(), u""_s) << "no document number prints empty";
}

} // namespace
