#include "agenda/agendabuscarprofe.h"
#include "agenda/agendahorarios.h"
#include "agenda/agendas.h"
#include "agenda/agendastodas.h"
#include "agenda/agendatele.h"
#include "catalogs/comun.h"
#include "core/archivos_estacion.h"
#include "core/construccion.h"
#include "core/derechos.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/procesos.h"
#include "core/servicios_ventana.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "platform/controles/comun.h"
#include "platform/controles/lista.h"
#include "platform/dialogos.h"

#include <QDate>
#include <QLocale>
#include <QScreen>

namespace agenda {

namespace {

namespace dialogos = platform::dialogos;
using platform::controles::aTwips;

// The selected professional is a real one; otherwise the user is told and nothing opens.
bool hayProfesional(const platform::controles::Combo& lisdocto) {
    const int indice = lisdocto.indice();
    if (indice >= 0 && lisdocto.datoItem(indice) != -1) return true;
    dialogos::mensaje(QStringLiteral("No se encontraron médicos."), dialogos::Botones::Aceptar,
                      dialogos::Icono::Exclamacion, QStringLiteral("Aviso."));
    return false;
}

} // namespace

void agendas::conectarbotones() {
    core::manejar(ayuda, &QPushButton::clicked, this, [this] { ayuda_Click(); });
    core::manejar(agendat, &QPushButton::clicked, this, [this] { agendat_Click(); });
    core::manejar(botagentodas, &QPushButton::clicked, this, [this] { botagentodas_Click(); });
    core::manejar(enviaremail, &QPushButton::clicked, this, [this] { enviaremail_Click(); });
    core::manejar(rezozozadu, &QPushButton::clicked, this, [this] { rezozozadu_Click(); });
    core::manejar(buscarprofe, &QPushButton::clicked, this, [this] { buscarprofe_Click(); });
    core::manejar(buscar, &QPushButton::clicked, this, [this] { buscar_Click(); });
    core::manejar(plantillatur[1], &QPushButton::clicked, this, [this] { plantillatur_Click(1); });
}

void agendas::ayuda_Click() {
    core::abrirayuda(QStringLiteral("agendas.html"));
}

// The phone book leaves the refresh running: only the day view waits for it.
void agendas::agendat_Click() {
    if (!core::verificarbase()) return;
    if (!catalogs::permitido({"accesoagendatelefonica"})) return;
    auto& libreta = core::ventana<agendatele>();
    core::centrarventana(libreta);
    try {
        libreta.listaragenda();
    } catch (...) {
        libreta.descargar();
        throw;
    }
    core::mostrarDeshabilitando(*this, libreta);
}

void agendas::botagentodas_Click() {
    if (!core::verificarbase()) return;
    if (!hayProfesional(*lisdocto)) return;
    if (!(core::permiteverotrasconsultas() && core::permiteverotrasagendas())) {
        core::mostrarsinpermiso();
        return;
    }
    core::PunteroOcupado ocupado;
    auto& todas = core::ventana<agendastodas>();
    try {
        QWidget& marco = core::marcoDe(todas);
        marco.resize(marco.width(),
                     core::pantallaprincipal().geometry().height() - platform::controles::aPixeles(2700));
        core::centrarventana(todas);
        core::refrescaragenda = 0;
        core::agendastodaslista = 0;
        todas.diafecha->setText(fechaactiva->text());
        const QDate dia = QDate::fromString(fechaactiva->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
        todas.diasemana->setText(QLocale().toString(dia, QStringLiteral("dddd")));
        core::leersetup();
        if (core::registrosetup.ocultarturnosocupados.trimmed() == QStringLiteral("1"))
            todas.ocultarturnosocu->setChecked(true);
        if (core::registrosetup.ocultaragendassinturnos.trimmed() == QStringLiteral("1"))
            todas.ocultaragensinhoras->setChecked(true);
        core::agendastodaslista = 1;
        // Choosing the branch lists the agendas, also when it is the one already chosen.
        if (todas.sucursal->indice() == sucursal->indice())
            todas.listaragendas();
        else
            todas.sucursal->asignarIndice(sucursal->indice());
    } catch (...) {
        todas.descargar();
        setEnabled(true);
        throw;
    }
    core::mostrarDeshabilitando(*this, todas);
    core::registrarhistorial(
        QStringLiteral("Agenda de Turnos"),
        QStringLiteral("Se ingresó a la ventana que muestra todas las agendas al mismo tiempo."));
}

void agendas::enviaremail_Click() {
    if (!core::verificarbase()) return;
    if (!catalogs::permitido({"accesorecordatorioturnos"})) return;
    core::lanzarprograma(QStringLiteral("dizorodezezir"));
}

void agendas::rezozozadu_Click() {
    if (!core::verificarbase()) return;
    core::lanzarprograma(QStringLiteral("rezozozadu"));
}

void agendas::buscarprofe_Click() {
    if (!hayProfesional(*lisdocto)) return;
    auto& buscador = core::ventana<agendabuscarprofe>();
    const QWidget& marco = core::marcoDe(*this);
    const QPoint boton = buscarprofe->mapTo(this, QPoint(0, 0));
    const QPoint grilla = lista->mapTo(this, QPoint(0, 0));
    core::ubicar(core::marcoDe(buscador),
                 {static_cast<double>(aTwips(boton.y() + marco.y() + buscarprofe->height()) + 500),
                  static_cast<double>(aTwips(grilla.x() + marco.x()) + 700)});
    core::refrescaragenda = 0;
    core::mostrarDeshabilitando(*this, buscador);
}

// A failure while the templates window is filled leaves the day view usable.
void agendas::plantillatur_Click(int /*indice*/) {
    try {
        agendahorarios2::abrirdesdeagenda();
    } catch (...) {
        core::descargarVentanas<agendahorarios2>();
        setEnabled(true);
        throw;
    }
}

} // namespace agenda
