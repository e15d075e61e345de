// The session dialog the attended mark opens: what it offers, what "Si" writes, its refusals and how
// every way of closing hands the appointment book back.

#include "agenda/agendastodas.h"
#include "agenda/entorno_agenda.h"
#include "billing/nuevasesion.h"
#include "core/derechos.h"
#include "core/visores.h"
#include "platform/informes/informe.h"
#include "shell/sistema.h"
#include "users/claves.h"

#include <QTimer>
#include <functional>

namespace {

using namespace prueba;
namespace dialogos = platform::dialogos;
using platform::db::Registros;

// Records the day view's refreshes the dialog asks for, and runs them.
class agendasRefrescos : public agenda::agendas {
public:
    void verturnoseleccionado() override {
        llamadas << QStringLiteral("verturnoseleccionado");
        agendas::verturnoseleccionado();
    }
    void listarturnos() override {
        llamadas << QStringLiteral("listarturnos");
        agendas::listarturnos();
    }
    inline static QStringList llamadas;
};

class NuevaSesion : public EntornoAgenda {
protected:
    void SetUp() override {
        EntornoAgenda::SetUp();
        core::fabricarComo<agenda::agendas, agendasRefrescos>();
        doctor_ = medico(QStringLiteral("Ana Ruiz"), {{"prioridad", 1}});
        otro_ = medico(QStringLiteral("Beto Sanz"), {{"accesopagosagregar", -1}});
        medico(QStringLiteral("Ciro Paz"), {{"sucursal1", 0}});
        secretaria_ = medico(QStringLiteral("Dora Vidal"),
                             {{"tipo", 1}, {"accesoatenderturno", -1}, {"accesopagosagregar", -1}});
        medico(QStringLiteral("Eva Gil"), {{"tipo", 2}});
        usuarioActivo(secretaria_);
        plantillaLunes(doctor_);
        paciente(9, QStringLiteral("Paz"), QStringLiteral("Eva"));
        turno_ = turno(doctor_, en(kLunes, "09:00"), 9, {{"llegado", -1}});
        practica_ = agregar("Lista Nomenclador", {{"codigo", QStringLiteral("250101")},
                                                  {"nombre", QStringLiteral("Kinesiología")}});
        orden_ = agregar("Pacientes Ordenes", {{"NroPaci", 9},
                                               {"cerrada", 0},
                                               {"sesiones", 5},
                                               {"fecha", QDate(2026, 1, 5)},
                                               {"numero", 77},
                                               {"idpractica", practica_}});
        for (int i = 0; i < 3; ++i)
            agregar("Pacientes Sesiones", {{"NroPaci", 9}, {"idorden", orden_}});
    }
    void TearDown() override {
        core::descargarVentanas<billing::nuevasesion, agenda::agendastodas>();
        core::descargarvisores();
        if (core::Ventana* v = core::ventanas().buscar(QStringLiteral("sistema"))) v->descargar();
        EntornoAgenda::TearDown();
        core::registrarVentana(QString::fromUtf8(agenda::agendas::nombreVentana),
                               [] { return new agenda::agendas; });
        platform::informes::Informe::fijarCarpetaPredeterminada({});
        agendasRefrescos::llamadas.clear();
    }

    // The day view on the appointment, marked attended from it: the dialog that opens.
    billing::nuevasesion& abrir() {
        core::descargarVentanas<billing::nuevasesion>();
        agenda::agendas& v = mostrar(doctor_, kLunes);
        v.setEnabled(true);
        v.lista->asignarFila(1);
        dialogos::usarGuion();
        core::refrescaragenda = 1;
        v.sinoatendido_Click();
        agendasRefrescos::llamadas.clear();
        auto* s = core::cargada<billing::nuevasesion>();
        if (s == nullptr) throw std::runtime_error("the session dialog did not open");
        return *s;
    }

