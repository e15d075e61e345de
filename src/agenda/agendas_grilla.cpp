// The day grid: one row per slot of the valid template, extra rows for further bookings at a slot
// time, blocked slots, the afternoon separator and the over-booking rows.

#include "agenda/agendas.h"
#include "agenda/pintura_turno.h"
#include "agenda/turnos_sentencias.h"
#include "core/ajustes.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "platform/dialogos.h"
#include <QTimer>

#include <set>
#include <unordered_map>
#include <vector>

namespace agenda {

using core::ancho;
using platform::controles::SinRedibujar;
using platform::db::Registros;

namespace {

constexpr int kColumnasVisibles = 7;
constexpr int kAltoEncabezado = 350;
constexpr int kAltoSeparador = 90;

// Per listing: what each booked row needs besides its own columns.
struct ContextoListado {
    bool ocultarTelefonos = false;
    bool ocultarSaldos = false;
    bool marcarAusencias = false;
    std::int16_t limiteTurno = -1;
    bool resaltar = false;
    std::unordered_map<int, std::vector<int>> porMinuto; // positions in `rsturnosdia` of the day's rows
};
ContextoListado contexto;

// The day query: the appointments of one professional on one day with every looked-up value. The balance
// comes back as a number, formatted on the workstation.
QString consultaDia(const QDate& dia, std::int32_t doctor, bool anioActual) {
    const bool servidor = core::dialectosql == 1;
    const QString c = core::concatenadorsql;
    const QString desdeAnio = servidor
                                  ? QDate::currentDate().toString(QStringLiteral("''yyyy0101 00:00:00''"))
                                  : QDate::currentDate().toString(QStringLiteral("#01/01/yyyy 00:00:00#"));
    const QString suma = [servidor](const char* columna) {
        return servidor ? QStringLiteral("isnull(sum(%1),0)").arg(QLatin1String(columna))
                        : QStringLiteral("iif(isnull(sum(%1))<>0,0,sum(%1))").arg(QLatin1String(columna));
    }("costo");
    const QString sumaPagos = servidor ? QStringLiteral("isnull(sum(importe),0)")
                                       : QStringLiteral("iif(isnull(sum(importe))<>0,0,sum(importe))");
    const QString ordenes =
        QStringLiteral("(SELECT ") + suma +
        QStringLiteral(
            " FROM [Pacientes Ordenes] WHERE [Pacientes Ordenes].NroPaci = [Agenda Turnos].NroHC") +
        (anioActual ? QStringLiteral(" and [Pacientes Ordenes].fecha >= ") + desdeAnio : QString()) + u')';
    const QString pagos =
        QStringLiteral("(SELECT ") + sumaPagos +
        QStringLiteral(" FROM [Pacientes Pagos] WHERE [Pacientes Pagos].quien = 'P' and "
                       "[Pacientes Pagos].NroPaci = [Agenda Turnos].NroHC") +
        (anioActual ? QStringLiteral(" and [Pacientes Pagos].fecha >= ") + desdeAnio : QString()) + u')';
    return QStringLiteral("SELECT id,NroHC,Fecha,Doctor,observacionestur,"
                          "(SELECT Apellido ") +
           c + QStringLiteral(" ', ' ") + c +
           QStringLiteral(
               " nombres FROM [Pacientes] WHERE [Pacientes].NroHC = [Agenda Turnos].NroHC) AS Paciente,"
               "(SELECT Tel FROM [Pacientes] WHERE [Pacientes].NroHC = [Agenda Turnos].NroHC) AS Tel,"
               "(SELECT TelCelular FROM [Pacientes] WHERE [Pacientes].NroHC = [Agenda Turnos].NroHC) AS "
               "TelCelular,"
               "(SELECT nombre FROM [Lista Coberturas] WHERE [Lista Coberturas].id = (SELECT idcobertura "
               "FROM "
               "[Pacientes] WHERE [Pacientes].NroHC = [Agenda Turnos].NroHC)) AS nomcobertura,"
               "(SELECT NroOS FROM [Pacientes] WHERE [Pacientes].NroHC = [Agenda Turnos].NroHC) AS "
               "numecobertura,"
               "(SELECT Motivo FROM [Lista Motivos Consulta] WHERE [Lista Motivos Consulta].id = "
               "[Agenda Turnos].motivo) AS moticonsul,"
               "(SELECT importe + importe2 FROM [Caja] WHERE [Caja].id = [Agenda Turnos].idcaja) AS "
               "importecaja,"
               "(SELECT idcoberturacaja FROM [Caja] WHERE [Caja].id = [Agenda Turnos].idcaja) AS "
               "idcoberturacaja,"
               "(SELECT modopago FROM [Caja] WHERE [Caja].id = [Agenda Turnos].idcaja) AS modopago,"
               "(SELECT modopago2 FROM [Caja] WHERE [Caja].id = [Agenda Turnos].idcaja) AS modopago2,") +
           ordenes + QStringLiteral(" - ") + pagos +
           QStringLiteral(
               " AS saldo,primeravez,confirmado,faltoturno,reingresar,Atendido,llegado,llegadohora,"
               "usuarioasigtur,altapaciweb FROM [Agenda Turnos] WHERE ") +
           turnos::deProfesional(dia, dia, doctor);
}

int minutoDeCelda(const QString& texto) {
    const QTime hora = QTime::fromString(texto.trimmed(), QStringLiteral("HH:mm"));
    return hora.isValid() ? minutoDe(hora) : -1;
}

bool esFilaDeTurno(const platform::controles::Grilla& grilla, int fila) {
    return grilla.texto(fila, 8).trimmed().toDouble() == 0;
}

// The `Config` switches that the listing and every refresh tick read: a switch is on only when it
// holds 1 in the last row.
struct OpcionesDia {
    bool anioActual = false;
    bool nomostrarsaldos = false;
    std::int16_t pagocaja = 0;
};

OpcionesDia leeropcionesdia() {
    Registros config(core::conexion, QStringLiteral("SELECT * FROM [Config]"));
    OpcionesDia opciones;
    if (config.cantidad() == 0) return opciones;
    config.moverUltimo();
    const auto uno = [&config](const char* columna) {
        if (!config.tieneCampo(QString::fromLatin1(columna))) return false;
        const platform::db::Valor& v = config.valor(columna);
        return v.esNumero() && v.aEntero() == 1;
    };
    opciones.anioActual = uno("versaldoanioactual");
    opciones.nomostrarsaldos = uno("nomostrarsaldos");
    opciones.pagocaja = uno("pagocaja") ? 1 : 0;
    return opciones;
}

} // namespace

// The day query of one professional and day, as the listing opens it; public for the benchmarks.
QString consultaDiaAgenda(const QDate& dia, std::int32_t doctor, bool anioActual) {
    return consultaDia(dia, doctor, anioActual);
}

void agendas::listarturnos() {
    if (!core::verificarbase()) return;
    core::PunteroOcupado ocupado;
    SinRedibujar sinRedibujar(*lista);
    const QString columnaImporte = QStringLiteral("Saldo $");
    // The layout is the grid's design: laid out at the first listing, then only emptied.
    if (lista->columnas() != 11)
        core::encabezar(*lista,
                        QStringList{"^" + ancho(QStringLiteral("#"), 5),
                                    "^" + ancho(QStringLiteral("Hora"), 7),
                                    "<" + ancho(QStringLiteral("Paciente"), 64),
                                    "<" + ancho(QStringLiteral("Motivo de Consulta"), 26),
                                    ">" + ancho(columnaImporte, 17), "^" + ancho(QStringLiteral("Llegó"), 9),
                                    "^" + ancho(QStringLiteral("Atendido"), 8), QString(), QString(),
                                    QString(), QString()}
                            .join(u'|'),
                        {7, 8, 9, 10});
    lista->limpiarFilas();
    for (int c = 7; c <= 10; ++c)
        lista->asignarAnchoColumna(c, 0);
    lista->asignarAltoFila(0, kAltoEncabezado);
    for (int c = 0; c < kColumnasVisibles; ++c)
        lista->asignarAlineacionCelda(0, c, platform::controles::Alineacion::Centro);
    lista->asignarFila(0);
    lista->asignarColumna(0);

    const auto [anioActual, nomostrarsaldos, pagocaja] = leeropcionesdia();
    pagocajaagenda = pagocaja;
    const QString encabezadoImporte =
        pagocajaagenda == 1 ? QStringLiteral("Importe $") : QStringLiteral("Saldo $");
    lista->asignarTexto(0, 4, ancho(encabezadoImporte, 17));
    turnos::verCambiosDeOtros();

    const std::int32_t doctor = profesional();
    const QDate dia = QDate::fromString(fechaactiva->text(), QStringLiteral("dd/MM/yyyy"));
    filasagenda = 0;
    if (!dia.isValid()) {
        rsturnosdia.cerrar();
        platform::dialogos::mensaje(QStringLiteral("Debe seleccionar un día en el calendario"),
                                    platform::dialogos::Botones::Aceptar, platform::dialogos::Icono::Critico,
                                    QStringLiteral("ERROR..."));
        lista_SelChange();
        return;
    }
    rsturnosdia.abrir(core::conexion, consultaDia(dia, doctor, anioActual));

    // One template read gives the slots and the slot marks of the whole listing.
    const Registros plantillaDia = leerhorarios(dia, doctor);
    if (dianolaborable(dia, doctor) != -1) {
        contexto.ocultarTelefonos = core::ocultatelemail();
        contexto.ocultarSaldos = nomostrarsaldos && core::ocultarsaldos();
        contexto.marcarAusencias = faltodosveces12meses->isChecked();
        contexto.limiteTurno = numeroPlantilla(plantillaDia, "cantidadsobreturnoshora", -1);
        contexto.resaltar = banderaPlantilla(plantillaDia, "sobreturnoshoraresaltar") == -1;
        const bool conSeparador = mananadesde && mananahasta && tardedesde && tardehasta;
        const QString horaTarde = tardedesde ? textoMinuto(minutoDe(*tardedesde)) : QString();
        contexto.porMinuto.clear();
        for (int p = 1; p <= rsturnosdia.cantidad(); ++p) {
            rsturnosdia.irA(p);
            const platform::db::FechaReloj f = rsturnosdia.valor("Fecha").aFechaReloj();
            if (f.dia == dia && f.ms % 60000 == 0) contexto.porMinuto[f.ms / 60000].push_back(p);
        }
        const QStringList horas = horasturnos;
        lista->asignarFilas(static_cast<int>(horas.size()) + 1);
        for (const QString& hora : horas) {
            ++filasagenda;
            lista->asignarTexto(filasagenda, 1, hora);
            lista->asignarFondoCelda(filasagenda, 0, colores::kNumero);
            if (conSeparador && hora == horaTarde) {
                lista->agregarFila({}, filasagenda);
                for (int c = 0; c < kColumnasVisibles; ++c)
                    lista->asignarFondoCelda(filasagenda, c, colores::kSeparador);
                lista->asignarAltoFila(filasagenda, kAltoSeparador);
                ++filasagenda;
            }
            buscarturnohora();
        }
        buscarsobreturnohora();
    }
    rsturnosdia.cerrar();

    int numero = 0;
    for (int f = 1; f < lista->filas(); ++f)
        if (!lista->texto(f, 1).trimmed().isEmpty() && esFilaDeTurno(*lista, f))
            lista->asignarTexto(f, 0, QString::number(++numero));
    const bool conFilas = lista->filas() >= 2;
    if (conFilas) {
        lista->asignarFila(1);
        lista->asignarColumna(0);
        lista->asignarFilaSel(1);
        lista->asignarColumnaSel(kColumnasVisibles - 1);
    } else {
        lista->asignarFilaSel(lista->fila());
        lista->asignarColumnaSel(lista->columna());
    }
    imprimir->setEnabled(conFilas);
    imprimirpagos->setEnabled(conFilas);
    lista_SelChange();
}

void agendas::buscarturnohora() {
    const int r = filasagenda;
    const int minuto = minutoDeCelda(lista->texto(r, 1));
    if (minuto < 0) return;
    const auto en = contexto.porMinuto.find(minuto);
    if (en == contexto.porMinuto.end()) return;
    const std::vector<int>& posiciones = en->second; // of the matching rows, in id order
    const int n = static_cast<int>(posiciones.size());
    if (contexto.resaltar && contexto.limiteTurno >= 0 && n - 1 >= contexto.limiteTurno)
        lista->asignarFondoCelda(r, 0, colores::kTurnoCompleto);
    for (int k = 1; k <= n; ++k) {
        if (k > 1) {
            ++filasagenda;
            lista->agregarFila({}, filasagenda);
            for (int c = 1; c <= 6; ++c)
                lista->asignarNegritaCelda(filasagenda, c, true);
            lista->asignarTexto(filasagenda, 1, lista->texto(filasagenda - 1, 1));
            lista->asignarFondoCelda(filasagenda, 0, colores::kNumero);
        }
        rsturnosdia.irA(posiciones[k - 1]);
        llenarTurno(rsturnosdia, filasagenda, contexto.ocultarTelefonos, contexto.ocultarSaldos);
        lista->asignarTexto(filasagenda, 8, k == 1 ? QStringLiteral("0") : QStringLiteral("1"));
    }
}

void agendas::buscarsobreturnohora() {
    std::set<int> mostradas; // minutes of the slot rows
    for (int f = 1; f < lista->filas(); ++f)
        if (esFilaDeTurno(*lista, f))
            if (const int m = minutoDeCelda(lista->texto(f, 1)); m >= 0) mostradas.insert(m);
    const int filas = rsturnosdia.cantidad();
    for (int p = 1; p <= filas; ++p) {
        rsturnosdia.irA(p);
        if (rsturnosdia.valor("NroHC").aEntero() == turnos::kBloqueado) continue;
        const int minuto = rsturnosdia.valor("Fecha").aFechaReloj().ms / 60000;
        if (mostradas.contains(minuto)) continue;
        filasagenda = 1;
        for (int f = lista->filas() - 1; f >= 1; --f) {
            const int m = minutoDeCelda(lista->texto(f, 1));
            if (m >= 0 && m < minuto) {
                filasagenda = static_cast<std::int16_t>(f + 1);
                break;
            }
        }
        lista->agregarFila({}, filasagenda);
        for (int c = 1; c <= 6; ++c)
            lista->asignarNegritaCelda(filasagenda, c, true);
        lista->asignarTexto(filasagenda, 1, textoMinuto(minuto));
        lista->asignarFondoCelda(filasagenda, 0, colores::kNumero);
        llenarTurno(rsturnosdia, filasagenda, contexto.ocultarTelefonos, contexto.ocultarSaldos);
        lista->asignarTexto(filasagenda, 8, QStringLiteral("1"));
    }
}

// Fills row `fila` from the current appointment of `rs`.
void agendas::llenarTurno(const Registros& rs, int fila, bool ocultarTelefonos, bool ocultarSaldos) {
    const auto nrohc = static_cast<std::int32_t>(rs.valor("NroHC").aEntero());
    lista->asignarDatoFila(fila, nrohc);
    const QString id = rs.valor("id").aTexto();
    if (nrohc == turnos::kBloqueado) {
        lista->asignarTexto(fila, 2, QStringLiteral("========= NO SE ATIENDE =========="));
        lista->asignarTexto(fila, 3, QString(41, u'-'));
        lista->asignarTexto(fila, 4, kRayas21);
        lista->asignarTexto(fila, 5, QStringLiteral("---"));
        lista->asignarTexto(fila, 6, QStringLiteral("---"));
        lista->asignarTexto(fila, 7, id);
        return;
    }
    if (contexto.marcarAusencias && faltodosveces(nrohc) == -1)
        lista->asignarFondoCelda(fila, 0, colores::kAusencias);
    const EstadoTurno estado = estadoTurno(rs, pagocajaagenda == 1);
    lista->asignarTexto(fila, 2, textoPaciente(rs, ocultarTelefonos));
    lista->asignarTexto(fila, 10, textoCobertura(rs));
    const platform::db::Valor& motivo = rs.valor("moticonsul");
    lista->asignarTexto(fila, 3, motivo.esNulo() ? QString() : motivo.aTexto().trimmed());
    lista->asignarTexto(fila, 4, textoImporte(rs, estado, pagocajaagenda == 1, ocultarSaldos));
    lista->asignarTexto(fila, 5, textoLlego(rs));
    lista->asignarTexto(fila, 6, textoAtendido(rs));
    lista->asignarTexto(fila, 7, id);
    const platform::db::Valor& observacion = rs.valor("observacionestur");
    lista->asignarTexto(fila, 9, observacion.esNulo() ? QString() : observacion.aTexto().trimmed());
    pintarTurno(*lista, fila, estado);
}

void agendas::tiempo_Timer() {
    if (core::refrescaragenda == 0 || !core::verificarbase()) return;
    tiempo->setInterval(core::leertimeragenda() * 1000);
    const QDate dia = QDate::fromString(fechaactiva->text(), QStringLiteral("dd/MM/yyyy"));
    if (!dia.isValid() || lista->filas() < 2) return;
    const int filaGuardada = lista->fila();
    const int filaSelGuardada = lista->filaSel();
    // A failing tick must not leave the grid frozen or the selection moved, nor repeat its box.
    const auto devolverSeleccion = [this, filaGuardada, filaSelGuardada] {
        const int ultima = lista->filas() - 1;
        lista->asignarFila(filaGuardada < lista->filas() ? filaGuardada : ultima);
        lista->asignarColumna(0);
        lista->asignarFilaSel(filaSelGuardada < lista->filas() ? filaSelGuardada : ultima);
        lista->asignarColumnaSel(kColumnasVisibles - 1);
        lista->asignarRedibujar(true);
    };
    try {
        const auto [anioActual, nomostrarsaldos, pagocaja] = leeropcionesdia();
        pagocajaagenda = pagocaja;
        lista->asignarTexto(
            0, 4, ancho(pagocajaagenda == 1 ? QStringLiteral("Importe $") : QStringLiteral("Saldo $"), 17));
        const std::int32_t doctor = profesional();
        const std::int16_t limite = vercantidadsobreturnoshora(dia, doctor);
        const bool resaltar = ResaltarHoraConSobreturnosCompletos(dia, doctor) == -1;
        contexto.ocultarTelefonos = core::ocultatelemail();
        contexto.ocultarSaldos = nomostrarsaldos && core::ocultarsaldos();
        contexto.marcarAusencias = faltodosveces12meses->isChecked();
        lista->asignarRedibujar(false);
        Registros diaLeido(core::conexion, consultaDia(dia, doctor, anioActual));
        refrescarFilas(diaLeido, limite, resaltar);
    } catch (...) {
        devolverSeleccion();
        core::refrescaragenda = 0;
        core::mostrarError(core::comoError(std::current_exception()));
        return;
    }
    devolverSeleccion();
}

// Repaints the held rows from `dia` (the day query, in id order); rows are removed, never added.
void agendas::refrescarFilas(Registros& rs, std::int16_t limite, bool resaltar) {
    std::unordered_map<int, int> primeroPorMinuto; // the lowest id at each minute
    std::unordered_map<int, int> cuantosPorMinuto;
    std::unordered_map<qlonglong, int> porId;
    const QDate fecha = QDate::fromString(fechaactiva->text(), QStringLiteral("dd/MM/yyyy"));
    for (int p = 1; p <= rs.cantidad(); ++p) {
        rs.irA(p);
        porId.emplace(rs.valor("id").aEntero(), p);
        const platform::db::FechaReloj f = rs.valor("Fecha").aFechaReloj();
        if (f.dia == fecha && f.ms % 60000 == 0) {
            primeroPorMinuto.emplace(f.ms / 60000, p);
            ++cuantosPorMinuto[f.ms / 60000];
        }
    }
    const QColor textoNormal = lista->palette().color(QPalette::Text);
    const int pasadas = lista->filas() - 1;
    int r = 0;
    for (int pasada = 0; pasada < pasadas; ++pasada) {
        ++r;
        if (lista->texto(r, 1).trimmed().isEmpty()) continue;
        for (int c = 1; c <= 6; ++c) {
            lista->asignarFondoCelda(r, c, Qt::white);
            lista->asignarColorTextoCelda(r, c, textoNormal);
        }
        lista->asignarFondoCelda(r, 0, colores::kNumero);
        int posicion = 0;
        const bool deTurno = esFilaDeTurno(*lista, r);
        if (deTurno) {
            const auto en = primeroPorMinuto.find(minutoDeCelda(lista->texto(r, 1)));
            if (en == primeroPorMinuto.end()) {
                lista->asignarDatoFila(r, 0);
                for (int c = 2; c <= 10; ++c)
                    lista->asignarTexto(r, c, {});
                continue;
            }
            posicion = en->second;
            if (resaltar && limite >= 0 && cuantosPorMinuto[en->first] - 1 >= limite)
                lista->asignarFondoCelda(r, 0, colores::kTurnoCompleto);
        } else {
            const QString id = lista->texto(r, 7).trimmed();
            const auto en = porId.find(id.toLongLong());
            if ((r > 1 && id == lista->texto(r - 1, 7).trimmed()) || en == porId.end()) {
                lista->quitarFila(r);
                --r;
                continue;
            }
            posicion = en->second;
        }
        rs.irA(posicion);
        for (int c = 2; c <= 10; ++c)
            lista->asignarTexto(r, c, {});
        llenarTurno(rs, r, contexto.ocultarTelefonos, contexto.ocultarSaldos);
        lista->asignarTexto(r, 8, deTurno ? QStringLiteral("0") : QStringLiteral("1"));
    }
}

} // namespace agenda
