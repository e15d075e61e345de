#pragma once

// Both engines: a program folder at the current schema with a few patients, their insurers, cities,
// pregnancies and appointments, the active user's row, the locale es_AR, the real report designs,
// and the patient listing opened as the main window opens it.

#include "core/impresion.h"
#include "core/verificacion.h"
#include "patients/listados.h"
#include "platform/controles/grilla.h"
#include "platform/informes/informe.h"
#include "shell/sistema_apertura.h"
#include "support/entorno_ventanas.h"

#include <QDate>

inline void PrintTo(const QStringList& textos, std::ostream* os) {
    *os << '[' << textos.join(QStringLiteral("|")).toStdString() << ']';
}

namespace prueba {

using patients::listados;

class EntornoListados : public EntornoVentanas {
public:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EntornoVentanas::SetUp());
        platform::informes::Informe::fijarCarpetaPredeterminada(qEnvironmentVariable("ORBELIA_PROGRAMA") +
                                                                QStringLiteral("/informes"));
        usuario_ = agregar("Lista Doctores", {{"NomDoc", "Dra. Listado"},
                                              {"tipo", 0},
                                              {"accesohistoconsul", -1},
                                              {"accesoparcialpaciente", 0},
                                              {"verotrasconsultas", -1}});
        usarUsuario(usuario_);
    }

protected:
    void descargarVentanas() override {
        for (const char* ventana :
             {"listados", "ventanavisor4", "ventanavisor7", "fechaselec", "pacientes", "pacientesredu"})
            descargar(QString::fromUtf8(ventana));
    }

    void restablecer() override {
        core::reporteactual.reset();
        platform::informes::Informe::fijarCarpetaPredeterminada({});
    }

