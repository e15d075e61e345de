#include "schema/jet/actualizacion_jet.h"

#include "core/compactacion.h"
#include "core/errores_ui.h"
#include "platform/db/motor.h"
#include "platform/dialogos.h"
#include "platform/error.h"
#include "schema/jet/etapas_jet.h"

namespace schema {

platform::db::Conexion conexion2;
platform::db::Catalogo* catalogo = nullptr;
short pasoanteriorok = 0;
short esquemacambiado = 0;

namespace {

namespace dialogos = platform::dialogos;

// The database file behind conexion2, compacted by step 5.
QString archivoEnActualizacion;

void liberar() {
    conexion2.cerrar();
    catalogo = nullptr;
}

// Any open transaction was rolled back by its stage, so the box can be shown.
void informarFallo(const platform::Error& error) {
    const QString texto =
        QStringLiteral("Error %1 - %2").arg(error.numero()).arg(error.descripcion()) +
        QStringLiteral("\r\r") +
        QStringLiteral(
            "ATENCIÓN: La base de datos del programa es de una versión anterior del programa, se "
            "intentó Actualizarla pero se produjo un error. Verifique que la Base de Datos no esté "
            "siendo accedida por otro usuario.");
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico);
}

void abrirConexion2(const platform::db::ParametrosConexion& parametros) {
    liberar();
    conexion2.abrir(parametros);
    catalogo = &conexion2.catalogo();
    archivoEnActualizacion = parametros.archivo;
}

// Steps 2 to 5: nothing after a failed step; on a failure of their own, release and report.
bool ejecutarPasoEncadenado(const std::vector<Etapa>& etapas) {
    if (pasoanteriorok == 0) return false;
    pasoanteriorok = 0;
    try {
        ejecutarEtapas(etapas);
        return true;
    } catch (const std::exception&) {
        const platform::Error error = core::comoError(std::current_exception());
        liberar();
        informarFallo(error);
        return false;
    }
}

} // namespace

void actualizarbasejet1(const platform::db::ParametrosConexion& parametros) {
    pasoanteriorok = 0;
    esquemacambiado = 0;
    bool conexionAbierta = false;
    try {
        abrirConexion2(parametros);
        conexionAbierta = true;
        ejecutarEtapas(etapasPaso1());
        pasoanteriorok = 1;
    } catch (const std::exception&) {
        const platform::Error error = core::comoError(std::current_exception());
        if (conexionAbierta) liberar();
        informarFallo(error);
    }
}

void actualizarbasejet2() {
    if (ejecutarPasoEncadenado(etapasPaso2())) pasoanteriorok = 1;
}

void actualizarbasejet3() {
    if (ejecutarPasoEncadenado(etapasPaso3())) pasoanteriorok = 1;
}

void actualizarbasejet4() {
    if (ejecutarPasoEncadenado(etapasPaso4())) pasoanteriorok = 1;
}

void actualizarbasejet5() {
    if (!ejecutarPasoEncadenado(etapasPaso5())) return;
    liberar();
    pasoanteriorok = 1;
    // A failed compaction reports itself and leaves the upgraded file in place.
    if (esquemacambiado == 1) core::compactarArchivo(archivoEnActualizacion);
}

bool actualizarBaseJet(const platform::db::ParametrosConexion& parametros) {
    actualizarbasejet1(parametros);
    actualizarbasejet2();
    actualizarbasejet3();
    actualizarbasejet4();
    actualizarbasejet5();
    return pasoanteriorok == 1 && esquemacambiado == 1;
}

void avisarActualizacion() {
    dialogos::mensaje(
        QStringLiteral("El sistema actualizó la base de datos a una versión más reciente, verifique en "
                       "la ventana ACERCA DE las nuevas implementaciones."),
        dialogos::Botones::Aceptar, dialogos::Icono::Informacion, QStringLiteral("Atención"));
}

} // namespace schema
