// The insurer order entered with a booking: the order dialog on a copy of the booking dialog's
// hidden frame, and its recording by the booking's save.

#include "agenda/agendanuevoturno.h"
#include "agenda/agendaorden.h"
#include "agenda/entorno_agenda.h"
#include "consultations/elegirprac.h"
#include "core/costos.h"
#include "core/fechaselec.h"
#include "shell/sistema.h"
#include "support/otro_puesto.h"
#include "users/claves.h"

#include <QPalette>
#include <QTest>
#include <QTimer>

namespace {

using namespace prueba;
namespace dialogos = platform::dialogos;
using agenda::agendanuevoturno;
using agenda::agendaorden;

const QString kSinPermisoOrden = QStringLiteral(
    "El usuario que carga la orden no tiene permiso para ejecutar esta acción. Consulte con el "
    "Administrador del sistema para definir sus permisos de accesos.");

QString hoy() {
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// The main window as far as the booking uses it: the receipts it was asked to print.
struct Recibo {
    std::int32_t nrohc;
    QString detalle, texto;
    double importe;
    int clase;
};
std::vector<Recibo> recibos;

class SistemaDoble : public shell::sistema {
public:
    void imprimirrecibo(std::int32_t nrohc, const QString& detalle, const QString& detalle2, double importe,
                        int clase) override {
        recibos.push_back({nrohc, detalle, detalle2, importe, clase});
    }
};

class OrdenTurno : public EntornoAgenda {
protected:
    void SetUp() override {
        EntornoAgenda::SetUp();
        if (HasFatalFailure()) return;
        recibos.clear();
        doctor_ = medico(QStringLiteral("Ana Ruiz"));
        usuarioActivo(doctor_);
        paciente(7, QStringLiteral("PEREZ"), QStringLiteral("JUAN"));
        cobertura_ = agregar("Lista Coberturas", {{"nombre", QStringLiteral("OSDE")}, {"prioridad", 0}});
        config(QStringLiteral("bloquearcostos = NULL"));
        practica_ = agregar("Lista Nomenclador", {{"codigo", QStringLiteral("420101")},
                                                  {"nombre", QStringLiteral("Consulta médica")}});
    }
    void TearDown() override {
        core::descargarVentanas<agendaorden, agendanuevoturno, core::fechaselec>();
        for (int ranura = 1; ranura <= 6; ++ranura)
            if (auto* v = core::ventanas().buscar(QStringLiteral("elegirprac%1").arg(ranura))) v->descargar();
        if (core::Ventana* v = core::ventanas().buscar(QStringLiteral("sistema"))) v->descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        core::fabricarComo<shell::sistema, shell::sistema>();
        core::pausarcostos = 0;
        EntornoAgenda::TearDown();
    }

    static void config(const QString& asignaciones) {
        core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET ") + asignaciones);
    }

    // The booking dialog as the day view opens it, for patient 7.
    // The grid's selection presets no line.
    agendanuevoturno& reserva() {
        agenda::agendas& v = mostrar(doctor_, kLunes);
        v.nuevo_Click();
        agendanuevoturno& d = core::ventana<agendanuevoturno>();
        d.nrohc->Tag = QStringLiteral("7");
        d.listaturnos->limpiar();
        return d;
    }

    static agendaorden& abrir(agendanuevoturno& d) {
        d.orden_Click();
        agendaorden* o = core::cargada<agendaorden>();
        EXPECT_NE(o, nullptr);
        return *o;
    }

    static void elegir(platform::controles::Combo& lista, int id) {
        for (int i = 0; i < lista.cantidad(); ++i)
            if (lista.datoItem(i) == id) {
                lista.asignarIndice(i);
                return;
            }
        ADD_FAILURE() << "sin entrada " << id;
    }

    // Everything the acceptance needs, the costs typed.
    void completar(agendaorden& o) {
        elegir(*o.cobertura, cobertura_);
        o.entregadano->setChecked(true);
        o.autorizadano->setChecked(true);
        o.costo->setText(QStringLiteral("100"));
    }

    // The practice through the picker of slot 3.
    static void elegirpractica(agendaorden& o) {
        o.elegirpractica_Click();
        auto& picker = consultations::ventanaselegirprac(3);
        EXPECT_FALSE(o.isEnabled());
        picker.seleccionar_Click();
        EXPECT_TRUE(o.isEnabled());
    }

    static std::vector<QString> textos() {
        std::vector<QString> t;
        for (const auto& m : dialogos::mostrados())
            t.push_back(m.texto);
        return t;
    }

    static double existente(int id) {
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT existente FROM [Lista Stock] WHERE id = ") +
                                       QString::number(id));
        return rs.valor("existente").aDoble();
    }

    static int cuenta(const char* tabla) {
        platform::db::Registros rs(core::conexion, QStringLiteral("SELECT id FROM [%1]").arg(tabla));
        return rs.cantidad();
    }

    int doctor_ = 0;
    int cobertura_ = 0;
    int practica_ = 0;
};

TEST_P(OrdenTurno, PrimeraAperturaYNoPorDefecto) {
    struct Caso {
        const char* nombre;
        const char* bloquear; // `bloquearcostos`: "NULL" or a number
        int valoresdefecto;
        bool siguardado; // "Si" already kept in "Entregada:"
        bool no;         // "No" chosen where nothing was
        bool bloqueadas;
    };
    const std::vector<Caso> casos = {
        {"sin bloquear", "NULL", 1, false, false, false},
        {"bloquear 0", "0", 1, false, true, false},
        {"bloquear 1", "1", 1, false, true, true},
        {"un Si se queda", "0", 1, true, true, false},
        {"sin valores por defecto", "1", 0, false, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        config(QStringLiteral("bloquearcostos = %1, valoresdefecto = %2")
                   .arg(QString::fromLatin1(c.bloquear))
                   .arg(c.valoresdefecto));
        dialogos::usarGuion();
        agendanuevoturno& d = reserva();
        if (c.siguardado) d.entregadasi->setChecked(true);
        agendaorden& o = abrir(d);
        EXPECT_TRUE(dialogos::mostrados().empty()); // no question while filling
        EXPECT_EQ(o.fecha->text(), hoy());
        EXPECT_TRUE(o.opac1->isChecked());
        EXPECT_TRUE(o.oos1->isChecked());
        EXPECT_EQ(o.sesiones->texto(), QStringLiteral("0"));
        EXPECT_EQ(o.medico->datoItem(o.medico->indice()), doctor_);
        EXPECT_EQ(o.medico->texto(0), QStringLiteral("<Médico sin Identificar>"));
        EXPECT_EQ(o.usuariocarga->datoItem(o.usuariocarga->indice()), doctor_);
        EXPECT_EQ(o.usuariocarga->texto(0), QStringLiteral("<Usuario sin Identificar>"));
        EXPECT_TRUE(d.fecha1->text().isEmpty());
        EXPECT_EQ(o.entregadasi->isChecked(), c.siguardado);
        EXPECT_EQ(o.entregadano->isChecked(), c.no && !c.siguardado);
        EXPECT_EQ(o.autorizadano->isChecked(), c.no);
        EXPECT_EQ(o.costo->isReadOnly(), c.bloqueadas);
        EXPECT_EQ(o.costo_os->isReadOnly(), c.bloqueadas);
        EXPECT_FALSE(o.medico->bloqueado());
        EXPECT_FALSE(d.isEnabled());
        EXPECT_TRUE(o.isVisible());
        o.cancelar_Click();
        EXPECT_TRUE(d.isEnabled());
        core::descargarVentanas<agendanuevoturno>();
    }
}

TEST_P(OrdenTurno, ListasDelMarcoDeLaOrden) {
    medico(QStringLiteral("Beto Primero"), {{"prioridad", 5}});
    medico(QStringLiteral("Carla Sinsucursal"), {{"sucursal1", 0}});
    medico(QStringLiteral("Dina Secretaria"), {{"tipo", 1}});
    medico(QStringLiteral("Eli Agenda"), {{"tipo", 2}});
    agregar("Lista Derivadores", {{"nombre", QStringLiteral(" Zulema ")}, {"prioridad", 1}});
    agregar("Lista Derivadores", {{"nombre", QStringLiteral("Abel")}, {"prioridad", 0}});
    agregar("Lista Coberturas", {{"nombre", QStringLiteral("AMSA")}, {"prioridad", 0}});
    agregar("Lista Coberturas", {{"nombre", QStringLiteral("Zeta Salud")}, {"prioridad", 2}});
    const auto textos = [](const platform::controles::Combo& lista) {
        QStringList t;
        for (int i = 0; i < lista.cantidad(); ++i)
            t << lista.texto(i);
        return t;
    };
    agendanuevoturno& d = reserva();
    EXPECT_EQ(textos(*d.medico), (QStringList{"<Médico sin Identificar>", "Beto Primero", "Ana Ruiz"}));
    EXPECT_EQ(d.medico->datoItem(d.medico->indice()), doctor_);
    EXPECT_EQ(textos(*d.usuariocarga),
              (QStringList{"<Usuario sin Identificar>", "Beto Primero", "Ana Ruiz", "Dina Secretaria"}));
    EXPECT_EQ(d.usuariocarga->datoItem(d.usuariocarga->indice()), doctor_);
    EXPECT_EQ(textos(*d.derivado), (QStringList{"", "Zulema", "Abel"}));
    EXPECT_EQ(d.derivado->indice(), 0);
    EXPECT_EQ(textos(*d.cobertura), (QStringList{"", "Zeta Salud", "AMSA", "OSDE"}));
    EXPECT_EQ(d.cobertura->indice(), 0);
    EXPECT_EQ(textos(*d.planes), QStringList{"<Sin Plan>"});
    EXPECT_EQ(d.sesiones->cantidad(), 101);
    EXPECT_EQ(d.sesiones->indice(), 0);
    // An active user who is not listed leaves the no-value entry.
    usuarioActivo(9999);
    d.listarusuariosordenes();
    EXPECT_EQ(d.usuariocarga->indice(), 0);
}

TEST_P(OrdenTurno, SinVerOtrasConsultasElMedicoQuedaFijo) {
    core::conexion.ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET verotrasconsultas = 0"));
    agendaorden& o = abrir(reserva());
    EXPECT_TRUE(o.medico->bloqueado());
    EXPECT_EQ(o.medico->datoItem(o.medico->indice()), doctor_);
}

TEST_P(OrdenTurno, PreciosPorSesionesPlanYCobertura) {
    const int plan =
        agregar("Lista Planes", {{"idcobertura", cobertura_}, {"nombre", QStringLiteral("210")}});
    const int otra = agregar("Lista Coberturas", {{"nombre", QStringLiteral("PAMI")}, {"prioridad", 0}});
    for (auto [idplan, paciente, cobertura] : {std::tuple{0, 1000.0, 0.0}, std::tuple{plan, 300.0, 700.0}})
        agregar("Lista Precios", {{"idpractica", practica_},
                                  {"idobrasocial", cobertura_},
                                  {"idplan", idplan},
                                  {"usarporcentaje", 0},
                                  {"costopaciente", paciente},
                                  {"costocobertura", cobertura}});
    agendanuevoturno& d = reserva();
    agendaorden& o = abrir(d);
    elegir(*o.cobertura, cobertura_);
    EXPECT_TRUE(o.costo->text().isEmpty()); // no practice yet: nothing looked up
    EXPECT_FALSE(o.timercostos->isActive());

    elegirpractica(o);
    EXPECT_EQ(o.practica->text(), QStringLiteral("(420101) Consulta médica"));
    EXPECT_EQ(o.practica->Tag, QString::number(practica_));
    EXPECT_EQ(o.elegirpractica->Tag, QStringLiteral("420101"));
    EXPECT_EQ(o.costo->text(), QStringLiteral("1.000,00")); // index 0 multiplies by 1
    EXPECT_EQ(o.costo_os->text(), QStringLiteral("0,00"));

    o.sesiones->asignarIndice(4);
    EXPECT_EQ(o.costo->text(), QStringLiteral("4.000,00"));
    EXPECT_EQ(o.costo_os->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(o.timercostos->isActive());
    EXPECT_EQ(o.timercostos->interval(), 400);
    EXPECT_EQ(core::tickscostos, 0);
    o.timercostos_Timer();
    EXPECT_EQ(o.costo->palette().color(QPalette::Base), QColor(Qt::yellow));
    EXPECT_EQ(o.costo_os->palette().color(QPalette::Base), QColor(Qt::yellow));
    for (int i = 0; i < 9; ++i)
        o.timercostos_Timer();
    EXPECT_FALSE(o.timercostos->isActive());
    EXPECT_EQ(o.costo->palette().color(QPalette::Base), QColor(Qt::white));

    elegir(*o.planes, plan);
    EXPECT_EQ(o.costo->text(), QStringLiteral("1.200,00"));
    EXPECT_EQ(o.costo_os->text(), QStringLiteral("2.800,00"));
    // A coverage change goes back to "<Sin Plan>"; the other coverage has no price.
    elegir(*o.cobertura, otra);
    EXPECT_EQ(o.planes->indice(), 0);
    EXPECT_EQ(o.planes->cantidad(), 1);
    EXPECT_TRUE(o.costo->text().isEmpty());
    EXPECT_TRUE(o.costo_os->text().isEmpty());
    elegir(*o.cobertura, cobertura_);
    EXPECT_EQ(o.costo->text(), QStringLiteral("4.000,00"));
    o.cobertura->asignarIndice(0); // the no-value coverage changes no cost
    EXPECT_EQ(o.costo->text(), QStringLiteral("4.000,00"));
    elegir(*o.cobertura, cobertura_);

    // The grouped amounts pass the acceptance's number checks.
    o.entregadano->setChecked(true);
    o.autorizadano->setChecked(true);
    dialogos::usarGuion();
    o.aceptar_Click();
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(core::cargada<agendaorden>(), nullptr);
    EXPECT_EQ(d.costo->text(), QStringLiteral("4.000,00"));
    EXPECT_EQ(d.elegirpractica->Tag, QStringLiteral("420101"));
}

TEST_P(OrdenTurno, CostosBloqueadosSeLlenanPorLaBusqueda) {
    config(QStringLiteral("bloquearcostos = 1"));
    agregar("Lista Precios", {{"idpractica", practica_},
                              {"idobrasocial", cobertura_},
                              {"idplan", 0},
                              {"usarporcentaje", 0},
                              {"costopaciente", 50.0},
                              {"costocobertura", 25.5}});
    agendaorden& o = abrir(reserva());
    elegir(*o.cobertura, cobertura_);
    QTest::keyClicks(o.costo, QStringLiteral("12"));
    EXPECT_TRUE(o.costo->text().isEmpty());
    elegirpractica(o);
    o.sesiones->asignarIndice(2);
    EXPECT_EQ(o.costo->text(), QStringLiteral("100,00"));
    EXPECT_EQ(o.costo_os->text(), QStringLiteral("51,00"));
    // Without a price the boxes are emptied, and the order cannot be accepted.
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Precios]"));
    o.sesiones->asignarIndice(3);
    EXPECT_TRUE(o.costo->text().isEmpty());
    o.entregadano->setChecked(true);
    o.autorizadano->setChecked(true);
    dialogos::usarGuion();
    o.aceptar_Click();
    EXPECT_EQ(textos(), std::vector<QString>{
                            QStringLiteral("Debe ingresar el ' Costo de la Orden ' para el Paciente.")});
}

TEST_P(OrdenTurno, FiltrosDeTeclas) {
    agendaorden& o = abrir(reserva());
    const struct {
        QLineEdit* caja;
        const char* tecleado;
        const char* queda;
    } casos[] = {
        {o.costo, "1.5.3,a-", "1,53-"},         {o.costo_os, "-2,,7x", "-2,7"},   {o.pago, "-4.5b", "4,5"},
        {o.fecha, "1a/2-b3", "1/23"},           {o.fechaentrega, "3.1/x", "31/"}, {o.numero, "12/a3.", "123"},
        {o.fechaderivacion, "07/0e8", "07/08"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caja->objectName().toStdString());
        c.caja->clear();
        QTest::keyClicks(c.caja, QString::fromUtf8(c.tecleado));
        EXPECT_EQ(c.caja->text(), QString::fromUtf8(c.queda));
        QTest::keyClick(c.caja, Qt::Key_Backspace);
        EXPECT_EQ(c.caja->text(), QString::fromUtf8(c.queda).chopped(1));
    }
}

TEST_P(OrdenTurno, FechaDeHoyAlElegirSi) {
    agendaorden& o = abrir(reserva());
    dialogos::usarGuion({"Si", "No"});
    o.fechaentrega->setText(QStringLiteral("01/01/2020"));
    o.entregadasi->click();
    o.autorizadasi->click();
    o.entregadano->click(); // "No" asks nothing
    const auto& m = dialogos::mostrados();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].texto, QStringLiteral("¿Desea ingresar la fecha de hoy como Fecha de Entrega?"));
    EXPECT_EQ(m[0].titulo, QStringLiteral("Atención..."));
    EXPECT_EQ(m[0].icono, dialogos::Icono::Informacion);
    EXPECT_EQ(m[1].texto, QStringLiteral("¿Desea ingresar la fecha de hoy como Fecha de Autorización?"));
    EXPECT_EQ(o.fechaentrega->text(), hoy());
    EXPECT_TRUE(o.fechaautorizacion->text().isEmpty());
    dialogos::usarGuion();
    o.infosesiones_Click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Ayuda"));
    EXPECT_TRUE(dialogos::mostrados().front().texto.startsWith(QStringLiteral("Nº Sesiones: Es útil")));
    // Each calendar button hands its own box to the date picker.
    for (auto [boton, caja] : {std::pair{&agendaorden::modiffecha_Click, o.fecha},
                               std::pair{&agendaorden::modiffechaentrega_Click, o.fechaentrega},
                               std::pair{&agendaorden::modiffechaautorizacion_Click, o.fechaautorizacion},
                               std::pair{&agendaorden::modiffechaderivacion_Click, o.fechaderivacion}}) {
        (o.*boton)();
        auto* picker = core::cargada<core::fechaselec>();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->Tag, QStringLiteral("agendaorden"));
        EXPECT_EQ(picker->destino.data(), caja);
        core::descargarVentanas<core::fechaselec>();
    }
}

