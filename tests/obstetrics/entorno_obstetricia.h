#pragma once

// Both engines: the patient record window with patient 25 loaded (tests/patients), the obstetric
// record's clock fixed, and pregnancies of that patient made row by row.

#include "core/archivos_estacion.h"
#include "core/fechas.h"
#include "obstetrics/fichaobs.h"
#include "obstetrics/nuevoemba.h"
#include "patients/entorno_ficha.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "platform/controles/pestanas.h"
#include "platform/db/motor.h"
#include "support/base_prueba.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace prueba {

using obstetrics::fichaobs;

class EntornoObstetricia : public FichaAbierta {
public:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(FichaAbierta::SetUp());
        fijarHoy(QDate(2024, 3, 15));
    }

    void TearDown() override {
        fichaobs::reloj = [] { return QDate::currentDate(); };
        FichaAbierta::TearDown();
    }

    static void fijarHoy(const QDate& hoy) {
        fichaobs::reloj = [hoy] { return hoy; };
    }

    // A pregnancy of patient 25 as a new one is stored, with `otros` over it.
    static void embarazo(int nro, const Fila& otros = {}) {
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Pacientes Embarazos] WHERE NroPaci = 0"));
        rs.agregarNuevo();
        Fila fila{
            {"NroPaci", 25}, {"NroEmba", nro}, {"FinEmba", 0}, {"FUM", QDate(2024, 1, 1)}, {"CantiFeto", 1}};
        for (const auto& [columna, valor] : otros)
            fila[columna] = valor;
        for (const auto& [columna, valor] : fila)
            rs.asignar(columna, valor);
        rs.actualizar();
    }

    // The record opened by the patient window's "Obstetricia" button.
    static fichaobs& abrir() {
        ficha().examenes_Click(12);
        auto* v = core::cargada<fichaobs>();
        if (v == nullptr) {
            for (const auto& m : dialogos::mostrados())
                ADD_FAILURE() << m.titulo.toStdString() << " | " << m.texto.toStdString();
            throw std::runtime_error("the obstetric record did not open");
        }
        return *v;
    }

    static Valor leerPaciente(const char* columna) {
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = 25"));
        rs.moverUltimo();
        return rs[columna];
    }

    // The database check fails while this lives: the workstation settings name a missing file.
    class BaseInutilizable {
    public:
        BaseInutilizable() {
            QFile ruta(core::rutaruta());
            EXPECT_TRUE(ruta.open(QIODevice::ReadOnly));
            antes_ = ruta.readAll();
            core::escribirruta([](core::RegistroRuta& r) {
                r.pccliente = -1;
                r.sqlserveron = 0;
                r.rutabasered = QStringLiteral("/no/existe/");
            });
        }
        ~BaseInutilizable() {
            QFile ruta(core::rutaruta());
            if (ruta.open(QIODevice::WriteOnly)) ruta.write(antes_);
            ruta.close();
            core::leerred();
        }
        BaseInutilizable(const BaseInutilizable&) = delete;
        BaseInutilizable& operator=(const BaseInutilizable&) = delete;

    private:
        QByteArray antes_;
    };
};

} // namespace prueba
