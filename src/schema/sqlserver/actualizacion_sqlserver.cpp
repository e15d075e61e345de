#include "schema/sqlserver/actualizacion_sqlserver.h"

#include "platform/db/registros.h"
#include "schema/jet/actualizacion_jet.h"
#include "schema/sqlserver/motor_sqlserver.h"

#include <utility>
#include <vector>

namespace schema {

namespace {

using namespace Qt::StringLiterals;

// REAL columns once kept single precision, which loses an amount's cents from about 130.000 on.
// The catalogue reports such a column with precision 24; turning it into REAL again stores it in
// double precision with each value as it was shown.
void ampliarImportes(sqlserver::Ejecucion& ejecucion) {
    platform::db::Registros rs;
    if (!ejecucion.abrir(rs, u"SELECT TABLE_NAME, COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE "
                             u"DATA_TYPE = 'real' AND NUMERIC_PRECISION = 24"_s))
        return;
    std::vector<std::pair<QString, QString>> columnas;
    for (rs.moverPrimero(); !rs.fin(); rs.moverSiguiente())
        columnas.emplace_back(rs[u"TABLE_NAME"_s].aTexto(), rs[u"COLUMN_NAME"_s].aTexto());
    for (const auto& [tabla, columna] : columnas)
        ejecucion.ejecutar(u"ALTER TABLE ["_s + tabla + u"] ALTER COLUMN ["_s + columna + u"] REAL"_s);
}

} // namespace

void actualizarbasesqlserver() {
    sqlserver::Ejecucion ejecucion;
    ampliarImportes(ejecucion);
    ejecucion.correr(sqlserver::ordenEjecucion());
    if (ejecucion.cambioEsquema()) avisarActualizacion();
}

} // namespace schema
