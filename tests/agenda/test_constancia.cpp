// The appointment ticket from the day view's row menu, printed on a printer the test stands in.

#include "agenda/agendaconstanciaturno.h"
#include "agenda/agendanuevoturno.h"
#include "agenda/agendas.h"
#include "agenda/agendastodas.h"
#include "core/ajustes.h"
#include "core/globales.h"
#include "core/impresion.h"
#include "core/visores.h"
#include "platform/informes/informe.h"
#include "platform/shell.h"
#include "shell/sistema.h"
#include "support/dialogos_prueba.h"
#include "support/impresion_qt.h"
#include "support/programa_impresion.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
namespace dialogos = platform::dialogos;

class Constancia : public prueba::ProgramaImpresion {
protected:
    void SetUp() override {
        ProgramaImpresion::SetUp();
        platform::informes::Informe::fijarCarpetaPredeterminada(qEnvironmentVariable("ORBELIA_PROGRAMA") +
                                                                u"/informes"_s);
        platform::informes::usarImpresorasDePrueba({u"Ticket-80"_s}, impresos_.path());
        core::escribirsetup([](core::RegistroSetup& r) {
            r.hojarecibo = 1;
            r.nombreimpresoraticket = u"Ticket-80"_s;
        });
        ejecutar(
            u"INSERT INTO [Pacientes] (NroHC,Apellido,Nombres,DNI) VALUES (101,'GÓMEZ','Juan','30.111.222')"_s);
        auto& principal = core::ventana<shell::sistema>();
        principal.tiempo->stop();
        principal.timerbackup->stop();
        dialogos::usarGuion();
    }
    void TearDown() override {
        prueba::mostrarDialogosSiFallo();
        for (const char* nombre : {"agendaconstanciaturno", "agendanuevoturno", "agendas", "agendastodas"})
            if (auto* v = core::ventanas().buscar(QString::fromUtf8(nombre))) v->descargar();
        core::descargarvisores();
        core::conexion.cerrar();
        if (core::Ventana* v = core::ventanas().buscar(u"sistema"_s)) v->descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        core::reporteactual.reset();
        platform::informes::usarImpresorasDePrueba({}, {});
        ProgramaImpresion::TearDown();
    }

    agenda::agendas& dia(const QString& motivo) {
        auto& d = core::ventana<agenda::agendas>();
        d.sucursal->asignarIndice(-1);
        d.lista->asignarFilas(2);
        d.lista->asignarColumnas(8);
        d.lista->asignarDatoFila(1, 101);
        d.lista->asignarTexto(1, 1, u"09:30"_s);
        d.lista->asignarTexto(1, 3, motivo);
        d.lista->asignarFila(1);
        d.fechaactiva->setText(u"05/01/2026"_s);
        d.lisdocto->limpiar();
        d.lisdocto->asignarDatoItem(d.lisdocto->agregar(u"Dra. Irene Sosa"_s), 7);
        d.lisdocto->asignarIndice(0);
        return d;
    }

    QTemporaryDir impresos_;
};

TEST_F(Constancia, ElDialogoSeLlenaDesdeLaFila) {
    const std::pair<QString, QString> casos[] = {{u"   "_s, u"Consulta"_s},
                                                 {u"  Control anual "_s, u"Control anual"_s}};
    for (const auto& [motivo, detalles] : casos) {
        SCOPED_TRACE(motivo.toStdString());
        core::refrescaragenda = 1;
        auto& d = dia(motivo);
        d.menuimprimirturno->trigger();
        auto* constancia = core::cargada<agenda::agendaconstanciaturno>();
        ASSERT_NE(constancia, nullptr);
        EXPECT_FALSE(d.isEnabled());
        EXPECT_EQ(core::refrescaragenda, 0);
        EXPECT_EQ(constancia->Tag, u"1"_s);
        EXPECT_EQ(constancia->nroid->text(), u"101"_s);
        EXPECT_EQ(constancia->fecha->text(), u"05/01/2026 a las 09:30"_s);
        EXPECT_EQ(constancia->doctor->text(), u"Dra. Irene Sosa "_s);
        EXPECT_EQ(constancia->detalles->toPlainText(), detalles);
        constancia->cancelar->click();
        EXPECT_EQ(core::cargada<agenda::agendaconstanciaturno>(), nullptr);
        EXPECT_TRUE(d.isEnabled());
        EXPECT_EQ(core::refrescaragenda, 1);
        EXPECT_FALSE(QFile::exists(impresos_.filePath(u"Ticket-80.pdf"_s)));
    }
}

