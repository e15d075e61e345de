#include "patients/listados.h"

#include "platform/dialogos.h"

#include <QClipboard>
#include <QGuiApplication>
#include <array>

namespace patients {

namespace {

namespace dialogos = platform::dialogos;

struct ModoCopia {
    bool rango; // the grid's selection, else every data row
    int columna;
    const char* unaFila; // range modes: the message for a single row
    const char* varias;
};

const std::array<ModoCopia, 6>& modosCopia() {
    static const std::array<ModoCopia, 6> modos{{
        {true, 9, "Se copió al portapapeles el número de celular seleccionado de la lista.",
         "Se copió al portapapeles los números de celulares seleccionados de la lista separados por una "
         "coma."},
        {false, 9, "",
         "Se copiaron al portapapeles todos los números de celulares de la lista separados por una coma."},
        {true, 8, "Se copió al portapapeles el número del teléfono fijo seleccionado de la lista.",
         "Se copió al portapapeles los números de los teléfonos fijos seleccionados de la lista separados "
         "por "
         "una coma."},
        {false, 8, "",
         "Se copiaron al portapapeles todos los números de teléfonos fijos de la lista separados por una "
         "coma."},
        {true, 15, "Se copió al portapapeles el email seleccionado de la lista.",
         "Se copiaron al portapapeles los email seleccionados de la lista separados por una coma para que "
         "puedan "
         "ser pegados en la casilla 'Destinatario' de su agente de correos."},
        {false, 15, "",
         "Se copiaron al portapapeles todos los email de la lista separados por una coma para que puedan ser "
         "pegados en la casilla 'Destinatario' de su agente de correos."},
    }};
    return modos;
}

} // namespace

void listados::copiar_Click() {
    const int indice = listacopia->indice();
    if (indice < 0 || indice >= int(modosCopia().size())) return;
    const ModoCopia& modo = modosCopia()[std::size_t(indice)];
    const int desde = modo.rango ? lista->primeraFilaSeleccionada() : 1;
    const int hasta = modo.rango ? lista->ultimaFilaSeleccionada() : lista->filas() - 1;
    QStringList valores;
    if (modo.columna < lista->columnas())
        for (int fila = std::max(desde, 1); fila <= hasta; ++fila) {
            const QString valor = lista->texto(fila, modo.columna).trimmed();
            if (!valor.isEmpty()) valores << valor;
        }
    QClipboard* portapapeles = QGuiApplication::clipboard();
    portapapeles->clear();
    portapapeles->setText(valores.join(QStringLiteral(", ")));
    const char* texto = modo.rango && desde == hasta ? modo.unaFila : modo.varias;
    dialogos::mensaje(QString::fromUtf8(texto), dialogos::Botones::Aceptar, dialogos::Icono::Informacion,
                      QStringLiteral("Listo!"));
}

} // namespace patients
