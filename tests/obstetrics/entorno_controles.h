#pragma once

// Both engines: the obstetric record of patient 25 with pregnancy 1 (F.U.M. 01/01/2024, today
// 15/03/2024), and maternal controls of it stored row by row.

#include "obstetrics/entorno_obstetricia.h"

#include <QDateTime>

namespace prueba {

class ControlesMaternos : public EntornoObstetricia {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EntornoObstetricia::SetUp());
        embarazo(1);
    }

    // A control of pregnancy `nroemba` on `fecha`, every number 0 unless `otros` says otherwise.
    static int control(const QDate& fecha, const Fila& otros = {}, int nroemba = 1) {
        Fila fila{{"NroPaci", 25},
                  {"NroEmba", nroemba},
                  {"Fecha", QDateTime(fecha, QTime(0, 0))},
                  {"MoviFeta", 0},
                  {"Edema", 0}};
        for (const char* columna : {"AltuUter", "pesoactual", "PesoGana", "latidosfetales", "Sistolica",
                                    "Diastolica", "fr", "pulso", "temperatura", "DinaUter"})
            fila[QString::fromUtf8(columna)] = 0;
        for (const auto& [columna, valor] : otros)
            fila[columna] = valor;
        return agregar("Pacientes Control Materno", fila);
    }

    // The record on its maternal-controls tab.
    static fichaobs& abrirControles() {
        fichaobs& f = abrir();
        f.listab->asignarPestanaActual(2);
        return f;
    }

    // Column `columna` of every data row.
    static QStringList columna(const fichaobs& f, int columna) {
        QStringList textos;
        for (int fila = 1; fila < f.listam->filas(); ++fila)
            textos << f.listam->texto(fila, columna);
        return textos;
    }

    static Registros guardados() {
        return Registros(
            core::conexion,
            QStringLiteral("SELECT * FROM [Pacientes Control Materno] WHERE NroPaci = 25 ORDER BY id"));
    }

    static bool editando(const fichaobs& f) {
        return f.frame12->isVisibleTo(&f) && !f.frame11->isVisibleTo(&f);
    }
};

} // namespace prueba
