#include "patients/elecpaci.h"

#include "agenda/agendas.h"
#include "billing/contables.h"
#include "core/config_consultas.h"
#include "core/construccion.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "patients/filtros_pacientes.h"

namespace patients {

using core::ancho;
using core::encabezar;
using core::habilitar;
using core::llenarFijas;
using core::numeroConfig;
using platform::controles::Combo;
using platform::controles::Grilla;
using platform::controles::Lista;

elecpaci::elecpaci()
    : VentanaTrabajo(QStringLiteral("Elección del Paciente")), sexo(nuevo<Combo>(QStringLiteral("sexo"))),
      edad1(nuevo<Combo>(QStringLiteral("edad1"))), edad2(nuevo<Combo>(QStringLiteral("edad2"))),
      coberfiltro(nuevo<Combo>(QStringLiteral("coberfiltro"))),
      ciudad(nuevo<Combo>(QStringLiteral("ciudad"))), frametitu(nuevo<QFrame>(QStringLiteral("frametitu"))),
      listapaci(nuevo<Grilla>(QStringLiteral("listapaci"))),
      aceptar(nuevo<QPushButton>(QStringLiteral("aceptar"), QStringLiteral("Elegir Paciente"))),
      eliminar(nuevo<QPushButton>(QStringLiteral("eliminar"), QStringLiteral("Eliminar Paciente"))) {
    llenarFijas(*sexo, {QStringLiteral("<Ambos>"), QStringLiteral("Mujer"), QStringLiteral("Hombre")});
    for (Combo* filtro : {sexo, ciudad, edad1, edad2})
        core::manejar(filtro, &Combo::clic, this, [this] { filtro_Click(); });
}

void elecpaci::Form_Load() {
    struct Modo {
        QString aceptar;
        QString ayuda;
    };
    static const Modo modos[] = {
        {QStringLiteral("Ver Paciente"), QStringLiteral("Mostrar Ficha del Paciente")},
        {QStringLiteral("Elegir Paciente"),
         QStringLiteral("Seleccione al paciente que le asignará un turno")},
        {QStringLiteral("Buscar Turno"), QStringLiteral("Buscar Turno")},
        {QStringLiteral("Elegir Paciente"), QStringLiteral("Seleccione al paciente que le asignará un pago")},
        {QStringLiteral("Elegir Paciente"),
         QStringLiteral("Seleccione al paciente que le asignará una cama")}};
    if (patients::elecpaci::modoelecpaci < 1 || patients::elecpaci::modoelecpaci > 5) return;
    const Modo& modo = modos[patients::elecpaci::modoelecpaci - 1];
    aceptar->setText(modo.aceptar);
    aceptar->setToolTip(modo.ayuda);
    if (patients::elecpaci::modoelecpaci == 4) eliminar->setVisible(false);
}

void elecpaci::Form_Unload() {
    switch (patients::elecpaci::modoelecpaci) {
    case 2:
        habilitar(QStringLiteral("agendanuevoturno"));
        break;
    case 3:
        habilitar<agenda::agendas>();
        core::refrescaragenda = 1;
        break;
    case 4:
        habilitar<billing::contables>();
        break;
    case 5:
        habilitar(QStringLiteral("utipaciente"));
        break;
    default:
        break;
    }
}

void elecpaci::abrir() {
    core::PunteroOcupado ocupado;
    const bool historia = numeroConfig("nuidhc") != 0;
    const QString numero =
        historia ? QStringLiteral("Nº Hist. Clínica   ") : core::tituloid() + QString(14, u' ');
    encabezar(*listapaci,
              "|>" + numero + "|<" + ancho(QStringLiteral("Pacientes"), historia ? 82 : 86) +
                  "|>Nº Doc. Identidad   |>" + ancho(QStringLiteral("Tel. Celular"), 31) + "|>" +
                  ancho(QStringLiteral("Saldo $"), 16),
              {0});
    // No patient row: nothing to choose or delete.
    aceptar->setEnabled(false);
    eliminar->setEnabled(false);
}

void elecpaci::listarlistaselec(std::int16_t tipolista) {
    llenarFiltroPacientes(tipolista, *coberfiltro, *ciudad);
}

void elecpaci::filtro_Click() {
    if (patients::elecpaci::elecpacilisto == 1 && core::verificarbase()) abrir();
}

} // namespace patients
