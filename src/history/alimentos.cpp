#include "history/alimentos.h"

namespace history {

alimentos::alimentos()
    : VentanaTrabajo(QStringLiteral("Alimentación")),
      guardar(nuevo<QPushButton>(QStringLiteral("guardar"), QStringLiteral("Guardar"))),
      cancelar(nuevo<QPushButton>(QStringLiteral("cancelar"), QStringLiteral("Cancelar"))) {
    // Both buttons close the window, which enables its opener again.
    for (QPushButton* boton : {guardar, cancelar})
        core::manejar(boton, &QPushButton::clicked, this, [this] { descargar(); });
}

void alimentos::cargar() {}

} // namespace history
