#include "agenda/entorno_agenda.h"
#include "core/impresion.h"
#include "core/visores.h"
#include "platform/db/conexion.h"
#include "support/pdf_prueba.h"

namespace {

using namespace prueba;
using platform::db::Registros;
namespace dialogos = platform::dialogos;

const QString kRayas41(41, u'-');

// The day's prints on a Monday of 09:00-12:00 and 15:00-17:00 in 20-minute slots: a booking and
// its extra row at 09:00, a blocked slot at 09:40, the afternoon separator, and an over-booking of
// a patient who no longer exists at 17:30.
class ImpresionDia : public EntornoAgenda {
protected:
    void SetUp() override {
        EntornoAgenda::SetUp();
        if (HasFatalFailure()) return;
        platform::informes::Informe::fijarCarpetaPredeterminada(qEnvironmentVariable("ORBELIA_PROGRAMA") +
                                                                QStringLiteral("/informes"));
        doctor_ = medico(QStringLiteral("Ana Ruiz"));
        usuarioActivo(doctor_);
        plantillaLunes(doctor_);
        const int os = agregar("Lista Coberturas", {{"nombre", QStringLiteral("OSDE")}});
        paciente(7, QStringLiteral("Pérez"), QStringLiteral("Juan"),
                 {{"Tel", QStringLiteral("4444")},
                  {"TelCelular", QStringLiteral("1555")},
                  {"DNI", QStringLiteral("20111222")},
                  {"Domicilio", QStringLiteral("Calle 1")},
                  {"numehistoria", QStringLiteral("HC-7")},
                  {"idcobertura", os},
                  {"NroOS", QStringLiteral("A-12")}});
        paciente(8, QStringLiteral("Gómez"), QStringLiteral("Eva"), {{"TelCelular", QStringLiteral("1666")}});
        motivo_ = agregar("Lista Motivos Consulta", {{"Motivo", QStringLiteral("Control")}});
    }

    void TearDown() override {
        core::descargarvisores();
        core::reporteactual.reset();
        platform::informes::Informe::fijarCarpetaPredeterminada({});
        EntornoAgenda::TearDown();
    }

    void diaCompleto() {
        const int caja =
            agregar("Caja", {{"importe", 1000.0}, {"importe2", 250.5}, {"modopago", 0}, {"modopago2", 5}});
        turno(doctor_, en(kLunes, "09:00"), 7,
              {{"idcaja", caja}, {"motivo", motivo_}, {"llegado", -1}, {"Atendido", -1}});
        turno(doctor_, en(kLunes, "09:00"), 8);
        turno(doctor_, en(kLunes, "09:40"), -111);
        turno(doctor_, en(kLunes, "17:30"), 404);
        config(QStringLiteral("pagocaja = 1"));
    }

    static void config(const QString& asignaciones) {
        core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET ") + asignaciones);
    }

    // The rows of `Imprimir2` in the order written, each the named columns joined by "|".
    static QStringList lineas(const QStringList& columnas) {
        QStringList filas;
        for (Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Imprimir2]")); !rs.fin();
             rs.moverSiguiente()) {
            QStringList celdas;
            for (const QString& c : columnas)
                celdas << rs[c].aTexto();
            filas << celdas.join(u'|');
        }
        return filas;
    }
    static QString encabezado(const char* columna) {
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Imprimir]"));
        rs.moverUltimo();
        return rs[columna].aTexto();
    }
    QString pdf() {
        const QString archivo = ruta(QStringLiteral("dia.pdf"));
        core::reporteactual->exportarPdf(archivo);
        return textoPdf(archivo);
    }
    static bool visorAbierto() { return core::ventanas().existe(QStringLiteral("ventanavisor3")); }
    static QStringList horas(std::initializer_list<const char*> lista) {
        QStringList h;
        for (const char* hora : lista)
            h << QString::fromLatin1(hora);
        return h;
    }

    int doctor_ = 0;
    int motivo_ = 0;
};

const QStringList kColumnasLista{"nrohc",  "impri1",     "impri2", "impri3",
                                 "impri8", "imprinume1", "impri6", "impri7"};

