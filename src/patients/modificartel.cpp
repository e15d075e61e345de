#include "patients/modificartel.h"

#include "core/construccion.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "patients/elecpaci.h"
#include "platform/controles/limite_texto.h"
#include "platform/db/registros.h"
#include "shell/sistema_apertura.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace patients {

using core::crear;

namespace {

constexpr int kFilasAmplio = 13;
constexpr int kFilasReducido = 20;

} // namespace

modificartel::modificartel() {
    setWindowTitle(QStringLiteral("Actualiza el Teléfono Celular y el Email del paciente"));
    auto* formulario = new QFormLayout(this);
    formulario->addRow(QStringLiteral("Paciente: "), nompaci = crear<QLabel>(QStringLiteral("nompaci")));
    formulario->addRow(QStringLiteral("Doc. Identidad: "),
                       dnipaci = crear<QLabel>(QStringLiteral("dnipaci")));
    formulario->addRow(QStringLiteral("Tel. Celular:"), telcel = crear<QLineEdit>(QStringLiteral("telcel")));
    formulario->addRow(QStringLiteral("E-Mail:"), email = crear<QLineEdit>(QStringLiteral("email")));
    platform::controles::limitarTexto(telcel, 30);
    platform::controles::limitarTexto(email, 100);
    auto* botones = new QHBoxLayout;
    botones->addWidget(guardar = crear<QPushButton>(QStringLiteral("guardar"), QStringLiteral("Guardar")));
    botones->addWidget(cancelar = crear<QPushButton>(QStringLiteral("cancelar"), QStringLiteral("Cancelar")));
    formulario->addRow(botones);
    core::manejar(guardar, &QPushButton::clicked, this, [this] { guardar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { cancelar_Click(); });
}

void modificartel::Form_Unload() {
    elecpaci::habilitarelector(true);
}

void modificartel::enmascarar() {
    enmascarado_ = true;
    for (QLineEdit* caja : {telcel, email}) {
        caja->clear();
        caja->setEchoMode(QLineEdit::Password);
        caja->setReadOnly(true);
    }
}

void modificartel::cancelar_Click() {
    descargar();
}

void modificartel::guardar_Click() {
    if (!core::verificarbase()) return;
    // The same right as the record window's save of a stored patient.
    if (!shell::apertura::permitido(QStringLiteral("accesomodificarpaciente"))) return;
    auto& elector = core::ventana<elecpaci>();
    const std::int32_t nrohc = elector.pacienteelegido();
    if (!enmascarado_) {
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = ") +
                                       QString::number(nrohc));
        rs.asignar(QStringLiteral("TelCelular"), telcel->text().trimmed());
        rs.asignar(QStringLiteral("Email"), email->text().trimmed());
        rs.actualizar();
    }
    descargar();

    elector.abrir();
    platform::controles::Grilla& lista = *elector.listapaci;
    for (int fila = 1; fila < lista.filas(); ++fila) {
        if (lista.texto(fila, 0).trimmed().toInt() != nrohc) continue;
        lista.asignarFila(fila);
        lista.asignarFilaSel(fila);
        lista.asignarColumna(0);
        lista.asignarColumnaSel(5);
        elector.verordenpendientepaci();
        const int limite = elector.opcionampli->isChecked() ? kFilasAmplio : kFilasReducido;
        if (lista.filas() > limite) lista.asignarFilaSuperior(fila);
        return;
    }
}

} // namespace patients
