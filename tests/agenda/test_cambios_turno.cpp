#include "agenda/agendamodifturno.h"
#include "agenda/agendaobser.h"
#include "agenda/agendastodas.h"
#include "agenda/entorno_agenda.h"
#include "catalogs/abmitempaci.h"

#include <QThread>
#include <atomic>
#include <thread>

namespace {

using namespace prueba;
using agenda::agendamodifturno;
using agenda::agendaobser;
namespace dialogos = platform::dialogos;

// Counts the listings the move asks of the all-agendas window instead of running them.
class todasContadas : public agenda::agendastodas {
public:
    void listaragendas() override { ++listadas; }
    std::int16_t listarturnos(std::int16_t k) override {
        columnaslistadas.push_back(k);
        return 1;
    }
    int listadas = 0;
    std::vector<int> columnaslistadas;
};

class CambiosTurno : public EntornoAgenda {
protected:
    void SetUp() override {
        EntornoAgenda::SetUp();
        doctor_ = medico(QStringLiteral("Ana Ruiz"));
        otro_ = medico(QStringLiteral("Luis Sosa"));
        usuario_ = medico(QStringLiteral("Dora Vidal"), {{"tipo", 1}, {"accesomodificarturno", -1}});
        usuarioActivo(usuario_);
        plantillaLunes(doctor_, 20, {{"cantidadsobreturnoshora", 0}});
        plantillaLunes(otro_);
        paciente(9, QStringLiteral("Paz"), QStringLiteral("Eva"));
        turno_ = turno(doctor_, en(kLunes, "09:00"), 9);
        core::refrescaragenda = 1;
    }
    void TearDown() override {
        core::descargarVentanas<agendamodifturno, agendaobser, agenda::agendastodas, catalogs::abmitempaci>();
        core::agendastodaslista = 0;
        EntornoAgenda::TearDown();
    }

    static Valor columna(int id, const char* nombre) {
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT * FROM [Agenda Turnos] WHERE id = ?"), {id});
        return rs.fin() ? Valor() : rs.valor(nombre);
    }
    static QDateTime fecha(int id) { return columna(id, "Fecha").aFecha(); }
    static void usuario(int id, const Campos& campos) {
        for (const auto& [nombre, valor] : campos)
            core::conexion.ejecutar(
                QStringLiteral("UPDATE [Lista Doctores] SET %1 = ? WHERE id = ?").arg(nombre), {valor, id});
    }
    static QStringList textos() {
        QStringList t;
        for (const auto& m : dialogos::mostrados())
            t << m.titulo + u'|' + m.texto;
        return t;
    }
    // The day view on the appointment's row.
    agenda::agendas& enTurno(int id) {
        agenda::agendas& v = mostrar(doctor_, kLunes);
        for (int f = 1; f < v.lista->filas(); ++f)
            if (v.lista->texto(f, 7).trimmed().toInt() == id) {
                v.lista->asignarFila(f);
                v.lista->asignarFilaSel(f);
            }
        dialogos::usarGuion();
        return v;
    }
    agendamodifturno& abrirMovimiento(int id) {
        enTurno(id).modifhora_Click();
        auto* d = core::cargada<agendamodifturno>();
        EXPECT_NE(d, nullptr);
        return *d;
    }
    static void elegir(agendamodifturno& d, const QDate& dia, const char* hora, int doctor) {
        d.dia->asignarIndice(dia.day() - 1);
        d.mes->asignarIndice(dia.month() - 1);
        for (int i = 0; i < d.anio->cantidad(); ++i)
            if (d.anio->texto(i).toInt() == dia.year()) d.anio->asignarIndice(i);
        const QTime t = QTime::fromString(QString::fromLatin1(hora), QStringLiteral("HH:mm"));
        d.hora->asignarIndice(t.hour());
        d.minu->asignarIndice(t.minute());
        for (int i = 0; i < d.lisdocto->cantidad(); ++i)
            if (d.lisdocto->datoItem(i) == doctor) d.lisdocto->asignarIndice(i);
    }