TEST_P(ImpresionDia, ListaDeTurnosComoLaGrilla) {
    diaCompleto();
    agenda::agendas& v = mostrar(doctor_, kLunes);
    ASSERT_EQ(v.lista->texto(1, 4), QStringLiteral("1.250,50\r\n(M. PAGO)"));
    v.imprimir_Click();
    EXPECT_TRUE(dialogos::mostrados().empty());

    const QStringList escritas = lineas(kColumnasLista);
    int conHora = 0;
    for (int f = 1; f < v.lista->filas(); ++f)
        conHora += v.lista->texto(f, 1).trimmed().isEmpty() ? 0 : 1;
    EXPECT_EQ(escritas.size(), conHora);
    EXPECT_EQ(escritas.size(), v.lista->filas() - 2); // all but the header and the separator
    EXPECT_EQ(escritas.mid(0, 4),
              QStringList({QStringLiteral("0|09:00|Pérez, Juan|OSDE\r\nNº A-12|Control|1250.5|SI|7"),
                           QStringLiteral("0|09:00|Gómez, Eva|||0|NO|8"), QStringLiteral("0|09:20||||||"),
                           QStringLiteral("0|09:40|==== NO SE ATIENDE ====||") + kRayas41 +
                               QStringLiteral("|0|---|")}));
    EXPECT_EQ(escritas.last(), QStringLiteral("0|17:30|PACIENTE ELIMINADO DEL SISTEMA|||0|NO|404"));
    EXPECT_EQ(escritas.filter(QStringLiteral("|15:00|")).size(), 1);

    EXPECT_EQ(encabezado("nrohc"), QStringLiteral("0"));
    EXPECT_EQ(encabezado("impri1"), QStringLiteral("FECHA: 02/03/2026"));
    EXPECT_EQ(encabezado("impri2"), QStringLiteral("Hora"));
    EXPECT_EQ(encabezado("impri3"), QStringLiteral("PROFESIONAL: ") + v.lisdocto->texto());
    EXPECT_EQ(encabezado("impri4"), QString());
    EXPECT_EQ(encabezado("impri6"), QStringLiteral("Importe $"));
    EXPECT_EQ(encabezado("impri8"), QStringLiteral("Nº ID"));

    ASSERT_TRUE(visorAbierto());
    EXPECT_EQ(core::ventanasvisor(3).windowTitle(), QStringLiteral("Listado de Turnos"));
    EXPECT_EQ(core::ventanasvisor(3).Tag, QStringLiteral("3"));
    EXPECT_FALSE(core::reporteactual->seccionOculta(2));
    EXPECT_TRUE(core::reporteactual->seccionOculta(3));
    const QString texto = pdf();
    for (const char* esperado : {"LISTADO DE TURNOS", "FECHA: 02/03/2026", "Importe $", "Pérez, Juan",
                                 "==== NO SE ATIENDE ====", "1.250,50", "PACIENTE ELIMINADO DEL SISTEMA"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // Without the options the patient cell keeps to its first line.
    EXPECT_TRUE(texto.contains(QStringLiteral("OSDE")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Nº A-12"))) << texto.toStdString();
}

TEST_P(ImpresionDia, OpcionesDelTextoDelPacienteYDelNumero) {
    struct Caso {
        const char* nombre;
        QString opciones;
        bool ocultarTelefonos;
        QString juan, eva, caption, numeroJuan, numeroLibre;
        bool crecen;
    };
    const QString juan = QStringLiteral("Pérez, Juan");
    const QString doc = QStringLiteral("\r\n    Nº Doc. 20111222");
    const std::vector<Caso> casos = {
        {"sin opciones", "imprimirturnos = 0, imprimirturnostel = 0, imprimirturnosdomi = 0, nuidhc = 0",
         false, juan, "Gómez, Eva", "Nº ID", "7", "", false},
        {"teléfonos y documento", "imprimirturnostel = 1, nuidhc = 1", false,
         juan + QStringLiteral("\r\n    Tel. 4444  /  Cel. 1555") + doc,
         QStringLiteral("Gómez, Eva\r\n    Cel. 1666"), "Nº H.C.", "HC-7", "", true},
        {"teléfonos ocultos", "imprimirturnostel = 1, nuidhc = 1", true, juan + doc, "Gómez, Eva", "Nº H.C.",
         "HC-7", "", true},
        {"domicilio", "imprimirturnostel = 0, imprimirturnosdomi = 1, nuidhc = 0", false,
         juan + QStringLiteral("\r\n    Domicilio: Calle 1"), "Gómez, Eva", "Nº ID", "7", "", true},
        {"afiliado", "imprimirturnos = 1, imprimirturnosdomi = 0", false, juan, "Gómez, Eva", "Nº ID", "7",
         "", true},
    };
    turno(doctor_, en(kLunes, "09:00"), 7);
    turno(doctor_, en(kLunes, "09:00"), 8);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        config(caso.opciones);
        core::conexion.ejecutar(
            QStringLiteral("UPDATE [Lista Doctores] SET ocultartelemail = ? WHERE id = ?"),
            {caso.ocultarTelefonos ? -1 : 0, doctor_});
        agenda::agendas& v = mostrar(doctor_, kLunes);
        v.imprimir_Click();
        const QStringList escritas = lineas({"impri2", "impri7"});
        ASSERT_GE(escritas.size(), 3);
        EXPECT_EQ(escritas[0], caso.juan + u'|' + caso.numeroJuan);
        EXPECT_EQ(escritas[1].section(u'|', 0, 0), caso.eva);
        EXPECT_EQ(escritas[2], QStringLiteral("|") + caso.numeroLibre);
        EXPECT_EQ(encabezado("impri8"), caso.caption);
        // The coverage and the patient's further lines print only where the fields grow.
        const QString texto = pdf();
        EXPECT_EQ(texto.contains(QStringLiteral("Nº A-12")) || texto.contains(QStringLiteral("Nº Doc.")) ||
                      texto.contains(QStringLiteral("Domicilio:")),
                  caso.crecen)
            << texto.toStdString();
    }
    EXPECT_TRUE(dialogos::mostrados().empty());
}

TEST_P(ImpresionDia, LibresSoloYElMismoVisor) {
    diaCompleto();
    agenda::agendas& v = mostrar(doctor_, kLunes);
    v.imprimir_Click();
    ASSERT_TRUE(visorAbierto());
    const core::ventanavisor* visor = &core::ventanasvisor(3);
    // What the grid shows counts, not what another workstation booked since.
    platform::db::Conexion otra(core::conexion.parametros());
    otra.ejecutar(
        QStringLiteral("INSERT INTO [Agenda Turnos] (NroHC, Fecha, Doctor, motivo, Atendido, llegado) "
                       "VALUES (8, ?, ?, 0, 0, 0)"),
        {Valor(en(kLunes, "09:20")), doctor_});
    config(QStringLiteral("nuidhc = 1"));
    v.imprimirlibres_Click();
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(lineas({"impri1"}), horas({"09:20", "10:00", "10:20", "10:40", "11:00", "11:20", "11:40",
                                         "15:00", "15:20", "15:40", "16:00", "16:20", "16:40"}));
    EXPECT_EQ(lineas({"imprinume1"}).join(QString()), QString()) << "free slots print no balance";
    EXPECT_EQ(encabezado("impri1"), QStringLiteral("FECHA: 02/03/2026"));
    EXPECT_EQ(encabezado("impri6"), QStringLiteral("Importe $"));
    EXPECT_EQ(encabezado("impri8"), QStringLiteral("Nº H.C."));
    EXPECT_EQ(&core::ventanasvisor(3), visor);
    EXPECT_EQ(visor->windowTitle(), QStringLiteral("Listado de Turnos Disponibles"));
    const QString texto = pdf();
    EXPECT_TRUE(texto.contains(QStringLiteral("16:40")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Pérez")));
    EXPECT_FALSE(texto.contains(QStringLiteral("0,00"))) << texto.toStdString();

    // A day without slots still shows its headings.
    agenda::agendas& martes = mostrar(doctor_, kLunes.addDays(1));
    ASSERT_EQ(martes.lista->filas(), 1);
    martes.imprimirlibres_Click();
    EXPECT_TRUE(lineas({"impri1"}).isEmpty());
    EXPECT_TRUE(pdf().contains(QStringLiteral("FECHA: 03/03/2026")));
}

// A line the scratch table refuses stops the print with the standard error box and no viewer.
TEST_P(ImpresionDia, UnErrorAlEscribirDetieneLaImpresion) {
    turno(doctor_, en(kLunes, "09:00"), 7);
    agenda::agendas& v = mostrar(doctor_, kLunes);
    v.lista->asignarTexto(1, 3, QString(300, u'x')); // wider than the column
    for (auto imprimir : {&agenda::agendas::imprimir_Click, &agenda::agendas::imprimirpagos_Click}) {
        dialogos::usarGuion();
        (v.*imprimir)();
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        EXPECT_EQ(dialogos::mostrados()[0].titulo, QStringLiteral("Error..."));
        EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Critico);
        EXPECT_TRUE(dialogos::mostrados()[0].texto.startsWith(u'('));
        EXPECT_FALSE(visorAbierto());
    }
}

// Another workstation's print in progress is neither read nor emptied.
TEST_P(ImpresionDia, DosEstacionesImprimenALaVez) {
    diaCompleto();
    platform::db::Conexion otra(core::conexion.parametros());
    otra.ejecutar(QStringLiteral("DELETE FROM [Imprimir2]"));
    otra.ejecutar(QStringLiteral("INSERT INTO [Imprimir2] (nrohc, impri1) VALUES (0, '23:59')"));
    agenda::agendas& v = mostrar(doctor_, kLunes);
    v.imprimirlibres_Click();
    EXPECT_FALSE(lineas({"impri1"}).contains(QStringLiteral("23:59")));
    EXPECT_FALSE(pdf().contains(QStringLiteral("23:59")));
    Registros suyas(otra, QStringLiteral("SELECT * FROM [Imprimir2]"));
    ASSERT_EQ(suyas.cantidad(), 1);
    EXPECT_EQ(suyas["impri1"].aTexto(), QStringLiteral("23:59"));
}

class PagosDia : public ImpresionDia {
protected:
    int caja(double importe, int modo, double importe2 = 0, int modo2 = -1, Campos otros = {}) {
        otros.emplace("importe", importe);
        otros.emplace("modopago", modo);
        otros.emplace("importe2", importe2);
        otros.emplace("modopago2", modo2);
        return agregar("Caja", otros);
    }
    void pagado(const char* hora, int nrohc, int idcaja) {
        turno(doctor_, en(kLunes, hora), nrohc, {{"idcaja", idcaja}, {"motivo", motivo_}});
    }
};

const QStringList kColumnasPagos{"impri1",     "impri2",     "impri8",     "impri6",     "imprinume1",
                                 "imprinume2", "imprinume3", "imprinume4", "imprinume5", "imprinume6",
                                 "imprinume7", "imprinume8", "imprinume9"};

TEST_P(PagosDia, ModosHonorariosYRecargos) {
    core::conexion.ejecutar(
        QStringLiteral("UPDATE [Lista Doctores] SET fijohonor = 20, porcenhonor = 50 WHERE id = ?"),
        {doctor_});
    config(QStringLiteral(
        "calcuhonorsolocaja = 0, recargocredito = 10, recargodebito = 10, recargomercadopago = 0"));
    pagado("09:00", 7, caja(100, 0, 150, 1));
    pagado("09:20", 8, caja(30, 4, 20, 4));
    pagado("10:00", 7, caja(40, 2, 60, 3));
    pagado("10:20", 8, caja(-25, 0, -10, 1));
    pagado("10:40", 7, caja(100, 5, 0, -1, {{"fijohonorcaja", 30.0}}));
    const int ultima = caja(0, 1);
    pagado("11:00", 8, ultima);
    pagado("11:20", 7, 0); // no cash movement
    turno(doctor_, en(kLunes, "11:40"), -111);
    turno(doctor_, en(kLunes, "17:30"), 404);
    agenda::agendas& v = mostrar(doctor_, kLunes);
    v.imprimirpagos_Click();
    EXPECT_TRUE(dialogos::mostrados().empty());
    const QStringList escritas = lineas(kColumnasPagos);
    const QString sinDinero = QStringLiteral("|0|0|0|0|0|0|0|0|0");
    EXPECT_EQ(escritas.mid(0, 9),
              QStringList({QStringLiteral("09:00|Pérez Juan|Control|NO|100|150|0|0|0|0|-20|50|115"),
                           QStringLiteral("09:20|Gómez Eva|Control|NO|0|0|50|0|0|0|-20|50|15"),
                           QStringLiteral("09:40|||") + sinDinero,
                           QStringLiteral("10:00|Pérez Juan|Control|NO|0|0|0|0|100|0|-20|50|40"),
                           QStringLiteral("10:20|Gómez Eva|Control|NO|-25|-10|0|0|0|0|0|0|0"),
                           QStringLiteral("10:40|Pérez Juan|Control|NO|0|0|0|100|0|0|-30|50|35"),
                           QStringLiteral("11:00|Gómez Eva|Control|NO|0|0|0|0|0|0|-20|50|-10"),
                           QStringLiteral("11:20|Pérez Juan|Control|NO") + sinDinero,
                           QStringLiteral("11:40|= NO SE ATIENDE =|") + kRayas41 + QStringLiteral("|---") +
                               sinDinero}));
    EXPECT_EQ(escritas.last(), QStringLiteral("17:30|PACIENTE ELIMINADO||NO") + sinDinero);
    EXPECT_EQ(encabezado("impri6"), QStringLiteral("Paciente"));
    EXPECT_EQ(encabezado("impri7"), QStringLiteral("Motivo"));
    EXPECT_EQ(encabezado("impri8"), QStringLiteral("15"));
    EXPECT_EQ(encabezado("impri9"), QStringLiteral("5"));
    EXPECT_EQ(encabezado("impri10"), QString());
    EXPECT_EQ(core::ventanasvisor(3).windowTitle(), QStringLiteral("Listado de Turnos"));
    EXPECT_TRUE(core::reporteactual->campoOculto(QStringLiteral("Text3")));
    EXPECT_TRUE(core::reporteactual->campoOculto(QStringLiteral("Recuentodeimpri11")));
    QString texto = pdf();
    for (const char* esperado : {"LISTADO DE PAGOS DE TURNOS", "PROFESIONAL:", "Pérez Juan",
                                 "= NO SE ATIENDE =", "115,00", "-25,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Cantidad de Turnos")));
    core::reporteactual->mostrarCampo(QStringLiteral("Text3"));
    core::reporteactual->mostrarCampo(QStringLiteral("Recuentodeimpri11"));
    texto = pdf();
    EXPECT_TRUE(texto.contains(QStringLiteral("Cantidad de Turnos:")));
    EXPECT_TRUE(texto.contains(QString::number(escritas.size())));

    // Five more on credit card make the surcharge 15,50; only the movement's own values count then.
    core::conexion.ejecutar(QStringLiteral("UPDATE [Caja] SET importe = 5 WHERE id = ?"), {ultima});
    config(QStringLiteral("calcuhonorsolocaja = 1"));
    v.imprimirpagos_Click();
    EXPECT_EQ(encabezado("impri8"), QStringLiteral("15,50"));
    const QStringList soloCaja = lineas({"imprinume7", "imprinume8", "imprinume9"});
    EXPECT_EQ(soloCaja[0], QStringLiteral("0|0|0"));
    EXPECT_EQ(soloCaja[5], QStringLiteral("-30|0|0"));
}

TEST_P(PagosDia, QuienPuedeVerLosPagos) {
    struct Caso {
        const char* nombre;
        int nomostrarsaldos;
        bool secretaria;
        bool usuarioValido;
        QString mensaje; // empty: it prints
    };
    const QString medicos = QStringLiteral(
        "No tiene permiso para ejecutar esta acción. Los médicos no pueden ver los pagos en Caja.");
    const QString usuario = QStringLiteral("Defina un Usuario Activo válido desde la ventana Configuración.");
    const std::vector<Caso> casos = {
        {"profesional sin permiso", 1, false, true, medicos},
        {"secretaria", 1, true, true, {}},
        {"profesional sin restricción", 0, false, true, {}},
        {"usuario inexistente", 0, false, false, usuario},
    };
    const int secretaria = medico(QStringLiteral("Sara"), {{"tipo", 1}, {"medisecre", doctor_}});
    pagado("09:00", 7, caja(100, 0));
    agenda::agendas& v = mostrar(doctor_, kLunes);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        config(QStringLiteral("nomostrarsaldos = %1").arg(caso.nomostrarsaldos));
        usuarioActivo(!caso.usuarioValido ? 9999 : caso.secretaria ? secretaria : doctor_);
        core::descargarvisores();
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Imprimir2]"));
        dialogos::usarGuion();
        v.imprimirpagos_Click();
        if (caso.mensaje.isEmpty()) {
            EXPECT_TRUE(dialogos::mostrados().empty());
            EXPECT_TRUE(visorAbierto());
            EXPECT_FALSE(lineas({"impri1"}).isEmpty());
            continue;
        }
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        EXPECT_EQ(dialogos::mostrados()[0].texto, caso.mensaje);
        EXPECT_EQ(dialogos::mostrados()[0].titulo, QStringLiteral("Atención..."));
        EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Critico);
        EXPECT_FALSE(visorAbierto());
        EXPECT_TRUE(lineas({"impri1"}).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, ImpresionDia, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);
INSTANTIATE_TEST_SUITE_P(Motores, PagosDia, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
