#pragma once

// Both engines: a program folder at the current schema with an active user, the locale es_AR, a
// fixed clock, and the patient chooser with the windows around it.

#include "agenda/agendanuevoturno.h"
#include "agenda/agendas.h"
#include "agenda/resulbusque.h"
#include "billing/contables.h"
#include "core/ajustes.h"
#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "icu/utipaciente.h"
#include "patients/elecpaci.h"
#include "patients/modificartel.h"
#include "patients/nuevopaci.h"
#include "patients/pacientes.h"
#include "patients/pacientesredu.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "support/base_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/programa_actualizado.h"

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}

namespace prueba {

namespace dialogos = platform::dialogos;
using patients::elecpaci;
using platform::db::Registros;
using platform::db::Valor;
using Fila = std::map<QString, Valor>;

inline const QString kAtencion = QStringLiteral("Atención...");

class Elector : public ::testing::TestWithParam<MotorPrueba> {
public:
    void SetUp() override {
        dialogos::usarGuion();
        localeAntes_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        qputenv("ORBELIA_PROGRAMA_CARPETA", carpeta_.path().toUtf8());
        core::crearsetup();
        ASSERT_NO_FATAL_FAILURE(abrirBaseActual(GetParam(), carpeta_.path(), base_));
        core::carpetadatos = carpeta_.path();
        QDir(carpeta_.path()).mkpath(QStringLiteral("Imagenes/Estudios"));
        QDir(carpeta_.path()).mkpath(QStringLiteral("Imagenes/Fotos"));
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

    void TearDown() override {
        mostrarDialogosSiFallo();
        for (const char* ventana :
             {"modificartel", "nuevopaci", "resulbusque", "elecpaci", "pacientes", "pacientesredu",
              "agendanuevoturno", "agendas", "contables", "utipaciente", "fechaselec"})
            descargar(QString::fromUtf8(ventana));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        elecpaci::reloj = [] { return QDateTime::currentDateTime(); };
        core::conexion.cerrar();
        base_.reset();
        qunsetenv("ORBELIA_PROGRAMA_CARPETA");
        QLocale::setDefault(localeAntes_);
        dialogos::usarGuion();
    }

    static void descargar(const QString& nombre) {
        if (core::Ventana* v = core::ventanas().buscar(nombre)) v->descargar();
    }

    static int agregar(const char* tabla, const Fila& fila) {
        Registros rs(core::conexion,
                     QStringLiteral("SELECT * FROM [%1] WHERE id = 0").arg(QString::fromUtf8(tabla)));
        rs.agregarNuevo();
        for (const auto& [columna, valor] : fila)
            rs.asignar(columna, valor);
        rs.actualizar();
        return static_cast<int>(rs["id"].aEntero());
    }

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
    static int contar(const QString& sql) { return Registros(core::conexion, sql).cantidad(); }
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

    static QStringList mostrados() {
        QStringList lineas;
        for (const auto& m : dialogos::mostrados())
            lineas << m.titulo + u'|' + m.texto;
        return lineas;
    }

    static bool cargada(const char* nombre) { return core::ventanas().existe(QString::fromUtf8(nombre)); }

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
