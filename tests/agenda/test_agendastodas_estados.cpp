// The state actions on a row of one all-agendas column: the marks, arrival with its cash step,
// attendance with its session, the patient's record and the payment, with the dialogs they open.

#include "agenda/acciones_turno.h"
#include "agenda/agendapagocaja.h"
#include "agenda/agendapagoorden.h"
#include "agenda/entorno_todas.h"
#include "billing/nuevasesion.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "patients/pacientes.h"
#include "patients/pacientesredu.h"
#include "platform/controles/comun.h"
#include "support/impresion_qt.h"

#include <functional>

namespace {

using namespace prueba;
using agenda::agendastodas;
namespace acciones = agenda::acciones;
namespace colores = agenda::colores;
namespace dialogos = platform::dialogos;

const QString kAtencionEstados = QStringLiteral("Atención...|");
const QString kPregunta = kAtencionEstados + QStringLiteral("¿Desea marcar este turno como 'Atendido'?");

// Three professionals side by side, each with a 09:00 appointment of an arrived patient; the middle
// column is the one worked on. The day view is disabled and its refresh paused, as the window's
// opening leaves them; a secretary with every right, of no branch, is the active user.
class EstadosTodas : public EntornoTodas {
protected:
    void SetUp() override {
        EntornoTodas::SetUp();
        core::escribirsetup([](core::RegistroSetup& r) { r.idsucursalactiva = 1; });
        ana_ = profesional(QStringLiteral("Ana Ruiz"));
        bea_ = profesional(QStringLiteral("Bea Sosa"), {{"fijohonor", 200}, {"porcenhonor", 30}});
        ciro_ = profesional(QStringLiteral("Ciro Paz"));
        usuario_ = medico(QStringLiteral("Dora Vidal"), {{"tipo", 1},
                                                         {"sucursal1", 0},
                                                         {"accesomodificarturno", -1},
                                                         {"accesoatenderturno", -1},
                                                         {"accesoagregarcaja", -1},
                                                         {"accesomodificarcaja", -1},
                                                         {"aplicaracaja", 0},
                                                         {"administrador", 0}});
        usuarioActivo(usuario_);
        for (int nrohc : {9, 10, 11})
            paciente(nrohc, QStringLiteral("Paz"), QStringLiteral("Eva %1").arg(nrohc),
                     {{"DNI", QStringLiteral("30.111.2%1").arg(nrohc)}});
        turno(ana_, en(kLunes, "09:00"), 10, {{"llegado", -1}});
        turno_ = turno(bea_, en(kLunes, "09:00"), 9, {{"llegado", -1}});
        turno(ciro_, en(kLunes, "09:00"), 11, {{"llegado", -1}, {"confirmado", -1}});
        ventana().setEnabled(false);
        core::refrescaragenda = 0;
        auto& t = todas(kLunes, 1);
        k_ = static_cast<std::int16_t>(columnaDe(t, bea_));
        ASSERT_EQ(mostradas(t), (QStringList{"Ana Ruiz", "Bea Sosa", "Ciro Paz"}));
    }
    void TearDown() override {
        core::descargarVentanas<patients::pacientes, patients::pacientesredu, billing::nuevasesion,
                                agenda::agendapagocaja, agenda::agendapagoorden>();
        EntornoTodas::TearDown();
    }

