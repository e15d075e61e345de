#include "catalogs/mantenimiento.h"
#include "consultations/plantillas.h"
#include "platform/controles/lista.h"
#include "platform/rtf/rtf.h"
#include "support/entorno_ventanas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextList>
#include <functional>

namespace {

using namespace prueba;
using catalogs::mantenimiento;
using consultations::plantillas;
using platform::controles::Alineacion;
using platform::controles::TextoEnriquecido;

enum class Grupo { Sistemas, Examenes, Observaciones, Historia };

struct Boton {
    Grupo grupo;
    int indice;
    const char* columna;
    const char* marco; // the edit frame's caption
};

const Boton kBotones[] = {
    {Grupo::Sistemas, 0, "revi-estadogeneral", "Revisión por Aparatos y Sistemas: Estado General"},
    {Grupo::Sistemas, 1, "revi-cardiopulmonar", "Revisión por Aparatos y Sistemas: Cardiopulmonar"},
    {Grupo::Sistemas, 2, "revi-digestivo", "Revisión por Aparatos y Sistemas: Digestivo"},
    {Grupo::Sistemas, 3, "revi-endocrino", "Revisión por Aparatos y Sistemas: Endocrino"},
    {Grupo::Sistemas, 6, "revi-neurologico", "Revisión por Aparatos y Sistemas: Neurológico"},
    {Grupo::Sistemas, 7, "revi-ong", "Revisión por Aparatos y Sistemas: ONG (ORL)"},
    {Grupo::Sistemas, 8, "revi-urinario-mujeres", "Revisión por Aparatos y Sistemas: Urinario (Mujeres)"},
    {Grupo::Sistemas, 9, "revi-saludmental", "Revisión por Aparatos y Sistemas: Salud Mental"},
    {Grupo::Sistemas, 10, "revi-saludsexual-mujeres",
     "Revisión por Aparatos y Sistemas: Salud Sexual (Mujeres)"},
    {Grupo::Sistemas, 11, "revi-genitourinario-hombres",
     "Revisión por Aparatos y Sistemas: Genitourinario (Hombres)"},
    {Grupo::Sistemas, 12, "revi-saludsexual-hombres",
     "Revisión por Aparatos y Sistemas: Salud Sexual (Hombres)"},
    {Grupo::Examenes, 0, "exa-fisicogeneral", "Examen del paciente: Físico General"},
    {Grupo::Examenes, 1, "exa-cardiovascular", "Examen del paciente: Sistema Cardio-Vascular"},
    {Grupo::Examenes, 2, "exa-respiratorio", "Examen del paciente: Sistema Respiratorio"},
    {Grupo::Examenes, 3, "exa-abdominal", "Examen del paciente: Abdominal"},
    {Grupo::Examenes, 4, "exa-dermatologico", "Examen del paciente: Dermatológico"},
    {Grupo::Examenes, 5, "exa-neurologico", "Examen del paciente: Neurológico"},
    {Grupo::Examenes, 6, "exa-mental", "Examen del paciente: Mental"},
    {Grupo::Examenes, 7, "exa-oftalmologico", "Examen del paciente: Oftalmológico"},
    {Grupo::Examenes, 8, "exa-ong", "Examen del paciente: ONG (ORL)"},
    {Grupo::Examenes, 9, "exa-genitourinario-hombres", "Examen del paciente: Genitourinario (Hombres)"},
    {Grupo::Observaciones, 0, "plantillaobser", "Observaciones de la Consulta:"},
    {Grupo::Historia, 0, "plantillahc", "Historia Clínica:"},
};

QPushButton* boton(plantillas& v, const Boton& b) {
    switch (b.grupo) {
    case Grupo::Sistemas:
        return v.sistemas[std::size_t(b.indice)];
    case Grupo::Examenes:
        return v.examenes[std::size_t(b.indice)];
    case Grupo::Observaciones:
        return v.botobser;
    default:
        return v.bothc;
    }
}

const Boton& buscar(const char* columna) {
    for (const Boton& b : kBotones)
        if (QLatin1String(b.columna) == QLatin1String(columna)) return b;
    throw std::logic_error(columna);
}

QString rtfNegrita(const QString& texto) {
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\b ") + texto +
           QStringLiteral("\\par}");
}

// The row as a second workstation reads it.
using Columnas = std::map<QString, Valor>;

class Plantillas : public EntornoVentanas {
public:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EntornoVentanas::SetUp());
        ASSERT_EQ(contar(QStringLiteral("SELECT * FROM [Plantillas Consulta]")), 1);
    }

