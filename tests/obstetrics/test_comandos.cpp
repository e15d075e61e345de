// The record window's commands: fetus count, charts, end of pregnancy and issued documents.

#include "documents/certificadoshistorial.h"
#include "exams/graficas.h"
#include "obstetrics/entorno_obstetricia.h"
#include "obstetrics/teremba.h"

namespace prueba {
namespace {

int cargasFin = 0;
int dibujos = 0;

class TerembaGrabadora : public obstetrics::teremba {
public:
    void cargarfinembarazo() override { ++cargasFin; }
};

class GraficasGrabadora : public exams::graficas {
public:
    void cargagraficas() override { ++dibujos; }
};

class Comandos : public EntornoObstetricia {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EntornoObstetricia::SetUp());
        cargasFin = dibujos = 0;
        core::fabricarComo<obstetrics::teremba, TerembaGrabadora>();
        core::fabricarComo<exams::graficas, GraficasGrabadora>();
    }

    void TearDown() override {
        EntornoObstetricia::TearDown();
        core::registrarVentana(QString::fromUtf8(obstetrics::teremba::nombreVentana),
                               [] { return new obstetrics::teremba; });
        core::registrarVentana(QString::fromUtf8(exams::graficas::nombreVentana),
                               [] { return new exams::graficas; });
    }
};

TEST_P(Comandos, LaCantidadDeFetosRehaceElSelectorYConservaElFetoQueSigue) {
    embarazo(1, {{"CantiFeto", 3}});
    fichaobs& f = abrir();
    f.lisfeto->asignarIndice(1);
    f.embarcanti->asignarIndice(3);
    EXPECT_EQ(f.lisfeto->cantidad(), 4);
    EXPECT_EQ(f.lisfeto->texto(), QStringLiteral(" 2"));
    f.embarcanti->asignarIndice(0);
    EXPECT_EQ(f.lisfeto->cantidad(), 1);
    EXPECT_EQ(f.lisfeto->texto(), QStringLiteral(" 1"));
}

TEST_P(Comandos, FinalEmbarazoAbreElPartoDelFetoElegido) {
    embarazo(1);
    fichaobs& f = abrir();
    f.finemba->click();
    auto* v = core::cargada<obstetrics::teremba>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Datos del Parto y del Recien Nacido (Feto Nº: 1)"));
    EXPECT_EQ(v->edadmadre->text(), f.edad->text());
    EXPECT_EQ(v->partoatendidopor->indice(), 0);
    EXPECT_EQ(cargasFin, 0);
    EXPECT_FALSE(f.isEnabled());
    v->descargar();
    EXPECT_TRUE(f.isEnabled());
    fijar(QStringLiteral("UPDATE [Pacientes Embarazos] SET FinEmba = -1"));
    f.cargar();
    f.finemba->click();
    EXPECT_EQ(cargasFin, 1);
}

TEST_P(Comandos, GraficasTomaElEstiloYElColorDelPuesto) {
    embarazo(1);
    fichaobs& f = abrir();
    struct Caso {
        const char* linea;
        const char* color;
        int indice;
        std::size_t opcion;
    };
    for (const Caso& caso : {Caso{"2", "3", 2, 3}, Caso{" ", " ", 0, 0}, Caso{"7", "x", 0, 0}}) {
        SCOPED_TRACE(caso.linea);
        core::escribirsetup([&caso](core::RegistroSetup& r) {
            r.lineagraficaobstetrica = QString::fromUtf8(caso.linea);
            r.colorgraficaobstetrica = QString::fromUtf8(caso.color);
        });
        f.botgrafi->click();
        auto* v = core::cargada<exams::graficas>();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->tipolinea->indice(), caso.indice);
        EXPECT_TRUE(v->color.at(caso.opcion)->isChecked());
        EXPECT_FALSE(f.isEnabled());
        v->descargar();
        EXPECT_TRUE(f.isEnabled());
    }
    EXPECT_EQ(dibujos, 3);
}

TEST_P(Comandos, CertificadosPideUsuarioYDerechoAntesQueElPaciente) {
    embarazo(1);
    fichaobs& f = abrir();
    fijar(QStringLiteral("DELETE FROM [Pacientes] WHERE NroHC = 25"));
    usarUsuario(usuario() + 1000);
    f.certifi->click();
    usarUsuario(agregarUsuario(false));
    f.certifi->click();
    ASSERT_EQ(dialogos::mostrados().size(), 2u);
    EXPECT_EQ(dialogos::mostrados()[0].texto, kSinUsuario);
    EXPECT_EQ(dialogos::mostrados()[1].texto, kSinPermiso);
    EXPECT_EQ(core::cargada<documents::certificadoshistorial>(), nullptr);
    EXPECT_TRUE(f.isEnabled());

    agregar("Pacientes", {{"NroHC", 25}, {"Apellido", QStringLiteral("Pérez")}});
    usarUsuario(usuario());
    dialogos::usarGuion();
    f.certifi->click();
    auto* v = core::cargada<documents::certificadoshistorial>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Tag, QStringLiteral("4"));
    EXPECT_FALSE(f.isEnabled());
    v->descargar();
    EXPECT_TRUE(f.isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Motores, Comandos, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
