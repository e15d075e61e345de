#include "patients/pacientesalertas.h"

#include "core/construccion.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace patients {

pacientesalertas::pacientesalertas() {
    setWindowTitle(QStringLiteral("Alertas del Paciente!!"));
    alertas = core::crear<QPlainTextEdit>(QStringLiteral("alertas"));
    alertas->setReadOnly(true);
    alertas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont letra = alertas->font();
    letra.setBold(true);
    letra.setPointSize(12);
    alertas->setFont(letra);
    alertas->setStyleSheet(QStringLiteral("QPlainTextEdit { color: red; background-color: #ffffe1; }"));
    alertas->setMinimumSize(360, 160);
    aceptar = core::crear<QPushButton>(QStringLiteral("aceptar"), QStringLiteral("Aceptar"));
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(alertas);
    disposicion->addWidget(aceptar, 0, Qt::AlignHCenter);
    core::manejar(aceptar, &QPushButton::clicked, this, [this] { aceptar_Click(); });
}

void pacientesalertas::aceptar_Click() {
    descargar();
}

} // namespace patients
