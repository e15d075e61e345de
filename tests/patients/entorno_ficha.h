#pragma once

// Both engines: a program folder at the current schema, an active user with every right, patient 25
// ("Pérez, Ana") loaded in the record window, and the windows the record window opens unloaded
// after each test.

#include "agenda/resulbusque2.h"
#include "billing/ordenes.h"
#include "budgets/presupuestoslista.h"
#include "catalogs/abmitempaci.h"
#include "catalogs/ranuras.h"
#include "consultations/estudiosimag.h"
#include "consultations/estudioslista.h"
#include "consultations/listaconsultas.h"
#include "consultations/listaexamenes.h"
#include "core/captura.h"
#include "core/visores.h"
#include "documents/certificadoshistorial.h"
#include "exams/biomicroscopia.h"
#include "exams/esquemacolpos.h"
#include "exams/esquemapatomama.h"
#include "exams/fondodeojo.h"
#include "exams/graficasp.h"
#include "exams/historialpap.h"
#include "exams/historialsignos.h"
#include "exams/lesionesvulva.h"
#include "exams/nerviooptico.h"
#include "exams/odontograma.h"
#include "history/alimentos.h"
#include "history/antefami.h"
#include "history/antegene.h"
#include "history/antegine.h"
#include "history/cirugias.h"
#include "history/histoclinica.h"
#include "history/pautas.h"
#include "history/vacunas.h"
#include "obstetrics/fichaobs.h"
#include "obstetrics/ultrasonido.h"
#include "patients/accesosdirectos.h"
#include "patients/pacientes.h"
#include "patients/pacientesalertas.h"
#include "platform/camara.h"
#include "platform/controles/lista.h"
#include "support/entorno_ventanas.h"

#include <QApplication>

namespace prueba {

using patients::pacientes;

inline const char* const kDerechos[] = {"accesohc",          "accesomodificarhc",   "accesoestudios",
                                        "accesoordenes",     "accesocertificados",  "accesocirugias",
                                        "accesopediatria",   "accesoginecologia",   "accesooftalmologia",
                                        "accesoodontologia", "accesoconfiguracion", "accesoarchivos",
                                        "verotrasconsultas"};

inline const QString kSinUsuario =
    QStringLiteral("Defina un Usuario Activo válido desde la ventana Configuración.");
inline const QString kSinPermiso =
    QStringLiteral("No tiene permiso para ejecutar esta acción. Consulte con el "
                   "Administrador del sistema para definir sus permisos de accesos.");
inline const QString kEliminado = QStringLiteral("El Paciente acaba de ser Eliminado por otro usuario.");

class FichaAbierta : public EntornoVentanas {
public:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EntornoVentanas::SetUp());
        core::hcbloqueada = 1;
        usuario_ = agregarUsuario(true);
        usarUsuario(usuario_);
        agregar("Pacientes", {{"NroHC", 25},
                              {"Apellido", QStringLiteral("Pérez")},
                              {"apellido2", QStringLiteral("Gil")},
                              {"Nombres", QStringLiteral("Ana")},
                              {"sexo", 0},
                              {"FeNac", QDateTime(QDate(2020, 3, 5), QTime(0, 0))}});
        core::pacienteacargar = 25;
        ficha().cargapaciente();
        dialogos::usarGuion();
    }

    void TearDown() override {
        EntornoVentanas::TearDown();
        core::reiniciarglobales();
    }

protected:
    // Every window the record window may have opened, and the capture and viewers behind them.
    void descargarVentanas() override {
        core::cerrarcaptura();
        platform::camara::usarFuente({});
        for (const QString& nombre : core::ventanas().nombres())
            descargar(nombre);
        for (int ranura = 1; ranura <= 6; ++ranura)
            descargar(catalogs::nombreEnRanura("abmitempaci", ranura));
        core::descargarvisores();
    }

    void restablecer() override {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }

public:
    static pacientes& ficha() { return core::ventana<pacientes>(); }

    // A professional with every right of `kDerechos` on (-1) or off (0).
    static int agregarUsuario(bool derechos, const Fila& otros = {}) {
        Fila fila{{"NomDoc", QStringLiteral("Dra. Ficha")}, {"tipo", 0}};
        for (const char* derecho : kDerechos)
            fila[QString::fromUtf8(derecho)] = derechos ? -1 : 0;
        for (const auto& [columna, valor] : otros)
            fila[columna] = valor;
        return agregar("Lista Doctores", fila);
    }

    static void fijar(const QString& sql, const std::vector<Valor>& valores = {}) {
        core::conexion.ejecutar(sql, valores);
    }
};

} // namespace prueba