    static agendastodas& vista() { return core::ventana<agendastodas>(); }
    // Column k on its 09:00 row, listed afresh, with the answers the next dialogs get.
    agendastodas& enFila(const std::vector<QString>& guion = {}) {
        core::descargarVentanas<patients::pacientes, patients::pacientesredu, billing::nuevasesion,
                                agenda::agendapagocaja, agenda::agendapagoorden>();
        auto& t = vista();
        t.setEnabled(true);
        t.listaragendas();
        t.lista[k_]->asignarFila(1);
        t.lista[k_]->asignarFilaSel(1);
        dialogos::usarGuion(guion);
        return t;
    }
    static void config(const char* columna, const Valor& valor) {
        core::conexion.ejecutar(
            QStringLiteral("UPDATE [Config] SET %1 = ?").arg(QString::fromLatin1(columna)), {valor});
    }
    static void fila(const char* tabla, int id, const Campos& campos) {
        for (const auto& [nombre, valor] : campos)
            core::conexion.ejecutar(QStringLiteral("UPDATE [%1] SET %2 = ? WHERE id = ?").arg(tabla, nombre),
                                    {valor, id});
    }
    void usuario(const Campos& campos) const { fila("Lista Doctores", usuario_, campos); }
    Valor columna(const char* nombre) const { return columnaDe("Agenda Turnos", turno_, nombre); }
    static Valor columnaDe(const char* tabla, int id, const char* nombre) {
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT * FROM [%1] WHERE id = ?").arg(tabla), {id});
        return rs.fin() ? Valor() : rs.valor(nombre);
    }
    using EntornoTodas::columnaDe;
    static int cantidad(const char* tabla) {
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT count(*) AS n FROM [%1]").arg(tabla));
        return static_cast<int>(rs.valor("n").aEntero());
    }
    static QStringList textos() {
        QStringList t;
        for (const auto& m : dialogos::mostrados())
            t << m.titulo + u'|' + m.texto;
        return t;
    }
    // A cash row of the appointment dated `dias` before today, linked to it.
    int pagado(int dias) {
        const int id =
            agregar("Caja", {{"fecha", QDateTime(QDate::currentDate().addDays(-dias), QTime(10, 15))},
                             {"importe", 100.0},
                             {"modopago", 0},
                             {"deagendaturno", 1}});
        fila("Agenda Turnos", turno_, {{"idcaja", id}});
        return id;
    }
    // Texts, row data and colours of every row of the other columns.
    QString otrasColumnas() const {
        QStringList foto;
        for (int k = 1; k <= agendastodas::kColumnas; ++k) {
            if (k == k_ || !vista().columnamostrada(k)) continue;
            const auto& g = *vista().lista[k];
            for (int r = 0; r < g.filas(); ++r) {
                QStringList celdas{QString::number(k), QString::number(g.datoFila(r))};
                for (int c = 0; c < 4; ++c)
                    celdas << g.texto(r, c) << g.fondoCelda(r, c).name();
                foto << celdas.join(u'|');
            }
        }
        return foto.join(u'\n');
    }
    // After a dialog opened here closed: this window back, the day view still held.
    static void devuelta() {
        EXPECT_TRUE(vista().isEnabled());
        EXPECT_FALSE(ventana().isEnabled());
        EXPECT_EQ(core::refrescaragenda, 0);
    }

    int ana_ = 0, bea_ = 0, ciro_ = 0, usuario_ = 0, turno_ = 0;
    std::int16_t k_ = 0;
};

TEST_P(EstadosTodas, CadaProcedimientoConSusControles) {
    const char* const procedimientos[] = {"confirmado_Click",   "faltoturno_Click",   "reingresar_Click",
                                          "sinollego_Click",    "sinoatendido_Click", "atender_Click",
                                          "registrarpago_Click"};
    // What each procedure changed when it ran through.
    const std::function<bool()> hecho[] = {
        [this] { return columna("confirmado").aEntero() == -1; },
        [this] { return columna("faltoturno").aEntero() == -1; },
        [this] { return columna("reingresar").aEntero() == -1; },
        [this] { return columna("llegado").aEntero() == 0; },
        [this] { return columna("Atendido").aEntero() == -1; },
        [] { return core::cargada<patients::pacientes>() != nullptr; },
        [] {
            return core::cargada<agenda::agendapagoorden>() != nullptr ||
                   core::cargada<agenda::agendapagocaja>() != nullptr;
        },
    };
    struct Celda {
        QString mensaje;
        bool hecho;
    };
    const Celda permiso{kAtencionEstados + acciones::kSinPermiso, false};
    const Celda usuarioFalta{kAtencionEstados + acciones::kSinUsuario, false};
    const Celda si{{}, true};
    const Celda pregunta{kPregunta, true};
    const Celda medicosPago{kAtencionEstados +
                                QStringLiteral("No tiene permiso para ejecutar esta acción. Los médicos "
                                               "no pueden modificar o registrar pagos."),
                            false};
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        std::vector<Celda> celdas;
    };
    const Caso casos[] = {
        {"sin usuario activo",
         [] { usuarioActivo(9999); },
         {usuarioFalta, usuarioFalta, usuarioFalta, usuarioFalta, usuarioFalta, usuarioFalta, usuarioFalta}},
        {"derechos en 0",
         [this] {
             config("pagocaja", 1);
             usuario({{"accesomodificarturno", 0},
                      {"accesoatenderturno", 0},
                      {"accesoagregarcaja", 0},
                      {"accesomodificarcaja", 0}});
         },
         {permiso, permiso, permiso, permiso, permiso, si, permiso}},
        {"día pasado",
         [this] {
             usuario({{"aplicaraturnos", 1}});
         },
         {permiso, permiso, permiso, permiso, permiso, si, si}},
        {"médico solo secretarias",
         [this] {
             config("llegosolosecretarias", 1);
             config("nomostrarsaldos", 1);
             usuario({{"tipo", 0}});
         },
         {{kAtencionEstados +
               QStringLiteral("Los médicos no pueden modificar si un paciente fue o no confirmado."),
           false},
          {kAtencionEstados +
               QStringLiteral("Los médicos no pueden modificar si un paciente faltó o no a la consulta."),
           false},
          si,
          {kAtencionEstados +
               QStringLiteral("Los médicos no pueden modificar si un paciente llegó o no a la sala de "
                              "espera."),
           false},
          si,
          pregunta,
          medicosPago}},
        {"superusuario médico",
         [this] {
             config("llegosolosecretarias", 1);
             config("nomostrarsaldos", 1);
             usuario({{"tipo", 0}, {"superusuario", core::kMarcaSuperusuario}});
         },
         {si, si, si, si, si, pregunta, medicosPago}},
    };
    for (const Caso& caso : casos) {
        ASSERT_EQ(caso.celdas.size(), std::size(procedimientos));
        for (std::size_t p = 0; p < std::size(procedimientos); ++p) {
            SCOPED_TRACE(std::string(caso.nombre) + " / " + procedimientos[p]);
            core::conexion.ejecutar(
                QStringLiteral("UPDATE [Agenda Turnos] SET confirmado = 0, faltoturno = 0, "
                               "reingresar = 0, llegado = -1, Atendido = 0 WHERE id = ?"),
                {turno_});
            core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET pagocaja = 0, llegosolosecretarias = "
                                                   "0, nomostrarsaldos = 0"));
            usuarioActivo(usuario_);
            usuario({{"tipo", 1},
                     {"superusuario", 0},
                     {"aplicaraturnos", 0},
                     {"accesomodificarturno", -1},
                     {"accesoatenderturno", -1},
                     {"accesoagregarcaja", -1},
                     {"accesomodificarcaja", -1}});
            caso.preparar();
            const Celda& celda = caso.celdas[p];
            auto& t = enFila(celda.mensaje == kPregunta ? std::vector<QString>{QStringLiteral("No")}
                                                        : std::vector<QString>{});
            const QString antes = otrasColumnas();
            t.ejecutar(QString::fromLatin1(procedimientos[p]), k_);
            EXPECT_EQ(textos(), celda.mensaje.isEmpty() ? QStringList{} : QStringList{celda.mensaje});
            EXPECT_EQ(hecho[p](), celda.hecho);
            // A disabled grid reports another default colour: compared with the dialogs closed.
            core::descargarVentanas<patients::pacientes, agenda::agendapagocaja, agenda::agendapagoorden>();
            EXPECT_TRUE(t.isEnabled());
            EXPECT_EQ(otrasColumnas().toStdString(), antes.toStdString());
        }
    }
    // A column outside the window runs nothing.
    auto& t = enFila();
    t.ejecutar(QStringLiteral("confirmado_Click"), 0);
    t.ejecutar(QStringLiteral("confirmado_Click"), agendastodas::kColumnas + 1);
    EXPECT_TRUE(textos().isEmpty());
    EXPECT_EQ(columna("confirmado").aEntero(), 0);
}

