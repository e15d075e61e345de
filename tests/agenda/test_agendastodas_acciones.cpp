// Booking, ticket, reminders, deleting, blocking, moving and calling from a column of the all-agendas
// window, on both engines.

#include "agenda/agendaconstanciaturno.h"
#include "agenda/agendamodifturno.h"
#include "agenda/agendanuevahora.h"
#include "agenda/agendanuevoturno.h"
#include "agenda/entorno_todas.h"
#include "core/errores_ui.h"
#include "core/usuarios_consultas.h"
#include "support/buzon_smtp.h"

namespace {

using namespace prueba;
using agenda::agendastodas;
namespace dialogos = platform::dialogos;
namespace turnos = agenda::turnos;

const QString kSinUsuario = QStringLiteral("Defina un Usuario Activo válido desde la ventana Configuración.");
const QString kSinPermiso =
    QStringLiteral("No tiene permiso para ejecutar esta acción. Consulte con el Administrador del sistema "
                   "para definir sus permisos de accesos.");

// Records which columns the window lists, and lists them all the same.
class todasContadas : public agendastodas {
public:
    void listaragendas() override {
        ++listadas;
        agendastodas::listaragendas();
    }
    std::int16_t listarturnos(std::int16_t k) override {
        columnas.push_back(k);
        return agendastodas::listarturnos(k);
    }
    int listadas = 0;
    std::vector<int> columnas;
};

class AccionesTodas : public EntornoTodas {
protected:
    void SetUp() override {
        EntornoTodas::SetUp();
        if (HasFatalFailure()) return;
        core::fabricarComo<agendastodas, todasContadas>();
        ana_ = profesional(QStringLiteral("Ana"));
        bea_ = profesional(QStringLiteral("Bea"), {{"sucursal3", 1}});
        usuario_ = medico(QStringLiteral("Dora"), {{"tipo", 1},
                                                   {"accesoasignarturno", -1},
                                                   {"accesoeliminarturnos", -1},
                                                   {"accesomodificarturno", -1},
                                                   {"aplicaraturnos", 0}});
        usuarioActivo(usuario_);
        paciente(9, QStringLiteral("PAZ"), QStringLiteral("EVA"),
                 {{"DNI", QStringLiteral("123")}, {"numehistoria", QStringLiteral("H-77")}});
        turno(ana_, en(kLunes, "09:00"), 9);
    }
    void TearDown() override {
        core::descargarVentanas<agenda::agendanuevahora, agenda::agendanuevoturno, agenda::agendamodifturno,
                                agenda::agendaconstanciaturno>();
        platform::shell::usarAperturaEnlaces({});
        EntornoTodas::TearDown();
    }

    // The window shown over a disabled, paused day view, as its button leaves them, with the rows
    // `desde` to `hasta` of column `k` selected.
    todasContadas& abierta(int k = 2, int desde = 1, int hasta = 1) {
        auto& dia = mostrar(ana_, kLunes);
        dia.setEnabled(false);
        core::refrescaragenda = 0;
        auto& t = dynamic_cast<todasContadas&>(todas());
        t.mostrar();
        elegir(t, k, desde, hasta);
        return t;
    }
    static void elegir(todasContadas& t, int k, int desde, int hasta) {
        t.lista[k]->asignarFila(desde);
        t.lista[k]->asignarFilaSel(hasta);
        t.columnas.clear();
        t.listadas = 0;
        dialogos::usarGuion();
    }
    // The row of column k that shows appointment `id`; 0 when none.
    static int filaDe(const agendastodas& t, int k, int id) {
        for (int f = 1; f < t.lista[k]->filas(); ++f)
            if (t.lista[k]->texto(f, 3).trimmed().toInt() == id) return f;
        return 0;
    }
    static QStringList textos() {
        QStringList t;
        for (const auto& m : dialogos::mostrados())
            t << m.texto;
        return t;
    }
    static int cantidad(const QString& condicion) {
        platform::db::Registros rs(
            core::conexion, QStringLiteral("SELECT COUNT(*) AS n FROM [Agenda Turnos] WHERE ") + condicion);
        return static_cast<int>(rs.valor("n").aEntero());
    }
    static void usuario(int id, const Campos& campos) {
        for (const auto& [nombre, valor] : campos)
            core::conexion.ejecutar(
                QStringLiteral("UPDATE [Lista Doctores] SET %1 = ? WHERE id = ?").arg(nombre), {valor, id});
    }
    // The dialogs opened here have closed: this window is back, the day view still waits.
    static void soloTodasHabilitada(const agendastodas& t) {
        EXPECT_TRUE(t.isEnabled());
        EXPECT_FALSE(ventana().isEnabled());
        EXPECT_EQ(core::refrescaragenda, 0);
    }