    int doctor_ = 0;
    int otro_ = 0;
    int usuario_ = 0;
    int turno_ = 0;
};

const QString kLimiteSinDerecho = QStringLiteral(
    "Atención...|Se llegó al límite de sobreturnos. No tiene permiso para asignar más sobreturnos. El turno "
    "02/03/2026 09:20 NO fue asignado.");

TEST_P(CambiosTurno, LaHoraAbrePresetadaYSinCambiosCierraEnSilencio) {
    agendamodifturno& d = abrirMovimiento(turno_);
    EXPECT_FALSE(ventana().isEnabled());
    EXPECT_EQ(core::refrescaragenda, 0);
    EXPECT_EQ(d.Tag, QStringLiteral("1"));
    EXPECT_EQ(d.idtur->text().trimmed().toInt(), turno_);
    EXPECT_EQ(d.idmedico->text(), QString::number(doctor_));
    EXPECT_EQ(d.fechahorasinmodif->text(), QStringLiteral("02/03/2026 09:00"));
    EXPECT_EQ(d.anio->cantidad(), 201);
    EXPECT_EQ(d.lisdocto->datoItem(d.lisdocto->indice()), doctor_);
    // Unchanged: closed without a word, even with the row gone meanwhile.
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos] WHERE id = ?"), {turno_});
    d.aceptar_Click();
    EXPECT_TRUE(textos().isEmpty());
    EXPECT_EQ(core::cargada<agendamodifturno>(), nullptr);
    EXPECT_TRUE(ventana().isEnabled());
    EXPECT_EQ(core::refrescaragenda, 1);
}

TEST_P(CambiosTurno, ValoresFueraDeLasListasQuedanEnLaPrimeraEntrada) {
    auto& d = core::ventana<agendamodifturno>();
    const QDateTime antiguo(QDate(QDate::currentDate().year() - 101, 5, 17), QTime(7, 7));
    d.preparar(*mostrar(doctor_, kLunes).lisdocto, 1, antiguo);
    EXPECT_EQ(d.anio->indice(), 0);
    EXPECT_EQ(d.dia->texto(), QStringLiteral("17"));
    EXPECT_EQ(d.mes->texto(), QStringLiteral("Mayo"));
    EXPECT_EQ(d.minu->texto(), QStringLiteral("07"));
    EXPECT_EQ(d.fechahorasinmodif->text(), antiguo.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    EXPECT_EQ(d.lisdocto->indice(), 1);
}

TEST_P(CambiosTurno, UnPagoEnCajaSoloImpideCambiarDeProfesional) {
    const int caja = agregar("Caja", {{"Fecha", Valor(QDateTime(kLunes, QTime(9, 0)))}});
    core::conexion.ejecutar(
        QStringLiteral("UPDATE [Agenda Turnos] SET idcaja = ?, motivo = 4, confirmado = -1, llegado = -1, "
                       "observacionestur = 'ayuno', usuarioasigtur = 'Lía' WHERE id = ?"),
        {caja, turno_});
    agendamodifturno& d = abrirMovimiento(turno_);
    elegir(d, kLunes, "09:20", doctor_);
    d.aceptar_Click();
    EXPECT_TRUE(textos().isEmpty());
    EXPECT_EQ(fecha(turno_), en(kLunes, "09:20"));
    EXPECT_EQ(columna(turno_, "idcaja").aEntero(), caja);
    EXPECT_EQ(columna(turno_, "motivo").aEntero(), 4);
    EXPECT_EQ(columna(turno_, "confirmado").aEntero(), -1);
    EXPECT_EQ(columna(turno_, "llegado").aEntero(), -1);
    EXPECT_EQ(columna(turno_, "observacionestur").aTexto(), QStringLiteral("ayuno"));
    EXPECT_EQ(columna(turno_, "usuarioasigtur").aTexto(), QStringLiteral("Lía"));

    agendamodifturno& otra = abrirMovimiento(turno_);
    elegir(otra, kLunes, "09:20", otro_);
    otra.aceptar_Click();
    EXPECT_EQ(textos(),
              QStringList{QStringLiteral(
                  "Atención...|El turno no se puede cambiar a otro profesional porque tiene asignado "
                  "un Pago en Caja. Elimine el Pago antes de reasignar el turno.")});
    EXPECT_EQ(dialogos::mostrados().front().icono, dialogos::Icono::Exclamacion);
    EXPECT_EQ(columna(turno_, "Doctor").aEntero(), doctor_);
    // A payment that no longer exists protects nothing.
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Caja]"));
    dialogos::usarGuion();
    otra.aceptar_Click();
    EXPECT_TRUE(textos().isEmpty());
    EXPECT_EQ(columna(turno_, "Doctor").aEntero(), otro_);
    EXPECT_EQ(columna(turno_, "idcaja").aEntero(), caja);
    EXPECT_EQ(core::cargada<agendamodifturno>(), nullptr);
}

