#include "agenda/acciones_turno.h"
#include "agenda/agendapagocaja.h"
#include "agenda/agendapagoorden.h"
#include "agenda/agendas.h"
#include "agenda/agendastodas.h"
#include "agenda/turnos_sentencias.h"
#include "core/ajustes.h"
#include "core/derechos.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "platform/db/conexion.h"
#include "platform/dialogos.h"

#include <QDate>
#include <QTime>

namespace agenda::acciones {

using platform::db::Registros;
using platform::db::Valor;
namespace dialogos = platform::dialogos;

namespace {

void atencion(const QString& texto) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico, kTituloAtencion);
}

AperturaPagoCaja apertura(const FilaTurno& fila) {
    AperturaPagoCaja a;
    a.tag = fila.marcaDialogos();
    a.textoPaciente = fila.textoPaciente();
    a.nrohc = fila.paciente();
    a.textoProfesional = fila.textoProfesional();
    a.profesional = fila.profesional();
    a.idTurno = fila.idTurno();
    return a;
}

QWidget* abridor(const QString& marca) {
    if (marca.trimmed().toInt() == 1) return core::cargada<agendas>();
    return core::cargada<agendastodas>();
}

} // namespace

void alternarLlegada(FilaTurno& fila) {
    // A blocked slot's id names its blocking row, which must never carry a mark.
    if (fila.paciente() == turnos::kBloqueado) return;
    auto c =
        comprobar(fila, {"accesomodificarturno",
                         "llegosolosecretarias",
                         QStringLiteral("Los médicos no pueden modificar si un paciente llegó o no a la sala "
                                        "de espera."),
                         true,
                         {"pagocaja"}});
    if (!c) return;
    const bool pagocaja = c->encendido("pagocaja");
    const DerechosCaja derechos = DerechosCaja::de(c->usuario);
    c->usuario.cerrar();
    const bool llegado = turnos::puesta(c->turno.valor("llegado"));
    if (llegado && turnos::puesta(c->turno.valor("Atendido"))) {
        atencion(QStringLiteral("Antes de marcar un turno como 'Ausente', primero debe indicar que no se ha "
                                "'Atendido'."));
        return;
    }
    std::optional<std::int64_t> borrarCaja;
    if (pagocaja && !llegado) {
        AperturaPagoCaja a = apertura(fila);
        a.derechos = derechos;
        a.turno = &c->turno;
        agendapagocaja::abrir(a, false);
    } else if (pagocaja && derechos.modificar) {
        const Valor& idcaja = c->turno.valor("idcaja");
        Registros caja(core::conexion, QStringLiteral("SELECT * FROM [Caja] WHERE id = ?"),
                       {idcaja.esNumero() ? idcaja.aEntero() : 0});
        if (!caja.fin()) {
            caja.moverUltimo();
            if (derechos.admite(caja.valor("fecha").aFecha().date()) &&
                dialogos::mensaje(
                    QStringLiteral("Existe un pago en Caja que corresponde a este turno. ¿Desea "
                                   "eliminar el pago registrado en Caja?"),
                    dialogos::Botones::SiNo, dialogos::Icono::Exclamacion, kTituloAtencion,
                    2) == dialogos::Respuesta::Si)
                borrarCaja = caja.valor("id").aEntero();
        }
    }
    const QString hora = QTime::currentTime().toString(QStringLiteral("HH:mm"));
    // The cash row goes with the mark it was paid for, or neither does.
    platform::db::enTransaccion(core::conexion, [&] {
        if (borrarCaja)
            core::conexion.ejecutar(QStringLiteral("DELETE FROM [Caja] WHERE id = ?"), {*borrarCaja});
        if (llegado) {
            c->turno.asignar(QStringLiteral("llegado"), 0);
        } else {
            c->turno.asignar(QStringLiteral("llegado"), core::valorverdadero);
            c->turno.asignar(QStringLiteral("llegadohora"), hora);
        }
        c->turno.actualizar();
    });
    if (borrarCaja) fila.escribirImporte({}, false);
    fila.escribirLlegada(llegado ? QStringLiteral("NO") : QStringLiteral("SI\r\n") + hora);
    fila.repintar(estadoGuardado(c->turno, pagocaja));
    c->turno.cerrar();
}

void registrarPago(FilaTurno& fila) {
    if (!core::verificarbase()) return;
    const bool pagocaja = interruptor("pagocaja");
    const bool nomostrarsaldos = interruptor("nomostrarsaldos");
    const bool noborraratendidos = bloqueaatendidos();
    const auto usuario = core::usuarioconderechos();
    if (!usuario) return;
    const Valor& tipo = usuario->valor("tipo");
    if (nomostrarsaldos && tipo.esNumero() && tipo.aEntero() == 0) {
        atencion(
            QStringLiteral("No tiene permiso para ejecutar esta acción. Los médicos no pueden modificar o "
                           "registrar pagos."));
        return;
    }
    const DerechosCaja derechos = DerechosCaja::de(*usuario);
    if (pagocaja && !derechos.agregar && !derechos.modificar) {
        atencion(kSinPermiso);
        return;
    }
    const QString marca = fila.marcaDialogos();
    if (pagocaja) {
        AperturaPagoCaja a = apertura(fila);
        a.derechos = derechos;
        a.bloqueoAtendidos = noborraratendidos;
        agendapagocaja::abrir(a, true);
        return;
    }
    if (QWidget* opener = abridor(marca)) opener->setEnabled(false);
    auto& orden = core::ventana<agendapagoorden>();
    try {
        orden.Tag = marca;
        core::centrarventana(orden);
        if (marca.trimmed().toInt() == 1) core::refrescaragenda = 0;
        orden.fecha->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        orden.nropa->setText(QString::number(fila.paciente()));
        orden.listarusuariocarga();
        orden.listarordenes();
    } catch (...) {
        orden.descargar();
        throw;
    }
    orden.mostrar();
}

} // namespace agenda::acciones