    int ana_ = 0;
    int bea_ = 0;
    int usuario_ = 0;
};

TEST_P(AccionesTodas, ReservaConLasHorasDeLaColumnaYAlGuardarSeleccionaElTurno) {
    auto& t = abierta(2, 3, 1); // dragged upwards: 09:40 is the current row
    const QStringList columna1 = filas(*t.lista[1]);
    t.ejecutar(QStringLiteral("nuevo_Click"), 2);
    auto* d = core::cargada<agenda::agendanuevoturno>();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isVisible());
    QStringList lineas;
    for (int i = 0; i < d->listaturnos->cantidad(); ++i)
        lineas << d->listaturnos->texto(i);
    EXPECT_EQ(lineas,
              (QStringList{"02/03/2026 a las 09:00", "02/03/2026 a las 09:20", "02/03/2026 a las 09:40"}));
    EXPECT_EQ(d->llamoventana->text(), QStringLiteral("2"));
    EXPECT_EQ(d->llamoventanaidmedico->text(), QString::number(bea_));
    EXPECT_EQ(d->llamoventanaindexlista->text(), QStringLiteral("2"));
    EXPECT_EQ(d->llamoventanafecha->text(), QStringLiteral("02/03/2026"));
    EXPECT_FALSE(t.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 0);

    // The time chooser starts at the column's current row.
    d->fechahora_Click();
    auto& hora = core::ventana<agenda::agendanuevahora>();
    EXPECT_EQ(hora.horaunico->texto(), QStringLiteral("09"));
    EXPECT_EQ(hora.minutounico->texto(), QStringLiteral("40"));
    hora.descargar();

    d->nrohc->Tag = QStringLiteral("9");
    d->guardar_Click();
    EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
    EXPECT_EQ(core::cargada<agenda::agendanuevoturno>(), nullptr);
    EXPECT_EQ(cantidad(QStringLiteral("NroHC = 9 and Doctor = %1").arg(bea_)), 3);
    EXPECT_EQ(t.columnas, std::vector<int>{2});
    EXPECT_EQ(filas(*t.lista[1]), columna1);
    platform::db::Registros primero(
        core::conexion,
        QStringLiteral("SELECT id FROM [Agenda Turnos] WHERE Doctor = ? and NroHC = 9 ORDER BY Fecha"),
        {bea_});
    const int fila = filaDe(t, 2, static_cast<int>(primero.valor("id").aEntero()));
    ASSERT_EQ(fila, 1);
    EXPECT_EQ(t.lista[2]->fila(), fila);
    EXPECT_EQ(t.lista[2]->filaSel(), fila);
    soloTodasHabilitada(t);

    // Closing the window gives the day view back.
    t.descargar();
    EXPECT_TRUE(ventana().isEnabled());
    EXPECT_EQ(core::refrescaragenda, 1);
}

