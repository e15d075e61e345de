#include "agenda/acciones_turno.h"
#include "agenda/entorno_agenda.h"
#include "billing/nuevasesion.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "patients/pacientes.h"
#include "patients/pacientesredu.h"
#include "platform/controles/comun.h"
#include "support/falla_forzada.h"
#include "support/otro_puesto.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>

namespace {

using namespace prueba;
namespace colores = agenda::colores;
namespace acciones = agenda::acciones;

// Records the procedures that the gestures pick instead of running them.
class agendasGrabadas : public agenda::agendas {
public:
    void ejecutar(const QString& procedimiento) override { corridos << procedimiento; }
    inline static QStringList corridos;
};

class AccionesTurno : public EntornoAgenda {
protected:
    void SetUp() override {
        EntornoAgenda::SetUp();
        doctor_ = medico(QStringLiteral("Ana Ruiz"));
        usuario_ = medico(QStringLiteral("Dora Vidal"), {{"tipo", 1}, {"accesomodificarturno", -1}});
        usuarioActivo(usuario_);
        plantillaLunes(doctor_);
        paciente(9, QStringLiteral("Paz"), QStringLiteral("Eva"));
        turno_ = turno(doctor_, en(kLunes, "09:00"), 9);
    }
    void TearDown() override {
        EntornoAgenda::TearDown();
        core::registrarVentana(QString::fromUtf8(agenda::agendas::nombreVentana),
                               [] { return new agenda::agendas; });
        agendasGrabadas::corridos.clear();
    }

    static Valor columna(int id, const char* nombre) {
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT * FROM [Agenda Turnos] WHERE id = ?"), {id});
        return rs.fin() ? Valor() : rs.valor(nombre);
    }
    static void config(const char* columna, int valor) {
        core::conexion.ejecutar(
            QStringLiteral("UPDATE [Config] SET %1 = ?").arg(QString::fromLatin1(columna)), {valor});
    }
    void usuario(const Campos& campos) const {
        for (const auto& [nombre, valor] : campos)
            core::conexion.ejecutar(
                QStringLiteral("UPDATE [Lista Doctores] SET %1 = ? WHERE id = ?").arg(nombre),
                {valor, usuario_});
    }
    static QStringList textos() {
        QStringList t;
        for (const auto& m : platform::dialogos::mostrados())
            t << m.titulo + u'|' + m.texto;
        return t;
    }
    agenda::agendas& enFila(int fila, int filaSel = -1) {
        agenda::agendas& v = mostrar(doctor_, kLunes);
        v.lista->asignarFila(fila);
        v.lista->asignarFilaSel(filaSel < 0 ? fila : filaSel);
        platform::dialogos::usarGuion();
        return v;
    }

    int doctor_ = 0;
    int usuario_ = 0;
    int turno_ = 0;
};

const QString kAtencion = QStringLiteral("Atención...|");

TEST_P(AccionesTurno, BanderasConSusControlesEnOrden) {
    const QString profesConfirmado =
        kAtencion + QStringLiteral("Los médicos no pueden modificar si un paciente fue o no confirmado.");
    const QString profesFalto =
        kAtencion +
        QStringLiteral("Los médicos no pueden modificar si un paciente faltó o no a la consulta.");
    const QString sinPermiso = kAtencion + acciones::kSinPermiso;
    struct Caso {
        const char* procedimiento;
        const char* columna;
        int llegosolosecretarias;
        int tipo;
        bool superusuario;
        int permiso;
        int aplicaraturnos;
        bool hoy; // the shown day is today instead of a past Monday
        QString mensaje;
        QColor color; // of the row when the flag was switched on
    };
    const std::vector<Caso> casos = {
        {"confirmado_Click", "confirmado", 1, 0, false, -1, 0, false, profesConfirmado, {}},
        {"faltoturno_Click", "faltoturno", 1, 0, false, -1, 0, false, profesFalto, {}},
        {"reingresar_Click", "reingresar", 1, 0, false, -1, 0, false, {}, colores::kReingresar},
        {"confirmado_Click", "confirmado", 1, 0, true, -1, 0, false, {}, colores::kConfirmado},
        {"faltoturno_Click", "faltoturno", 0, 0, false, -1, 0, false, {}, colores::kFalto},
        {"confirmado_Click", "confirmado", 1, 1, false, -1, 0, false, {}, colores::kConfirmado},
        {"confirmado_Click", "confirmado", 0, 1, false, 0, 0, true, sinPermiso, {}},
        {"faltoturno_Click", "faltoturno", 0, 1, false, -1, 1, false, sinPermiso, {}},
        {"reingresar_Click", "reingresar", 0, 1, false, -1, 1, true, {}, colores::kReingresar},
        {"faltoturno_Click", "faltoturno", 1, 0, true, 0, 0, false, sinPermiso, {}},
        {"reingresar_Click", "reingresar", 0, 0, true, -1, 1, false, sinPermiso, {}},
        {"confirmado_Click", "confirmado", 1, 0, false, 0, 1, false, profesConfirmado, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.procedimiento) + " tipo " + std::to_string(caso.tipo) + " permiso " +
                     std::to_string(caso.permiso) + " aplicar " + std::to_string(caso.aplicaraturnos));
        core::conexion.ejecutar(
            QStringLiteral("UPDATE [Agenda Turnos] SET confirmado = 0, faltoturno = 0, reingresar = 0"));
        config("llegosolosecretarias", caso.llegosolosecretarias);
        usuario({{"tipo", caso.tipo},
                 {"superusuario", caso.superusuario ? core::kMarcaSuperusuario : 0},
                 {"accesomodificarturno", caso.permiso},
                 {"aplicaraturnos", caso.aplicaraturnos}});
        agenda::agendas& v = enFila(1);
        if (caso.hoy) v.fechaactiva->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        v.ejecutar(QString::fromLatin1(caso.procedimiento));
        if (caso.mensaje.isEmpty()) {
            EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
            EXPECT_EQ(columna(turno_, caso.columna).aEntero(), -1);
            for (int c = 1; c <= 6; ++c)
                EXPECT_EQ(v.lista->fondoCelda(1, c), caso.color) << c;
            EXPECT_EQ(v.lista->columna(), 0);
            EXPECT_EQ(v.lista->columnaSel(), 6);
            // The second click switches it off again and the row turns white.
            v.ejecutar(QString::fromLatin1(caso.procedimiento));
            EXPECT_EQ(columna(turno_, caso.columna).aEntero(), 0);
            EXPECT_EQ(v.lista->fondoCelda(1, 3), QColor(Qt::white));
        } else {
            EXPECT_EQ(textos(), QStringList{caso.mensaje});
            EXPECT_EQ(platform::dialogos::mostrados().front().icono, platform::dialogos::Icono::Critico);
            EXPECT_EQ(columna(turno_, caso.columna).aEntero(), 0);
        }
    }
}

