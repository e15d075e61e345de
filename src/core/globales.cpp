#include "core/globales.h"

namespace core {

void reiniciarglobales() {
    conexion.cerrar();
    cadenaconexion.clear();
    parametrosconexion = {};
    dialectosql = 0;
    concatenadorsql = QStringLiteral("&");
    valorverdadero = -1;
    proveedorsql = QStringLiteral("SQLOLEDB");
    servidorsql.clear();
    usuariosql.clear();
    clavesql.clear();
    basesql.clear();
    carpetadatos.clear();
    ordenescargadas = listaconsultaslista = listaexameneslista = 1;
    origenhistorialpap = 0;
    rutabasedatos.clear();
    clavebasejet.clear();
    registrosetup = {};
    registroruta = {};
    versionesquema.clear();
    iniciocompleto = refrescaragenda = baseverificada = basenueva = loginarranque = 0;
    plantillamodificada = agendastodaslista = 0;
    bytesvacios = QByteArray(1, '\0');
    hcbloqueada = 0;
    pacientenuevo = pacienteguardado = puntospermitidos = 0;
    pacienteacargar = 0;
    consultaactual = 0;
    consultamodificada = consultaeditable = 0;
}

} // namespace core
