#include "core/impresion_clinica.h"

#include "core/ajustes.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/impresion.h"
#include "core/usuarios_consultas.h"
#include "core/visores.h"
#include "platform/db/registros.h"
#include "platform/informes/informe.h"

#include <QFileInfo>

namespace core {

void escribirmedico(platform::db::Registros& rs) {
    const std::int32_t usuario = usuarioactivo();
    rs.asignar(QStringLiteral("impri8"), nombremedico(usuario));
    rs.asignar(QStringLiteral("impri9"), especialidadmedico(usuario));
    rs.asignar(QStringLiteral("impri10"), matriculamedico(usuario));
    rs.asignar(QStringLiteral("impri7"), dnimedico(usuario));
}

namespace {

void ajustarsecciones(platform::informes::Informe& informe, bool firma, bool foto) {
    for (int seccion : {4, 5, 6})
        informe.mostrarSeccion(seccion);
    for (int seccion : {7, 8})
        if (foto)
            informe.mostrarSeccion(seccion);
        else
            informe.ocultarSeccion(seccion);
    // An empty signature file keeps the block as the design has it.
    if (!firma) informe.ocultarSeccion(kSeccionFirmaClinica);
}

} // namespace

bool imprimirclinica(const ImpresionClinica& impresion) {
    bool firma = false;
    Impresion pasos;
    pasos.diseno = QStringLiteral("rptvariospaci");
    pasos.encabezadoPaciente = true;
    pasos.llenar = [&](platform::db::Registros& rs) {
        rs.asignar(QStringLiteral("nrohc"), impresion.nrohc);
        rs.asignar(QStringLiteral("impri1"), impresion.titulo);
        rs.asignar(QStringLiteral("imprihc"), impresion.documento);
        if (impresion.foto) rs.asignar(QStringLiteral("imprihc2"), impresion.documento2);
        firma = QFileInfo::exists(rutafirma());
        copiarfirma(rs);
        escribirmedico(rs);
        if (impresion.foto)
            rs.asignar(QStringLiteral("foto"), impresion.foto->isEmpty() ? bytesvacios : *impresion.foto);
    };
    pasos.ajustar = [&](platform::informes::Informe& informe) {
        ajustarsecciones(informe, firma, impresion.foto.has_value());
    };
    bool mostrado = false;
    ejecutarManejador([&] {
        const auto informe = prepararimpresion(pasos);
        if (!informe) return;
        mostrarenvisor(informe, kVisorClinico, impresion.leyenda);
        mostrado = true;
    });
    return mostrado;
}

} // namespace core