TEST_P(CambiosTurno, ChequeosDeLaFechaElegida) {
    const QDate siguiente = kLunes.addDays(7);
    turno(doctor_, en(siguiente, "10:00"), agenda::turnos::kBloqueado);
    const QString noLaborable =
        QStringLiteral("Aviso...|La fecha seleccionada NO corresponde a un día laborable.");
    struct Caso {
        const char* nombre;
        QDate dia;
        int diaLista; // an entry of `dia` when the date itself cannot be built
        int mes;
        int anio;
        const char* hora;
        bool otroProfesional;
        QString mensaje;
    };
    const Caso casos[] = {
        {"31 de abril",
         {},
         31,
         4,
         2026,
         "10:00",
         false,
         QStringLiteral("Atención...|La Fecha seleccionada NO es válida.")},
        {"29 de febrero bisiesto", QDate(2028, 2, 29), 0, 0, 0, "10:00", false, noLaborable},
        {"día sin turnos en la plantilla", kLunes.addDays(1), 0, 0, 0, "10:00", false, noLaborable},
        {"bloqueado a las 10:00", siguiente, 0, 0, 0, "10:00", false,
         QStringLiteral("Aviso...|No se puede asignar el turno porque la hora seleccionada corresponde a un "
                        "horario bloqueado.")},
        {"10:05 del mismo día", siguiente, 0, 0, 0, "10:05", false, {}},
        {"10:00 de otro profesional", siguiente, 0, 0, 0, "10:00", true, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        core::conexion.ejecutar(
            QStringLiteral("UPDATE [Agenda Turnos] SET Fecha = ?, Doctor = ? WHERE id = ?"),
            {Valor(en(kLunes, "09:00")), doctor_, turno_});
        agendamodifturno& d = abrirMovimiento(turno_);
        if (c.dia.isValid()) {
            elegir(d, c.dia, c.hora, c.otroProfesional ? otro_ : doctor_);
        } else {
            elegir(d, QDate(c.anio, c.mes, 1), c.hora, doctor_);
            d.dia->asignarIndice(c.diaLista - 1);
        }
        d.aceptar_Click();
        if (c.mensaje.isEmpty()) {
            EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
            EXPECT_EQ(fecha(turno_),
                      QDateTime(c.dia, QTime::fromString(QString::fromLatin1(c.hora), "HH:mm")));
            EXPECT_EQ(core::cargada<agendamodifturno>(), nullptr);
        } else {
            EXPECT_EQ(textos(), QStringList{c.mensaje});
            EXPECT_EQ(fecha(turno_), en(kLunes, "09:00"));
            EXPECT_TRUE(d.isVisible());
            d.descargar();
        }
    }
}

TEST_P(CambiosTurno, ElLimiteDeSobreturnosSinDerechoPreguntaConDerecho) {
    turno(doctor_, en(kLunes, "09:20"), 8);
    struct Caso {
        const char* nombre;
        Valor derecho;
        QString respuesta;
        QStringList mensajes;
        bool movido;
    };
    const QString pregunta = QStringLiteral("Atención...|Se llegó al límite de sobreturnos. ¿Desea continuar "
                                            "con la asignación del turno de todos "
                                            "modos?");
    const Caso casos[] = {
        {"sin derecho", 0, {}, {kLimiteSinDerecho}, false},
        {"con derecho, No",
         -1,
         QStringLiteral("No"),
         {pregunta, QStringLiteral("Atención...|El turno 02/03/2026 09:20 NO fue asignado.")},
         false},
        // An empty right refuses nothing.
        {"derecho vacío, No",
         nullptr,
         QStringLiteral("No"),
         {pregunta, QStringLiteral("Atención...|El turno 02/03/2026 09:20 NO fue asignado.")},
         false},
        {"con derecho, Si", -1, QStringLiteral("Si"), {pregunta}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The embedded template's column takes no null: an empty right exists on the server only.
        if (c.derecho.esNulo() && GetParam() == prueba::MotorPrueba::Sqlite) continue;
        usuario(usuario_, {{"accesoasignarsobreturnos", c.derecho}});
        agendamodifturno& d = abrirMovimiento(turno_);
        elegir(d, kLunes, "09:20", doctor_);
        dialogos::usarGuion(c.respuesta.isEmpty() ? std::vector<QString>{}
                                                  : std::vector<QString>{c.respuesta});
        d.aceptar_Click();
        EXPECT_EQ(textos(), c.mensajes);
        EXPECT_EQ(fecha(turno_), en(kLunes, c.movido ? "09:20" : "09:00"));
        EXPECT_EQ(core::cargada<agendamodifturno>() == nullptr, c.movido);
        if (!c.movido) d.descargar();
    }
}

TEST_P(CambiosTurno, ElTurnoMovidoNoCuentaContraSiMismo) {
    // One over-booking a day, and the appointment is that one: moving it to another off-slot time of
    // the day leaves the count at zero.
    core::conexion.ejecutar(QStringLiteral("UPDATE [Agenda Turnos Horarios] SET cantidadsobreturnos = 1, "
                                           "cantidadsobreturnoshora = -1 WHERE iddoctor = ?"),
                            {doctor_});
    core::conexion.ejecutar(QStringLiteral("UPDATE [Agenda Turnos] SET Fecha = ? WHERE id = ?"),
                            {Valor(en(kLunes, "10:05")), turno_});
    agendamodifturno& d = abrirMovimiento(turno_);
    elegir(d, kLunes, "10:10", doctor_);
    d.aceptar_Click();
    EXPECT_TRUE(textos().isEmpty());
    EXPECT_EQ(fecha(turno_), en(kLunes, "10:10"));
}

TEST_P(CambiosTurno, DesdeTodasLasAgendasRefrescaUnaOTodasLasColumnas) {
    core::agendastodaslista = 1;
    core::fabricarComo<agenda::agendastodas, todasContadas>();
    for (const bool otroProfesional : {false, true}) {
        SCOPED_TRACE(otroProfesional);
        auto& todas = dynamic_cast<todasContadas&>(core::ventana<agenda::agendastodas>());
        todas.columnaslistadas.clear();
        todas.listadas = 0;
        todas.setEnabled(false);
        core::refrescaragenda = 0;
        auto& d = core::ventana<agendamodifturno>();
        d.preparar(*mostrar(doctor_, kLunes).lisdocto, 0, fecha(turno_));
        d.Tag = QStringLiteral("2");
        d.idtur->setText(QString::number(turno_));
        d.idmedico->setText(QString::number(columna(turno_, "Doctor").aEntero()));
        d.indexlista->setText(QStringLiteral("3"));
        const int destino = otroProfesional ? otro_ : static_cast<int>(columna(turno_, "Doctor").aEntero());
        elegir(d, kLunes, otroProfesional ? "10:40" : "10:20", destino);
        dialogos::usarGuion();
        d.aceptar_Click();
        EXPECT_TRUE(textos().isEmpty());
        EXPECT_EQ(todas.listadas, otroProfesional ? 1 : 0);
        EXPECT_EQ(todas.columnaslistadas, otroProfesional ? std::vector<int>{} : std::vector<int>{3});
        EXPECT_TRUE(todas.isEnabled());
        EXPECT_EQ(core::refrescaragenda, 0);
    }
}

TEST_P(CambiosTurno, ElUltimoTurnoEsElMasLejano) {
    auto& d = core::ventana<agendamodifturno>();
    d.verultimoturno(9);
    EXPECT_EQ(d.ultimoturno->text(), QStringLiteral("No Tiene Próximo Turno."));
    const QDateTime cerca(QDate::currentDate().addDays(2), QTime(9, 40));
    const QDateTime lejos(QDate::currentDate().addDays(40), QTime(11, 20));
    turno(doctor_, cerca, 9);
    turno(doctor_, lejos, 9);
    turno(otro_, lejos.addDays(1), 8);
    d.verultimoturno(9);
    EXPECT_EQ(d.ultimoturno->text(), QLocale().dayName(lejos.date().dayOfWeek()).toUpper() + u' ' +
                                         lejos.toString(QStringLiteral("dd/MM/yyyy")) +
                                         QStringLiteral(" a las 11:20 con Ana Ruiz"));
}

TEST_P(CambiosTurno, DosPuestosPorElUltimoSobreturnoMuevenUno) {
    usuario(usuario_, {{"accesoasignarsobreturnos", 0}});
    platform::db::Conexion otra(core::conexion.parametros());
    agendamodifturno& d = abrirMovimiento(turno_);
    elegir(d, kLunes, "09:20", doctor_);
    std::atomic<bool> tomado = false;
    std::thread puesto([&] {
        otra.iniciarTransaccion();
        otra.ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET NomDoc = NomDoc WHERE id = ") +
                      QString::number(doctor_));
        otra.ejecutar(QStringLiteral("INSERT INTO [Agenda Turnos] (NroHC, Fecha, Doctor, motivo, Atendido, "
                                     "llegado) VALUES (8, ?, ?, 0, 0, 0)"),
                      {agenda::turnos::valorFecha(en(kLunes, "09:20")), doctor_});
        tomado = true;
        QThread::msleep(700);
        otra.confirmarTransaccion();
    });
    while (!tomado)
        QThread::msleep(10);
    d.aceptar_Click();
    puesto.join();
    otra.cerrar();
    EXPECT_EQ(textos(), QStringList{kLimiteSinDerecho});
    EXPECT_EQ(fecha(turno_), en(kLunes, "09:00"));
}

TEST_P(CambiosTurno, QuitarElMotivoPreguntaYEscribeLaFila) {
    core::conexion.ejecutar(QStringLiteral("UPDATE [Agenda Turnos] SET motivo = 5 WHERE id = ?"), {turno_});
    agenda::agendas& v = enTurno(turno_);
    const int fila = v.lista->fila();
    v.lista->asignarTexto(fila, 3, QStringLiteral("Control"));
    const QString pregunta = QStringLiteral(
        "Atención...|¿Seguro que desea Eliminar el Motivo de Consulta del turno seleccionado?");
    dialogos::usarGuion({QStringLiteral("No")});
    v.ejecutar(QStringLiteral("menuelimotivo_Click"));
    EXPECT_EQ(textos(), QStringList{pregunta});
    EXPECT_EQ(dialogos::mostrados().front().botones, dialogos::Botones::SiNo);
    EXPECT_EQ(columna(turno_, "motivo").aEntero(), 5);
    EXPECT_EQ(v.lista->texto(fila, 3), QStringLiteral("Control"));

    dialogos::usarGuion({QStringLiteral("Si")});
    v.menuelimotivo_Click();
    EXPECT_EQ(textos(), QStringList{pregunta});
    EXPECT_EQ(columna(turno_, "motivo").aEntero(), 0);
    EXPECT_TRUE(v.lista->texto(fila, 3).isEmpty());

    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos] WHERE id = ?"), {turno_});
    dialogos::usarGuion({QStringLiteral("Si")});
    v.menuelimotivo_Click();
    EXPECT_EQ(textos(),
              (QStringList{pregunta, QStringLiteral("Atención...|") + agenda::acciones::kTurnoEliminado}));
}