    static QStringList textos() {
        QStringList t;
        for (const auto& m : dialogos::mostrados())
            t << m.titulo + u'|' + m.texto;
        return t;
    }
    static QStringList entradas(const platform::controles::Combo& lista) {
        QStringList t;
        for (int i = 0; i < lista.cantidad(); ++i)
            t << lista.texto(i);
        return t;
    }
    static int cantidad(const char* tabla) {
        Registros rs(core::conexion, QStringLiteral("SELECT COUNT(*) AS n FROM [%1]").arg(tabla));
        return static_cast<int>(rs.valor("n").aEntero());
    }
    static Registros ultima(const char* tabla) {
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [%1] ORDER BY id DESC").arg(tabla));
        return rs;
    }
    static int indiceDe(const platform::controles::Combo& lista, int dato) {
        for (int i = 0; i < lista.cantidad(); ++i)
            if (lista.datoItem(i) == dato) return i;
        return -1;
    }

    int doctor_ = 0;
    int otro_ = 0;
    int secretaria_ = 0;
    int turno_ = 0;
    int practica_ = 0;
    int orden_ = 0;
};

TEST_P(NuevaSesion, ElAtendidoLaAbreLlenaYCadaCierreDevuelveLaAgenda) {
    // Requiring an order with sessions to do lets this one through.
    core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET atenderconsesiones = 1"));
    for (const char* cierre : {"no", "cerrar"}) {
        SCOPED_TRACE(cierre);
        billing::nuevasesion& s = abrir();
        agenda::agendas& v = ventana();
        EXPECT_TRUE(s.isVisible());
        EXPECT_FALSE(v.isEnabled());
        EXPECT_EQ(core::refrescaragenda, 0);
        EXPECT_EQ(s.windowTitle(), QStringLiteral("Registrar Nueva Sesión"));
        EXPECT_EQ(s.Tag, QStringLiteral("1"));
        EXPECT_EQ(s.idtur->text(), QString::number(turno_));
        EXPECT_EQ(s.nropa->text(), QStringLiteral("9"));
        ASSERT_EQ(s.lisorden->cantidad(), 1);
        EXPECT_EQ(s.lisorden->indice(), 0);
        EXPECT_EQ(s.lisorden->datoItem(0), orden_);
        EXPECT_EQ(s.lisorden->texto(0),
                  QStringLiteral("Nº Orden:  77     -     Fecha: 05/01/2026     -     "
                                 "Práctica: (250101) Kinesiología...     -     Sesiones "
                                 "Pendientes: 2"));
        // Professionals and collectors of some branch, by priority then name; no branch and `tipo` 2 left
        // out; the day view's professional and the active user chosen.
        EXPECT_EQ(entradas(*s.lisdocto), (QStringList{"<Médico sin Identificar>", "Ana Ruiz", "Beto Sanz"}));
        EXPECT_EQ(s.lisdocto->indice(), 1);
        EXPECT_EQ(entradas(*s.usuariocarga),
                  (QStringList{"<Usuario sin Identificar>", "Ana Ruiz", "Beto Sanz", "Dora Vidal"}));
        EXPECT_EQ(s.usuariocarga->indice(), 3);
        EXPECT_EQ(s.lista->cantidad(), 1);
        EXPECT_EQ(s.lista->texto(0), QStringLiteral("No se encontraron turnos."));
        EXPECT_TRUE(s.opcimodoe->isChecked());
        for (int i = 1; i <= 5; ++i)
            EXPECT_FALSE(s.turno[i]->isChecked()) << i;
        EXPECT_TRUE(s.imprireci->isChecked());
        // The mark does not wait for the answer.
        EXPECT_EQ(platform::db::Registros(core::conexion,
                                          QStringLiteral("SELECT Atendido FROM [Agenda Turnos] WHERE id = ?"),
                                          {turno_})
                      .valor("Atendido")
                      .aEntero(),
                  -1);

        if (std::string_view(cierre) == "no")
            s.no->click();
        else
            s.close();
        EXPECT_EQ(core::cargada<billing::nuevasesion>(), nullptr);
        EXPECT_TRUE(v.isEnabled());
        EXPECT_EQ(core::refrescaragenda, 1);
        EXPECT_EQ(cantidad("Pacientes Sesiones"), 3);
        EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
        core::conexion.ejecutar(QStringLiteral("UPDATE [Agenda Turnos] SET Atendido = 0"));
    }
}

TEST_P(NuevaSesion, UnaFallaAlLlenarlaDevuelveLaAgenda) {
    agenda::agendas& v = mostrar(doctor_, kLunes);
    v.lista->asignarFila(1);
    // The professionals' list can no longer be read.
    core::conexion.ejecutar(QStringLiteral("ALTER TABLE [Lista Doctores] DROP COLUMN prioridad"));
    dialogos::usarGuion();
    core::refrescaragenda = 1;
    v.sinoatendido->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Error..."));
    EXPECT_EQ(core::cargada<billing::nuevasesion>(), nullptr);
    EXPECT_TRUE(v.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 1);
    EXPECT_EQ(agenda::turnos::leer(turno_).valor("Atendido").aEntero(), 0);
}

TEST_P(NuevaSesion, SiSinPagoRegistraLaSesionYEnlazaElTurno) {
    billing::nuevasesion& s = abrir();
    s.lisdocto->asignarIndice(indiceDe(*s.lisdocto, otro_));
    s.codigoautorizacion->setText(QStringLiteral("  AB-12  "));
    s.si->click();
    EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
    EXPECT_EQ(core::cargada<billing::nuevasesion>(), nullptr);
    EXPECT_TRUE(ventana().isEnabled());
    EXPECT_EQ(core::refrescaragenda, 1);
    EXPECT_EQ(agendasRefrescos::llamadas, QStringList{"verturnoseleccionado"});

    ASSERT_EQ(cantidad("Pacientes Sesiones"), 4);
    Registros sesion = ultima("Pacientes Sesiones");
    EXPECT_EQ(sesion.valor("NroPaci").aEntero(), 9);
    EXPECT_EQ(sesion.valor("idorden").aEntero(), orden_);
    EXPECT_EQ(sesion.valor("fecha").aFecha(), en(kLunes, "09:00"));
    EXPECT_EQ(sesion.valor("codigoautorizacion").aTexto(), QStringLiteral("AB-12"));
    EXPECT_EQ(sesion.valor("iddoctor").aEntero(), otro_);
    Registros cita = agenda::turnos::leer(turno_);
    EXPECT_EQ(cita.valor("idorden").aEntero(), orden_);
    EXPECT_EQ(cita.valor("numesesion").aEntero(), 4);
    EXPECT_EQ(cita.valor("idsesion").aEntero(), sesion.valor("id").aEntero());
    EXPECT_EQ(cantidad("Pacientes Pagos"), 0);
    // The order is left as it was, with no limit on its sessions.
    Registros orden(core::conexion, QStringLiteral("SELECT * FROM [Pacientes Ordenes] WHERE id = ?"),
                    {orden_});
    EXPECT_EQ(orden.valor("cerrada").aEntero(), 0);
    EXPECT_EQ(orden.valor("sesiones").aEntero(), 5);
}

TEST_P(NuevaSesion, SiConPagoLoRegistraImprimeElReciboYRelistaElDia) {
    platform::informes::Informe::fijarCarpetaPredeterminada(qEnvironmentVariable("ORBELIA_PROGRAMA") +
                                                            QStringLiteral("/informes"));
    // The main window prints the receipt; its closing must not copy the test database anywhere.
    core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET hacerbackupautomatico = 0"));
    auto& principal = core::ventana<shell::sistema>();
    principal.tiempo->stop();
    principal.timerbackup->stop();
    const int sinPractica = agregar(
        "Pacientes Ordenes",
        {{"NroPaci", 9}, {"cerrada", 0}, {"sesiones", 2}, {"fecha", QDate(2026, 2, 1)}, {"idpractica", 999}});
    struct Caso {
        int orden;
        QString concepto;
    };
    for (const Caso& caso : {Caso{orden_, QStringLiteral("(250101) Kinesiología")},
                             Caso{sinPractica, QStringLiteral("Consulta")}}) {
        SCOPED_TRACE(caso.concepto.toStdString());
        core::conexion.ejecutar(QStringLiteral("UPDATE [Agenda Turnos] SET Atendido = 0"));
        billing::nuevasesion& s = abrir();
        s.lisorden->asignarIndice(indiceDe(*s.lisorden, caso.orden));
        s.pago->setText(QStringLiteral("1.234,50"));
        s.turno[2]->setChecked(true);
        s.opcimodotd->setChecked(true);
        s.usuariocarga->asignarIndice(indiceDe(*s.usuariocarga, otro_));
        s.numerofactura->setText(QStringLiteral(" F-1 "));
        s.numerobono->setText(QStringLiteral(" B-2 "));
        s.si->click();
        EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
        EXPECT_EQ(core::cargada<billing::nuevasesion>(), nullptr);
        // The listing refreshes the panel once more on its own.
        EXPECT_EQ(agendasRefrescos::llamadas.mid(0, 2),
                  (QStringList{"verturnoseleccionado", "listarturnos"}));

        Registros pago = ultima("Pacientes Pagos");
        ASSERT_FALSE(pago.fin());
        EXPECT_EQ(pago.valor("NroPaci").aEntero(), 9);
        EXPECT_EQ(pago.valor("idorden").aEntero(), caso.orden);
        EXPECT_EQ(pago.valor("fecha").aFecha(), en(kLunes, "09:00"));
        EXPECT_DOUBLE_EQ(pago.valor("importe").aDoble(), 1234.5);
        EXPECT_EQ(pago.valor("quien").aTexto(), QStringLiteral("P"));
        EXPECT_EQ(pago.valor("iddoctor").aEntero(), otro_);
        EXPECT_EQ(pago.valor("modopagoorden").aEntero(), 4);
        EXPECT_EQ(pago.valor("turno").aEntero(), 2);
        EXPECT_EQ(pago.valor("numerofactura").aTexto(), QStringLiteral("F-1"));
        EXPECT_EQ(pago.valor("numerobono").aTexto(), QStringLiteral("B-2"));
        EXPECT_EQ(pago.valor("sucursal").aEntero(), 1);

        Registros recibo(core::conexion, QStringLiteral("SELECT * FROM [Imprimir]"));
        recibo.moverUltimo();
        EXPECT_EQ(recibo.valor("nrohc").aEntero(), 9);
        EXPECT_EQ(recibo.valor("imprihc").aTexto(), caso.concepto);
        EXPECT_EQ(recibo.valor("imprihc2").aTexto(), QStringLiteral("1.234,50"));
        core::descargarvisores();
    }
    EXPECT_EQ(cantidad("Pacientes Pagos"), 2);
}

TEST_P(NuevaSesion, SusNegativasNoEscribenNada) {
    const QString atencion = QStringLiteral("Atención...|");
    const QString sinSucursal =
        atencion + QStringLiteral("El usuario o profesional seleccionado no corresponde a ninguna sucursal. "
                                  "¿Desea continuar con el proceso?");
    using Preparar = std::function<void(billing::nuevasesion&)>;
    const auto conPago = [this](const QString& importe, bool turno, int cobra) {
        return [=, this](billing::nuevasesion& s) {
            s.pago->setText(importe);
            if (turno) s.turno[1]->setChecked(true);
            s.usuariocarga->asignarIndice(cobra < 0 ? 0 : indiceDe(*s.usuariocarga, cobra));
        };
    };
    struct Caso {
        const char* nombre;
        Preparar preparar;
        QStringList mensajes; // the last one with this icon
        dialogos::Icono icono;
        bool sigueAbierto;
    };
    // Cases that delete rows come last.
    const std::vector<Caso> casos = {
        {"sin médico",
         [](billing::nuevasesion& s) { s.lisdocto->asignarIndice(0); },
         {atencion + QStringLiteral("Debe seleccionar al Médico que realiza la sesión.")},
         dialogos::Icono::Exclamacion,
         true},
        {"pago no numérico",
         conPago(QStringLiteral("1a"), true, otro_),
         {QStringLiteral("ERROR...|El valor ingresado como ' Pago ' no es un número válido.")},
         dialogos::Icono::Critico,
         true},
        {"pago cero",
         conPago(QStringLiteral("0"), true, otro_),
         {QStringLiteral("ERROR...|El valor ingresado como ' Pago ' debe ser mayor a cero.")},
         dialogos::Icono::Critico,
         true},
        {"sin turno del día",
         conPago(QStringLiteral("10"), false, otro_),
         {QStringLiteral("ERROR...|Debe indicar a que Turno del día corresponde el pago.")},
         dialogos::Icono::Critico,
         true},
        {"forzar cobrador",
         [&](billing::nuevasesion& s) {
             core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET forzarusuario = 1"));
             conPago(QStringLiteral("10"), true, -1)(s);
         },
         {QStringLiteral("Aviso...|Debe indicar el usuario que cobra el pago.")},
         dialogos::Icono::Critico,
         true},
        {"cobrador sin permiso",
         [&](billing::nuevasesion& s) {
             core::conexion.ejecutar(
                 QStringLiteral("UPDATE [Lista Doctores] SET accesopagosagregar = 0 WHERE id = ?"), {otro_});
             conPago(QStringLiteral("10"), true, otro_)(s);
         },
         {atencion +
          QStringLiteral("El usuario que carga el pago no tiene permiso para ejecutar esta acción. "
                         "Consulte con el Administrador del sistema para definir sus permisos de "
                         "accesos.")},
         dialogos::Icono::Critico,
         true},
        // Nobody collects under a colleague's right without the colleague's password.
        {"usuario activo sin permiso",
         [&](billing::nuevasesion& s) {
             core::conexion.ejecutar(
                 QStringLiteral("UPDATE [Lista Doctores] SET accesopagosagregar = 0 WHERE id = ?"),
                 {secretaria_});
             conPago(QStringLiteral("10"), true, otro_)(s);
         },
         {atencion + core::kSinPermiso},
         dialogos::Icono::Critico,
         true},
        {"cobrador sin sucursal",
         [&](billing::nuevasesion& s) {
             conPago(QStringLiteral("10"), true, otro_)(s);
             core::conexion.ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET sucursal1 = 0 WHERE id = ?"),
                                     {otro_});
             dialogos::usarGuion({QStringLiteral("No")});
         },
         {sinSucursal},
         dialogos::Icono::Exclamacion,
         true},
        {"cobrador eliminado, tras la pregunta de la sucursal",
         [&](billing::nuevasesion& s) {
             conPago(QStringLiteral("10"), true, otro_)(s);
             core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Doctores] WHERE id = ?"), {otro_});
             dialogos::usarGuion({QStringLiteral("Si")});
         },
         {sinSucursal,
          {atencion + QStringLiteral("El usuario que carga el pago ya no existe en el sistema.")}},
         dialogos::Icono::Critico,
         true},
        {"turno eliminado",
         [&](billing::nuevasesion&) { agenda::turnos::eliminar(turno_); },
         {atencion +
          QStringLiteral("El Turno asignado al paciente ya No existe, debe haber sido eliminado por otro "
                         "usuario.")},
         dialogos::Icono::Critico,
         false},
        {"orden eliminada",
         [&](billing::nuevasesion&) {
             core::conexion.ejecutar(QStringLiteral("DELETE FROM [Pacientes Ordenes] WHERE id = ?"),
                                     {orden_});
         },
         {atencion +
          QStringLiteral("La Orden seleccionada ya No existe, debe haber sido eliminada por otro usuario.")},
         dialogos::Icono::Critico,
         true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        if (agenda::turnos::leer(turno_).fin())
            turno_ = turno(doctor_, en(kLunes, "09:00"), 9, {{"llegado", -1}});
        core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET forzarusuario = 0"));
        core::conexion.ejecutar(
            QStringLiteral("UPDATE [Lista Doctores] SET accesopagosagregar = -1, sucursal1 = 1 WHERE id = ?"),
            {otro_});
        core::conexion.ejecutar(
            QStringLiteral("UPDATE [Lista Doctores] SET accesopagosagregar = -1 WHERE id = ?"),
            {secretaria_});
        core::conexion.ejecutar(QStringLiteral("UPDATE [Agenda Turnos] SET Atendido = 0"));
        billing::nuevasesion& s = abrir();
        caso.preparar(s);
        s.si->click();
        EXPECT_EQ(textos(), caso.mensajes);
        ASSERT_FALSE(dialogos::mostrados().empty());
        EXPECT_EQ(dialogos::mostrados().back().icono, caso.icono);
        EXPECT_EQ(core::cargada<billing::nuevasesion>() != nullptr, caso.sigueAbierto);
        EXPECT_EQ(cantidad("Pacientes Sesiones"), 3);
        EXPECT_EQ(cantidad("Pacientes Pagos"), 0);
        Registros cita(core::conexion,
                       QStringLiteral("SELECT idsesion FROM [Agenda Turnos] WHERE idsesion > 0"));
        EXPECT_TRUE(cita.fin());
        if (!caso.sigueAbierto) {
            EXPECT_TRUE(ventana().isEnabled());
            EXPECT_EQ(core::refrescaragenda, 1);
        }
    }
}

