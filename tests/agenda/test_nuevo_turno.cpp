#include "agenda/agendanuevoturno.h"
#include "agenda/entorno_agenda.h"
#include "agenda/turnos_sentencias.h"
#include "patients/elecpaci.h"
#include "support/base_prueba.h"

#include <QThread>
#include <atomic>
#include <thread>

namespace {

using namespace prueba;
namespace dialogos = platform::dialogos;
using agenda::agendanuevoturno;

class NuevoTurno : public EntornoAgenda {
protected:
    void SetUp() override {
        EntornoAgenda::SetUp();
        if (HasFatalFailure()) return;
        doctor_ = medico(QStringLiteral("Ana Ruiz"));
        plantillaLunes(doctor_, 20, {{"cantidadsobreturnos", 1}, {"cantidadsobreturnoshora", 1}});
        usuarioActivo(doctor_);
        paciente(7, QStringLiteral("PEREZ"), QStringLiteral("JUAN"), {{"DNI", QStringLiteral("123")}});
    }
    void TearDown() override {
        core::descargarVentanas<agendanuevoturno>();
        EntornoAgenda::TearDown();
    }

    static agendanuevoturno& dialogo() { return core::ventana<agendanuevoturno>(); }

    // The dialog as the day view opens it, then the patient and the lines given.
    agendanuevoturno& preparado(const QStringList& lineas, int nrohc = 7) {
        agendanuevoturno& d = dialogo();
        d.llamoventana->setText(QStringLiteral("1"));
        d.llamoventanaidmedico->setText(QString::number(doctor_));
        d.llamoventanafecha->setText(QStringLiteral("02/03/2026"));
        d.nrohc->Tag = QString::number(nrohc);
        for (const QString& l : lineas)
            d.listaturnos->agregar(QStringLiteral("02/03/2026 a las ") + l);
        return d;
    }

    static int cuenta(const QString& donde) {
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT id FROM [Agenda Turnos] WHERE ") + donde);
        return rs.cantidad();
    }
    int nuevos() const { return cuenta(QStringLiteral("NroHC = 7")); }

    static std::vector<QString> textos() {
        std::vector<QString> t;
        for (const auto& m : dialogos::mostrados())
            t.push_back(m.texto);
        return t;
    }

    int doctor_ = 0;
};

TEST_P(NuevoTurno, AbreDesdeLaGrillaConLasHorasElegidas) {
    core::escribirsetup([](core::RegistroSetup& r) { r.imprimirticketturno = QStringLiteral("1"); });
    agenda::agendas& v = mostrar(doctor_, kLunes);
    v.lista->asignarFila(11); // 11:40, the separator, 15:00
    v.lista->asignarFilaSel(9);
    v.nuevo_Click();
    agendanuevoturno& d = dialogo();
    ASSERT_TRUE(d.isVisible());
    ASSERT_EQ(d.listaturnos->cantidad(), 2);
    EXPECT_EQ(d.listaturnos->texto(0), QStringLiteral("02/03/2026 a las 11:40"));
    EXPECT_EQ(d.listaturnos->texto(1), QStringLiteral("02/03/2026 a las 15:00"));
    EXPECT_EQ(d.llamoventanaidmedico->text(), QString::number(doctor_));
    EXPECT_TRUE(d.imprimirconstanciaturno->isChecked());
    EXPECT_TRUE(d.detallesturno->isEnabled());
    EXPECT_FALSE(v.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 0);
    d.enviaremail->click();
    d.cancelar_Click();
    EXPECT_TRUE(v.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 1);
    core::leersetup();
    EXPECT_EQ(core::registrosetup.avisoemailturno, QStringLiteral("1"));
    EXPECT_EQ(core::registrosetup.imprimirticketturno, QStringLiteral("1"));
}

TEST_P(NuevoTurno, DuplicarCopiaPacienteYMotivoSinHora) {
    const int motivo = agregar("Lista Motivos Consulta", {{"Motivo", QStringLiteral("Control")}});
    turno(doctor_, en(kLunes, "09:00"), 7, {{"motivo", motivo}});
    agenda::agendas& v = mostrar(doctor_, kLunes);
    v.lista->asignarFila(1);
    v.lista->asignarFilaSel(1);
    v.menuduplicar_Click();
    agendanuevoturno& d = dialogo();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.nrohc->Tag, QStringLiteral("7"));
    EXPECT_EQ(d.nrohc->text(), QStringLiteral("7"));
    EXPECT_EQ(d.nompaci->text(), QStringLiteral("PEREZ, JUAN"));
    EXPECT_EQ(d.dnipaci->text(), QStringLiteral("123"));
    EXPECT_EQ(d.listaturnos->cantidad(), 0);
    EXPECT_EQ(d.motivo->Tag, QString::number(motivo));
    EXPECT_EQ(d.motivo->text(), QStringLiteral("Control"));
}

