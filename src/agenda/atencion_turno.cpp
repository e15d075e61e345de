#include "agenda/atencion_turno.h"

#include "core/ajustes.h"
#include "core/globales.h"
#include "core/ventana_trabajo.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QDate>

namespace agenda {

namespace {

using platform::db::Registros;

// The patient has arrived and the appointment is not attended yet.
QString llegadoSinAtender() {
    return core::dialectosql == 1
               ? QStringLiteral(
                     " and (llegado <> 0 and llegado is not null) and (Atendido = 0 or Atendido is null)")
               : QStringLiteral(" and (llegado <> 0 and isnull(llegado) = 0) and (Atendido = 0 or "
                                "isnull(Atendido) <> 0)");
}

bool profesionalQueAtiendeHoy(const Registros& turno) {
    Registros usuario(core::conexion,
                      QStringLiteral("SELECT * FROM [Lista Doctores] WHERE tipo = 0 and id = %1")
                          .arg(core::usuarioactivo()));
    if (usuario.fin()) return false;
    usuario.moverUltimo();
    const auto hoy = QStringLiteral("dd/MM/yyyy");
    // A missing right refuses nothing.
    const platform::db::Valor derecho = usuario.valor("accesoatenderturno");
    return (derecho.esNulo() || !derecho.esNumero() || derecho.aDoble() != 0) &&
           turno.valor("Fecha").aFecha().toString(hoy) == QDate::currentDate().toString(hoy);
}

} // namespace

bool atenderalguardar(std::int32_t idturno) {
    if (!marcaratendido(idturno)) return false;
    platform::dialogos::mensaje(kAvisoAtendido, platform::dialogos::Botones::Aceptar,
                                platform::dialogos::Icono::Informacion, QStringLiteral("Aviso"));
    return true;
}

bool marcaratendido(std::int32_t idturno) {
    Registros turno(core::conexion,
                    QStringLiteral("SELECT * FROM [Agenda Turnos] WHERE id = %1").arg(idturno) +
                        llegadoSinAtender());
    if (turno.fin()) return false;
    turno.moverUltimo();
    const bool puede = profesionalQueAtiendeHoy(turno);
    const bool ajuste = core::numeroConfig("atenderconhc") == 1;
    if (!puede || !ajuste) return false;
    core::conexion.ejecutar(QStringLiteral("UPDATE [Agenda Turnos] SET Atendido = %1 WHERE id = %2")
                                .arg(core::dialectosql == 1 ? QStringLiteral("1") : QStringLiteral("true"))
                                .arg(idturno));
    return true;
}

} // namespace agenda
