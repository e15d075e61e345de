#include "obstetrics/teremba.h"

namespace obstetrics {

teremba::teremba()
    : VentanaTrabajo(QStringLiteral("Datos del Parto y del Recien Nacido")),
      partoatendidopor(nuevo<Combo>(QStringLiteral("partoatendidopor"))),
      neonatoatendidopor(nuevo<Combo>(QStringLiteral("neonatoatendidopor"))),
      anticoncepmetodo(nuevo<Combo>(QStringLiteral("anticoncepmetodo"))),
      edadmadre(nuevo<QLabel>(QStringLiteral("edadmadre"))) {
    for (Combo* lista : {partoatendidopor, neonatoatendidopor, anticoncepmetodo})
        lista->agregar({});
}

void teremba::cargarfinembarazo() {}

} // namespace obstetrics