TEST_P(CambiosTurno, ElMotivoAbreLaListaDeMotivos) {
    agenda::agendas& v = enTurno(turno_);
    v.modifmoticonsul->click();
    auto* lista = core::cargada<catalogs::abmitempaci>();
    ASSERT_NE(core::ventanas().buscar(QStringLiteral("abmitempaci2")), nullptr);
    auto& motivos =
        dynamic_cast<catalogs::abmitempaci&>(*core::ventanas().buscar(QStringLiteral("abmitempaci2")));
    (void)lista;
    EXPECT_EQ(motivos.windowTitle(), QStringLiteral("Seleccione el Motivo de la Consulta"));
    EXPECT_EQ(motivos.abmformu, QStringLiteral("22"));
    EXPECT_EQ(motivos.formuprimario, QStringLiteral("agendas"));
    EXPECT_FALSE(v.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 0);
    motivos.descargar();
    EXPECT_TRUE(v.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 1);
}

TEST_P(CambiosTurno, LaObservacionSeRecortaYVaALaGrilla) {
    core::conexion.ejecutar(
        QStringLiteral("UPDATE [Agenda Turnos] SET observacionestur = '  traer estudios  ' "
                       "WHERE id = ?"),
        {turno_});
    agenda::agendas& v = enTurno(turno_);
    const int fila = v.lista->fila();
    v.lista->asignarTexto(fila, 2, QStringLiteral("PAZ, EVA\r\n(Tel. 123)"));
    v.modifobservacion->click();
    auto* d = core::cargada<agendaobser>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->observacionestur->toPlainText(), QStringLiteral("traer estudios"));
    EXPECT_EQ(d->paciente->text(), QStringLiteral(" PAZ, EVA(Tel. 123)"));
    EXPECT_EQ(d->fecha->text(), QStringLiteral("02/03/2026"));
    EXPECT_EQ(d->hora->text(), QStringLiteral("09:00"));
    EXPECT_EQ(d->doctor->text(), QStringLiteral(" Ana Ruiz"));
    EXPECT_FALSE(v.isEnabled());
    d->observacionestur->setPlainText(QStringLiteral("   "));
    d->aceptar->click();
    EXPECT_EQ(columna(turno_, "observacionestur").aTexto(), QString());
    EXPECT_TRUE(v.lista->texto(fila, 9).isEmpty());
    EXPECT_EQ(core::cargada<agendaobser>(), nullptr);
    EXPECT_TRUE(v.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 1);

    // The close box writes nothing.
    v.modifobservacion_Click();
    core::cargada<agendaobser>()->observacionestur->setPlainText(QStringLiteral("otra"));
    core::cargada<agendaobser>()->close();
    EXPECT_EQ(core::cargada<agendaobser>(), nullptr);
    EXPECT_EQ(columna(turno_, "observacionestur").aTexto(), QString());
    EXPECT_TRUE(v.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 1);
}