TEST_P(AccionesTodas, SoloHorasDePlantillaYColumnaSinFilas) {
    const int caro = medico(QStringLiteral("Caro"));
    plantillaLunes(caro, 20, {{"solosobreturnoshoraplanilla", core::valorverdadero}});
    const int sobreturno = turno(caro, en(kLunes, "09:10"), 9);
    auto& t = abierta();
    const int k = columnaDe(t, caro);
    ASSERT_EQ(filaDe(t, k, sobreturno), 2);
    elegir(t, k, 1, 3);
    t.ejecutar(QStringLiteral("nuevo_Click"), static_cast<std::int16_t>(k));
    auto& d = core::ventana<agenda::agendanuevoturno>();
    ASSERT_EQ(d.listaturnos->cantidad(), 2);
    EXPECT_EQ(d.listaturnos->texto(0), QStringLiteral("02/03/2026 a las 09:00"));
    EXPECT_EQ(d.listaturnos->texto(1), QStringLiteral("02/03/2026 a las 09:20"));
    d.cancelar_Click();
    soloTodasHabilitada(t);

    // A column whose only slot is taken and hidden has no rows: the dialog opens without times.
    t.ocultarturnosocu->blockSignals(true);
    t.ocultarturnosocu->setChecked(true);
    const int unica = medico(QStringLiteral("Eli"));
    plantilla(unica, QDate(2026, 1, 1), QDate(2026, 12, 31),
              {{"LuMaDesde", "09:00"}, {"LuMaHasta", "09:20"}});
    turno(unica, en(kLunes, "09:00"), 9);
    t.listaragendas();
    const int vacia = columnaDe(t, unica);
    ASSERT_GT(vacia, 0);
    t.listarturnos(static_cast<std::int16_t>(vacia));
    ASSERT_EQ(t.lista[vacia]->filas(), 1);
    t.nuevo_Click(static_cast<std::int16_t>(vacia));
    auto& otro = core::ventana<agenda::agendanuevoturno>();
    EXPECT_TRUE(otro.isVisible());
    EXPECT_EQ(otro.listaturnos->cantidad(), 0);
    EXPECT_EQ(otro.llamoventanaidmedico->text(), QString::number(unica));
    // Its time chooser falls back to 08:00.
    otro.fechahora_Click();
    EXPECT_EQ(core::ventana<agenda::agendanuevahora>().horaunico->texto(), QStringLiteral("08"));
    EXPECT_EQ(core::ventana<agenda::agendanuevahora>().minutounico->texto(), QStringLiteral("00"));
}

TEST_P(AccionesTodas, DuplicarCopiaPacienteNumeroYMotivoSinHoras) {
    const int motivo = agregar("Lista Motivos Consulta", {{"Motivo", QStringLiteral("Control")}});
    const int id = turno(bea_, en(kLunes, "09:20"), 9, {{"motivo", motivo}});
    core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET nuidhc = 1"));
    auto& t = abierta(2, 2, 2);
    ASSERT_EQ(filaDe(t, 2, id), 2);
    t.ejecutar(QStringLiteral("menuduplicar_Click"), 2);
    auto& d = core::ventana<agenda::agendanuevoturno>();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.Label2[2]->text(), QStringLiteral("Nº H.C.: "));
    EXPECT_EQ(d.nrohc->Tag, QStringLiteral("9"));
    EXPECT_EQ(d.nrohc->text(), QStringLiteral("H-77"));
    EXPECT_EQ(d.nompaci->text(), QStringLiteral("PAZ, EVA"));
    EXPECT_EQ(d.dnipaci->text(), QStringLiteral("123"));
    EXPECT_EQ(d.listaturnos->cantidad(), 0);
    EXPECT_EQ(d.motivo->Tag, QString::number(motivo));
    EXPECT_EQ(d.motivo->text(), QStringLiteral("Control"));
    EXPECT_EQ(d.llamoventanaidmedico->text(), QString::number(bea_));
    d.cancelar_Click();
    soloTodasHabilitada(t);
}