protected:
    void descargarVentanas() override { core::descargarVentanas<plantillas, mantenimiento>(); }

public:
    static mantenimiento& hub() {
        auto& h = core::ventana<mantenimiento>();
        h.mostrar();
        return h;
    }

    // The editor as the maintenance hub opens it.
    static plantillas& editor() {
        hub().botplantillas->click();
        auto* v = core::cargada<plantillas>();
        EXPECT_NE(v, nullptr);
        return *v;
    }

    static bool eligiendo(const plantillas& v) {
        for (const QWidget* marco : {v.framerevision, v.frameexamen, v.frameobser, v.framehc})
            if (marco->isHidden()) return false;
        return v.framemodificar->isHidden();
    }

    static Columnas fila() {
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Plantillas Consulta]"));
        rs.moverUltimo();
        Columnas columnas;
        for (const Boton& b : kBotones)
            columnas[QString::fromUtf8(b.columna)] = rs.valor(QString::fromUtf8(b.columna));
        return columnas;
    }

    static void escribir(const char* columna, const Valor& valor) {
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Plantillas Consulta]"));
        rs.moverUltimo();
        rs.asignar(QString::fromUtf8(columna), valor);
        rs.actualizar();
    }

    // Each column holds a text of its own.
    static void llenarTodas() {
        for (const Boton& b : kBotones)
            escribir(b.columna, b.grupo == Grupo::Historia
                                    ? rtfNegrita(QStringLiteral("hc"))
                                    : QStringLiteral("guardado ") + QString::fromUtf8(b.columna));
    }

    static QString guardado(const char* columna) { return fila()[QString::fromUtf8(columna)].aTexto(); }

    static void seleccionarTodo(TextoEnriquecido& caja) {
        caja.asignarInicioSeleccion(0);
        caja.asignarLargoSeleccion(int(caja.toPlainText().size()));
    }

    static void tecla(QWidget& control, Qt::Key k) { QTest::keyClick(&control, k); }
};

TEST_P(Plantillas, CadaBotonLeeYEscribeSoloSuColumna) {
    llenarTodas();
    auto& v = editor();
    EXPECT_EQ(v.windowTitle(),
              QStringLiteral("Plantillas de los Sistemas, Exámenes de la Consulta y la Historia Clínica"));
    EXPECT_EQ(v.sistemas[4], nullptr);
    EXPECT_EQ(v.sistemas[5], nullptr);
    for (const Boton& b : kBotones) {
        SCOPED_TRACE(b.columna);
        const Columnas antes = fila();
        boton(v, b)->click();
        EXPECT_EQ(v.framemodificar->title(), QString::fromUtf8(b.marco));
        EXPECT_EQ(v.columnaplantilla, QString::fromUtf8(b.columna));
        const QString nuevo = QStringLiteral("nuevo ") + QString::fromUtf8(b.columna);
        if (b.grupo == Grupo::Historia) {
            EXPECT_EQ(v.plantihc->toPlainText(), QStringLiteral("hc"));
            v.plantihc->setPlainText(nuevo);
        } else {
            EXPECT_EQ(v.planti->toPlainText(), QStringLiteral("guardado ") + QString::fromUtf8(b.columna));
            v.planti->setPlainText(nuevo);
        }
        v.guardar->click();
        EXPECT_TRUE(eligiendo(v));
        Columnas despues = fila();
        const QString escrito = despues[QString::fromUtf8(b.columna)].aTexto();
        EXPECT_EQ(b.grupo == Grupo::Historia ? platform::rtf::textoPlano(escrito.toUtf8()) : escrito, nuevo);
        despues[QString::fromUtf8(b.columna)] = antes.at(QString::fromUtf8(b.columna));
        EXPECT_EQ(despues, antes) << "no other column changes";
    }
    EXPECT_TRUE(dialogos::mostrados().empty());
}

