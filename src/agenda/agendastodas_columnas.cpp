// The columns of the all-agendas window: which professionals get one, and each column's grid laid out
// from the professional's template by the day view's schedule procedures, then filled with the day's
// bookings and painted as every appointment grid paints them.

#include "agenda/agendas.h"
#include "agenda/agendastodas.h"
#include "agenda/pintura_turno.h"
#include "agenda/turnos_sentencias.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "platform/db/texto_sql.h"

#include <QScopeGuard>
#include <QTime>
#include <optional>
#include <set>
#include <unordered_set>

namespace agenda {

using platform::controles::Alineacion;
using platform::controles::SinRedibujar;
using platform::db::Registros;
using platform::db::Valor;

namespace {

const QString kBloqueado = QStringLiteral("==================");
const QString kPacienteEliminado = QStringLiteral("PACIENTE ELIMINADO");
// The cells that take the state colours in these grids; they have no amount cell.
constexpr CeldasTurno kCeldas{1, 2, 1, -1};
constexpr int kColumnasGrilla = 5;
constexpr int kAltoSeparadorColumnas = 90; // twips

} // namespace

QString consultaColumnaTodas(const QDate& dia, std::int32_t doctor) {
    const QString c = core::concatenadorsql;
    return QStringLiteral("SELECT id,NroHC,Fecha,Doctor,(SELECT Apellido ") + c + QStringLiteral(" ', ' ") +
           c +
           QStringLiteral(
               " nombres FROM [Pacientes] WHERE [Pacientes].NroHC = [Agenda Turnos].NroHC) AS "
               "Paciente,primeravez,confirmado,faltoturno,reingresar,Atendido,llegado,usuarioasigtur,"
               "altapaciweb FROM [Agenda Turnos] WHERE ") +
           turnos::deProfesional(dia, dia, doctor);
}

namespace {

// The minute of a time cell "hh:nn", -1 for anything else. Read by hand: a listing reads thousands.
int minutoDeCelda(const QString& texto) {
    const QStringView hora = QStringView(texto).trimmed();
    if (hora.size() != 5 || hora[2] != u':') return -1;
    int cifras[4];
    for (int i = 0, j = 0; i < 5; ++i) {
        if (i == 2) continue;
        if (!hora[i].isDigit()) return -1;
        cifras[j++] = hora[i].digitValue();
    }
    const int horas = cifras[0] * 10 + cifras[1];
    const int minutos = cifras[2] * 10 + cifras[3];
    return horas <= 23 && minutos <= 59 ? horas * 60 + minutos : -1;
}

// A slot row (free or holding the slot's first booking) rather than an extra booking row.
bool esFilaDeTurno(const platform::controles::Grilla& grilla, int fila) {
    return grilla.texto(fila, 4).trimmed().toDouble() == 0;
}

void filaExtra(platform::controles::Grilla& grilla, int fila, const QString& hora) {
    grilla.agregarFila({}, fila);
    grilla.asignarNegritaCelda(fila, 1, true);
    grilla.asignarNegritaCelda(fila, 2, true);
    grilla.asignarTexto(fila, 1, hora);
    grilla.asignarFondoCelda(fila, 0, colores::kNumero);
}

// Closes the day's record list however a column fill ends.
struct CierreDia {
    ~CierreDia() { agendas::rsturnosdia.cerrar(); }
};

} // namespace

// One reading of the templates and non-working days of the shown day for all the columns of a listing,
// where each column would read its professional's alone.
struct agendastodas::DatosListado {
    QDate dia;
    Registros plantillas;                              // the valid ones, each professional's newest first
    std::unordered_map<std::int32_t, int> plantillaDe; // professional -> position of its newest
    std::unordered_set<std::int32_t> noLaborables;
    Registros sinPlantilla;

