#include "core/encabezados.h"
#include "core/globales.h"
#include "platform/error.h"
#include "platform/rtf/rtf.h"
#include "support/impresion_qt.h"
#include "support/programa_impresion.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

QString textoDe(const QString& rtf) {
    return platform::rtf::textoPlano(rtf.toUtf8()).trimmed();
}

// Whether the characters of `buscado` in the RTF are bold.
bool enNegrita(const QString& rtf, const QString& buscado) {
    QTextDocument documento;
    platform::rtf::leer(rtf.toUtf8(), documento);
    for (auto bloque = documento.begin(); bloque != documento.end(); bloque = bloque.next())
        for (auto it = bloque.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(buscado))
                return it.fragment().charFormat().fontWeight() >= QFont::Bold;
    ADD_FAILURE() << "not found: " << buscado.toStdString();
    return false;
}

class Encabezados : public prueba::ProgramaImpresion {
protected:
    void TearDown() override {
        core::fijarpacienteencabezado({});
        ProgramaImpresion::TearDown();
    }
    QString general() { return imprimir(u"impriencabezadogeneral"_s).aTexto(); }
    QString paciente() { return imprimir(u"impriencabezadopaciente"_s).aTexto(); }
};

TEST_F(Encabezados, UsaImagenSoloConLaImagenElegida) {
    usarMedico(u"Ana Paz"_s, 3);
    for (const auto& [valor, esperado] : {std::pair{-1, 1}, std::pair{1, 1}, std::pair{0, 0}}) {
        fijarSucursal(u"encabezadoimagen"_s, valor, 3);
        EXPECT_EQ(core::usaencabezadoimagen(), esperado);
    }
}

TEST_F(Encabezados, LosMarcadoresDelMedico) {
    struct Caso {
        QString plantilla;
        QString esperado;
    };
    usarMedico(u" Ana {Paz} \\ Lo "_s);
    for (const Caso& caso : {
             Caso{u"{\\rtf1\\ansi Sin marcadores\\par}"_s, u"Sin marcadores"_s},
             Caso{u"{\\rtf1\\ansi <medico>/<MEDICO>/<Medico>\\par}"_s,
                  u"Ana {Paz} \\ Lo/Ana {Paz} \\ Lo/Ana {Paz} \\ Lo"_s},
             Caso{u"{\\rtf1\\ansi <especialidad> <matricula> <dnimedico>\\par}"_s,
                  u"Clínica Médica MP 1234 20.123.456"_s},
             Caso{u"{\\rtf1\\ansi Paciente <apellido>\\par}"_s, u"Paciente <apellido>"_s},
             Caso{u"Texto <medico> sin formato"_s, u"Texto Ana {Paz} \\ Lo sin formato"_s},
         }) {
        fijarSucursal(u"encabezadogeneral"_s, caso.plantilla);
        core::armarencabezadogeneral();
        EXPECT_EQ(textoDe(general()), caso.esperado) << caso.plantilla.toStdString();
    }
}

TEST_F(Encabezados, ElNombreTomaElFormatoDelMarcador) {
    usarMedico(u"Ana Paz"_s);
    fijarSucursal(u"encabezadogeneral"_s, u"{\\rtf1\\ansi Dr. {\\b <medico>} fin\\par}"_s);
    core::armarencabezadogeneral();
    EXPECT_EQ(textoDe(general()), u"Dr. Ana Paz fin"_s);
    EXPECT_TRUE(enNegrita(general(), u"Ana Paz"_s));
    EXPECT_FALSE(enNegrita(general(), u" fin"_s));
    EXPECT_EQ(core::campoetiqueta().toPlainText().trimmed(), u"Dr. Ana Paz fin"_s)
        << "the box holds the last header";
}

TEST_F(Encabezados, SinMedicoLosMarcadoresSeQuitan) {
    core::escribirsetup([](core::RegistroSetup& r) { r.idusuarioactivo = 999; });
    fijarSucursal(u"encabezadogeneral"_s,
                  u"{\\rtf1\\ansi [<medico><especialidad><matricula><dnimedico>]\\par}"_s);
    core::armarencabezadogeneral();
    EXPECT_EQ(textoDe(general()), u"[]"_s);
}

