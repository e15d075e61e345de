#include "agenda/acciones_turno.h"

#include "agenda/libro_profesional.h"
#include "agenda/turnos_sentencias.h"
#include "core/ajustes.h"
#include "core/derechos.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "core/ventanas.h"
#include "core/verificacion.h"
#include "patients/abrirficha.h"
#include "patients/pacientes.h"
#include "platform/db/conexion.h"
#include "platform/dialogos.h"

#include <QDateTime>
#include <QLabel>
#include <QTime>

#include <algorithm>
#include <cstring>

namespace agenda::acciones {

using platform::db::Registros;
using platform::db::Valor;
namespace dialogos = platform::dialogos;

namespace {

void atencion(const QString& texto) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico, kTituloAtencion);
}

bool numeroIgual(const Valor& v, int numero) {
    return !v.esNulo() && v.esNumero() && v.aEntero() == numero;
}

struct Miembro {
    const char* columna;
    const char* restriccion;
    const char* mensaje;
};

Miembro miembro(Bandera bandera) {
    switch (bandera) {
    case Bandera::Confirmado:
        return {"confirmado", "llegosolosecretarias",
                "Los médicos no pueden modificar si un paciente fue o no confirmado."};
    case Bandera::Falto:
        return {"faltoturno", "llegosolosecretarias",
                "Los médicos no pueden modificar si un paciente faltó o no a la consulta."};
    case Bandera::Reingresar:
        break;
    }
    return {"reingresar", nullptr, ""};
}

} // namespace

bool interruptor(const char* columna) {
    Registros config(core::conexion, QStringLiteral("SELECT * FROM [Config]"));
    if (config.cantidad() == 0 || !config.tieneCampo(QString::fromLatin1(columna))) return false;
    config.moverUltimo();
    return numeroIgual(config.valor(columna), 1);
}

bool permitido(const Registros& usuario, const char* columna, const QDate& dia) {
    if (!core::tienederecho(usuario, QString::fromLatin1(columna))) return false;
    return !(numeroIgual(usuario.valor("aplicaraturnos"), 1) && dia < QDate::currentDate());
}

bool bloqueaatendidos() {
    return interruptor("noborraratendidos") && core::essuperusuario() != 1;
}

QString textoAtendidoNoSeElimina(const QString& hora) {
    return QStringLiteral("No tiene permiso para eliminar el turno de la hora ") + hora +
           QStringLiteral(
               " porque está marcado como Atendido. Consulte con el Administrador del sistema para "
               "definir sus permisos de accesos.");
}

bool Comprobado::encendido(const char* columna) const {
    return std::any_of(encendidos.begin(), encendidos.end(),
                       [columna](const char* e) { return std::strcmp(e, columna) == 0; });
}

std::optional<Comprobado> comprobar(FilaTurno& fila, const Pasos& pasos) {
    if (!core::verificarbase()) return std::nullopt;
    bool restringido = pasos.restriccion != nullptr && interruptor(pasos.restriccion);
    Comprobado c;
    for (const char* columna : pasos.interruptores)
        if (interruptor(columna)) c.encendidos.push_back(columna);
    c.superusuario = core::essuperusuario() == 1;
    if (c.superusuario) restringido = false;
    c.usuario = core::leerusuarioactivo();
    if (c.usuario.fin()) {
        atencion(kSinUsuario);
        return std::nullopt;
    }
    if (restringido && numeroIgual(c.usuario.valor("tipo"), 0)) {
        atencion(pasos.mensajeProfesionales);
        return std::nullopt;
    }
    if (pasos.permiso != nullptr && !permitido(c.usuario, pasos.permiso, fila.dia())) {
        atencion(kSinPermiso);
        return std::nullopt;
    }
    if (pasos.buscar) {
        c.turno = turnos::leer(fila.idTurno());
        if (c.turno.fin()) {
            atencion(kTurnoEliminado);
            fila.releer();
            return std::nullopt;
        }
        c.turno.moverUltimo();
    }
    return c;
}

