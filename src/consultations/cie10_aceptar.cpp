#include "catalogs/comun.h"
#include "catalogs/filas_clinicas.h"
#include "catalogs/informe_consultas.h"
#include "consultations/cie10.h"
#include "core/encabezados.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/ventana_trabajo.h"
#include "core/verificacion.h"
#include "history/historiaclinicanew.h"
#include "platform/controles/arbol.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

namespace consultations {

namespace {

using platform::controles::Nodo;
using platform::db::Registros;
using platform::db::Valor;

constexpr int kHistoria = 39;

// The diagnosis items of the consultations, with their patients and the ICD-10 entries they name.
const QString kTablasDiagnosticos = QStringLiteral(
    " FROM ((([Consultas Items] INNER JOIN Consultas ON [Consultas Items].idconsulta = Consultas.id) "
    "INNER JOIN Pacientes ON [Consultas Items].NroPaci = Pacientes.NroHC) LEFT JOIN CIE10 ON "
    "[Consultas Items].iditem = CIE10.id) WHERE [Consultas Items].tipoconsulta = 4 and [Consultas "
    "Items].cie10 <> 0 and ");

} // namespace

void cie10::aceptar_Click() {
    if (!core::verificarbase()) return;
    if (catalogs::entero(Tag) == 2) {
        imprimirInforme();
        return;
    }
    const int codigo = catalogs::entero(abmformu);
    if (codigo != kHistoria && !catalogs::esfilaclinica(codigo)) return;
    if (tree->marcados().empty()) {
        platform::dialogos::mensaje(QStringLiteral("Debe tildar al menos un ítem de la lista."),
                                    platform::dialogos::Botones::Aceptar,
                                    platform::dialogos::Icono::Informacion, QStringLiteral("Atención."));
        return;
    }
    if (codigo == kHistoria)
        agregarHistoria();
    else
        agregarFilas(codigo);
    descargar();
}

void cie10::agregarHistoria() {
    QStringList textos;
    for (const Nodo& nodo : tree->marcados())
        textos << nodo.texto().trimmed();
    core::ventana<history::historiaclinicanew>().agregarparrafos(textos);
}

// An entry no longer in the catalogue adds nothing.
void cie10::agregarFilas(int codigo) {
    std::vector<catalogs::ItemClinico> items;
    for (const Nodo& nodo : tree->marcados()) {
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [CIE10] WHERE iddiagnostico = ?"),
                     {Valor(nodo.clave())});
        if (rs.cantidad() > 0) items.push_back({int(rs["id"].aEntero()), nodo.texto().trimmed()});
    }
    catalogs::escribirfilasclinicas(codigo, items, true);
}

// Every consultation of the reports' filter, or only the diagnosis items coded with a ticked entry
// (a category does not take in its subdivisions), printed oldest first.
void cie10::imprimirInforme() {
    core::PunteroOcupado ocupado;
    const int nuidhc = core::numeroConfig("nuidhc");
    const std::int16_t usaimagen = core::usaencabezadoimagen();
    QString condicion;
    std::vector<Valor> codigos;
    for (const Nodo& nodo : tree->marcados()) {
        condicion += condicion.isEmpty() ? QStringLiteral(" and (CIE10.iddiagnostico = ?")
                                         : QStringLiteral(" or CIE10.iddiagnostico = ?");
        codigos.emplace_back(nodo.clave().trimmed());
    }
    QString sentencia;
    if (condicion.isEmpty()) {
        sentencia = catalogs::sentenciatodaslasconsultas(core::filtroconsultas, core::dialectosql,
                                                         core::concatenadorsql);
    } else {
        sentencia = catalogs::cabezaestadisticas(core::dialectosql, core::concatenadorsql) +
                    catalogs::itemestadisticas(QStringLiteral("[Consultas Items].item")) +
                    kTablasDiagnosticos + core::filtroconsultas + condicion + u')';
    }
    catalogs::llenardetalleestadisticas(core::conexion, sentencia, codigos);
    const QString titulo = QStringLiteral("Diagnóstico");
    catalogs::imprimirestadisticas(titulo, QStringLiteral("Reportes - ") + titulo, nuidhc, usaimagen,
                                   [this] { descargar(); });
}

} // namespace consultations
