#include "agenda/agendahorarios.h"

#include "agenda/agendasnolabo.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/ubicacion.h"
#include "core/ventana_trabajo.h"
#include "core/verificacion.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

namespace agenda {

namespace dialogos = platform::dialogos;
using platform::db::Registros;

namespace {

const QString kVentanaHistorial = QStringLiteral("Plantillas de Horarios");

// "El día 25 de Diciembre de cada año.": day, month and year, each part possibly "every".
QString lineaFeriado(const Registros& rs) {
    const int dia = static_cast<int>(rs.valor("dia").aEntero());
    const int mes = static_cast<int>(rs.valor("mes").aEntero());
    const int anio = static_cast<int>(rs.valor("anio").aEntero());
    const QString textoDia =
        dia == 0 ? QStringLiteral("Todos los días") : QStringLiteral("El día %1").arg(dia);
    const QString textoMes =
        mes < 1 || mes > 12 ? QStringLiteral("de cada mes") : QStringLiteral("de ") + core::meses()[mes - 1];
    const QString textoAnio = anio == 0 ? QStringLiteral("de cada año.") : QStringLiteral("de %1.").arg(anio);
    return textoDia + u' ' + textoMes + u' ' + textoAnio;
}

} // namespace

void agendahorarios::lisferiados() {
    feriados->limpiar();
    Registros rs(core::conexion,
                 QStringLiteral("SELECT * FROM [Agenda Turnos No Se Atiende] WHERE iddoctor = ? "
                                "ORDER BY anio DESC, mes DESC, dia DESC"),
                 {profesional()});
    for (; !rs.fin(); rs.moverSiguiente())
        feriados->asignarDatoItem(feriados->agregar(lineaFeriado(rs)),
                                  static_cast<int>(rs.valor("id").aEntero()));
    rs.cerrar();
    if (feriados->cantidad() > 0) feriados->asignarIndice(0);
}

void agendahorarios::nuevoferiado_Click() {
    if (!core::verificarbase()) return;
    setEnabled(false);
    agendasnolabo& dialogo = gemelo_.noLaborable();
    core::centrarventana(dialogo);
    dialogo.preparar();
    core::mostrarDeshabilitando(*this, dialogo);
}

void agendahorarios::eliminarferiado_Click() {
    if (!core::verificarbase()) return;
    if (feriados->cantidad() == 0 || feriados->indice() < 0) return;
    if (dialogos::mensaje(QStringLiteral("¿Seguro que desea Eliminar este registro?"),
                          dialogos::Botones::SiNo, dialogos::Icono::Critico, QStringLiteral("Atención..."),
                          2) != dialogos::Respuesta::Si)
        return;
    const QString linea = feriados->texto(feriados->indice());
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos No Se Atiende] WHERE id = ?"),
                            {feriados->datoItem(feriados->indice())});
    lisferiados();
    marcarModificada();
    core::registrarhistorial(kVentanaHistorial, QStringLiteral("Se Eliminó un día No laborable (") + linea +
                                                    QStringLiteral(")."));
}

} // namespace agenda