TEST_P(Plantillas, VaciosTextosRarosYOtraEstacion) {
    escribir("revi-urinario-mujeres", Valor());
    escribir("revi-genitourinario-hombres", QString());
    escribir("plantillahc", Valor());
    auto& v = editor();
    // A null and an empty column open an empty box, whatever the box held before.
    v.planti->setPlainText(QStringLiteral("resto"));
    boton(v, buscar("revi-urinario-mujeres"))->click();
    EXPECT_EQ(v.planti->toPlainText(), QString());
    v.guardar->click();
    EXPECT_FALSE(fila()[QStringLiteral("revi-urinario-mujeres")].esNulo());
    EXPECT_EQ(guardado("revi-urinario-mujeres"), QString());
    v.plantihc->setPlainText(QStringLiteral("resto"));
    v.bothc->click();
    EXPECT_EQ(v.plantihc->toPlainText(), QString());
    v.cancelar->click();

    // Typed text goes in as typed, line breaks as the stored texts have them.
    boton(v, buscar("revi-genitourinario-hombres"))->click();
    EXPECT_EQ(v.planti->toPlainText(), QString());
    const QString raro = QStringLiteral("O'Brien -- [nota]\n%_ fin");
    v.planti->setPlainText(raro);
    // Another workstation changes a different column meanwhile.
    {
        platform::db::Conexion otra(core::conexion.parametros());
        Registros rs(otra, QStringLiteral("SELECT * FROM [Plantillas Consulta]"));
        rs.moverUltimo();
        rs.asignar(QStringLiteral("exa-ong"), QStringLiteral("de la otra estación"));
        rs.actualizar();
    }
    v.guardar->click();
    EXPECT_EQ(guardado("revi-genitourinario-hombres"), QStringLiteral("O'Brien -- [nota]\r\n%_ fin"));
    EXPECT_EQ(guardado("exa-ong"), QStringLiteral("de la otra estación"));
    boton(v, buscar("revi-genitourinario-hombres"))->click();
    EXPECT_EQ(v.planti->toPlainText(), raro);
}

