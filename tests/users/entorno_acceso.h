#pragma once

// Both engines: a program folder whose ruta.dat names the test's database, so that the windows'
// reachability check passes; `Lista Doctores`, `Historial` and `CIE10` as the login, the gate and the
// access log read them; and a main window "sistema" that records what it is asked to do.

#include "core/arranque.h"
#include "core/fechaselec.h"
#include "core/ventanas.h"
#include "platform/db/motor.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "shell/programa.h"
#include "shell/sistema.h"
#include "shell/sistema_prueba.h"
#include "support/entorno_arranque.h"
#include "support/ruta_servidor.h"
#include "users/acceso.h"
#include "users/acceso2.h"
#include "users/historial.h"
#include "users/usuariosadmin.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QStringList>
#include <map>

namespace prueba {

class EntornoAcceso : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        carpeta_ = std::make_unique<CarpetaPrograma>();
        apuntarALaBase();
        core::crearsetup();
        core::leerred();
        core::conexion = cn();
        crearTablas();
        enlacesAntes_ = core::enlacesArranque();
        sistemaprueba::usar();
        // The main program's links to the windows, without the schema upgrades, and the main window's
        // status bar and buttons on the recording double.
        shell::prepararPrograma();
        core::EnlacesArranque enlaces = core::enlacesArranque();
        enlaces.actualizarbasesqlserver = {};
        enlaces.actualizarbasejet = {};
        enlaces.escribirusuarioactivo = [](const QString& texto) { principal().panel(2).setText(texto); };
        enlaces.activarbotonesmenu = [] { principal().activarbotonesmenu(); };
        core::enlazarArranque(std::move(enlaces));
    }

    void TearDown() override {
        core::descargarVentanas<users::acceso, users::acceso2, users::usuariosadmin, users::historial,
                                core::fechaselec, shell::sistema>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sistemaprueba::dejar();
        core::enlazarArranque(enlacesAntes_);
        carpeta_.reset();
        PruebaConBase::TearDown();
    }

    static sistemaprueba& principal() {
        return dynamic_cast<sistemaprueba&>(core::ventana<shell::sistema>());
    }
    static sistemaprueba* principalAbierta() {
        return dynamic_cast<sistemaprueba*>(core::cargada<shell::sistema>());
    }

    struct Persona {
        QString nombre;
        QString clave; // as stored
        int tipo = 0;
        int prioridad = 0;
        bool sucursal = true;
        bool administrador = false;
        int ventanainicio = 0;
    };

    int persona(const Persona& p) {
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT * FROM [Lista Doctores] WHERE 1 = 0"));
        rs.agregarNuevo();
        rs.asignar(QStringLiteral("NomDoc"), p.nombre);
        rs.asignar(QStringLiteral("claveusuario"), p.clave);
        rs.asignar(QStringLiteral("tipo"), p.tipo);
        rs.asignar(QStringLiteral("Prioridad"), p.prioridad);
        rs.asignar(QStringLiteral("sucursal1"), p.sucursal ? 1 : 0);
        rs.asignar(QStringLiteral("administrador"), p.administrador);
        rs.asignar(QStringLiteral("ventanainicio"), p.ventanainicio);
        rs.actualizar();
        return static_cast<int>(rs.valor("id").aEntero());
    }

    QString claveGuardada(int id) {
        platform::db::Registros rs(
            core::conexion, QStringLiteral("SELECT claveusuario FROM [Lista Doctores] WHERE id = ?"), {id});
        return rs.valor("claveusuario").aTexto();
    }

    struct Linea {
        int iddoctor;
        QString ventana;
        QString accion;
    };
    std::vector<Linea> lineasHistorial() {
        std::vector<Linea> lineas;
        for (platform::db::Registros rs(core::conexion,
                                        QStringLiteral("SELECT * FROM Historial ORDER BY id"));
             !rs.fin(); rs.moverSiguiente())
            lineas.push_back({static_cast<int>(rs.valor("iddoctor").aEntero()), rs.valor("ventana").aTexto(),
                              rs.valor("accion").aTexto()});
        return lineas;
    }

    static std::vector<QString> textosMostrados() {
        std::vector<QString> textos;
        for (const auto& m : platform::dialogos::mostrados())
            textos.push_back(m.texto);
        return textos;
    }

    static int usuarioDelSetup() {
        core::leersetup();
        return core::registrosetup.idusuarioactivo;
    }

    CarpetaPrograma& carpeta() { return *carpeta_; }

private:
    void apuntarALaBase() {
        const platform::db::ParametrosConexion p(base().parametros());
        if (esJet()) {
            const QString carpetaBase = QFileInfo(p.valor(QStringLiteral("Data Source"))).path();
            core::escribirruta([&](core::RegistroRuta& r) {
                r.pccliente = -1;
                r.rutabasered = carpetaBase;
            });
            return;
        }
        prueba::apuntarRutaAlServidor(base().parametros());
    }

    void crearTablas() {
        using platform::db::TipoColumna;
        crearTabla(cn(), "CIE10", {columna("id", TipoColumna::Integer)});
        cn().ejecutar(QStringLiteral("INSERT INTO CIE10 (id) VALUES (2)"));
        std::vector<platform::db::DefinicionColumna> doctores = {
            clave(),
            columna("NomDoc", TipoColumna::VarWChar, 50),
            columna("claveusuario", TipoColumna::VarWChar, 255),
            columna("tipo", TipoColumna::SmallInt),
            columna("Prioridad", TipoColumna::Integer),
            columna("administrador", TipoColumna::Boolean),
            columna("superusuario", TipoColumna::SmallInt),
            columna("medisecre", TipoColumna::Integer),
            columna("ventanainicio", TipoColumna::SmallInt)};
        for (int i = 1; i <= 10; ++i)
            doctores.push_back(
                columna(QStringLiteral("sucursal%1").arg(i).toUtf8().constData(), TipoColumna::SmallInt));
        cn().catalogo().crearTabla({QStringLiteral("Lista Doctores"), doctores, {}});
        crearTabla(cn(), "Historial",
                   {clave(), columna("fecha", TipoColumna::Date), columna("idusuario", TipoColumna::Integer),
                    columna("iddoctor", TipoColumna::Integer), columna("equipo", TipoColumna::VarWChar, 100),
                    columna("ventana", TipoColumna::VarWChar, 100),
                    columna("accion", TipoColumna::VarWChar, 250)});
    }

    std::unique_ptr<CarpetaPrograma> carpeta_;
    core::EnlacesArranque enlacesAntes_;
};

} // namespace prueba
