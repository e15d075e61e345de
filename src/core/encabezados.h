#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class QTextEdit;

// The branch headers of the printouts: the templates of the active branch's row of `Sucursales`
// with their placeholders filled, stored as RTF in the one row of `Imprimir`. Database errors go
// to the calling printing window.
namespace core {

// 1 when the active branch prints its header picture, else 0.
std::int16_t usaencabezadoimagen();

// `encabezadogeneral` / `encabezadoticket` → `impriencabezadogeneral`, with the doctor's values.
void armarencabezadogeneral();
void armarencabezadoticket();
// `encabezadopaciente` → `impriencabezadopaciente`, with the doctor's and the open patient's values.
void armarencabezadopaciente();

// The open patient as the patient record window shows it, untrimmed.
struct PacienteEncabezado {
    QString apellido, apellido2, nombres, sexo, dni, fecnac, hc, numehistoria, telcel, telpar, domicilio,
        cobertura, nuafiliado;
};
// The patient record window gives its fields through this; without it every value is empty.
void fijarpacienteencabezado(std::function<PacienteEncabezado()> fuente);

// The hidden rich-text box that the header builders and the composers of reminders and documents
// share; it holds the last header built. Owned by core until the main window takes it as its child.
QTextEdit& campoetiqueta();

} // namespace core
