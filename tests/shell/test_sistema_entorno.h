#pragma once

// The main window on a small database of its own, on each engine, with recording stand-ins of the
// windows its buttons open: each records the procedures run on it, with the flags they find.

#include "core/ajustes.h"
#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "platform/db/archivo_sqlite.h"
#include "platform/db/conexion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "shell/sistema.h"
#include "shell/sistema_apertura.h"
#include "support/base_prueba.h"
#include "support/definiciones_prueba.h"
#include "support/ruta_servidor.h"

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

inline void crearTabla(platform::db::Conexion& cn, const char* nombre,
                       std::initializer_list<platform::db::DefinicionColumna> columnas) {
    cn.catalogo().crearTabla({QString::fromUtf8(nombre), columnas, {}});
}

// What the stand-ins saw, in order.
inline QStringList& llamadas() {
    static QStringList registro;
    return registro;
}

class Grabadora : public QWidget, public core::Ventana {
    Q_OBJECT
public:
    bool esHija() const override { return true; }

protected:
    template <class T> T* c(const char* nombre, int entradas = 0) {
        auto* control = new T(this);
        control->setObjectName(QString::fromUtf8(nombre));
        if constexpr (std::is_same_v<T, Combo>)
            for (int i = 0; i < entradas; ++i)
                control->agregar(QString::number(i));
        if (!layout()) new QVBoxLayout(this);
        layout()->addWidget(control);
        return control;
    }
    void anotar(const QString& que) { llamadas() << nombre() + u'.' + que; }
    // A filler of the professional filters: two fixed entries, the second chosen.
    void llenarMedicos(const char* combo) {
        auto& lista = core::control<Combo>(*this, QString::fromUtf8(combo));
        lista.limpiar();
        lista.agregar(QStringLiteral("<Todos>"));
        lista.agregar(QStringLiteral("<Sin Identificar>"));
        lista.asignarIndice(1);
    }
};

class elecpaciprueba : public Grabadora {
    Q_OBJECT
public:
    elecpaciprueba() {
        c<Combo>("sexo", 3)->asignarIndice(2);
        c<Combo>("edad1");
        c<Combo>("edad2");
        c<QFrame>("frametitu");
        c<Grilla>("listapaci")->asignarColumnas(7);
        c<QPushButton>("eliminar")->setVisible(false);
    }
    void Form_Load() override { anotar(QStringLiteral("cargar modoelecpaci=%1").arg(core::modoelecpaci)); }
    Q_INVOKABLE void listarlistaselec(std::int16_t tipo) {
        anotar(QStringLiteral("listarlistaselec %1 elecpacilisto=%2").arg(tipo).arg(core::elecpacilisto));
    }
    Q_INVOKABLE void abrir() {
        anotar(QStringLiteral("abrir elecpacilisto=%1").arg(core::elecpacilisto));
        core::control<Grilla>(*this, "listapaci").asignarFilas(3);
    }
};

class listadosprueba : public Grabadora {
    Q_OBJECT
public:
    listadosprueba() {
        for (const char* combo : {"sexo", "comboconsul", "diacumple", "combocumple", "listacopia"})
            c<Combo>(combo, 3)->asignarIndice(2);
        c<QLineEdit>("consulyear");
        c<Combo>("edad1");
        c<Combo>("edad2");
        auto* lista = c<Grilla>("lista");
        lista->asignarColumnas(3);
        lista->asignarFilas(1);
    }
    Q_INVOKABLE void listarlistaslistado(std::int16_t tipo) {
        anotar(QStringLiteral("listarlistaslistado %1 listadolisto=%2").arg(tipo).arg(core::listadolisto));
    }
    Q_INVOKABLE void listarlistado() {
        anotar(QStringLiteral("listarlistado listadolisto=%1").arg(core::listadolisto));
        auto& lista = core::control<Grilla>(*this, "lista");
        for (const char* numero : {"30", "4", "120"})
            lista.agregarFila(QStringLiteral("x\t%1\ty").arg(QString::fromUtf8(numero)));
    }
    Q_INVOKABLE void ordenarlistado() {
        anotar(QStringLiteral("ordenarlistado columna=%1").arg(core::columnaordenlistado));
    }
};

