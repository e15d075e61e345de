#include "agenda/entorno_agenda.h"
#include "agenda/pintura_turno.h"
#include "core/ajustes.h"
#include "platform/db/conexion.h"

#include <QLabel>
#include <QTimer>

namespace {

using namespace prueba;

const QColor kNeutro(255, 255, 208);
const QColor kAlerta(255, 128, 128);

QStringList lineas(const QLabel* etiqueta) {
    return etiqueta->text().split(QStringLiteral("\r\n"));
}

QColor color(const agenda::agendas& v) {
    return v.turnoseleccionado->palette().color(QPalette::Window);
}

void ejecutar(const QString& sentencia) {
    core::conexion.ejecutar(sentencia);
}

class DetalleTurno : public EntornoAgenda {
protected:
    void SetUp() override {
        EntornoAgenda::SetUp();
        if (HasFatalFailure()) return;
        core::escribirsetup([](core::RegistroSetup& r) { r.infoadicional = 0; });
        doctor_ = medico(QStringLiteral("Ana Ruiz"));
        usuarioActivo(doctor_);
        plantillaLunes(doctor_);
        paciente(7, QStringLiteral("Pérez"), QStringLiteral("Juan"));
    }
    static int orden(int numero, double costo, int sesiones, int hechas, bool entregada = true) {
        const int id = agregar("Pacientes Ordenes", {{"NroPaci", 7},
                                                     {"numero", numero},
                                                     {"fecha", QDateTime(QDate(2024, 2, 1), QTime(0, 0))},
                                                     {"costo", costo},
                                                     {"sesiones", sesiones},
                                                     {"entregada", entregada ? -1 : 0},
                                                     {"autorizada", -1},
                                                     {"cerrada", 0}});
        for (int i = 0; i < hechas; ++i)
            agregar("Pacientes Sesiones", {{"NroPaci", 7}, {"idorden", id}});
        return id;
    }
    static void pago(int idorden, double importe) {
        agregar("Pacientes Pagos",
                {{"NroPaci", 7}, {"idorden", idorden}, {"quien", "P"}, {"importe", importe}});
    }
    // The day listed with row 1 (09:00) selected.
    agenda::agendas& elegir(int fila = 1) {
        agenda::agendas& v = mostrar(doctor_, kLunes);
        v.lista->asignarFila(fila);
        v.lista->asignarFilaSel(fila);
        v.verturnoseleccionado();
        return v;
    }
    int doctor_ = 0;
};

TEST_P(DetalleTurno, FilasSinTurnoUnicoDejanElPanelVacio) {
    turno(doctor_, en(kLunes, "09:00"), 7);
    turno(doctor_, en(kLunes, "09:20"), 7);
    turno(doctor_, en(kLunes, "09:40"), agenda::turnos::kBloqueado);
    agenda::agendas& v = elegir();
    ASSERT_FALSE(v.turnoseleccionado->text().isEmpty());
    struct Caso {
        int fila, filaSel;
    };
    for (const Caso caso : {Caso{4, 4}, Caso{3, 3}, Caso{1, 2}}) { // free, blocked, two rows
        SCOPED_TRACE(caso.fila);
        v.lista->asignarFila(caso.fila);
        v.lista->asignarFilaSel(caso.filaSel);
        v.verturnoseleccionado();
        EXPECT_TRUE(v.turnoseleccionado0->text().isEmpty());
        EXPECT_TRUE(v.turnoseleccionado->text().isEmpty());
        EXPECT_TRUE(v.turnoseleccionado2->text().isEmpty());
        EXPECT_EQ(color(v), kNeutro);
    }
    core::escribirsetup([](core::RegistroSetup& r) { r.infoadicional = 1; });
    v.lista->asignarFila(1);
    v.lista->asignarFilaSel(1);
    v.verturnoseleccionado();
    EXPECT_EQ(v.turnoseleccionado->text(),
              QStringLiteral("\r\nOPCIÓN\r\nDESACTIVADA\r\nDESDE LA\r\nVENTANA\r\nCONFIGURACIÓN"));
}

TEST_P(DetalleTurno, ReservaYPaciente) {
    const int aseguradora = agregar("Lista Coberturas", {{"nombre", "Salud Plus"}});
    ejecutar(QStringLiteral("UPDATE [Pacientes] SET cobertura = 1, NroOS = 'A-7', idcobertura = %1, "
                            "TelCelular = '1155' WHERE NroHC = 7")
                 .arg(aseguradora));
    turno(doctor_, en(kLunes, "09:00"), 7,
          {{"fechahoraasignado", QDateTime(QDate(2024, 3, 5), QTime(9, 40))},
           {"usuarioasigtur", " Recepcion "}});
    turno(doctor_, en(kLunes, "09:20"), 7, {{"usuarioasigtur", "Recepcion"}});
    agenda::agendas& v = elegir();
    EXPECT_EQ(lineas(v.turnoseleccionado0),
              QStringList({"Turno dado el día: ", "05/03/2024 a las 09:40", "por el usuario: Recepcion"}));
    EXPECT_EQ(lineas(v.turnoseleccionado),
              QStringList({"Paciente: ", "Pérez , Juan", "", "Nº Tel. Celular: 1155", "",
                           "Cobertura Médica:", "Salud Plus", "", "Nº Afiliado:", "A-7", "", ""}));
    struct Caso {
        int cobertura;
        QStringList parte;
    };
    for (const Caso& caso :
         {Caso{0, {"Cobertura Médica:", "", ""}}, Caso{2, {"Cobertura Médica:", "No tiene", ""}}}) {
        ejecutar(
            QStringLiteral("UPDATE [Pacientes] SET cobertura = %1, TelCelular = NULL").arg(caso.cobertura));
        v.verturnoseleccionado();
        EXPECT_EQ(lineas(v.turnoseleccionado).mid(3, 1), QStringList({"Nº Tel. Celular: NO TIENE"}));
        EXPECT_EQ(lineas(v.turnoseleccionado).mid(5, 3), caso.parte);
    }
    v.lista->asignarFila(2);
    v.lista->asignarFilaSel(2);
    v.verturnoseleccionado();
    EXPECT_TRUE(v.turnoseleccionado0->text().isEmpty());

    ejecutar(QStringLiteral("DELETE FROM [Pacientes] WHERE NroHC = 7"));
    v.verturnoseleccionado();
    EXPECT_EQ(v.turnoseleccionado->text(), QStringLiteral("\r\n\r\n\r\nPACIENTE\r\nELIMINADO DEL SISTEMA"));
    EXPECT_TRUE(v.turnoseleccionado->alignment() & Qt::AlignHCenter);
}

TEST_P(DetalleTurno, OrdenPendienteYColor) {
    const int usada = orden(1, 200, 2, 2);
    pago(usada, 50);
    const int id = turno(doctor_, en(kLunes, "09:00"), 7);
    agenda::agendas& v = elegir();
    EXPECT_EQ(
        lineas(v.turnoseleccionado2),
        QStringList({"Nº Orden: 1", "Fecha Orden: 01/02/2024", "Costo: $200,00", "Pagó: $50,00",
                     "Debe: $150,00", "Orden Entregada: Si", "Orden Autorizada: Si", "Total de Sesiones: 2",
                     "Sesiones Realizadas: 2", "Próximo Nº Sesión: No hay pendientes"}));
    EXPECT_EQ(color(v), kAlerta);

    pago(usada, 150);
    orden(2, 250000.05, 10, 3);
    v.verturnoseleccionado();
    EXPECT_EQ(lineas(v.turnoseleccionado2).mid(2, 1), QStringList({"Costo: $250.000,05"}));
    EXPECT_EQ(lineas(v.turnoseleccionado2).last(), QStringLiteral("Próximo Nº Sesión: 4ª"));
    EXPECT_EQ(color(v), kAlerta); // the new order is unpaid

    ejecutar(QStringLiteral("DELETE FROM [Pacientes Ordenes] WHERE numero = 2"));
    v.verturnoseleccionado();
    EXPECT_EQ(color(v), kNeutro);
    ejecutar(QStringLiteral("UPDATE [Pacientes Ordenes] SET entregada = 0"));
    agenda::turnos::eliminar(id); // deleted elsewhere: the pending order still shows red
    v.verturnoseleccionado();
    EXPECT_TRUE(v.turnoseleccionado0->text().isEmpty());
    EXPECT_TRUE(v.turnoseleccionado2->text().isEmpty());
    EXPECT_EQ(color(v), kAlerta);
}

// Payments in tenths add up to the cost to the cent, whatever their sum in binary fractions.
TEST_P(DetalleTurno, PagosEnDecimosSaldanLaOrden) {
    turno(doctor_, en(kLunes, "09:00"), 7);
    for (const auto& [costo, pagos] : {std::pair{0.6, 6}, std::pair{1.0, 10}}) {
        SCOPED_TRACE(pagos);
        ejecutar(QStringLiteral("DELETE FROM [Pacientes Ordenes]"));
        ejecutar(QStringLiteral("DELETE FROM [Pacientes Pagos]"));
        const int id = orden(1, costo, 1, 1);
        for (int i = 0; i < pagos; ++i)
            pago(id, 0.1);
        agenda::agendas& v = elegir();
        EXPECT_TRUE(v.turnoseleccionado2->text().isEmpty()) << v.turnoseleccionado2->text().toStdString();
        EXPECT_EQ(color(v), kNeutro);
    }
}

TEST_P(DetalleTurno, TurnoAtendidoConSuSesion) {
    const int id = orden(4, 100, 5, 1);
    const int sesion =
        agregar("Pacientes Sesiones", {{"NroPaci", 7}, {"idorden", id}, {"codigoautorizacion", ""}});
    const int t =
        turno(doctor_, en(kLunes, "09:00"), 7,
              {{"Atendido", core::valorverdadero}, {"idorden", id}, {"numesesion", 2}, {"idsesion", sesion}});
    agenda::agendas& v = elegir();
    EXPECT_EQ(lineas(v.turnoseleccionado2).mid(9),
              QStringList({"Nº Sesión: 2ª", "Nº Autorización: No ingresado."}));
    ejecutar(QStringLiteral("UPDATE [Pacientes Sesiones] SET codigoautorizacion = ' X9 ' WHERE id = %1")
                 .arg(sesion));
    v.verturnoseleccionado();
    EXPECT_EQ(lineas(v.turnoseleccionado2).last(), QStringLiteral("Nº Autorización: X9"));
    ejecutar(QStringLiteral("UPDATE [Agenda Turnos] SET idsesion = 0 WHERE id = %1").arg(t));
    v.verturnoseleccionado();
    EXPECT_EQ(lineas(v.turnoseleccionado2).last(), QStringLiteral("Nº Autorización: No encontrado."));
}

TEST_P(DetalleTurno, ObservacionSobreLlegoYAtendido) {
    turno(doctor_, en(kLunes, "09:00"), 7, {{"observacionestur", " traer estudios "}});
    agenda::agendas& v = elegir();
    v.resize(1300, 740);
    v.show();
    QCoreApplication::processEvents();
    const QRect celda = v.lista->visualRect(v.lista->model()->index(0, 5));
    v.lista_MouseMove(celda.center());
    EXPECT_TRUE(v.fraobserturno->isVisible());
    EXPECT_EQ(v.tituobserturno->text(), QStringLiteral("OBSERVACIONES DEL TURNO DE LA HORA 09:00"));
    EXPECT_EQ(v.obserturno->text(), QStringLiteral("traer estudios"));
    const int bajoFila = v.lista->viewport()->mapTo(&v, celda.bottomLeft()).y();
    EXPECT_GE(v.fraobserturno->y(), bajoFila);
    v.lista_MouseMove(v.lista->visualRect(v.lista->model()->index(0, 1)).center());
    EXPECT_FALSE(v.fraobserturno->isVisible());
    v.lista_MouseMove(v.lista->visualRect(v.lista->model()->index(1, 6)).center());
    EXPECT_FALSE(v.fraobserturno->isVisible());
}

// The refresh, with another workstation writing between two ticks.
TEST_P(DetalleTurno, RefrescoConOtraEstacion) {
    paciente(8, QStringLiteral("Gómez"), QStringLiteral("Eva"));
    const int bajo = turno(doctor_, en(kLunes, "09:20"), 7);
    turno(doctor_, en(kLunes, "09:20"), 8);
    const int solo = turno(doctor_, en(kLunes, "09:40"), 8);
    agenda::agendas& v = mostrar(doctor_, kLunes);
    ASSERT_EQ(v.lista->texto(3, 8), QStringLiteral("1")); // the extra row of 09:20
    const int filas = v.lista->filas();
    v.lista->asignarFila(5);
    v.lista->asignarFilaSel(5);
    v.verturnoseleccionado();
    const QString panel = v.turnoseleccionado->text();

    platform::db::Conexion otra(core::conexion.parametros());
    otra.ejecutar(
        QStringLiteral("INSERT INTO [Agenda Turnos] (NroHC, Fecha, Doctor, motivo, Atendido, llegado, "
                       "confirmado) VALUES (8, ?, ?, 0, 0, 0, ?)"),
        {Valor(en(kLunes, "09:00")), doctor_, core::valorverdadero});
    otra.ejecutar(
        QStringLiteral("INSERT INTO [Agenda Turnos] (NroHC, Fecha, Doctor, motivo, Atendido, llegado) "
                       "VALUES (7, ?, ?, 0, 0, 0)"),
        {Valor(en(kLunes, "09:40")), doctor_}); // needs a new row: not shown
    otra.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos] WHERE id = %1").arg(bajo));
    otra.ejecutar(QStringLiteral("UPDATE [Config] SET pagocaja = 1"));

