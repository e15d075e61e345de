#include "shell/publicidadweb.h"

#include "core/archivos_estacion.h"
#include "core/errores_ui.h"
#include "core/ubicacion.h"

#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

namespace {

QPixmap imagenAviso() {
    QPixmap imagen(950, 487);
    imagen.fill(QColor(0x1E, 0x5A, 0x96));
    QPainter pintor(&imagen);
    pintor.setPen(Qt::white);
    QFont fuente(QStringLiteral("Tahoma"), 40, QFont::Bold);
    pintor.setFont(fuente);
    pintor.drawText(QRect(0, 40, 950, 120), Qt::AlignCenter, QStringLiteral("Módulo Web"));
    fuente.setPointSize(18);
    fuente.setBold(false);
    pintor.setFont(fuente);
    pintor.drawText(QRect(60, 180, 830, 260), Qt::AlignCenter | Qt::TextWordWrap,
                    QStringLiteral("Agenda de turnos en línea: sus pacientes pueden solicitar turnos por "
                                   "Internet. Actívela para cada profesional desde la ventana Usuarios de la "
                                   "Configuración del Sistema."));
    return imagen;
}

} // namespace

publicidadweb::publicidadweb()
    : imagen(new QLabel(this)),
      novolveraver(new QCheckBox(QStringLiteral("No volver a mostrar este mensaje"), this)),
      aceptar(new QPushButton(QStringLiteral("Cerrar"), this)) {
    setWindowTitle(QStringLiteral("Módulo Web"));
    imagen->setObjectName(QStringLiteral("imagen"));
    imagen->setPixmap(core::imagenquecabe(imagenAviso(), QSize(40, 130)));
    novolveraver->setObjectName(QStringLiteral("novolveraver"));
    aceptar->setObjectName(QStringLiteral("aceptar"));
    connect(aceptar, &QPushButton::clicked, this, core::protegido([this] { aceptar_Click(); }));
    auto* pie = new QHBoxLayout;
    pie->addWidget(novolveraver);
    pie->addStretch();
    pie->addWidget(aceptar);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(imagen);
    disposicion->addLayout(pie);
    adjustSize();
}

void publicidadweb::aceptar_Click() {
    if (novolveraver->isChecked())
        core::escribirsetup(
            [](core::RegistroSetup& registro) { registro.avisowebvisto = QStringLiteral("5"); });
    descargar();
}

} // namespace shell