TEST_P(OrdenTurno, AceptarRevisaEnOrden) {
    agregar("Lista Derivadores", {{"nombre", QStringLiteral("Dr. Sosa")}, {"prioridad", 0}});
    const int borrado = medico(QStringLiteral("Zoe Borrada"));
    const int sinderecho = medico(QStringLiteral("Sin Derecho"), {{"accesoordenesagregar", 0}});
    struct Caso {
        const char* nombre;
        QString ajustes; // `Config`
        std::function<void(agendaorden&)> cambio;
        QString mensaje;
        QString titulo;
        const char* foco;
    };
    const QString atencion = QStringLiteral("Atención...");
    const QString aviso = QStringLiteral("Aviso...");
    const QString error = QStringLiteral("ERROR...");
    const std::vector<Caso> casos = {
        {"usuario borrado",
         {},
         [&](agendaorden& o) {
             elegir(*o.usuariocarga, borrado);
             core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Doctores] WHERE id = ") +
                                     QString::number(borrado));
         },
         QStringLiteral("El usuario que carga la orden ya no existe en el sistema."),
         atencion,
         "usuariocarga"},
        {"usuario sin derecho",
         {},
         [&](agendaorden& o) { elegir(*o.usuariocarga, sinderecho); },
         kSinPermisoOrden,
         atencion,
         "usuariocarga"},
        {"sin fecha",
         {},
         [](agendaorden& o) { o.fecha->setText(QStringLiteral("  ")); },
         QStringLiteral("Debe ingresar la Fecha de la Orden."),
         aviso,
         "fecha"},
        {"fecha mala",
         {},
         [](agendaorden& o) { o.fecha->setText(QStringLiteral("31/02/2026")); },
         QStringLiteral("ERROR en la Fecha de la Orden.\nEl Formato de Fecha debe ser dd/mm/aaaa"),
         QStringLiteral("ERROR en la fecha..."),
         "fecha"},
        {"sin medico",
         {},
         [](agendaorden& o) { o.medico->asignarIndice(0); },
         QStringLiteral("Debe seleccionar el ' Médico ' que atenderá la práctica de la orden."),
         error,
         "medico"},
        {"sin cobertura",
         {},
         [](agendaorden& o) { o.cobertura->asignarIndice(0); },
         QStringLiteral(
             "Debe indicar la ' Cobertura Médica ' del paciente que presenta la orden. En caso de que el "
             "paciente no tenga cobertura médica, se debe crear una con el nombre 'PARTICULAR' y "
             "seleccionarla cada vez que un paciente no disponga de cobertura médica y venga por su "
             "cuenta."),
         error,
         "cobertura"},
        {"sin entregada",
         {},
         [](agendaorden& o) { agenda::desmarcar(*o.entregadano->group()); },
         QStringLiteral("Debe indicar si fue Entregada la orden."),
         error,
         ""},
        {"sin autorizada",
         {},
         [](agendaorden& o) { agenda::desmarcar(*o.autorizadano->group()); },
         QStringLiteral("Debe indicar si fue Autorizada la orden."),
         error,
         ""},
        {"sin numero", QStringLiteral("forzarnumeorden = 1"), [](agendaorden&) {},
         QStringLiteral("Debe ingresar el número de la Orden."), aviso, "numero"},
        {"sin sesiones", QStringLiteral("forzarcantidadsesiones = 1"), [](agendaorden&) {},
         QStringLiteral("Debe indicar la cantidad de sesiones que se le realizarán al paciente."), aviso,
         "sesiones"},
        {"sin practica", QStringLiteral("forzarpractica = 1"), [](agendaorden&) {},
         QStringLiteral("Debe seleccionar la práctica que se le realizará al paciente."), aviso,
         "elegirpractica"},
        {"sin derivador", QStringLiteral("forzarderivador = 1"), [](agendaorden&) {},
         QStringLiteral("Debe indicar el médico derivador del paciente."), aviso, "derivado"},
        {"sin costo",
         {},
         [](agendaorden& o) { o.costo->clear(); },
         QStringLiteral("Debe ingresar el ' Costo de la Orden ' para el Paciente."),
         error,
         "costo"},
        {"costo no numero",
         {},
         [](agendaorden& o) { o.costo->setText(QStringLiteral("1.2.3,4,5")); },
         QStringLiteral(
             "El valor ingresado en el ' Costo de la Orden ' para el Paciente no es un número válido."),
         error,
         "costo"},
        {"costo os no numero",
         {},
         [](agendaorden& o) { o.costo_os->setText(QStringLiteral("x")); },
         QStringLiteral(
             "El valor ingresado en el ' Costo ' para la Cobertura Médica no es un número válido."),
         error,
         "costo_os"},
        {"entregada sin fecha",
         {},
         [](agendaorden& o) { o.entregadasi->setChecked(true); },
         QStringLiteral("Debe ingresar la Fecha de Entrega de la orden."),
         error,
         "fechaentrega"},
        {"fecha de entrega mala",
         {},
         [](agendaorden& o) { o.fechaentrega->setText(QStringLiteral("40/01/2026")); },
         QStringLiteral("ERROR en la Fecha de Entrega de la Orden.\nEl Formato de Fecha debe ser dd/mm/aaaa"),
         QStringLiteral("ERROR en la fecha..."),
         "fechaentrega"},
        {"autorizada sin fecha",
         {},
         [](agendaorden& o) { o.autorizadasi->setChecked(true); },
         QStringLiteral("Debe ingresar la Fecha de Autorización de la orden."),
         error,
         "fechaautorizacion"},
        {"fecha de derivacion mala",
         {},
         [](agendaorden& o) { o.fechaderivacion->setText(QStringLiteral("30/02/2026")); },
         QStringLiteral(
             "ERROR en la Fecha de Derivación de la Orden.\nEl Formato de Fecha debe ser dd/mm/aaaa"),
         QStringLiteral("ERROR en la fecha..."),
         "fechaderivacion"},
        {"pago no numero",
         {},
         [](agendaorden& o) { o.pago->setText(QStringLiteral("abc")); },
         QStringLiteral("El valor ingresado como ' Pago ' no es un número válido."),
         error,
         "pago"},
        {"pago cero",
         {},
         [](agendaorden& o) { o.pago->setText(QStringLiteral("0")); },
         QStringLiteral(
             "El valor ingresado como ' Pago ' debe ser mayor a cero. De lo contrario deje el campo en "
             "blanco."),
         error,
         "pago"},
        {"pago sin turno",
         {},
         [](agendaorden& o) { o.pago->setText(QStringLiteral("10")); },
         QStringLiteral("Debe indicar a que Turno del día corresponde el pago."),
         error,
         ""},
        {"sin usuario", QStringLiteral("forzarusuario = 1"),
         [](agendaorden& o) { o.usuariocarga->asignarIndice(0); },
         QStringLiteral("Debe indicar el usuario que registra la orden."), aviso, "usuariocarga"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        config(QStringLiteral("forzarnumeorden = 0, forzarcantidadsesiones = 0, forzarpractica = 0, "
                              "forzarderivador = 0, forzarusuario = 0, forzarusuarioclave = 0"));
        if (!c.ajustes.isEmpty()) config(c.ajustes);
        dialogos::usarGuion({"No", "No"});
        agendanuevoturno& d = reserva();
        agendaorden& o = abrir(d);
        completar(o);
        c.cambio(o);
        dialogos::usarGuion();
        o.aceptar_Click();
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        const auto& m = dialogos::mostrados().front();
        EXPECT_EQ(m.texto, c.mensaje);
        EXPECT_EQ(m.titulo, c.titulo);
        EXPECT_EQ(m.icono, dialogos::Icono::Critico);
        ASSERT_EQ(core::cargada<agendaorden>(), &o);
        if (*c.foco) {
            EXPECT_EQ(o.focusWidget() ? o.focusWidget()->objectName() : QString(),
                      QString::fromLatin1(c.foco));
        }
        EXPECT_TRUE(d.fecha1->text().isEmpty());
        core::descargarVentanas<agendaorden, agendanuevoturno>();
    }
}

