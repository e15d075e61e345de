// The lookup and antecedent lists the record window fills, the allergy popup and the existence check.

#include "core/ubicacion.h"
#include "entorno_pacientes.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace prueba {
namespace {

class ListasFicha : public Ficha {
protected:
    template <class L> static QStringList textos(const L& lista) {
        QStringList t;
        for (int i = 0; i < lista.cantidad(); ++i)
            t << lista.texto(i);
        return t;
    }
};

TEST_P(ListasFicha, LosCombosPorPrioridadYNombreRecortados) {
    const std::vector<std::pair<const char*, int>> filas{
        {"beta ", 0}, {"Alfa", 0}, {"Zeta", 5}, {"Ñandú", 0}};
    for (const auto& [nombre, prioridad] : filas)
        item("Lista Ciudad", QString::fromUtf8(nombre), prioridad);
    agregar("Lista Ciudad", {{"nombre", Valor()}, {"prioridad", -1}});
    pacientes& f = ficha();
    for (int vez = 0; vez < 2; ++vez) {
        f.listarlistas(9, 0, 0);
        EXPECT_EQ(textos(*f.ciudad), (QStringList{"", "Zeta", "Alfa", "beta", "Ñandú", ""}));
        EXPECT_EQ(f.ciudad->datoItem(0), -1);
        EXPECT_EQ(f.ciudad->indice(), 0);
        f.ciudad->asignarIndice(2);
    }
    f.listarlistas(12, 0, 0);
    EXPECT_EQ(textos(*f.estatus), QStringList{""});
    EXPECT_EQ(f.estatus->indice(), 0);
    f.listarlistas(14, 0, 0);
    EXPECT_EQ(core::ventana<history::antegene>().alcohol->cantidad(), 1);
    f.listarlistas(31, 0, 0);
    EXPECT_EQ(core::ventana<consultations::consultagine>().papresullis->cantidad(), 1);
    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();
    f.listarlistas(40, 0, 0);
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].titulo, QStringLiteral("Error..."));
}

TEST_P(ListasFicha, LosAntecedentesDelPacienteYDeUnFamiliar) {
    const int cie =
        static_cast<int>(leer(QStringLiteral("SELECT id FROM [CIE10] ORDER BY id"), "id").aEntero());
    const QString codigo =
        leer(QStringLiteral("SELECT iddiagnostico FROM [CIE10] ORDER BY id"), "iddiagnostico")
            .aTexto()
            .trimmed();
    const QString nombre =
        leer(QStringLiteral("SELECT diagnostico FROM [CIE10] ORDER BY id"), "diagnostico").aTexto().trimmed();
    const int diag = agregar("Lista Diagnosticos", {{"Patologia", " Asma "}});
    const int droga = agregar("Lista Vademecum", {{"Droga", "Aspirina"}});
    const char* pato = "Antecedentes Perso - Fami - Patologias";
    agregar(pato, {{"NroPaci", 7}, {"fami", 0}, {"idpatologia", diag}, {"cie10", 0}});
    agregar(pato, {{"NroPaci", 7}, {"fami", 0}, {"idpatologia", cie}, {"cie10", -1}});
    agregar(pato, {{"NroPaci", 7}, {"fami", 0}, {"idpatologia", 999999}, {"cie10", 0}});
    agregar(pato, {{"NroPaci", 7}, {"fami", 3}, {"idpatologia", diag}, {"cie10", 0}});
    agregar(pato, {{"NroPaci", 8}, {"fami", 0}, {"idpatologia", diag}, {"cie10", 0}});
    agregar("Antecedentes Perso - Fami - Medicamentos", {{"NroPaci", 7}, {"fami", 3}, {"iddroga", droga}});
    const int enfer = agregar("Lista Enfermedades Ginecologicas", {{"nombre", "Mioma"}});
    agregar("Pacientes Enfermedades Ginecologicas", {{"NroPaci", 7}, {"idenfergine", enfer}});
    agregar("Pacientes Enfermedades Ginecologicas", {{"NroPaci", 7}, {"idenfergine", 4242}});

    pacientes& f = ficha();
    auto& general = core::ventana<history::antegene>();
    auto& familia = core::ventana<history::antefami>();
    auto& gine = core::ventana<history::antegine>();
    const QString eliminada = QStringLiteral("REFERENCIA ELIMINADA DEL SISTEMA (Elimine este registro)");

    f.listarlistas(50, 7, 0);
    EXPECT_EQ(textos(*general.listaanteper), (QStringList{"Asma", codigo + " - " + nombre, eliminada}));
    EXPECT_EQ(general.listaanteper->indice(), 0);
    EXPECT_TRUE(general.elimidiagper->isEnabled());
    f.listarlistas(50, 7, 3);
    EXPECT_EQ(textos(*familia.listaanteper), QStringList{"Asma"});
    EXPECT_EQ(general.listaanteper->cantidad(), 3);
    f.listarlistas(51, 7, 0);
    EXPECT_EQ(general.listaantepermedi->cantidad(), 0);
    EXPECT_FALSE(general.elimimediper->isEnabled());
    EXPECT_EQ(general.listaantepermedi->indice(), -1);
    f.listarlistas(51, 7, 3);
    EXPECT_EQ(textos(*familia.listaantepermedi), QStringList{"Aspirina"});
    EXPECT_TRUE(familia.elimimediper->isEnabled());
    f.listarlistas(52, 7, 0);
    EXPECT_EQ(textos(*gine.listaanteenfergine), (QStringList{"Mioma", eliminada}));
    EXPECT_TRUE(gine.elimienfergine->isEnabled());
    f.listarlistas(53, 7, 0);
    EXPECT_EQ(gine.listaanteopergine->cantidad(), 0);
    EXPECT_FALSE(gine.elimiopergine->isEnabled());

    // A deleted reference keeps its row id, so it can still be deleted.
    Registros rs(
        core::conexion,
        QStringLiteral("SELECT id FROM [Antecedentes Perso - Fami - Patologias] WHERE idpatologia = 999999"));
    EXPECT_EQ(general.listaanteper->datoItem(2), rs["id"].aEntero());
    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();
}

