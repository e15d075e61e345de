#pragma once

// Both engines: a program folder whose database is at the current schema, `setup.dat` with active
// branch 1, scripted dialogs, and links handed to a recorder instead of the desktop.

#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "core/ventanas.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "platform/shell.h"
#include "support/base_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/programa_actualizado.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace prueba {

class EntornoRecordatorios : public ::testing::TestWithParam<MotorPrueba> {
protected:
    struct Enlace {
        QString texto;
        qint64 ms; // since the test started
    };

    void SetUp() override {
        platform::dialogos::usarGuion();
        ASSERT_FALSE(plantillaActualizada().isEmpty());
        qputenv("ORBELIA_PROGRAMA_CARPETA", carpeta_.path().toUtf8());
        core::crearsetup();
        ASSERT_NO_FATAL_FAILURE(abrirBaseActual(GetParam(), carpeta_.path(), base_));
        core::escribirsetup([](core::RegistroSetup& r) { r.idsucursalactiva = 1; });
        reloj_.start();
        platform::shell::usarAperturaEnlaces([this](const QString& enlace) {
            enlaces_.push_back({enlace, reloj_.elapsed()});
            return rechazar_ != static_cast<int>(enlaces_.size());
        });
    }

    void TearDown() override {
        mostrarDialogosSiFallo();
        platform::shell::usarAperturaEnlaces({});
        for (const char* nombre : {"agendaconstanciaturno", "agendas", "agendastodas", "sistema"})
            if (auto* v = core::ventanas().buscar(QString::fromUtf8(nombre))) v->descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        core::conexion.cerrar();
        base_.reset();
        qunsetenv("ORBELIA_PROGRAMA_CARPETA");
        platform::dialogos::usarGuion();
    }

    void agregarPaciente(int nrohc, const platform::db::Valor& nombres, const platform::db::Valor& apellido,
                         const platform::db::Valor& apellido2 = nullptr,
                         const platform::db::Valor& dni = QStringLiteral("30111222"),
                         const platform::db::Valor& celular = QStringLiteral("3415551234"),
                         const platform::db::Valor& email = QStringLiteral("ana@correo.test")) {
        core::conexion.ejecutar(
            QStringLiteral("INSERT INTO [Pacientes] (NroHC,Nombres,Apellido,apellido2,DNI,TelCelular,Email) "
                           "VALUES (?,?,?,?,?,?,?)"),
            {nrohc, nombres, apellido, apellido2, dni, celular, email});
    }

    int agregarMedico(const QString& nombre, const QString& especialidad = {},
                      const QString& descripcion = {}) {
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT * FROM [Lista Doctores] WHERE id = 0"));
        rs.agregarNuevo();
        rs.asignar("tipo", 0);
        rs.asignar("NomDoc", nombre);
        rs.asignar("Especialidad", especialidad);
        rs.asignar("Descripcion", descripcion);
        rs.asignar("sucursal1", 1);
        rs.actualizar();
        return static_cast<int>(rs["id"].aEntero());
    }

    void agregarTurno(int nrohc, int medico, const QDateTime& fecha, bool atendido = false) {
        core::conexion.ejecutar(
            QStringLiteral("INSERT INTO [Agenda Turnos] (NroHC,Doctor,Fecha,Atendido) VALUES (?,?,?,?)"),
            {nrohc, medico, fecha, atendido ? core::valorverdadero : 0});
    }

    void fijarSucursal(const QString& columna, const platform::db::Valor& valor, int sucursal = 1) {
        core::conexion.ejecutar(QStringLiteral("UPDATE [Sucursales] SET %1 = ? WHERE id = ?").arg(columna),
                                {valor, sucursal});
    }

    void fijarInstalacion(const QString& clave, const QString& valor) {
        QSettings ajustes(carpeta_.filePath(QStringLiteral("orbelia.ini")), QSettings::IniFormat);
        ajustes.setValue(clave, valor);
    }

    static QStringList textos() {
        QStringList lista;
        for (const auto& m : platform::dialogos::mostrados())
            lista << m.titulo + u'|' + m.texto;
        return lista;
    }

    // Serves events until `cantidad` links were opened or the time is up.
    bool esperarEnlaces(std::size_t cantidad, int ms = 5000) {
        QElapsedTimer espera;
        espera.start();
        while (enlaces_.size() < cantidad && espera.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return enlaces_.size() >= cantidad;
    }

    std::vector<Enlace> enlaces_;
    int rechazar_ = 0; // the desktop refuses the link opened in this position (from 1); 0 none

private:
    QTemporaryDir carpeta_;
    std::unique_ptr<BaseDePrueba> base_;
    QElapsedTimer reloj_;
};

} // namespace prueba
