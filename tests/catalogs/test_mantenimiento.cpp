#include "billing/nomenclador.h"
#include "billing/precios.h"
#include "budgets/articulos.h"
#include "budgets/stock.h"
#include "catalogs/mantenimiento.h"
#include "catalogs/tipos_lista.h"
#include "consultations/plantillas.h"
#include "core/editores.h"
#include "documents/certificadoplantilla.h"
#include "entorno_listas.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace prueba;
using catalogs::mantenimiento;

class Mantenimiento : public Listas {
public:
    void TearDown() override {
        core::descargarVentanas<mantenimiento, consultations::plantillas, billing::nomenclador,
                                billing::precios, budgets::articulos, budgets::stock,
                                documents::certificadoplantilla>();
        core::cajatextoactiva = nullptr;
        core::precioslisto = 0;
        Listas::TearDown();
    }

    static mantenimiento& hub() {
        auto& v = core::ventana<mantenimiento>();
        v.mostrar();
        return v;
    }

    static bool slotAbierto() { return core::ventanas().existe(catalogs::nombreEnRanura("abmitempaci", 3)); }

    void permitirNomenclador(int valor) {
        core::conexion.ejecutar(
            QStringLiteral("UPDATE [Lista Doctores] SET accesonomenprecios = %1 WHERE id = %2")
                .arg(valor)
                .arg(usuario()));
    }
};

struct CasoLista {
    int tipo;
    const char* titulo;
};

const CasoLista kCasos[] = {
    {1, "Coberturas Médicas"},
    {2, "Tipo de Documento de Identidad"},
    {3, "Ocupación"},
    {4, "Relación con el Paciente"},
    {7, "Estado Civil"},
    {8, "Etnia"},
    {9, "Ciudad"},
    {10, "Provincia / Departamento"},
    {11, "País"},
    {12, "Estatus en el país"},
    {13, "Tabaco"},
    {14, "Alcohol"},
    {15, "Otras Drogas"},
    {16, "Diagnósticos / Patologías"},
    {17, "Vademecum"},
    {20, "Enfermedades Ginecologicas"},
    {21, "Operaciones Gineco - Obstétricas"},
    {22, "Motivos de Consulta"},
    {24, "Estudios"},
    {28, "Otros Tratamientos y Recomendaciones"},
    {31, "Resultados de PAP"},
    {32, "Vacunas"},
    {36, "Derivadores de Pacientes"},
};

TEST_P(Mantenimiento, CadaBotonAbreSuListaEnLaRanuraDeMantenimiento) {
    core::conexion.ejecutar(
        QStringLiteral("UPDATE [Lista Doctores] SET tipoespecialidadactiva = 5 WHERE id = %1")
            .arg(usuario()));
    auto& h = hub();
    int botones = 0;
    for (QPushButton* b : h.boton)
        botones += b ? 1 : 0;
    EXPECT_EQ(botones, 23);
    EXPECT_EQ(h.boton[21]->text(), QStringLiteral("   Operaciones   Gineco - Obstétricas"));
    for (const CasoLista& caso : kCasos) {
        SCOPED_TRACE(caso.tipo);
        ASSERT_NE(h.boton[caso.tipo], nullptr);
        h.boton[caso.tipo]->click();
        ASSERT_TRUE(slotAbierto());
        abmitempaci& lista = catalogs::ventanasabmitempaci(2);
        EXPECT_EQ(lista.windowTitle(), QString::fromUtf8(caso.titulo));
        EXPECT_EQ(lista.Tag, QStringLiteral("3"));
        EXPECT_EQ(lista.abmformu, QString::number(caso.tipo));
        EXPECT_EQ(lista.formuprimario, QStringLiteral("mantenimiento"));
        EXPECT_TRUE(lista.aceptar->isHidden());
        EXPECT_FALSE(lista.tree->casillas());
        const bool dosNiveles = catalogs::tipoLista(caso.tipo)->dosNiveles();
        EXPECT_EQ(lista.tree->rootIsDecorated(), dosNiveles);
        EXPECT_EQ(lista.fraespe->isHidden(), caso.tipo != 16);
        if (caso.tipo == 16) {
            EXPECT_EQ(lista.tipoespecialidad->indice(), 5);
        }
        EXPECT_EQ(lista.frametipo->isHidden(), caso.tipo != 24 && caso.tipo != 32);
        if (caso.tipo == 24) {
            EXPECT_EQ(lista.tipo->indice(), 0);
            EXPECT_EQ(lista.tipo->texto(), QStringLiteral("Estudios radiográficos"));
        }
        if (caso.tipo == 32) {
            EXPECT_EQ(lista.nombretipo[1]->text(), QStringLiteral(" Tipo de Vacuna:"));
            EXPECT_EQ(lista.tipo->indice(), 0);
            EXPECT_EQ(lista.tipo->texto(), QStringLiteral("Vacunas Oficiales"));
            EXPECT_EQ(lista.tipo->itemText(2), QStringLiteral("Otras Vacunas"));
        }
        EXPECT_EQ(lista.buscarnom->isHidden(), caso.tipo != 17);
        EXPECT_EQ(lista.buscardes->isHidden(), caso.tipo != 17);
        EXPECT_EQ(lista.orden->isHidden(), caso.tipo == 17);
        EXPECT_EQ(lista.ordenlabel->isHidden(), caso.tipo == 17);
        EXPECT_FALSE(h.isEnabled());
        lista.cancelar->click();
        EXPECT_FALSE(slotAbierto());
        EXPECT_TRUE(h.isEnabled());
    }
    EXPECT_TRUE(mostrados().isEmpty());
}

