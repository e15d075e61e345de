#pragma once

// The main window on a small database of its own, on each engine, with recording stand-ins of the
// windows its buttons open: each records the procedures run on it, with the flags they find.

#include "agenda/agendas.h"
#include "billing/caja.h"
#include "billing/contable.h"
#include "billing/contables.h"
#include "billing/saldosfiltro.h"
#include "billing/sesiones.h"
#include "budgets/presupuestoslista.h"
#include "catalogs/graficos.h"
#include "catalogs/mantenimiento.h"
#include "config/configuracion.h"
#include "core/ajustes.h"
#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "icu/uti.h"
#include "patients/elecpaci.h"
#include "patients/listados.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "platform/db/archivo_sqlite.h"
#include "platform/db/conexion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "red/accesored.h"
#include "reports/estadisticas.h"
#include "reports/estadisticas2.h"
#include "shell/acerca.h"
#include "shell/fondo.h"
#include "shell/publicidadweb.h"
#include "shell/sistema.h"
#include "shell/sistema_apertura.h"
#include "support/base_prueba.h"
#include "support/definiciones_prueba.h"
#include "support/entorno_arranque.h"
#include "support/ruta_servidor.h"
#include "users/acceso2.h"
#include "users/historial.h"
#include "users/usuariosadmin.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <set>

