#include "schema/sqlserver/actualizacion_sqlserver.h"

#include "schema/jet/actualizacion_jet.h"
#include "schema/sqlserver/motor_sqlserver.h"

namespace schema {

void actualizarbasesqlserver() {
    sqlserver::Ejecucion ejecucion;
    ejecucion.correr(sqlserver::ordenEjecucion());
    if (ejecucion.cambioEsquema()) avisarActualizacion();
}

} // namespace schema
