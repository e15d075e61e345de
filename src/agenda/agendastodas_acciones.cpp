// The row actions of the all-agendas window that book, print, remind, delete, block, move and call,
// each on the current row or selection of one column and on that column's professional.

#include "agenda/abrir_dialogo.h"
#include "agenda/acciones_turno.h"
#include "agenda/agendaconstanciaturno.h"
#include "agenda/agendamodifturno.h"
#include "agenda/agendanuevoturno.h"
#include "agenda/agendas.h"
#include "agenda/agendastodas.h"
#include "core/ajustes.h"
#include "core/globales.h"
#include "core/recordatorios.h"
#include "core/verificacion.h"
#include "platform/db/registros.h"

namespace agenda {

namespace {

using platform::db::Registros;

// The name of the appointment's reason, trimmed; "Consulta" when it has none or is gone.
QString detalleturno(std::int32_t idturno) {
    Registros rs(core::conexion,
                 QStringLiteral("SELECT (SELECT Motivo FROM [Lista Motivos Consulta] WHERE [Lista Motivos "
                                "Consulta].id = [Agenda Turnos].motivo) AS nommotivo FROM [Agenda Turnos] "
                                "WHERE id = ?"),
                 {idturno});
    const QString nombre =
        rs.fin() || rs.valor("nommotivo").esNulo() ? QString() : rs.valor("nommotivo").aTexto().trimmed();
    return nombre.isEmpty() ? QStringLiteral("Consulta") : nombre;
}

// The last entry of the professionals' list that names `doctor`; the first when none does.
int posicionprofesional(const platform::controles::Combo& profesionales, std::int32_t doctor) {
    int posicion = 0;
    for (int i = 0; i < profesionales.cantidad(); ++i)
        if (profesionales.datoItem(i) == doctor) posicion = i;
    return posicion;
}

} // namespace

std::int16_t agendastodas::sucursalelegida() const {
    const int elegida = sucursal->indice();
    return elegida > 0 ? static_cast<std::int16_t>(elegida) : core::sucursalactiva();
}

void agendastodas::nuevo_Click(std::int16_t k) {
    if (!core::verificarbase()) return;
    auto fila = filacolumna(k);
    abrirnuevoturno(*this, *fila, k);
}

void agendastodas::menuduplicar_Click(std::int16_t k) {
    if (!core::verificarbase()) return;
    nuevo_Click(k);
    auto* turno = core::cargada<agendanuevoturno>();
    if (turno == nullptr || !turno->isVisible()) return;
    auto fila = filacolumna(k);
    duplicarturno(*turno, fila->paciente(), fila->idTurno());
}

void agendastodas::seleccionarturno(std::int16_t k, std::int32_t id) {
    Grilla& grilla = *lista[k];
    for (int fila = 1; fila < grilla.filas(); ++fila) {
        if (grilla.texto(fila, 3).trimmed().toLongLong() != id) continue;
        if (!grilla.filaVisible(fila)) grilla.asignarFilaSuperior(fila < 5 ? 1 : fila - 4);
        grilla.asignarFila(fila);
        grilla.asignarFilaSel(fila);
        grilla.asignarColumna(0);
        grilla.asignarColumnaSel(2);
        grilla.setFocus();
        return;
    }
}

void agendastodas::menuimprimirturno_Click(std::int16_t k) {
    auto fila = filacolumna(k);
    abrirDialogo<agendaconstanciaturno>(*this, [&](agendaconstanciaturno& d) {
        d.Tag = QStringLiteral("2");
        d.nroid->setText(QString::number(fila->paciente()));
        d.fecha->setText(fila->textoDia() + QStringLiteral(" a las ") + fila->hora());
        d.doctor->setText(u' ' + fila->textoProfesional());
        d.detalles->setPlainText(detalleturno(fila->idTurno()));
    });
}

namespace {

core::Turno turnodecolumna(agendastodas& v, std::int16_t k, std::int16_t tipo) {
    auto fila = v.filacolumna(k);
    return {fila->paciente(),
            fila->dia().toString(QStringLiteral("yyyy-MM-dd")),
            fila->hora(),
            fila->profesional(),
            tipo,
            v.sucursalelegida()};
}

} // namespace

void agendastodas::menuwhatsapp_Click(std::int16_t k) {
    core::enviarrecordatoriowhatsapp(turnodecolumna(*this, k, 2), this);
}

void agendastodas::menuwhatsappanular_Click(std::int16_t k) {
    core::enviarrecordatoriowhatsapp(turnodecolumna(*this, k, 3), this);
}

void agendastodas::menuemail_Click(std::int16_t k) {
    // Each attempt reads the row again.
    core::enviaremailconreintento(
        [this, k] { return core::enviarrecordatorioemail(turnodecolumna(*this, k, 2)); });
}

void agendastodas::liberar_Click(std::int16_t k) {
    auto fila = filacolumna(k);
    acciones::eliminarTurnos(*fila);
}

void agendastodas::bloquear_Click(std::int16_t k) {
    auto fila = filacolumna(k);
    acciones::bloquearTurnos(*fila);
    lista[k]->setFocus();
}

void agendastodas::modifhora_Click(std::int16_t k) {
    auto fila = filacolumna(k);
    auto c = acciones::comprobarHora(*fila);
    if (!c) return;
    core::PunteroOcupado ocupado;
    const QDateTime fecha = c->turno.valor("Fecha").aFecha();
    c->turno.cerrar();
    core::refrescaragenda = 0;
    const Combo& profesionales = *core::ventana<agendas>().lisdocto;
    abrirDialogo<agendamodifturno>(*this, [&](agendamodifturno& d) {
        d.Tag = QStringLiteral("2");
        d.preparar(profesionales, posicionprofesional(profesionales, fila->profesional()), fecha);
        d.idtur->setText(lista[k]->texto(lista[k]->fila(), 3));
        d.idmedico->setText(QString::number(fila->profesional()));
        d.indexlista->setText(QString::number(k));
        d.verultimoturno(fila->paciente());
    });
}

void agendastodas::anunciar_Click(std::int16_t k) {
    auto fila = filacolumna(k);
    acciones::anunciarTurno(*fila);
}

void agendastodas::noanunciar_Click(std::int16_t k) {
    auto fila = filacolumna(k);
    acciones::noanunciarTurno(*fila);
}

} // namespace agenda