namespace prueba {

using platform::controles::Combo;
using platform::controles::Grilla;
using platform::db::TipoColumna;

// What the stand-ins saw, in order.
inline QStringList& llamadas() {
    static QStringList registro;
    return registro;
}

// A recording double of a work window: the real window's controls, without its own handlers, and
// the procedures the main window runs replaced by records of the call and of the flags it finds.
template <class T> class Grabadora : public T {
public:
    Grabadora() {
        for (QObject* hijo : this->template findChildren<QObject*>())
            QObject::disconnect(hijo, nullptr, this, nullptr);
    }

protected:
    void anotar(const QString& que) { llamadas() << this->nombre() + u'.' + que; }
    // A combo box with `entradas` entries and entry `indice` chosen.
    static void preparar(Combo& lista, int entradas, int indice = -1) {
        lista.limpiar();
        while (lista.cantidad() < entradas)
            lista.agregar(QString::number(lista.cantidad()));
        if (indice >= 0) lista.asignarIndice(indice);
    }
    // A filler of the professional filters: two fixed entries, the second chosen.
    static void llenarMedicos(Combo& lista) {
        lista.limpiar();
        lista.agregar(QStringLiteral("<Todos>"));
        lista.agregar(QStringLiteral("<Sin Identificar>"));
        lista.asignarIndice(1);
    }
};

class elecpaciprueba : public Grabadora<patients::elecpaci> {
public:
    elecpaciprueba() {
        preparar(*sexo, 3, 2);
        listapaci->asignarColumnas(7);
        eliminar->setVisible(false);
    }
    void Form_Load() override {
        anotar(QStringLiteral("cargar modoelecpaci=%1").arg(patients::elecpaci::modoelecpaci));
    }
    void Form_Unload() override {}
    void listarlistaselec(std::int16_t tipo) override {
        anotar(QStringLiteral("listarlistaselec %1 elecpacilisto=%2")
                   .arg(tipo)
                   .arg(patients::elecpaci::elecpacilisto));
    }
    void abrir() override {
        anotar(QStringLiteral("abrir elecpacilisto=%1").arg(patients::elecpaci::elecpacilisto));
        listapaci->asignarFilas(3);
    }
};

class listadosprueba : public Grabadora<patients::listados> {
public:
    listadosprueba() {
        for (Combo* combo : {sexo, comboconsul, diacumple, combocumple, listacopia})
            preparar(*combo, 3, 2);
        lista->asignarColumnas(3);
        lista->asignarFilas(1);
    }
    void listarlistaslistado(std::int16_t tipo) override {
        anotar(QStringLiteral("listarlistaslistado %1 listadolisto=%2")
                   .arg(tipo)
                   .arg(patients::listados::listadolisto));
    }
    void listarlistado() override {
        anotar(QStringLiteral("listarlistado listadolisto=%1").arg(patients::listados::listadolisto));
        for (const char* numero : {"30", "4", "120"})
            lista->agregarFila(QStringLiteral("x\t%1\ty").arg(QString::fromUtf8(numero)));
    }
    void ordenarlistado() override {
        anotar(QStringLiteral("ordenarlistado columna=%1").arg(patients::listados::columnaordenlistado));
    }
};

class agendasprueba : public Grabadora<agenda::agendas> {
public:
    agendasprueba() {
        // The first month starts on the third button.
        for (int i = 1; i <= 84; ++i) {
            QRadioButton* dia = fechadia[static_cast<std::size_t>(i - 1)];
            const int numero = (i - 1) % 42 - 1;
            dia->setText(numero >= 1 && numero <= 31 ? QString::number(numero) : QString());
            QObject::connect(dia, &QRadioButton::clicked, this,
                             [this, dia] { fechaactiva->setText(dia->text()); });
        }
    }
    void listardoctoresturno() override {
        anotar(QStringLiteral("listardoctoresturno agendalista=%1").arg(agenda::agendas::agendalista));
        llenarMedicos(*lisdocto);
    }
    void listarturnos() override {
        anotar(QStringLiteral("listarturnos agendalista=%1 refrescaragenda=%2")
                   .arg(agenda::agendas::agendalista)
                   .arg(core::refrescaragenda));
    }
};

class cajaprueba : public Grabadora<billing::caja> {
public:
    cajaprueba() { preparar(*lissucursal, 12); }
    void listarusuarioscaja() override {
        anotar(QStringLiteral("listarusuarioscaja cajalista=%1").arg(billing::caja::cajalista));
        llenarMedicos(*lisdocto4);
    }
    void listardoctorescaja() override { anotar(QStringLiteral("listardoctorescaja")); }
    void listarcobercaja() override {
        anotar(QStringLiteral("listarcobercaja"));
        llenarMedicos(*lisdocto2);
    }
    void listarcaja() override {
        anotar(QStringLiteral("listarcaja cajalista=%1").arg(billing::caja::cajalista));
    }
};

class contableprueba : public Grabadora<billing::contable> {
public:
    contableprueba() { preparar(*lissucursal, 11, 3); }
    void listarcoberesta() override { anotar(QStringLiteral("listarcoberesta")); }
    void listarlisdocto() override {
        anotar(QStringLiteral("listarlisdocto"));
        llenarMedicos(*lisdocto);
    }
    void listarlisdocto2() override {
        anotar(QStringLiteral("listarlisdocto2"));
        llenarMedicos(*lisdocto2);
    }
    void listarlisderivadores() override { anotar(QStringLiteral("listarlisderivadores")); }
    void listarpracticas() override { anotar(QStringLiteral("listarpracticas")); }
    void listar() override { anotar(QStringLiteral("listar")); }
};

class sesionesprueba : public Grabadora<billing::sesiones> {
public:
    sesionesprueba() { preparar(*lissucursal, 11, 3); }
    void listarcoberesta() override { anotar(QStringLiteral("listarcoberesta")); }
    void listarlisdocto() override {
        anotar(QStringLiteral("listarlisdocto"));
        llenarMedicos(*lisdocto);
    }
    void listarpracticas() override { anotar(QStringLiteral("listarpracticas")); }
    void listar() override { anotar(QStringLiteral("listar")); }
};

class contablesprueba : public Grabadora<billing::contables> {
public:
    contablesprueba() {
        preparar(*lissucursal, 11, 3);
        for (Combo* combo : {lisdocto1, lisdocto2, lisdocto2p, lisdoctopr, lisdoctoprorden})
            preparar(*combo, 2);
    }
    void anotarCargando(const char* que) {
        anotar(QStringLiteral("%1 contablescargando=%2")
                   .arg(QString::fromUtf8(que))
                   .arg(billing::contables::contablescargando));
    }
    void listarlisdocto1() override { anotarCargando("listarlisdocto1"); }
    void listarpagosrecibidossql() override { anotarCargando("listarpagosrecibidossql"); }
    void listarcobercontab() override { anotarCargando("listarcobercontab"); }
    void listarlisdocto2() override { anotarCargando("listarlisdocto2"); }
    void listarlisdocto2p() override { anotarCargando("listarlisdocto2p"); }
    void listarpagosobrasocialsql() override { anotarCargando("listarpagosobrasocialsql"); }
};

class saldosfiltroprueba : public Grabadora<billing::saldosfiltro> {
public:
    saldosfiltroprueba() { inifecha->setText(QStringLiteral("01/01/2020")); }
    void listarcoberesta() override { anotar(QStringLiteral("listarcoberesta")); }
    void listarlisdocto() override {
        anotar(QStringLiteral("listarlisdocto"));
        llenarMedicos(*lisdocto);
    }
};

class estadisticasprueba : public Grabadora<reports::estadisticas> {
public:
    estadisticasprueba() {
        for (Combo* combo : {sexo, embarazo, horadesde, minudesde, horahasta, minuhasta})
            preparar(*combo, 5, 2);
    }
    void listardoctorestadisticas() override {
        anotar(QStringLiteral("listardoctorestadisticas"));
        llenarMedicos(*lisdocto);
    }
};

class estadisticas2prueba : public Grabadora<reports::estadisticas2> {
public:
    estadisticas2prueba() { preparar(*sucursal, 11, 4); }
    void Form_Unload() override {}
    void listardoctorestadisticas2() override {
        anotar(QStringLiteral("listardoctorestadisticas2"));
        llenarMedicos(*lisdocto);
    }
    void listarcoberturasestadisticas2() override { anotar(QStringLiteral("listarcoberturasestadisticas2")); }
    void listarmotivosturnos() override { anotar(QStringLiteral("listarmotivosturnos")); }
    void listarciudadesreporte() override { anotar(QStringLiteral("listarciudadesreporte")); }
};

class graficosprueba : public Grabadora<catalogs::graficos> {
public:
    void listarcategorias() override { anotar(QStringLiteral("listarcategorias")); }
};

class utiprueba : public Grabadora<icu::uti> {
public:
    void listarcamas() override { anotar(QStringLiteral("listarcamas")); }
};

class presupuestoslistaprueba : public Grabadora<budgets::presupuestoslista> {
public:
    presupuestoslistaprueba() { nuhcpacipresu->setText(QStringLiteral("15")); }
    void listar() override { anotar(QStringLiteral("listar ") + nuhcpacipresu->text()); }
};

class configuracionprueba : public Grabadora<config::configuracion> {
public:
    void listargeneral() override { anotar(QStringLiteral("listargeneral")); }
};

class accesoredprueba : public Grabadora<red::accesored> {
public:
    void listarubicacionruta() override { anotar(QStringLiteral("listarubicacionruta")); }
};

class historialprueba : public Grabadora<users::historial> {
public:
    void listar() override { anotar(QStringLiteral("listar")); }
};

class acceso2prueba : public Grabadora<users::acceso2> {
public:
    void listarusuarios() override {
        anotar(QStringLiteral("listarusuarios"));
        lisusuarios->agregar(QStringLiteral("Ana"));
    }
};

// The recording doubles in place of the windows, or the real windows again.
template <bool usar> void fabricarGrabadoras() {
    const auto como = []<class T, class D>() {
        if constexpr (usar)
            core::fabricarComo<T, D>();
        else
            core::fabricarComo<T, T>();
    };
    como.template operator()<patients::elecpaci, elecpaciprueba>();
    como.template operator()<patients::listados, listadosprueba>();
    como.template operator()<agenda::agendas, agendasprueba>();
    como.template operator()<catalogs::graficos, graficosprueba>();
    como.template operator()<icu::uti, utiprueba>();
    como.template operator()<billing::caja, cajaprueba>();
    como.template operator()<billing::contable, contableprueba>();
    como.template operator()<billing::sesiones, sesionesprueba>();
    como.template operator()<billing::contables, contablesprueba>();
    como.template operator()<billing::saldosfiltro, saldosfiltroprueba>();
    como.template operator()<reports::estadisticas, estadisticasprueba>();
    como.template operator()<reports::estadisticas2, estadisticas2prueba>();
    como.template operator()<budgets::presupuestoslista, presupuestoslistaprueba>();
    como.template operator()<config::configuracion, configuracionprueba>();
    como.template operator()<red::accesored, accesoredprueba>();
    como.template operator()<users::historial, historialprueba>();
    como.template operator()<users::acceso2, acceso2prueba>();
}

// The sixteen rights that enable buttons, in the order of the bar.
inline const std::vector<std::pair<const char*, const char*>>& derechosBotones() {
    static const std::vector<std::pair<const char*, const char*>> derechos{
        {"accesolistados", "menlistados"},
        {"accesoagendas", "menagendas"},
        {"accesorecursos", "mengraficos"},
        {"accesouti", "menuti"},
        {"accesocaja", "mencaja"},
        {"accesolistaordenes", "menordenes"},
        {"accesolistasesiones", "mensesiones"},
        {"accesopagos", "mencontab"},
        {"accesocontable", "mensaldos"},
        {"accesoestadisticas", "menestadisticas"},
        {"accesoconfiguracion", "menmantenimiento"},
        {"accesobackup", "mencopia"},
        {"accesored", "menaccesored"},
        {"accesohistorial", "menhistorial"},
        {"accesochat", "menchat"},
        {"accesocambiarusuario", "menusuario"},
    };
    return derechos;
}

// A program folder with `Datos.mdb` (or ruta.dat naming a server database), `core::conexion` on
// it, and the tables the main window reads.
class PruebaSistema : public ::testing::TestWithParam<MotorPrueba> {
protected:
    void SetUp() override {
        qputenv("ORBELIA_PROGRAMA_CARPETA", carpeta_.path().toUtf8());
        platform::dialogos::usarGuion();
        llamadas().clear();
        core::crearsetup();
        if (esJet()) {
            platform::db::crearBaseVacia(ruta("Datos.mdb"));
        } else {
            servidor_ = crearBasePostgres();
            prueba::apuntarRutaAlServidor(servidor_);
        }
        core::leerred();
        // ruta.dat keeps 20 characters of the catalogue's name; the connection takes all of it.
        if (!esJet()) core::basesql = servidor_.base;
        core::prepararDialecto();
        core::abrirconexion();
        crearTablas();
        fabricarGrabadoras<true>();
        core::baseverificada = 1;
        core::iniciocompleto = 1;
        core::basenueva = 0;
    }
    void TearDown() override {
        core::descargarVentanas<
            shell::sistema, shell::acerca, shell::publicidadweb, shell::fondo, patients::elecpaci,
            patients::listados, agenda::agendas, catalogs::graficos, catalogs::mantenimiento, icu::uti,
            billing::caja, billing::contable, billing::sesiones, billing::contables, billing::saldosfiltro,
            reports::estadisticas, reports::estadisticas2, budgets::presupuestoslista, config::configuracion,
            users::usuariosadmin, red::accesored, users::historial, users::acceso2>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fabricarGrabadoras<false>();
        core::conexion.cerrar();
        if (!esJet()) eliminarBasePostgres(servidor_);
        core::reiniciarglobales();
        qunsetenv("ORBELIA_PROGRAMA_CARPETA");
        platform::dialogos::usarGuion();
    }