TEST_P(EstadosTodas, LasMarcasRepintanSoloSuFila) {
    fila("Agenda Turnos", turno_, {{"llegado", 0}});
    if (!esJet()) fila("Agenda Turnos", turno_, {{"confirmado", Valor()}}); // empty counts as not set
    auto& t = enFila();
    auto& g = *t.lista[k_];
    const QColor numero = g.fondoCelda(1, 0);
    const QString antes = otrasColumnas();
    // Several rows selected: only the current one is switched and the selection shrinks to it.
    g.asignarFilaSel(3);
    t.confirmado_Click(k_);
    EXPECT_EQ(columna("confirmado").aEntero(), -1);
    EXPECT_EQ(g.filaSel(), 1);
    EXPECT_EQ(g.columna(), 0);
    EXPECT_EQ(g.columnaSel(), 2);
    EXPECT_EQ(g.fondoCelda(1, 0), numero);
    for (int c : {1, 2})
        EXPECT_EQ(g.fondoCelda(1, c), colores::kConfirmado) << c;
    // Grey over every other state; each flag off brings back what lies underneath.
    const std::pair<const char*, QColor> pasos[] = {{"faltoturno_Click", colores::kFalto},
                                                    {"confirmado_Click", colores::kFalto},
                                                    {"reingresar_Click", colores::kFalto},
                                                    {"faltoturno_Click", colores::kReingresar},
                                                    {"reingresar_Click", QColor(Qt::white)}};
    for (const auto& [procedimiento, color] : pasos) {
        SCOPED_TRACE(procedimiento);
        t.ejecutar(QString::fromLatin1(procedimiento), k_);
        for (int c : {1, 2})
            EXPECT_EQ(g.fondoCelda(1, c), color) << c;
    }
    EXPECT_EQ(columna("confirmado").aEntero(), 0);
    EXPECT_FALSE(columna("confirmado").esNulo());
    EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
    EXPECT_EQ(otrasColumnas().toStdString(), antes.toStdString());
    // Deleted on another workstation: the message, and only this column listed again.
    agenda::turnos::eliminar(turno_);
    t.reingresar_Click(k_);
    EXPECT_EQ(textos(), QStringList{kAtencionEstados + acciones::kTurnoEliminado});
    EXPECT_EQ(g.datoFila(1), 0);
    EXPECT_EQ(otrasColumnas().toStdString(), antes.toStdString());
}

