#include "agenda/nuevoagenda.h"

#include "agenda/agendatele.h"
#include "core/construccion.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "platform/controles/limite_texto.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>

namespace agenda {

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;

const QString kYaNoExiste =
    QStringLiteral("Este Registro ya No existe, debe haber sido eliminado por otro usuario.");

// A typed character a phone box takes: a digit or backspace. Keys that type nothing pass.
bool teclaDeTelefono(const QKeyEvent& tecla) {
    const QString texto = tecla.text();
    if (texto.isEmpty()) return true;
    const QChar c = texto.at(0);
    if (c == u'\x7f') return true; // Delete edits, it types nothing
    return (c >= u'0' && c <= u'9') || c == u'\b';
}

} // namespace

nuevoagenda::nuevoagenda() : VentanaTrabajo(QStringLiteral("Datos para ingresar en la Agenda")) {
    nuevo<QLabel>(QStringLiteral("Label1"), QStringLiteral("Apellido:"));
    ape = nuevo<QLineEdit>(QStringLiteral("ape"));
    nuevo<QLabel>(QStringLiteral("Label2"), QStringLiteral("Nombre:"));
    nom = nuevo<QLineEdit>(QStringLiteral("nom"));
    nuevo<QLabel>(QStringLiteral("Label3"), QStringLiteral("Teléfono 1:"));
    tel1 = nuevo<QLineEdit>(QStringLiteral("tel1"));
    nuevo<QLabel>(QStringLiteral("Label4"), QStringLiteral("Teléfono 2:"));
    tel2 = nuevo<QLineEdit>(QStringLiteral("tel2"));
    nuevo<QLabel>(QStringLiteral("Label5"), QStringLiteral("Dirección:"));
    dom = nuevo<QLineEdit>(QStringLiteral("dom"));
    guardar = nuevo<QPushButton>(QStringLiteral("guardar"), QStringLiteral("Guardar"));
    cancelar = nuevo<QPushButton>(QStringLiteral("cancelar"), QStringLiteral("Cancelar"));
    platform::controles::limitarTexto(ape, 30);
    platform::controles::limitarTexto(nom, 30);
    platform::controles::limitarTexto(tel1, 20);
    platform::controles::limitarTexto(tel2, 20);
    platform::controles::limitarTexto(dom, 50);
    tel1->installEventFilter(this);
    tel2->installEventFilter(this);
    core::manejar(guardar, &QPushButton::clicked, this, [this] { guardar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { descargar(); });
}

void nuevoagenda::guardar_Click() {
    if (!core::verificarbase()) return;
    if (ape->text().trimmed().isEmpty() || nom->text().trimmed().isEmpty() ||
        (tel1->text() + tel2->text()).trimmed().isEmpty()) {
        dialogos::mensaje(QStringLiteral("Debe ingresar Apellido, Nombre y algún Teléfono"),
                          dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Aviso..."));
        ape->setFocus();
        return;
    }
    Registros rs;
    if (contactonuevo == -1) {
        rs.abrir(core::conexion, QStringLiteral("SELECT * FROM [Agenda Telefonica] WHERE id = 0"));
        rs.agregarNuevo();
    } else {
        rs.abrir(core::conexion, QStringLiteral("SELECT * FROM [Agenda Telefonica] WHERE id = ?"),
                 {core::ventana<agendatele>().idSeleccionado()});
        if (rs.fin()) {
            dialogos::mensaje(kYaNoExiste, dialogos::Botones::Aceptar, dialogos::Icono::Critico,
                              QStringLiteral("Atención..."));
            return;
        }
    }
    rs.asignar(QStringLiteral("Ape"), ape->text().trimmed());
    rs.asignar(QStringLiteral("Nom"), nom->text().trimmed());
    rs.asignar(QStringLiteral("Te1"), tel1->text().trimmed());
    rs.asignar(QStringLiteral("Te2"), tel2->text().trimmed());
    rs.asignar(QStringLiteral("Direccion"), dom->text().trimmed());
    rs.actualizar();
    core::ventana<agendatele>().listaragenda();
    descargar();
}

bool nuevoagenda::eventFilter(QObject* objeto, QEvent* evento) {
    if ((objeto == tel1 || objeto == tel2) && evento->type() == QEvent::KeyPress &&
        !teclaDeTelefono(*static_cast<QKeyEvent*>(evento)))
        return true;
    return VentanaTrabajo::eventFilter(objeto, evento);
}

} // namespace agenda
