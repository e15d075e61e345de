#include "catalogs/abmitempaci.h"
#include "catalogs/comun.h"
#include "catalogs/saveitempaci.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "platform/controles/arbol.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QPushButton>

namespace catalogs {

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;

const QString kPrompt = QStringLiteral("Nombre del Plan:");

} // namespace

int saveitempaci::idCobertura() const {
    const std::optional<platform::controles::Nodo> seleccionado = lista().tree->seleccionado();
    return seleccionado ? idDeClave(seleccionado->clave()) : 0;
}

void saveitempaci::listarplanes() {
    listaplanes->limpiar();
    Registros rs(core::conexion,
                 QStringLiteral("SELECT id,nombre FROM [Lista Planes] WHERE idcobertura = %1 ORDER BY nombre")
                     .arg(idCobertura()));
    for (; !rs.fin(); rs.moverSiguiente())
        listaplanes->asignarDatoItem(listaplanes->agregar(recortado(rs["nombre"])),
                                     static_cast<int>(rs["id"].aEntero()));
    const bool hay = listaplanes->cantidad() > 0;
    if (hay) listaplanes->asignarIndice(0);
    modificarplan->setEnabled(hay);
    eliminarplan->setEnabled(hay);
}

void saveitempaci::agregarplan_Click() {
    if (!core::verificarbase()) return;
    if (newmodi == QStringLiteral("1")) {
        avisar(QStringLiteral(
                   "Primero debe guardar la cobertura que está creando, luego podrá crear los planes de "
                   "la misma."),
               QStringLiteral("Atención..."));
        return;
    }
    const QString respuesta =
        dialogos::entrada(kPrompt, QStringLiteral("Nuevo Plan")).value_or(QString()).trimmed();
    if (respuesta.isEmpty()) return;
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Lista Planes] WHERE id = 0"));
    rs.agregarNuevo();
    rs.asignar(QStringLiteral("idcobertura"), idCobertura());
    rs.asignar(QStringLiteral("nombre"), respuesta);
    rs.actualizar();
    listarplanes();
}

void saveitempaci::modificarplan_Click() {
    if (!core::verificarbase()) return;
    const int entrada = listaplanes->indice();
    if (entrada < 0) return;
    Registros rs(
        core::conexion,
        QStringLiteral("SELECT * FROM [Lista Planes] WHERE id = %1").arg(listaplanes->datoItem(entrada)));
    if (rs.cantidad() == 0) {
        avisar(QStringLiteral("Este Registro ya No existe, debe haber sido eliminado por otro usuario."),
               QStringLiteral("Atención..."));
        listarplanes();
        return;
    }
    rs.moverUltimo();
    const QString respuesta =
        dialogos::entrada(kPrompt, QStringLiteral("Modificar Plan"), recortado(rs["nombre"]))
            .value_or(QString())
            .trimmed();
    if (respuesta.isEmpty()) return;
    rs.asignar(QStringLiteral("nombre"), respuesta);
    rs.actualizar();
    listaplanes->item(entrada)->setText(respuesta);
}

void saveitempaci::eliminarplan_Click() {
    if (!core::verificarbase()) return;
    const int entrada = listaplanes->indice();
    if (entrada < 0) return;
    // Deleting a plan is deleting list items: the same rights guard it.
    if (!permitido({"accesoconfiguracion", "accesoeliminaritems"})) return;
    if (dialogos::mensaje(QStringLiteral("¿Seguro que desea Eliminar el Plan seleccionado?"),
                          dialogos::Botones::SiNo, dialogos::Icono::Critico, QStringLiteral("Atención..."),
                          2) != dialogos::Respuesta::Si)
        return;
    const int id = listaplanes->datoItem(entrada);
    enTransaccion([id] {
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Planes] WHERE id = %1").arg(id));
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Precios] WHERE idplan = %1").arg(id));
    });
    listarplanes();
}

void saveitempaci::listaplanes_DblClick() {
    if (modificarplan->isEnabled()) modificarplan_Click();
}

} // namespace catalogs