TEST_P(EstadosTodas, LlegadaMarcaYDesmarcaConservandoLaHora) {
    fila("Agenda Turnos", turno_, {{"llegado", 0}, {"reingresar", -1}});
    auto& t = enFila();
    auto& g = *t.lista[k_];
    t.sinollego_Click(k_);
    EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
    EXPECT_EQ(columna("llegado").aEntero(), -1);
    const QString hora = columna("llegadohora").aTexto();
    EXPECT_TRUE(QTime::fromString(hora, QStringLiteral("HH:mm")).isValid()) << hora.toStdString();
    EXPECT_EQ(g.fondoCelda(1, 2), colores::kReingresar);
    fila("Agenda Turnos", turno_, {{"reingresar", 0}, {"llegadohora", QStringLiteral("07:05")}});
    t.sinollego_Click(k_);
    EXPECT_EQ(columna("llegado").aEntero(), 0);
    EXPECT_EQ(columna("llegadohora").aTexto(), QStringLiteral("07:05"));
    for (int c : {1, 2})
        EXPECT_EQ(g.fondoCelda(1, c), QColor(Qt::white)) << c;
    t.sinollego_Click(k_);
    for (int c : {1, 2})
        EXPECT_EQ(g.fondoCelda(1, c), colores::kLlegado) << c;
    // Arrived and attended: it cannot be taken back; attended but not arrived can be marked.
    fila("Agenda Turnos", turno_, {{"Atendido", -1}});
    t.sinollego_Click(k_);
    EXPECT_EQ(textos(), QStringList{kAtencionEstados +
                                    QStringLiteral("Antes de marcar un turno como 'Ausente', primero "
                                                   "debe indicar que no se ha 'Atendido'.")});
    EXPECT_EQ(columna("llegado").aEntero(), -1);
    fila("Agenda Turnos", turno_, {{"llegado", 0}});
    enFila().sinollego_Click(k_);
    EXPECT_EQ(columna("llegado").aEntero(), -1);
    EXPECT_EQ(g.fondoCelda(1, 1), colores::kAtendido);
}

TEST_P(EstadosTodas, LaCajaDeLaLlegadaConLosHonorariosDeLaColumna) {
    config("pagocaja", 1);
    fila("Agenda Turnos", turno_, {{"llegado", 0}});
    if (!esJet()) fila("Agenda Turnos", turno_, {{"idcaja", Valor()}, {"motivo", Valor()}});
    auto& t = enFila();
    t.sinollego_Click(k_);
    auto* caja = core::cargada<agenda::agendapagocaja>();
    ASSERT_NE(caja, nullptr);
    EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
    EXPECT_EQ(columna("llegado").aEntero(), -1); // already, while the dialog is open
    EXPECT_EQ(caja->Tag, QStringLiteral("2"));
    EXPECT_EQ(agenda::agendapagocaja::modopagocaja, 1);
    EXPECT_EQ(caja->doctor->text(), t.nomdocto[k_]->text());
    EXPECT_EQ(caja->doctorTag, QString::number(bea_));
    EXPECT_EQ(caja->fijohonorcaja->text(), QStringLiteral("200"));
    EXPECT_EQ(caja->porcenhonorcaja->text(), QStringLiteral("30"));
    EXPECT_EQ(caja->paciente->text(), QStringLiteral("Paz, Eva 9 (DNI 30.111.29)"));
    EXPECT_EQ(caja->idtur->text(), QString::number(turno_));
    EXPECT_FALSE(caja->eliminar->isEnabled());
    EXPECT_FALSE(t.isEnabled());
    caja->cancelar->click();
    devuelta();

    // The date rule on an existing entry: offered or silently skipped, the arrival recorded either way.
    struct Caso {
        int agregar, modificar, aplicaracaja, diasPago; // -1 days: no cash row
        bool mostrado;
    };
    const Caso casos[] = {{0, -1, 0, -1, false}, {-1, -1, 1, 1, false}, {-1, -1, 1, 0, true},
                          {-1, -1, 2, 7, true},  {-1, -1, 2, 8, false}, {-1, 0, 0, 0, false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.aplicaracaja) + " days " + std::to_string(caso.diasPago));
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Caja]"));
        fila("Agenda Turnos", turno_, {{"llegado", 0}, {"idcaja", 0}});
        if (caso.diasPago >= 0) pagado(caso.diasPago);
        usuario({{"accesoagregarcaja", caso.agregar},
                 {"accesomodificarcaja", caso.modificar},
                 {"aplicaracaja", caso.aplicaracaja}});
        enFila().sinollego_Click(k_);
        EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
        EXPECT_EQ(columna("llegado").aEntero(), -1);
        ASSERT_EQ(core::cargada<agenda::agendapagocaja>() != nullptr, caso.mostrado);
        EXPECT_EQ(t.isEnabled(), !caso.mostrado);
        if (!caso.mostrado) continue;
        caja = core::cargada<agenda::agendapagocaja>();
        EXPECT_EQ(agenda::agendapagocaja::modopagocaja, 2);
        EXPECT_TRUE(caja->eliminar->isEnabled());
        caja->cancelar->click();
        devuelta();
    }
    // A dialog prepared on an entry and not shown leaves nothing to the next opening.
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Caja]"));
    fila("Agenda Turnos", turno_, {{"llegado", 0}, {"idcaja", 0}});
    usuario({{"accesoagregarcaja", -1}, {"accesomodificarcaja", -1}, {"aplicaracaja", 0}});
    enFila().sinollego_Click(k_);
    caja = core::cargada<agenda::agendapagocaja>();
    ASSERT_NE(caja, nullptr);
    EXPECT_TRUE(caja->idcaja->text().isEmpty());
    EXPECT_TRUE(caja->fechaTag.isEmpty());
    EXPECT_FALSE(caja->eliminar->isEnabled());
    caja->cancelar->click();
    devuelta();
}

