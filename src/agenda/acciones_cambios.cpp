#include "agenda/acciones_turno.h"
#include "agenda/turnos_sentencias.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "platform/db/conexion.h"
#include "platform/dialogos.h"

namespace agenda::acciones {

namespace dialogos = platform::dialogos;

namespace {

const QString kAtendidoBloqueado = QStringLiteral(
    "No tiene permiso para modificar la hora del turno porque está marcado como Atendido. Consulte con el "
    "Administrador del sistema para definir sus permisos de accesos.");
const QString kPreguntaMotivo =
    QStringLiteral("¿Seguro que desea Eliminar el Motivo de Consulta del turno seleccionado?");

} // namespace

std::optional<Comprobado> comprobarHora(FilaTurno& fila) {
    auto c = comprobar(fila, {"accesomodificarturno", nullptr, {}, true, {"noborraratendidos"}});
    if (!c) return std::nullopt;
    const bool bloqueo = c->encendido("noborraratendidos") && !c->superusuario;
    if (bloqueo && turnos::puesta(c->turno.valor("Atendido"))) {
        dialogos::mensaje(kAtendidoBloqueado, dialogos::Botones::Aceptar, dialogos::Icono::Critico,
                          kTituloAtencion);
        return std::nullopt;
    }
    return c;
}

std::optional<Comprobado> comprobarCambio(FilaTurno& fila) {
    return comprobar(fila, {"accesomodificarturno", nullptr, {}, true, {}});
}

void eliminarMotivo(FilaTurno& fila) {
    if (!comprobar(fila, {"accesomodificarturno", nullptr, {}, false, {}})) return;
    if (dialogos::mensaje(kPreguntaMotivo, dialogos::Botones::SiNo, dialogos::Icono::Critico, kTituloAtencion,
                          2) != dialogos::Respuesta::Si)
        return;
    try {
        platform::db::Registros turno = turnos::leer(fila.idTurno());
        if (turno.fin()) {
            dialogos::mensaje(kTurnoEliminado, dialogos::Botones::Aceptar, dialogos::Icono::Critico,
                              kTituloAtencion);
            fila.releer();
            return;
        }
        turno.moverUltimo();
        turno.asignar(QStringLiteral("motivo"), 0);
        turno.actualizar();
        fila.asignarMotivo(QString());
    } catch (const std::exception& error) {
        core::mostrarError(core::comoError(error));
    }
}

} // namespace agenda::acciones