    bool esJet() const { return GetParam() == MotorPrueba::Sqlite; }
    QString ruta(const QString& nombre) const { return carpeta_.filePath(nombre); }
    void ejecutar(const QString& sql) { core::conexion.ejecutar(sql); }

    void crearTablas() {
        auto& cn = core::conexion;
        crearTabla(cn, "CIE10", {columna("id", TipoColumna::Integer)});
        ejecutar(QStringLiteral("INSERT INTO CIE10 (id) VALUES (2)"));
        crearTabla(
            cn, "Config",
            {columna("fondoaplicacion", TipoColumna::Integer), columna("nomodificarhc", TipoColumna::Boolean),
             columna("hacerbackupautomatico", TipoColumna::SmallInt),
             columna("nuidhc", TipoColumna::SmallInt), columna("reemplazoid", TipoColumna::VarWChar, 25)});
        ejecutar(QStringLiteral(
            "INSERT INTO Config (fondoaplicacion, nomodificarhc, hacerbackupautomatico, nuidhc) "
            "VALUES (14745599, 0, 0, 0)"));
        std::vector<platform::db::DefinicionColumna> medicos{
            clave(),
            columna("NomDoc", TipoColumna::VarWChar, 50),
            columna("tipo", TipoColumna::SmallInt),
            columna("medisecre", TipoColumna::Integer),
            columna("anuncio", TipoColumna::LongVarWChar),
            columna("ventanainicio", TipoColumna::SmallInt),
            columna("superusuario", TipoColumna::SmallInt),
        };
        for (const char* si : {"administrador", "cie10", "verotrasconsultas", "accesoverotrasagendas",
                               "verestadisticareducida"})
            medicos.push_back(columna(si, TipoColumna::Boolean));
        for (const auto& [derecho, boton] : derechosBotones())
            medicos.push_back(columna(derecho, TipoColumna::Boolean));
        cn.catalogo().crearTabla({QStringLiteral("Lista Doctores"), medicos, {}});
        crearTabla(cn, "Historial",
                   {clave(), columna("fecha", TipoColumna::Date), columna("iddoctor", TipoColumna::Integer),
                    columna("equipo", TipoColumna::VarWChar, 100),
                    columna("ventana", TipoColumna::VarWChar, 100),
                    columna("accion", TipoColumna::VarWChar, 250)});
        crearTabla(cn, "Imprimir2",
                   {columna("nrohc", TipoColumna::Integer), columna("impri1", TipoColumna::VarWChar, 250)});
    }