// Each guarded procedure refuses before it changes or opens anything; the unguarded ones act anyway.
TEST_P(AccionesTodas, LosControlesDeCadaAccion) {
    const int id = turno(bea_, en(kLunes, "09:20"), 9);
    struct Caso {
        const char* procedimiento;
        const char* derecho;
    };
    const Caso guardados[] = {{"nuevo_Click", "accesoasignarturno"},
                              {"menuduplicar_Click", "accesoasignarturno"},
                              {"liberar_Click", "accesoeliminarturnos"},
                              {"modifhora_Click", "accesomodificarturno"}};
    enum class Falta { Usuario, Derecho, DiaPasado };
    for (const Caso& caso : guardados)
        for (const Falta falta : {Falta::Usuario, Falta::Derecho, Falta::DiaPasado}) {
            SCOPED_TRACE(
                QStringLiteral("%1 %2").arg(caso.procedimiento).arg(static_cast<int>(falta)).toStdString());
            usuarioActivo(falta == Falta::Usuario ? 999999 : usuario_);
            usuario(usuario_, {{caso.derecho, falta == Falta::Derecho ? 0 : -1},
                               {"aplicaraturnos", falta == Falta::DiaPasado ? 1 : 0}});
            auto& t = abierta(2, 2, 2);
            const QStringList antes = filas(*t.lista[2]);
            t.ejecutar(QString::fromLatin1(caso.procedimiento), 2);
            EXPECT_EQ(textos(), QStringList{falta == Falta::Usuario ? kSinUsuario : kSinPermiso});
            EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Atención..."));
            EXPECT_TRUE(t.isEnabled());
            EXPECT_EQ(filas(*t.lista[2]), antes);
            EXPECT_FALSE(turnos::leer(id).fin());
            for (QWidget* w : std::initializer_list<QWidget*>{core::cargada<agenda::agendanuevoturno>(),
                                                              core::cargada<agenda::agendamodifturno>()})
                EXPECT_TRUE(w == nullptr || !w->isVisible());
            usuario(usuario_, {{caso.derecho, -1}, {"aplicaraturnos", 0}});
        }
    // Blocking, calling and the ticket ask for nobody, on a past day too.
    usuarioActivo(999999);
    auto& t = abierta(2, 3, 3);
    t.ejecutar(QStringLiteral("bloquear_Click"), 2);
    EXPECT_EQ(cantidad(QStringLiteral("NroHC = -111 and Doctor = %1").arg(bea_)), 1);
    elegir(t, 2, 2, 2);
    t.ejecutar(QStringLiteral("anunciar_Click"), 2);
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Llamado al paciente, realizado.")});
    t.ejecutar(QStringLiteral("menuimprimirturno_Click"), 2);
    EXPECT_NE(core::cargada<agenda::agendaconstanciaturno>(), nullptr);
}

TEST_P(AccionesTodas, ElAtendidoBloqueadoSalvoParaElSuperusuario) {
    const int id = turno(bea_, en(kLunes, "09:20"), 9, {{"Atendido", -1}, {"llegado", -1}});
    core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET noborraratendidos = 1"));
    const QString kMover =
        QStringLiteral("No tiene permiso para modificar la hora del turno porque está marcado como Atendido. "
                       "Consulte con el Administrador del sistema para definir sus permisos de accesos.");
    const QString kBorrar =
        QStringLiteral("No tiene permiso para eliminar el turno de la hora 09:20 porque está marcado como "
                       "Atendido. Consulte con el Administrador del sistema para definir sus permisos de "
                       "accesos.");
    for (const bool superusuario : {false, true}) {
        SCOPED_TRACE(superusuario);
        usuario(usuario_, {{"superusuario", superusuario ? core::kMarcaSuperusuario : 0}});
        auto& t = abierta(2, 2, 2);
        t.modifhora_Click(2);
        auto* mover = core::cargada<agenda::agendamodifturno>();
        EXPECT_EQ(mover != nullptr && mover->isVisible(), superusuario);
        EXPECT_EQ(textos(), superusuario ? QStringList{} : QStringList{kMover});
        if (mover) mover->cancelar_Click();
        elegir(t, 2, 2, 2);
        dialogos::usarGuion({QStringLiteral("Si")});
        t.liberar_Click(2);
        EXPECT_EQ(turnos::leer(id).fin(), superusuario);
        EXPECT_EQ(textos().size(), superusuario ? 1 : 2);
        if (!superusuario) {
            EXPECT_EQ(textos().back(), kBorrar);
        }
    }
}