TEST_P(AccionesTurno, SinUsuarioActivoAntesQueElPermiso) {
    usuarioActivo(9999);
    agenda::agendas& v = enFila(1);
    v.confirmado_Click();
    EXPECT_EQ(textos(), QStringList{kAtencion + acciones::kSinUsuario});
    EXPECT_EQ(columna(turno_, "confirmado").aEntero(), 0);
}

TEST_P(AccionesTurno, ElColorMasFuerteGanaYLaCajaQuedaAmarilla) {
    const int caja = agregar("Caja", {{"importe", 200.0}, {"modopago", 0}, {"modopago2", 5}});
    core::conexion.ejecutar(
        QStringLiteral("UPDATE [Agenda Turnos] SET faltoturno = -1, idcaja = ?, usuarioasigtur = ?, "
                       "altapaciweb = 1 WHERE id = ?"),
        {caja, agenda::kTurnoEnLinea, turno_});
    config("pagocaja", 1);
    agenda::agendas& v = enFila(1);
    v.confirmado_Click();
    EXPECT_EQ(columna(turno_, "confirmado").aEntero(), -1);
    EXPECT_EQ(v.lista->fondoCelda(1, 2), colores::kFalto);
    EXPECT_EQ(v.lista->fondoCelda(1, 4), colores::kMarcaPago);
    v.faltoturno_Click();
    EXPECT_EQ(v.lista->fondoCelda(1, 2), colores::kConfirmado);
    v.confirmado_Click();
    EXPECT_EQ(v.lista->fondoCelda(1, 2), colores::kWeb);
    EXPECT_EQ(v.lista->fondoCelda(1, 1), colores::kAltaWeb);
    EXPECT_EQ(v.lista->fondoCelda(1, 4), colores::kMarcaPago);
    config("pagocaja", 0);
    v.reingresar_Click();
    EXPECT_EQ(v.lista->fondoCelda(1, 4), colores::kReingresar);
    EXPECT_TRUE(textos().isEmpty());
}

TEST_P(AccionesTurno, TurnoLibreEliminadoYBloqueado) {
    const int bloqueo = turno(doctor_, en(kLunes, "09:20"), agenda::turnos::kBloqueado);
    // A free slot: the appointment is gone, and the day is read again.
    agenda::agendas& v = enFila(3);
    ASSERT_EQ(v.lista->datoFila(3), 0);
    v.confirmado_Click();
    EXPECT_EQ(textos(), QStringList{kAtencion + acciones::kTurnoEliminado});
    EXPECT_EQ(v.lista->fila(), 1);
    // Deleted on another workstation after the listing.
    enFila(1);
    agenda::turnos::eliminar(turno_);
    v.faltoturno_Click();
    EXPECT_EQ(textos(), QStringList{kAtencion + acciones::kTurnoEliminado});
    EXPECT_EQ(v.lista->datoFila(1), 0);
    // A blocked slot never takes a mark.
    enFila(2);
    ASSERT_EQ(v.lista->datoFila(2), agenda::turnos::kBloqueado);
    for (const char* p : {"confirmado_Click", "faltoturno_Click", "reingresar_Click", "sinoatendido_Click"})
        v.ejecutar(QString::fromLatin1(p));
    EXPECT_TRUE(textos().isEmpty());
    for (const char* c : {"confirmado", "faltoturno", "reingresar", "Atendido"})
        EXPECT_NE(columna(bloqueo, c).aEntero(), -1) << c;
}

