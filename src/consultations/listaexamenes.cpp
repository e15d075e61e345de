#include "consultations/listaexamenes.h"

#include <QVBoxLayout>

namespace consultations {

listaexamenes::listaexamenes()
    : VentanaTrabajo(QStringLiteral("Exámenes")), lisdocto(nuevo<Combo>(QStringLiteral("lisdocto"))),
      eliminar(nuevo<QPushButton>(QStringLiteral("eliminar"), QStringLiteral("Eliminar Registro"))),
      lista(nuevo<Grilla>(QStringLiteral("lista"))),
      fravistaprevia(nuevo<QFrame>(QStringLiteral("fravistaprevia"))) {
    signosvitales =
        nuevo<QPushButton>(QStringLiteral("signosvitales"), QStringLiteral("Signos Vitales"), fravistaprevia);
    (new QVBoxLayout(fravistaprevia))->addWidget(signosvitales);
    signosvitales->setVisible(false);
}

void listaexamenes::listardoctoresficha() {}

void listaexamenes::cargaexamenes(std::int16_t) {}

} // namespace consultations