TEST_P(OrdenTurno, AceptarCopiaAlTurnoYReabrirNoCambiaNada) {
    agregar("Lista Precios", {{"idpractica", practica_},
                              {"idobrasocial", cobertura_},
                              {"idplan", 0},
                              {"usarporcentaje", 0},
                              {"costopaciente", 10.0},
                              {"costocobertura", 20.0}});
    agendanuevoturno& d = reserva();
    agendaorden& o = abrir(d);
    elegirpractica(o);
    completar(o);
    o.numero->setText(QStringLiteral("55"));
    o.fechaentrega->setText(QStringLiteral("02/03/2026")); // "No" with a date keeps the date
    o.opac3->setChecked(true);
    o.cerrada->setChecked(true);
    o.observaciones->setPlainText(QStringLiteral("urgente"));
    o.costo_os->clear();
    dialogos::usarGuion();
    o.aceptar_Click();
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_TRUE(d.isEnabled());
    EXPECT_EQ(d.fecha1->text(), hoy());
    EXPECT_EQ(d.numero1->text(), QStringLiteral("55"));
    EXPECT_EQ(d.practica1->text(), QStringLiteral("(420101) Consulta médica"));
    EXPECT_EQ(d.costo_os->text(), QStringLiteral("0"));
    EXPECT_EQ(d.pago->text(), QStringLiteral("0"));
    EXPECT_EQ(d.fechaentrega->text(), QStringLiteral("02/03/2026"));
    EXPECT_TRUE(d.entregadano->isChecked());
    EXPECT_TRUE(d.opac3->isChecked());
    EXPECT_EQ(d.cobertura->datoItem(d.cobertura->indice()), cobertura_);

    // Prices changed meanwhile: a reopening shows what was accepted and looks nothing up.
    core::conexion.ejecutar(QStringLiteral("UPDATE [Lista Precios] SET costopaciente = 99"));
    agendaorden& otra = abrir(d);
    EXPECT_EQ(otra.costo->text(), QStringLiteral("100"));
    EXPECT_EQ(otra.practica->Tag, QString::number(practica_));
    EXPECT_EQ(otra.elegirpractica->Tag, QStringLiteral("420101"));
    EXPECT_FALSE(otra.timercostos->isActive());
    otra.aceptar_Click();
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(d.costo->text(), QStringLiteral("100"));
    EXPECT_EQ(d.elegirpractica->Tag, QStringLiteral("420101"));
    EXPECT_EQ(d.observaciones->toPlainText(), QStringLiteral("urgente"));
    EXPECT_TRUE(d.cerrada->isChecked());

    // "Cancelar" keeps the booking's order as it was.
    agendaorden& cancelada = abrir(d);
    cancelada.numero->setText(QStringLiteral("77"));
    cancelada.quitarpractica_Click();
    cancelada.cancelar_Click();
    EXPECT_EQ(d.numero->text(), QStringLiteral("55"));
    EXPECT_EQ(d.elegirpractica->Tag, QStringLiteral("420101"));

    d.quitarorden_Click();
    for (QLabel* rotulo : {d.fecha1, d.numero1, d.practica1})
        EXPECT_TRUE(rotulo->text().isEmpty());
    EXPECT_EQ(d.medico->indice(), 0);
    EXPECT_EQ(d.usuariocarga->indice(), 0);
    EXPECT_TRUE(d.opac1->isChecked());
    EXPECT_FALSE(d.entregadano->isChecked());
    agendaorden& nueva = abrir(d);
    EXPECT_EQ(nueva.fecha->text(), hoy());
    EXPECT_TRUE(nueva.costo->text().isEmpty());
    EXPECT_TRUE(nueva.costo_os->text().isEmpty());
}

