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
#include "core/archivos_estacion.h"
#include "core/captura.h"
#include "core/globales.h"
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
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "support/base_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/programa_actualizado.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}

namespace prueba {

namespace dialogos = platform::dialogos;
using patients::pacientes;
using platform::db::Registros;
using platform::db::Valor;
using Fila = std::map<QString, Valor>;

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

class FichaAbierta : public ::testing::TestWithParam<MotorPrueba> {
public:
    void SetUp() override {
        dialogos::usarGuion();
        localeAntes_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        ASSERT_FALSE(plantillaActualizada().isEmpty());
        qputenv("ORBELIA_PROGRAMA_CARPETA", carpeta_.path().toUtf8());
        core::crearsetup();
        ASSERT_NO_FATAL_FAILURE(abrirBaseActual(GetParam(), carpeta_.path(), base_));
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
        mostrarDialogosSiFallo();
        core::cerrarcaptura();
        platform::camara::usarFuente({});
        for (const QString& nombre : core::ventanas().nombres())
            if (core::Ventana* v = core::ventanas().buscar(nombre)) v->descargar();
        for (int ranura = 1; ranura <= 6; ++ranura)
            if (core::Ventana* v = core::ventanas().buscar(catalogs::nombreEnRanura("abmitempaci", ranura)))
                v->descargar();
        core::descargarvisores();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        core::conexion.cerrar();
        base_.reset();
        core::reiniciarglobales();
        qunsetenv("ORBELIA_PROGRAMA_CARPETA");
        QLocale::setDefault(localeAntes_);
        dialogos::usarGuion();
    }

    static pacientes& ficha() { return core::ventana<pacientes>(); }

    static int agregar(const char* tabla, const Fila& fila) {
        Registros rs(core::conexion,
                     QStringLiteral("SELECT * FROM [%1] WHERE id = 0").arg(QString::fromUtf8(tabla)));
        rs.agregarNuevo();
        for (const auto& [columna, valor] : fila)
            rs.asignar(columna, valor);
        rs.actualizar();
        return static_cast<int>(rs["id"].aEntero());
    }

    // A professional with every right of `kDerechos` on (-1) or off (0).
    static int agregarUsuario(bool derechos, const Fila& otros = {}) {
        Fila fila{{"NomDoc", QStringLiteral("Dra. Ficha")}, {"tipo", 0}};
        for (const char* derecho : kDerechos)
            fila[QString::fromUtf8(derecho)] = derechos ? -1 : 0;
        for (const auto& [columna, valor] : otros)
            fila[columna] = valor;
        return agregar("Lista Doctores", fila);
    }

    static void usarUsuario(int id) {
        core::escribirsetup([id](core::RegistroSetup& r) { r.idusuarioactivo = id; });
    }

    static void fijar(const QString& sql, const std::vector<Valor>& valores = {}) {
        core::conexion.ejecutar(sql, valores);
    }

    static QStringList mostrados() {
        QStringList lineas;
        for (const auto& m : dialogos::mostrados())
            lineas << m.titulo + u'|' + m.texto;
        return lineas;
    }

    QString ruta(const QString& nombre) const { return carpeta_.filePath(nombre); }
    int usuario() const { return usuario_; }
    bool esJet() const { return GetParam() == MotorPrueba::Sqlite; }

private:
    QTemporaryDir carpeta_;
    std::unique_ptr<BaseDePrueba> base_;
    QLocale localeAntes_;
    int usuario_ = 0;
};

} // namespace prueba
