#pragma once

// The all-agendas window over the day view's fixture: professionals with templates, and the window
// listed on a day and branch.

#include "agenda/agendastodas.h"
#include "agenda/entorno_agenda.h"
#include "core/fechaselec.h"
#include "platform/shell.h"

#include <QStringList>

namespace prueba {

class EntornoTodas : public EntornoAgenda {
protected:
    void SetUp() override {
        EntornoAgenda::SetUp();
        // Professionals by name unless a test says otherwise.
        core::ventana<agenda::agendas>().ordenarnom->setChecked(true);
        core::agendastodaslista = 1;
    }

    void TearDown() override {
        core::descargarVentanas<agenda::agendastodas, core::fechaselec>();
        core::registrarVentana(QString::fromUtf8(agenda::agendastodas::nombreVentana),
                               [] { return new agenda::agendastodas; });
        core::agendastodaslista = 0;
        platform::shell::usarApertura({});
        EntornoAgenda::TearDown();
    }

    // A professional of branch 1 working Mondays 09:00-12:00 and 15:00-17:00 in 20-minute slots.
    static int profesional(const QString& nombre, const Campos& campos = {}) {
        const int id = medico(nombre, campos);
        plantillaLunes(id);
        return id;
    }

    // The window on `dia` and branch `sucursal`, listed once.
    static agenda::agendastodas& todas(const QDate& dia = kLunes, int sucursal = 0) {
        auto& t = core::ventana<agenda::agendastodas>();
        core::agendastodaslista = 0;
        t.diafecha->setText(dia.toString(QStringLiteral("dd/MM/yyyy")));
        core::agendastodaslista = 1;
        if (t.sucursal->indice() == sucursal)
            t.listaragendas();
        else
            t.sucursal->asignarIndice(sucursal);
        return t;
    }

    // The names of the shown columns, left to right.
    static QStringList mostradas(const agenda::agendastodas& t) {
        QStringList nombres;
        std::vector<std::pair<int, QString>> porPosicion;
        for (int k = 1; k <= agenda::agendastodas::kColumnas; ++k)
            if (t.columnamostrada(k))
                porPosicion.emplace_back(t.lista[k]->x(), t.nomdocto[k]->text().trimmed());
        std::sort(porPosicion.begin(), porPosicion.end());
        for (const auto& [x, nombre] : porPosicion)
            nombres << nombre;
        return nombres;
    }

    // The column of a professional, 0 when none.
    static int columnaDe(const agenda::agendastodas& t, int doctor) {
        for (int k = 1; k <= agenda::agendastodas::kColumnas; ++k)
            if (t.nomdocto[k]->Tag == QString::number(doctor)) return k;
        return 0;
    }

    // Each data row as "time|patient|id|kind|row data".
    static QStringList filas(const platform::controles::Grilla& g) {
        QStringList lineas;
        for (int r = 1; r < g.filas(); ++r)
            lineas << QStringList{g.texto(r, 1), g.texto(r, 2), g.texto(r, 3), g.texto(r, 4),
                                  QString::number(g.datoFila(r))}
                          .join(u'|');
        return lineas;
    }
};

} // namespace prueba