TEST_P(NuevaSesion, LaClaveDelCobradorSePideHastaQueSeaLaSuya) {
    core::conexion.ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET claveusuario = ? WHERE id = ?"),
                            {users::cifrarclave(QStringLiteral("secreto")), otro_});
    const QString invalida = QStringLiteral("Aviso|La clave de usuario que ingresó no es válida.");
    struct Caso {
        const char* nombre;
        int clave; // forzarusuarioclave
        int cobra;
        std::vector<QString> guion;
        int entradas;
        QStringList mensajes;
        bool guardado;
    };
    const std::vector<Caso> casos = {
        {"errada y luego la suya", 1, 0, {"mal", "Aceptar", "secreto"}, 2, {invalida}, true},
        {"cancelada", 1, 0, {"Cancelar"}, 1, {}, false},
        {"sin clave guardada, solo blancos", 1, 1, {"   "}, 1, {}, false},
        {"sin pedir clave", 0, 0, {}, 0, {}, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        core::conexion.ejecutar(
            QStringLiteral("UPDATE [Config] SET forzarusuario = 1, forzarusuarioclave = ?"), {caso.clave});
        core::conexion.ejecutar(QStringLiteral("UPDATE [Agenda Turnos] SET Atendido = 0"));
        const int pagos = cantidad("Pacientes Pagos");
        billing::nuevasesion& s = abrir();
        s.pago->setText(QStringLiteral("10"));
        s.turno[3]->setChecked(true);
        s.imprireci->setChecked(false);
        s.usuariocarga->asignarIndice(indiceDe(*s.usuariocarga, caso.cobra == 0 ? otro_ : secretaria_));
        dialogos::usarGuion(caso.guion);
        s.si->click();
        int pedidas = 0;
        QStringList mensajes;
        for (const auto& m : dialogos::mostrados()) {
            if (m.clase == QStringLiteral("entrada")) {
                ++pedidas;
                EXPECT_EQ(m.texto, QStringLiteral("Ingrese la Clave de Usuario para validar la operación: "));
            } else {
                mensajes << m.titulo + u'|' + m.texto;
            }
        }
        EXPECT_EQ(pedidas, caso.entradas);
        EXPECT_EQ(mensajes, caso.mensajes);
        EXPECT_EQ(cantidad("Pacientes Pagos"), pagos + (caso.guardado ? 1 : 0));
        EXPECT_EQ(core::cargada<billing::nuevasesion>() == nullptr, caso.guardado);
    }
}

