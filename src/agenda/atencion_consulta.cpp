#include "agenda/atencion_consulta.h"

#include "agenda/turnos_sentencias.h"
#include "core/ajustes.h"
#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "core/usuarios_consultas.h"

#include <QDate>

namespace agenda::turnos {

namespace {

bool profesionalQueAtiende() {
    const platform::db::Registros rs(core::conexion,
                                     QStringLiteral("SELECT * FROM [Lista Doctores] WHERE tipo = 0 "
                                                    "and id = ") +
                                         QString::number(core::usuarioactivo()));
    if (rs.fin()) return false;
    const platform::db::Valor derecho = rs.valor("accesoatenderturno");
    return derecho.esNulo() || !derecho.esNumero() || derecho.aDoble() != 0;
}

bool atenderConHistoria() {
    platform::db::Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Config]"));
    if (rs.fin()) return false;
    rs.moverUltimo();
    const platform::db::Valor valor = rs.valor("atenderconhc");
    return valor.esNumero() && valor.aDoble() == 1;
}

} // namespace

bool atenderdesdeconsulta(std::int32_t idturno) {
    const platform::db::Registros turno =
        leer(idturno, QStringLiteral(" and ") + banderaPuesta(QStringLiteral("llegado")) +
                          QStringLiteral(" and ") + banderaSinPoner(QStringLiteral("Atendido")));
    if (turno.fin()) return false;
    const platform::db::Valor fecha = turno.valor("Fecha");
    if (fecha.esNulo() || fecha.aFecha().date() != QDate::currentDate()) return false;
    if (!profesionalQueAtiende() || !atenderConHistoria()) return false;
    core::conexion.ejecutar(QStringLiteral("UPDATE [Agenda Turnos] SET Atendido = ") +
                            (core::dialectosql == 1 ? QStringLiteral("1") : QStringLiteral("true")) +
                            QStringLiteral(" WHERE id = ") + QString::number(idturno));
    return true;
}

} // namespace agenda::turnos
