#include "history/vacunas_registros.h"

#include "core/globales.h"
#include "platform/db/registros.h"
#include "platform/error.h"

namespace history {

namespace {

using platform::db::Registros;
using platform::db::Valor;

const Valor& requerido(const Valor& valor) {
    if (valor.esNulo()) throw platform::Error(94, QStringLiteral("Uso no válido de Null"));
    return valor;
}

// Of several records of one dose or special vaccine, the newest one (the highest id) counts.
void leerRegistro(RenglonVacuna& renglon, const QString& sql, const std::vector<Valor>& valores) {
    Registros rs(core::conexion, sql, valores);
    renglon.registrado = rs.cantidad() > 0;
    if (!renglon.registrado) return;
    rs.moverUltimo();
    renglon.id = static_cast<std::int32_t>(rs["id"].aEntero());
    renglon.fecha = rs["fecha"].aFechaReloj().dia;
    renglon.observaciones = rs["observaciones"].aTexto();
}

} // namespace

void recorrervacunas(int tipo, std::int32_t paciente, const std::function<void(const RenglonVacuna&)>& cada) {
    Registros vacunas(
        core::conexion,
        QStringLiteral("SELECT * FROM [Lista Vacunas] WHERE Tipo = ? ORDER BY prioridad DESC, Vacuna"),
        {tipo});
    const QString columnas = QStringLiteral("SELECT id,fecha,observaciones FROM [Pacientes Vacunas] ");
    for (; !vacunas.fin(); vacunas.moverSiguiente()) {
        RenglonVacuna renglon;
        renglon.idvacuna = static_cast<std::int32_t>(vacunas["id"].aEntero());
        renglon.vacuna = vacunas["Vacuna"].aTexto().trimmed();
        if (tipo == 1) {
            leerRegistro(renglon, columnas + QStringLiteral("WHERE NroPaci = ? and idvacuna = ? ORDER BY id"),
                         {paciente, renglon.idvacuna});
            cada(renglon);
            continue;
        }
        const auto cantidad = requerido(vacunas["NroDosis"]).aEntero();
        for (int dosis = 1; dosis <= cantidad; ++dosis) {
            RenglonVacuna deDosis = renglon;
            deDosis.dosis = dosis;
            deDosis.meses = vacunas[QStringLiteral("Edad%1").arg(dosis)];
            leerRegistro(deDosis,
                         columnas +
                             QStringLiteral("WHERE NroPaci = ? and idvacuna = ? and dosis = ? ORDER BY id"),
                         {paciente, deDosis.idvacuna, dosis});
            cada(deDosis);
        }
    }
}

QString edadsugerida(const Valor& meses) {
    const auto m = requerido(meses).aEntero();
    return QStringLiteral("%1a %2m").arg(m / 12).arg(m % 12);
}

} // namespace history