EstadoTurno estadoGuardado(const Registros& turno, bool pagocaja) {
    EstadoTurno e = estadoTurno(turno, false);
    e.primeraVez = false; // the repaint leaves text colours alone
    if (!pagocaja) return e;
    const Valor& idcaja = turno.valor("idcaja");
    const std::int64_t caja = idcaja.esNumero() ? idcaja.aEntero() : 0;
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Caja] WHERE id = ") + QString::number(caja));
    if (rs.fin()) return e;
    rs.moverUltimo();
    e.mercadoPago = numeroIgual(rs.valor("modopago"), 5) || numeroIgual(rs.valor("modopago2"), 5);
    const Valor& cobertura = rs.valor("idcoberturacaja");
    e.cobertura = !cobertura.esNulo() && cobertura.esNumero() && cobertura.aDoble() > 0;
    return e;
}

void alternarBandera(FilaTurno& fila, Bandera bandera) {
    // A blocked slot's id names its blocking row, which must never carry a mark.
    if (fila.paciente() == turnos::kBloqueado) return;
    const Miembro m = miembro(bandera);
    auto c = comprobar(
        fila, {"accesomodificarturno", m.restriccion, QString::fromUtf8(m.mensaje), true, {"pagocaja"}});
    if (!c) return;
    const bool pagocaja = c->encendido("pagocaja");
    const bool puesta = turnos::puesta(c->turno.valor(m.columna));
    c->turno.asignar(QString::fromLatin1(m.columna), puesta ? 0 : core::valorverdadero);
    c->turno.actualizar();
    fila.repintar(estadoGuardado(c->turno, pagocaja));
    c->turno.cerrar();
}

void anunciarTurno(FilaTurno& fila) {
    if (!core::verificarbase()) return;
    const std::int32_t id = fila.idTurno();
    if (id == 0) return;
    const std::int16_t opcion = core::leeropcionrezozozadu();
    if (opcion < 0 || opcion > 2) throw platform::Error(3001, QStringLiteral("Argumentos no válidos."));
    const int enPantalla = 5 - opcion;
    const std::int16_t sucursal = core::sucursalactiva();
    Registros llamados(core::conexion,
                       QStringLiteral("SELECT * FROM [Rezozozadu] WHERE sucursal = ? ORDER BY id DESC"),
                       {sucursal});
    // The oldest call of this appointment among the newest ones of the branch.
    int repetido = 0;
    for (int n = 1; n <= enPantalla && !llamados.fin(); ++n, llamados.moverSiguiente())
        if (llamados.valor("idturno").aEntero() == id) repetido = n;
    if (repetido > 0) {
        llamados.irA(repetido);
        llamados.asignar(QStringLiteral("sonar"), 1);
        llamados.actualizar();
    } else {
        Registros nuevo(core::conexion, QStringLiteral("SELECT * FROM [Rezozozadu] WHERE id = 0"));
        nuevo.agregarNuevo();
        nuevo.asignar(QStringLiteral("idturno"), id);
        nuevo.asignar(QStringLiteral("sucursal"), sucursal);
        nuevo.asignar(QStringLiteral("sonar"), 1);
        nuevo.actualizar();
    }
    llamados.cerrar();
    dialogos::mensaje(QStringLiteral("Llamado al paciente, realizado."), dialogos::Botones::Aceptar,
                      dialogos::Icono::Informacion, QStringLiteral("Aviso"));
}

void noanunciarTurno(FilaTurno& fila) {
    if (!core::verificarbase()) return;
    const std::int32_t id = fila.idTurno();
    if (id == 0) return;
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Rezozozadu] WHERE idturno = ? and sucursal = ?"),
                            {id, core::sucursalactiva()});
    dialogos::mensaje(QStringLiteral("Llamado al paciente, cancelado."), dialogos::Botones::Aceptar,
                      dialogos::Icono::Exclamacion, QStringLiteral("Aviso"));
}