    // A user with every right and the given changes; becomes the active user.
    int usuario(const QString& cambios = {}) {
        QStringList columnas{QStringLiteral("NomDoc"),        QStringLiteral("tipo"),
                             QStringLiteral("ventanainicio"), QStringLiteral("superusuario"),
                             QStringLiteral("administrador"), QStringLiteral("verestadisticareducida")};
        QStringList valores{QStringLiteral("'Ana'"), QStringLiteral("0"), QStringLiteral("0"),
                            QStringLiteral("0"),     QStringLiteral("0"), QStringLiteral("0")};
        for (const auto& [derecho, boton] : derechosBotones()) {
            columnas << QString::fromUtf8(derecho);
            valores << QStringLiteral("-1");
        }
        for (const char* si : {"verotrasconsultas", "accesoverotrasagendas", "cie10"}) {
            columnas << QString::fromUtf8(si);
            valores << QStringLiteral("-1");
        }
        ejecutar(QStringLiteral("INSERT INTO [Lista Doctores] (%1) VALUES (%2)")
                     .arg(columnas.join(u','), valores.join(u',')));
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT MAX(id) AS ultimo FROM [Lista Doctores]"));
        const int id = static_cast<int>(rs.valor("ultimo").aEntero());
        if (!cambios.isEmpty())
            ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET %1 WHERE id = %2").arg(cambios).arg(id));
        core::escribirsetup([id](core::RegistroSetup& r) { r.idusuarioactivo = id; });
        return id;
    }

