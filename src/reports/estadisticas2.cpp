#include "reports/estadisticas2.h"

#include "core/globales.h"
#include "reports/estadisticas.h"

namespace reports {

using core::columnaRecortada;
using core::habilitar;
using core::llenar;
using core::llenarFijas;
using core::recortado;
using core::sucursales;
using platform::controles::Combo;
using platform::controles::Grilla;
using platform::controles::Lista;

estadisticas2::estadisticas2()
    : VentanaTrabajo(QStringLiteral("Reportes de Turnos, Ordenes y Sesiones")),
      entre(nuevo<QLineEdit>(QStringLiteral("entre"))), hasta(nuevo<QLineEdit>(QStringLiteral("hasta"))),
      fechaentregadesde(nuevo<QLineEdit>(QStringLiteral("fechaentregadesde"))),
      fechaentregahasta(nuevo<QLineEdit>(QStringLiteral("fechaentregahasta"))),
      fechaautorizaciondesde(nuevo<QLineEdit>(QStringLiteral("fechaautorizaciondesde"))),
      fechaautorizacionhasta(nuevo<QLineEdit>(QStringLiteral("fechaautorizacionhasta"))),
      lisdocto(nuevo<Combo>(QStringLiteral("lisdocto"))),
      cobertura(nuevo<Combo>(QStringLiteral("cobertura"))),
      sucursal(nuevo<Combo>(QStringLiteral("sucursal"))), motivo(nuevo<Combo>(QStringLiteral("motivo"))),
      lisusuario(nuevo<Combo>(QStringLiteral("lisusuario"))),
      cobertura2(nuevo<Combo>(QStringLiteral("cobertura2"))), ciudad(nuevo<Combo>(QStringLiteral("ciudad"))) {
    llenarFijas(*sucursal, sucursales(QStringLiteral("<Todas>")));
}

// Opened from the full reports window, which disabled itself meanwhile.
void estadisticas2::Form_Unload() {
    if (reports::estadisticas2::cargandoestadisticas == 0) habilitar<estadisticas>();
}

void estadisticas2::listarciudadesreporte() {
    llenar(*ciudad,
           {{QStringLiteral("<Todas las Ciudades>"), -1}, {QStringLiteral("<Ciudad Sin Identificar>"), 0}},
           QStringLiteral("SELECT id,nombre FROM [Lista Ciudad] ORDER BY prioridad DESC, nombre"));
    ciudad->asignarIndice(0);
}

void estadisticas2::listarcoberturasestadisticas2() {
    const QString sql = QStringLiteral("SELECT * FROM [Lista Coberturas] ORDER BY prioridad DESC,nombre");
    for (Combo* lista : {cobertura, cobertura2}) {
        llenar(*lista, {{QStringLiteral("<Todas las Coberturas Médicas>"), -1}}, sql);
        lista->asignarIndice(0);
    }
}

// One walk fills both: professionals and schedule owners are doctors, everybody who logs in a user.
void estadisticas2::listardoctorestadisticas2() {
    lisdocto->limpiar();
    lisusuario->limpiar();
    lisdocto->asignarDatoItem(lisdocto->agregar(QStringLiteral("<Todos los Médicos>")), -1);
    lisdocto->asignarDatoItem(lisdocto->agregar(QStringLiteral("<Médico sin Identificar>")), 0);
    llenarFijas(*lisusuario,
                {QStringLiteral("<Todos los Usuarios>"), QStringLiteral("<Todos Excepto Turnos On Line>"),
                 QStringLiteral("<Turno On Line>")});
    platform::db::Registros rs(
        core::conexion,
        QStringLiteral("SELECT id,NomDoc,tipo FROM [Lista Doctores] ORDER BY prioridad DESC,NomDoc"));
    for (; !rs.fin(); rs.moverSiguiente()) {
        const QString nombre = recortado(rs, "NomDoc");
        const platform::db::Valor tipo = rs.valor("tipo");
        const int clase = tipo.esNulo() ? -1 : static_cast<int>(tipo.aEntero());
        if (clase == 0 || clase == 2)
            lisdocto->asignarDatoItem(lisdocto->agregar(nombre), static_cast<int>(rs.valor("id").aEntero()));
        if (clase != 2) lisusuario->agregar(nombre);
    }
    lisdocto->asignarIndice(0);
    lisusuario->asignarIndice(0);
}

void estadisticas2::listarmotivosturnos() {
    llenar(*motivo, {{QStringLiteral("<Todos los Motivos>"), 0}},
           QStringLiteral("SELECT id,Motivo FROM [Lista Motivos Consulta] ORDER BY prioridad DESC, Motivo"),
           columnaRecortada("Motivo"));
    motivo->asignarIndice(0);
}

} // namespace reports