TEST_P(EstadosTodas, DesmarcarLaLlegadaOfreceBorrarElPago) {
    config("pagocaja", 1);
    const QString pregunta =
        kAtencionEstados + QStringLiteral("Existe un pago en Caja que corresponde a este turno. "
                                          "¿Desea eliminar el pago registrado en Caja?");
    struct Caso {
        const char* respuesta;
        int modificar, aplicaracaja, diasPago;
        bool preguntado, borrado;
    };
    const Caso casos[] = {{"No", -1, 0, 0, true, false},
                          {"Si", -1, 0, 0, true, true},
                          {"Si", 0, 0, 0, false, false},
                          {"Si", -1, 1, 1, false, false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.respuesta) + " " + std::to_string(caso.modificar));
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Caja]"));
        const int id = pagado(caso.diasPago);
        fila("Agenda Turnos", turno_, {{"llegado", -1}});
        usuario({{"accesomodificarcaja", caso.modificar}, {"aplicaracaja", caso.aplicaracaja}});
        enFila({QString::fromLatin1(caso.respuesta)}).sinollego_Click(k_);
        EXPECT_EQ(textos(), caso.preguntado ? QStringList{pregunta} : QStringList{});
        if (caso.preguntado) {
            EXPECT_EQ(dialogos::mostrados().front().icono, dialogos::Icono::Exclamacion);
            EXPECT_EQ(dialogos::mostrados().front().botones, dialogos::Botones::SiNo);
        }
        EXPECT_EQ(columnaDe("Caja", id, "id").esNulo(), caso.borrado);
        EXPECT_EQ(columna("idcaja").aEntero(), id);
        EXPECT_EQ(columna("llegado").aEntero(), 0);
        EXPECT_EQ(core::cargada<agenda::agendapagocaja>(), nullptr);
        EXPECT_TRUE(vista().isEnabled());
    }
}

TEST_P(EstadosTodas, AtendidoConSesionBorraLosLlamadosEnAmbosSentidos) {
    const int practica = agregar("Lista Nomenclador", {{"codigo", QStringLiteral("250101")},
                                                       {"nombre", QStringLiteral("Kinesiología")}});
    const int vieja = agregar("Pacientes Ordenes", {{"NroPaci", 9},
                                                    {"cerrada", 0},
                                                    {"sesiones", 2},
                                                    {"fecha", QDate(2026, 1, 5)},
                                                    {"numero", 77},
                                                    {"idpractica", practica}});
    const int nueva = agregar(
        "Pacientes Ordenes", {{"NroPaci", 9}, {"cerrada", 0}, {"sesiones", 1}, {"fecha", QDate(2026, 2, 7)}});
    agregar("Pacientes Sesiones", {{"NroPaci", 9}, {"idorden", vieja}});
    const auto llamar = [this] {
        for (int sucursal : {1, 2})
            core::conexion.ejecutar(
                QStringLiteral("INSERT INTO [Rezozozadu] (idturno, sucursal, sonar) VALUES (?, ?, 1)"),
                {turno_, sucursal});
    };
    llamar();
    auto& t = enFila();
    const QString antes = otrasColumnas();
    t.sinoatendido_Click(k_);
    EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
    EXPECT_EQ(columna("Atendido").aEntero(), -1);
    EXPECT_EQ(cantidad("Rezozozadu"), 0);
    for (int c : {1, 2})
        EXPECT_EQ(t.lista[k_]->fondoCelda(1, c), colores::kAtendido) << c;
    auto* sesion = core::cargada<billing::nuevasesion>();
    ASSERT_NE(sesion, nullptr);
    EXPECT_EQ(sesion->Tag, QStringLiteral("2"));
    EXPECT_EQ(sesion->idtur->text(), QString::number(turno_));
    EXPECT_EQ(sesion->nropa->text(), QStringLiteral("9"));
    ASSERT_EQ(sesion->lisorden->cantidad(), 2);
    EXPECT_EQ(sesion->lisorden->texto(0),
              QStringLiteral("Nº Orden:  77     -     Fecha: 05/01/2026     -     "
                             "Práctica: (250101) Kinesiología...     -     Sesiones "
                             "Pendientes: 1"));
    EXPECT_EQ(sesion->lisorden->datoItem(1), nueva);
    EXPECT_EQ(sesion->lisorden->indice(), 0);
    EXPECT_FALSE(t.isEnabled());
    sesion->no->click();
    devuelta();
    EXPECT_EQ(columna("Atendido").aEntero(), -1);
    // Un-marking offers nothing and takes the calls of every branch away too.
    llamar();
    enFila().sinoatendido_Click(k_);
    EXPECT_EQ(columna("Atendido").aEntero(), 0);
    EXPECT_EQ(cantidad("Rezozozadu"), 0);
    EXPECT_EQ(core::cargada<billing::nuevasesion>(), nullptr);
    for (int c : {1, 2})
        EXPECT_EQ(t.lista[k_]->fondoCelda(1, c), colores::kLlegado) << c;
    EXPECT_EQ(otrasColumnas().toStdString(), antes.toStdString());
}

