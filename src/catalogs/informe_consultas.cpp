#include "catalogs/informe_consultas.h"

#include "core/config_consultas.h"
#include "core/encabezados.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/impresion.h"
#include "core/ubicacion.h"
#include "core/ventana_trabajo.h"
#include "core/visores.h"
#include "platform/db/conexion.h"
#include "platform/db/registros.h"
#include "platform/informes/informe.h"

#include <array>

namespace catalogs {

namespace {

using platform::db::Registros;

constexpr int kVisorEstadisticas = 6;
constexpr int kAnchoLinea = 250; // the text columns of `Imprimir2`
const QString kDiseno = QStringLiteral("rptestadisticas");

const std::array<TipoInformeConsultas, 5> kTipos{{
    {16, "Diagnóstico", "[Consultas Items].item", nullptr,
     "[Consultas Items].tipoconsulta = 4 and [Consultas Items].cie10 = 0"},
    {17, "Tratamiento Médico", "[Consultas Items].item", nullptr,
     "[Consultas Items].tipoconsulta = 3 and [Consultas Items].tipoitem = 1"},
    {22, "Motivo de Consulta", "[Lista Motivos Consulta].Motivo", "Lista Motivos Consulta",
     "[Consultas Items].tipoconsulta = 1"},
    {24, "Estudio Solicitado", "[Lista Estudios].nombre", "Lista Estudios",
     "[Consultas Items].tipoconsulta = 5"},
    {28, "Tratamiento Complementario", "[Consultas Items].item", nullptr,
     "[Consultas Items].tipoconsulta = 3 and [Consultas Items].tipoitem = 2"},
}};

// The items' tables, each join in parentheses around the ones before it, as the embedded
// dialect requires; the server reads the same text.
QString tablasItems(const TipoInformeConsultas& tipo) {
    QString tablas = QStringLiteral(
        "([Consultas Items] INNER JOIN Consultas ON [Consultas Items].idconsulta = Consultas.id)");
    if (tipo.lista) {
        const QString lista = QStringLiteral("[%1]").arg(QString::fromUtf8(tipo.lista));
        tablas = QStringLiteral("(%1 LEFT JOIN %2 ON [Consultas Items].iditem = %2.id)").arg(tablas, lista);
    }
    return tablas + QStringLiteral(" INNER JOIN Pacientes ON [Consultas Items].NroPaci = Pacientes.NroHC ");
}

} // namespace

const TipoInformeConsultas* tipoinformeconsultas(int codigo) {
    for (const TipoInformeConsultas& tipo : kTipos)
        if (tipo.codigo == codigo) return &tipo;
    return nullptr;
}

QString filtroitemsconsultas(const std::vector<int>& ids) {
    QString filtro;
    for (std::size_t i = 0; i < ids.size(); ++i)
        filtro += (i == 0 ? QStringLiteral(" and ([Consultas Items].iditem = ")
                          : QStringLiteral(" or [Consultas Items].iditem = ")) +
                  QString::number(ids[i]);
    if (!filtro.isEmpty()) filtro += u')';
    return filtro;
}

QString cabezaestadisticas(std::int16_t dialecto, const QString& concatenador) {
    QString sql =
        QStringLiteral("INSERT INTO [Imprimir2] (nrohc,impri1,impri20,impri2,impri3,impri4,impri5,impri6) ");
    if (dialecto == 1)
        sql += QStringLiteral("SELECT DISTINCT 0,format(Consultas.Fecha,'dd/MM/yyyy HH:mm'),"
                              "format(Consultas.Fecha,'yyyyMMddHHmm'), Consultas.NroPaci, "
                              "Pacientes.numehistoria, Pacientes.Apellido ");
    else
        sql += QStringLiteral("SELECT DISTINCTROW 0,format(Consultas.Fecha,'dd/mm/yyyy hh:nn'),"
                              "format(Consultas.Fecha,'yyyymmddhhnn'), Consultas.NroPaci, "
                              "Pacientes.numehistoria, Pacientes.Apellido ");
    sql += concatenador + QStringLiteral(" ', ' ") + concatenador + QStringLiteral(" Pacientes.Nombres,");
    sql += QStringLiteral(
        "(SELECT NomDoc FROM [Lista Doctores] WHERE [Lista Doctores].id = Consultas.iddoctor), ");
    return sql;
}

QString itemestadisticas(const QString& columna) {
    // A stored item may be longer than the line's column (a prescription with its dose lines):
    // the line keeps what fits rather than the whole report failing.
    return QStringLiteral("left(%1, %2)").arg(columna).arg(kAnchoLinea);
}

QString sentenciatodaslasconsultas(const QString& filtro, std::int16_t dialecto,
                                   const QString& concatenador) {
    return cabezaestadisticas(dialecto, concatenador) +
           QStringLiteral("'***' FROM [Consultas] INNER JOIN Pacientes ON [Consultas].NroPaci = "
                          "Pacientes.NroHC WHERE ") +
           filtro;
}

QString sentenciainformeconsultas(const TipoInformeConsultas& tipo, const QString& filtroitems,
                                  const QString& filtro, std::int16_t dialecto, const QString& concatenador) {
    if (filtroitems.isEmpty()) return sentenciatodaslasconsultas(filtro, dialecto, concatenador);
    return cabezaestadisticas(dialecto, concatenador) + itemestadisticas(QString::fromUtf8(tipo.columna)) +
           QStringLiteral(" FROM ") + tablasItems(tipo) + QStringLiteral("WHERE ") +
           QString::fromUtf8(tipo.condicion) + QStringLiteral(" and ") + filtro + filtroitems;
}

void llenardetalleestadisticas(platform::db::Conexion& cn, const QString& sentencia,
                               const std::vector<platform::db::Valor>& valores) {
    platform::db::enTransaccion(cn, [&] {
        cn.ejecutar(QStringLiteral("DELETE FROM [Imprimir2]"));
        cn.ejecutar(sentencia, valores);
    });
}

void imprimirestadisticas(const QString& titulo, const QString& leyenda, int nuidhc, std::int16_t usaimagen,
                          const std::function<void()>& cerrar) {
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Imprimir]"));
    rs.moverUltimo();
    rs.asignar(QStringLiteral("nrohc"), 0);
    rs.asignar(QStringLiteral("impri1"), titulo);
    rs.asignar(QStringLiteral("impri2"), nuidhc != 0 ? QStringLiteral("Nº H.C.") : core::tituloid());
    // From here on a failed step leaves its part out and the printout goes on.
    core::sinErrores([&] { core::copiarimagenencabezado(rs, usaimagen); });
    core::sinErrores([&] {
        rs.actualizar();
        rs.reconsultar();
        rs.cerrar();
    });
    core::sinErrores([] { core::terminarescritura(); });
    if (usaimagen == 0) core::sinErrores([] { core::armarencabezadogeneral(); });
    std::shared_ptr<platform::informes::Informe> informe;
    core::sinErrores([&] { informe = core::nuevoreporte(kDiseno); });
    if (informe) {
        core::sinErrores([&] { informe->ordenarPor(QStringLiteral("impri20")); });
        core::sinErrores([&] { informe->fijarSeleccion(QString::fromLatin1(core::kSeleccionLineas)); });
        core::sinErrores([&] { core::elegirseccionesencabezado(*informe, usaimagen); });
        core::sinErrores([&] {
            const bool historia = nuidhc != 0;
            if (historia) {
                informe->ocultarCampo(QStringLiteral("camponropaci"));
                informe->mostrarCampo(QStringLiteral("camponumehistoria"));
            } else {
                informe->mostrarCampo(QStringLiteral("camponropaci"));
                informe->ocultarCampo(QStringLiteral("camponumehistoria"));
            }
        });
    }
    core::sinErrores(cerrar);
    core::sinErrores([&] { core::mostrarenvisor(informe, kVisorEstadisticas, leyenda); });
}

void informeconsultas(int codigo, const std::vector<int>& ids, const std::function<void()>& cerrar) {
    const TipoInformeConsultas* tipo = tipoinformeconsultas(codigo);
    if (!tipo) return;
    core::PunteroOcupado ocupado;
    const int nuidhc = core::numeroConfig("nuidhc");
    const std::int16_t usaimagen = core::usaencabezadoimagen();
    llenardetalleestadisticas(
        core::conexion, sentenciainformeconsultas(*tipo, filtroitemsconsultas(ids), core::filtroconsultas,
                                                  core::dialectosql, core::concatenadorsql));
    const QString titulo = QString::fromUtf8(tipo->titulo);
    imprimirestadisticas(titulo, QStringLiteral("Reportes - ") + titulo, nuidhc, usaimagen, cerrar);
}

} // namespace catalogs
