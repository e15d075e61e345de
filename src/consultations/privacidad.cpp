#include "consultations/privacidad.h"

#include "core/globales.h"

namespace consultations {

QString sentenciaProfesionalesVisibles(std::int32_t usuario) {
    const QString u = QString::number(usuario);
    return QStringLiteral(
               "SELECT id,NomDoc FROM [Lista Doctores] WHERE tipo = 0 and (bloquearmisconsultas = 0 "
               "or bloquearmisconsultas is null or id = ") +
           u +
           QStringLiteral(
               " or (bloquearmisconsultas <> 0 and (SELECT count(id) FROM [ExceptoConsultas] WHERE "
               "iddoctor = [Lista Doctores].id and iddoctorexcepto = ") +
           u + QStringLiteral(")>0 )) ORDER BY prioridad DESC,NomDoc");
}

QString clausulaPrivacidad(const QString& tabla, std::int32_t usuario) {
    const QString u = QString::number(usuario);
    const QString bloqueo =
        QStringLiteral(
            "(SELECT bloquearmisconsultas FROM [Lista Doctores] WHERE [Lista Doctores].id = [%1].iddoctor)")
            .arg(tabla);
    const QString excepcion =
        QStringLiteral("(SELECT count(id) FROM [ExceptoConsultas] WHERE "
                       "[ExceptoConsultas].iddoctor = [%1].iddoctor and iddoctorexcepto = ")
            .arg(tabla) +
        u + QStringLiteral(")>0 ))");
    if (core::dialectosql == 1)
        return QStringLiteral(" and (isnull(") + bloqueo + QStringLiteral(",0) = 0 or iddoctor = ") + u +
               QStringLiteral(" or (isnull(") + bloqueo + QStringLiteral(",0) <> 0 and ") + excepcion;
    return QStringLiteral(" and (") + bloqueo + QStringLiteral(" = 0 or isnull(") + bloqueo +
           QStringLiteral(") <> 0 or iddoctor = ") + u + QStringLiteral(" or (") + bloqueo +
           QStringLiteral(" = true and ") + excepcion;
}

} // namespace consultations
