#pragma once

// Both engines: a program folder whose database is at the current schema, an active user with the
// patient rights, the locale es_AR, scripted dialogs, a fixed clock, and the record window.

#include "consultations/consultagine.h"
#include "core/fechaselec.h"
#include "history/antefami.h"
#include "history/antegene.h"
#include "history/antegine.h"
#include "patients/elecpaci.h"
#include "patients/pacientes.h"
#include "patients/pacientesalertas.h"
#include "platform/controles/lista.h"
#include "support/entorno_ventanas.h"

namespace prueba {

using patients::pacientes;
using platform::controles::Combo;

// 01/01/2025 10:30, a Wednesday.
inline const QDateTime kAhora(QDate(2025, 1, 1), QTime(10, 30));

class Ficha : public EntornoVentanas {
public:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EntornoVentanas::SetUp());
        usuario_ = agregar("Lista Doctores", {{"NomDoc", "Dra. Ficha"},
                                              {"accesocrearpaciente", -1},
                                              {"accesomodificarpaciente", -1},
                                              {"solopredefinido", 0}});
        usarUsuario(usuario_);
        core::conexion.ejecutar(
            QStringLiteral("UPDATE [Config] SET UltimoPaci = 100, numerohc = '41', prefijohc = 'HC-', "
                           "forzarguardarpaci = 0, forzarguion = 0, forzarnopuntos = 0"));
        pacientes::reloj = [] { return kAhora; };
        core::pacienteguardado = core::pacientenuevo = 0;
        core::puntospermitidos = 1;
    }

protected:
    void descargarVentanas() override {
        for (const char* v : {"pacientesalertas", "pacientes", "antegene", "antefami", "antegine",
                              "consultagine", "elecpaci", "fechaselec"})
            descargar(QString::fromUtf8(v));
    }

    void restablecer() override {
        pacientes::reloj = [] { return QDateTime::currentDateTime(); };
        core::pacienteguardado = core::pacientenuevo = core::puntospermitidos = 0;
        core::pacienteacargar = 0;
    }

public:
    // A coded-list item.
    static int item(const char* tabla, const QString& nombre, int prioridad = 0) {
        return agregar(tabla, {{"nombre", nombre}, {"prioridad", prioridad}});
    }

    // One value of the first row of `sql`.
    static Valor leer(const QString& sql, const char* columna) {
        Registros rs(core::conexion, sql);
        if (rs.fin()) return {};
        return rs[columna];
    }

    static pacientes& ficha() { return core::ventana<pacientes>(); }

    // The record window loaded with patient `nrohc`, as the open-patient steps do.
    static pacientes& abrir(int nrohc) {
        core::pacientenuevo = 0;
        core::pacienteacargar = nrohc;
        auto& f = ficha();
        f.cargapaciente();
        return f;
    }

    static void permiso(const char* columna, int valor) {
        core::conexion.ejecutar(
            QStringLiteral("UPDATE [Lista Doctores] SET %1 = ?").arg(QString::fromUtf8(columna)), {valor});
    }
};

} // namespace prueba