TEST_P(OrdenTurno, ElDerechoEsDeQuienCargaYDeQuienUsaElPuesto) {
    const int colega = medico(QStringLiteral("Bea Colega"),
                              {{"claveusuario", users::cifrarclave(QStringLiteral("Secreta"))}});
    const int antigua = medico(QStringLiteral("Ceci Antigua"), {{"claveusuario", QStringLiteral("vieja")}});
    const int sinclave = medico(QStringLiteral("Dora Sinclave"), {{"claveusuario", QString()}});
    const int sinpagos = medico(QStringLiteral("Eva Sinpagos"), {{"accesopagosagregar", 0}});
    // The active user may not add orders; colleagues may.
    core::conexion.ejecutar(
        QStringLiteral("UPDATE [Lista Doctores] SET accesoordenesagregar = 0 WHERE id = ") +
        QString::number(doctor_));
    struct Caso {
        const char* nombre;
        bool clave; // forzarusuario and forzarusuarioclave
        int cargador;
        bool conpago;
        std::vector<QString> respuestas;
        std::vector<QString> vistos; // texts of the dialogs, in order
        bool aceptada;
    };
    const QString pide = QStringLiteral("Ingrese la Clave de Usuario para validar la operación: ");
    const QString mala = QStringLiteral("La clave de usuario que ingresó no es válida.");
    const QString sinpago = QStringLiteral(
        "El usuario que carga el pago no tiene permiso para ejecutar esta acción. Consulte con el "
        "Administrador del sistema para definir sus permisos de accesos.");
    const std::vector<Caso> casos = {
        {"activo sin derecho", false, 0, false, {}, {kSinPermisoOrden}, false},
        {"colega sin clave", false, colega, false, {}, {kSinPermisoOrden}, false},
        {"colega con clave", true, colega, false, {"Secreta"}, {pide}, true},
        {"clave mala y luego buena",
         true,
         colega,
         false,
         {"secreta", "Aceptar", "Secreta"},
         {pide, mala, pide},
         true},
        {"clave antigua", true, antigua, false, {"vieja"}, {pide}, true},
        {"respuesta vacia", true, colega, false, {""}, {pide}, false},
        {"cancelada", true, colega, false, {"Cancelar"}, {pide}, false},
        {"sin clave guardada", true, sinclave, false, {"x", "Aceptar", ""}, {pide, mala, pide}, false},
        {"pago sin derecho", true, sinpagos, true, {}, {sinpago}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        config(c.clave ? QStringLiteral("forzarusuario = 1, forzarusuarioclave = 1")
                       : QStringLiteral("forzarusuario = 0, forzarusuarioclave = 1"));
        dialogos::usarGuion();
        agendanuevoturno& d = reserva();
        agendaorden& o = abrir(d);
        completar(o);
        if (c.cargador)
            elegir(*o.usuariocarga, c.cargador);
        else
            o.usuariocarga->asignarIndice(0);
        if (c.conpago) {
            o.pago->setText(QStringLiteral("10"));
            o.turno2->setChecked(true);
        }
        dialogos::usarGuion(c.respuestas);
        o.aceptar_Click();
        EXPECT_EQ(textos(), c.vistos);
        EXPECT_EQ(core::cargada<agendaorden>() == nullptr, c.aceptada);
        EXPECT_EQ(d.fecha1->text().isEmpty(), !c.aceptada);
        core::descargarVentanas<agendaorden, agendanuevoturno>();
    }
}

// The recording through the booking's save, with an order of the practice 420101 by the
// professional, which uses 5 units of article A1 and 2 of article B2 (B2 kept by nobody).
TEST_P(OrdenTurno, LaReservaRegistraOrdenPagoYStock) {
    core::fabricarComo<shell::sistema, SistemaDoble>();
    auto& principal = core::ventana<shell::sistema>();
    principal.tiempo->stop();
    principal.timerbackup->stop();
    plantillaLunes(doctor_);
    turno(doctor_, en(kLunes, "09:20"), agenda::turnos::kBloqueado);
    agregar("Lista Usos",
            {{"nomencla", QStringLiteral("420101")}, {"producto", QStringLiteral("A1")}, {"cantidad", 5}});
    agregar("Lista Usos",
            {{"nomencla", QStringLiteral("420101")}, {"producto", QStringLiteral("B2")}, {"cantidad", 2}});
    const int otro = medico(QStringLiteral("Otro"));
    agregar("Lista Stock", {{"codigo", QStringLiteral("B2")}, {"doctorid", otro}, {"existente", 9}});
    const QString pocas =
        QStringLiteral("Las unidades existentes del Artículo A1 no alcanzan la cantidad necesaria "
                       "que necesita la Prestación, igualmente quedará registrada la operación.");
    const QString ninguna =
        QStringLiteral("No Hay unidades existentes del Artículo A1 que necesita la Prestación, "
                       "igualmente quedará registrada la operación.");
    const QString bloqueado = QStringLiteral("El o los siguientes turnos no se asignaron ya que corresponden "
                                             "a un horario bloqueado:\r\n\r\n02/03/2026 "
                                             "09:20\r\n");
    struct Caso {
        const char* nombre;
        bool actualizarstock;
        double existentes;
        QString pago;
        bool recibo;
        bool sinpractica;
        double quedan;
        std::vector<QString> mensajes;
        double importe;
        QString detalle, texto; // of the receipt
    };
    const QString practica = QStringLiteral("(420101) Consulta médica");
    const std::vector<Caso> casos = {
        {"pocas unidades",
         true,
         3,
         QStringLiteral("1234,5"),
         true,
         false,
         0,
         {pocas, bloqueado},
         1234.5,
         practica,
         QStringLiteral("1.234,50")},
        {"justas", true, 5, QStringLiteral("0"), true, false, 0, {bloqueado}, 0, {}, {}},
        {"ninguna", true, 0, QStringLiteral("10"), false, false, 0, {ninguna, bloqueado}, 10, {}, {}},
        {"sobran", true, 8, QStringLiteral("0"), false, false, 3, {bloqueado}, 0, {}, {}},
        {"sin llevar stock", false, 8, QStringLiteral("0"), false, false, 8, {bloqueado}, 0, {}, {}},
        {"sin practica",
         true,
         8,
         QStringLiteral("7"),
         true,
         true,
         8,
         {bloqueado},
         7,
         QStringLiteral("Consulta"),
         QStringLiteral("7,00")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        recibos.clear();
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Pacientes Ordenes]"));
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Pacientes Pagos]"));
        config(QStringLiteral("actualizarstock = ") +
               (c.actualizarstock ? QStringLiteral("1") : QStringLiteral("0")));
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Stock] WHERE codigo = 'A1'"));
        const int stock =
            agregar("Lista Stock",
                    {{"codigo", QStringLiteral("A1")}, {"doctorid", doctor_}, {"existente", c.existentes}});
        dialogos::usarGuion();
        agendanuevoturno& d = reserva();
        d.listaturnos->agregar(QStringLiteral("02/03/2026 a las 09:20")); // every time refused
        agendaorden& o = abrir(d);
        elegirpractica(o);
        completar(o);
        if (c.sinpractica) o.quitarpractica_Click();
        o.numero->setText(QStringLiteral("881"));
        o.sesiones->asignarIndice(3);
        o.costo->setText(QStringLiteral("1.500,25"));
        o.autorizadasi->setChecked(true);
        o.fechaautorizacion->setText(QStringLiteral("01/03/2026"));
        o.oos2->setChecked(true);
        o.pagaiva->setChecked(true);
        if (c.pago != QStringLiteral("0")) {
            o.pago->setText(c.pago);
            o.turno3->setChecked(true);
        }
        o.imprireci->setChecked(c.recibo || c.pago == QStringLiteral("0"));
        o.aceptar_Click();
        ASSERT_EQ(core::cargada<agendaorden>(), nullptr);
        dialogos::usarGuion();
        d.guardar_Click();
        EXPECT_EQ(textos(), c.mensajes);
        EXPECT_EQ(existente(stock), c.quedan);

        platform::db::Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Pacientes Ordenes]"));
        ASSERT_EQ(rs.cantidad(), 1);
        EXPECT_EQ(rs.valor("NroPaci").aEntero(), 7);
        EXPECT_EQ(rs.valor("fecha").aFecha().date(), QDate::currentDate());
        EXPECT_EQ(rs.valor("numero").aEntero(), 881);
        EXPECT_EQ(rs.valor("idpractica").aEntero(), c.sinpractica ? 0 : practica_);
        EXPECT_EQ(rs.valor("entregada").aEntero(), 0);
        EXPECT_EQ(rs.valor("autorizada").aEntero(), -1);
        EXPECT_EQ(rs.valor("sesiones").aEntero(), 3);
        EXPECT_EQ(rs.valor("pagaiva").aEntero(), 1);
        EXPECT_EQ(rs.valor("cerrada").aEntero(), 0);
        EXPECT_DOUBLE_EQ(rs.valor("costo").aDoble(), 1500.25);
        EXPECT_EQ(rs.valor("estado").aTexto(), QStringLiteral("A"));
        EXPECT_EQ(rs.valor("estado_os").aTexto(), QStringLiteral("F"));
        EXPECT_DOUBLE_EQ(rs.valor("costo_os").aDoble(), 0);
        EXPECT_EQ(rs.valor("iddoctor").aEntero(), doctor_);
        EXPECT_EQ(rs.valor("idobrasocial").aEntero(), cobertura_);
        EXPECT_EQ(rs.valor("idplan").aEntero(), 0);
        EXPECT_EQ(rs.valor("idusuariocarga").aEntero(), doctor_);
        EXPECT_TRUE(rs.valor("fechaentrega").esNulo());
        EXPECT_EQ(rs.valor("fechaautorizacion").aFecha().date(), QDate(2026, 3, 1));
        EXPECT_TRUE(rs.valor("fechaderivacion").esNulo());
        EXPECT_EQ(rs.valor("sucursal").aEntero(), 1);
        const auto idorden = rs.valor("id").aEntero();

        platform::db::Registros pagos(core::conexion, QStringLiteral("SELECT * FROM [Pacientes Pagos]"));
        if (c.pago == QStringLiteral("0")) {
            EXPECT_EQ(pagos.cantidad(), 0);
            EXPECT_TRUE(recibos.empty());
            continue;
        }
        ASSERT_EQ(pagos.cantidad(), 1);
        EXPECT_EQ(pagos.valor("idorden").aEntero(), idorden);
        EXPECT_EQ(pagos.valor("NroPaci").aEntero(), 7);
        EXPECT_EQ(pagos.valor("quien").aTexto(), QStringLiteral("P"));
        EXPECT_EQ(pagos.valor("turno").aEntero(), 3);
        EXPECT_EQ(pagos.valor("iddoctor").aEntero(), doctor_);
        EXPECT_EQ(pagos.valor("fecha").aFecha().date(), QDate::currentDate());
        EXPECT_DOUBLE_EQ(pagos.valor("importe").aDoble(), c.importe);
        ASSERT_EQ(recibos.size(), c.recibo ? 1u : 0u);
        if (c.recibo) {
            EXPECT_EQ(recibos[0].nrohc, 7);
            EXPECT_EQ(recibos[0].detalle, c.detalle);
            EXPECT_EQ(recibos[0].texto, c.texto);
            EXPECT_DOUBLE_EQ(recibos[0].importe, c.importe);
            EXPECT_EQ(recibos[0].clase, 0);
        }
    }
    EXPECT_EQ(cuenta("Agenda Turnos"), 1); // only the blocked slot
}

