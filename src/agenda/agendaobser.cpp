#include "agenda/agendaobser.h"

#include "agenda/agendas.h"
#include "agenda/turnos_sentencias.h"
#include "core/archivos_estacion.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "platform/controles/multilinea.h"
#include "platform/dialogos.h"

#include <QTextCursor>

namespace agenda {

namespace dialogos = platform::dialogos;

agendaobser::agendaobser() : VentanaTrabajo(QStringLiteral("Observaciones del Turno")) {
    nuevo<QLabel>(QStringLiteral("Label1"), QStringLiteral("Fecha: "));
    fecha = nuevo<QLabel>(QStringLiteral("fecha"));
    nuevo<QLabel>(QStringLiteral("Label2"), QStringLiteral("Hora: "));
    hora = nuevo<QLabel>(QStringLiteral("hora"));
    nuevo<QLabel>(QStringLiteral("Label3"), QStringLiteral("Paciente: "));
    paciente = nuevo<QLabel>(QStringLiteral("paciente"));
    nuevo<QLabel>(QStringLiteral("Label4"), QStringLiteral("Médico: "));
    doctor = nuevo<QLabel>(QStringLiteral("doctor"));
    auto* linea = nuevo<QFrame>(QStringLiteral("Line1"));
    linea->setFrameShape(QFrame::HLine);
    nuevo<QLabel>(QStringLiteral("Label5"), QStringLiteral("Observaciones: "));
    observacionestur = nuevo<QPlainTextEdit>(QStringLiteral("observacionestur"));
    observacionestur->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    observacionestur->setMinimumSize(300, 90);
    aceptar = nuevo<QPushButton>(QStringLiteral("aceptar"), QStringLiteral("Aceptar"));
    cancelar = nuevo<QPushButton>(QStringLiteral("cancelar"), QStringLiteral("Cancelar"));
    // The limit counts each line break as stored, two characters.
    connect(observacionestur, &QPlainTextEdit::textChanged, this, [this] {
        QString texto = platform::controles::textoMultilinea(*observacionestur);
        if (texto.size() <= kLargoObservacion) return;
        texto.truncate(kLargoObservacion);
        if (texto.endsWith(u'\r')) texto.chop(1);
        platform::controles::mostrarMultilinea(*observacionestur, texto);
        observacionestur->moveCursor(QTextCursor::End);
    });
    setTabOrder(observacionestur, aceptar);
    core::manejar(aceptar, &QPushButton::clicked, this, [this] { aceptar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { cancelar_Click(); });
}

void agendaobser::aceptar_Click() {
    if (!core::verificarbase() || !fila_) return;
    try {
        platform::db::Registros turno = turnos::leer(fila_->idTurno());
        if (turno.fin()) {
            dialogos::mensaje(
                QStringLiteral("Este Turno ya No existe, debe haber sido eliminado por otro usuario."),
                dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Atención..."));
            fila_->releer();
            descargar();
            return;
        }
        // Spaces only: the line breaks inside and around the text are the user's.
        const QString texto = core::recortarespacios(platform::controles::textoMultilinea(*observacionestur));
        turno.moverUltimo();
        turno.asignar(QStringLiteral("observacionestur"), texto);
        turno.actualizar();
        fila_->asignarObservacion(texto);
    } catch (const std::exception& error) {
        core::mostrarError(core::comoError(error));
        return;
    }
    descargar();
}

void agendaobser::cancelar_Click() {
    descargar();
}

void agendaobser::Form_Unload() {
    core::refrescaragenda = 1;
}

} // namespace agenda