TEST_P(NuevoTurno, PlanesSinPlanYLuegoPorNombre) {
    const int cobertura = agregar("Lista Coberturas", {{"nombre", QStringLiteral("OSDE")}});
    agregar("Lista Planes", {{"idcobertura", cobertura}, {"nombre", QStringLiteral("Zeta")}});
    agregar("Lista Planes", {{"idcobertura", cobertura}, {"nombre", QStringLiteral("Alfa")}});
    agendanuevoturno& d = dialogo();
    d.listarcoberordenes();
    ASSERT_EQ(d.planes->cantidad(), 1);
    for (int i = 0; i < d.cobertura->cantidad(); ++i)
        if (d.cobertura->datoItem(i) == cobertura) d.cobertura->asignarIndice(i);
    ASSERT_EQ(d.planes->cantidad(), 3);
    EXPECT_EQ(d.planes->texto(0), QStringLiteral("<Sin Plan>"));
    EXPECT_EQ(d.planes->texto(1), QStringLiteral("Alfa"));
    EXPECT_EQ(d.planes->texto(2), QStringLiteral("Zeta"));
    EXPECT_EQ(d.planes->indice(), 0);
    d.motivo->setText(QStringLiteral("x"));
    d.motivo->Tag = QStringLiteral("3");
    d.quitarmotivo_Click();
    EXPECT_TRUE(d.motivo->text().isEmpty());
    EXPECT_TRUE(d.motivo->Tag.isEmpty());
}

TEST_P(NuevoTurno, CondicionesPreviasEnOrden) {
    struct Caso {
        const char* nombre;
        bool usuario;
        int nrohc;
        QStringList lineas;
        bool forzarmotivo;
        QString esperado;
        const char* foco;
    };
    const std::vector<Caso> casos = {
        {"sin usuario",
         false,
         0,
         {},
         false,
         "Defina un Usuario Activo válido desde la ventana Configuración.",
         ""},
        {"sin paciente",
         true,
         0,
         {"09:00"},
         false,
         "Debe seleccionar el paciente al que le asignará un turno.",
         "pacientes"},
        {"sin horas",
         true,
         7,
         {},
         false,
         "Debe indicar el día y la hora del turno que le asignará al paciente.",
         "fechahora"},
        {"sin motivo", true, 7, {"09:00"}, true, "Debe indicar el motivo de la consulta.", "elegirmotivo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        usuarioActivo(c.usuario ? doctor_ : 9999);
        core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET forzarmotivo = ") +
                                (c.forzarmotivo ? QStringLiteral("1") : QStringLiteral("0")));
        dialogos::usarGuion();
        agendanuevoturno& d = preparado(c.lineas, c.nrohc);
        d.mostrar();
        d.guardar_Click();
        ASSERT_EQ(textos(), std::vector<QString>{c.esperado});
        EXPECT_TRUE(d.isVisible());
        if (*c.foco) {
            EXPECT_EQ(d.focusWidget() ? d.focusWidget()->objectName() : QString(),
                      QString::fromLatin1(c.foco));
        }
        EXPECT_EQ(nuevos(), 0);
        core::descargarVentanas<agendanuevoturno>();
    }
}

TEST_P(NuevoTurno, PreguntaPorElTurnoFuturoMasCercano) {
    const int especialidad = 4;
    core::conexion.ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET idespecialidad = 4 WHERE id = ") +
                            QString::number(doctor_));
    const int colega = medico(QStringLiteral("Luis Paz"), {{"idespecialidad", especialidad}});
    const QDateTime futuro(QDate::currentDate().addDays(30), QTime(10, 0));
    turno(colega, futuro, 7);
    turno(doctor_, futuro.addDays(5), 7);
    turno(doctor_, QDateTime(QDate::currentDate().addDays(-3), QTime(10, 0)), 7); // past: ignored
    dialogos::usarGuion({"No"});
    agendanuevoturno& d = preparado({"09:00"});
    d.guardar_Click();
    const QString esperado = QStringLiteral("Este paciente ya tiene turno con otro profesional de la misma "
                                            "especialidad (Luis Paz) para el día ") +
                             futuro.toString(QStringLiteral("dd/MM/yyyy")) +
                             QStringLiteral(" a las 10:00 hs. ¿Desea continuar con la asignación de el/los "
                                            "nuevo/s turno/s?");
    ASSERT_EQ(textos(), std::vector<QString>{esperado});
    EXPECT_EQ(nuevos(), 3);
    // Without a specialty only the same professional counts.
    core::conexion.ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET idespecialidad = 0 WHERE id = ") +
                            QString::number(doctor_));
    dialogos::usarGuion({"Si"});
    d.guardar_Click();
    ASSERT_FALSE(dialogos::mostrados().empty());
    EXPECT_TRUE(dialogos::mostrados().front().texto.startsWith(
        QStringLiteral("Este paciente ya tiene turno con este profesional para el día ") +
        futuro.addDays(5).toString(QStringLiteral("dd/MM/yyyy"))));
    EXPECT_EQ(nuevos(), 4);
}