class agendasprueba : public Grabadora {
    Q_OBJECT
public:
    agendasprueba() {
        c<QCheckBox>("faltodosveces12meses");
        c<QFrame>("frameayuda");
        c<QPushButton>("ayuda");
        c<Grilla>("lista");
        c<QFrame>("framedetalle2");
        c<QFrame>("fechaframe");
        c<QFrame>("framedias");
        c<Combo>("sucursal", 11);
        c<QRadioButton>("ordenarespe");
        c<QRadioButton>("ordenarnom");
        c<QLabel>("fechaanio");
        c<Combo>("fechames", 12);
        c<QLabel>("fechaactiva");
        c<Combo>("lisdocto");
        // The first month starts on the third button.
        for (int i = 1; i <= 84; ++i) {
            auto* dia = new QPushButton(this);
            dia->setObjectName(QStringLiteral("fechadia%1").arg(i));
            const int numero = (i - 1) % 42 - 1;
            if (numero >= 1 && numero <= 31) dia->setText(QString::number(numero));
            connect(dia, &QPushButton::clicked, this,
                    [this, dia] { core::control<QLabel>(*this, "fechaactiva").setText(dia->text()); });
        }
    }
    Q_INVOKABLE void listardoctoresturno() {
        anotar(QStringLiteral("listardoctoresturno agendalista=%1").arg(core::agendalista));
        llenarMedicos("lisdocto");
    }
    Q_INVOKABLE void listarturnos() {
        anotar(QStringLiteral("listarturnos agendalista=%1 refrescaragenda=%2")
                   .arg(core::agendalista)
                   .arg(core::refrescaragenda));
    }
};

class cajaprueba : public Grabadora {
    Q_OBJECT
public:
    cajaprueba() {
        c<QLineEdit>("desde");
        c<QLineEdit>("hasta");
        c<Combo>("lissucursal", 12);
        c<Combo>("lisdocto2");
        c<Combo>("lisdocto4");
    }
    Q_INVOKABLE void listarusuarioscaja() {
        anotar(QStringLiteral("listarusuarioscaja cajalista=%1").arg(core::cajalista));
        llenarMedicos("lisdocto4");
    }
    Q_INVOKABLE void listardoctorescaja() { anotar(QStringLiteral("listardoctorescaja")); }
    Q_INVOKABLE void listarcobercaja() {
        anotar(QStringLiteral("listarcobercaja"));
        llenarMedicos("lisdocto2");
    }
    Q_INVOKABLE void listarcaja() { anotar(QStringLiteral("listarcaja cajalista=%1").arg(core::cajalista)); }
};

class contableprueba : public Grabadora {
    Q_OBJECT
public:
    contableprueba() {
        for (const char* caja : {"inifecha", "finfecha", "inifechahonor", "finfechahonor"})
            c<QLineEdit>(caja);
        c<Combo>("lissucursal", 11)->asignarIndice(3);
        c<Combo>("lisdocto");
        c<Combo>("lisdocto2");
    }
    Q_INVOKABLE void listarcoberesta() { anotar(QStringLiteral("listarcoberesta")); }
    Q_INVOKABLE void listarlisdocto() {
        anotar(QStringLiteral("listarlisdocto"));
        llenarMedicos("lisdocto");
    }
    Q_INVOKABLE void listarlisdocto2() {
        anotar(QStringLiteral("listarlisdocto2"));
        llenarMedicos("lisdocto2");
    }
    Q_INVOKABLE void listarlisderivadores() { anotar(QStringLiteral("listarlisderivadores")); }
    Q_INVOKABLE void listarpracticas() { anotar(QStringLiteral("listarpracticas")); }
    Q_INVOKABLE void listar() { anotar(QStringLiteral("listar")); }
};

class sesionesprueba : public Grabadora {
    Q_OBJECT
public:
    sesionesprueba() {
        for (const char* caja : {"inifecha", "finfecha", "inifechahonor", "finfechahonor"})
            c<QLineEdit>(caja);
        c<Combo>("lissucursal", 11)->asignarIndice(3);
        c<Combo>("lisdocto");
    }
    Q_INVOKABLE void listarcoberesta() { anotar(QStringLiteral("listarcoberesta")); }
    Q_INVOKABLE void listarlisdocto() {
        anotar(QStringLiteral("listarlisdocto"));
        llenarMedicos("lisdocto");
    }
    Q_INVOKABLE void listarpracticas() { anotar(QStringLiteral("listarpracticas")); }
    Q_INVOKABLE void listar() { anotar(QStringLiteral("listar")); }
};

