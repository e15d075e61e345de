#include "consultations/registros_consulta.h"

#include "core/globales.h"
#include "patients/pacientes.h"

#include "platform/db/conexion.h"
#include <QLabel>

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
