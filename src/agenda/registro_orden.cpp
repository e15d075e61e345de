#include "agenda/registro_orden.h"

#include "agenda/agendanuevoturno.h"
#include "core/ajustes.h"
#include "core/fechas.h"
#include "core/globales.h"
#include "core/importes.h"
#include "core/stock.h"
#include "core/ventanas.h"
#include "platform/db/formato_vb.h"
#include "platform/db/registros.h"
#include "platform/error.h"
#include "shell/sistema.h"

namespace agenda {

using platform::db::Registros;
using platform::db::Valor;

namespace {

[[noreturn]] void tiposdistintos() {
    throw platform::Error(13, QStringLiteral("No coinciden los tipos"));
}

double importe(const QLineEdit& caja) {
    const auto centavos = core::importes::leer(caja.text());
    if (!centavos) tiposdistintos();
    return core::importes::aValor(*centavos);
}

std::int32_t elegido(const platform::controles::Combo& lista) {
    return lista.datoItem(lista.indice());
}

Valor fechaDe(const QLineEdit& caja) {
    const QString texto = caja.text().trimmed();
    if (texto.isEmpty()) return {};
    const QDate dia = core::textoafecha(texto);
    if (!dia.isValid()) tiposdistintos();
    return Valor(dia);
}

QString estado(const QRadioButton* a, const QRadioButton* f, const QRadioButton* p) {
    if (a->isChecked()) return QStringLiteral("A");
    if (f->isChecked()) return QStringLiteral("F");
    if (p->isChecked()) return QStringLiteral("P");
    return {};
}

} // namespace

OrdenRegistrada registrarorden(const agendanuevoturno& turno, std::int32_t paciente) {
    OrdenRegistrada hecho;
    if (turno.fecha1->text().isEmpty()) return hecho;
    const Valor fecha = fechaDe(*turno.fecha);
    const std::int32_t medico = elegido(*turno.medico);
    const QString numero = turno.numero->text().trimmed();
    bool numerico = numero.isEmpty();
    const qlonglong numeroorden = numerico ? 0 : numero.toLongLong(&numerico);
    if (!numerico) tiposdistintos();

    Registros orden(core::conexion, QStringLiteral("SELECT * FROM [Pacientes Ordenes] WHERE id = 0"));
    orden.agregarNuevo();
    orden.asignar("NroPaci", paciente);
    orden.asignar("fecha", fecha);
    orden.asignar("numero", Valor(static_cast<std::int64_t>(numeroorden)));
    orden.asignar("idpractica", static_cast<std::int32_t>(turno.practica->Tag.trimmed().toDouble()));
    orden.asignar("entregada", turno.entregadasi->isChecked() ? core::valorverdadero : 0);
    orden.asignar("autorizada", turno.autorizadasi->isChecked() ? core::valorverdadero : 0);
    orden.asignar("sesiones", turno.sesiones->indice());
    orden.asignar("pagaiva", turno.pagaiva->isChecked() ? 1 : 0);
    orden.asignar("cerrada", turno.cerrada->isChecked() ? 1 : 0);
    orden.asignar("costo", importe(*turno.costo));
    if (const QString e = estado(turno.opac1, turno.opac2, turno.opac3); !e.isEmpty())
        orden.asignar("estado", e);
    orden.asignar("costo_os", importe(*turno.costo_os));
    if (const QString e = estado(turno.oos1, turno.oos2, turno.oos3); !e.isEmpty())
        orden.asignar("estado_os", e);
    orden.asignar("iddoctor", medico);
    orden.asignar("idobrasocial", elegido(*turno.cobertura));
    orden.asignar("idplan", elegido(*turno.planes));
    orden.asignar("idderivado", elegido(*turno.derivado));
    orden.asignar("idusuariocarga", elegido(*turno.usuariocarga));
    orden.asignar("fechaentrega", fechaDe(*turno.fechaentrega));
    orden.asignar("fechaautorizacion", fechaDe(*turno.fechaautorizacion));
    orden.asignar("fechaderivacion", fechaDe(*turno.fechaderivacion));
    orden.asignar("observaciones", turno.observaciones->toPlainText().trimmed());
    orden.asignar("sucursal", core::sucursalactiva());
    orden.actualizar();
    const auto idorden = static_cast<std::int32_t>(orden.valor("id").aEntero());
    orden.cerrar();

    // An order without a practice code uses no stock: an empty code would match articles of none.
    const QString codigo = turno.elegirpractica->Tag.trimmed();
    if (core::leeractualizarstock() && !codigo.isEmpty()) hecho.avisos = core::descontarstock(codigo, medico);

    const double pagado = importe(*turno.pago);
    if (pagado > 0) {
        Registros pago(core::conexion, QStringLiteral("SELECT * FROM [Pacientes Pagos] WHERE id = 0"));
        pago.agregarNuevo();
        pago.asignar("NroPaci", paciente);
        pago.asignar("idorden", idorden);
        pago.asignar("fecha", fecha);
        pago.asignar("importe", pagado);
        pago.asignar("quien", QStringLiteral("P"));
        pago.asignar("iddoctor", elegido(*turno.usuariocarga));
        const auto turnos = turno.turnos();
        for (std::size_t i = 0; i < turnos.size(); ++i)
            if (turnos[i]->isChecked()) {
                pago.asignar("turno", static_cast<std::int32_t>(i + 1));
                break;
            }
        pago.asignar("sucursal", core::sucursalactiva());
        pago.actualizar();
        pago.cerrar();
        hecho.recibo = turno.imprireci->isChecked();
        hecho.importe = pagado;
        hecho.detalle = turno.practica->text().trimmed();
        if (hecho.detalle.isEmpty()) hecho.detalle = QStringLiteral("Consulta");
    }
    return hecho;
}

void imprimirreciboorden(const OrdenRegistrada& orden, std::int32_t paciente) {
    if (!orden.recibo) return;
    core::ventana<shell::sistema>().imprimirrecibo(
        paciente, orden.detalle, platform::db::formatoVb(orden.importe, QStringLiteral("#,0.00")),
        orden.importe, 0);
}

} // namespace agenda
