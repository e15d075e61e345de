#include "agenda/agendasnolabo.h"

#include "agenda/agendahorarios.h"
#include "core/construccion.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/ventana_trabajo.h"
#include "core/verificacion.h"
#include "platform/controles/lista.h"
#include "platform/db/conexion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace agenda {

namespace dialogos = platform::dialogos;
using platform::controles::Combo;
using platform::db::Registros;

namespace {

const GemeloNoLaborable kDeUsuarios{
    agendasnolabo::nombreVentana, "Debe seleccionar la fecha que no se atenderá.",
    [] { return static_cast<agendahorarios*>(core::cargada<agendahorarios>()); }};
const GemeloNoLaborable kDeAgenda{
    agendasnolabo2::nombreVentana, "Debe seleccionar la/s fecha/s que no se atenderá.",
    [] { return static_cast<agendahorarios*>(core::cargada<agendahorarios2>()); }};

} // namespace

agendasnolabo::agendasnolabo() : agendasnolabo(kDeUsuarios) {}

agendasnolabo::agendasnolabo(const GemeloNoLaborable& gemelo) : gemelo_(gemelo) {
    setObjectName(QString::fromUtf8(gemelo_.nombre));
    setWindowTitle(QStringLiteral("Día que no se atenderá"));
    dia = core::crear<Combo>(QStringLiteral("dia"));
    mes = core::crear<Combo>(QStringLiteral("mes"));
    anio = core::crear<Combo>(QStringLiteral("anio"));
    todoslosmedicos = core::crear<QCheckBox>(QStringLiteral("todoslosmedicos"),
                                             QStringLiteral("Aplicar a todas las agendas"));
    aceptar = core::crear<QPushButton>(QStringLiteral("aceptar"), QStringLiteral("Aceptar"));
    cancelar = core::crear<QPushButton>(QStringLiteral("cancelar"), QStringLiteral("Cancelar"));

    auto* disposicion = new QGridLayout(this);
    disposicion->addWidget(new QLabel(QStringLiteral("Día:")), 0, 0);
    disposicion->addWidget(dia, 0, 1);
    disposicion->addWidget(new QLabel(QStringLiteral("Mes:")), 1, 0);
    disposicion->addWidget(mes, 1, 1);
    disposicion->addWidget(new QLabel(QStringLiteral("Año:")), 2, 0);
    disposicion->addWidget(anio, 2, 1);
    disposicion->addWidget(todoslosmedicos, 3, 0, 1, 2);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    disposicion->addLayout(botones, 4, 0, 1, 2);

    core::manejar(aceptar, &QPushButton::clicked, this, [this] { aceptar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { cancelar_Click(); });
}

void agendasnolabo::preparar() {
    dia->limpiar();
    core::llenarFijas(*dia, QStringList{QStringLiteral("<Todos los días>")} + core::numeros(1, 31));
    mes->limpiar();
    core::llenarFijas(*mes, QStringList{QStringLiteral("<De cada mes>")} + core::meses());
    anio->limpiar();
    const int actual = QDate::currentDate().year();
    core::llenarFijas(*anio,
                      QStringList{QStringLiteral("<De cada año>")} + core::numeros(actual, actual + 100));
    for (Combo* lista : {dia, mes, anio})
        lista->asignarIndice(0);
    todoslosmedicos->setChecked(false);
}

void agendasnolabo::aceptar_Click() {
    if (!core::verificarbase()) return;
    if (dia->indice() <= 0 && mes->indice() <= 0 && anio->indice() <= 0) {
        dialogos::mensaje(QString::fromUtf8(gemelo_.sinFecha), dialogos::Botones::Aceptar,
                          dialogos::Icono::Critico, QStringLiteral("Atención..."));
        dia->setFocus();
        return;
    }
    const int valorDia = std::max(dia->indice(), 0);
    const int valorMes = std::max(mes->indice(), 0);
    const int valorAnio = anio->indice() <= 0 ? 0 : anio->texto(anio->indice()).toInt();
    agendahorarios* plantillas = gemelo_.plantillas();
    const bool todos = todoslosmedicos->isChecked();
    std::vector<std::int32_t> profesionales;
    if (todos) {
        Registros rs(core::conexion,
                     QStringLiteral("SELECT id FROM [Lista Doctores] WHERE tipo = 0 OR tipo = 2"));
        for (; !rs.fin(); rs.moverSiguiente())
            profesionales.push_back(static_cast<std::int32_t>(rs.valor("id").aEntero()));
    } else {
        profesionales.push_back(plantillas ? plantillas->profesional() : 0);
    }
    // A rule for every professional is stored whole or not at all.
    platform::db::enTransaccion(core::conexion, [&] {
        Registros rs(core::conexion,
                     QStringLiteral("SELECT * FROM [Agenda Turnos No Se Atiende] WHERE id = 0"));
        for (const std::int32_t profesional : profesionales) {
            rs.agregarNuevo();
            rs.asignar(QStringLiteral("dia"), valorDia);
            rs.asignar(QStringLiteral("mes"), valorMes);
            rs.asignar(QStringLiteral("anio"), valorAnio);
            rs.asignar(QStringLiteral("iddoctor"), profesional);
            rs.actualizar();
        }
        rs.cerrar();
    });
    core::registrarhistorial(
        QStringLiteral("Plantillas de Horarios"),
        QStringLiteral("Se agregó un nuevo día No laborable (") + dia->texto() + u' ' + mes->texto() + u' ' +
            anio->texto() + (todos ? QStringLiteral(") para todas las agendas.") : QStringLiteral(").")));
    if (plantillas) {
        if (plantillas->gemelo().marcaModificada) core::plantillamodificada = 1;
        plantillas->lisferiados();
    }
    descargar();
}

void agendasnolabo::cancelar_Click() {
    descargar();
}

void agendasnolabo::Form_Unload() {
    if (agendahorarios* plantillas = gemelo_.plantillas()) plantillas->setEnabled(true);
}

agendasnolabo2::agendasnolabo2() : agendasnolabo(kDeAgenda) {}

} // namespace agenda