TEST_P(AccionesTurno, MenuDeLaFilaConSusTextosYHabilitados) {
    const QStringList nombres = {"menuasignar",    "menuduplicar",
                                 "menueliminar",   "menubloquear",
                                 "menuanunciar",   "menunoanunciar",
                                 "sep1",           "menuficha",
                                 "menupagar",      "sep2",
                                 "menuhora",       "menumotivo",
                                 "menuelimotivo",  "menuobser",
                                 "menufaltoturno", "menuconfirmado",
                                 "menullego",      "menuatendido",
                                 "menureingresar", "menuimprimirturno",
                                 "menuwhatsapp",   "menuwhatsappanular",
                                 "menuemail"};
    const QStringList textosMenu = {"&Asignar Nuevo Turno",
                                    "&Duplicar Turno",
                                    "&Eliminar Turno",
                                    "&Bloquear Turno",
                                    "Anunciar",
                                    "Cancelar Anuncio",
                                    "",
                                    "&Ficha del Paciente",
                                    "&Pagar",
                                    "",
                                    "Modificar &Hora",
                                    "Cambiar &Motivo de Consulta",
                                    "Eliminar Motivo de Consulta",
                                    "&Observaciones",
                                    "     &No Asistirá (gris)",
                                    "     &Confirmado (amarillo)",
                                    "     &Llegó (verde oscuro)",
                                    "     A&tendido (verde claro)",
                                    "     &Volver Atender Enseguida (violeta)",
                                    "&Imprimir Turno",
                                    "Enviar Recordatorio por WhatsApp",
                                    "Enviar por Whatsapp Aviso de Turno CANCELADO",
                                    "Enviar Recordatorio por Email"};
    turno(doctor_, en(kLunes, "09:20"), agenda::turnos::kBloqueado);
    agenda::agendas& v = enFila(1);
    EXPECT_EQ(v.menuagenda->title(), QStringLiteral("Menu Agenda"));
    QStringList vistos, vistosTextos;
    for (QAction* a : v.menuagenda->actions()) {
        vistos << a->objectName();
        vistosTextos << (a->isSeparator() ? QString() : a->text());
    }
    EXPECT_EQ(vistos, nombres);
    EXPECT_EQ(vistosTextos, textosMenu);

    const QStringList tres = {"menuasignar", "menueliminar", "menubloquear"};
    QStringList todos = nombres;
    todos.removeAll(QStringLiteral("sep1"));
    todos.removeAll(QStringLiteral("sep2"));
    struct Caso {
        const char* nombre;
        int fila, filaSel, puntero;
        QStringList habilitados;
        int filaFinal;
    };
    const std::vector<Caso> casos = {
        {"reservada", 1, 1, 1, todos, 1},
        {"bloqueada", 2, 2, 2, tres, 2},
        {"libre", 3, 3, 3, tres, 3},
        {"varias, dentro", 1, 3, 2, tres, 1},
        {"varias, fuera sobre la reservada", 2, 4, 1, todos, 1},
        {"libre, fuera sobre la reservada", 3, 3, 1, todos, 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        enFila(caso.fila, caso.filaSel);
        v.lista_MouseUp(Qt::RightButton, caso.puntero);
        QStringList habilitados;
        for (QAction* a : v.menuagenda->actions())
            if (!a->isSeparator() && a->isEnabled()) habilitados << a->objectName();
        EXPECT_EQ(habilitados, caso.habilitados);
        EXPECT_EQ(v.lista->fila(), caso.filaFinal);
        v.menuagenda->hide();
    }
    // With only the header row, booking is all that is offered.
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos Horarios]"));
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos]"));
    enFila(0);
    v.lista->limpiarFilas();
    v.lista_MouseUp(Qt::RightButton, -1);
    QStringList habilitados;
    for (QAction* a : v.menuagenda->actions())
        if (!a->isSeparator() && a->isEnabled()) habilitados << a->objectName();
    EXPECT_EQ(habilitados, QStringList{"menuasignar"});
    v.menuagenda->hide();
}

