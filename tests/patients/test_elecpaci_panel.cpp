#include "patients/entorno_elecpaci.h"

namespace prueba {
namespace {

const QColor kNeutro(255, 255, 208);
const QColor kAlerta(255, 128, 128);

class Panel : public Elector {
public:
    // An open order of patient 1 with `hechas` sessions done.
    static int orden(int numero, const QDate& fecha, double costo, int sesiones, int hechas,
                     bool entregada = true, bool autorizada = true) {
        const int id = agregar("Pacientes Ordenes", {{"NroPaci", 1},
                                                     {"numero", numero},
                                                     {"fecha", QDateTime(fecha, QTime(0, 0))},
                                                     {"costo", costo},
                                                     {"sesiones", sesiones},
                                                     {"entregada", entregada ? -1 : 0},
                                                     {"autorizada", autorizada ? -1 : 0},
                                                     {"cerrada", 0}});
        for (int i = 0; i < hechas; ++i)
            agregar("Pacientes Sesiones", {{"NroPaci", 1}, {"idorden", id}});
        return id;
    }
    static void pago(int idorden, double importe, const char* quien = "P") {
        agregar("Pacientes Pagos",
                {{"NroPaci", 1}, {"idorden", idorden}, {"quien", quien}, {"importe", importe}});
    }
    // The chooser listing patient 1, its panel refreshed by the search.
    static elecpaci& panel() {
        descargar(QStringLiteral("elecpaci"));
        elecpaci& v = abrirElector();
        v.numehistoriaredu->setText(QStringLiteral("1"));
        v.abrir();
        return v;
    }
    static QColor color(const elecpaci& v) { return v.fondopaciente->palette().color(QPalette::Window); }
    static QStringList lineas(const QLabel* etiqueta) {
        return etiqueta->text().split(QStringLiteral("\r\n"));
    }
};

TEST_P(Panel, PacienteSinOrdenes) {
    const int aseguradora = agregar("Lista Coberturas", {{"nombre", "Salud Plus"}});
    paciente(1, QStringLiteral("Pérez"), QStringLiteral("Juan"),
             {{"DNI", "20111222"},
              {"TelCelular", "1155"},
              {"cobertura", 1},
              {"idcobertura", aseguradora},
              {"NroOS", "A-77"},
              {"UltimaCons", QDateTime(QDate(2024, 5, 6), QTime(0, 0))},
              {"apellido2", "Gil"}});
    elecpaci& v = panel();
    EXPECT_EQ(lineas(v.turnoseleccionado),
              QStringList({"Paciente: ", "Pérez Gil, Juan", "", "Nº Doc.: 20111222", "",
                           "Nº Tel. Celular: 1155", "", "Cobertura Médica:", "Salud Plus", "",
                           "Nº Afiliado:", "A-77", "", "Ultima Consulta: 06/05/2024"}));
    EXPECT_TRUE(v.turnoseleccionado2->text().isEmpty());
    EXPECT_EQ(color(v), kNeutro);
}

TEST_P(Panel, DatosQueFaltan) {
    paciente(1, QStringLiteral("Pérez"), QStringLiteral("Juan"), {{"cobertura", 0}});
    elecpaci& v = panel();
    EXPECT_EQ(lineas(v.turnoseleccionado),
              QStringList({"Paciente: ", "Pérez , Juan", "", "Nº Tel. Celular: NO TIENE", "",
                           "Cobertura Médica:", "", ""}));
    ejecutar(QStringLiteral("UPDATE [Pacientes] SET cobertura = 2"));
    v.verordenpendientepaci();
    EXPECT_EQ(lineas(v.turnoseleccionado).mid(4, 3), QStringList({"", "Cobertura Médica:", "No tiene"}));
}

TEST_P(Panel, SesionesPrimeroYAlertaPorLaDeudaDeOtra) {
    paciente(1, QStringLiteral("Pérez"), QStringLiteral("Juan"));
    orden(5, QDate(2024, 1, 1), 500, 2, 2); // used up, unpaid
    const int nueva = orden(0, QDate(2024, 2, 1), 300, 10, 3);
    pago(nueva, 300);
    elecpaci& v = panel();
    EXPECT_EQ(lineas(v.turnoseleccionado2),
              QStringList({"Nº Orden: ", "Fecha Orden: 01/02/2024", "Costo: $300,00", "Pagó: $300,00",
                           "Debe: $0,00", "Orden Entregada: Si", "Orden Autorizada: Si",
                           "Total de Sesiones: 10", "Sesiones Realizadas: 3", "Próximo Nº Sesión: 4ª"}));
    EXPECT_EQ(color(v), kAlerta);
}

TEST_P(Panel, OrdenAlDiaConSesionesPendientesNoAlerta) {
    paciente(1, QStringLiteral("Pérez"), QStringLiteral("Juan"));
    const int id = orden(8, QDate(2024, 2, 1), 300, 4, 1);
    pago(id, 300);
    elecpaci& v = panel();
    EXPECT_EQ(lineas(v.turnoseleccionado2).first(), QStringLiteral("Nº Orden: 8"));
    EXPECT_EQ(color(v), kNeutro);
}

TEST_P(Panel, DeudaConCentavosYMillones) {
    paciente(1, QStringLiteral("Pérez"), QStringLiteral("Juan"));
    const int id = orden(1, QDate(2024, 2, 1), 1000, 2, 2);
    pago(id, 849.5);
    pago(id, 100, "O"); // the insurer's payment does not count
    elecpaci& v = panel();
    EXPECT_EQ(lineas(v.turnoseleccionado2).mid(2, 3),
              QStringList({"Costo: $1.000,00", "Pagó: $849,50", "Debe: $150,50"}));
    EXPECT_EQ(lineas(v.turnoseleccionado2).last(), QStringLiteral("Próximo Nº Sesión: No hay pendientes"));
    EXPECT_EQ(color(v), kAlerta);

    ejecutar(QStringLiteral("UPDATE [Pacientes Ordenes] SET costo = 12345678.91"));
    v.verordenpendientepaci();
    EXPECT_EQ(lineas(v.turnoseleccionado2).mid(2, 3),
              QStringList({"Costo: $12.345.678,91", "Pagó: $849,50", "Debe: $12.344.829,41"}));
}

// Payments in tenths add up to the cost to the cent, whatever their sum in binary fractions.
TEST_P(Panel, PagosEnDecimosSaldanLaOrden) {
    paciente(1, QStringLiteral("Pérez"), QStringLiteral("Juan"));
    for (const auto& [costo, pagos] : {std::pair{0.6, 6}, std::pair{1.0, 10}}) {
        SCOPED_TRACE(pagos);
        ejecutar(QStringLiteral("DELETE FROM [Pacientes Ordenes]"));
        ejecutar(QStringLiteral("DELETE FROM [Pacientes Pagos]"));
        const int id = orden(1, QDate(2024, 2, 1), costo, 1, 1);
        for (int i = 0; i < pagos; ++i)
            pago(id, 0.1);
        elecpaci& v = panel();
        EXPECT_TRUE(v.turnoseleccionado2->text().isEmpty()) << v.turnoseleccionado2->text().toStdString();
        EXPECT_EQ(color(v), kNeutro);
    }
}

TEST_P(Panel, AjusteApagadoYPacienteBorrado) {
    paciente(1, QStringLiteral("Pérez"), QStringLiteral("Juan"));
    orden(1, QDate(2024, 2, 1), 1000, 2, 0, false);
    elecpaci& v = panel();
    EXPECT_EQ(color(v), kAlerta);
    ejecutar(QStringLiteral("DELETE FROM [Pacientes] WHERE NroHC = 1"));
    v.verordenpendientepaci();
    EXPECT_EQ(v.turnoseleccionado->text(), QStringLiteral("\r\n\r\n\r\nPACIENTE\r\nELIMINADO DEL SISTEMA"));
    EXPECT_TRUE(v.turnoseleccionado->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(v.turnoseleccionado2->text().isEmpty());
    EXPECT_EQ(color(v), kNeutro);

    core::escribirsetup([](core::RegistroSetup& r) { r.infoadicional = 1; });
    v.verordenpendientepaci();
    EXPECT_EQ(v.turnoseleccionado->text(),
              QStringLiteral("\r\nOPCIÓN\r\nDESACTIVADA\r\nDESDE LA\r\nVENTANA\r\nCONFIGURACIÓN"));
    EXPECT_EQ(color(v), kNeutro);
}

TEST_P(Panel, BusquedaSinResultadosDejaElPanelVacio) {
    paciente(1, QStringLiteral("Pérez"), QStringLiteral("Juan"));
    elecpaci& v = panel();
    EXPECT_FALSE(v.turnoseleccionado->text().isEmpty());
    v.numehistoriaredu->setText(QStringLiteral("99"));
    v.abrir();
    EXPECT_TRUE(v.turnoseleccionado->text().isEmpty());
    EXPECT_EQ(color(v), kNeutro);
}

INSTANTIATE_TEST_SUITE_P(Motores, Panel, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
