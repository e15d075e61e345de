// The feeding record: load, save, cancel, and its printout from the boxes.

#include "core/impresion.h"
#include "core/visores.h"
#include "history/alimentos.h"
#include "history/entorno_pediatria.h"
#include "platform/informes/informe.h"
#include "support/pdf_prueba.h"

#include <QLineEdit>
#include <QPushButton>

namespace prueba {
namespace {

const QString kAbre = kAbreImpreso;
const QString kCierra = kCierraImpreso;
const QString kEspacio = QStringLiteral("<br><p>&nbsp;</p><br><p>&nbsp;</p><br>");

class Alimentos : public RegistroPediatrico {
protected:
    static history::alimentos& abrir() {
        ficha().alim_Click();
        auto* v = core::cargada<history::alimentos>();
        EXPECT_NE(v, nullptr);
        return *v;
    }
    static QLineEdit& caja(history::alimentos& v, const char* nombre) {
        auto* c = v.findChild<QLineEdit*>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return *c;
    }
    static Registros filas() { return RegistroPediatrico::filas("Pacientes Alimentacion"); }
};

TEST_P(Alimentos, LaPrimeraGrabacionAgregaLaFilaYLasSiguientesLaCambian) {
    auto& v = abrir();
    EXPECT_FALSE(ficha().isEnabled());
    for (std::size_t i = 0; i < history::kAlimentos.size(); ++i) {
        EXPECT_TRUE(v.edad.at(i)->text().isEmpty());
        EXPECT_EQ(v.edad.at(i)->objectName(), QString::fromLatin1(history::kAlimentos.at(i).columna));
        EXPECT_EQ(v.detalle.at(i)->objectName(),
                  QString::fromLatin1(history::kAlimentos.at(i).columna) + "deta");
    }
    caja(v, "pecho").setText(QStringLiteral(" 6 "));
    caja(v, "mater").setText(QStringLiteral("1-2"));
    caja(v, "materdeta").setText(QStringLiteral("  al acostarse "));
    caja(v, "huevos").setText(QStringLiteral("   "));
    v.guardar->click();
    EXPECT_FALSE(core::ventanas().existe(QStringLiteral("alimentos")));
    EXPECT_TRUE(ficha().isEnabled());
    {
        auto rs = filas();
        ASSERT_EQ(rs.cantidad(), 1);
        EXPECT_EQ(rs["pecho"].aTexto(), QStringLiteral("6"));
        EXPECT_EQ(rs["mater"].aTexto(), QStringLiteral("1-2"));
        EXPECT_EQ(rs["materdeta"].aTexto(), QStringLiteral("al acostarse"));
        for (const char* vacia : {"huevos", "pechodeta", "sopasdeta"}) {
            EXPECT_FALSE(rs[vacia].esNulo()) << vacia;
            EXPECT_TRUE(rs[vacia].aTexto().isEmpty()) << vacia;
        }
    }

    auto& otra = abrir();
    EXPECT_EQ(caja(otra, "materdeta").text(), QStringLiteral("al acostarse"));
    caja(otra, "mater").setText(QStringLiteral("12"));
    otra.guardar->click();
    auto rs = filas();
    ASSERT_EQ(rs.cantidad(), 1);
    EXPECT_EQ(rs["mater"].aTexto(), QStringLiteral("12"));
}

TEST_P(Alimentos, ConDosFilasSeMuestraYSeGrabaLaUltimaYLosNulosQuedanVacios) {
    fijar(QStringLiteral("INSERT INTO [Pacientes Alimentacion] (NroPaci, pecho) VALUES (25, '3')"));
    fijar(QStringLiteral(
        "INSERT INTO [Pacientes Alimentacion] (NroPaci, pecho, sopas) VALUES (25, ' 9 ', NULL)"));
    auto& v = abrir();
    EXPECT_EQ(caja(v, "pecho").text(), QStringLiteral("9"));
    EXPECT_TRUE(caja(v, "sopas").text().isEmpty());
    v.guardar->click();
    auto rs = filas();
    ASSERT_EQ(rs.cantidad(), 2);
    EXPECT_EQ(rs["pecho"].aTexto(), QStringLiteral("3"));
    rs.moverUltimo();
    EXPECT_EQ(rs["pecho"].aTexto(), QStringLiteral("9"));
    EXPECT_FALSE(rs["sopas"].esNulo());
}

TEST_P(Alimentos, CancelarOCerrarNoGrabanYUnPacienteBorradoNoSeGraba) {
    for (bool cancelar : {true, false}) {
        auto& v = abrir();
        caja(v, "pecho").setText(QStringLiteral("4"));
        if (cancelar)
            v.cancelar->click();
        else
            v.close();
        EXPECT_FALSE(core::ventanas().existe(QStringLiteral("alimentos")));
        EXPECT_TRUE(ficha().isEnabled());
        EXPECT_EQ(filas().cantidad(), 0);
    }
    auto& v = abrir();
    caja(v, "pecho").setText(QStringLiteral("4"));
    fijar(QStringLiteral("DELETE FROM [Pacientes] WHERE NroHC = 25"));
    v.guardar->click();
    EXPECT_EQ(mostrados(), QStringList{QStringLiteral("Aviso...|") + kEliminado});
    EXPECT_TRUE(core::ventanas().existe(QStringLiteral("alimentos")));
    EXPECT_EQ(filas().cantidad(), 0);
}

TEST_P(Alimentos, ElImpresoSigueLasCajasSinGrabar) {
    auto& v = abrir();
    v.imprimir->click();
    EXPECT_EQ(documento(), kAbre + kCierra);
    core::ventanavisor* visor = &core::ventanasvisor(7);
    EXPECT_EQ(visor->windowTitle(), QStringLiteral("Alimentación"));

    caja(v, "pecho").setText(QStringLiteral("6"));
    caja(v, "mater").setText(QStringLiteral("12"));
    caja(v, "materdeta").setText(QStringLiteral("al acostarse"));
    v.imprimir->click();
    EXPECT_EQ(documento(),
              kAbre + QStringLiteral("<b>Pecho (hasta): </b>6 meses.") + kEspacio +
                  QStringLiteral("<b><u>Leches (hasta):</u></b><br><b>Maternizadas: </b>12 meses. al "
                                 "acostarse") +
                  kCierra);
    EXPECT_EQ(&core::ventanasvisor(7), visor);

    struct Caso {
        std::vector<std::pair<const char*, const char*>> cajas;
        QString cuerpo;
    };
    const Caso casos[] = {
        {{{"modifdeta", "<b>diluida"}},
         kEspacio + QStringLiteral(
                        "<b><u>Leches (hasta):</u></b><br><b>Detalles - Modificadas: </b>&lt;b&gt;diluida")},
        {{{"pechodeta", "a demanda"}, {"huevos", "1-2"}},
         QStringLiteral("<br><b>Detalles - Pecho: </b>a demanda") + kEspacio +
             QStringLiteral("<b><u>Sólidos (desde):</u></b><br><b>Huevos: </b>1-2 meses.")},
    };
    for (const Caso& c : casos) {
        for (QLineEdit* box : v.findChildren<QLineEdit*>())
            box->clear();
        for (const auto& [nombre, texto] : c.cajas)
            caja(v, nombre).setText(QString::fromUtf8(texto));
        v.imprimir->click();
        EXPECT_EQ(documento(), kAbre + c.cuerpo + kCierra);
    }
    const QString pdf = ruta(QStringLiteral("alimentos.pdf"));
    core::reporteactual->exportarPdf(pdf);
    const QString texto = textoPdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Detalles - Pecho: a demanda"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Huevos: 1-2 meses."))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("ALIMENTACIÓN")));
    EXPECT_EQ(filas().cantidad(), 0) << "printing saves nothing";
}

INSTANTIATE_TEST_SUITE_P(Motores, Alimentos, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