    // The access-log lines, "ventana|accion|iddoctor", oldest first.
    QStringList historial() {
        QStringList lineas;
        platform::db::Registros rs(core::conexion, QStringLiteral("SELECT * FROM Historial ORDER BY id"));
        for (; !rs.fin(); rs.moverSiguiente())
            lineas << QStringLiteral("%1|%2|%3")
                          .arg(rs.valor("ventana").aTexto(), rs.valor("accion").aTexto())
                          .arg(rs.valor("iddoctor").aEntero());
        return lineas;
    }

    // The main window, loaded (which runs its load); the start window's log line and calls forgotten.
    shell::sistema& sistema() { return core::ventana<shell::sistema>(); }
    shell::sistema& sistemaSinInicio() {
        core::baseverificada = 0;
        auto& s = sistema();
        core::baseverificada = 1;
        llamadas().clear();
        platform::dialogos::usarGuion();
        return s;
    }

    // The loaded window of that class; the test fails where it is not loaded.
    template <class T> static T& en() {
        T* v = core::cargada<T>();
        if (!v) throw std::runtime_error(std::string("not loaded: ") + T::nombreVentana);
        return *v;
    }
    static core::Ventana* abierta(const char* nombre) {
        return core::ventanas().buscar(QString::fromUtf8(nombre));
    }
    // Open and shown (the main window itself is not on screen in the tests).
    static bool visible(const char* nombre) {
        auto* v = abierta(nombre);
        return v && shell::apertura::mostrada(*v);
    }
    static QStringList textos() {
        QStringList t;
        for (const auto& m : platform::dialogos::mostrados())
            t << m.texto;
        return t;
    }

private:
    QTemporaryDir carpeta_;
    platform::db::ParametrosConexion servidor_;
};

inline const QString kSinUsuario =
    QStringLiteral("Defina un Usuario Activo válido desde la ventana Configuración.");
inline const QString kSinPermiso =
    QStringLiteral("No tiene permiso para ejecutar esta acción. Consulte con el "
                   "Administrador del sistema para definir sus permisos de accesos.");

} // namespace prueba
