#include "core/fechaselec.h"
#include "platform/controles/lista.h"
#include "support/programa_actualizado.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using core::fechaselec;

// A caller window with a date box inside a frame and a date label.
class ventanafechas : public QWidget, public core::Ventana {
public:
    static constexpr char nombreVentana[] = "ventanafechas";

    ventanafechas() {
        auto* marco = new QFrame(this);
        marco->setGeometry(20, 40, 200, 100);
        desde = new QLineEdit(marco);
        desde->setObjectName("desde");
        desde->setGeometry(10, 10, 100, 20);
        titulo = new QLabel(this);
        titulo->setObjectName("titulo");
    }

    QLineEdit* desde;
    QLabel* titulo;
};

class FechaSelec : public prueba::ProgramaActualizado {
protected:
    void TearDown() override {
        for (const char* nombre : {"fechaselec", "ventanafechas"})
            if (auto* v = core::ventanas().buscar(QString::fromUtf8(nombre))) v->descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgramaActualizado::TearDown();
    }

    // The caller's box, or with `titulo` its label, receives the date.
    static fechaselec& abrir(bool titulo = false) {
        auto& picker = core::ventana<fechaselec>();
        auto& llamador = core::ventana<ventanafechas>();
        picker.Tag = "ventanafechas";
        picker.destino = titulo ? static_cast<QWidget*>(llamador.titulo) : llamador.desde;
        picker.cargar();
        return picker;
    }
    static void mostrarMes(fechaselec& picker, int mes, int anio) {
        picker.fechaanio->asignarIndice(anio - 1900);
        picker.fechames->asignarIndice(mes - 1);
    }
    // The buttons that carry a day, as "first-last", and the header's first caption.
    static QString diasOcupados(const fechaselec& picker) {
        int primero = 0, ultimo = 0;
        for (int n = 1; n <= 42; ++n) {
            const bool ocupado = !picker.fechadia[n]->text().isEmpty();
            EXPECT_EQ(picker.fechadia[n]->isEnabled(), ocupado) << n;
            EXPECT_EQ(picker.fechadia[n]->palette().color(QPalette::Button),
                      ocupado ? QColor(255, 245, 245) : QColor(192, 192, 192))
                << n;
            if (ocupado && !primero) primero = n;
            if (ocupado) ultimo = n;
        }
        return QStringLiteral("%1 %2-%3").arg(picker.fechanomdia[0]->text()).arg(primero).arg(ultimo);
    }
    static bool abierto() { return core::ventanas().existe("fechaselec"); }
};

TEST_F(FechaSelec, ElDiaElegidoLlegaAlControlNombradoYElSelectorSeCierra) {
    auto& llamador = core::ventana<ventanafechas>();
    llamador.mostrar();
    auto& picker = abrir();
    mostrarMes(picker, 3, 2026);
    picker.fechadia[5]->click(); // March 2026 starts on a Sunday
    EXPECT_EQ(llamador.desde->text(), "05/03/2026");
    EXPECT_FALSE(abierto());

    auto& otro = abrir(true);
    mostrarMes(otro, 11, 1999);
    otro.fechadia_Click(29); // 1 November 1999 is a Monday: day 28 sits on button 29
    EXPECT_EQ(llamador.titulo->text(), "28/11/1999");
}

TEST_F(FechaSelec, UnaVentanaOcultaNoRecibeNadaPeroElSelectorSeCierra) {
    auto& llamador = core::ventana<ventanafechas>();
    llamador.mostrar();
    llamador.ocultar();
    auto& picker = abrir();
    picker.fechadia_Click(picker.fechadia[1]->text().isEmpty() ? 10 : 1);
    EXPECT_TRUE(llamador.desde->text().isEmpty());
    EXPECT_FALSE(abierto());
}

TEST_F(FechaSelec, PrimerDiaDeLaSemanaDesdeConfig) {
    struct Caso {
        const char* nombre;
        const char* primerdia;
        int mes, anio;
        QString ocupados;
    };
    const Caso casos[] = {
        {"domingo, 31 dias desde sabado", "0", 8, 2026, "Do 7-37"},
        {"domingo, febrero de 28 desde domingo", "0", 2, 2026, "Do 1-28"},
        {"lunes, mes que empieza en domingo", "1", 2, 2026, "Lu 7-34"},
        {"un valor que no es 1 es domingo", "2", 2, 2026, "Do 1-28"},
        {"nulo es domingo", "NULL", 2, 2026, "Do 1-28"},
        {"2000 es bisiesto", "0", 2, 2000, "Do 3-31"},
        {"1900 no es bisiesto", "0", 2, 1900, "Do 5-32"},
        {"2100 no es bisiesto", "0", 2, 2100, "Do 2-29"},
    };
    core::ventana<ventanafechas>().mostrar();
    auto& picker = abrir();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ejecutar(QStringLiteral("UPDATE [Config] SET primerdiaagendaturnos = ") + c.primerdia);
        mostrarMes(picker, c.mes, c.anio); // a change of month or year lays the days out again
        picker.establecerdias();
        EXPECT_EQ(diasOcupados(picker), c.ocupados);
    }
    ejecutar("UPDATE [Config] SET primerdiaagendaturnos = 1");
    picker.fechames->asignarIndice(0);
    EXPECT_EQ(picker.fechanomdia[6]->text(), QString::fromUtf8("Do"));
    ejecutar("DROP TABLE [Config]"); // an unreadable setting still lays the days out
    picker.fechaanio->asignarIndice(2026 - 1900);
    EXPECT_EQ(diasOcupados(picker), "Do 5-35");
}

TEST_F(FechaSelec, CargarMuestraHoyYRellenaLosAniosUnaVez) {
    core::ventana<ventanafechas>().mostrar();
    abrir();
    auto& picker = abrir();
    const QDate hoy = QDate::currentDate();
    ASSERT_EQ(picker.fechaanio->cantidad(), 201);
    EXPECT_EQ(picker.fechaanio->texto(0), " 1900");
    EXPECT_EQ(picker.fechaanio->texto(200), " 2100");
    EXPECT_EQ(picker.fechaanio->indice(), hoy.year() - 1900);
    EXPECT_EQ(picker.fechames->indice(), hoy.month() - 1);
    EXPECT_EQ(picker.fechames->texto(8), "Septiembre");
    EXPECT_EQ(picker.fechaseleclista, 1);
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.size(), QSize(194, 190));
}

TEST_F(FechaSelec, EscapeOLaXCierran) {
    core::ventana<ventanafechas>().mostrar();
    auto& picker = abrir();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(picker.fechadia[12], &escape);
    EXPECT_FALSE(abierto());

    auto& otro = abrir();
    EXPECT_EQ(otro.Label1->text(), " X");
    EXPECT_EQ(otro.Label1->toolTip(), "Cerrar");
    otro.label1_Click();
    EXPECT_FALSE(abierto());
}

TEST_F(FechaSelec, SeUbicaJuntoAlControlPulsado) {
    auto& llamador = core::ventana<ventanafechas>();
    llamador.move(100, 60);
    llamador.mostrar();
    auto& picker = abrir();
    picker.ubicarJuntoA(*llamador.desde);
    // (100 + 20 + 10) px and (60 + 40 + 10) px, plus 385 and 430 twips
    EXPECT_EQ(picker.pos(), QPoint((130 * 15 + 385) / 15, (110 * 15 + 430) / 15));
}

} // namespace