TEST_P(ListasFicha, LaAlertaDeAlergias) {
    agregar("Pacientes", {{"NroHC", 5}, {"Apellido", "A"}, {"Nombres", "B"}, {"alergias", "  Penicilina  "}});
    agregar("Pacientes", {{"NroHC", 6}, {"Apellido", "C"}, {"Nombres", "D"}, {"alergias", "   "}});
    agregar("Pacientes", {{"NroHC", 7}, {"Apellido", "E"}, {"Nombres", "F"}});
    for (int nrohc : {6, 7}) {
        pacientes& f = abrir(nrohc);
        f.mostraralertas();
        EXPECT_EQ(core::cargada<patients::pacientesalertas>(), nullptr) << nrohc;
        EXPECT_TRUE(f.isEnabled());
        f.descargar();
    }
    pacientes& f = abrir(5);
    f.mostrar();
    f.mostraralertas();
    auto* popup = core::cargada<patients::pacientesalertas>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->windowTitle(), QStringLiteral("Alertas del Paciente!!"));
    EXPECT_EQ(popup->alertas->toPlainText(), QStringLiteral("Penicilina"));
    const QWidget& marco = core::marcoDe(*popup);
    const QSize pantalla = core::pantallaprincipal().geometry().size();
    const auto esperada = core::posicioncentrada(marco.height() * 15.0, marco.width() * 15.0,
                                                 pantalla.height() * 15.0, pantalla.width() * 15.0);
    EXPECT_NEAR(marco.y(), esperada.arriba / 15, 20);
    EXPECT_NEAR(marco.x(), esperada.izquierda / 15, 20);
    EXPECT_FALSE(f.isEnabled());
    popup->aceptar->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(core::cargada<patients::pacientesalertas>(), nullptr);
    EXPECT_TRUE(f.isEnabled());
    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();
}

TEST_P(ListasFicha, ElPacienteBorradoPorOtraConexion) {
    agregar("Pacientes", {{"NroHC", 5}, {"Apellido", "A"}, {"Nombres", "B"}, {"alergias", "Polen"}});
    pacientes& f = abrir(5);
    EXPECT_TRUE(f.verificarpaciente());
    {
        platform::db::Conexion otra(core::conexion.parametros());
        otra.ejecutar(QStringLiteral("DELETE FROM [Pacientes] WHERE NroHC = 5"));
    }
    EXPECT_FALSE(f.verificarpaciente());
    f.mostraralertas();
    EXPECT_EQ(core::cargada<patients::pacientesalertas>(), nullptr);
    const QString texto = QStringLiteral("Aviso...|El Paciente acaba de ser Eliminado por otro usuario.");
    EXPECT_EQ(mostrados(), (QStringList{texto, texto}));
    EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Critico);
}

INSTANTIATE_TEST_SUITE_P(Motores, ListasFicha, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
