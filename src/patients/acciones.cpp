#include "patients/acciones.h"

#include <array>

namespace patients {

QString quitarespacioscelular(const QString& telcel) {
    QString numero = telcel.trimmed();
    if (numero.isEmpty()) return telcel;
    for (const char* quitado : {"+", " ", "(", ")", "-"})
        numero.remove(QString::fromLatin1(quitado));
    for (int vez = 0; vez < 2; ++vez)
        if (numero.startsWith(u'0')) numero = numero.mid(1, 30);
    return numero.left(30);
}

QString tituloabmsitem(int indice) {
    static const std::array<const char*, 12> kTitulos{"Coberturas Médicas",
                                                      "Tipo de Documento de Identidad",
                                                      "Ocupación",
                                                      "Relación con el Paciente",
                                                      "Ocupación",
                                                      "Ocupación",
                                                      "Estado Civil",
                                                      "Etnia",
                                                      "Ciudad",
                                                      "Provincia / Departamento",
                                                      "País",
                                                      "Estatus en el país"};
    if (indice < 1 || indice > 12) return {};
    return QString::fromUtf8(kTitulos.at(static_cast<std::size_t>(indice - 1)));
}

} // namespace patients
