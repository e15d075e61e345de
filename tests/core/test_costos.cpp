#include "core/costos.h"
#include "core/ventanas.h"
#include "platform/dialogos.h"
#include "support/programa_actualizado.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>
#include <QWidget>

namespace {

using platform::db::Valor;

// An order window as far as the price lookup sees it.
class VentanaOrden : public QWidget, public core::Ventana, public core::VentanaCostos {
public:
    VentanaOrden() : caja_(new QLineEdit(this)), cajaOs_(new QLineEdit(this)), timer_(new QTimer(this)) {
        connect(timer_, &QTimer::timeout, this, [this] { timercostos_Timer(); });
        for (QLineEdit* caja : {caja_, cajaOs_}) {
            QPalette paleta = caja->palette();
            paleta.setColor(QPalette::Base, Qt::white);
            caja->setPalette(paleta);
        }
    }

    QString tagpractica() const override { return practica; }
    std::int32_t cobertura() const override { return idcobertura; }
    std::int32_t planes() const override { return idplan; }
    int sesiones() const override { return posicionsesiones; }
    QLineEdit& costo() override { return *caja_; }
    QLineEdit& costo_os() override { return *cajaOs_; }
    QTimer& timercostos() override { return *timer_; }

    QString practica;
    std::int32_t idcobertura = 0;
    std::int32_t idplan = 0;
    int posicionsesiones = -1;

private:
    QLineEdit* caja_;
    QLineEdit* cajaOs_;
    QTimer* timer_;
};

const QStringList kNombres{"ordenes", "pacientesredu", "agendaorden", "ordenmodificar", "presupuestos"};
constexpr std::int16_t kNumeros[] = {1, 2, 3, 4, 6};

enum Cobertura { Treinta = 1, Cien = 2, CientoVeinte = 3, SinPorcentaje = 4 };
enum Practica { Consulta = 10, Sesion = 11, Repetida = 12 };

struct Precio {
    int practica, cobertura, plan;
    bool porcentaje;
    Valor paciente, cobertura_, base;
};

class Costos : public prueba::ProgramaActualizado {
protected:
    void SetUp() override {
        ProgramaActualizado::SetUp();
        for (const auto& nombre : kNombres)
            core::registrarVentana(nombre, [] { return new VentanaOrden; });
        ejecutar("DELETE FROM [Lista Coberturas]");
        ejecutar("DELETE FROM [Lista Precios]");
        cobertura(Treinta, 30.0);
        cobertura(Cien, 100.0);
        cobertura(CientoVeinte, 120.0);
        cobertura(SinPorcentaje, nullptr);
        const Precio precios[] = {
            {Consulta, Treinta, 0, false, 150.5, 1200.0, nullptr},
            {Consulta, Treinta, 7, false, 80.0, 20.0, nullptr},
            {Sesion, Treinta, 0, true, 0.0, 0.0, 1000.0},
            {Sesion, Cien, 0, true, 0.0, 0.0, 1000.0},
            {Sesion, CientoVeinte, 0, true, 0.0, 0.0, 1000.0},
            {Sesion, SinPorcentaje, 0, true, 0.0, 0.0, 1000.0},
            {Consulta, Cien, 0, false, nullptr, 500.0, nullptr},
            {Repetida, Treinta, 0, false, 1.0, 2.0, nullptr},
            {Repetida, Treinta, 0, false, 3.0, 4.0, nullptr},
        };
        for (const auto& p : precios)
            precio(p);
        core::pausarcostos = 0;
    }
    void TearDown() override {
        for (const auto& nombre : kNombres)
            if (auto* v = core::ventanas().buscar(nombre)) v->descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        core::pausarcostos = 0;
        ProgramaActualizado::TearDown();
    }