TEST_F(Constancia, ImprimirCierraYMandaLosValoresRecortados) {
    auto& d = dia(u"Control"_s);
    d.menuimprimirturno->trigger();
    auto* constancia = core::cargada<agenda::agendaconstanciaturno>();
    ASSERT_NE(constancia, nullptr);
    constancia->detalles->setPlainText(u"  Traer estudios  "_s);
    constancia->aceptar->click();
    EXPECT_EQ(core::cargada<agenda::agendaconstanciaturno>(), nullptr);
    EXPECT_TRUE(d.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 1);
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(imprimir(u"nrohc"_s).aEntero(), 101);
    EXPECT_EQ(imprimir(u"impri9"_s).aTexto(), u"Dra. Irene Sosa"_s);
    EXPECT_EQ(imprimir(u"impri10"_s).aTexto(), u"Traer estudios"_s);
    EXPECT_EQ(imprimir(u"imprihc3"_s).aTexto(), u"05/01/2026 a las 09:30"_s);
    EXPECT_TRUE(QFile::exists(impresos_.filePath(u"Ticket-80.pdf"_s)));
}

TEST_F(Constancia, LosDetallesNoPasanDe250Caracteres) {
    dia(u"x"_s).menuimprimirturno->trigger();
    auto& constancia = core::ventana<agenda::agendaconstanciaturno>();
    constancia.detalles->setPlainText(QString(300, u'a'));
    EXPECT_EQ(constancia.detalles->toPlainText().size(), 250);
}

TEST_F(Constancia, DesdeTodasLasAgendasSoloSeHabilitaEsaVentana) {
    auto& todas = core::ventana<agenda::agendastodas>();
    todas.setEnabled(false);
    auto& d = dia(u"x"_s);
    d.setEnabled(false);
    core::refrescaragenda = 0;
    auto& constancia = core::ventana<agenda::agendaconstanciaturno>();
    constancia.Tag = u"2"_s;
    constancia.mostrar();
    constancia.cancelar->click();
    EXPECT_TRUE(todas.isEnabled());
    EXPECT_FALSE(d.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 0);
}

// A booking whose every line is refused still prints its ticket with all of them, and sends nothing.
TEST_F(Constancia, LaReservaImprimeTodasSusLineasAunqueNingunaQuede) {
    usarMedico(u"Dra. Irene Sosa"_s);
    const auto medico = core::usuarioactivo();
    for (const char* hora : {"09:00", "09:30"})
        core::conexion.ejecutar(
            u"INSERT INTO [Agenda Turnos] (NroHC, Fecha, Doctor, motivo, Atendido, llegado) "
            u"VALUES (-111, ?, ?, 0, 0, 0)"_s,
            {platform::db::Valor(
                 QDateTime(QDate(2026, 1, 5), QTime::fromString(QString::fromLatin1(hora), u"HH:mm"_s))),
             medico});
    std::vector<QString> enlaces;
    platform::shell::usarAperturaEnlaces([&enlaces](const QString& enlace) {
        enlaces.push_back(enlace);
        return true;
    });
    struct Caso {
        QString detalle, motivo, esperado;
    };
    const Caso casos[] = {{u""_s, u""_s, u"Consulta"_s},
                          {u"  Traer estudios "_s, u"Control"_s, u"Traer estudios"_s},
                          {u"   "_s, u" Control "_s, u"Control"_s}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado.toStdString());
        dialogos::usarGuion();
        QFile::remove(impresos_.filePath(u"Ticket-80.pdf"_s));
        auto& d = core::ventana<agenda::agendanuevoturno>();
        d.llamoventana->setText(u"1"_s);
        d.llamoventanaidmedico->setText(QString::number(medico));
        d.nrohc->Tag = u"101"_s;
        d.listaturnos->agregar(u"05/01/2026 a las 09:00"_s);
        d.listaturnos->agregar(u"05/01/2026 a las 09:30"_s);
        d.marcar(d.imprimirconstanciaturno, true);
        d.detallesturno->setText(c.detalle);
        d.motivo->setText(c.motivo);
        d.enviarwhatsapp->setChecked(true);
        d.enviaremail->setChecked(true);
        d.mostrar();
        d.guardar->click();
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        EXPECT_EQ(dialogos::mostrados().front().texto,
                  u"El o los siguientes turnos no se asignaron ya que corresponden a un horario bloqueado:"
                  u"\r\n\r\n05/01/2026 09:00\r\n05/01/2026 09:30\r\n"_s);
        EXPECT_EQ(core::cargada<agenda::agendanuevoturno>(), nullptr);
        EXPECT_EQ(imprimir(u"nrohc"_s).aEntero(), 101);
        EXPECT_EQ(imprimir(u"impri9"_s).aTexto(), u"Dra. Irene Sosa"_s);
        EXPECT_EQ(imprimir(u"impri10"_s).aTexto(), c.esperado);
        EXPECT_EQ(imprimir(u"imprihc3"_s).aTexto(),
                  u"05/01/2026 a las 09:00\r\n05/01/2026 a las 09:30\r\n"_s);
        EXPECT_TRUE(QFile::exists(impresos_.filePath(u"Ticket-80.pdf"_s)));
    }
    EXPECT_TRUE(enlaces.empty());
    platform::shell::usarAperturaEnlaces({});
}

} // namespace