TEST_P(Mantenimiento, UnaCategoriaGuardadaFueraDeLaListaAbreLaPrimera) {
    for (const int guardada : {0, 22, 23, -1, 40}) {
        SCOPED_TRACE(guardada);
        core::conexion.ejecutar(
            QStringLiteral("UPDATE [Lista Doctores] SET tipoespecialidadactiva = %1 WHERE id = %2")
                .arg(guardada)
                .arg(usuario()));
        hub().boton[16]->click();
        abmitempaci& lista = catalogs::ventanasabmitempaci(2);
        EXPECT_EQ(lista.tipoespecialidad->indice(), guardada >= 0 && guardada <= 22 ? guardada : 0);
        lista.cancelar->click();
    }
}

TEST_P(Mantenimiento, EnterEnUnNodoNoHaceNada) {
    agregar("Lista Ocupacion", {{"nombre", "Docente"}});
    auto& h = hub();
    h.boton[3]->click();
    abmitempaci& lista = catalogs::ventanasabmitempaci(2);
    elegir(lista, QStringLiteral("Docente"));
    lista.tree_KeyPress(13);
    EXPECT_TRUE(slotAbierto());
    EXPECT_FALSE(editorAbierto());
    EXPECT_FALSE(h.isEnabled());
    EXPECT_TRUE(mostrados().isEmpty());
}

struct CasoPermiso {
    const char* nombre;
    bool filaUsuario;
    QString mensaje;
};

TEST_P(Mantenimiento, NomencladorYPreciosPidenElPermisoDelUsuario) {
    const QString sinPermiso = QStringLiteral("Atención...|No tiene permiso para ejecutar esta acción. "
                                              "Consulte con el Administrador del sistema para "
                                              "definir sus permisos de accesos.");
    const QString sinUsuario =
        QStringLiteral("Atención...|Defina un Usuario Activo válido desde la ventana Configuración.");
    for (const bool filaUsuario : {true, false}) {
        SCOPED_TRACE(filaUsuario);
        permitirNomenclador(0);
        if (!filaUsuario) core::escribirsetup([](core::RegistroSetup& r) { r.idusuarioactivo = 999999; });
        auto& h = hub();
        for (QPushButton* boton : {h.botnomenclador, h.preciosdeter}) {
            dialogos::usarGuion();
            boton->click();
            EXPECT_EQ(mostrados(), QStringList{filaUsuario ? sinPermiso : sinUsuario});
            EXPECT_EQ(dialogos::mostrados().at(0).icono, dialogos::Icono::Critico);
            EXPECT_TRUE(h.isEnabled());
        }
        EXPECT_EQ(core::cargada<billing::nomenclador>(), nullptr);
        EXPECT_EQ(core::cargada<billing::precios>(), nullptr);
        // The other editors do not ask.
        dialogos::usarGuion();
        h.botarti->click();
        EXPECT_NE(core::cargada<budgets::articulos>(), nullptr);
        core::descargarVentanas<budgets::articulos>();
        EXPECT_TRUE(h.isEnabled());
        EXPECT_TRUE(mostrados().isEmpty());
        core::escribirsetup([this](core::RegistroSetup& r) { r.idusuarioactivo = usuario(); });
    }
}

