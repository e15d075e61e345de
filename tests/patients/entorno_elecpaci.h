#pragma once

// Both engines: a program folder at the current schema with an active user, the locale es_AR, a
// fixed clock, and the patient chooser with the windows around it.

#include "agenda/agendanuevoturno.h"
#include "agenda/agendas.h"
#include "agenda/resulbusque.h"
#include "billing/contables.h"
#include "core/ajustes.h"
#include "icu/utipaciente.h"
#include "patients/elecpaci.h"
#include "patients/modificartel.h"
#include "patients/nuevopaci.h"
#include "patients/pacientes.h"
#include "patients/pacientesredu.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "support/entorno_ventanas.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace prueba {

using patients::elecpaci;

inline const QString kAtencion = QStringLiteral("Atención...");

class Elector : public EntornoVentanas {
public:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EntornoVentanas::SetUp());
        core::carpetadatos = carpeta();
        QDir(carpeta()).mkpath(QStringLiteral("Imagenes/Estudios"));
        QDir(carpeta()).mkpath(QStringLiteral("Imagenes/Fotos"));
        usuario_ = agregar("Lista Doctores", {{"NomDoc", "Dra. Elige"},
                                              {"accesocrearpaciente", -1},
                                              {"accesoeliminarpaciente", -1},
                                              {"accesomodificarpaciente", -1},
                                              {"accesoordenes", -1}});
        core::escribirsetup([this](core::RegistroSetup& r) {
            r.idusuarioactivo = usuario_;
            r.infoadicional = 0;
        });
        elecpaci::reloj = [] { return QDateTime(QDate(2025, 1, 1), QTime(10, 30)); };
        elecpaci::modoelecpaci = 0;
        elecpaci::elecpacilisto = 0;
        core::refrescaragenda = 1;
    }

protected:
    void descargarVentanas() override {
        for (const char* ventana :
             {"modificartel", "nuevopaci", "resulbusque", "elecpaci", "pacientes", "pacientesredu",
              "agendanuevoturno", "agendas", "contables", "utipaciente", "fechaselec"})
            descargar(QString::fromUtf8(ventana));
    }

    void restablecer() override {
        elecpaci::reloj = [] { return QDateTime::currentDateTime(); };
    }

public:
    // A patient with number `nrohc`, active, born 31/12/9999 unless said otherwise.
    static void paciente(int nrohc, const QString& apellido, const QString& nombres, Fila resto = {}) {
        resto.emplace(QStringLiteral("NroHC"), nrohc);
        resto.emplace(QStringLiteral("Apellido"), apellido);
        resto.emplace(QStringLiteral("Nombres"), nombres);
        resto.emplace(QStringLiteral("pacienteinactivo"), 0);
        resto.emplace(QStringLiteral("FeNac"), QDateTime(QDate(9999, 12, 31), QTime(0, 0)));
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = -1"));
        rs.agregarNuevo();
        for (const auto& [columna, valor] : resto)
            rs.asignar(columna, valor);
        rs.actualizar();
    }

    static void ejecutar(const QString& sql) { core::conexion.ejecutar(sql); }
    static void usuarioConfig(const QString& asignacion) {
        ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET %1").arg(asignacion));
    }
    static void config(const QString& asignacion) {
        ejecutar(QStringLiteral("UPDATE [Config] SET %1").arg(asignacion));
    }

    // The chooser opened by the common opening in `modo`, for opener `abridor`.
    static elecpaci& abrirElector(std::int16_t modo = 1, core::Ventana* abridor = nullptr) {
        return *elecpaci::abrirelecpaci(modo, abridor);
    }
    static elecpaci& elector() { return core::ventana<elecpaci>(); }

    // The names (column 2) the grid lists.
    static QStringList nombres(const elecpaci& v) {
        QStringList lista;
        for (int fila = 1; fila < v.listapaci->filas(); ++fila)
            lista << v.listapaci->texto(fila, 2);
        return lista;
    }

    static void elegirFila(elecpaci& v, int fila) {
        v.listapaci->asignarFila(fila);
        v.listapaci->asignarColumna(0);
        v.listapaci->asignarFilaSel(fila);
        v.listapaci->asignarColumnaSel(5);
    }

    // Selects the row whose key is `nrohc`.
    static void elegirPaciente(elecpaci& v, int nrohc) {
        for (int fila = 1; fila < v.listapaci->filas(); ++fila)
            if (v.listapaci->texto(fila, 0).toInt() == nrohc) return elegirFila(v, fila);
        ADD_FAILURE() << "no row for " << nrohc;
    }

    static bool cargada(const char* nombre) { return core::ventanas().existe(QString::fromUtf8(nombre)); }
};

} // namespace prueba
