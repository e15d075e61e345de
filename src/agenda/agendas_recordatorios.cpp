#include "agenda/agendaconstanciaturno.h"
#include "agenda/agendas.h"
#include "core/ajustes.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/recordatorios.h"
#include "core/ubicacion.h"

#include <QAction>
#include <QDate>

namespace agenda {

QAction* agendas::accionmenu(const char* nombre, const QString& texto, void (agendas::*manejador)()) {
    auto* accion = new QAction(texto, this);
    accion->setObjectName(QString::fromLatin1(nombre));
    core::manejar(accion, &QAction::triggered, this, [this, manejador] { (this->*manejador)(); });
    return accion;
}

core::Turno agendas::datosTurnoSeleccionado(std::int16_t tipo) const {
    const int fila = lista->fila();
    core::Turno turno;
    turno.paciente = lista->datoFila(fila);
    turno.fecha = QDate::fromString(fechaactiva->text().trimmed(), QStringLiteral("dd/MM/yyyy"))
                      .toString(QStringLiteral("yyyy-MM-dd"));
    turno.hora = lista->texto(fila, 1);
    turno.profesional = lisdocto->indice() >= 0 ? lisdocto->datoItem(lisdocto->indice()) : 0;
    turno.tipo = tipo;
    // A branch box without a choice counts as "<Todas>": the workstation's branch.
    const int elegida = sucursal->indice();
    turno.sucursal = elegida > 0 ? static_cast<std::int16_t>(elegida) : core::sucursalactiva();
    return turno;
}

void agendas::menuimprimirturno_Click() {
    setEnabled(false);
    auto& constancia = core::ventana<agendaconstanciaturno>();
    core::centrarventana(constancia);
    core::refrescaragenda = 0;
    constancia.Tag = QStringLiteral("1");
    const int fila = lista->fila();
    constancia.nroid->setText(QString::number(lista->datoFila(fila)));
    constancia.fecha->setText(fechaactiva->text() + QStringLiteral(" a las ") + lista->texto(fila, 1));
    constancia.doctor->setText(lisdocto->texto() + u' ');
    const QString motivo = lista->texto(fila, 3).trimmed();
    constancia.detalles->setPlainText(motivo.isEmpty() ? QStringLiteral("Consulta") : motivo);
    constancia.mostrar();
}

void agendas::Enviar_Recordatorio_Por_WhatsApp(std::int32_t paciente, const QString& fecha,
                                               const QString& hora, std::int32_t profesional,
                                               std::int16_t tipo, std::int16_t sucursal) {
    core::enviarrecordatoriowhatsapp({paciente, fecha, hora, profesional, tipo, sucursal}, this);
}

platform::correo::Resultado agendas::Enviar_Recordatorio_Por_Email(std::int32_t paciente,
                                                                   const QString& fecha, const QString& hora,
                                                                   std::int32_t profesional,
                                                                   std::int16_t tipo, std::int16_t sucursal) {
    return core::enviarrecordatorioemail({paciente, fecha, hora, profesional, tipo, sucursal});
}

void agendas::menuwhatsapp_Click() {
    const core::Turno t = datosTurnoSeleccionado(2);
    Enviar_Recordatorio_Por_WhatsApp(t.paciente, t.fecha, t.hora, t.profesional, t.tipo, t.sucursal);
}

void agendas::menuwhatsappanular_Click() {
    const core::Turno t = datosTurnoSeleccionado(3);
    Enviar_Recordatorio_Por_WhatsApp(t.paciente, t.fecha, t.hora, t.profesional, t.tipo, t.sucursal);
}

void agendas::menuemail_Click() {
    core::enviaremailconreintento([this] {
        const core::Turno t = datosTurnoSeleccionado(2);
        return Enviar_Recordatorio_Por_Email(t.paciente, t.fecha, t.hora, t.profesional, t.tipo, t.sucursal);
    });
}

} // namespace agenda