TEST_P(AccionesTurno, DobleClicEnterYTeclas) {
    core::fabricarComo<agenda::agendas, agendasGrabadas>();
    turno(doctor_, en(kLunes, "09:20"), agenda::turnos::kBloqueado);
    core::conexion.ejecutar(
        QStringLiteral("UPDATE [Agenda Turnos] SET llegado = -1, Atendido = -1 WHERE id = ?"), {turno_});
    struct Caso {
        int fila, filaSel, columna;
        QString esperado;
    };
    const std::vector<Caso> casos = {
        {1, 1, 1, "modifhora_Click"},
        {1, 1, 2, "atender_Click"},
        {1, 1, 3, "modifmoticonsul_Click"},
        {1, 1, 5, "sinollego_Click"},
        {1, 1, 6, "sinoatendido_Click"},
        {1, 1, 0, ""},
        {1, 1, 4, ""},
        {1, 1, 7, ""},
        {2, 2, 1, ""},
        {3, 3, 2, "nuevo_Click"},
        {1, 3, 6, "nuevo_Click"},
        {3, 3, 4, ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.fila) + "-" + std::to_string(caso.filaSel) + " columna " +
                     std::to_string(caso.columna));
        agenda::agendas& v = enFila(caso.fila, caso.filaSel);
        agendasGrabadas::corridos.clear();
        v.lista_DblClick(caso.columna);
        EXPECT_EQ(agendasGrabadas::corridos,
                  caso.esperado.isEmpty() ? QStringList{} : QStringList{caso.esperado});
    }
    agenda::agendas& v = enFila(1);
    agendasGrabadas::corridos.clear();
    v.lista_KeyPress(13);
    v.lista_KeyPress(32);
    enFila(3);
    v.lista_KeyPress(13);
    EXPECT_EQ(agendasGrabadas::corridos, QStringList{"atender_Click"});

    // Ctrl+C: the attended rows, then the notice; Ctrl with Shift does nothing.
    agendasGrabadas::corridos.clear();
    QApplication::clipboard()->setText(QStringLiteral("antes"));
    v.Form_KeyUp(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("antes"));
    EXPECT_TRUE(textos().isEmpty());
    v.Form_KeyUp(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("09:00\t") +
                                                     agenda::agendas::EnterPorComa(v.lista->texto(1, 2)) +
                                                     u'\t' + v.lista->texto(1, 3));
    const QString aviso =
        QStringLiteral("Aviso|Se copió en el portapapeles la plantilla de 'turnos atendidos' del "
                       "día seleccionado.");
    EXPECT_EQ(textos(), QStringList{aviso});
    core::conexion.ejecutar(QStringLiteral("UPDATE [Agenda Turnos] SET Atendido = 0"));
    enFila(1);
    v.Form_KeyUp(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
    EXPECT_EQ(textos(), QStringList{aviso});

    // F3 and Ctrl+N: the quick booking only from today on under `aplicaraturnos` 1.
    usuario({{"accesocrearpaciente", -1}, {"accesoasignarturno", -1}, {"aplicaraturnos", 1}});
    enFila(1);
    v.Form_KeyUp(Qt::Key_F3, {});
    v.Form_KeyUp(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(textos(), QStringList{kAtencion + acciones::kSinPermiso});
    v.fechaactiva->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    v.Form_KeyUp(Qt::Key_N, Qt::ControlModifier);
    v.Form_KeyUp(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(agendasGrabadas::corridos, (QStringList{"buscarprofe_Click", "agendanuevoturnoctrln"}));
}

INSTANTIATE_TEST_SUITE_P(Motores, AccionesTurno, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace

namespace {

using namespace prueba;

class BorrarYBloquear : public EntornoAgenda {
protected:
    void SetUp() override {
        EntornoAgenda::SetUp();
        doctor_ = medico(QStringLiteral("Ana Ruiz"));
        usuario_ = medico(QStringLiteral("Dora Vidal"), {{"tipo", 1}, {"accesoeliminarturnos", -1}});
        usuarioActivo(usuario_);
        plantillaLunes(doctor_);
        paciente(9, QStringLiteral("Paz"), QStringLiteral("Eva"));
    }
    static int cantidad(const QString& condicion) {
        platform::db::Registros rs(
            core::conexion, QStringLiteral("SELECT COUNT(*) AS n FROM [Agenda Turnos] WHERE ") + condicion);
        return static_cast<int>(rs.valor("n").aEntero());
    }
    static QStringList historial() {
        QStringList t;
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT accion FROM Historial ORDER BY id"));
        for (; !rs.fin(); rs.moverSiguiente())
            t << rs.valor("accion").aTexto();
        return t;
    }
    agenda::agendas& rango(int desde, int hasta, const std::vector<QString>& guion = {}) {
        agenda::agendas& v = mostrar(doctor_, kLunes);
        v.lista->asignarFila(desde);
        v.lista->asignarFilaSel(hasta);
        platform::dialogos::usarGuion(guion);
        return v;
    }
    int doctor_ = 0;
    int usuario_ = 0;
};

TEST_P(BorrarYBloquear, RangoMezcladoConCandadoYPagos) {
    const int caja = agregar("Caja", {{"importe", 100.0}});
    struct Caso {
        bool superusuario;
        QStringList quedan;
        int candados;
    };
    const std::vector<Caso> casos = {{false, {"10:00", "10:20"}, 1}, {true, {"10:20"}, 0}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.superusuario);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos]"));
        core::conexion.ejecutar(QStringLiteral("DELETE FROM Historial"));
        core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET noborraratendidos = 1"));
        core::conexion.ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET superusuario = ? WHERE id = ?"),
                                {caso.superusuario ? core::kMarcaSuperusuario : 0, usuario_});
        turno(doctor_, en(kLunes, "09:00"), 9);
        turno(doctor_, en(kLunes, "09:20"), agenda::turnos::kBloqueado);
        turno(doctor_, en(kLunes, "10:00"), 9, {{"Atendido", -1}, {"llegado", -1}});
        turno(doctor_, en(kLunes, "10:20"), 9, {{"idcaja", caja}});
        turno(doctor_, en(kLunes, "10:40"), 9, {{"idcaja", 999999}});
        agenda::agendas& v = rango(1, 7, {QStringLiteral("Si")});
        v.ejecutar(QStringLiteral("liberar_Click"));
        const auto& m = platform::dialogos::mostrados();
        ASSERT_EQ(m.size(), static_cast<std::size_t>(2 + caso.candados));
        EXPECT_EQ(m[0].texto, QStringLiteral("¿Seguro que desea Eliminar el/los turno/s seleccionado/s?"));
        if (caso.candados == 1) {
            EXPECT_EQ(m[1].texto,
                      QStringLiteral("No tiene permiso para eliminar el turno de la hora 10:00 porque "
                                     "está marcado como Atendido. Consulte con el Administrador del "
                                     "sistema para definir sus permisos de accesos."));
        }
        EXPECT_EQ(m.back().texto,
                  QStringLiteral("El/los siguiente/s turno/s no se eliminaron ya que tienen "
                                 "asignados un Pago en Caja. Elimine el Pago antes de eliminar el "
                                 "turno.\r\n\r\n02/03/2026 10:20\r\n"));
        EXPECT_EQ(m.back().icono, platform::dialogos::Icono::Exclamacion);
        QStringList quedan;
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT Fecha FROM [Agenda Turnos] ORDER BY Fecha"));
        for (; !rs.fin(); rs.moverSiguiente())
            quedan << rs.valor("Fecha").aFecha().time().toString(QStringLiteral("HH:mm"));
        EXPECT_EQ(quedan, caso.quedan);
        const QString una =
            QStringLiteral("02/03/2026 %1 - Nº ID: %2 AGENDA: ") + v.lisdocto->texto() + QStringLiteral(", ");
        QString lista = una.arg(QStringLiteral("09:00")).arg(9) + una.arg(QStringLiteral("09:20")).arg(-111);
        if (caso.superusuario) lista += una.arg(QStringLiteral("10:00")).arg(9);
        lista += una.arg(QStringLiteral("10:40")).arg(9);
        EXPECT_EQ(historial(), QStringList{(QStringLiteral("Eliminación de turnos.") +
                                            (QStringLiteral(" (FECHA/HORA: ") + lista + u')').left(228))});
    }
}

TEST_P(BorrarYBloquear, UnRangoLargoDejaUnaLineaDe250Caracteres) {
    for (const char* hora : {"09:00", "09:20", "09:40", "10:00", "10:20", "10:40", "11:00", "11:20"})
        turno(doctor_, en(kLunes, hora), 9);
    agenda::agendas& v = rango(8, 1, {QStringLiteral("Si")});
    v.liberar_Click();
    EXPECT_EQ(cantidad(QStringLiteral("NroHC = 9")), 0);
    ASSERT_EQ(historial().size(), 1);
    EXPECT_EQ(historial().front().size(), 250);
    EXPECT_TRUE(historial().front().startsWith(
        QStringLiteral("Eliminación de turnos. (FECHA/HORA: 02/03/2026 09:00")));
}

TEST_P(BorrarYBloquear, UnaFallaTrasLaSegundaBorraNadaNiDejaRegistro) {
    const int a = turno(doctor_, en(kLunes, "09:00"), 9);
    const int b = turno(doctor_, en(kLunes, "09:20"), 9);
    const int c = turno(doctor_, en(kLunes, "09:40"), 9);
    rehusar(QStringLiteral("Agenda Turnos"), true, QStringLiteral("id = %1").arg(c));
    agenda::agendas& v = rango(1, 3, {QStringLiteral("Si")});
    v.liberar->click();
    const auto& m = platform::dialogos::mostrados();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[1].titulo, QStringLiteral("Error..."));
    EXPECT_EQ(m[1].icono, platform::dialogos::Icono::Critico);
    for (const int id : {a, b, c})
        EXPECT_FALSE(agenda::turnos::leer(id).fin()) << id;
    EXPECT_TRUE(historial().isEmpty());
    EXPECT_TRUE(v.isEnabled());
}

