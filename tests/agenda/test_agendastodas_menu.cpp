#include "agenda/entorno_todas.h"

#include <QAction>
#include <QMenu>

namespace {

using namespace prueba;
using agenda::agendastodas;
namespace turnos = agenda::turnos;

// Records the procedures that the gestures pick, with their column, instead of running them.
class todasGrabadas : public agendastodas {
public:
    void ejecutar(const QString& procedimiento, std::int16_t k) override {
        corridos << procedimiento + u'/' + QString::number(k);
    }
    inline static QStringList corridos;
};

const QStringList kSoloAsignar{"menuasignar"};
const QStringList kCualquierFila{"menuasignar", "menueliminar", "menubloquear"};

class MenuTodas : public EntornoTodas {
protected:
    void SetUp() override {
        EntornoTodas::SetUp();
        core::fabricarComo<agendastodas, todasGrabadas>();
        todasGrabadas::corridos.clear();
        paciente(1, QStringLiteral("Paz"), QStringLiteral("Eva"));
        vacio_ = medico(QStringLiteral("Ana"));
        plantilla(vacio_, QDate(2026, 1, 1), QDate(2026, 12, 31),
                  {{"LuMaDesde", "09:00"}, {"LuMaHasta", "09:20"}});
        doctor_ = profesional(QStringLiteral("Bea"));
        turno(doctor_, en(kLunes, "09:00"), 1);                  // row 1
        turno(doctor_, en(kLunes, "09:20"), turnos::kBloqueado); // row 2
        turno(doctor_, en(kLunes, "09:40"), 77);                 // row 3, patient deleted
        // Row 4 is a free slot and row 10 the afternoon separator.
        turno(vacio_, en(kLunes, "09:00"), 1);
        auto& t = todas();
        // Column 1 with its only slot taken and hidden: a grid without data rows.
        t.ocultarturnosocu->blockSignals(true);
        t.ocultarturnosocu->setChecked(true);
        t.listarturnos(1);
        t.ocultarturnosocu->setChecked(false);
        t.ocultarturnosocu->blockSignals(false);
    }

    static agendastodas& ventana() { return core::ventana<agendastodas>(); }

    static QStringList habilitados() {
        QStringList nombres;
        for (QAction* a : ventana().itemsmenu)
            if (!a->isSeparator() && a->isEnabled()) nombres << a->objectName();
        return nombres;
    }

    int vacio_ = 0;
    int doctor_ = 0;
};

TEST_P(MenuTodas, LosItemsSegunLoQueHayBajoElPuntero) {
    auto& t = ventana();
    ASSERT_EQ(t.lista[1]->filas(), 1);
    ASSERT_EQ(t.lista[2]->texto(10, 1), QString());
    QStringList todos;
    for (QAction* a : t.itemsmenu)
        if (!a->isSeparator()) todos << a->objectName();
    ASSERT_EQ(todos.size(), 18); // and the two separators
    struct Caso {
        int columna, fila, filaSel, puntero;
        QStringList esperados;
    };
    const Caso casos[] = {
        {1, 0, 0, 0, kSoloAsignar},    {2, 4, 4, 4, kCualquierFila}, {2, 4, 4, 2, kCualquierFila},
        {2, 4, 4, 10, kCualquierFila}, {2, 4, 4, 1, todos},          {2, 4, 4, 3, todos},
        {2, 1, 3, 1, kCualquierFila},  {2, 3, 1, 2, kCualquierFila},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1: %2-%3 at %4")
                         .arg(c.columna)
                         .arg(c.fila)
                         .arg(c.filaSel)
                         .arg(c.puntero)
                         .toStdString());
        auto& g = *t.lista[c.columna];
        g.asignarFila(c.fila);
        g.asignarFilaSel(c.filaSel);
        t.lista_MouseDown(static_cast<std::int16_t>(c.columna), Qt::RightButton, c.puntero);
        EXPECT_EQ(habilitados(), c.esperados);
        EXPECT_EQ(t.menuagendatodasTag, QString::number(c.columna));
        t.menuagendatodas->hide();
        const bool dentro =
            c.puntero >= std::min(c.fila, c.filaSel) && c.puntero <= std::max(c.fila, c.filaSel);
        if (c.fila > 0) {
            EXPECT_EQ(g.fila(), dentro ? c.fila : c.puntero);
            EXPECT_EQ(g.filaSel(), dentro ? c.filaSel : c.puntero);
        }
    }
    // Any other button does nothing.
    t.menuagendatodasTag = QStringLiteral("9");
    t.lista_MouseDown(2, Qt::LeftButton, 1);
    EXPECT_EQ(t.menuagendatodasTag, QStringLiteral("9"));
}

TEST_P(MenuTodas, CadaItemLlamaASuProcedimientoConLaColumnaDelTag) {
    auto& t = ventana();
    t.lista[2]->asignarFila(1);
    t.lista[2]->asignarFilaSel(1);
    t.lista_MouseDown(2, Qt::RightButton, 1);
    t.menuagendatodas->hide();
    t.lista[1]->setFocus();
    for (QAction* a : t.itemsmenu)
        if (!a->isSeparator()) a->trigger();
    EXPECT_EQ(
        todasGrabadas::corridos,
        (QStringList{"nuevo_Click/2", "menuduplicar_Click/2", "liberar_Click/2", "bloquear_Click/2",
                     "anunciar_Click/2", "noanunciar_Click/2", "atender_Click/2", "registrarpago_Click/2",
                     "modifhora_Click/2", "faltoturno_Click/2", "confirmado_Click/2", "sinollego_Click/2",
                     "sinoatendido_Click/2", "reingresar_Click/2", "menuimprimirturno_Click/2",
                     "menuwhatsapp_Click/2", "menuwhatsappanular_Click/2", "menuemail_Click/2"}));
    QStringList textos;
    for (QAction* a : t.itemsmenu)
        textos << a->text();
    EXPECT_EQ(textos.at(11), QStringLiteral("     &No Asistirá (gris)"));
    EXPECT_EQ(t.menuagendatodas->title(), QStringLiteral("Menú Todas las Agendas"));
}

TEST_P(MenuTodas, ElDobleClicSegunCeldaYFila) {
    auto& t = ventana();
    struct Caso {
        int fila, columnaPuntero;
        const char* procedimiento; // "" for nothing
    };
    const Caso casos[] = {
        {1, 1, "modifhora_Click"},
        {1, 2, "atender_Click"},
        {3, 2, "atender_Click"},
        {4, 1, "nuevo_Click"},
        {4, 2, "nuevo_Click"},
        {2, 1, ""},
        {2, 2, ""},
        {10, 1, ""},
        {1, 0, ""},
        {4, 0, ""},
        {4, 3, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 at %2").arg(c.fila).arg(c.columnaPuntero).toStdString());
        todasGrabadas::corridos.clear();
        t.lista[2]->asignarFila(c.fila);
        t.lista_DblClick(2, c.columnaPuntero);
        const QString esperado = QString::fromLatin1(c.procedimiento);
        EXPECT_EQ(todasGrabadas::corridos, esperado.isEmpty() ? QStringList{} : QStringList{esperado + "/2"});
    }
    // Several rows selected: no row is booked, so the booking opens.
    todasGrabadas::corridos.clear();
    t.lista[2]->asignarFila(1);
    t.lista[2]->asignarFilaSel(4);
    t.lista_DblClick(2, 1);
    EXPECT_EQ(todasGrabadas::corridos, QStringList{QStringLiteral("nuevo_Click/2")});
}

INSTANTIATE_TEST_SUITE_P(Motores, MenuTodas, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
