#include "entorno_sucursales.h"

#include "config/encabezados.h"
#include "config/encabezadoticket.h"
#include "platform/controles/barra_formato.h"
#include "platform/controles/lista.h"
#include "platform/controles/texto_enriquecido.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

namespace {

namespace dialogos = platform::dialogos;
using platform::controles::Alineacion;
using platform::controles::BarraFormato;
using platform::controles::TextoEnriquecido;
using Barra = prueba::EntornoSucursales;

const QString kMezcla = QStringLiteral("{\\rtf1\\ansi uno {\\b dos} tres\\par}");
const QString kLlano = QStringLiteral("{\\rtf1\\ansi uno dos tres\\par}");
const QString kDoce = QStringLiteral("{\\rtf1\\ansi\\fs24 uno dos tres\\par}");
const QString kRojo =
    QStringLiteral("{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}\\cf1 uno dos tres\\par}");

struct Caso {
    const char* nombre;
    QString rtf;
    std::vector<QString> guion;
    std::function<void(BarraFormato&)> accion;
    std::function<void(TextoEnriquecido&)> comprobar;
};

void enter(BarraFormato& b, const QString& texto) {
    b.tama->setEditText(texto);
    QTest::keyClick(b.tama->lineEdit(), Qt::Key_Return);
}

QFont letraElegida() {
    QFont f(QStringLiteral("Courier New"));
    f.setPointSize(20);
    f.setBold(true);
    f.setItalic(true);
    f.setUnderline(true);
    f.setStrikeOut(true);
    return f;
}

std::vector<Caso> casos() {
    const auto tamano = [](double esperado) {
        return [esperado](TextoEnriquecido& c) { EXPECT_EQ(c.tamano(), std::optional<double>(esperado)); };
    };
    const auto color = [](QColor esperado) {
        return [esperado](TextoEnriquecido& c) { EXPECT_EQ(c.color(), std::optional<QColor>(esperado)); };
    };
    return {
        {"N sobre una mezcla la quita",
         kMezcla,
         {},
         [](BarraFormato& b) { b.negrita->click(); },
         [](TextoEnriquecido& c) { EXPECT_EQ(c.negrita(), std::optional<bool>(false)); }},
        {"N dos veces la pone en todo",
         kMezcla,
         {},
         [](BarraFormato& b) {
             b.negrita->click();
             b.negrita->click();
         },
         [](TextoEnriquecido& c) { EXPECT_EQ(c.negrita(), std::optional<bool>(true)); }},
        {"S subraya",
         kLlano,
         {},
         [](BarraFormato& b) { b.subrayado->click(); },
         [](TextoEnriquecido& c) { EXPECT_EQ(c.subrayado(), std::optional<bool>(true)); }},
        {"K pone cursiva",
         kLlano,
         {},
         [](BarraFormato& b) { b.cursiva->click(); },
         [](TextoEnriquecido& c) { EXPECT_EQ(c.cursiva(), std::optional<bool>(true)); }},
        {"centrado",
         kLlano,
         {},
         [](BarraFormato& b) { b.centrado->click(); },
         [](TextoEnriquecido& c) {
             EXPECT_EQ(c.alineacion(), std::optional<Alineacion>(Alineacion::Centro));
         }},
        {"derecha",
         kLlano,
         {},
         [](BarraFormato& b) { b.derecha->click(); },
         [](TextoEnriquecido& c) {
             EXPECT_EQ(c.alineacion(), std::optional<Alineacion>(Alineacion::Derecha));
         }},
        {"izquierda",
         kLlano,
         {},
         [](BarraFormato& b) {
             b.derecha->click();
             b.izquierda->click();
         },
         [](TextoEnriquecido& c) {
             EXPECT_EQ(c.alineacion(), std::optional<Alineacion>(Alineacion::Izquierda));
         }},
        {"rojo", kLlano, {}, [](BarraFormato& b) { b.rojo->click(); }, color(QColor(255, 0, 0))},
        {"verde no es 255", kLlano, {}, [](BarraFormato& b) { b.verde->click(); }, color(QColor(0, 192, 0))},
        {"azul", kLlano, {}, [](BarraFormato& b) { b.azul->click(); }, color(QColor(0, 0, 255))},
        {"negro", kRojo, {}, [](BarraFormato& b) { b.negro->click(); }, color(QColor(0, 0, 0))},
        {"Mas Colores",
         kLlano,
         {QStringLiteral("#123456")},
         [](BarraFormato& b) { b.mascolores->click(); },
         color(QColor(0x12, 0x34, 0x56))},
        {"Mas Colores cancelado no cambia nada",
         kRojo,
         {QStringLiteral("Cancelar")},
         [](BarraFormato& b) { b.mascolores->click(); },
         color(QColor(255, 0, 0))},
        {"Tipo de Letra",
         kLlano,
         {letraElegida().toString() + QStringLiteral("|#ff0000")},
         [](BarraFormato& b) { b.letra->click(); },
         [](TextoEnriquecido& c) {
             EXPECT_EQ(c.negrita(), std::optional<bool>(true));
             EXPECT_EQ(c.cursiva(), std::optional<bool>(true));
             EXPECT_EQ(c.fuente(), std::optional<QString>(QStringLiteral("Courier New")));
             EXPECT_EQ(c.tamano(), std::optional<double>(20));
             EXPECT_EQ(c.tachado(), std::optional<bool>(true));
             EXPECT_EQ(c.subrayado(), std::optional<bool>(true));
             EXPECT_EQ(c.color(), std::optional<QColor>(QColor(255, 0, 0)));
         }},
        {"Tipo de Letra cancelado no cambia nada",
         kMezcla,
         {QStringLiteral("Cancelar")},
         [](BarraFormato& b) { b.letra->click(); },
         [](TextoEnriquecido& c) {
             EXPECT_EQ(c.negrita(), std::nullopt);
             EXPECT_EQ(c.subrayado(), std::optional<bool>(false));
         }},
        {"un tamaño de la lista se aplica al elegirlo",
         kDoce,
         {},
         [](BarraFormato& b) { b.tama->asignarIndice(b.tama->findText(QStringLiteral("36"))); },
         tamano(36)},
        {"un tamaño escrito espera al Enter",
         kDoce,
         {},
         [](BarraFormato& b) { b.tama->setEditText("14"); },
         tamano(12)},
        {"Enter aplica el tamaño escrito",
         kDoce,
         {},
         [](BarraFormato& b) { enter(b, QStringLiteral("14")); },
         tamano(14)},
        {"con punto decimal",
         kDoce,
         {},
         [](BarraFormato& b) { enter(b, QStringLiteral("10.5")); },
         tamano(10.5)},
        {"la coma corta el número",
         kDoce,
         {},
         [](BarraFormato& b) { enter(b, QStringLiteral("10,5")); },
         tamano(10)},
        {"cero se ignora", kDoce, {}, [](BarraFormato& b) { enter(b, QStringLiteral("0")); }, tamano(12)},
        {"sin número se ignora",
         kDoce,
         {},
         [](BarraFormato& b) { enter(b, QStringLiteral("abc")); },
         tamano(12)},
        {"negativo se ignora",
         kDoce,
         {},
         [](BarraFormato& b) { enter(b, QStringLiteral("-3")); },
         tamano(12)},
    };
}

// The header window of the test, open on branch 1, and the box its toolbar starts on.
struct Abierta {
    config::VentanaEncabezado& ventana;
    TextoEnriquecido& primera;
};

Abierta abrir(bool general) {
    auto& abridor = core::ventana<prueba::abridor>();
    if (general) {
        config::abrirsucursal<config::encabezados>(abridor);
        auto& v = core::ventana<config::encabezados>();
        return {v, *v.encabezadogeneral};
    }
    config::abrirsucursal<config::encabezadoticket>(abridor);
    auto& v = core::ventana<config::encabezadoticket>();
    return {v, *v.encabezadoticketcaja};
}

void seleccionarTodo(TextoEnriquecido& caja) {
    caja.asignarInicioSeleccion(0);
    caja.asignarLargoSeleccion(caja.toPlainText().size());
}

void foco(QWidget& control, QEvent::Type tipo) {
    QFocusEvent evento(tipo, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(&control, &evento);
}

TEST_P(Barra, LosCasosDeLaBarraEnLasDosVentanas) {
    for (const bool general : {true, false}) {
        for (const Caso& caso : casos()) {
            SCOPED_TRACE(general ? "encabezados" : "encabezadoticket");
            SCOPED_TRACE(caso.nombre);
            auto [ventana, caja] = abrir(general);
            ASSERT_EQ(config::cajaencabezadoactiva.data(), &caja);
            EXPECT_EQ(ventana.barra->tama->texto(), QStringLiteral("8"));
            caja.asignarTextoRtf(caso.rtf.toUtf8());
            seleccionarTodo(caja);
            dialogos::usarGuion(caso.guion);
            caso.accion(*ventana.barra);
            seleccionarTodo(caja);
            caso.comprobar(caja);
            EXPECT_EQ(dialogos::mostrados().size(), caso.guion.size());
            ventana.descargar();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_P(Barra, LosDialogosGuardanSuUltimoValor) {
    BarraFormato::ultimoColor() = Qt::black;
    auto [ventana, caja] = abrir(true);
    caja.asignarTextoRtf(kLlano.toUtf8());
    seleccionarTodo(caja);
    dialogos::usarGuion({QStringLiteral("Cancelar"), QStringLiteral("#00ff00"), QStringLiteral("Cancelar")});
    for (int i = 0; i < 3; ++i)
        ventana.barra->mascolores->click();
    ASSERT_EQ(dialogos::mostrados().size(), 3u);
    EXPECT_EQ(dialogos::mostrados()[0].texto, QStringLiteral("#000000"));
    EXPECT_EQ(dialogos::mostrados()[1].texto, QStringLiteral("#000000"));
    EXPECT_EQ(dialogos::mostrados()[2].texto, QStringLiteral("#00ff00"))
        << "the last colour, not the selection's";
    seleccionarTodo(caja);
    EXPECT_EQ(caja.color(), std::optional<QColor>(QColor(0, 255, 0)));

    const QString letra = letraElegida().toString() + QStringLiteral("|#0000ff");
    dialogos::usarGuion({letra, QStringLiteral("Cancelar")});
    ventana.barra->letra->click();
    ventana.barra->letra->click();
    EXPECT_EQ(dialogos::mostrados()[1].texto, letra);
}

TEST_P(Barra, ElObjetivoSigueAlFoco) {
    auto& abridor = core::ventana<prueba::abridor>();
    config::abrirsucursal<config::encabezados>(abridor);
    auto& v = core::ventana<config::encabezados>();
    v.encabezadogeneral->asignarTextoRtf(kLlano.toUtf8());
    v.encabezadopaciente->asignarTextoRtf(kLlano.toUtf8());
    seleccionarTodo(*v.encabezadogeneral);
    seleccionarTodo(*v.encabezadopaciente);
    v.barra->cursiva->click();
    EXPECT_EQ(v.encabezadogeneral->cursiva(), std::optional<bool>(true))
        << "the caret was never placed there";
    EXPECT_EQ(v.encabezadopaciente->cursiva(), std::optional<bool>(false));

    foco(*v.encabezadopaciente, QEvent::FocusIn);
    foco(*v.encabezadopaciente, QEvent::FocusOut);
    EXPECT_EQ(config::cajaencabezadoactiva.data(), v.encabezadopaciente)
        << "also while the toolbar has the focus";
    v.barra->negrita->click();
    EXPECT_EQ(v.encabezadopaciente->negrita(), std::optional<bool>(true));
    EXPECT_EQ(v.encabezadogeneral->negrita(), std::optional<bool>(false));

    // A new load makes the first box the target again; with the picture chosen it is hidden and is
    // formatted without taking the focus.
    v.cargar();
    v.encaimagen->click();
    ASSERT_FALSE(v.encabezadogeneral->isVisible());
    EXPECT_EQ(config::cajaencabezadoactiva.data(), v.encabezadogeneral);
    v.encabezadogeneral->asignarTextoRtf(kLlano.toUtf8());
    seleccionarTodo(*v.encabezadogeneral);
    v.barra->subrayado->click();
    EXPECT_EQ(v.encabezadogeneral->subrayado(), std::optional<bool>(true));
    EXPECT_FALSE(v.encabezadogeneral->hasFocus());
}

TEST_P(Barra, TabEscribeUnaTabulacionDentroDeUnaCaja) {
    auto& abridor = core::ventana<prueba::abridor>();
    config::abrirsucursal<config::encabezadoticket>(abridor);
    auto& v = core::ventana<config::encabezadoticket>();
    v.guardar->setFocusPolicy(Qt::ClickFocus); // a control designed without a tab stop
    const auto conTab = [&v](bool esperado) {
        for (QWidget* control : v.findChildren<QWidget*>())
            if (control->focusPolicy() != Qt::NoFocus) {
                EXPECT_EQ((control->focusPolicy() & Qt::TabFocus) != 0, esperado)
                    << control->metaObject()->className() << " " << control->objectName().toStdString();
            }
    };

    v.encabezadoticketcaja->clear();
    foco(*v.encabezadoticketcaja, QEvent::FocusIn);
    conTab(false);
    v.encabezadoticketcaja->insertPlainText(QStringLiteral("a"));
    QTest::keyClick(v.encabezadoticketcaja, Qt::Key_Tab);
    v.encabezadoticketcaja->insertPlainText(QStringLiteral("b"));
    EXPECT_EQ(v.encabezadoticketcaja->toPlainText(), QStringLiteral("a\tb"));

    foco(*v.encabezadoticketcaja, QEvent::FocusOut);
    conTab(true);
    EXPECT_TRUE(v.guardar->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(v.sucursal->focusPolicy() & Qt::TabFocus);
}

TEST_P(Barra, ConElFocoRealUnBotonLoDevuelveALaCaja) {
    auto& abridor = core::ventana<prueba::abridor>();
    config::abrirsucursal<config::encabezados>(abridor);
    auto& v = core::ventana<config::encabezados>();
    v.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    v.encabezadopaciente->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(v.encabezadopaciente->hasFocus());
    EXPECT_EQ(config::cajaencabezadoactiva.data(), v.encabezadopaciente);
    EXPECT_FALSE(v.guardar->focusPolicy() & Qt::TabFocus);

    QTest::mouseClick(v.barra->negrita, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(v.encabezadopaciente->hasFocus());
    EXPECT_EQ(config::cajaencabezadoactiva.data(), v.encabezadopaciente);
    EXPECT_FALSE(v.guardar->focusPolicy() & Qt::TabFocus) << "typing goes on in the box";

    v.guardar->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(v.guardar->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(config::cajaencabezadoactiva.data(), v.encabezadopaciente);
}

TEST(BarraFormato, ElTamanoEscrito) {
    struct Caso {
        const char* texto;
        double tamano;
    };
    for (const Caso& c : {Caso{"14", 14}, Caso{"10.5", 10.5}, Caso{"10,5", 10}, Caso{" 12pt", 12},
                          Caso{"", 0}, Caso{"abc", 0}, Caso{"-3", -3}, Caso{".5", 0.5}, Caso{"7.2.1", 7.2}})
        EXPECT_EQ(BarraFormato::leerTamano(QString::fromUtf8(c.texto)), c.tamano) << c.texto;
}

INSTANTIATE_TEST_SUITE_P(Motores, Barra, ::testing::ValuesIn(prueba::motoresDePrueba()), prueba::nombreMotor);

} // namespace
