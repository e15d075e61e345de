#pragma once

// Both engines: patient 25 (born 05/03/2020) open in the record window, the vaccine lists below
// with some records, and the card opened from the record window.
//
// Official: BCG (priority 5, one dose at 24 months), Antipolio (one dose at 2 months, two records),
// Hepatitis B (doses at 0, 2 and 18 months, doses 1 and 3 recorded). Special: Gripe (two records),
// Varicela (none). Other: none.

#include "history/entorno_pediatria.h"
#include "history/vacunas.h"
#include "platform/controles/grilla.h"

#include <QDateTime>
#include <QHeaderView>

namespace prueba {

class CarnetVacunas : public RegistroPediatrico {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(RegistroPediatrico::SetUp());
        bcg_ = vacuna("BCG", 0, 5, {24});
        antipolio_ = vacuna("Antipolio", 0, 0, {2});
        hepatitis_ = vacuna("Hepatitis B", 0, 0, {0, 2, 18});
        gripe_ = vacuna("Gripe", 1, 0, {});
        varicela_ = vacuna("Varicela", 1, 0, {});
        registro(antipolio_, 1, QDate(2020, 5, 5), QStringLiteral("vieja"));
        antipolioNuevo_ = registro(antipolio_, 1, QDate(2020, 5, 6), QStringLiteral(" Nueva "));
        hepatitis1_ = registro(hepatitis_, 1, QDate(2020, 3, 5), Valor());
        hepatitis3_ = registro(hepatitis_, 3, QDate(2021, 9, 10), QStringLiteral("Brazo <b>&\r\nsin fiebre"));
        registro(gripe_, 3, QDate(2022, 4, 1), QStringLiteral("primera"));
        gripeNueva_ = registro(gripe_, 0, QDate(2023, 4, 1), QStringLiteral("   "));
    }

    static int vacuna(const char* nombre, int tipo, int prioridad, std::initializer_list<int> edades) {
        Fila fila{{"Vacuna", QStringLiteral("  %1 ").arg(QString::fromUtf8(nombre))},
                  {"Tipo", tipo},
                  {"prioridad", prioridad},
                  {"NroDosis", static_cast<int>(edades.size())}};
        int dosis = 0;
        for (int meses : edades)
            fila[QStringLiteral("Edad%1").arg(++dosis)] = meses;
        return agregar("Lista Vacunas", fila);
    }
    static int registro(int idvacuna, int dosis, const QDate& fecha, const Valor& observaciones,
                        int paciente = 25) {
        return agregar("Pacientes Vacunas", {{"NroPaci", paciente},
                                             {"idvacuna", idvacuna},
                                             {"dosis", dosis},
                                             {"fecha", QDateTime(fecha, QTime(0, 0))},
                                             {"observaciones", observaciones}});
    }

    static history::vacunas& carnet() {
        ficha().vacun_Click();
        auto* v = core::cargada<history::vacunas>();
        EXPECT_NE(v, nullptr);
        return *v;
    }
    // The grid's data rows, cells joined by "|".
    static QStringList filas(const history::vacunas& v) {
        QStringList filas;
        for (int fila = 1; fila < v.lista->filas(); ++fila) {
            QStringList celdas;
            for (int columna = 0; columna < v.lista->columnas(); ++columna)
                celdas << v.lista->texto(fila, columna);
            filas << celdas.join(u'|');
        }
        return filas;
    }
    static void clicEncabezado(history::vacunas& v, int columna) {
        emit v.lista->horizontalHeader()->sectionClicked(columna);
    }

    int bcg_ = 0, antipolio_ = 0, hepatitis_ = 0, gripe_ = 0, varicela_ = 0;
    int antipolioNuevo_ = 0, hepatitis1_ = 0, hepatitis3_ = 0, gripeNueva_ = 0;
};

} // namespace prueba
