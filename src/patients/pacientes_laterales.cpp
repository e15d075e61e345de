#include "patients/pacientes.h"

#include "agenda/resulbusque2.h"
#include "catalogs/abmitempaci.h"
#include "catalogs/comun.h"
#include "catalogs/ranuras.h"
#include "consultations/estudiosimag.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "patients/acciones.h"
#include "platform/controles/arbol.h"
#include "platform/dialogos.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>

namespace patients {

namespace dialogos = platform::dialogos;

void pacientes::ayuda_Click() {
    dialogos::mensaje(
        QStringLiteral(
            "IMPRIMIR Y ACTIVAR CONSULTAS, ANTECEDENTES E HISTORIA CLÍNICA: Si está ingresando un nuevo "
            "paciente, entonces para poder almacenar datos en las fichas de ' Consultas, Antecedentes e "
            "Historia Clínica ', primero debe GUARDAR por primera vez al paciente."),
        dialogos::Botones::Aceptar, dialogos::Icono::Informacion, QStringLiteral("Ayuda"));
}

void pacientes::historialtur_Click() {
    core::PunteroOcupado espera;
    auto& historial = core::ventana<agenda::resulbusque2>();
    core::centrarventana(historial);
    historial.Tag = QStringLiteral("1");
    historial.nompaci->setText(u' ' + apellido->text().trimmed() + u' ' + apellido2->text().trimmed() +
                               QStringLiteral(", ") + nombres->text().trimmed());
    historial.desde->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    historial.listar();
    core::mostrarDeshabilitando(*this, historial);
}

void pacientes::actualizarproxitur_Click() {
    verproximoturno();
}

void pacientes::abmsitem_Click(int Index) {
    if (!core::verificarbase() || !catalogs::permitido({"accesoconfiguracion"})) return;
    catalogs::Apertura apertura;
    apertura.ranura = 1;
    apertura.tipo = Index;
    apertura.titulo = tituloabmsitem(Index);
    apertura.abridor = this;
    apertura.alto = 6750;
    apertura.preparar = [](catalogs::abmitempaci& lista) {
        catalogs::configurarSoloMantenimiento(lista);
        lista.tree->setAllColumnsShowFocus(true);
    };
    catalogs::abrirabmitempaci(apertura);
}

void pacientes::archivosadjuntos_Click() {
    if (!core::verificarbase() || !catalogs::permitido({"accesoarchivos"}) || !verificarpaciente()) return;
    auto& archivos = core::ventana<consultations::estudiosimag>();
    core::centrarventana(archivos);
    archivos.Tag = QStringLiteral("2");
    archivos.listar();
    core::mostrarDeshabilitando(*this, archivos);
}

void pacientes::quitarespacioscel_Click() {
    if (telcel->text().trimmed().isEmpty()) return;
    telcel->setText(quitarespacioscelular(telcel->text()));
}

} // namespace patients
