// The record window's side actions: help, appointment history, list upkeep, attached files and the
// mobile clean-up.

#include "patients/entorno_ficha.h"

#include "patients/acciones.h"
#include "platform/controles/arbol.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace prueba {
namespace {

using Laterales = FichaAbierta;

TEST(Celular, LaLimpiezaQuitaSoloLoQueDebe) {
    struct Caso {
        const char* entrada;
        const char* salida;
    };
    for (const Caso c : {Caso{" +54 (011) 4555-1234 ", "5401145551234"}, Caso{"011 4555", "114555"},
                         Caso{"0011", "11"}, Caso{"00011", "011"}, Caso{"+()- -", ""}, Caso{"0", ""},
                         Caso{"15.4a/b", "15.4a/b"}, Caso{"0 0 0 5", "05"},
                         Caso{"1234567890123456789012345678901234", "123456789012345678901234567890"}}) {
        EXPECT_EQ(patients::quitarespacioscelular(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.salida))
            << c.entrada;
    }
}

TEST_P(Laterales, LaAyudaEsSiempreLaMisma) {
    ficha().ayuda->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    const auto& m = dialogos::mostrados().front();
    EXPECT_EQ(m.titulo, QStringLiteral("Ayuda"));
    EXPECT_EQ(m.icono, dialogos::Icono::Informacion);
    EXPECT_EQ(m.texto,
              QStringLiteral(
                  "IMPRIMIR Y ACTIVAR CONSULTAS, ANTECEDENTES E HISTORIA CLÍNICA: Si está ingresando un "
                  "nuevo paciente, entonces para poder almacenar datos en las fichas de ' Consultas, "
                  "Antecedentes e Historia Clínica ', primero debe GUARDAR por primera vez al paciente."));
}

TEST_P(Laterales, ElHistorialDeTurnosAbreDesdeHoyConElNombre) {
    ficha().apellido->setText(QStringLiteral(" Pérez "));
    ficha().apellido2->setText(QStringLiteral("Gil"));
    ficha().nombres->setText(QStringLiteral("Ana "));
    ficha().historialtur_Click();
    auto* h = core::cargada<agenda::resulbusque2>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Tag, QStringLiteral("1"));
    EXPECT_EQ(h->nompaci->text(), QStringLiteral(" Pérez Gil, Ana"));
    EXPECT_EQ(h->desde->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_FALSE(ficha().isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    h->descargar();
    EXPECT_TRUE(ficha().isEnabled());
}

TEST_P(Laterales, CadaBotonDeListasAbreSuListaSoloParaMantenerla) {
    const char* titulos[] = {"Coberturas Médicas",
                             "Tipo de Documento de Identidad",
                             "Ocupación",
                             "Relación con el Paciente",
                             "Ocupación",
                             "Ocupación",
                             "Estado Civil",
                             "Etnia",
                             "Ciudad",
                             "Provincia / Departamento",
                             "País",
                             "Estatus en el país"};
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ficha().abmsitem.at(static_cast<std::size_t>(i))->toolTip(),
                  QStringLiteral("Agregar - modificar - eliminar ítems"));
        ficha().abmsitem_Click(i);
        auto* lista = core::cargada<catalogs::abmitempaci>();
        if (!lista)
            lista = dynamic_cast<catalogs::abmitempaci*>(
                core::ventanas().buscar(catalogs::nombreEnRanura("abmitempaci", 1)));
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(lista->windowTitle(), QString::fromUtf8(titulos[i - 1]));
        EXPECT_EQ(lista->abmformu, QString::number(i));
        EXPECT_EQ(lista->formuprimario, QStringLiteral("pacientes"));
        EXPECT_EQ(lista->Tag, QStringLiteral("1"));
        EXPECT_TRUE(lista->aceptar->isHidden());
        EXPECT_FALSE(ficha().isEnabled());
        lista->descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(ficha().isEnabled());
    }
    EXPECT_TRUE(dialogos::mostrados().empty());
}

TEST_P(Laterales, SinDerechoNiListasNiArchivos) {
    usarUsuario(agregarUsuario(false));
    ficha().abmsitem_Click(3);
    ficha().archivosadjuntos_Click();
    EXPECT_EQ(mostrados(), QStringList(2, QStringLiteral("Atención...|") + kSinPermiso));
    EXPECT_TRUE(ficha().isEnabled());
    usarUsuario(usuario() + 900);
    dialogos::usarGuion();
    ficha().archivosadjuntos_Click();
    EXPECT_EQ(mostrados(), QStringList{QStringLiteral("Atención...|") + kSinUsuario});
}

TEST_P(Laterales, LosArchivosDelPacienteAbrenConTagDos) {
    ficha().archivosadjuntos_Click();
    auto* archivos = core::cargada<consultations::estudiosimag>();
    ASSERT_NE(archivos, nullptr);
    EXPECT_EQ(archivos->Tag, QStringLiteral("2"));
    EXPECT_FALSE(ficha().isEnabled());
    archivos->descargar();
    EXPECT_TRUE(ficha().isEnabled());
    fijar(QStringLiteral("DELETE FROM [Pacientes] WHERE NroHC = 25"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogos::usarGuion();
    ficha().archivosadjuntos_Click();
    EXPECT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(core::cargada<consultations::estudiosimag>(), nullptr);
}

TEST_P(Laterales, LaLimpiezaDelCelularNoGuarda) {
    ficha().telcel->setText(QStringLiteral(" 0(11) 15-4444 "));
    ficha().quitarespacioscel_Click();
    EXPECT_EQ(ficha().telcel->text(), QStringLiteral("11154444"));
    EXPECT_TRUE(Registros(core::conexion, QStringLiteral("SELECT TelCelular FROM Pacientes WHERE NroHC = 25"))
                    .valor("TelCelular")
                    .aTexto()
                    .isEmpty());
    ficha().telcel->setText(QStringLiteral("   "));
    ficha().quitarespacioscel_Click();
    EXPECT_EQ(ficha().telcel->text(), QStringLiteral("   "));
}

INSTANTIATE_TEST_SUITE_P(Motores, Laterales, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