TEST_P(EstadosTodas, AtendidoVacioSinLlegadaYSesionYaAbierta) {
    const QString llego =
        kAtencionEstados + QStringLiteral("Antes de marcar un turno como 'Atendido', primero debe "
                                          "indicar que 'llegó'.");
    agregar("Pacientes Ordenes",
            {{"NroPaci", 9}, {"cerrada", 0}, {"sesiones", 1}, {"fecha", QDate(2026, 1, 5)}});
    for (const Valor& atendido : {Valor(0), Valor()}) {
        SCOPED_TRACE(atendido.esNulo() ? "empty" : "0");
        fila("Agenda Turnos", turno_, {{"llegado", 0}, {"Atendido", atendido}});
        enFila().sinoatendido_Click(k_);
        EXPECT_EQ(textos(), QStringList{llego});
        EXPECT_EQ(columna("Atendido").esNulo(), atendido.esNulo());
        EXPECT_EQ(core::cargada<billing::nuevasesion>(), nullptr);
    }
    // The session dialog already open for another appointment: it is not handed over again.
    fila("Agenda Turnos", turno_, {{"llegado", -1}, {"Atendido", Valor()}});
    auto& t = enFila();
    auto& dia = ventana();
    billing::nuevasesion::abrir(dia, QStringLiteral("1"), {{QStringLiteral("otra"), 1}}, 4321, 10);
    t.sinoatendido_Click(k_);
    EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
    EXPECT_EQ(columna("Atendido").aEntero(), -1);
    auto* sesion = core::cargada<billing::nuevasesion>();
    ASSERT_NE(sesion, nullptr);
    EXPECT_EQ(sesion->Tag, QStringLiteral("1"));
    EXPECT_EQ(sesion->idtur->text(), QStringLiteral("4321"));
    EXPECT_TRUE(t.isEnabled());
    sesion->no->click();
    EXPECT_TRUE(dia.isEnabled());
}

TEST_P(EstadosTodas, UnaFallaDevuelveLaVentanaSalvoConUnDialogoAbierto) {
    agregar("Pacientes Ordenes",
            {{"NroPaci", 9}, {"cerrada", 0}, {"sesiones", 1}, {"fecha", QDate(2026, 1, 5)}});
    // The calls can no longer be deleted: the dialog was shown and stays, holding this window.
    core::conexion.ejecutar(QStringLiteral("DROP TABLE [Rezozozadu]"));
    auto& t = enFila();
    t.ejecutar(QStringLiteral("sinoatendido_Click"), k_);
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Error..."));
    EXPECT_EQ(columna("Atendido").aEntero(), -1);
    auto* sesion = core::cargada<billing::nuevasesion>();
    ASSERT_NE(sesion, nullptr);
    EXPECT_FALSE(t.isEnabled());
    sesion->no->click();
    devuelta();
    // The professionals' list fails while the dialog is filled: nothing is written, the window is back.
    core::conexion.ejecutar(QStringLiteral("ALTER TABLE [Lista Doctores] DROP COLUMN prioridad"));
    fila("Agenda Turnos", turno_, {{"Atendido", 0}});
    t.setEnabled(true);
    t.lista[k_]->asignarFila(1);
    dialogos::usarGuion();
    t.ejecutar(QStringLiteral("sinoatendido_Click"), k_);
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Error..."));
    EXPECT_EQ(core::cargada<billing::nuevasesion>(), nullptr);
    EXPECT_EQ(columna("Atendido").aEntero(), 0);
    devuelta();
}

