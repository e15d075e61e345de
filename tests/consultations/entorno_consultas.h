#pragma once

// Both engines: the record window of patient 25 ("Pérez, Ana", female) with an active professional
// who may add and delete consultations, and helpers that write consultations and items for it.

#include "consultations/consultapaci.h"
#include "consultations/listaconsultas.h"
#include "patients/entorno_ficha.h"
#include "platform/controles/grilla.h"

#include <QDateTime>

namespace prueba {

class EntornoConsultas : public FichaAbierta {
public:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(FichaAbierta::SetUp());
        fijar(QStringLiteral(
            "UPDATE [Lista Doctores] SET accesoagregarconsulta = -1, accesoeliminarconsulta = -1, "
            "bloquearmisconsultas = 0, prioridad = 0"));
    }

    void TearDown() override {
        FichaAbierta::TearDown();
        core::consultaactual = 0;
        core::consultamodificada = core::consultaeditable = 0;
    }

    static consultations::listaconsultas& lista() { return core::ventana<consultations::listaconsultas>(); }
    static consultations::consultapaci& consulta() { return core::ventana<consultations::consultapaci>(); }
    static platform::controles::Grilla& grilla() { return *lista().consultas; }

    // The consultation list opened from the record window, as the "Consultas" button opens it.
    static void abrirLista() { ficha().botconsul_Click(); }

    static int agregarConsulta(const QDateTime& fecha, int doctor, const Fila& otros = {}) {
        Fila fila{{"NroPaci", 25}, {"Fecha", fecha}, {"iddoctor", doctor}};
        for (const auto& [columna, valor] : otros)
            fila[columna] = valor;
        return agregar("Consultas", fila);
    }

    static int agregarItem(int consulta, int tipo, const Fila& otros = {}) {
        Fila fila{{"NroPaci", 25}, {"idconsulta", consulta}, {"tipoconsulta", tipo}};
        for (const auto& [columna, valor] : otros)
            fila[columna] = valor;
        return agregar("Consultas Items", fila);
    }

    static int agregarDoctor(const QString& nombre, const Fila& otros = {}) {
        Fila fila{{"NomDoc", nombre}, {"tipo", 0}, {"bloquearmisconsultas", 0}, {"prioridad", 0}};
        for (const auto& [columna, valor] : otros)
            fila[columna] = valor;
        return agregar("Lista Doctores", fila);
    }

    // The filter's entries as "text=datum".
    static QStringList entradas(const platform::controles::Combo& combo) {
        QStringList textos;
        for (int i = 0; i < combo.cantidad(); ++i)
            textos << combo.texto(i) + u'=' + QString::number(combo.datoItem(i));
        return textos;
    }

    // Column `columna` of the grid's data rows.
    static QStringList columna(int columna) {
        QStringList textos;
        for (int fila = 1; fila < grilla().filas(); ++fila)
            textos << grilla().texto(fila, columna);
        return textos;
    }
};

} // namespace prueba