    explicit DatosListado(const QDate& d) : dia(d) {
        plantillas.abrir(core::conexion, QStringLiteral("SELECT * FROM [Agenda Turnos Horarios] WHERE ") +
                                             turnos::plantillaVigente(d) +
                                             QStringLiteral(" ORDER BY iddoctor, id DESC"));
        for (int p = 1; p <= plantillas.cantidad(); ++p) {
            plantillas.irA(p);
            plantillaDe.try_emplace(static_cast<std::int32_t>(plantillas.valor("iddoctor").aEntero()), p);
        }
        for (Registros rs(core::conexion,
                          QStringLiteral("SELECT iddoctor FROM [Agenda Turnos No Se Atiende] WHERE ") +
                              turnos::noLaborable(d));
             !rs.fin(); rs.moverSiguiente())
            noLaborables.insert(static_cast<std::int32_t>(rs.valor("iddoctor").aEntero()));
    }

    // The professional's template row for the day; one at its end when none is valid.
    const Registros& plantilla(std::int32_t doctor) {
        const auto en = plantillaDe.find(doctor);
        if (en == plantillaDe.end()) return sinPlantilla;
        plantillas.irA(en->second);
        return plantillas;
    }
};

void agendastodas::listaragendas() {
    if (core::agendastodaslista == 0 || !core::verificarbase()) return;
    ajustaralturas();
    desplazador->setValue(0);
    framelistas->move(0, 0);
    anchoagendas = 0;

    const int indice = sucursal->indice();
    QString sql =
        QStringLiteral("SELECT id,NomDoc,Especialidad FROM [Lista Doctores] WHERE (tipo = 0 OR tipo = "
                       "2) and ") +
        (indice < 1 ? core::enAlgunaSucursal() : QStringLiteral("sucursal%1 = 1").arg(indice));
    if (const QString buscada = especialidad->text().trimmed(); !buscada.isEmpty()) {
        // Quoted by the dialect's own rule, so that each engine reads its escapes as such.
        sql += QStringLiteral(" and Especialidad LIKE ") +
               platform::db::comillas(u'%' + platform::db::patronLike(buscada) + u'%');
    }
    sql += core::ventana<agendas>().ordenarnom->isChecked()
               ? QStringLiteral(" ORDER BY prioridad DESC,NomDoc")
               : QStringLiteral(" ORDER BY prioridad DESC,Especialidad,NomDoc");
    Registros rs(core::conexion, sql);
    const int m = std::min(rs.cantidad(), kColumnas);
    // A failing column keeps the ones filled before it; the rest stay hidden.
    std::optional<platform::Error> fallo;
    std::optional<DatosListado> datos;
    if (const QDate dia = fechamostrada(); m > 0 && dia.isValid()) {
        try {
            datos.emplace(dia);
        } catch (...) {
            fallo = core::comoError(std::current_exception());
        }
    }
    listado_ = datos ? &*datos : nullptr;
    const auto fin = qScopeGuard([this] { listado_ = nullptr; });
    for (int k = 1; k <= kColumnas; ++k) {
        if (k > m || fallo) {
            mostrarcolumna(k, false);
            continue;
        }
        rs.irA(k);
        nomdocto[k]->Tag = rs.valor("id").aTexto();
        const QString especialidadDoctor = core::recortado(rs, "Especialidad");
        espedocto[k]->setText(especialidadDoctor.isEmpty() ? QString() : u' ' + especialidadDoctor);
        nomdocto[k]->setText(u' ' + rs.valor("NomDoc").aTexto());
        hayturnoslibres = false;
        std::int16_t listada = 0;
        try {
            listada = listarturnos(static_cast<std::int16_t>(k));
        } catch (...) {
            fallo = core::comoError(std::current_exception());
        }
        mostrarcolumna(k, !fallo && listada == 1 && (hayturnoslibres || !ocultaragensinhoras->isChecked()));
    }
    ubicarcolumnas();
    if (fallo) core::mostrarError(*fallo);
}

std::int16_t agendastodas::listarturnos(std::int16_t k) {
    // A listing read the station's settings with its own check.
    if (!(listado_ ? core::verificarconexion() : core::verificarbase())) return 0;
    turnos::verCambiosDeOtros();
    Grilla& grilla = *lista[k];
    const std::int32_t doctor = nomdocto[k]->Tag.toInt();
    const QDate dia = fechamostrada();
    agendas::filasagenda = 0;
    if (!dia.isValid()) return 0;
    CierreDia cierre;
    agendas::rsturnosdia.abrir(core::conexion, consultaColumnaTodas(dia, doctor));
    agendas& vista = core::ventana<agendas>();
    DatosListado* const datos = listado_ && listado_->dia == dia ? listado_ : nullptr;
    Registros propia;
    const Registros& plantilla =
        datos ? datos->plantilla(doctor) : (propia = vista.leerhorarios(dia, doctor));
    if (datos) agendas::fijarhorarios(plantilla, dia);
    const bool noLaborable = datos ? agendas::horasturnos.isEmpty() || datos->noLaborables.contains(doctor)
                                   : vista.dianolaborable(dia, doctor) != 0;
    if (noLaborable) return 0;

    // The over-booking limit and its highlight depend only on the professional and the day: the
    // template row the slots came from answers them for every row.
    contexto_.limite = numeroPlantilla(plantilla, "cantidadsobreturnoshora", -1);
    contexto_.resaltar = banderaPlantilla(plantilla, "sobreturnoshoraresaltar") == -1;
    contexto_.ausencias = vista.faltodosveces12meses->isChecked();
    contexto_.porMinuto.clear();
    for (int p = 1; p <= agendas::rsturnosdia.cantidad(); ++p) {
        agendas::rsturnosdia.irA(p);
        const platform::db::FechaReloj f = agendas::rsturnosdia.valor("Fecha").aFechaReloj();
        if (f.dia == dia && f.ms % 60000 == 0) contexto_.porMinuto[f.ms / 60000].push_back(p);
    }

    SinRedibujar sinRedibujar(grilla);
    grilla.limpiarFilas();
    grilla.asignarAnchoColumna(3, 0);
    grilla.asignarAnchoColumna(4, 0);
    for (int c = 0; c <= 2; ++c)
        grilla.asignarAlineacionCelda(0, c, Alineacion::Centro);
    const QStringList horas = agendas::horasturnos;
    grilla.asignarFilas(static_cast<int>(horas.size()) + 1);
    const bool conSeparador =
        agendas::mananadesde && agendas::mananahasta && agendas::tardedesde && agendas::tardehasta;
    const QString horaTarde = agendas::tardedesde ? textoMinuto(minutoDe(*agendas::tardedesde)) : QString();
    for (const QString& hora : horas) {
        ++agendas::filasagenda;
        grilla.asignarTexto(agendas::filasagenda, 1, hora);
        grilla.asignarFondoCelda(agendas::filasagenda, 0, colores::kNumero);
        if (conSeparador && hora == horaTarde) {
            grilla.agregarFila({}, agendas::filasagenda);
            for (int c = 0; c < kColumnasGrilla; ++c)
                grilla.asignarFondoCelda(agendas::filasagenda, c, colores::kSeparador);
            grilla.asignarAltoFila(agendas::filasagenda, kAltoSeparadorColumnas);
            ++agendas::filasagenda;
        }
        buscarturnohora(k);
    }
    if (!ocultarturnosocu->isChecked()) buscarsobreturnohora(k);
    if (grilla.filas() > 1) {
        grilla.asignarFila(1);
        grilla.asignarColumna(0);
        grilla.asignarFilaSel(1);
        grilla.asignarColumnaSel(2);
    } else {
        grilla.asignarFilaSel(grilla.fila());
        grilla.asignarColumnaSel(grilla.columna());
    }
    return 1;
}

void agendastodas::buscarturnohora(std::int16_t k) {
    Grilla& grilla = *lista[k];
    const int r = agendas::filasagenda;
    const int minuto = minutoDeCelda(grilla.texto(r, 1));
    if (minuto < 0) return;
    const auto en = contexto_.porMinuto.find(minuto);
    if (en == contexto_.porMinuto.end()) {
        hayturnoslibres = true;
        return;
    }
    if (ocultarturnosocu->isChecked()) {
        if (grilla.filas() == 2)
            grilla.limpiarFilas();
        else
            grilla.quitarFila(r);
        --agendas::filasagenda;
        return;
    }
    const std::vector<int>& posiciones = en->second;
    const int n = static_cast<int>(posiciones.size());
    if (contexto_.resaltar && contexto_.limite >= 0 && n - 1 >= contexto_.limite)
        grilla.asignarFondoCelda(r, 0, colores::kTurnoCompleto);
    for (int j = 1; j <= n; ++j) {
        if (j > 1) {
            ++agendas::filasagenda;
            filaExtra(grilla, agendas::filasagenda, grilla.texto(agendas::filasagenda - 1, 1));
        }
        agendas::rsturnosdia.irA(posiciones[j - 1]);
        escribirturno(grilla, agendas::filasagenda);
        grilla.asignarTexto(agendas::filasagenda, 4, j == 1 ? QStringLiteral("0") : QStringLiteral("1"));
    }
}

void agendastodas::buscarsobreturnohora(std::int16_t k) {
    Grilla& grilla = *lista[k];
    // The rows added below are extra rows, so the slot rows' times stay what they are now.
    std::set<int> mostrados;
    for (int f = 1; f < grilla.filas(); ++f)
        if (esFilaDeTurno(grilla, f))
            if (const int m = minutoDeCelda(grilla.texto(f, 1)); m >= 0) mostrados.insert(m);
    auto& rs = agendas::rsturnosdia;
    for (int p = 1; p <= rs.cantidad(); ++p) {
        rs.irA(p);
        if (rs.valor("NroHC").aEntero() == turnos::kBloqueado) continue;
        const int minuto = rs.valor("Fecha").aFechaReloj().ms / 60000;
        if (mostrados.contains(minuto)) continue;
        agendas::filasagenda = 1;
        for (int f = grilla.filas() - 1; f >= 1; --f) {
            const int m = minutoDeCelda(grilla.texto(f, 1));
            if (m >= 0 && m < minuto) {
                agendas::filasagenda = static_cast<std::int16_t>(f + 1);
                break;
            }
        }
        filaExtra(grilla, agendas::filasagenda, textoMinuto(minuto));
        escribirturno(grilla, agendas::filasagenda);
        grilla.asignarTexto(agendas::filasagenda, 4, QStringLiteral("1"));
    }
}

// Writes the current booking of `rsturnosdia` into a row that already holds its time.
void agendastodas::escribirturno(Grilla& grilla, int fila) {
    const auto& rs = agendas::rsturnosdia;
    const auto nrohc = static_cast<std::int32_t>(rs.valor("NroHC").aEntero());
    grilla.asignarDatoFila(fila, nrohc);
    if (nrohc == turnos::kBloqueado) {
        grilla.asignarTexto(fila, 2, kBloqueado);
        grilla.asignarTexto(fila, 3, rs.valor("id").aTexto());
        return;
    }
    if (contexto_.ausencias && core::ventana<agendas>().faltodosveces(nrohc) == -1)
        grilla.asignarFondoCelda(fila, 0, colores::kAusencias);
    const QString paciente = core::recortado(rs, "Paciente");
    grilla.asignarTexto(fila, 2, paciente.isEmpty() ? kPacienteEliminado : paciente);
    grilla.asignarTexto(fila, 3, rs.valor("id").aTexto());
    pintarTurno(grilla, fila, estadoTurno(rs, false), kCeldas);
}

void agendastodas::repintarturno(std::int16_t k, const Registros& turno) {
    repintarturno(k, estadoTurno(turno, false));
}

void agendastodas::repintarturno(std::int16_t k, EstadoTurno estado) {
    Grilla& grilla = *lista[k];
    const int fila = grilla.fila();
    if (fila < 1 || fila >= grilla.filas()) return;
    grilla.asignarFilaSel(fila);
    grilla.asignarColumna(1);
    grilla.asignarColumnaSel(2);
    if (!grilla.texto(fila, 1).trimmed().isEmpty()) {
        grilla.asignarFondoCelda(fila, 1, Qt::white);
        grilla.asignarFondoCelda(fila, 2, Qt::white);
    }
    // The first-visit blue is the fill's: a repaint leaves text colours alone.
    estado.primeraVez = false;
    pintarTurno(grilla, fila, estado, kCeldas);
    grilla.asignarColumna(0);
    grilla.asignarColumnaSel(2);
}

} // namespace agenda