TEST_P(AccionesTodas, EliminarYBloquearSoloRellenanSuColumna) {
    const int caja = agregar("Caja", {{"importe", 100.0}});
    turno(bea_, en(kLunes, "09:00"), 9);
    turno(bea_, en(kLunes, "09:20"), turnos::kBloqueado);
    turno(bea_, en(kLunes, "09:40"), 9, {{"idcaja", caja}});
    auto& t = abierta(2, 3, 1);
    const QStringList columna1 = filas(*t.lista[1]);
    dialogos::usarGuion({QStringLiteral("Si")});
    t.ejecutar(QStringLiteral("liberar_Click"), 2);
    EXPECT_EQ(textos().size(), 2);
    EXPECT_TRUE(textos().back().endsWith(QStringLiteral("\r\n\r\n02/03/2026 09:40\r\n")));
    EXPECT_EQ(cantidad(QStringLiteral("Doctor = %1").arg(bea_)), 1);
    EXPECT_EQ(t.columnas, std::vector<int>{2});
    EXPECT_EQ(t.listadas, 0);
    EXPECT_EQ(t.lista[2]->datoFila(1), 0);
    EXPECT_EQ(t.lista[2]->datoFila(2), 0);
    EXPECT_EQ(filas(*t.lista[1]), columna1);
    platform::db::Registros log(core::conexion, QStringLiteral("SELECT accion FROM Historial"));
    ASSERT_FALSE(log.fin());
    EXPECT_EQ(log.valor("accion").aTexto(),
              QStringLiteral("Eliminación de turnos. (FECHA/HORA: 02/03/2026 09:00 - Nº ID: 9 AGENDA:  Bea, "
                             "02/03/2026 09:20 - Nº ID: -111 AGENDA:  Bea, )"));

    // Blocking a free, a paid and a free row blocks the two free ones of this professional.
    elegir(t, 2, 2, 4);
    t.ejecutar(QStringLiteral("bloquear_Click"), 2);
    EXPECT_TRUE(textos().isEmpty());
    EXPECT_EQ(cantidad(QStringLiteral("NroHC = -111 and Doctor = %1").arg(bea_)), 2);
    EXPECT_EQ(cantidad(QStringLiteral("NroHC = -111 and Doctor = %1").arg(ana_)), 0);
    EXPECT_EQ(t.columnas, std::vector<int>{2});
    EXPECT_EQ(t.lista[2]->datoFila(2), turnos::kBloqueado);
    EXPECT_EQ(t.lista[2]->datoFila(4), turnos::kBloqueado);
    EXPECT_EQ(filas(*t.lista[1]), columna1);
}

TEST_P(AccionesTodas, MoverPresetaYRefrescaUnaOTodasLasColumnas) {
    const int id = turno(bea_, en(kLunes, "10:20"), 9);
    auto& t = abierta();
    const int fila = filaDe(t, 2, id);
    elegir(t, 2, fila, fila);
    t.ejecutar(QStringLiteral("modifhora_Click"), 2);
    auto& d = core::ventana<agenda::agendamodifturno>();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.Tag, QStringLiteral("2"));
    EXPECT_EQ(d.lisdocto->datoItem(d.lisdocto->indice()), bea_);
    EXPECT_EQ(d.lisdocto->cantidad(), ventana().lisdocto->cantidad());
    EXPECT_EQ(d.fechahorasinmodif->text(), QStringLiteral("02/03/2026 10:20"));
    EXPECT_EQ(d.idtur->text().trimmed(), QString::number(id));
    EXPECT_EQ(d.idmedico->text(), QString::number(bea_));
    EXPECT_EQ(d.indexlista->text(), QStringLiteral("2"));
    EXPECT_EQ(d.hora->texto(), QStringLiteral("10"));
    EXPECT_EQ(d.minu->texto(), QStringLiteral("20"));
    EXPECT_FALSE(t.isEnabled());
    // Same professional, another time: only its column.
    d.minu->asignarIndice(40);
    d.aceptar_Click();
    EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
    EXPECT_EQ(t.columnas, std::vector<int>{2});
    EXPECT_EQ(t.listadas, 0);
    soloTodasHabilitada(t);

    // Another professional: every column.
    const int nueva = filaDe(t, 2, id);
    elegir(t, 2, nueva, nueva);
    t.modifhora_Click(2);
    auto& otra = core::ventana<agenda::agendamodifturno>();
    for (int i = 0; i < otra.lisdocto->cantidad(); ++i)
        if (otra.lisdocto->datoItem(i) == ana_) otra.lisdocto->asignarIndice(i);
    otra.aceptar_Click();
    EXPECT_EQ(t.listadas, 1);
    EXPECT_GT(filaDe(t, 1, id), 0);
    soloTodasHabilitada(t);

    // A column whose professional the day view does not list opens on the first professional.
    elegir(t, 1, filaDe(t, 1, id), filaDe(t, 1, id));
    t.nomdocto[1]->Tag = QStringLiteral("999999");
    t.modifhora_Click(1);
    EXPECT_EQ(core::ventana<agenda::agendamodifturno>().lisdocto->indice(), 0);
    core::ventana<agenda::agendamodifturno>().cancelar_Click();
    soloTodasHabilitada(t);
    EXPECT_TRUE(t.columnas.empty());

    // An appointment gone meanwhile is reported and only its column listed again.
    t.nomdocto[1]->Tag = QString::number(ana_);
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos] WHERE id = ?"), {id});
    t.modifhora_Click(1);
    EXPECT_EQ(textos(), QStringList{QStringLiteral(
                            "Este Registro ya No existe, debe haber sido eliminado por otro usuario.")});
    EXPECT_EQ(t.columnas, std::vector<int>{1});
    EXPECT_EQ(filaDe(t, 1, id), 0);
}