    core::refrescaragenda = 0;
    v.tiempo_Timer();
    EXPECT_EQ(v.lista->datoFila(1), 0);
    EXPECT_EQ(v.tiempo->interval(), 10000);

    core::escribirsetup([](core::RegistroSetup& r) { r.intervaloagenda = 3; });
    core::refrescaragenda = 1;
    v.tiempo_Timer();
    EXPECT_EQ(v.tiempo->interval(), 3000);
    EXPECT_EQ(v.lista->datoFila(1), 8);
    EXPECT_EQ(v.lista->fondoCelda(1, 2), agenda::colores::kConfirmado);
    EXPECT_EQ(v.lista->datoFila(2), 8); // the other one moved up
    EXPECT_EQ(v.lista->texto(2, 8), QStringLiteral("0"));
    EXPECT_EQ(v.lista->filas(), filas - 1);
    EXPECT_EQ(v.lista->texto(3, 1), QStringLiteral("09:40"));
    EXPECT_EQ(v.lista->texto(3, 7).toInt(), solo);
    EXPECT_EQ(v.lista->texto(4, 1), QStringLiteral("10:00"));
    EXPECT_TRUE(v.lista->texto(0, 4).trimmed() == QStringLiteral("Importe $"));
    EXPECT_EQ(v.lista->fila(), 5);
    EXPECT_EQ(v.turnoseleccionado->text(), panel);