public:
    static void embarazo(int nrohc, int nroemba, bool terminado, const Valor& fppeco, const Valor& fum) {
        core::conexion.ejecutar(
            QStringLiteral("INSERT INTO [Pacientes Embarazos] (NroPaci,NroEmba,FinEmba,fppeco,FUM) "
                           "VALUES (?,?,?,?,?)"),
            {nrohc, nroemba, terminado ? -1 : 0, fppeco, fum});
    }

    static void ejecutar(const QString& sql) { core::conexion.ejecutar(sql); }

    // Four patients and the one numbered 0, which is never listed:
    // 1 Pérez, Ana: woman, active, pregnant (two open pregnancies), insurer A, city Norte, online,
    //   born 15/03/1980, last seen 10/05/2024;
    // 2 gómez, Bruno: man, inactive, no coverage, city Sur, born 04/07/1990, an appointment on 03/02/2026;
    // 3 Zapata, Carla: woman, active, coverage not stated, no birth date, last seen 20/05/2024, a finished
    //   pregnancy;
    // 4 abad, Diego: man, active, insurer B, history number H-4, born 04/03/2000, last seen 01/05/2023.
    void cargarPacientes() {
        coberturaA_ = agregar("Lista Coberturas", {{"nombre", "Cobertura A"}, {"prioridad", 0}});
        coberturaB_ = agregar("Lista Coberturas", {{"nombre", "Cobertura B"}, {"prioridad", 0}});
        norte_ = agregar("Lista Ciudad", {{"nombre", "Norte"}, {"prioridad", 0}});
        sur_ = agregar("Lista Ciudad", {{"nombre", "Sur"}, {"prioridad", 0}});
        agregar("Pacientes", {{"NroHC", 0}, {"Apellido", "Cero"}, {"Nombres", "Nadie"}});
        agregar("Pacientes", {{"NroHC", 1},
                              {"Apellido", "Pérez"},
                              {"Nombres", "Ana"},
                              {"FeNac", QDate(1980, 3, 15)},
                              {"sexo", 0},
                              {"cobertura", 1},
                              {"idcobertura", coberturaA_},
                              {"idciudad", norte_},
                              {"pacienteinactivo", 0},
                              {"Embarazo", -1},
                              {"UltimaCons", QDate(2024, 5, 10)},
                              {"DNI", "20111222"},
                              {"Domicilio", "Calle 1"},
                              {"Tel", "4444-1111"},
                              {"TelCelular", "11-5555-1111"},
                              {"Email", "ana@correo.com"},
                              {"NroOS", "OS-1"},
                              {"altapaciweb", 1}});
        agregar("Pacientes", {{"NroHC", 2},
                              {"Apellido", "gómez"},
                              {"Nombres", "Bruno"},
                              {"FeNac", QDate(1990, 7, 4)},
                              {"sexo", 1},
                              {"cobertura", 2},
                              {"idcobertura", -1},
                              {"idciudad", sur_},
                              {"pacienteinactivo", -1},
                              {"Embarazo", 0},
                              {"Tel", ""},
                              {"TelCelular", "11-5555-2222"},
                              {"altapaciweb", 0}});
        agregar("Pacientes", {{"NroHC", 3},
                              {"Apellido", "Zapata"},
                              {"Nombres", "Carla"},
                              {"sexo", 0},
                              {"cobertura", 0},
                              {"idcobertura", -1},
                              {"idciudad", -1},
                              {"pacienteinactivo", 0},
                              {"Embarazo", 0},
                              {"UltimaCons", QDate(2024, 5, 20)},
                              {"Tel", "4444-3333"},
                              {"Email", "carla@correo.com"}});
        agregar("Pacientes", {{"NroHC", 4},
                              {"numehistoria", "H-4"},
                              {"Apellido", "abad"},
                              {"Nombres", "Diego"},
                              {"FeNac", QDate(2000, 3, 4)},
                              {"sexo", 1},
                              {"cobertura", 1},
                              {"idcobertura", coberturaB_},
                              {"idciudad", -1},
                              {"pacienteinactivo", 0},
                              {"Embarazo", 0},
                              {"UltimaCons", QDate(2023, 5, 1)},
                              {"TelCelular", "11-5555-4444"},
                              {"Email", "diego@correo.com"}});
        embarazo(1, 1, false, QDate(2025, 1, 1), QDate(2024, 4, 1));
        embarazo(1, 2, false, Valor(), QDate(2024, 6, 1));
        embarazo(3, 1, true, QDate(2020, 1, 1), QDate(2019, 4, 1));
        agregar("Agenda Turnos", {{"NroHC", 2}, {"Fecha", QDateTime(QDate(2026, 2, 3), QTime(10, 30))}});
        agregar("Agenda Turnos", {{"NroHC", 4}, {"Fecha", QDateTime(QDate(2026, 2, 4), QTime(9, 0))}});
    }

    // As the main window opens it.
    listados& abrir() {
        auto& v = core::ventana<listados>();
        listados::listadolisto = 0;
        v.sexo->asignarIndice(0);
        v.comboconsul->asignarIndice(0);
        v.consulyear->setText(QString::number(QDate::currentDate().year()));
        v.diacumple->asignarIndice(0);
        v.combocumple->asignarIndice(0);
        shell::apertura::llenaredades(*v.edad1, *v.edad2);
        v.listarlistaslistado(1);
        v.listarlistaslistado(9);
        listados::listadolisto = 1;
        v.listarlistado();
        listados::columnaordenlistado = 1;
        v.ordenarlistado();
        v.listacopia->asignarIndice(0);
        return v;
    }

    // Column `columna` of every data row.
    static QStringList columna(const listados& v, int columna) {
        QStringList textos;
        for (int fila = 1; fila < v.lista->filas(); ++fila)
            textos << v.lista->texto(fila, columna);
        return textos;
    }

    static int contar(const QString& sql) {
        return static_cast<int>(Registros(core::conexion, sql).valorEn(0).aEntero());
    }

protected:
    int coberturaA_ = 0, coberturaB_ = 0, norte_ = 0, sur_ = 0;
};

} // namespace prueba
