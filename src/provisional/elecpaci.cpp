#include "provisional/elecpaci.h"

#include "core/config_consultas.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/verificacion.h"

namespace provisional {

elecpaci::elecpaci()
    : Provisional(QStringLiteral("Elección del Paciente")), sexo(nuevo<Combo>(QStringLiteral("sexo"))),
      edad1(nuevo<Combo>(QStringLiteral("edad1"))), edad2(nuevo<Combo>(QStringLiteral("edad2"))),
      coberfiltro(nuevo<Combo>(QStringLiteral("coberfiltro"))),
      ciudad(nuevo<Combo>(QStringLiteral("ciudad"))), frametitu(nuevo<QFrame>(QStringLiteral("frametitu"))),
      listapaci(nuevo<Grilla>(QStringLiteral("listapaci"))),
      aceptar(nuevo<QPushButton>(QStringLiteral("aceptar"), QStringLiteral("Elegir Paciente"))),
      eliminar(nuevo<QPushButton>(QStringLiteral("eliminar"), QStringLiteral("Eliminar Paciente"))) {
    llenarFijas(*sexo, {QStringLiteral("<Ambos>"), QStringLiteral("Mujer"), QStringLiteral("Hombre")});
    for (Combo* filtro : {sexo, ciudad, edad1, edad2})
        connect(filtro, &Combo::clic, this, core::protegido([this] { filtro_Click(); }));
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
    if (core::modoelecpaci < 1 || core::modoelecpaci > 5) return;
    const Modo& modo = modos[core::modoelecpaci - 1];
    aceptar->setText(modo.aceptar);
    aceptar->setToolTip(modo.ayuda);
    if (core::modoelecpaci == 4) eliminar->setVisible(false);
}

void elecpaci::Form_Unload() {
    switch (core::modoelecpaci) {
    case 2:
        habilitar(QStringLiteral("agendanuevoturno"));
        break;
    case 3:
        habilitar(QStringLiteral("agendas"));
        core::refrescaragenda = 1;
        break;
    case 4:
        habilitar(QStringLiteral("contables"));
        break;
    case 5:
        habilitar(QStringLiteral("utipaciente"));
        break;
    default:
        break;
    }
}

void elecpaci::abrir() {
    Espera espera;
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
    if (core::elecpacilisto == 1 && core::verificarbase()) abrir();
}

} // namespace provisional