TEST_P(NuevoTurno, LineasLibresBloqueadasYSobreElLimite) {
    struct Caso {
        const char* nombre;
        QStringList lineas;
        bool derecho;
        QStringList respuestas;
        int asignados;
        std::vector<QString> mensajes; // beginnings
    };
    const QString lleno = QStringLiteral("Se llegó al límite de sobreturnos. ¿Desea");
    const QString sinpermiso = QStringLiteral("Se llegó al límite de sobreturnos. No tiene permiso");
    const QString ninguno =
        QStringLiteral("No puede registrar más sobreturnos. Los siguientes turnos no se asignaron:");
    const QString parcial =
        QStringLiteral("Los siguientes sobreturnos no se asignaron ya que se alcanzó el límite permitido:");
    const QString bloq = QStringLiteral(
        "El o los siguientes turnos no se asignaron ya que corresponden a un horario bloqueado:");
    // 09:00 holds one appointment and one over-booking (both limits reached), 09:20 is blocked.
    const std::vector<Caso> casos = {
        {"libre", {"09:40"}, false, {}, 1, {}},
        {"bloqueada", {"09:20"}, true, {}, 0, {bloq}},
        {"llena con derecho si", {"09:00"}, true, {"Si"}, 1, {lleno}},
        {"llena con derecho no", {"09:00"}, true, {"No"}, 0, {lleno, ninguno}},
        {"llena sin derecho", {"09:00"}, false, {}, 0, {sinpermiso, ninguno}},
        {"varias sin derecho", {"09:40", "09:00", "09:20"}, false, {}, 1, {parcial, bloq}},
        {"varias con derecho", {"09:40", "09:00"}, true, {}, 2, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos]"));
        turno(doctor_, en(kLunes, "09:00"), 8);
        turno(doctor_, en(kLunes, "09:00"), 9);
        turno(doctor_, en(kLunes, "09:20"), agenda::turnos::kBloqueado);
        core::conexion.ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET accesoasignarsobreturnos = ") +
                                (c.derecho ? QStringLiteral("1") : QStringLiteral("0")) +
                                QStringLiteral(" WHERE id = ") + QString::number(doctor_));
        dialogos::usarGuion(std::vector<QString>(c.respuestas.begin(), c.respuestas.end()));
        agendanuevoturno& d = preparado(c.lineas);
        d.mostrar();
        d.guardar_Click();
        const auto t = textos();
        ASSERT_EQ(t.size(), c.mensajes.size());
        for (std::size_t i = 0; i < t.size(); ++i)
            EXPECT_TRUE(t[i].startsWith(c.mensajes[i])) << t[i].toStdString();
        EXPECT_EQ(nuevos(), c.asignados);
        EXPECT_EQ(core::cargada<agendanuevoturno>(), nullptr); // closed whatever was booked
        core::descargarVentanas<agendanuevoturno>();
    }
}

TEST_P(NuevoTurno, PrimeraVezSoloEnLaPrimeraLineaYSeSeleccionaElPrimerTurno) {
    agenda::agendas& v = mostrar(doctor_, kLunes);
    v.mostrar();
    dialogos::usarGuion();
    agendanuevoturno& d = preparado({"10:00", "10:20"});
    d.observacionestur->setText(QStringLiteral("  trae estudios "));
    d.guardar_Click();
    EXPECT_TRUE(dialogos::mostrados().empty());
    platform::db::Registros rs(
        core::conexion, QStringLiteral("SELECT * FROM [Agenda Turnos] WHERE NroHC = 7 ORDER BY Fecha"));
    ASSERT_EQ(rs.cantidad(), 2);
    const auto primero = rs.valor("id").aEntero();
    EXPECT_EQ(rs.valor("primeravez").aEntero(), 1);
    EXPECT_EQ(rs.valor("observacionestur").aTexto(), QStringLiteral("trae estudios"));
    EXPECT_EQ(rs.valor("Doctor").aEntero(), doctor_);
    EXPECT_EQ(rs.valor("Fecha").aFecha(), en(kLunes, "10:00"));
    rs.moverSiguiente();
    EXPECT_EQ(rs.valor("primeravez").aEntero(), 0);
    const int fila = v.lista->fila();
    ASSERT_GT(fila, 0);
    EXPECT_EQ(v.lista->texto(fila, 7).trimmed().toLongLong(), primero);
    EXPECT_TRUE(v.isEnabled());
}