// A looked-up price wider than the cost box ("12.345,67" in eight characters) is kept whole and
// stored to the cent.
TEST_P(OrdenTurno, UnPrecioMasAnchoQueLaCajaSeGuardaEntero) {
    plantillaLunes(doctor_);
    turno(doctor_, en(kLunes, "09:20"), agenda::turnos::kBloqueado);
    agregar("Lista Precios", {{"idpractica", practica_},
                              {"idobrasocial", cobertura_},
                              {"idplan", 0},
                              {"usarporcentaje", 0},
                              {"costopaciente", 12345.67},
                              {"costocobertura", 98765.43}});
    dialogos::usarGuion();
    agendanuevoturno& d = reserva();
    d.listaturnos->agregar(QStringLiteral("02/03/2026 a las 09:20"));
    agendaorden& o = abrir(d);
    elegir(*o.cobertura, cobertura_);
    elegirpractica(o);
    EXPECT_EQ(o.costo->text(), QStringLiteral("12.345,67"));
    EXPECT_EQ(o.costo_os->text(), QStringLiteral("98.765,43"));
    o.entregadano->setChecked(true);
    o.autorizadano->setChecked(true);
    o.aceptar_Click();
    ASSERT_EQ(core::cargada<agendaorden>(), nullptr);
    EXPECT_EQ(d.costo->text(), QStringLiteral("12.345,67"));
    d.guardar_Click();
    platform::db::Registros rs(core::conexion,
                               QStringLiteral("SELECT costo, costo_os FROM [Pacientes Ordenes]"));
    ASSERT_EQ(rs.cantidad(), 1);
    EXPECT_DOUBLE_EQ(rs.valor("costo").aDoble(), 12345.67);
    EXPECT_DOUBLE_EQ(rs.valor("costo_os").aDoble(), 98765.43);
}