std::vector<std::pair<QString, std::int32_t>> ordenesPendientes(std::int32_t nrohc) {
    const QString& y = core::concatenadorsql;
    Registros rs(
        core::conexion,
        QStringLiteral("SELECT id,sesiones,fecha,numero,(SELECT '(' ") + y + QStringLiteral(" codigo ") + y +
            QStringLiteral(" ') ' ") + y +
            QStringLiteral(" nombre FROM [Lista Nomenclador] WHERE [Lista Nomenclador].id = "
                           "[Pacientes Ordenes].idpractica) AS practica,(SELECT count(id) FROM "
                           "[Pacientes Sesiones] WHERE [Pacientes Sesiones].idorden = [Pacientes "
                           "Ordenes].id) AS realizadas FROM [Pacientes Ordenes] WHERE cerrada = 0 and "
                           "NroPaci = ") +
            QString::number(nrohc) + QStringLiteral(" ORDER BY fecha"));
    std::vector<std::pair<QString, std::int32_t>> ordenes;
    for (; !rs.fin(); rs.moverSiguiente()) {
        const std::int64_t sesiones = rs.valor("sesiones").esNumero() ? rs.valor("sesiones").aEntero() : 0;
        const std::int64_t realizadas = rs.valor("realizadas").aEntero();
        if (realizadas >= sesiones) continue;
        const Valor& numero = rs.valor("numero");
        const QString orden = numero.esNumero() && numero.aDoble() > 0 ? u' ' + numero.aTexto().trimmed()
                                                                       : QStringLiteral("(no tiene)");
        const Valor& practica = rs.valor("practica");
        ordenes.emplace_back(QStringLiteral("Nº Orden: ") + orden + QStringLiteral("     -     Fecha: ") +
                                 rs.valor("fecha").aFecha().date().toString(QStringLiteral("dd/MM/yyyy")) +
                                 QStringLiteral("     -     Práctica: ") +
                                 (practica.esNulo() ? QString() : practica.aTexto().trimmed().left(30)) +
                                 QStringLiteral("...     -     Sesiones Pendientes: ") +
                                 QString::number(sesiones - realizadas),
                             static_cast<std::int32_t>(rs.valor("id").aEntero()));
    }
    return ordenes;
}

void alternarAtendido(FilaTurno& fila) {
    // A blocked slot's id names its blocking row, which must never be marked.
    if (fila.paciente() == turnos::kBloqueado) return;
    auto c = comprobar(fila, {"accesoatenderturno",
                              nullptr,
                              {},
                              true,
                              {"atenderconhc", "atenderconsesiones", "noborraratendidos", "pagocaja"}});
    if (!c) return;
    const bool conhc = c->encendido("atenderconhc") && !c->superusuario;
    const bool noborrar = c->encendido("noborraratendidos") && !c->superusuario;
    const Valor& atendidoGuardado = c->turno.valor("Atendido");
    const bool atendido = atendidoGuardado.esNumero() && atendidoGuardado.aDoble() != 0;
    const Valor& llegadoGuardado = c->turno.valor("llegado");
    const bool llegado = llegadoGuardado.esNumero() && llegadoGuardado.aDoble() != 0;
    if (noborrar && atendido) {
        atencion(kSinPermiso);
        return;
    }
    if (!atendido && !llegado) {
        atencion(
            QStringLiteral("Antes de marcar un turno como 'Atendido', primero debe indicar que 'llegó'."));
        return;
    }
    if (conhc && !atendido) {
        atencion(
            QStringLiteral("El turno se marcará como 'Atendido' cuando ingrese información en la historia "
                           "clínica del paciente (ventana Consultas o botón 'Agregar HC' de la ventana "
                           "Historia Clínica)."));
        return;
    }
    const std::int32_t nrohc = static_cast<std::int32_t>(c->turno.valor("NroHC").aEntero());
    if (c->encendido("atenderconsesiones") && !atendido && ordenesPendientes(nrohc).empty()) {
        dialogos::mensaje(QStringLiteral("El paciente no tiene órdenes con sesiones pendienes por realizar."),
                          dialogos::Botones::Aceptar, dialogos::Icono::Exclamacion,
                          QStringLiteral("Aviso..."));
        return;
    }
    if (!atendido) {
        const auto ordenes = ordenesPendientes(nrohc);
        if (!ordenes.empty()) fila.nuevaSesion(ordenes);
    }
    const bool marcar = !turnos::puesta(atendidoGuardado);
    fila.marcarAtendido(marcar ? QStringLiteral("SI") : QStringLiteral("NO"));
    c->turno.asignar(QStringLiteral("Atendido"), marcar ? core::valorverdadero : 0);
    c->turno.actualizar();
    fila.repintar(estadoGuardado(c->turno, c->encendido("pagocaja")));
    c->turno.cerrar();
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Rezozozadu] WHERE idturno = ") +
                            QString::number(fila.idTurno()));
    fila.verSeleccionado();
}