TEST_P(NuevoTurno, ElBotonPacienteRevisaElUnicoTurno) {
    struct Caso {
        const char* nombre;
        QStringList lineas;
        bool derecho;
        std::vector<QString> respuestas;
        QString mensaje; // beginning; empty: none
        bool elector;
    };
    const std::vector<Caso> casos = {
        {"bloqueado", {"09:20"}, true, {}, "El turno seleccionado no se puede asignar", false},
        {"lleno sin derecho", {"09:00"}, false, {}, "Se llegó al límite de sobreturnos. No tiene", false},
        {"lleno con derecho no", {"09:00"}, true, {"No"}, "Se llegó al límite de sobreturnos. ¿Desea", false},
        {"lleno con derecho si", {"09:00"}, true, {"Si"}, "Se llegó al límite de sobreturnos. ¿Desea", true},
        {"dos lineas", {"09:00", "09:20"}, false, {}, "", true},
        {"libre", {"09:40"}, false, {}, "", true},
    };
    turno(doctor_, en(kLunes, "09:00"), 8);
    turno(doctor_, en(kLunes, "09:00"), 9);
    turno(doctor_, en(kLunes, "09:20"), agenda::turnos::kBloqueado);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        core::conexion.ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET accesoasignarsobreturnos = ") +
                                (c.derecho ? QStringLiteral("1") : QStringLiteral("0")) +
                                QStringLiteral(" WHERE id = ") + QString::number(doctor_));
        dialogos::usarGuion(c.respuestas);
        agendanuevoturno& d = preparado(c.lineas);
        d.pacientes_Click();
        const auto t = textos();
        if (c.mensaje.isEmpty())
            EXPECT_TRUE(t.empty());
        else {
            ASSERT_EQ(t.size(), 1u);
            EXPECT_TRUE(t.front().startsWith(c.mensaje)) << t.front().toStdString();
        }
        EXPECT_EQ(core::cargada<patients::elecpaci>() != nullptr, c.elector);
        core::descargarVentanas<patients::elecpaci, agendanuevoturno>();
    }
}

TEST_P(NuevoTurno, UnaFallaEnLaTerceraLineaNoDejaNingunTurno) {
    // The database refuses the patient's third row.
    const QString condicion =
        QStringLiteral("nrohc = 7 AND (SELECT COUNT(*) FROM \"agenda turnos\" WHERE nrohc = 7) >= 2");
    if (core::dialectosql == 0)
        core::conexion.motor()->ejecutar(
            QStringLiteral("CREATE TRIGGER falla BEFORE INSERT ON \"Agenda Turnos\" WHEN NEW.") + condicion +
                QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'forzada'); END"),
            {});
    else
        ejecutarEnPostgres(
            core::conexion.parametros(),
            QStringLiteral("CREATE FUNCTION falla() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF "
                           "NEW.") +
                condicion +
                QStringLiteral(" THEN RAISE EXCEPTION 'forzada'; END IF; RETURN NEW; END $$; "
                               "CREATE TRIGGER falla BEFORE INSERT ON \"agenda turnos\" FOR EACH ROW "
                               "EXECUTE FUNCTION falla()"));
    dialogos::usarGuion();
    agendanuevoturno& d = preparado({"10:00", "10:20", "10:40", "11:00"});
    d.mostrar();
    d.guardar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Error..."));
    EXPECT_EQ(nuevos(), 0);
    EXPECT_TRUE(d.isVisible());
}

TEST_P(NuevoTurno, DosPuestosPorElUltimoSobreturno) {
    turno(doctor_, en(kLunes, "09:00"), 8);
    platform::db::Conexion otro(core::conexion.parametros());
    std::atomic<bool> tomado = false;
    std::thread puesto([&] {
        otro.iniciarTransaccion();
        otro.ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET NomDoc = NomDoc WHERE id = ") +
                      QString::number(doctor_));
        otro.ejecutar(QStringLiteral("INSERT INTO [Agenda Turnos] (NroHC, Fecha, Doctor, motivo, Atendido, "
                                     "llegado) VALUES (9, ?, ?, 0, 0, 0)"),
                      {agenda::turnos::valorFecha(en(kLunes, "09:00")), doctor_});
        tomado = true;
        QThread::msleep(700);
        otro.confirmarTransaccion();
    });
    while (!tomado)
        QThread::msleep(10);
    dialogos::usarGuion();
    agendanuevoturno& d = preparado({"09:00"});
    d.guardar->click();
    puesto.join();
    otro.cerrar();
    EXPECT_EQ(nuevos(), 0);
    EXPECT_EQ(cuenta(QStringLiteral("NroHC = 9")), 1);
    ASSERT_EQ(textos().size(), 1u);
    EXPECT_TRUE(textos().front().startsWith(QStringLiteral("No puede registrar más sobreturnos.")));
}

INSTANTIATE_TEST_SUITE_P(Motores, NuevoTurno, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