TEST_F(Encabezados, UnaPlantillaVaciaDaUnDocumentoVacio) {
    usarMedico(u"Ana Paz"_s);
    for (const auto& vacio : {platform::db::Valor(), platform::db::Valor(u""_s)}) {
        fijarSucursal(u"encabezadogeneral"_s, vacio);
        core::armarencabezadogeneral();
        EXPECT_TRUE(general().startsWith(u"{\\rtf"_s));
        EXPECT_EQ(textoDe(general()), QString());
    }
}

TEST_F(Encabezados, ElTicketReemplazaAlGeneral) {
    usarMedico(u"Ana Paz"_s);
    fijarSucursal(u"encabezadogeneral"_s, u"{\\rtf1\\ansi General\\par}"_s);
    fijarSucursal(u"encabezadoticket"_s, u"{\\rtf1\\ansi Ticket <medico>\\par}"_s);
    core::armarencabezadogeneral();
    core::armarencabezadoticket();
    EXPECT_EQ(textoDe(general()), u"Ticket Ana Paz"_s);
}

TEST_F(Encabezados, LosMarcadoresDelPaciente) {
    struct Caso {
        core::PacienteEncabezado paciente;
        QString esperado;
    };
    const QString plantilla =
        u"{\\rtf1\\ansi "
        u"<medico>|<APELLIDO>|<nombre>|<sexo>|<dni>|<fechanac>|<id>|<hc>|<telefono>|<domicilio>|"
        "<cobertura>|<afiliado>\\par}"_s;
    usarMedico(u"Ana Paz"_s);
    fijarSucursal(u"encabezadopaciente"_s, plantilla);
    const core::PacienteEncabezado completo{
        u" Gómez "_s,      u"Ruiz"_s,   u" Luis "_s, u"Masculino"_s, u" 30111222 "_s,
        u" 01/02/1990 "_s, u" 15 "_s,   u" A-15 "_s, u" 11 5555 "_s, u"4444"_s,
        u" Calle 1 "_s,    u" OSDE "_s, u" 99 "_s};
    core::PacienteEncabezado sinCelular = completo;
    sinCelular.apellido2.clear();
    sinCelular.telcel = u"  "_s;
    core::PacienteEncabezado sinTelefonos = sinCelular;
    sinTelefonos.telpar.clear();
    core::PacienteEncabezado marcadorEnNombre = completo;
    marcadorEnNombre.nombres = u"<dni>"_s;
    for (
        const Caso& caso : {
            Caso{completo,
                 u"Ana Paz|Gómez Ruiz|Luis|Masculino|30111222|01/02/1990|15|A-15|11 5555|Calle 1|OSDE|99"_s},
            Caso{sinCelular,
                 u"Ana Paz|Gómez |Luis|Masculino|30111222|01/02/1990|15|A-15|4444|Calle 1|OSDE|99"_s},
            Caso{sinTelefonos,
                 u"Ana Paz|Gómez |Luis|Masculino|30111222|01/02/1990|15|A-15||Calle 1|OSDE|99"_s},
            Caso{
                marcadorEnNombre,
                u"Ana Paz|Gómez Ruiz|30111222|Masculino|30111222|01/02/1990|15|A-15|11 5555|Calle 1|OSDE|99"_s},
        }) {
        core::fijarpacienteencabezado([&] { return caso.paciente; });
        core::armarencabezadopaciente();
        EXPECT_EQ(textoDe(paciente()), caso.esperado);
    }
}

TEST_F(Encabezados, SinFilaDeLaSucursalElErrorVaAlLlamador) {
    usarMedico(u"Ana Paz"_s, 9);
    core::conexion.ejecutar(u"DELETE FROM [Sucursales] WHERE id = 9"_s);
    EXPECT_THROW(core::usaencabezadoimagen(), platform::Error);
    EXPECT_THROW(core::armarencabezadogeneral(), platform::Error);
}

} // namespace