class contablesprueba : public Grabadora {
    Q_OBJECT
public:
    contablesprueba() {
        c<Combo>("lissucursal", 11)->asignarIndice(3);
        for (const char* caja : {"inifechapagre", "finfechapagre", "fecpag", "inifecha", "finfecha"})
            c<QLineEdit>(caja);
        for (const char* combo : {"lisdocto1", "lisdocto2", "lisdocto2p", "lisdoctopr", "lisdoctoprorden"})
            c<Combo>(combo, 2);
    }
    void anotarCargando(const char* que) {
        anotar(QStringLiteral("%1 contablescargando=%2")
                   .arg(QString::fromUtf8(que))
                   .arg(core::contablescargando));
    }
    Q_INVOKABLE void listarlisdocto1() { anotarCargando("listarlisdocto1"); }
    Q_INVOKABLE void listarpagosrecibidossql() { anotarCargando("listarpagosrecibidossql"); }
    Q_INVOKABLE void listarcobercontab() { anotarCargando("listarcobercontab"); }
    Q_INVOKABLE void listarlisdocto2() { anotarCargando("listarlisdocto2"); }
    Q_INVOKABLE void listarlisdocto2p() { anotarCargando("listarlisdocto2p"); }
    Q_INVOKABLE void listarpagosobrasocialsql() { anotarCargando("listarpagosobrasocialsql"); }
};

class saldosfiltroprueba : public Grabadora {
    Q_OBJECT
public:
    saldosfiltroprueba() {
        c<Combo>("lisdocto");
        c<QLabel>("Label6315");
        c<QLabel>("Label6316");
        c<QLineEdit>("inifecha")->setText(QStringLiteral("01/01/2020"));
    }
    Q_INVOKABLE void listarcoberesta() { anotar(QStringLiteral("listarcoberesta")); }
    Q_INVOKABLE void listarlisdocto() {
        anotar(QStringLiteral("listarlisdocto"));
        llenarMedicos("lisdocto");
    }
};

class estadisticasprueba : public Grabadora {
    Q_OBJECT
public:
    estadisticasprueba() {
        c<QLineEdit>("consultasentre");
        c<QLineEdit>("consultasy");
        for (const char* combo : {"sexo", "embarazo", "horadesde", "minudesde", "horahasta", "minuhasta"})
            c<Combo>(combo, 5)->asignarIndice(2);
        c<QCheckBox>("usarcie10");
        c<Combo>("lisdocto");
        c<QLabel>("Label4");
    }
    Q_INVOKABLE void listardoctorestadisticas() {
        anotar(QStringLiteral("listardoctorestadisticas"));
        llenarMedicos("lisdocto");
    }
};

class estadisticas2prueba : public Grabadora {
    Q_OBJECT
public:
    estadisticas2prueba() {
        for (const char* caja : {"entre", "hasta", "fechaentregadesde", "fechaentregahasta",
                                 "fechaautorizaciondesde", "fechaautorizacionhasta"})
            c<QLineEdit>(caja);
        c<Combo>("sucursal", 11)->asignarIndice(4);
        c<Combo>("lisdocto");
    }
    Q_INVOKABLE void listardoctorestadisticas2() {
        anotar(QStringLiteral("listardoctorestadisticas2"));
        llenarMedicos("lisdocto");
    }
    Q_INVOKABLE void listarcoberturasestadisticas2() {
        anotar(QStringLiteral("listarcoberturasestadisticas2"));
    }
    Q_INVOKABLE void listarmotivosturnos() { anotar(QStringLiteral("listarmotivosturnos")); }
    Q_INVOKABLE void listarciudadesreporte() { anotar(QStringLiteral("listarciudadesreporte")); }
};

class graficosprueba : public Grabadora {
    Q_OBJECT
public:
    Q_INVOKABLE void listarcategorias() { anotar(QStringLiteral("listarcategorias")); }
};

class utiprueba : public Grabadora {
    Q_OBJECT
public:
    Q_INVOKABLE void listarcamas() { anotar(QStringLiteral("listarcamas")); }
};

