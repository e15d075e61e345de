#include "agenda/acciones_turno.h"
#include "agenda/agendamodifturno.h"
#include "agenda/agendanuevoturnoctrln.h"
#include "agenda/agendaobser.h"
#include "agenda/agendas.h"
#include "agenda/reglas_hora.h"
#include "catalogs/ranuras.h"
#include "core/globales.h"
#include "core/ubicacion.h"

#include <QTime>

namespace agenda {

namespace {

// Prepares a dialog and shows it with the day view disabled. A failure on the way unloads the
// dialog, whose unload gives the day view back, and goes on to the standard error box.
template <class D, class F> void abrirDialogo(agendas& dia, F preparar) {
    try {
        D& dialogo = core::ventana<D>();
        core::centrarventana(dialogo);
        preparar(dialogo);
        core::refrescaragenda = 0;
        core::mostrarDeshabilitando(dia, dialogo);
    } catch (...) {
        if (auto* dialogo = core::cargada<D>()) dialogo->descargar();
        throw;
    }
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
    abrirDialogo<agendamodifturno>(*this, [&](agendamodifturno& d) {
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
    abrirDialogo<agendaobser>(*this, [&](agendaobser& d) {
        d.fecha->setText(fechaactiva->text());
        d.hora->setText(fila->hora());
        d.paciente->setText(u' ' + fila->textoPaciente().remove(QStringLiteral("\r\n")));
        d.doctor->setText(u' ' + lisdocto->texto());
        if (!observacion.isEmpty()) d.observacionestur->setPlainText(observacion.trimmed());
        d.asignarFila(std::move(fila));
    });
}

void agendas::abrirnuevoturnoctrln() {
    abrirDialogo<agendanuevoturnoctrln>(*this, [&](agendanuevoturnoctrln& d) {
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