TEST_P(NuevaSesion, DesdeTodasLasAgendasNoTocaElDia) {
    agenda::agendas& v = mostrar(doctor_, kLunes);
    v.setEnabled(false);
    auto& todas = core::ventana<agenda::agendastodas>();
    core::refrescaragenda = 0;
    agendasRefrescos::llamadas.clear();
    dialogos::usarGuion();
    billing::nuevasesion::abrir(todas, QStringLiteral("2"), {{QStringLiteral("orden"), orden_}}, turno_, 9);
    auto* s = core::cargada<billing::nuevasesion>();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(todas.isEnabled());
    EXPECT_EQ(s->lisdocto->indice(), 1); // still the day view's professional
    s->pago->setText(QStringLiteral("10"));
    s->turno[1]->setChecked(true);
    s->imprireci->setChecked(false);
    s->si->click();
    EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
    EXPECT_EQ(cantidad("Pacientes Pagos"), 1);
    EXPECT_EQ(core::cargada<billing::nuevasesion>(), nullptr);
    EXPECT_TRUE(agendasRefrescos::llamadas.isEmpty());
    EXPECT_TRUE(todas.isEnabled());
    EXPECT_FALSE(v.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 0);
}

TEST_P(NuevaSesion, TurnosPendientesDesdeElMinutoSiguiente) {
    const QDateTime ahora(QDate(2030, 1, 7), QTime(10, 15, 40));
    const auto en2030 = [](const char* hora) { return en(QDate(2030, 1, 7), hora); };
    turno(doctor_, en2030("10:15"), 9);
    turno(doctor_, en2030("10:16"), 9);
    turno(doctor_, en2030("10:20"), 9, {{"Atendido", -1}});
    const int sinValor = turno(doctor_, en2030("10:30"), 9);
    core::conexion.ejecutar(QStringLiteral("UPDATE [Agenda Turnos] SET Atendido = NULL WHERE id = ?"),
                            {sinValor});
    turno(doctor_, en2030("11:00"), 9, {{"faltoturno", -1}});
    turno(doctor_, en2030("11:20"), 10);
    turno(doctor_, en(QDate(2030, 1, 6), "12:00"), 9);
    QList<QDateTime> vistos;
    for (Registros rs = agenda::turnos::pendientes(9, ahora); !rs.fin(); rs.moverSiguiente())
        vistos << rs.valor("Fecha").aFecha();
    EXPECT_EQ(vistos, (QList<QDateTime>{en2030("10:16"), en2030("10:30"), en2030("11:00")}));

    // The dialog's lines line the dates up after the weekday.
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos] WHERE NroHC = 9"));
    const int lunes = turno(doctor_, en(QDate(2099, 3, 2), "09:00"), 9);
    const int miercoles = turno(doctor_, en(QDate(2099, 3, 4), "10:30"), 9);
    auto& s = core::ventana<billing::nuevasesion>();
    s.verproximoturno(9);
    ASSERT_EQ(s.lista->cantidad(), 2);
    EXPECT_EQ(s.lista->texto(0), QStringLiteral("LUNES     02/03/2099 a las 09:00"));
    EXPECT_EQ(s.lista->datoItem(0), lunes);
    EXPECT_EQ(s.lista->texto(1), QStringLiteral("MIÉRCOLES 04/03/2099 a las 10:30"));
    EXPECT_EQ(s.lista->datoItem(1), miercoles);
}

INSTANTIATE_TEST_SUITE_P(Motores, NuevaSesion, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
