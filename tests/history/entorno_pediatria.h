#pragma once

// Both engines: patient 25 (born 05/03/2020) open in the record window, the report designs of the
// program for the printouts, and what the last printout wrote.

#include "patients/entorno_ficha.h"
#include "platform/informes/informe.h"

namespace prueba {

inline const QString kAbreImpreso = QStringLiteral("<html><body><font face='Verdana' size=2>");
inline const QString kCierraImpreso = QStringLiteral("</font></body></html>");

class RegistroPediatrico : public FichaAbierta {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(FichaAbierta::SetUp());
        platform::informes::Informe::fijarCarpetaPredeterminada(
            QStringLiteral(ORBELIA_DATOS_PRUEBA "/../../assets/informes"));
    }
    void TearDown() override {
        platform::informes::Informe::fijarCarpetaPredeterminada({});
        FichaAbierta::TearDown();
    }
    // The last printout's document.
    static QString documento() {
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Imprimir]"));
        rs.moverUltimo();
        return rs["imprihc"].aTexto();
    }
    static Registros filas(const char* tabla) {
        return Registros(
            core::conexion,
            QStringLiteral("SELECT * FROM [%1] WHERE NroPaci = 25").arg(QString::fromUtf8(tabla)));
    }
};

} // namespace prueba