TEST_P(Mantenimiento, PreciosSinCoberturasAvisaYNoAbre) {
    permitirNomenclador(-1);
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Coberturas]"));
    auto& h = hub();
    h.preciosdeter->click();
    EXPECT_EQ(mostrados(),
              QStringList{QStringLiteral(
                  "Aviso...|Para poder definir la lista de precios de cada 'Cobertura Médica', al "
                  "menos debe existir una Cobertura Médica (obra social) en el sistema.")});
    EXPECT_EQ(dialogos::mostrados().at(0).icono, dialogos::Icono::Critico);
    EXPECT_EQ(core::precioslisto, 0);
    EXPECT_TRUE(h.isEnabled());
    auto* precios = core::cargada<billing::precios>();
    EXPECT_TRUE(precios == nullptr || !precios->isVisible());
}

TEST_P(Mantenimiento, PreciosEligeElSeparadorDecimalDelPuesto) {
    permitirNomenclador(-1);
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Coberturas]"));
    agregar("Lista Coberturas", {{"nombre", "Zeta Salud"}, {"prioridad", 0}});
    agregar("Lista Coberturas", {{"nombre", "Alfa Salud"}, {"prioridad", 1}});
    for (const QLocale::Country pais : {QLocale::Argentina, QLocale::UnitedStates}) {
        SCOPED_TRACE(static_cast<int>(pais));
        QLocale::setDefault(QLocale(pais == QLocale::Argentina ? QLocale::Spanish : QLocale::English, pais));
        auto& h = hub();
        h.preciosdeter->click();
        auto* precios = core::cargada<billing::precios>();
        ASSERT_NE(precios, nullptr);
        EXPECT_EQ(core::precioslisto, 1);
        EXPECT_EQ(precios->tipo4->texto(), QStringLiteral("Alfa Salud"));
        EXPECT_EQ(precios->separadorcoma->isChecked(), pais == QLocale::Argentina);
        EXPECT_EQ(precios->separadorpunto->isChecked(), pais != QLocale::Argentina);
        EXPECT_FALSE(h.isEnabled());
        precios->descargar();
        EXPECT_TRUE(h.isEnabled());
    }
    EXPECT_TRUE(mostrados().isEmpty());
}

TEST_P(Mantenimiento, ElSelectorDeStockSeTrabaSinPermisoDeVerOtrasConsultas) {
    agregar("Lista Doctores", {{"NomDoc", "Dr. Primero"}, {"tipo", 0}, {"prioridad", 9}});
    struct Caso {
        bool verOtras;
        bool secretariaSinMedico;
        const char* elegido;
    };
    for (const Caso caso : {Caso{true, false, "Dra. Lista"}, Caso{false, false, "Dra. Lista"},
                            Caso{false, true, "Dr. Primero"}}) {
        SCOPED_TRACE(caso.elegido);
        core::conexion.ejecutar(
            QStringLiteral(
                "UPDATE [Lista Doctores] SET verotrasconsultas = %1, tipo = %2, medisecre = 0 WHERE id = %3")
                .arg(caso.verOtras ? -1 : 0)
                .arg(caso.secretariaSinMedico ? 1 : 0)
                .arg(usuario()));
        auto& h = hub();
        h.botstock->click();
        auto* stock = core::cargada<budgets::stock>();
        ASSERT_NE(stock, nullptr);
        EXPECT_EQ(stock->lisdocto->texto(), QString::fromUtf8(caso.elegido));
        EXPECT_EQ(stock->lisdocto->bloqueado(), !caso.verOtras);
        stock->descargar();
    }
}

TEST_P(Mantenimiento, MientrasUnaVentanaEstaAbiertaIgnoraLosClics) {
    auto& h = hub();
    h.botplantillas->click();
    auto* plantillas = core::cargada<consultations::plantillas>();
    ASSERT_NE(plantillas, nullptr);
    EXPECT_FALSE(h.isEnabled());
    h.boton[3]->click();
    h.botarti->click();
    EXPECT_FALSE(slotAbierto());
    EXPECT_EQ(core::cargada<budgets::articulos>(), nullptr);
    plantillas->descargar();
    EXPECT_TRUE(h.isEnabled());
    h.boton[3]->click();
    EXPECT_TRUE(slotAbierto());
}

TEST_P(Mantenimiento, CertificadosDejaElEncabezadoComoCajaActiva) {
    auto& h = hub();
    h.certifi->click();
    auto* editor = core::cargada<documents::certificadoplantilla>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(core::cajatextoactiva.data(), editor->encabezado);
    EXPECT_FALSE(h.isEnabled());
    editor->descargar();
    EXPECT_TRUE(h.isEnabled());
}

TEST_P(Mantenimiento, EscapeCierraElHub) {
    auto& h = hub();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(h.boton[1], &escape);
    EXPECT_EQ(core::cargada<mantenimiento>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Motores, Mantenimiento, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