TEST_P(EstadosTodas, LaFichaDesdeLaColumna) {
    // A record in sight is moved beside this window and nothing else is read.
    auto& t = enFila();
    core::marcoDe(t).move(40, 30);
    auto& ficha = core::ventana<patients::pacientes>();
    ficha.mostrar();
    core::marcoDe(ficha).move(300, 200);
    t.atender_Click(k_);
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(
        textos().front().startsWith(kAtencionEstados + QStringLiteral("Un Paciente está siendo atendido")));
    EXPECT_EQ(core::marcoDe(ficha).pos(), QPoint(7, 0)); // 600 - 500 twips
    core::descargarVentanas<patients::pacientes>();

    // The question marks the appointment through the attended action, then the record opens.
    enFila({QStringLiteral("Si")}).atender_Click(k_);
    EXPECT_EQ(textos(), QStringList{kPregunta});
    EXPECT_EQ(columna("Atendido").aEntero(), -1);
    EXPECT_EQ(t.lista[k_]->fondoCelda(1, 2), colores::kAtendido);
    auto* abierta = core::cargada<patients::pacientes>();
    ASSERT_NE(abierta, nullptr);
    EXPECT_EQ(abierta->idturnohc->text(), QString::number(turno_));
    EXPECT_TRUE(t.isEnabled());

    // Marked by the record: a professional is reminded of today's appointment not yet arrived.
    config("atenderconhc", 1);
    usuario({{"tipo", 0}});
    const int hoy = turno(bea_, QDateTime(QDate::currentDate(), QTime(8, 0)), 9);
    enFila();
    t.lista[k_]->asignarTexto(1, 3, QString::number(hoy));
    t.atender_Click(k_);
    EXPECT_EQ(textos(), QStringList{kAtencionEstados +
                                    QStringLiteral("Para que al ingresar la Historia Clínica el turno "
                                                   "se marque como 'Atendido', primero tiene que "
                                                   "estar marcado como 'Llegó'.")});
    ASSERT_NE(core::cargada<patients::pacientes>(), nullptr);

    // The patient gone: the message and the column as it was; the appointment gone: the column listed.
    const QString antes = otrasColumnas();
    auto& g = *enFila().lista[k_];
    g.asignarTexto(1, 2, QStringLiteral("como estaba"));
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Pacientes] WHERE NroHC = 9"));
    t.atender_Click(k_);
    EXPECT_EQ(textos(),
              QStringList{kAtencionEstados +
                          QStringLiteral("Este paciente no Existe, probablemente a sido eliminado.")});
    EXPECT_EQ(g.texto(1, 2), QStringLiteral("como estaba"));
    paciente(9, QStringLiteral("Paz"), QStringLiteral("Eva"));
    agenda::turnos::eliminar(turno_);
    dialogos::usarGuion();
    t.atender_Click(k_);
    EXPECT_EQ(textos(), QStringList{kAtencionEstados + acciones::kTurnoEliminado});
    EXPECT_EQ(g.datoFila(1), 0);
    EXPECT_EQ(core::cargada<patients::pacientes>(), nullptr);
    EXPECT_EQ(otrasColumnas().toStdString(), antes.toStdString());
}

