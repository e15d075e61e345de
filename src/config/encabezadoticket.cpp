#include "config/encabezadoticket.h"

#include "platform/controles/texto_enriquecido.h"
#include "platform/db/registros.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace config {

encabezadoticket::encabezadoticket()
    : VentanaEncabezado({QStringLiteral("Encabezado de Tickets de Impresión"),
                         QStringLiteral("Configuración del Sistema - Encabezado de Ticket"),
                         QStringLiteral("Se presionó el botón Guardar para la ")}) {
    encabezadoticketcaja = cajaEncabezado(QStringLiteral("encabezadoticket"));
    crearBarra();
    seguirFoco(encabezadoticketcaja);

    auto* marco = new QGroupBox(QStringLiteral("Impresiones:"));
    auto* disposicion = new QGridLayout(marco);
    disposicion->addWidget(barra, 0, 0, 1, 2);
    disposicion->addWidget(
        rotulo(
            QStringLiteral(" Encabezado del Ticket del Recibo y Constancia de Turno: (Datos de la Clínica o "
                           "Consultorio)")),
        1, 0, 1, 2);
    disposicion->addWidget(encabezadoticketcaja, 2, 0);
    disposicion->addWidget(listaEtiquetas(QStringLiteral("Etiquetas sobre el Médico"), etiquetasMedico()), 2,
                           1);
    disposicion->addWidget(
        rotulo(QStringLiteral("(Al momento de imprimir un ticket, en el 'encabezado' se "
                              "reemplazarán las etiquetas usadas por sus datos equivalentes)")),
        3, 0, 1, 2);
    auto* propios = new QVBoxLayout;
    propios->addWidget(marco);
    armar(propios);
}

void encabezadoticket::vaciar() {
    encabezadoticketcaja->asignarTextoRtf({});
    cajaencabezadoactiva = encabezadoticketcaja;
}

void encabezadoticket::llenar(const platform::db::Registros& fila) {
    mostrarRtf(*encabezadoticketcaja, fila[QStringLiteral("encabezadoticket")]);
}

void encabezadoticket::escribir(platform::db::Registros& fila) {
    fila.asignar(QStringLiteral("encabezadoticket"), rtfDe(*encabezadoticketcaja));
}

} // namespace config
