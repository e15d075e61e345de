#include "agenda/abrir_dialogo.h"
#include "agenda/acciones_turno.h"
#include "agenda/agendamodifturno.h"
#include "agenda/agendanuevoturnoctrln.h"
#include "agenda/agendaobser.h"
#include "agenda/agendas.h"
#include "agenda/reglas_hora.h"
#include "catalogs/ranuras.h"
#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "platform/controles/multilinea.h"

#include <QTime>

namespace agenda {

namespace {

// The day view's dialogs pause its refresh while they are open.
template <class D, class F> void abrirPausando(agendas& dia, F preparar) {
    abrirDialogo<D>(dia, [&](D& dialogo) {
        preparar(dialogo);
        core::refrescaragenda = 0;
    });
}

} // namespace

void agendas::conectarcambios() {
    core::manejar(modifhora, &QPushButton::clicked, this, [this] { modifhora_Click(); });
    core::manejar(modifmoticonsul, &QPushButton::clicked, this, [this] { modifmoticonsul_Click(); });
    core::manejar(modifobservacion, &QPushButton::clicked, this, [this] { modifobservacion_Click(); });
}

void agendas::modifhora_Click() {
    auto fila = filaactual();
    auto c = acciones::comprobarHora(*fila);
    if (!c) return;
    core::PunteroOcupado ocupado;
    const QDateTime fecha = c->turno.valor("Fecha").aFecha();
    c->turno.cerrar();
    abrirPausando<agendamodifturno>(*this, [&](agendamodifturno& d) {
        d.preparar(*lisdocto, lisdocto->indice(), fecha);
        d.Tag = QStringLiteral("1");
        d.idtur->setText(lista->texto(lista->fila(), 7));
        d.idmedico->setText(QString::number(fila->profesional()));
        d.indexlista->setText(QStringLiteral("0"));
        d.verultimoturno(fila->paciente());
    });
}

void agendas::modifmoticonsul_Click() {
    auto fila = filaactual();
    if (!acciones::comprobarCambio(*fila)) return;
    core::PunteroOcupado ocupado;
    catalogs::Apertura apertura;
    apertura.ranura = 2;
    apertura.tipo = 22;
    apertura.titulo = QStringLiteral("Seleccione el Motivo de la Consulta");
    apertura.abridor = this;
    core::refrescaragenda = 0;
    catalogs::abrirabmitempaci(apertura);
}

void agendas::menuelimotivo_Click() {
    auto fila = filaactual();
    acciones::eliminarMotivo(*fila);
}

void agendas::modifobservacion_Click() {
    auto fila = filaactual();
    auto c = acciones::comprobarCambio(*fila);
    if (!c) return;
    const platform::db::Valor& guardada = c->turno.valor("observacionestur");
    const QString observacion = guardada.esNulo() ? QString() : guardada.aTexto();
    c->turno.cerrar();
    abrirPausando<agendaobser>(*this, [&](agendaobser& d) {
        d.fecha->setText(fechaactiva->text());
        d.hora->setText(fila->hora());
        d.paciente->setText(u' ' + fila->textoPaciente().remove(QStringLiteral("\r\n")));
        d.doctor->setText(u' ' + lisdocto->texto());
        if (!observacion.isEmpty())
            platform::controles::mostrarMultilinea(*d.observacionestur, core::recortarespacios(observacion));
        d.asignarFila(std::move(fila));
    });
}

void agendas::abrirnuevoturnoctrln() {
    abrirPausando<agendanuevoturnoctrln>(*this, [&](agendanuevoturnoctrln& d) {
        d.dia->setText(QDate::fromString(fechaactiva->text().trimmed(), QStringLiteral("dd/MM/yyyy"))
                           .toString(QStringLiteral("dd/MM/yyyy")));
        const QTime hora =
            QTime::fromString(lista->texto(lista->fila(), 1).trimmed(), QStringLiteral("HH:mm"));
        if (hora.isValid()) {
            elegirnumero(*d.hora, hora.hour());
            elegirnumero(*d.minu, hora.minute());
        }
        d.listarmotivosctrln();
    });
}

void agendas::seleccionarturno(std::int32_t id) {
    for (int fila = 1; fila < lista->filas(); ++fila) {
        if (lista->texto(fila, 7).trimmed().toLongLong() != id) continue;
        if (!lista->filaVisible(fila)) lista->asignarFilaSuperior(fila < 5 ? 1 : fila - 4);
        lista->asignarFila(fila);
        lista->asignarFilaSel(fila);
        lista->asignarColumna(0);
        lista->asignarColumnaSel(6);
        lista_SelChange();
        lista->setFocus();
        return;
    }
}

} // namespace agenda