class presupuestoslistaprueba : public Grabadora {
    Q_OBJECT
public:
    presupuestoslistaprueba() { c<QLabel>("nuhcpacipresu")->setText(QStringLiteral("15")); }
    Q_INVOKABLE void listar() {
        anotar(QStringLiteral("listar ") + core::control<QLabel>(*this, "nuhcpacipresu").text());
    }
};

class configuracionprueba : public Grabadora {
    Q_OBJECT
public:
    configuracionprueba() {
        for (const char* caja : {"fechaturnos", "fechahistorial", "fechacaja", "fechaordenes", "fechapagos"})
            c<QLineEdit>(caja);
        c<Combo>("lisdocto");
        for (const char* casilla :
             {"versaldoanioactual", "llegosolosecretarias", "atenderconhc", "noborraratendidos"})
            c<QCheckBox>(casilla);
        for (const char* boton : {"eliminarturnosanteriores", "eliminarhistorial", "eliminarpacientes",
                                  "eliminarcaja", "eliminarordenes", "eliminarpagos"})
            c<QPushButton>(boton);
    }
    Q_INVOKABLE void listargeneral() { anotar(QStringLiteral("listargeneral")); }
};

class mantenimientoprueba : public Grabadora {
    Q_OBJECT
};

class usuariosadminprueba : public Grabadora {
    Q_OBJECT
};

class accesoredprueba : public Grabadora {
    Q_OBJECT
public:
    Q_INVOKABLE void listarubicacionruta() { anotar(QStringLiteral("listarubicacionruta")); }
};

class historialprueba : public Grabadora {
    Q_OBJECT
public:
    historialprueba() {
        c<QLineEdit>("inifecha");
        c<QLineEdit>("finfecha");
    }
    Q_INVOKABLE void listar() { anotar(QStringLiteral("listar")); }
};

class acceso2prueba : public Grabadora {
    Q_OBJECT
public:
    acceso2prueba() {
        c<Combo>("lisusuarios");
        c<QLineEdit>("claveactual");
    }
    Q_INVOKABLE void listarusuarios() {
        anotar(QStringLiteral("listarusuarios"));
        core::control<Combo>(*this, "lisusuarios").agregar(QStringLiteral("Ana"));
    }
};

inline void registrarGrabadoras() {
    const auto registrar = [](const char* nombre, core::Ventanas::Fabrica fabrica) {
        core::registrarVentana(QString::fromUtf8(nombre), std::move(fabrica));
    };
    registrar("elecpaci", [] { return new elecpaciprueba; });
    registrar("listados", [] { return new listadosprueba; });
    registrar("agendas", [] { return new agendasprueba; });
    registrar("graficos", [] { return new graficosprueba; });
    registrar("uti", [] { return new utiprueba; });
    registrar("caja", [] { return new cajaprueba; });
    registrar("contable", [] { return new contableprueba; });
    registrar("sesiones", [] { return new sesionesprueba; });
    registrar("contables", [] { return new contablesprueba; });
    registrar("saldosfiltro", [] { return new saldosfiltroprueba; });
    registrar("estadisticas", [] { return new estadisticasprueba; });
    registrar("estadisticas2", [] { return new estadisticas2prueba; });
    registrar("presupuestoslista", [] { return new presupuestoslistaprueba; });
    registrar("configuracion", [] { return new configuracionprueba; });
    registrar("mantenimiento", [] { return new mantenimientoprueba; });
    registrar("usuariosadmin", [] { return new usuariosadminprueba; });
    registrar("accesored", [] { return new accesoredprueba; });
    registrar("historial", [] { return new historialprueba; });
    registrar("acceso2", [] { return new acceso2prueba; });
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
        shell::registrarSistema();
        registrarGrabadoras();
        core::baseverificada = 1;
        core::iniciocompleto = 1;
        core::basenueva = 0;
    }
    void TearDown() override {
        for (const char* nombre : {"sistema", "acerca", "publicidadweb", "fondo"})
            if (auto* v = core::ventanas().buscar(QString::fromUtf8(nombre))) v->descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        core::conexion.cerrar();
        if (!esJet()) eliminarBasePostgres(servidor_);
        core::iniciocompleto = core::refrescaragenda = core::baseverificada = core::basenueva = 0;
        core::dialectosql = 0;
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
