#include "agenda/resulbusque.h"
#include "agenda/resulbusque2.h"
#include "consultations/estudioslista.h"
#include "entorno_listas.h"
#include "history/vacunas.h"
#include "icu/utiinsumos.h"
#include "platform/controles/grilla.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace prueba;

class Descarga : public Listas {};

// The appointment book as the reason list knows it: by name.
class agendasprueba : public QWidget, public core::Ventana {
public:
    static constexpr char nombreVentana[] = "agendas";
};

abmitempaci& abrirDesde(core::Ventana& abridor, int ranura, int tipo,
                        std::function<void(abmitempaci&)> preparar = {}) {
    catalogs::Apertura apertura;
    apertura.ranura = ranura;
    apertura.tipo = tipo;
    apertura.titulo = QStringLiteral("Lista");
    apertura.abridor = &abridor;
    apertura.preparar = std::move(preparar);
    return catalogs::abrirabmitempaci(apertura);
}

TEST_P(Descarga, LaListaDeMotivosAvisaALaAgendaYALosHistorialesQueCambiaron) {
    core::refrescaragenda = 0;
    auto& libro = core::ventana<agendasprueba>();
    abrirDesde(libro, 2, 22).cancelar->click();
    EXPECT_EQ(core::refrescaragenda, 1);
    EXPECT_TRUE(libro.isEnabled());
    libro.descargar();

    agregar("Agenda Turnos", {{"NroHC", 1}});
    for (const bool cambiados : {false, true}) {
        SCOPED_TRACE(cambiados);
        auto& historial = core::ventana<agenda::resulbusque>();
        auto& historial2 = core::ventana<agenda::resulbusque2>();
        historial.lista->limpiar();
        historial2.lista->limpiar();
        core::motivoscambiados = core::motivoscambiados2 = cambiados ? 1 : 0;
        abrirDesde(historial, 2, 22).cancelar->click();
        abrirDesde(historial2, 6, 22).cancelar->click();
        EXPECT_EQ(historial.lista->cantidad(), cambiados ? 1 : 0);
        EXPECT_EQ(historial2.lista->cantidad(), cambiados ? 1 : 0);
        EXPECT_TRUE(historial.isEnabled());
    }
    EXPECT_EQ(core::refrescaragenda, 1);
}

TEST_P(Descarga, LaListaDeInsumosDevuelveElFocoALaCantidad) {
    for (const int tipo : {37, 38}) {
        auto& insumos = core::ventana<icu::utiinsumos>();
        insumos.mostrar();
        abrirDesde(insumos, 5, tipo).cancelar->click();
        EXPECT_EQ(insumos.focusWidget(), insumos.cantidad) << tipo;
        insumos.descargar();
    }
}

TEST_P(Descarga, CerrarRefrescaLasCategoriasYElCarnetSoloCuandoEstanCargados) {
    auto& estudios = core::ventana<consultations::estudioslista>();
    abmitempaci& lista =
        abrirDesde(estudios, 1, 24, [](abmitempaci& l) { catalogs::configurarTipoEstudio(l, 0); });
    lista.nuevo->click();
    editor(1).nombre->setText("Torax");
    editor(1).guardar->click();
    lista.cancelar->click();
    EXPECT_EQ(estudios.categoria->cantidad(), 1);
    EXPECT_TRUE(estudios.isEnabled());

    auto agregarVacuna = [this](const QString& nombre) {
        abmitempaci& vacunas =
            abrirDesde(abridor(), 1, 32, [](abmitempaci& l) { catalogs::configurarTipoVacuna(l, 0); });
        vacunas.nuevo->click();
        editor(1).nombre->setText(nombre);
        editor(1).dosis->setText("1");
        editor(1).guardar->click();
        vacunas.cancelar->click();
    };
    agregarVacuna(QStringLiteral("Sarampión"));
    EXPECT_FALSE(core::ventanas().existe(QStringLiteral("vacunas")));
    auto& carnet = core::ventana<history::vacunas>();
    agregarVacuna(QStringLiteral("Rubeola"));
    EXPECT_EQ(carnet.lista->filas(), 3);
}

TEST_P(Descarga, ElDobleClicModificaSoloConElBotonHabilitado) {
    agregar("Lista Etnia", {{"nombre", "Una"}, {"prioridad", 0}});
    abmitempaci& lista = abrir(8);
    lista.modificar->setEnabled(false);
    lista.tree_DblClick();
    EXPECT_FALSE(editorAbierto());
    lista.modificar->setEnabled(true);
    lista.tree_DblClick();
    EXPECT_TRUE(editorAbierto());
    EXPECT_EQ(editor().nombre->text(), "Una");
}

TEST_P(Descarga, ElClicEnUnNodoMuestraElDetalleSoloDondeSeReceta) {
    agregar("Lista Vademecum", {{"Droga", "A"}, {"prioridad", 0}, {"presentacion", 1}});
    agregar("Lista Vademecum", {{"Droga", "B"}, {"prioridad", 0}, {"presentacion", 2}});
    for (const auto& [tipo, esperado] :
         std::vector<std::pair<int, QString>>{{34, " cápsulas sublinguales"}, {17, ""}}) {
        abmitempaci& lista = abrir(tipo);
        elegir(lista, "B");
        lista.tree_NodeClick(*lista.tree->seleccionado());
        EXPECT_EQ(lista.nom->text(), " B");
        EXPECT_EQ(lista.presenta->text(), esperado) << tipo;
        lista.descargar();
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, Descarga, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