void abrirFicha(FilaTurno& fila) {
    if (!core::verificarbase()) return;
    std::optional<core::PunteroOcupado> ocupado(std::in_place);
    if (patients::verificarfichaabierta({0, fila.izquierda() - 500})) return;
    Registros usuario = core::leerusuarioactivo();
    if (usuario.fin()) {
        ocupado.reset();
        atencion(kSinUsuario);
        return;
    }
    const bool puedeAtender = permitido(usuario, "accesoatenderturno", fila.dia());
    usuario.cerrar();
    const bool conhc = interruptor("atenderconhc");
    const std::int32_t nrohc = fila.paciente();
    {
        Registros paciente(core::conexion, QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = ?"),
                           {nrohc});
        if (paciente.fin()) {
            ocupado.reset();
            atencion(QStringLiteral("Este paciente no Existe, probablemente a sido eliminado."));
            return;
        }
    }
    const std::int32_t id = fila.idTurno();
    Registros turno = turnos::leer(id);
    if (turno.fin()) {
        ocupado.reset();
        atencion(kTurnoEliminado);
        fila.releer();
        return;
    }
    turno.moverUltimo();
    const bool llegado = turnos::puesta(turno.valor("llegado"));
    const Valor& atendido = turno.valor("Atendido");
    const bool sinAtender = !atendido.esNumero() || atendido.aDoble() == 0;
    const QDate diaTurno = turno.valor("Fecha").aFecha().date();
    turno.cerrar();
    if (puedeAtender && !conhc && llegado && sinAtender &&
        dialogos::mensaje(QStringLiteral("¿Desea marcar este turno como 'Atendido'?"),
                          dialogos::Botones::SiNo, dialogos::Icono::Pregunta,
                          kTituloAtencion) == dialogos::Respuesta::Si)
        alternarAtendido(fila);
    if (conhc) {
        Registros profesional(core::conexion,
                              QStringLiteral("SELECT * FROM [Lista Doctores] WHERE tipo = 0 and id = ?"),
                              {core::usuarioactivo()});
        if (!profesional.fin() && turnos::puesta(profesional.valor("accesoatenderturno")) &&
            diaTurno == QDate::currentDate() && !llegado)
            dialogos::mensaje(
                QStringLiteral("Para que al ingresar la Historia Clínica el turno se marque como "
                               "'Atendido', primero tiene que estar marcado como 'Llegó'."),
                dialogos::Botones::Aceptar, dialogos::Icono::Informacion, kTituloAtencion);
    }
    ocupado.reset();
    patients::abrirfichapaciente(nrohc, false);
    if (!core::usafichareducida())
        if (auto* ficha = core::cargada<patients::pacientes>())
            ficha->idturnohc->setText(QString::number(id));
}