TEST_P(CambiosTurno, LaObservacionDeUnTurnoQueYaNoExiste) {
    agenda::agendas& v = enTurno(turno_);
    v.modifobservacion_Click();
    auto* d = core::cargada<agendaobser>();
    ASSERT_NE(d, nullptr);
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos] WHERE id = ?"), {turno_});
    d->aceptar_Click();
    EXPECT_EQ(textos(), QStringList{QStringLiteral(
                            "Atención...|Este Turno ya No existe, debe haber sido eliminado por otro "
                            "usuario.")});
    EXPECT_EQ(core::cargada<agendaobser>(), nullptr);
    EXPECT_TRUE(v.isEnabled());
    dialogos::usarGuion();
    v.modifobservacion_Click();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Atención...|") + agenda::acciones::kTurnoEliminado});
    EXPECT_EQ(core::cargada<agendaobser>(), nullptr);
}

TEST_P(CambiosTurno, ElDiaPasadoCierraLasCuatroAccionesAlUsuarioLimitado) {
    usuario(usuario_, {{"aplicaraturnos", 1}});
    for (const char* accion :
         {"modifhora_Click", "modifmoticonsul_Click", "menuelimotivo_Click", "modifobservacion_Click"}) {
        SCOPED_TRACE(accion);
        agenda::agendas& v = enTurno(turno_);
        v.ejecutar(QString::fromLatin1(accion));
        EXPECT_EQ(textos(), QStringList{QStringLiteral("Atención...|") + agenda::acciones::kSinPermiso});
        EXPECT_TRUE(v.isEnabled());
    }
    EXPECT_EQ(core::cargada<agendaobser>(), nullptr);
    EXPECT_EQ(core::cargada<agendamodifturno>(), nullptr);
}