TEST_P(OrdenTurno, UnaFallaTrasLaOrdenNoDejaNada) {
    config(QStringLiteral("actualizarstock = 1"));
    plantillaLunes(doctor_);
    agregar("Lista Usos",
            {{"nomencla", QStringLiteral("420101")}, {"producto", QStringLiteral("A1")}, {"cantidad", 1}});
    const int stock =
        agregar("Lista Stock", {{"codigo", QStringLiteral("A1")}, {"doctorid", doctor_}, {"existente", 4}});
    // The database refuses every payment.
    if (core::dialectosql == 0)
        core::conexion.motor()->ejecutar(
            QStringLiteral("CREATE TRIGGER falla BEFORE INSERT ON \"Pacientes Pagos\" "
                           "BEGIN SELECT RAISE(ABORT, 'forzada'); END"),
            {});
    else
        ejecutarEnPostgres(
            core::conexion.parametros(),
            QStringLiteral("CREATE FUNCTION falla() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                           "RAISE EXCEPTION 'forzada'; END $$; CREATE TRIGGER falla BEFORE INSERT ON "
                           "\"pacientes pagos\" FOR EACH ROW EXECUTE FUNCTION falla()"));
    dialogos::usarGuion();
    agendanuevoturno& d = reserva();
    d.listaturnos->agregar(QStringLiteral("02/03/2026 a las 10:00"));
    agendaorden& o = abrir(d);
    elegirpractica(o);
    completar(o);
    o.pago->setText(QStringLiteral("5"));
    o.turno1->setChecked(true);
    o.aceptar_Click();
    dialogos::usarGuion();
    d.guardar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Error..."));
    EXPECT_EQ(cuenta("Pacientes Ordenes"), 0);
    EXPECT_EQ(cuenta("Pacientes Pagos"), 0);
    EXPECT_EQ(cuenta("Agenda Turnos"), 0);
    EXPECT_EQ(existente(stock), 4);
    EXPECT_TRUE(d.isVisible());
}

TEST_P(OrdenTurno, DosPuestosUsanElMismoArticulo) {
    config(QStringLiteral("actualizarstock = 1"));
    plantillaLunes(doctor_);
    agregar("Lista Usos",
            {{"nomencla", QStringLiteral("420101")}, {"producto", QStringLiteral("A1")}, {"cantidad", 2}});
    const int stock =
        agregar("Lista Stock", {{"codigo", QStringLiteral("A1")}, {"doctorid", doctor_}, {"existente", 10}});
    dialogos::usarGuion();
    agendanuevoturno& d = reserva();
    d.listaturnos->agregar(QStringLiteral("02/03/2026 a las 10:00"));
    agendaorden& o = abrir(d);
    elegirpractica(o);
    completar(o);
    o.aceptar_Click();
    // Another workstation takes 2 units of the same article and commits while this save runs.
    mientrasOtroPuestoEscribe(
        QStringLiteral("UPDATE [Lista Stock] SET existente = existente - 2 WHERE id = ?"), {stock},
        [&d] { d.guardar_Click(); });
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(existente(stock), 6);
}

INSTANTIATE_TEST_SUITE_P(Motores, OrdenTurno, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