void eliminarTurnos(FilaTurno& fila) {
    auto c = comprobar(fila, {"accesoeliminarturnos", nullptr, {}, false, {"noborraratendidos"}});
    if (!c) return;
    const bool bloqueoAtendidos = c->encendido("noborraratendidos") && !c->superusuario;
    c->usuario.cerrar();
    if (dialogos::mensaje(QStringLiteral("¿Seguro que desea Eliminar el/los turno/s seleccionado/s?"),
                          dialogos::Botones::SiNo, dialogos::Icono::Critico, kTituloAtencion,
                          2) != dialogos::Respuesta::Si)
        return;
    // Every message is shown by this pass, which only reads, so that none waits inside the transaction.
    std::vector<std::int32_t> borrar;
    QString eliminados;
    QString conservados;
    for (const FilaGrilla& f : fila.seleccion()) {
        if (f.hora.trimmed().isEmpty() || !(f.paciente > 0 || f.paciente == turnos::kBloqueado)) continue;
        Registros turno = turnos::leer(f.idTurno);
        if (turno.fin()) continue;
        turno.moverUltimo();
        const Valor& idcaja = turno.valor("idcaja");
        bool pagado = false;
        if (idcaja.esNumero() && idcaja.aDoble() > 0) {
            Registros caja(core::conexion, QStringLiteral("SELECT id FROM [Caja] WHERE id = ") +
                                               QString::number(idcaja.aEntero()));
            pagado = !caja.fin();
        }
        const Valor& atendido = turno.valor("Atendido");
        if (bloqueoAtendidos && atendido.esNumero() && atendido.aDoble() != 0) {
            atencion(textoAtendidoNoSeElimina(f.hora));
            continue;
        }
        if (pagado) {
            conservados += fila.textoDia() + u' ' + f.hora + QStringLiteral("\r\n");
            continue;
        }
        borrar.push_back(f.idTurno);
        eliminados += fila.textoDia() + u' ' + f.hora + QStringLiteral(" - Nº ID: ") +
                      QString::number(f.paciente) + QStringLiteral(" AGENDA: ") + fila.textoProfesional() +
                      QStringLiteral(", ");
    }
    platform::db::enTransaccion(core::conexion, [&] {
        for (const std::int32_t id : borrar)
            turnos::eliminar(id);
        if (!eliminados.isEmpty())
            core::registrarhistorial(QStringLiteral("Agenda de Turnos"),
                                     QStringLiteral("Eliminación de turnos.") +
                                         (QStringLiteral(" (FECHA/HORA: ") + eliminados + u')').left(228));
    });
    if (!conservados.isEmpty())
        dialogos::mensaje(
            QStringLiteral("El/los siguiente/s turno/s no se eliminaron ya que tienen asignados un "
                           "Pago en Caja. Elimine el Pago antes de eliminar el turno.\r\n\r\n") +
                conservados,
            dialogos::Botones::Aceptar, dialogos::Icono::Exclamacion, kTituloAtencion);
    fila.releer();
}

void bloquearTurnos(FilaTurno& fila) {
    if (!core::verificarbase()) return;
    const QDate dia = fila.dia();
    const std::vector<FilaGrilla> filas = fila.seleccion();
    platform::db::enTransaccion(core::conexion, [&] {
        // Under the professional's book, as a booking writes: a slot another workstation took since
        // the grid was read stays theirs.
        turnos::tomarlibro(fila.profesional());
        for (const FilaGrilla& f : filas) {
            if (f.hora.trimmed().isEmpty() || f.paciente != 0) continue;
            const QDateTime momento(dia, QTime::fromString(f.hora.trimmed(), QStringLiteral("HH:mm")));
            const platform::db::Registros ocupado(
                core::conexion, QStringLiteral("SELECT id FROM [Agenda Turnos] WHERE Fecha = ") +
                                    turnos::minuto(momento) + QStringLiteral(" and Doctor = ") +
                                    QString::number(fila.profesional()));
            if (!ocupado.fin()) continue;
            core::conexion.ejecutar(
                QStringLiteral("INSERT INTO [Agenda Turnos] "
                               "(NroHC,Fecha,motivo,Atendido,Doctor,pagado,llegado) VALUES "
                               "(-111,%1,0,0,%2,0,0)")
                    .arg(turnos::minuto(momento))
                    .arg(fila.profesional()));
        }
    });
    fila.releer();
}

} // namespace agenda::acciones
