#include "consultations/cie10.h"

#include "platform/error.h"

namespace consultations {

cie10::cie10() {
    setWindowTitle(QStringLiteral("Clasificación Internacional de Enfermedades - Décima Revisión (CIE-10)"));
}

cie10& ventanascie10(int elemento) {
    if (elemento < 0 || elemento > 1)
        throw platform::Error(9, QStringLiteral("Subíndice fuera del intervalo"));
    const QString nombre = QString::fromUtf8(cie10::nombreVentana) + QString::number(elemento + 1);
    if (!core::ventanas().registrada(nombre)) core::registrarVentana(nombre, [] { return new cie10; });
    return dynamic_cast<cie10&>(core::ventanas().ventana(nombre));
}

} // namespace consultations
