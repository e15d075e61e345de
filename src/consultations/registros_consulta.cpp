#include "consultations/registros_consulta.h"

#include "core/globales.h"
#include "patients/pacientes.h"

#include "platform/db/catalogo.h"
#include "platform/db/conexion.h"
#include "platform/db/registros.h"

#include <QLabel>
#include <QStringList>

namespace consultations {

using core::RegistroSetup;

const std::array<TipoItem, 5> kTiposItem{{
    {1, "listamoticonsul", "Lista Motivos Consulta", "Motivo", "detallemotivo", 0,
     &RegistroSetup::textolibremotivo, 2},
    {2, "listaesturecien", "Lista Estudios", "nombre", "detalleestureali", 4,
     &RegistroSetup::textolibreestudiosrealizados, 4},
    {3, "listatrata", nullptr, nullptr, "detalletrata", 2, &RegistroSetup::textolibretratamiento, 7},
    {4, "listadiag", nullptr, nullptr, "detallediagnos", 1, &RegistroSetup::textolibrediagnostico, 6},
    {5, "listaestusoli", "Lista Estudios", "nombre", "detalleestusoli", 3,
     &RegistroSetup::textolibreestudiossolicitados, 5},
}};

QString columnaTextoItem(const TipoItem& tipo) {
    if (!tipo.tablaNombre) return QStringLiteral("[Consultas Items].item");
    const QString tabla = QString::fromUtf8(tipo.tablaNombre);
    return QStringLiteral("(SELECT [%1].%2 FROM [%1] WHERE [%1].id = [Consultas Items].iditem)")
        .arg(tabla, QString::fromUtf8(tipo.columnaNombre));
}

std::int32_t pacienteabierto() {
    return core::ventana<patients::pacientes>().HC->text().trimmed().toInt();
}

const std::array<const char*, 27> kTablasDeConsulta{
    "Consultas Items",
    "Consulta - Cardiopulmonar",
    "Consulta - Digestivo",
    "Consulta - Endocrino",
    "Consulta - Estado General",
    "Consulta - Musculoesqueletico",
    "Consulta - Neurologico",
    "Consulta - ORL",
    "Consulta - Salud Mental",
    "Consulta - Salud Sexual",
    "Consulta - Urinario",
    "Consulta Exa - Abdominal",
    "Consulta Exa - Cardio Vascular",
    "Consulta Exa - Dermatologico",
    "Consulta Exa - Fisico General",
    "Consulta Exa - Genitourinario",
    "Consulta Exa - Mental",
    "Consulta Exa - Neurologico",
    "Consulta Exa - Oftalmologico",
    "Consulta Exa - ORL",
    "Consulta Exa - Respiratorio",
    "Consulta - Ginecologico",
    "Consulta Exa - Ginecologico",
    "Consulta - Muscu Ficha Kinesica",
    "Consulta - Muscu Medicion Articular",
    "Consulta - Muscu Equilibrio Muscular Extre Sup",
    "Consulta - Muscu Equilibrio Muscular Extre Inf",
};

namespace {

// What a follow-up takes of the earlier consultation's row, in this order.
const char* const kColumnasSeguidas[] = {"NroPaci",        "iddoctor",        "Fecha",
                                         "histoenferactu", "control",         "controldias",
                                         "observaciones",  "detallemotivo",   "detallediagnos",
                                         "detalletrata",   "detalleestusoli", "detalleestureali"};

// The records a follow-up copies besides the items, in this order.
const char* const kRegistrosSeguidos[] = {
    "Consulta - Ginecologico",
    "Consulta - Musculoesqueletico",
    "Consulta - Muscu Ficha Kinesica",
    "Consulta - Muscu Medicion Articular",
    "Consulta - Muscu Equilibrio Muscular Extre Sup",
    "Consulta - Muscu Equilibrio Muscular Extre Inf",
};

// Every column of the table but its key and its consultation, in table order.
QString columnasCopiadas(const QString& tabla) {
    QStringList nombres;
    for (const platform::db::DefinicionColumna& columna : core::conexion.catalogo().columnas(tabla))
        if (columna.nombre.compare(QLatin1String("id"), Qt::CaseInsensitive) != 0 &&
            columna.nombre.compare(QLatin1String("idconsulta"), Qt::CaseInsensitive) != 0)
            nombres << u'[' + columna.nombre + u']';
    return nombres.join(u',');
}

// The rows of `tabla` that belong to consultation `origen`, added again under `destino`, in their order.
void copiarRegistros(const QString& tabla, const QString& columnas, const QString& origen,
                     const QString& destino) {
    core::conexion.ejecutar(QStringLiteral("INSERT INTO [%1] (idconsulta,%2) SELECT %3,%2 FROM [%1] WHERE "
                                           "idconsulta = %4 ORDER BY id")
                                .arg(tabla, columnas, destino, origen));
}

} // namespace

std::int32_t copiarconsulta(const platform::db::Registros& fuente) {
    const QString origen = QString::number(fuente.valor("id").aEntero());
    std::int32_t nueva = 0;
    platform::db::enTransaccion(core::conexion, [&] {
        platform::db::Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Consultas] WHERE id = 0"));
        rs.agregarNuevo();
        for (const char* columna : kColumnasSeguidas)
            rs.asignar(QString::fromUtf8(columna), fuente.valor(columna));
        rs.actualizar();
        nueva = static_cast<std::int32_t>(rs.valor("id").aEntero());
        const QString destino = QString::number(nueva);
        copiarRegistros(QStringLiteral("Consultas Items"),
                        QStringLiteral("tipoconsulta,NroPaci,tipoitem,iditem,item,cie10"), origen, destino);
        for (const char* tabla : kRegistrosSeguidos) {
            const QString nombre = QString::fromUtf8(tabla);
            copiarRegistros(nombre, columnasCopiadas(nombre), origen, destino);
        }
    });
    return nueva;
}

void eliminarconsulta(std::int32_t id) {
    const QString clave = QString::number(id);
    platform::db::enTransaccion(core::conexion, [&] {
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Consultas] WHERE id = ") + clave);
        for (const char* tabla : kTablasDeConsulta)
            core::conexion.ejecutar(
                QStringLiteral("DELETE FROM [%1] WHERE idconsulta = ").arg(QString::fromUtf8(tabla)) + clave);
    });
}

} // namespace consultations