TEST_P(AccionesTodas, LlamadosConTresEnPantallaYPorSucursal) {
    const int id = turno(bea_, en(kLunes, "09:20"), 9);
    const auto estacion = [](const QString& opcion, int sucursal) {
        core::escribirsetup([&](core::RegistroSetup& r) {
            r.rezozozadufilas = opcion;
            r.idsucursalactiva = static_cast<std::int16_t>(sucursal);
        });
    };
    const auto llamado = [](int idturno, int sucursal) {
        core::conexion.ejecutar(
            QStringLiteral("INSERT INTO [Rezozozadu] (idturno, sucursal, sonar) VALUES (?, ?, 0)"),
            {idturno, sucursal});
    };
    const auto llamadosDe = [id](int sucursal) {
        std::vector<int> sonar;
        platform::db::Registros rs(
            core::conexion,
            QStringLiteral("SELECT sonar FROM [Rezozozadu] WHERE idturno = ? AND sucursal = ? ORDER BY id"),
            {id, sucursal});
        for (; !rs.fin(); rs.moverSiguiente())
            sonar.push_back(static_cast<int>(rs.valor("sonar").aEntero()));
        return sonar;
    };
    auto& t = abierta(2, 2, 2);
    for (const int posteriores : {2, 3}) {
        SCOPED_TRACE(posteriores);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Rezozozadu]"));
        estacion(QStringLiteral("2"), 1);
        llamado(id, 1);
        for (int i = 0; i < posteriores; ++i)
            llamado(500 + i, 1);
        elegir(t, 2, 2, 2);
        t.ejecutar(QStringLiteral("anunciar_Click"), 2);
        EXPECT_EQ(llamadosDe(1), posteriores == 2 ? std::vector<int>{1} : (std::vector<int>{0, 1}));
        EXPECT_EQ(textos(), QStringList{QStringLiteral("Llamado al paciente, realizado.")});
        EXPECT_TRUE(t.columnas.empty());
    }
    // Branch 2 calls and withdraws its own calls only.
    estacion(QStringLiteral("0"), 2);
    elegir(t, 2, 2, 2);
    t.anunciar_Click(2);
    EXPECT_EQ(llamadosDe(2), std::vector<int>{1});
    t.ejecutar(QStringLiteral("noanunciar_Click"), 2);
    EXPECT_TRUE(llamadosDe(2).empty());
    EXPECT_EQ(llamadosDe(1).size(), 2u);
    EXPECT_EQ(textos().back(), QStringLiteral("Llamado al paciente, cancelado."));
    // A rows option the announcer never writes is an error, and nothing is queued.
    estacion(QStringLiteral("7"), 1);
    elegir(t, 2, 2, 2);
    EXPECT_FALSE(core::ejecutarManejador([&] { t.anunciar_Click(2); }));
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Error..."));
    EXPECT_EQ(llamadosDe(1).size(), 2u);
    EXPECT_TRUE(t.isEnabled());
}