    otra.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos] WHERE id = %1 OR NroHC = 7").arg(solo));
    otra.ejecutar(QStringLiteral("UPDATE [Config] SET pagocaja = 0"));
    v.tiempo_Timer();
    EXPECT_EQ(v.lista->texto(3, 1), QStringLiteral("09:40"));
    EXPECT_EQ(v.lista->texto(3, 0), QStringLiteral("3"));
    EXPECT_EQ(v.lista->datoFila(3), 0);
    EXPECT_TRUE(v.lista->texto(3, 2).isEmpty());
    EXPECT_TRUE(v.lista->texto(0, 4).trimmed() == QStringLiteral("Saldo $"));
}

// Each tick repaints the marks, the cash column and the balance from what another workstation changed.
TEST_P(DetalleTurno, RefrescoRepintaMarcasCajaYSaldos) {
    struct Paso {
        const char* sentencia;
        QString importe;
        QString atendido;
        QColor fondo;
        QColor fondoImporte;
        const char* encabezado;
    };
    const QColor blanco(Qt::white);
    const QString conMarcas = QStringLiteral("200,00\r\n(M. PAGO)\r\n(COB. MED.)");
    const std::vector<Paso> pasos = {
        {"UPDATE [Config] SET versaldoanioactual = 1", "100,00", "NO", blanco, blanco, "Saldo $"},
        {"UPDATE [Agenda Turnos] SET llegado = -1, Atendido = -1", "100,00", "SI", agenda::colores::kAtendido,
         agenda::colores::kAtendido, "Saldo $"},
        {"UPDATE [Agenda Turnos] SET faltoturno = -1", "100,00", "SI", agenda::colores::kFalto,
         agenda::colores::kFalto, "Saldo $"},
        {"UPDATE [Config] SET pagocaja = 1", "200,00", "SI", agenda::colores::kFalto, agenda::colores::kFalto,
         "Importe $"},
        {"UPDATE [Caja] SET modopago2 = 5, idcoberturacaja = 3", conMarcas, "SI", agenda::colores::kFalto,
         agenda::colores::kMarcaPago, "Importe $"},
        {"UPDATE [Config] SET pagocaja = 0, versaldoanioactual = 0", "200,00", "SI", agenda::colores::kFalto,
         agenda::colores::kFalto, "Saldo $"},
    };
    const int anio = QDate::currentDate().year();
    agregar("Pacientes Ordenes", {{"NroPaci", 7}, {"costo", 100.0}, {"fecha", QDate(anio - 1, 6, 1)}});
    agregar("Pacientes Ordenes", {{"NroPaci", 7}, {"costo", 150.0}, {"fecha", QDate(anio, 1, 1)}});
    agregar(
        "Pacientes Pagos",
        {{"NroPaci", 7}, {"quien", QStringLiteral("P")}, {"importe", 50.0}, {"fecha", QDate(anio, 1, 1)}});
    agregar(
        "Pacientes Pagos",
        {{"NroPaci", 7}, {"quien", QStringLiteral("O")}, {"importe", 30.0}, {"fecha", QDate(anio, 1, 1)}});
    const int caja =
        agregar("Caja", {{"importe", 150.0}, {"importe2", 50.0}, {"modopago", 0}, {"modopago2", -1}});
    turno(doctor_, en(kLunes, "09:00"), 7, {{"idcaja", caja}});
    ejecutar(QStringLiteral("UPDATE [Config] SET pagocaja = 0, versaldoanioactual = 0"));
    agenda::agendas& v = mostrar(doctor_, kLunes);
    ASSERT_EQ(v.lista->texto(1, 4), QStringLiteral("200,00"));
    platform::db::Conexion otra(core::conexion.parametros());
    core::refrescaragenda = 1;
    for (const Paso& paso : pasos) {
        SCOPED_TRACE(paso.sentencia);
        otra.ejecutar(QString::fromLatin1(paso.sentencia));
        v.tiempo_Timer();
        EXPECT_EQ(v.lista->texto(1, 4), paso.importe);
        EXPECT_EQ(v.lista->texto(1, 6), paso.atendido);
        EXPECT_EQ(v.lista->fondoCelda(1, 2).name(), paso.fondo.name());
        EXPECT_EQ(v.lista->fondoCelda(1, 4).name(), paso.fondoImporte.name());
        EXPECT_EQ(v.lista->texto(0, 4).trimmed(), QString::fromUtf8(paso.encabezado));
    }
    EXPECT_TRUE(platform::dialogos::mostrados().empty());
}

