// The record window's commands: a new pregnancy, the fetus count, the editors' cancel, the date
// pickers and the help texts.

#include "catalogs/comun.h"
#include "core/ajustes.h"
#include "core/archivos_estacion.h"
#include "core/fechaselec.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "documents/certificadoshistorial.h"
#include "exams/graficas.h"
#include "obstetrics/fichaobs.h"
#include "obstetrics/nuevoemba.h"
#include "obstetrics/teremba.h"
#include "patients/pacientes.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "platform/dialogos.h"

using platform::controles::Combo;

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace obstetrics {

namespace dialogos = platform::dialogos;

void fichaobs::nuevo_Click() {
    if (!core::verificarbase()) return;
    if (!core::ventana<patients::pacientes>().verificarpaciente()) return;
    auto& dialogo = core::ventana<nuevoemba>();
    core::centrarventana(dialogo);
    core::mostrarDeshabilitando(*this, dialogo);
}

namespace {

// A chart setting of the workstation: "0" to "3"; anything else counts as 0.
int ajusteGrafica(const QString& valor) {
    bool ok = false;
    const int n = valor.trimmed().toInt(&ok);
    return ok && n >= 0 && n <= 3 ? n : 0;
}

bool pacienteVigente() {
    return core::verificarbase() && core::ventana<patients::pacientes>().verificarpaciente();
}

} // namespace

void fichaobs::botgrafi_Click() {
    if (!pacienteVigente()) return;
    auto& v = core::ventana<exams::graficas>();
    {
        const core::PunteroOcupado reloj;
        core::centrarventana(v);
    }
    core::leersetup();
    v.tipolinea->asignarIndice(ajusteGrafica(core::registrosetup.lineagraficaobstetrica));
    core::leersetup();
    v.color.at(static_cast<std::size_t>(ajusteGrafica(core::registrosetup.colorgraficaobstetrica)))
        ->setChecked(true);
    v.cargagraficas();
    core::mostrarDeshabilitando(*this, v);
}

void fichaobs::finemba_Click() {
    if (!pacienteVigente()) return;
    auto& v = core::ventana<teremba>();
    {
        const core::PunteroOcupado reloj;
        core::centrarventana(v);
        v.setWindowTitle(QStringLiteral("Datos del Parto y del Recien Nacido (Feto Nº:") + lisfeto->texto() +
                         u')');
        for (Combo* lista : {v.partoatendidopor, v.neonatoatendidopor, v.anticoncepmetodo})
            lista->asignarIndice(0);
        if (lista->indice() >= 0 && lista->datoItem(lista->indice()) == 1) v.cargarfinembarazo();
    }
    v.edadmadre->setText(edad->text());
    core::mostrarDeshabilitando(*this, v);
}

void fichaobs::certifi_Click() {
    if (!core::verificarbase()) return;
    if (!catalogs::permitido({"accesocertificados"})) return;
    if (!core::ventana<patients::pacientes>().verificarpaciente()) return;
    auto& v = core::ventana<documents::certificadoshistorial>();
    core::centrarventana(v);
    v.Tag = QStringLiteral("4");
    v.listar();
    core::mostrarDeshabilitando(*this, v);
}

void fichaobs::embarcanti_Click() {
    if (!core::verificarbase()) return;
    const int anterior = lisfeto->indice();
    lisfeto->limpiar();
    for (int n = 1; n <= embarcanti->indice() + 1; ++n)
        lisfeto->agregar(QStringLiteral(" %1").arg(n));
    elegir(*lisfeto, anterior <= lisfeto->cantidad() - 1 ? anterior : 0);
}

void fichaobs::cancelarm_Click() {
    frame11->show();
    frame12->hide();
    calcuedadgestacontroles();
    listam->setFocus();
}

void fichaobs::cancelarf_Click() {
    frame21->show();
    frame22->hide();
    embarcanti->setEnabled(true);
    calcuedadgestacontroles();
    listaf->setFocus();
}

void fichaobs::abrirCalendario(QPushButton& boton, QLineEdit& destino) {
    auto& picker = core::ventana<core::fechaselec>();
    picker.ubicarJuntoA(boton);
    picker.Tag = QString::fromUtf8(nombreVentana);
    picker.destino = &destino;
    picker.cargar();
}

void fichaobs::modiffum_Click() {
    abrirCalendario(*modiffum, *fum);
}

void fichaobs::modiffppeco_Click() {
    abrirCalendario(*modiffppeco, *fppeco);
}

void fichaobs::modiffechaultiemba_Click() {
    abrirCalendario(*modiffechaultiemba, *fechaultiemba);
}

void fichaobs::modiffecham_Click() {
    abrirCalendario(*modiffecham, *fecham);
}

namespace {

void ayudar(const QString& texto) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Informacion,
                      QStringLiteral("Ayuda"));
}

} // namespace

void fichaobs::ayuda_Click() {
    ayudar(QStringLiteral(
        "NUEVO EMBARAZO: Para cargar un Nuevo Embarazo, primero debe finalizar el existente (si es que hay "
        "uno "
        "cargado), después que lo finalice se le habilitará el botón Nuevo Embarazo.\r\n\r\n"
        "FINAL EMBARAZO: En la ventana Final Embarazo se da por terminado el embarazo actual y se cargan los "
        "datos del parto del o los recién nacidos.\r\n"
        "Si se han registrado más de un Feto en el embarazo, entonces para ingresar los datos del parto para "
        "cada recién nacido, debe seleccionar de la ficha ECOGRAFÍA OBSTÉTRICA en la opción FETO Nº, al "
        "recién "
        "nacido correspondiente y luego ir a la ventana FINAL EMBARAZO y cargar los datos del mismo, y así "
        "sucesivamente para cada recién nacido."));
}

void fichaobs::ayupesogana_Click() {
    ayudar(
        QStringLiteral("PESO GANADO: Este valor se calcula automáticamente restándole al Peso Actual de este "
                       "control el Peso Actual del control anterior.\r\n\r\nTambién se le permite ingresar "
                       "manualmente este valor si no desea utilizar el que genera el programa."));
}

void fichaobs::infoeco_Click() {
    const QString dias = QString::number(core::leersumfpp());
    const QString dias2 = QString::number(core::leersumfpp());
    ayudar(
        QStringLiteral("ATENCIÓN: Si ingresa la ' FPP según Eco ', entonces se calculará la Edad Gestacional "
                       "usando este parámetro, sino, se calculará usando como parámetro la ' FUM '.\r\n"
                       "Esto también se aplica para la Edad Gestacional de la ficha ' Examen Materno - Fetal "
                       "', ' Ecografía Obstétrica ' y de la ventana ' Gráficas '.\r\n\r\n"
                       "FPP (según FUM): Se calcula sumando FUM + ") +
        dias +
        QStringLiteral(" días. Tenga en cuenta que desde la sección 'Ficha del Paciente' de la ventana "
                       "'Configuración' puede modificar la cantidad de días (") +
        dias2 +
        QStringLiteral(") que se suman a la FUM para calcular la FPP.\r\n\r\n"
                       "IMC: Se calcula usando como parámetros el Peso Anterior y la Talla. También se le "
                       "permite ingresar manualmente este valor si no dispone de los valores parámetros. El "
                       "campo IMC se resaltará si su valor es menor a 18,5 ó mayor o igual que 25."));
}

} // namespace obstetrics