TEST_P(BorrarYBloquear, NoSinPermisoNiEnDiasPasados) {
    turno(doctor_, en(kLunes, "09:00"), 9);
    struct Caso {
        int permiso, aplicar;
        std::vector<QString> guion;
        int mensajes;
    };
    for (const Caso& caso :
         std::vector<Caso>{{0, 0, {}, 1}, {-1, 1, {}, 1}, {-1, 0, {QStringLiteral("No")}, 1}}) {
        core::conexion.ejecutar(
            QStringLiteral(
                "UPDATE [Lista Doctores] SET accesoeliminarturnos = ?, aplicaraturnos = ? WHERE id = ?"),
            {caso.permiso, caso.aplicar, usuario_});
        agenda::agendas& v = rango(1, 1, caso.guion);
        v.liberar_Click();
        EXPECT_EQ(platform::dialogos::mostrados().size(), static_cast<std::size_t>(caso.mensajes));
        EXPECT_EQ(cantidad(QStringLiteral("NroHC = 9")), 1);
        EXPECT_TRUE(historial().isEmpty());
    }
}

TEST_P(BorrarYBloquear, BloquearSoloLosLibres) {
    turno(doctor_, en(kLunes, "09:00"), 9);
    turno(doctor_, en(kLunes, "09:20"), agenda::turnos::kBloqueado);
    agenda::agendas& v = rango(1, 4);
    v.ejecutar(QStringLiteral("bloquear_Click"));
    EXPECT_TRUE(platform::dialogos::mostrados().empty());
    EXPECT_EQ(cantidad(QStringLiteral("NroHC = -111")), 3);
    EXPECT_EQ(cantidad(QStringLiteral("NroHC = 9")), 1);
    QList<QDateTime> bloqueados;
    platform::db::Registros rs(
        core::conexion,
        QStringLiteral("SELECT Fecha, Doctor FROM [Agenda Turnos] WHERE NroHC = -111 ORDER BY Fecha"));
    for (; !rs.fin(); rs.moverSiguiente()) {
        bloqueados << rs.valor("Fecha").aFecha();
        EXPECT_EQ(rs.valor("Doctor").aEntero(), doctor_);
    }
    EXPECT_EQ(bloqueados, (QList<QDateTime>{en(kLunes, "09:20"), en(kLunes, "09:40"), en(kLunes, "10:00")}));
    EXPECT_EQ(v.lista->datoFila(3), agenda::turnos::kBloqueado);
    // Deleting a blocked slot frees it again.
    rango(3, 3, {QStringLiteral("Si")});
    v.liberar_Click();
    EXPECT_EQ(v.lista->datoFila(3), 0);
    EXPECT_EQ(cantidad(QStringLiteral("NroHC = -111")), 2);
}

// A booking another workstation is writing under the professional's book when the block starts:
// the block waits for it and leaves that slot to the booking.
TEST_P(BorrarYBloquear, BloquearEsperaLaReservaQueOtroPuestoEscribe) {
    agenda::agendas& v = rango(1, 2);
    prueba::mientrasOtroPuestoEscribe(
        [this](platform::db::Conexion& otro) {
            otro.ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET NomDoc = NomDoc WHERE id = ?"),
                          {doctor_});
            otro.ejecutar(
                QStringLiteral("INSERT INTO [Agenda Turnos] (NroHC,Fecha,motivo,Atendido,Doctor,pagado,"
                               "llegado) VALUES (9,?,0,0,?,0,0)"),
                {platform::db::Valor(en(kLunes, "09:20")), doctor_});
        },
        [&v] { v.ejecutar(QStringLiteral("bloquear_Click")); });
    EXPECT_TRUE(platform::dialogos::mostrados().empty());
    EXPECT_EQ(cantidad(QStringLiteral("NroHC = -111")), 1);
    EXPECT_EQ(cantidad(QStringLiteral("NroHC = 9")), 1);
    EXPECT_EQ(v.lista->datoFila(2), 9);
}

// A slot booked elsewhere after the grid was read is not blocked over: the block re-checks each slot
// under the professional's book, as a booking does.
TEST_P(BorrarYBloquear, BloquearNoTapaUnTurnoDadoEntretanto) {
    agenda::agendas& v = rango(1, 2);
    turno(doctor_, en(kLunes, "09:20"), 9);
    v.ejecutar(QStringLiteral("bloquear_Click"));
    EXPECT_TRUE(platform::dialogos::mostrados().empty());
    EXPECT_EQ(cantidad(QStringLiteral("NroHC = -111")), 1);
    EXPECT_EQ(cantidad(QStringLiteral("NroHC = 9")), 1);
    EXPECT_EQ(v.lista->datoFila(2), 9);
}