TEST_P(Plantillas, EstadosCancelarYEscape) {
    escribir("exa-mental", QStringLiteral("mental guardado"));
    auto& h = hub();
    auto& v = editor();
    v.mostrar();
    EXPECT_FALSE(h.isEnabled());
    EXPECT_TRUE(eligiendo(v));

    boton(v, buscar("exa-mental"))->click();
    EXPECT_FALSE(v.framemodificar->isHidden());
    EXPECT_FALSE(v.planti->isHidden());
    EXPECT_TRUE(v.plantihc->isHidden());
    EXPECT_TRUE(v.frameformathc->isHidden());
    v.planti->setPlainText(QStringLiteral("no guardar"));
    v.cancelar->click();
    EXPECT_TRUE(eligiendo(v));
    EXPECT_EQ(guardado("exa-mental"), QStringLiteral("mental guardado"));

    v.bothc->click();
    EXPECT_TRUE(v.planti->isHidden());
    EXPECT_FALSE(v.plantihc->isHidden());
    EXPECT_FALSE(v.frameformathc->isHidden());
    EXPECT_FALSE(v.frameformathc->vinieta->isHidden());
    const QString antes = guardado("plantillahc");
    v.plantihc->setPlainText(QStringLiteral("tampoco"));
    tecla(*v.plantihc, Qt::Key_Escape);
    EXPECT_TRUE(eligiendo(v));
    EXPECT_EQ(guardado("plantillahc"), antes);

    // The next choice reloads from the database.
    boton(v, buscar("exa-mental"))->click();
    EXPECT_EQ(v.planti->toPlainText(), QStringLiteral("mental guardado"));
    tecla(*v.planti, Qt::Key_Escape);
    EXPECT_TRUE(eligiendo(v));
    EXPECT_NE(core::cargada<plantillas>(), nullptr);
    tecla(*v.bothc, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(core::cargada<plantillas>(), nullptr);
    EXPECT_TRUE(h.isEnabled());
    EXPECT_EQ(guardado("exa-mental"), QStringLiteral("mental guardado"));
    EXPECT_TRUE(dialogos::mostrados().empty());
}

TEST_P(Plantillas, LaPlantillaDeHistoriaConservaSusFormatos) {
    QFont letra(QStringLiteral("Courier New"));
    letra.setPointSize(12);
    dialogos::usarGuion({letra.toString() + QStringLiteral("|#000000")});
    auto& v = editor();
    v.bothc->click();
    auto& c = *v.plantihc;
    auto& barra = *v.frameformathc;
    c.setPlainText(QStringLiteral("Negrita\nCursiva\nSubrayado\nViñeta\nCentrado\nRojo\nCatorce\nLetra"));
    const auto linea = [&](int n) {
        const QTextBlock b = c.document()->findBlockByNumber(n);
        c.asignarInicioSeleccion(b.position());
        c.asignarLargoSeleccion(b.length() - 1);
    };
    linea(0);
    barra.negrita->click();
    linea(1);
    barra.cursiva->click();
    linea(2);
    barra.subrayado->click();
    linea(3);
    barra.vinieta->click();
    linea(4);
    barra.centrado->click();
    linea(5);
    barra.rojo->click();
    linea(6);
    barra.tama->asignarIndice(barra.tama->findText(QStringLiteral("14")));
    linea(7);
    barra.letra->click();
    v.guardar->click();

    const QByteArray guardadoRtf = guardado("plantillahc").toUtf8();
    EXPECT_EQ(platform::rtf::textoPlano(guardadoRtf),
              QStringLiteral("Negrita\nCursiva\nSubrayado\nViñeta\nCentrado\nRojo\nCatorce\nLetra"));
    c.clear();
    v.bothc->click();
    linea(0);
    EXPECT_EQ(c.negrita(), std::optional<bool>(true));
    linea(1);
    EXPECT_EQ(c.cursiva(), std::optional<bool>(true));
    EXPECT_EQ(c.negrita(), std::optional<bool>(false));
    linea(2);
    EXPECT_EQ(c.subrayado(), std::optional<bool>(true));
    linea(3);
    EXPECT_EQ(c.vinieta(), std::optional<bool>(true));
    EXPECT_EQ(c.document()->findBlockByNumber(2).textList(), nullptr);
    EXPECT_EQ(c.document()->findBlockByNumber(4).textList(), nullptr);
    linea(4);
    EXPECT_EQ(c.alineacion(), std::optional<Alineacion>(Alineacion::Centro));
    linea(5);
    EXPECT_EQ(c.color(), std::optional<QColor>(QColor(255, 0, 0)));
    linea(6);
    EXPECT_EQ(c.tamano(), std::optional<double>(14));
    linea(7);
    EXPECT_EQ(c.fuente(), std::optional<QString>(QStringLiteral("Courier New")));
    EXPECT_EQ(c.tamano(), std::optional<double>(12));
}

// Bullets as another writer gives them: shown as bullets, and kept byte for byte when unchanged.
TEST_P(Plantillas, ViñetasDeOtroEditor) {
    const QByteArray ajeno =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset2 "
        "Symbol;}}\r\n\\viewkind4\\uc1\\pard\\f0\\fs20 Antecedentes:\\par\r\n"
        "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-200\\li200 "
        "Alergias\\par\r\n{\\pntext\\f1\\'B7\\tab}Cirug\\'edas\\par\r\n"
        "\\pard{\\pntext\\f0 1.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1\\pndec{\\pntxta.}}"
        "\\fi-200\\li200 Numerado\\par\r\n\\pard Fin\\par\r\n}\r\n";
    escribir("plantillahc", QString::fromLatin1(ajeno));
    auto& v = editor();
    v.bothc->click();
    auto& c = *v.plantihc;
    EXPECT_EQ(c.toPlainText(), QStringLiteral("Antecedentes:\nAlergias\nCirugías\n1.\tNumerado\nFin"));
    const QTextDocument& d = *c.document();
    EXPECT_EQ(d.findBlockByNumber(0).textList(), nullptr);
    ASSERT_NE(d.findBlockByNumber(1).textList(), nullptr);
    EXPECT_EQ(d.findBlockByNumber(2).textList(), d.findBlockByNumber(1).textList()) << "one list";
    EXPECT_EQ(d.findBlockByNumber(3).textList(), nullptr);
    EXPECT_EQ(d.findBlockByNumber(4).textList(), nullptr);
    EXPECT_EQ(platform::rtf::textoPlano(ajeno), c.toPlainText());
    v.guardar->click();
    EXPECT_EQ(guardado("plantillahc").toLatin1(), ajeno);

    // A selection of a bullet and a plain paragraph counts as bullets: the switch takes them off.
    v.bothc->click();
    c.asignarInicioSeleccion(0);
    c.asignarLargoSeleccion(20);
    EXPECT_EQ(c.vinieta(), std::nullopt);
    v.frameformathc->vinieta->click();
    EXPECT_EQ(d.findBlockByNumber(0).textList(), nullptr);
    EXPECT_EQ(d.findBlockByNumber(1).textList(), nullptr);
    ASSERT_NE(d.findBlockByNumber(2).textList(), nullptr);
    v.frameformathc->vinieta->click();
    EXPECT_NE(d.findBlockByNumber(0).textList(), nullptr);
    EXPECT_NE(d.findBlockByNumber(1).textList(), nullptr);
}

struct CasoBarra {
    const char* nombre;
    std::vector<QString> guion;
    std::function<void(platform::controles::BarraFormato&)> accion;
    double tamano;
    QColor color;
};

TEST_P(Plantillas, TamanosDialogosYFoco) {
    escribir("plantillahc",
             QStringLiteral("{\\rtf1\\ansi{\\colortbl;\\red0\\green0\\blue255;}\\fs20\\cf1 uno "
                            "dos\\par}"));
    const QColor azul(0, 0, 255);
    const CasoBarra casos[] = {
        {"12 de la lista",
         {},
         [](auto& b) { b.tama->asignarIndice(b.tama->findText(QStringLiteral("12"))); },
         12,
         azul},
        {"13 y Enter",
         {},
         [](auto& b) {
             b.tama->setEditText(QStringLiteral("13"));
             QTest::keyClick(b.tama->lineEdit(), Qt::Key_Return);
         },
         13,
         azul},
        {"abc y Enter",
         {},
         [](auto& b) {
             b.tama->setEditText(QStringLiteral("abc"));
             QTest::keyClick(b.tama->lineEdit(), Qt::Key_Return);
         },
         10,
         azul},
        {"color cancelado", {QStringLiteral("Cancelar")}, [](auto& b) { b.mascolores->click(); }, 10, azul},
        {"letra cancelada", {QStringLiteral("Cancelar")}, [](auto& b) { b.letra->click(); }, 10, azul},
        {"verde", {}, [](auto& b) { b.verde->click(); }, 10, QColor(0, 192, 0)},
    };
    auto& v = editor();
    v.mostrar();
    v.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    for (const CasoBarra& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        v.bothc->click();
        seleccionarTodo(*v.plantihc);
        v.guardar->setFocus();
        dialogos::usarGuion(caso.guion);
        caso.accion(*v.frameformathc);
        EXPECT_EQ(dialogos::mostrados().size(), caso.guion.size());
        EXPECT_TRUE(v.plantihc->hasFocus());
        seleccionarTodo(*v.plantihc);
        EXPECT_EQ(v.plantihc->tamano(), std::optional<double>(caso.tamano));
        EXPECT_EQ(v.plantihc->color(), std::optional<QColor>(caso.color));
        v.cancelar->click();
    }
}

TEST_P(Plantillas, SinFilaSeLeeVacioYGuardarDaError) {
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Plantillas Consulta]"));
    auto& v = editor();
    boton(v, buscar("revi-ong"))->click();
    EXPECT_EQ(v.planti->toPlainText(), QString());
    v.planti->setPlainText(QStringLiteral("algo"));
    v.guardar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].titulo, QStringLiteral("Error..."));
    EXPECT_TRUE(dialogos::mostrados()[0].texto.startsWith(u'('));
    EXPECT_FALSE(v.framemodificar->isHidden()) << "the editor stays as it was";
    EXPECT_EQ(contar(QStringLiteral("SELECT * FROM [Plantillas Consulta]")), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, Plantillas, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
