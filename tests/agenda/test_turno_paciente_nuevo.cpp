#include "agenda/agendanuevoturnoctrln.h"
#include "agenda/entorno_agenda.h"
#include "patients/altapaciente.h"

#include <QApplication>
#include <QKeyEvent>
#include <QThread>
#include <atomic>
#include <thread>

namespace {

using namespace prueba;
using agenda::agendanuevoturnoctrln;
namespace dialogos = platform::dialogos;

class TurnoPacienteNuevo : public EntornoAgenda {
protected:
    void SetUp() override {
        EntornoAgenda::SetUp();
        doctor_ = medico(QStringLiteral("Ana Ruiz"));
        usuario_ = medico(QStringLiteral("Dora Vidal"),
                          {{"tipo", 1}, {"accesocrearpaciente", -1}, {"accesoasignarturno", -1}});
        usuarioActivo(usuario_);
        plantillaLunes(doctor_, 5);
        core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET UltimoPaci = 100, numerohc = '41', "
                                               "prefijohc = 'HC-'"));
        agregar("Lista Motivos Consulta", {{"Motivo", QStringLiteral(" Control ")}, {"prioridad", 0}});
        core::refrescaragenda = 1;
    }
    void TearDown() override {
        core::descargarVentanas<agendanuevoturnoctrln>();
        EntornoAgenda::TearDown();
    }

    static QString config(const char* columna) {
        platform::db::Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Config]"));
        rs.moverUltimo();
        return rs.valor(columna).aTexto();
    }
    static long long cuenta(const QString& sql) {
        return platform::db::Registros(core::conexion, sql).valorEn(0).aEntero();
    }
    static QStringList textos() {
        QStringList t;
        for (const auto& m : dialogos::mostrados())
            t << m.titulo + u'|' + m.texto;
        return t;
    }
    // Ctrl+N on the row of `hora`.
    agendanuevoturnoctrln& abrir(const char* hora) {
        agenda::agendas& v = mostrar(doctor_, kLunes);
        v.show();
        for (int f = 1; f < v.lista->filas(); ++f)
            if (v.lista->texto(f, 1) == QString::fromLatin1(hora)) {
                v.lista->asignarFila(f);
                v.lista->asignarFilaSel(f);
            }
        dialogos::usarGuion();
        v.Form_KeyUp(Qt::Key_N, Qt::ControlModifier);
        auto* d = core::cargada<agendanuevoturnoctrln>();
        EXPECT_NE(d, nullptr);
        return *d;
    }

    int doctor_ = 0;
    int usuario_ = 0;
};

