// The notice of a new booking: the branch it is composed for and the first booked appointment it names.
#include "agenda/agendanuevoturno.h"
#include "agenda/agendas.h"
#include "agenda/entorno_recordatorios.h"
#include "agenda/turnos_sentencias.h"
#include "support/buzon_smtp.h"

#include <QJsonObject>

namespace {

using namespace Qt::StringLiterals;
namespace dialogos = platform::dialogos;

class AvisosTurno : public prueba::EntornoRecordatorios {
protected:
    void SetUp() override {
        EntornoRecordatorios::SetUp();
        if (HasFatalFailure()) return;
        medico_ = agregarMedico(u"Juan Carlos Gómez"_s);
        core::escribirsetup([this](core::RegistroSetup& r) {
            r.idusuarioactivo = medico_;
            r.usarwhatsappweb = 1;
        });
        agregarPaciente(101, u"Ana María"_s, u"Pérez"_s);
        fijarSucursal(u"codigoarea"_s, u"549"_s);
        fijarSucursal(u"mensajerecordatorio"_s, u"uno-<hora>"_s);
        core::conexion.ejecutar(u"DELETE FROM [Sucursales] WHERE id = 3"_s);
        core::conexion.ejecutar(u"INSERT INTO [Sucursales] (id, nombre, codigoarea, mensajerecordatorio, "
                                u"encabezadoimagen) VALUES (3, 'Norte', '549', 'tres', 0)"_s);
    }
    void TearDown() override {
        core::descargarVentanas<agenda::agendanuevoturno>();
        EntornoRecordatorios::TearDown();
    }
    int medico_ = 0;
};

TEST_P(AvisosTurno, LaSucursalDelFiltroOLaActivaConTodas) {
    const std::pair<int, QString> casos[] = {{-1, u"uno-09"_s}, {0, u"uno-09"_s}, {3, u"tres"_s}};
    for (const auto& [filtro, texto] : casos) {
        SCOPED_TRACE(filtro);
        enlaces_.clear();
        dialogos::usarGuion();
        auto& dia = core::ventana<agenda::agendas>();
        dia.sucursal->blockSignals(true);
        dia.sucursal->limpiar();
        for (const char* nombre : {"<Todas>", "Centro", "Sur", "Norte"})
            dia.sucursal->agregar(QString::fromUtf8(nombre));
        dia.sucursal->asignarIndice(filtro);
        dia.sucursal->blockSignals(false);
        auto& d = core::ventana<agenda::agendanuevoturno>();
        d.llamoventana->setText(u"1"_s);
        d.llamoventanaidmedico->setText(QString::number(medico_));
        d.nrohc->Tag = u"101"_s;
        d.listaturnos->agregar(u"05/01/2026 a las 09:30"_s);
        d.listaturnos->agregar(u"06/01/2026 a las 10:00"_s);
        d.enviarwhatsapp->setChecked(true);
        d.guardar_Click();
        esperarEnlaces(1, 2000);
        ASSERT_EQ(enlaces_.size(), 1u) << textos().join(u'\n').toStdString();
        EXPECT_TRUE(enlaces_[0].texto.contains(u"&text="_s + texto))
            << enlaces_[0].texto.toStdString() << " " << texto.toStdString();
        core::conexion.ejecutar(u"DELETE FROM [Agenda Turnos]"_s);
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, AvisosTurno, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

// The e-mail notice of a booking, through the local SMTP sink.
class AvisosTurnoEmail : public AvisosTurno {
protected:
    void SetUp() override {
        AvisosTurno::SetUp();
        if (HasFatalFailure()) return;
        if (!prueba::servidorSmtp().disponible()) GTEST_SKIP() << "sin servidor SMTP de prueba";
        platform::correo::usarAutoridadesDePrueba(prueba::servidorSmtp().autoridad);
        destinatario_ = prueba::destinatarioUnico(u"Ana.Turno"_s);
        core::conexion.ejecutar(u"UPDATE [Pacientes] SET Email = ? WHERE NroHC = 101"_s, {destinatario_});
        fijarSucursal(u"servidoremail"_s, u"127.0.0.1"_s);
        fijarSucursal(u"puertoemail"_s, QString::number(prueba::servidorSmtp().plano));
        fijarSucursal(u"sslemail"_s, 0);
        fijarSucursal(u"autenticaremail"_s, 0);
        fijarSucursal(u"usuarioemail"_s, u"turnos@consultorio.test"_s);
        fijarSucursal(u"asuntoemail"_s, u"Nuevo turno"_s);
        fijarSucursal(u"mensajeemail"_s, u"Su turno: <fecha> <hora>"_s);
    }
    void TearDown() override {
        platform::correo::usarAutoridadesDePrueba({});
        AvisosTurno::TearDown();
    }

    // A booking of the patient on three lines, the first on a blocked slot, with the e-mail box ticked.
    agenda::agendanuevoturno& reservar() {
        core::conexion.ejecutar(u"DELETE FROM [Agenda Turnos]"_s);
        agregarTurno(agenda::turnos::kBloqueado, medico_, QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
        auto& d = core::ventana<agenda::agendanuevoturno>();
        d.llamoventana->setText(u"1"_s);
        d.llamoventanaidmedico->setText(QString::number(medico_));
        d.nrohc->Tag = u"101"_s;
        for (const char* linea :
             {"05/01/2026 a las 09:00", "05/01/2026 a las 09:30", "06/01/2026 a las 10:00"})
            d.listaturnos->agregar(QString::fromLatin1(linea));
        d.enviaremail->setChecked(true);
        d.mostrar();
        return d;
    }
    int asignados() const {
        platform::db::Registros rs(core::conexion, u"SELECT id FROM [Agenda Turnos] WHERE NroHC = 101"_s);
        return rs.cantidad();
    }

    QString destinatario_;
};

TEST_P(AvisosTurnoEmail, NombraElPrimerTurnoAsignado) {
    dialogos::usarGuion();
    reservar().guardar->click();
    ASSERT_EQ(textos().size(), 2);
    EXPECT_TRUE(textos()[0].startsWith(u"Atención...|El o los siguientes turnos no se asignaron"_s));
    EXPECT_EQ(textos()[1], u"Aviso...|Email enviado correctamente!"_s);
    EXPECT_EQ(asignados(), 2);
    const auto mensajes = prueba::mensajesPara(destinatario_);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes.front()["subject"].toString(), u"Nuevo turno"_s);
    EXPECT_EQ(prueba::parte(mensajes.front(), u"text/plain"_s)["contenido"].toString(),
              u"Su turno: 05/01/2026 09:30"_s);
}

TEST_P(AvisosTurnoEmail, UnEnvioQueFallaDosVecesLoDiceYLosTurnosQuedan) {
    fijarSucursal(u"puertoemail"_s, QString::number(prueba::puertoCerrado()));
    dialogos::usarGuion();
    auto& d = reservar();
    d.guardar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 2u);
    const auto& aviso = dialogos::mostrados()[1];
    EXPECT_EQ(aviso.titulo, u"Aviso..."_s);
    EXPECT_EQ(aviso.icono, dialogos::Icono::Critico);
    EXPECT_TRUE(aviso.texto.startsWith(u"Error al enviar el Email: "_s)) << aviso.texto.toStdString();
    EXPECT_EQ(asignados(), 2);
    EXPECT_TRUE(prueba::mensajesPara(destinatario_).empty());
}

INSTANTIATE_TEST_SUITE_P(Motores, AvisosTurnoEmail, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
