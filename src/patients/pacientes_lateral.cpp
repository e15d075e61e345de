#include "patients/pacientes.h"

#include "core/verificacion.h"

// The side actions around the record: help, appointment history, next-appointment refresh, list
// upkeep, attached files and the mobile clean-up.
namespace patients {

void pacientes::historialtur_Click() {}

void pacientes::actualizarproxitur_Click() {
    verproximoturno();
}

void pacientes::abmsitem_Click(int) {}
void pacientes::archivosadjuntos_Click() {}
void pacientes::quitarespacioscel_Click() {}
void pacientes::ayuda_Click() {}

} // namespace patients
