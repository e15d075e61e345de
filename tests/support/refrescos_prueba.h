#pragma once

// Recording doubles of the windows whose lists a pick refills: each refresh asked for is kept, in
// order, as "listarlistas code patient relative" or "listarconsulta kind patient consultation".

#include "consultations/consultapaci.h"
#include "core/globales.h"
#include "core/ventanas.h"
#include "patients/pacientes.h"
#include "platform/db/registros.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace prueba {

inline std::vector<QString> refrescos;

class PacientesGrabador : public patients::pacientes {
public:
    void listarlistas(int codigo, int paciente, int familiar) override {
        refrescos.push_back(QStringLiteral("listarlistas %1 %2 %3").arg(codigo).arg(paciente).arg(familiar));
        if (codigo < 50) patients::pacientes::listarlistas(codigo, paciente, familiar);
    }
};

class ConsultaGrabadora : public consultations::consultapaci {
public:
    void listarconsulta(int tipoconsulta, int paciente, int consulta) override {
        refrescos.push_back(
            QStringLiteral("listarconsulta %1 %2 %3").arg(tipoconsulta).arg(paciente).arg(consulta));
    }
};

// The pathology rows, each "NroPaci/fami/idpatologia/cie10", in id order.
inline QStringList patologiasGuardadas() {
    QStringList filas;
    for (platform::db::Registros rs(
             core::conexion,
             QStringLiteral("SELECT * FROM [Antecedentes Perso - Fami - Patologias] ORDER BY id"));
         !rs.fin(); rs.moverSiguiente())
        filas << QStringLiteral("%1/%2/%3/%4")
                     .arg(rs["NroPaci"].aEntero())
                     .arg(rs["fami"].aEntero())
                     .arg(rs["idpatologia"].aEntero())
                     .arg(rs["cie10"].aEntero());
    return filas;
}

// From now on the patient and consultation windows are the recording doubles.
inline void grabarRefrescos() {
    core::fabricarComo<patients::pacientes, PacientesGrabador>();
    core::fabricarComo<consultations::consultapaci, ConsultaGrabadora>();
    refrescos.clear();
}

} // namespace prueba
