#pragma once

// Both engines: a program folder whose ruta.dat names the test's database, so that the windows'
// reachability check passes; `Lista Doctores`, `Historial` and `CIE10` as the login, the gate and the
// access log read them; and a main window "sistema" that records what it is asked to do.

#include "core/arranque.h"
#include "core/entorno_arranque.h"
#include "core/ventanas.h"
#include "platform/db/motor.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "shell/sistema.h"
#include "support/ruta_servidor.h"
#include "users/registro.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QStringList>
#include <map>

namespace prueba {

// The main window as the login and the gate reach it, by name.
class sistemaprueba : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    sistemaprueba() { panel2->setObjectName(QStringLiteral("panel2")); }

    Q_INVOKABLE void activarbotonesmenu() { ++botonesactivados; }
    Q_INVOKABLE void menagendas_Click() { inicios << QStringLiteral("agendas"); }
    Q_INVOKABLE void menpacientes_Click() { inicios << QStringLiteral("pacientes"); }
    Q_INVOKABLE void abrirconfiguracion(const QString& accion) { configuraciones << accion; }

    QLabel* panel2 = new QLabel(this);
    int botonesactivados = 0;
    QStringList inicios;
    QStringList configuraciones;
};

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
        users::registrarVentanas();
        core::registrarVentana(QStringLiteral("sistema"), [] { return new sistemaprueba; });
        core::enlazarArranque({
            .actualizarbasesqlserver = {},
            .actualizarbasejet = {},
            .escribirusuarioactivo = [](const QString& texto) { principal().panel2->setText(texto); },
            .activarbotonesmenu = [] { core::llamar(principal(), "activarbotonesmenu"); },
        });
    }

    void TearDown() override {
        for (const char* nombre :
             {"acceso", "acceso2", "usuariosadmin", "historial", "fechaselec", "sistema"})
            if (auto* v = core::ventanas().buscar(QString::fromUtf8(nombre))) v->descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shell::registrarSistema();
        core::enlazarArranque(enlacesAntes_);
        carpeta_.reset();
        PruebaConBase::TearDown();
    }

    static sistemaprueba& principal() {
        return dynamic_cast<sistemaprueba&>(core::ventanas().ventana(QStringLiteral("sistema")));
    }
    static sistemaprueba* principalAbierta() {
        return dynamic_cast<sistemaprueba*>(core::ventanas().buscar(QStringLiteral("sistema")));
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