INSTANTIATE_TEST_SUITE_P(Motores, BorrarYBloquear, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace

namespace {

using namespace prueba;

class Llamados : public EntornoAgenda {
protected:
    void SetUp() override {
        EntornoAgenda::SetUp();
        doctor_ = medico(QStringLiteral("Ana Ruiz"));
        usuarioActivo(doctor_);
        plantillaLunes(doctor_);
        paciente(9, QStringLiteral("Paz"), QStringLiteral("Eva"));
        turno_ = turno(doctor_, en(kLunes, "09:00"), 9);
    }
    static void estacion(int opcion, int sucursal) {
        core::escribirsetup([opcion, sucursal](core::RegistroSetup& r) {
            r.rezozozadufilas = QString::number(opcion);
            r.idsucursalactiva = static_cast<std::int16_t>(sucursal);
        });
    }
    static void llamado(int idturno, int sucursal, int sonar = 0) {
        core::conexion.ejecutar(
            QStringLiteral("INSERT INTO [Rezozozadu] (idturno, sucursal, sonar) VALUES (?, ?, ?)"),
            {idturno, sucursal, sonar});
    }
    // The calls of the appointment in a branch, oldest first: their `sonar`.
    static std::vector<int> llamadosDe(int idturno, int sucursal) {
        std::vector<int> t;
        platform::db::Registros rs(
            core::conexion,
            QStringLiteral("SELECT sonar FROM [Rezozozadu] WHERE idturno = ? AND sucursal = ? ORDER BY id"),
            {idturno, sucursal});
        for (; !rs.fin(); rs.moverSiguiente())
            t.push_back(static_cast<int>(rs.valor("sonar").aEntero()));
        return t;
    }
    agenda::agendas& enFila(int fila) {
        agenda::agendas& v = mostrar(doctor_, kLunes);
        v.lista->asignarFila(fila);
        platform::dialogos::usarGuion();
        return v;
    }
    int doctor_ = 0;
    int turno_ = 0;
};

TEST_P(Llamados, RepetidoSuenaDeNuevoYElQueSalioDePantallaSeAgrega) {
    struct Caso {
        int opcion, posteriores;
        std::vector<int> esperados;
    };
    const std::vector<Caso> casos = {
        {0, 0, {1}}, {0, 4, {1}}, {0, 5, {0, 1}}, {1, 3, {1}}, {1, 4, {0, 1}}, {2, 2, {1}}, {2, 3, {0, 1}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.opcion) + " con " + std::to_string(caso.posteriores));
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Rezozozadu]"));
        estacion(caso.opcion, 1);
        llamado(turno_, 1);
        for (int i = 0; i < caso.posteriores; ++i) {
            llamado(500 + i, 1);
            llamado(600 + i, 2); // another branch's calls never push it off the screen
        }
        agenda::agendas& v = enFila(1);
        v.ejecutar(QStringLiteral("anunciar_Click"));
        EXPECT_EQ(llamadosDe(turno_, 1), caso.esperados);
        ASSERT_EQ(platform::dialogos::mostrados().size(), 1u);
        EXPECT_EQ(platform::dialogos::mostrados().front().texto,
                  QStringLiteral("Llamado al paciente, realizado."));
        EXPECT_EQ(platform::dialogos::mostrados().front().titulo, QStringLiteral("Aviso"));
        EXPECT_EQ(platform::dialogos::mostrados().front().icono, platform::dialogos::Icono::Informacion);
    }
}