TEST_P(TurnoPacienteNuevo, CreaElPacienteYElTurnoConSusReglas) {
    struct Caso {
        const char* nombre;
        QString apellido, nombres;
        QString apellidoGuardado, nombresGuardados; // empty: refused
    };
    const Caso casos[] = {
        {"apellido en blanco", QStringLiteral("   "), QStringLiteral("Eva"), {}, {}},
        {"sin nombres", QStringLiteral(" paz "), QString(), QStringLiteral("PAZ"), QStringLiteral(".")},
        {"saltos y minúsculas", QStringLiteral("gó\r\nmez"), QStringLiteral("an\na maría"),
         QStringLiteral("GÓMEZ"), QStringLiteral("ANA MARÍA")},
    };
    int siguiente = 101;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        agendanuevoturnoctrln& d = abrir("09:10");
        EXPECT_EQ(d.dia->text(), QStringLiteral("02/03/2026"));
        EXPECT_EQ(d.hora->texto() + u':' + d.minu->texto(), QStringLiteral("09:10"));
        ASSERT_EQ(d.motivo->cantidad(), 2);
        EXPECT_EQ(d.motivo->texto(1), QStringLiteral("Control"));
        EXPECT_EQ(d.motivo->indice(), 0);
        EXPECT_FALSE(ventana().isEnabled());
        EXPECT_EQ(core::refrescaragenda, 0);
        d.apellido->setText(c.apellido);
        d.nombres->setText(c.nombres);
        d.guardar->click();
        if (c.apellidoGuardado.isEmpty()) {
            EXPECT_EQ(textos(),
                      QStringList{QStringLiteral("Aviso...|Debe ingresar el Apellido del Paciente")});
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(config("UltimoPaci"), QStringLiteral("100"));
            d.descargar();
            continue;
        }
        EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
        EXPECT_EQ(core::cargada<agendanuevoturnoctrln>(), nullptr);
        EXPECT_TRUE(ventana().isEnabled());
        EXPECT_EQ(core::refrescaragenda, 1);
        platform::db::Registros p(core::conexion, QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = ?"),
                                  {siguiente});
        ASSERT_FALSE(p.fin());
        EXPECT_EQ(p.valor("Apellido").aTexto(), c.apellidoGuardado);
        EXPECT_EQ(p.valor("Nombres").aTexto(), c.nombresGuardados);
        EXPECT_EQ(p.valor("numehistoria").aTexto(),
                  QStringLiteral("HC-%1").arg(siguiente - 60, 6, 10, QChar(u'0')));
        EXPECT_EQ(p.valor("FeNac").aFecha().date(), QDate(9999, 12, 31));
        EXPECT_EQ(p.valor("pacienteinactivo").aEntero(), 0);
        EXPECT_EQ(config("UltimoPaci"), QString::number(siguiente));
        EXPECT_EQ(config("numerohc"), QString::number(siguiente - 59));
        EXPECT_EQ(
            cuenta(QStringLiteral("SELECT count(*) FROM [Antecedentes Perinatologicos] WHERE NroPaci = %1 "
                                  "AND semgesta = 16")
                       .arg(siguiente)),
            1);
        platform::db::Registros t(
            core::conexion, QStringLiteral("SELECT * FROM [Agenda Turnos] WHERE NroHC = ?"), {siguiente});
        ASSERT_FALSE(t.fin());
        EXPECT_EQ(t.valor("Fecha").aFecha(), en(kLunes, "09:10"));
        EXPECT_EQ(t.valor("Doctor").aEntero(), doctor_);
        EXPECT_EQ(t.valor("motivo").aEntero(), 0);
        EXPECT_EQ(t.valor("primeravez").aEntero(), 1);
        EXPECT_EQ(t.valor("Atendido").aEntero(), 0);
        EXPECT_EQ(t.valor("usuarioasigtur").aTexto(), QStringLiteral("Dora Vidal"));
        // The new row is the selected one.
        agenda::agendas& v = ventana();
        EXPECT_EQ(v.lista->texto(v.lista->fila(), 7).trimmed().toLongLong(), t.valor("id").aEntero());
        ++siguiente;
    }
}

TEST_P(TurnoPacienteNuevo, EnterEnLosNombresReservaConElMotivoElegido) {
    for (QLineEdit* agendanuevoturnoctrln::*caja :
         {&agendanuevoturnoctrln::apellido, &agendanuevoturnoctrln::nombres}) {
        agendanuevoturnoctrln& d = abrir("09:30");
        d.apellido->setText(QStringLiteral("Sosa"));
        d.motivo->asignarIndice(1);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(d.*caja, &enter);
        EXPECT_EQ(core::cargada<agendanuevoturnoctrln>(), nullptr);
    }
    EXPECT_EQ(cuenta(QStringLiteral("SELECT count(*) FROM [Agenda Turnos] WHERE motivo <> 0")), 2);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT count(*) FROM [Pacientes] WHERE Apellido = 'SOSA'")), 2);
}

TEST_P(TurnoPacienteNuevo, ElLimiteYUnaFallaNoGastanNumeros) {
    core::conexion.ejecutar(
        QStringLiteral("UPDATE [Agenda Turnos Horarios] SET cantidadsobreturnoshora = 0"));
    core::conexion.ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET accesoasignarsobreturnos = 0"));
    turno(doctor_, en(kLunes, "09:10"), 8);
    agendanuevoturnoctrln& d = abrir("09:10");
    d.apellido->setText(QStringLiteral("Paz"));
    d.guardar->click();
    EXPECT_EQ(textos(),
              QStringList{QStringLiteral("Atención...|Se llegó al límite de sobreturnos. No tiene permiso "
                                         "para asignar más sobreturnos.")});
    EXPECT_TRUE(d.isVisible());

    // The database refuses the appointment after the patient row was written.
    if (core::dialectosql == 0)
        core::conexion.motor()->ejecutar(
            QStringLiteral("CREATE TRIGGER falla BEFORE INSERT ON \"Agenda Turnos\" "
                           "BEGIN SELECT RAISE(ABORT, 'forzada'); END"),
            {});
    else
        ejecutarEnPostgres(
            core::conexion.parametros(),
            QStringLiteral("CREATE FUNCTION falla() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                           "RAISE EXCEPTION 'forzada'; END $$; CREATE TRIGGER falla BEFORE INSERT "
                           "ON \"agenda turnos\" FOR EACH ROW EXECUTE FUNCTION falla()"));
    d.hora->asignarIndice(9);
    d.minu->asignarIndice(20);
    dialogos::usarGuion();
    d.guardar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Error..."));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT count(*) FROM [Pacientes] WHERE NroHC > 100")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT count(*) FROM [Antecedentes Perinatologicos]")), 0);
    EXPECT_EQ(config("UltimoPaci"), QStringLiteral("100"));
    EXPECT_EQ(config("numerohc"), QStringLiteral("41"));

    // A retry once the fault is gone creates one patient.
    if (core::dialectosql == 0)
        core::conexion.motor()->ejecutar(QStringLiteral("DROP TRIGGER falla"), {});
    else
        ejecutarEnPostgres(core::conexion.parametros(),
                           QStringLiteral("DROP TRIGGER falla ON \"agenda turnos\""));
    dialogos::usarGuion();
    d.guardar->click();
    EXPECT_TRUE(textos().isEmpty());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT count(*) FROM [Pacientes] WHERE NroHC > 100")), 1);
    EXPECT_EQ(config("UltimoPaci"), QStringLiteral("101"));
}

