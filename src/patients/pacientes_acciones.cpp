#include "patients/pacientes.h"

// The launch pad, the shortcut buttons, the patient sheet and the photo buttons: their actions come
// with the modules they open.
namespace patients {

void pacientes::botconsul_Click() {}
void pacientes::botante_Click() {}
void pacientes::signosvitales_Click() {}
void pacientes::estucomple_Click() {}
void pacientes::vacun_Click() {}
void pacientes::botcirugias_Click() {}
void pacientes::bothc_Click() {}
void pacientes::percentilo_Click() {}
void pacientes::alim_Click() {}
void pacientes::paut_Click() {}
void pacientes::biomicro_Click() {}
void pacientes::fondo_Click() {}
void pacientes::nervio_Click() {}
void pacientes::antecedentesgine_Click() {}
void pacientes::esquecolpos_Click() {}
void pacientes::levulva_Click() {}
void pacientes::ultrasoni_Click() {}
void pacientes::verhistorialpap_Click() {}
void pacientes::botonodonto_Click() {}
void pacientes::botonpresu_Click() {}
void pacientes::botordenes_Click() {}
void pacientes::certifi_Click() {}
void pacientes::sistemas_Click(int) {}
void pacientes::examenes_Click(int) {}
void pacientes::predefinido_Click(int) {}
void pacientes::configpredefinido_Click() {}
void pacientes::impri_Click() {}
void pacientes::elegirfoto_Click() {}
void pacientes::borrarfoto_Click() {}
void pacientes::webcaminiciar_Click() {}
void pacientes::webcamcapturar_Click() {}
void pacientes::webcamcancelar_Click() {}
void pacientes::cargaraccesosdirectos() {}
QPushButton* pacientes::botonacceso(int) {
    return nullptr;
}

} // namespace patients