TEST_P(Llamados, CadaSucursalLosSuyosYRetirarSiempreAvisa) {
    estacion(0, 2);
    llamado(turno_, 1, 0);
    agenda::agendas& v = enFila(1);
    v.anunciar_Click();
    EXPECT_EQ(llamadosDe(turno_, 1), std::vector<int>{0});
    EXPECT_EQ(llamadosDe(turno_, 2), std::vector<int>{1});
    estacion(0, 1);
    llamado(turno_, 1, 0);
    platform::dialogos::usarGuion();
    v.noanunciar_Click();
    EXPECT_TRUE(llamadosDe(turno_, 1).empty());
    EXPECT_EQ(llamadosDe(turno_, 2), std::vector<int>{1});
    v.noanunciar_Click();
    ASSERT_EQ(platform::dialogos::mostrados().size(), 2u);
    for (const auto& m : platform::dialogos::mostrados()) {
        EXPECT_EQ(m.texto, QStringLiteral("Llamado al paciente, cancelado."));
        EXPECT_EQ(m.icono, platform::dialogos::Icono::Exclamacion);
    }
    // A free slot queues and withdraws nothing.
    enFila(2);
    v.anunciar_Click();
    v.noanunciar_Click();
    EXPECT_TRUE(platform::dialogos::mostrados().empty());
    platform::db::Registros rs(core::conexion,
                               QStringLiteral("SELECT COUNT(*) AS n FROM [Rezozozadu] WHERE idturno = 0"));
    EXPECT_EQ(rs.valor("n").aEntero(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, Llamados, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace

namespace {

using namespace prueba;

class Atendido : public EntornoAgenda {
protected:
    void SetUp() override {
        EntornoAgenda::SetUp();
        doctor_ = medico(QStringLiteral("Ana Ruiz"), {{"accesoatenderturno", -1}});
        usuarioActivo(doctor_);
        plantillaLunes(doctor_);
        paciente(9, QStringLiteral("Paz"), QStringLiteral("Eva"));
        turno_ = turno(doctor_, en(kLunes, "09:00"), 9, {{"llegado", -1}});
    }
    void TearDown() override {
        core::descargarVentanas<patients::pacientes, patients::pacientesredu, billing::nuevasesion>();
        EntornoAgenda::TearDown();
    }
    agenda::agendas& enFila(int fila) {
        core::descargarVentanas<billing::nuevasesion>();
        agenda::agendas& v = mostrar(doctor_, kLunes);
        v.lista->asignarFila(fila);
        platform::dialogos::usarGuion();
        return v;
    }
    static QStringList textos() {
        QStringList t;
        for (const auto& m : platform::dialogos::mostrados())
            t << m.titulo + u'|' + m.texto;
        return t;
    }
    static std::int64_t atendido(int id) {
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT Atendido FROM [Agenda Turnos] WHERE id = ?"), {id});
        return rs.valor("Atendido").aEntero();
    }
    int doctor_ = 0;
    int turno_ = 0;
};

TEST_P(Atendido, MarcaBorraLosLlamadosYOfreceLasOrdenesPendientes) {
    for (int sucursal : {1, 2})
        core::conexion.ejecutar(
            QStringLiteral("INSERT INTO [Rezozozadu] (idturno, sucursal, sonar) VALUES (?, ?, 1)"),
            {turno_, sucursal});
    const int practica = agregar("Lista Nomenclador",
                                 {{"codigo", QStringLiteral("250101")},
                                  {"nombre", QStringLiteral("Kinesiología respiratoria en consultorio")}});
    const int hecha = agregar(
        "Pacientes Ordenes",
        {{"NroPaci", 9}, {"cerrada", 0}, {"sesiones", 1}, {"fecha", QDate(2026, 1, 5)}, {"numero", 77}});
    agregar("Pacientes Sesiones", {{"idorden", hecha}});
    agregar("Pacientes Ordenes",
            {{"NroPaci", 9}, {"cerrada", -1}, {"sesiones", 5}, {"fecha", QDate(2026, 1, 6)}});
    const int abierta = agregar("Pacientes Ordenes", {{"NroPaci", 9},
                                                      {"cerrada", 0},
                                                      {"sesiones", 3},
                                                      {"fecha", QDate(2026, 2, 7)},
                                                      {"numero", 0},
                                                      {"idpractica", practica}});
    agregar("Pacientes Sesiones", {{"idorden", abierta}});
    agenda::agendas& v = enFila(1);
    v.ejecutar(QStringLiteral("sinoatendido_Click"));
    EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
    EXPECT_EQ(atendido(turno_), -1);
    EXPECT_EQ(v.lista->texto(1, 6), QStringLiteral("SI"));
    EXPECT_EQ(v.lista->fondoCelda(1, 2), agenda::colores::kAtendido);
    auto* sesion = core::cargada<billing::nuevasesion>();
    ASSERT_NE(sesion, nullptr);
    ASSERT_EQ(sesion->lisorden->cantidad(), 1);
    EXPECT_EQ(sesion->lisorden->datoItem(0), abierta);
    EXPECT_EQ(sesion->lisorden->texto(0),
              QStringLiteral("Nº Orden: (no tiene)     -     Fecha: 07/02/2026     -     Práctica: (250101) "
                             "Kinesiología respirat...     -     Sesiones Pendientes: 2"));
    platform::db::Registros rs(core::conexion, QStringLiteral("SELECT COUNT(*) AS n FROM [Rezozozadu]"));
    EXPECT_EQ(rs.valor("n").aEntero(), 0);
    // Un-marking offers nothing, and takes the calls of every branch away too.
    enFila(1);
    for (int sucursal : {1, 2})
        core::conexion.ejecutar(
            QStringLiteral("INSERT INTO [Rezozozadu] (idturno, sucursal, sonar) VALUES (?, ?, 1)"),
            {turno_, sucursal});
    v.sinoatendido_Click();
    platform::db::Registros quedan(core::conexion, QStringLiteral("SELECT COUNT(*) AS n FROM [Rezozozadu]"));
    EXPECT_EQ(quedan.valor("n").aEntero(), 0);
    EXPECT_EQ(atendido(turno_), 0);
    EXPECT_EQ(v.lista->texto(1, 6), QStringLiteral("NO"));
    EXPECT_EQ(core::cargada<billing::nuevasesion>(), nullptr);
}

TEST_P(Atendido, SusControles) {
    const QString atencion = QStringLiteral("Atención...|");
    const QString sinPermiso = atencion + agenda::acciones::kSinPermiso;
    const QString llego =
        atencion +
        QStringLiteral("Antes de marcar un turno como 'Atendido', primero debe indicar que 'llegó'.");
    const QString conhc =
        atencion + QStringLiteral("El turno se marcará como 'Atendido' cuando ingrese información en la "
                                  "historia clínica del paciente (ventana Consultas o botón 'Agregar HC' de "
                                  "la ventana Historia Clínica).");
    const QString sinOrdenes =
        QStringLiteral("Aviso...|El paciente no tiene órdenes con sesiones pendienes por realizar.");
    struct Caso {
        const char* nombre;
        int atendidoAntes, llegado, conhc, consesiones, noborrar;
        bool superusuario;
        QString mensaje;
    };
    const std::vector<Caso> casos = {
        {"sin llegar", 0, 0, 0, 0, 0, false, llego},
        {"atendido sin llegar se desmarca", -1, 0, 0, 0, 0, false, {}},
        {"con hc", 0, -1, 1, 0, 0, false, conhc},
        {"con hc, desmarcar", -1, -1, 1, 0, 0, false, {}},
        {"con hc, superusuario", 0, -1, 1, 0, 0, true, {}},
        {"sin ordenes", 0, -1, 0, 1, 0, false, sinOrdenes},
        {"no borrar", -1, -1, 0, 0, 1, false, sinPermiso},
        {"no borrar, superusuario", -1, -1, 0, 0, 1, true, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        core::conexion.ejecutar(QStringLiteral("UPDATE [Agenda Turnos] SET Atendido = ?, llegado = ?"),
                                {caso.atendidoAntes, caso.llegado});
        core::conexion.ejecutar(
            QStringLiteral(
                "UPDATE [Config] SET atenderconhc = ?, atenderconsesiones = ?, noborraratendidos = ?"),
            {caso.conhc, caso.consesiones, caso.noborrar});
        core::conexion.ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET superusuario = ? WHERE id = ?"),
                                {caso.superusuario ? core::kMarcaSuperusuario : 0, doctor_});
        agenda::agendas& v = enFila(1);
        v.sinoatendido_Click();
        if (caso.mensaje.isEmpty()) {
            EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
            EXPECT_EQ(atendido(turno_), caso.atendidoAntes == 0 ? -1 : 0);
        } else {
            EXPECT_EQ(textos(), QStringList{caso.mensaje});
            EXPECT_EQ(atendido(turno_), caso.atendidoAntes);
        }
    }
    // A past day under `aplicaraturnos` 1 is refused before anything else, un-marking too.
    core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET atenderconhc = 0, noborraratendidos = 0"));
    core::conexion.ejecutar(
        QStringLiteral("UPDATE [Lista Doctores] SET superusuario = 0, aplicaraturnos = 1 WHERE id = ?"),
        {doctor_});
    for (int antes : {0, -1}) {
        core::conexion.ejecutar(QStringLiteral("UPDATE [Agenda Turnos] SET Atendido = ?, llegado = -1"),
                                {antes});
        enFila(1).sinoatendido_Click();
        EXPECT_EQ(textos(), QStringList{sinPermiso});
        EXPECT_EQ(atendido(turno_), antes);
    }
}

TEST_P(Atendido, LaFichaDelTurnoSegunLosDerechosDelUsuario) {
    core::escribirsetup([](core::RegistroSetup& r) { r.seccionpaciente = QStringLiteral("2"); });
    struct Caso {
        const char* nombre;
        const char* derechos;
        bool reducida;
        int ancho; // twips
    };
    const std::vector<Caso> casos = {
        {"completa parcial", "accesoparcialpaciente = -1, verfichareducida = 0", false, 9300},
        {"reducida sin órdenes", "verfichareducida = -1, accesoordenes = 0", true, 4440},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        core::conexion.ejecutar(
            QStringLiteral("UPDATE [Lista Doctores] SET ocultartelemail = -1, %1").arg(caso.derechos));
        enFila(1);
        platform::dialogos::usarGuion({QStringLiteral("No")});
        ventana().atender_Click();
        EXPECT_EQ(atendido(turno_), 0);
        if (caso.reducida) {
            auto* redu = core::cargada<patients::pacientesredu>();
            ASSERT_NE(redu, nullptr);
            EXPECT_EQ(redu->width(), platform::controles::aPixeles(caso.ancho));
            EXPECT_TRUE(redu->ayuda->isHidden());
            EXPECT_TRUE(redu->email->isReadOnly());
            EXPECT_EQ(core::cargada<patients::pacientes>(), nullptr);
        } else {
            auto* ficha = core::cargada<patients::pacientes>();
            ASSERT_NE(ficha, nullptr);
            EXPECT_EQ(ficha->width(), platform::controles::aPixeles(caso.ancho));
            EXPECT_EQ(ficha->secciones->indice(), 2);
            EXPECT_FALSE(ficha->secciones->isEnabled());
            EXPECT_EQ(ficha->telcel->echoMode(), QLineEdit::Password);
            EXPECT_EQ(ficha->idturnohc->text(), QString::number(turno_));
        }
        core::descargarVentanas<patients::pacientes, patients::pacientesredu>();
    }
}

TEST_P(Atendido, UnaFichaALaVistaSeMueveJuntoALaAgenda) {
    agenda::agendas& v = enFila(1);
    core::marcoDe(v).move(40, 30);
    auto& ficha = core::ventana<patients::pacientes>();
    ficha.mostrar();
    core::marcoDe(ficha).move(300, 200);
    platform::dialogos::usarGuion();
    v.atender_Click();
    EXPECT_EQ(textos(),
              QStringList{QStringLiteral("Atención...|Un Paciente está siendo atendido, para seguir debe "
                                         "cerrar la ficha del Paciente que se encuentra oculta detrás "
                                         "de alguna ventana")});
    // 500 twips left of the day view (600 twips), at the top: 100 twips are 7 pixels.
    EXPECT_EQ(core::marcoDe(ficha).pos(), QPoint(7, 0));
    EXPECT_EQ(atendido(turno_), 0);
}

TEST_P(Atendido, LaFichaOfreceMarcarYRecuerdaLaLlegada) {
    agenda::agendas& v = enFila(1);
    platform::dialogos::usarGuion({QStringLiteral("Si")});
    v.ejecutar(QStringLiteral("atender_Click"));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Atención...|¿Desea marcar este turno como 'Atendido'?")});
    EXPECT_EQ(atendido(turno_), -1);
    auto* ficha = core::cargada<patients::pacientes>();
    ASSERT_NE(ficha, nullptr);
    EXPECT_EQ(ficha->idturnohc->text(), QString::number(turno_));
    // A record window in sight stops the next opening.
    platform::dialogos::usarGuion();
    v.atender_Click();
    ASSERT_EQ(platform::dialogos::mostrados().size(), 1u);
    EXPECT_TRUE(
        platform::dialogos::mostrados().front().texto.startsWith(QStringLiteral("Un Paciente está siendo")));
    core::descargarVentanas<patients::pacientes>();

    // Marks from the record: a professional is reminded only of today's appointment not yet arrived.
    core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET atenderconhc = 1"));
    const int hoy = turno(doctor_, QDateTime(QDate::currentDate(), QTime(8, 0)), 9);
    enFila(1);
    v.lista->asignarTexto(1, 7, QString::number(hoy));
    v.atender_Click();
    EXPECT_EQ(textos(),
              QStringList{QStringLiteral("Atención...|Para que al ingresar la Historia Clínica el turno "
                                         "se marque como 'Atendido', primero tiene que estar marcado "
                                         "como 'Llegó'.")});
    EXPECT_EQ(platform::dialogos::mostrados().front().icono, platform::dialogos::Icono::Informacion);
    core::descargarVentanas<patients::pacientes>();
    enFila(1);
    v.atender_Click();
    EXPECT_TRUE(textos().isEmpty());
    core::descargarVentanas<patients::pacientes>();
}

INSTANTIATE_TEST_SUITE_P(Motores, Atendido, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