TEST_P(AccionesTodas, ConstanciaConElMotivoRecortadoOConsulta) {
    const int motivo = agregar("Lista Motivos Consulta", {{"Motivo", QStringLiteral("  Control anual ")}});
    turno(bea_, en(kLunes, "09:20"), 9, {{"motivo", motivo}});
    turno(bea_, en(kLunes, "09:40"), 9);
    const std::pair<int, QString> casos[] = {{2, QStringLiteral("Control anual")},
                                             {3, QStringLiteral("Consulta")}};
    auto& t = abierta();
    for (const auto& [fila, detalle] : casos) {
        SCOPED_TRACE(fila);
        elegir(t, 2, fila, fila);
        t.ejecutar(QStringLiteral("menuimprimirturno_Click"), 2);
        auto& c = core::ventana<agenda::agendaconstanciaturno>();
        EXPECT_EQ(c.Tag, QStringLiteral("2"));
        EXPECT_EQ(c.nroid->text(), QStringLiteral("9"));
        EXPECT_EQ(c.fecha->text(), QStringLiteral("02/03/2026 a las ") + t.lista[2]->texto(fila, 1));
        EXPECT_EQ(c.doctor->text(), u' ' + t.nomdocto[2]->text());
        EXPECT_EQ(c.detalles->toPlainText(), detalle);
        EXPECT_FALSE(t.isEnabled());
        c.cancelar->click();
        soloTodasHabilitada(t);
    }
}

TEST_P(AccionesTodas, RecordatoriosConLaSucursalDelFiltro) {
    core::escribirsetup([](core::RegistroSetup& r) {
        r.usarwhatsappweb = 1;
        r.idsucursalactiva = 1;
    });
    core::conexion.ejecutar(
        QStringLiteral("UPDATE [Pacientes] SET TelCelular = '3415551234' WHERE NroHC = 9"));
    for (const int s : {1, 3})
        core::conexion.ejecutar(
            QStringLiteral(
                "UPDATE [Sucursales] SET mensajerecordatorio2 = ?, mensajeanular = ? WHERE id = ?"),
            {QStringLiteral("recuerdo%1").arg(s), QStringLiteral("anulado%1").arg(s), s});
    turno(bea_, en(kLunes, "09:20"), 9);
    QStringList enlaces;
    platform::shell::usarAperturaEnlaces([&enlaces](const QString& enlace) {
        enlaces << enlace.section(QStringLiteral("&text="), 1);
        return true;
    });
    auto& t = abierta();
    for (const int filtro : {0, 3}) {
        t.sucursal->asignarIndice(filtro);
        const int k = columnaDe(t, bea_);
        elegir(t, k, 2, 2);
        t.ejecutar(QStringLiteral("menuwhatsapp_Click"), static_cast<std::int16_t>(k));
        t.ejecutar(QStringLiteral("menuwhatsappanular_Click"), static_cast<std::int16_t>(k));
    }
    EXPECT_EQ(enlaces, (QStringList{"recuerdo1", "anulado1", "recuerdo3", "anulado3"}));
    EXPECT_TRUE(textos().isEmpty());
    EXPECT_EQ(cantidad(QStringLiteral("NroHC = 9 and Doctor = %1").arg(bea_)), 1);

    // An e-mail that fails twice says so once.
    core::conexion.ejecutar(
        QStringLiteral("UPDATE [Sucursales] SET servidoremail = '127.0.0.1', puertoemail = "
                       "?, sslemail = 0, autenticaremail = 0 WHERE id = 3"),
        {QString::number(puertoCerrado())});
    core::conexion.ejecutar(
        QStringLiteral("UPDATE [Pacientes] SET Email = 'eva@correo.test' WHERE NroHC = 9"));
    t.ejecutar(QStringLiteral("menuemail_Click"), static_cast<std::int16_t>(columnaDe(t, bea_)));
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Aviso..."));
    EXPECT_TRUE(dialogos::mostrados().front().texto.startsWith(QStringLiteral("Error al enviar el Email: ")));
}

INSTANTIATE_TEST_SUITE_P(Motores, AccionesTodas, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
