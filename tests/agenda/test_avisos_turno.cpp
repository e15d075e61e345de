// The notice of a new booking: the branch it is composed for and the first booked appointment it names.
#include "agenda/agendanuevoturno.h"
#include "agenda/agendas.h"
#include "agenda/entorno_recordatorios.h"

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

} // namespace