TEST_P(EstadosTodas, PagoSegunModoDerechosYCandado) {
    const QString m3 = kAtencionEstados + acciones::kSinPermiso;
    const QString m4 =
        kAtencionEstados + QStringLiteral("No puede agregar nuevos Pagos de Caja. Consulte con el "
                                          "Administrador del sistema para definir sus permisos de accesos.");
    const QString m5 =
        kAtencionEstados + QStringLiteral("No puede modificar este Pago de Caja. Consulte con el "
                                          "Administrador del sistema para definir sus permisos de accesos.");
    const QString m2 =
        kAtencionEstados + QStringLiteral("No tiene permiso para ejecutar esta acción. Los médicos no "
                                          "pueden modificar o registrar pagos.");
    enum Dialogo { Ninguno, Orden, CajaNueva, CajaEdicion };
    struct Caso {
        const char* nombre;
        int pagocaja, nomostrarsaldos, tipo, agregar, modificar, aplicaracaja, diasPago;
        QString mensaje;
        Dialogo dialogo;
    };
    const Caso casos[] = {
        {"médico sin saldos, orden", 0, 1, 0, -1, -1, 0, -1, m2, Ninguno},
        {"médico sin saldos, caja", 1, 1, 0, -1, -1, 0, -1, m2, Ninguno},
        {"caja sin derechos", 1, 0, 1, 0, 0, 0, -1, m3, Ninguno},
        {"orden sin derechos de caja", 0, 0, 1, 0, 0, 0, -1, {}, Orden},
        {"caja nueva", 1, 0, 1, -1, 0, 0, -1, {}, CajaNueva},
        {"caja nueva sin agregar", 1, 0, 1, 0, -1, 0, -1, m4, Ninguno},
        {"caja guardada", 1, 0, 1, 0, -1, 0, 0, {}, CajaEdicion},
        {"caja guardada sin modificar", 1, 0, 1, -1, 0, 0, 0, m5, Ninguno},
        {"caja de ayer, desde hoy", 1, 0, 1, -1, -1, 1, 1, m5, Ninguno},
        {"caja de hace 7 días, semana", 1, 0, 1, -1, -1, 2, 7, {}, CajaEdicion},
        {"caja de hace 8 días, semana", 1, 0, 1, -1, -1, 2, 8, m5, Ninguno},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Caja]"));
        fila("Agenda Turnos", turno_, {{"idcaja", 0}});
        if (caso.diasPago >= 0) pagado(caso.diasPago);
        config("pagocaja", caso.pagocaja);
        config("nomostrarsaldos", caso.nomostrarsaldos);
        usuario({{"tipo", caso.tipo},
                 {"accesoagregarcaja", caso.agregar},
                 {"accesomodificarcaja", caso.modificar},
                 {"aplicaracaja", caso.aplicaracaja}});
        auto& t = enFila();
        t.registrarpago_Click(k_);
        EXPECT_EQ(textos(), caso.mensaje.isEmpty() ? QStringList{} : QStringList{caso.mensaje});
        auto* orden = core::cargada<agenda::agendapagoorden>();
        auto* caja = core::cargada<agenda::agendapagocaja>();
        EXPECT_EQ(orden != nullptr, caso.dialogo == Orden);
        EXPECT_EQ(caja != nullptr, caso.dialogo == CajaNueva || caso.dialogo == CajaEdicion);
        EXPECT_EQ(t.isEnabled(), caso.dialogo == Ninguno);
        if (orden != nullptr) {
            EXPECT_EQ(orden->Tag, QStringLiteral("2"));
            EXPECT_EQ(orden->fecha->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
            EXPECT_EQ(orden->nropa->text(), QStringLiteral("9"));
            orden->cancelar->click();
        }
        if (caja != nullptr) {
            EXPECT_EQ(caja->Tag, QStringLiteral("2"));
            EXPECT_EQ(agenda::agendapagocaja::modopagocaja, caso.dialogo == CajaNueva ? 1 : 2);
            EXPECT_EQ(caja->doctor->text(), t.nomdocto[k_]->text());
            EXPECT_EQ(caja->doctorTag, QString::number(bea_));
            if (caso.dialogo == CajaNueva) {
                EXPECT_EQ(caja->fijohonorcaja->text(), QStringLiteral("200"));
            }
            caja->cancelar->click();
        }
        devuelta();
    }
}

TEST_P(EstadosTodas, PagoConElCandadoDeAtendidos) {
    pagado(0);
    config("pagocaja", 1);
    struct Caso {
        const char* nombre;
        int candado, administrador;
        bool superusuario, aceptar, eliminar;
    };
    const Caso casos[] = {{"común", 1, 0, false, false, false},
                          {"administrador", 1, -1, false, true, false},
                          {"superusuario", 1, 0, true, true, true},
                          {"sin candado", 0, 0, false, true, true}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        fila("Agenda Turnos", turno_, {{"Atendido", -1}});
        config("noborraratendidos", caso.candado);
        usuario({{"administrador", caso.administrador},
                 {"superusuario", caso.superusuario ? core::kMarcaSuperusuario : 0}});
        enFila().registrarpago_Click(k_);
        auto* caja = core::cargada<agenda::agendapagocaja>();
        ASSERT_NE(caja, nullptr);
        EXPECT_EQ(caja->aceptar->isEnabled(), caso.aceptar);
        EXPECT_EQ(caja->eliminar->isEnabled(), caso.eliminar);
        caja->cancelar->click();
        devuelta();
    }
    // The appointment deleted meanwhile: a new entry without the reason's or the fees' defaults.
    auto& t = enFila();
    agenda::turnos::eliminar(turno_);
    t.registrarpago_Click(k_);
    auto* caja = core::cargada<agenda::agendapagocaja>();
    ASSERT_NE(caja, nullptr);
    EXPECT_EQ(agenda::agendapagocaja::modopagocaja, 1);
    EXPECT_TRUE(caja->fijohonorcaja->text().isEmpty());
    EXPECT_TRUE(caja->importe->text().isEmpty());
    caja->cancelar->click();
    devuelta();
    // Closing this window gives the day view back.
    vista().descargar();
    EXPECT_TRUE(ventana().isEnabled());
    EXPECT_EQ(core::refrescaragenda, 1);
}

INSTANTIATE_TEST_SUITE_P(Motores, EstadosTodas, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