    void cobertura(int id, const Valor& porcentaje) {
        core::conexion.ejecutar(
            "INSERT INTO [Lista Coberturas] (id, nombre, Porcentaje_Cobertura) VALUES (?, ?, ?)",
            {id, QStringLiteral("Cobertura %1").arg(id), porcentaje});
    }
    void precio(const Precio& p) {
        core::conexion.ejecutar(
            "INSERT INTO [Lista Precios] (idpractica, idobrasocial, idplan, usarporcentaje, "
            "costopaciente, costocobertura, costoporcentaje) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {p.practica, p.cobertura, p.plan, p.porcentaje, p.paciente, p.cobertura_, p.base});
    }

    static VentanaOrden& orden(const QString& nombre = QStringLiteral("ordenes")) {
        auto& v = dynamic_cast<VentanaOrden&>(core::ventanas().ventana(nombre));
        v.show();
        return v;
    }
    static VentanaOrden& elegir(int practica, int cobertura, int plan = 0, int sesiones = -1) {
        auto& v = orden();
        v.practica = QString::number(practica);
        v.idcobertura = cobertura;
        v.idplan = plan;
        v.posicionsesiones = sesiones;
        v.costo().setText("previo");
        v.costo_os().setText("previo os");
        return v;
    }
};

struct CasoCosto {
    const char* nombre;
    int practica, cobertura, plan, sesiones;
    const char* costo;
    const char* costoOs;
};

TEST_F(Costos, ImportesDeFilasFijasYPorcentuales) {
    const CasoCosto casos[] = {
        {"fijo, sin plan, una sesion", Consulta, Treinta, 0, -1, "150,50", "1.200,00"},
        {"fijo, posicion 0 es una sesion", Consulta, Treinta, 0, 0, "150,50", "1.200,00"},
        {"fijo, tres sesiones", Consulta, Treinta, 0, 3, "451,50", "3.600,00"},
        {"fijo, con plan propio", Consulta, Treinta, 7, -1, "80,00", "20,00"},
        {"plan sin fila propia vacia ambas", Consulta, Treinta, 8, -1, "", ""},
        {"porcentaje 30", Sesion, Treinta, 0, -1, "700,00", "300,00"},
        {"porcentaje 30, dos sesiones", Sesion, Treinta, 0, 2, "1.400,00", "600,00"},
        {"porcentaje 100", Sesion, Cien, 0, -1, "0,00", "1.000,00"},
        {"porcentaje 120", Sesion, CientoVeinte, 0, -1, "0,00", "1.200,00"},
        {"sin porcentaje: la cobertura queda", Sesion, SinPorcentaje, 0, -1, "0,00", "previo os"},
        {"importe nulo: el paciente queda", Consulta, Cien, 0, -1, "previo", "500,00"},
        {"sin fila de precio", Sesion, Cien, 7, -1, "", ""},
        {"dos filas: vale la ultima", Repetida, Treinta, 0, -1, "3,00", "4,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto& v = elegir(c.practica, c.cobertura, c.plan, c.sesiones);
        core::tickscostos = 7;
        core::calcularcostos(1);
        EXPECT_EQ(v.costo().text(), QString::fromUtf8(c.costo));
        EXPECT_EQ(v.costo_os().text(), QString::fromUtf8(c.costoOs));
        EXPECT_EQ(core::tickscostos, 0);
        EXPECT_TRUE(v.timercostos().isActive());
        EXPECT_EQ(v.timercostos().interval(), 400);
        v.timercostos().stop();
    }
    EXPECT_TRUE(platform::dialogos::mostrados().empty());
}

TEST_F(Costos, SinPracticaSinCoberturaOEnPausaNadaCambia) {
    struct Pausa {
        const char* nombre;
        QString practica;
        int cobertura;
        std::int16_t pausa;
    };
    const Pausa casos[] = {
        {"sin practica", QString(), Treinta, 0},
        {"practica 0", QStringLiteral("0"), Treinta, 0},
        {"sin cobertura", QStringLiteral("10"), 0, 0},
        {"en pausa", QStringLiteral("10"), Treinta, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto& v = elegir(Consulta, c.cobertura);
        v.practica = c.practica;
        core::pausarcostos = c.pausa;
        core::tickscostos = 7;
        core::calcularcostos(1);
        EXPECT_EQ(v.costo().text(), "previo");
        EXPECT_EQ(v.costo_os().text(), "previo os");
        EXPECT_EQ(core::tickscostos, 7);
        EXPECT_FALSE(v.timercostos().isActive());
    }
}

TEST_F(Costos, CadaNumeroLlegaASuVentana) {
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(kNombres[i].toStdString());
        auto& v = orden(kNombres[i]);
        v.practica = QString::number(Consulta);
        v.idcobertura = Treinta;
        core::calcularcostos(kNumeros[i]);
        EXPECT_EQ(v.costo().text(), "150,50");
    }
    auto& v = elegir(Consulta, Treinta);
    core::calcularcostos(5); // the odontogram's number is no order window
    EXPECT_EQ(v.costo().text(), "previo");
}

TEST_F(Costos, ElParpadeoMuestraAmarilloCincoVecesYTerminaBlanco) {
    auto& v = elegir(Consulta, Treinta);
    core::calcularcostos(1);
    int amarillos = 0;
    for (int tick = 1; tick <= 10; ++tick) {
        ASSERT_TRUE(v.timercostos().isActive()) << tick;
        v.timercostos_Timer();
        const QColor color = v.costo().palette().color(QPalette::Base);
        EXPECT_EQ(v.costo_os().palette().color(QPalette::Base), color);
        if (color == QColor(Qt::yellow)) ++amarillos;
    }
    EXPECT_EQ(amarillos, 5);
    EXPECT_FALSE(v.timercostos().isActive());
    EXPECT_EQ(v.costo().palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(Costos, UnaConsultaFallidaSeMuestraYNadaCambia) {
    ejecutar("DROP TABLE [Lista Precios]");
    auto& v = elegir(Consulta, Treinta);
    core::calcularcostos(1);
    EXPECT_EQ(v.costo().text(), "previo");
    EXPECT_FALSE(v.timercostos().isActive());
    ASSERT_EQ(platform::dialogos::mostrados().size(), 1u);
    EXPECT_EQ(platform::dialogos::mostrados()[0].titulo, "Error...");
}

} // namespace