TEST_P(TurnoPacienteNuevo, UnHorarioBloqueadoSeReservaIgual) {
    turno(doctor_, en(kLunes, "09:15"), agenda::turnos::kBloqueado);
    agendanuevoturnoctrln& d = abrir("09:15");
    d.apellido->setText(QStringLiteral("Paz"));
    d.guardar->click();
    EXPECT_TRUE(textos().isEmpty());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT count(*) FROM [Agenda Turnos] WHERE NroHC = 101")), 1);
}

TEST_P(TurnoPacienteNuevo, LaFilaNuevaSeMuestraConCuatroArriba) {
    struct Caso {
        const char* hora;
        int filaSuperior;
    };
    // Five-minute slots from 09:00: 09:10 is row 3 and 10:35 row 20.
    for (const Caso& c : {Caso{"09:10", 1}, Caso{"10:35", 16}}) {
        SCOPED_TRACE(c.hora);
        agendanuevoturnoctrln& d = abrir(c.hora);
        agenda::agendas& v = ventana();
        v.lista->setFixedHeight(450);
        v.lista->asignarFilaSuperior(c.filaSuperior == 1 ? 30 : 1);
        d.apellido->setText(QStringLiteral("Paz"));
        d.guardar->click();
        EXPECT_EQ(v.lista->filaSuperior(), c.filaSuperior);
        EXPECT_EQ(v.lista->texto(v.lista->fila(), 1), QString::fromLatin1(c.hora));
    }
}

TEST_P(TurnoPacienteNuevo, DosPuestosCreanPacientesConNumerosDistintos) {
    platform::db::Conexion otra(core::conexion.parametros());
    agendanuevoturnoctrln& d = abrir("09:40");
    d.apellido->setText(QStringLiteral("Paz"));
    std::atomic<bool> tomado = false;
    std::int32_t suyo = 0;
    std::thread puesto([&] {
        platform::db::enTransaccion(otra, [&] {
            suyo = patients::altapaciente(otra, [](platform::db::Registros& fila, const QString& numero) {
                fila.asignar(QStringLiteral("Apellido"), QStringLiteral("OTRO"));
                fila.asignar(QStringLiteral("numehistoria"), numero);
            });
            tomado = true;
            QThread::msleep(700);
        });
    });
    while (!tomado)
        QThread::msleep(10);
    d.guardar->click();
    puesto.join();
    otra.cerrar();
    EXPECT_TRUE(textos().isEmpty());
    EXPECT_EQ(suyo, 101);
    EXPECT_EQ(
        cuenta(QStringLiteral("SELECT count(*) FROM [Pacientes] WHERE NroHC = 102 AND Apellido = 'PAZ'")), 1);
    EXPECT_EQ(
        cuenta(QStringLiteral("SELECT count(DISTINCT numehistoria) FROM [Pacientes] WHERE NroHC > 100")), 2);
}

TEST_P(TurnoPacienteNuevo, ControlNConSoloLaCabeceraNoAbre) {
    agenda::agendas& v = mostrar(doctor_, kLunes.addDays(1));
    ASSERT_LE(v.lista->filas(), 1);
    dialogos::usarGuion();
    v.Form_KeyUp(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(core::cargada<agendanuevoturnoctrln>(), nullptr);
    EXPECT_TRUE(textos().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, TurnoPacienteNuevo, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
