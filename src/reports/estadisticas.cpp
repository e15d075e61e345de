#include "reports/estadisticas.h"
#include "platform/controles/limite_texto.h"

namespace reports {

using core::llenarFijas;
using core::llenarProfesionales;
using core::numeros;
using platform::controles::Combo;
using platform::controles::Grilla;
using platform::controles::Lista;

estadisticas::estadisticas()
    : VentanaTrabajo(QStringLiteral("Reportes")),
      consultasentre(nuevo<QLineEdit>(QStringLiteral("consultasentre"))),
      consultasy(nuevo<QLineEdit>(QStringLiteral("consultasy"))),
      horadesde(nuevo<Combo>(QStringLiteral("horadesde"))),
      minudesde(nuevo<Combo>(QStringLiteral("minudesde"))),
      horahasta(nuevo<Combo>(QStringLiteral("horahasta"))),
      minuhasta(nuevo<Combo>(QStringLiteral("minuhasta"))), sexo(nuevo<Combo>(QStringLiteral("sexo"))),
      embarazo(nuevo<Combo>(QStringLiteral("embarazo"))), lisdocto(nuevo<Combo>(QStringLiteral("lisdocto"))),
      Label4(nuevo<QLabel>(QStringLiteral("Label4"), QStringLiteral("Nº xxx:"))),
      usarcie10(nuevo<QCheckBox>(QStringLiteral("usarcie10"), QStringLiteral("Usar CIE-10"))) {
    for (QLineEdit* fecha : {consultasentre, consultasy})
        platform::controles::limitarTexto(fecha, 10);
    for (Combo* hora : {horadesde, horahasta})
        llenarFijas(*hora, numeros(0, 23, 2));
    for (Combo* minuto : {minudesde, minuhasta})
        llenarFijas(*minuto, numeros(0, 59, 2));
    llenarFijas(*sexo, {QStringLiteral("Ambos"), QStringLiteral("Mujer"), QStringLiteral("Hombre")});
    llenarFijas(*embarazo, {QStringLiteral("No importa"), QStringLiteral("Si"), QStringLiteral("No")});
}

void estadisticas::listardoctorestadisticas() {
    llenarProfesionales(*lisdocto, QStringLiteral("<Todos los Médicos>"),
                        QStringLiteral("<Médico sin Identificar>"));
}

} // namespace reports