TEST_P(DetalleTurno, LaSeleccionDebajoDelFinPasaALaUltimaFila) {
    const int tarde = turno(doctor_, en(kLunes, "17:30"), 7); // an over-booking row at the end
    agenda::agendas& v = mostrar(doctor_, kLunes);
    const int ultima = v.lista->filas() - 1;
    ASSERT_EQ(v.lista->texto(ultima, 7).toInt(), tarde);
    v.lista->asignarFila(ultima);
    v.lista->asignarFilaSel(ultima);
    platform::db::Conexion otra(core::conexion.parametros());
    otra.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos] WHERE id = %1").arg(tarde));
    core::refrescaragenda = 1;
    v.tiempo_Timer();
    EXPECT_EQ(v.lista->filas(), ultima);
    EXPECT_EQ(v.lista->fila(), ultima - 1);
    EXPECT_EQ(v.lista->filaSel(), ultima - 1);
    EXPECT_EQ(v.lista->columnaSel(), 6);
}

// A tick whose statement fails says so once, stops the refresh and leaves the grid usable.
TEST_P(DetalleTurno, UnRefrescoFallidoAvisaUnaVez) {
    turno(doctor_, en(kLunes, "09:00"), 7);
    agenda::agendas& v = mostrar(doctor_, kLunes);
    const int ultima = v.lista->filas() - 1;
    v.lista->asignarFila(ultima);
    v.lista->asignarFilaSel(ultima);
    ejecutar(QStringLiteral("DROP TABLE [Lista Motivos Consulta]"));
    platform::dialogos::usarGuion();
    core::refrescaragenda = 1;
    v.tiempo_Timer();
    ASSERT_EQ(platform::dialogos::mostrados().size(), 1u);
    EXPECT_EQ(platform::dialogos::mostrados().front().icono, platform::dialogos::Icono::Critico);
    EXPECT_EQ(core::refrescaragenda, 0);
    EXPECT_TRUE(v.lista->updatesEnabled());
    EXPECT_EQ(v.lista->fila(), ultima);
    v.tiempo_Timer();
    EXPECT_EQ(platform::dialogos::mostrados().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Motores, DetalleTurno, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