TEST_P(CambiosTurno, ElAtendidoBloqueadoSoloParaLaHora) {
    core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET noborraratendidos = 1"));
    for (const int atendido : {-1, 1}) { // a flag written as 1 is as set as the stored true value
        SCOPED_TRACE(atendido);
        core::conexion.ejecutar(QStringLiteral("UPDATE [Agenda Turnos] SET Atendido = ? WHERE id = ?"),
                                {atendido, turno_});
        dialogos::usarGuion();
        enTurno(turno_).modifhora_Click();
        EXPECT_EQ(textos(),
                  QStringList{QStringLiteral(
                      "Atención...|No tiene permiso para modificar la hora del turno porque está marcado "
                      "como Atendido. Consulte con el Administrador del sistema para definir sus permisos "
                      "de accesos.")});
        EXPECT_EQ(core::cargada<agendamodifturno>(), nullptr);
    }
    dialogos::usarGuion();
    enTurno(turno_).modifobservacion_Click();
    EXPECT_TRUE(textos().isEmpty());
    EXPECT_NE(core::cargada<agendaobser>(), nullptr);
}

TEST_P(CambiosTurno, LaObservacionConservaSusSaltosDeLinea) {
    core::conexion.ejecutar(QStringLiteral("UPDATE [Agenda Turnos] SET observacionestur = ? WHERE id = ?"),
                            {QStringLiteral("  traer estudios\r\nen ayunas\r\n  "), turno_});
    agenda::agendas& v = enTurno(turno_);
    v.modifobservacion->click();
    auto* d = core::cargada<agendaobser>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->observacionestur->toPlainText(), QStringLiteral("traer estudios\nen ayunas\n"));
    d->aceptar->click();
    EXPECT_EQ(columna(turno_, "observacionestur").aTexto(),
              QStringLiteral("traer estudios\r\nen ayunas\r\n"));
    EXPECT_EQ(v.lista->texto(v.lista->fila(), 9), QStringLiteral("traer estudios\r\nen ayunas\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Motores, CambiosTurno, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
