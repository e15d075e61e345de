// The menu buttons that open the patient, appointment, resource, configuration, network, access-log
// and user windows, and the about, help and exit buttons.

#include "core/ajustes.h"
#include "core/archivos_estacion.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/servicios_ventana.h"
#include "core/usuarios_consultas.h"
#include "platform/controles/comun.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "shell/acerca.h"
#include "shell/sistema.h"
#include "shell/sistema_apertura.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDate>
#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>

namespace shell {

using core::centrarventana;

namespace {

namespace dialogos = platform::dialogos;
using namespace apertura;
using platform::controles::aPixeles;
using platform::controles::aTwips;
using platform::controles::Combo;
using platform::controles::Grilla;
using platform::db::Registros;
using platform::db::Valor;

constexpr int kPrimerDiaSegundoMes = 43;
constexpr int kUltimoDia = 84;
constexpr int kAltoPantallaCompleta = 768;

core::Ventana& cargar(const char* nombre) {
    return core::ventanas().ventana(QString::fromUtf8(nombre));
}

template <class W = QWidget> W& control(core::Ventana& ventana, const char* nombre) {
    return core::control<W>(ventana, QString::fromUtf8(nombre));
}

void moverArriba(QWidget& control, int twips) {
    control.move(control.x(), aPixeles(twips));
}

void cambiarAlto(QWidget& control, int twips) {
    control.resize(control.width(), aPixeles(twips));
}

// Row 1 chosen from column 0 to `ultima` (clipped to the grid).
void elegirFila1(Grilla& grilla, int ultima) {
    grilla.asignarFila(1);
    grilla.asignarColumna(0);
    grilla.asignarFilaSel(1);
    grilla.asignarColumnaSel(std::min(ultima, grilla.columnas() - 1));
}

// The day view's sizes follow the screen; a low screen shows one month of the calendar.
void dimensionarAgenda(core::Ventana& v) {
    const int altoPantalla = aTwips(QGuiApplication::primaryScreen()->geometry().height());
    const int alto = altoPantalla - 2530;
    v.widget().resize(v.widget().width(), aPixeles(alto));
    auto& frameayuda = control<QFrame>(v, "frameayuda");
    auto& ayuda = control<QAbstractButton>(v, "ayuda");
    auto& lista = control<Grilla>(v, "lista");
    moverArriba(frameayuda, alto - aTwips(frameayuda.height()) - 650);
    moverArriba(ayuda, alto - aTwips(ayuda.height()) - 680);
    cambiarAlto(lista, alto - aTwips(lista.y()) - aTwips(frameayuda.height()) - 700);
    if (QGuiApplication::primaryScreen()->geometry().height() >= kAltoPantallaCompleta) return;
    control<QFrame>(v, "framedetalle2").hide();
    cambiarAlto(control<QFrame>(v, "fechaframe"), 4350);
    cambiarAlto(control<QFrame>(v, "framedias"), 2505);
    for (int dia = kPrimerDiaSegundoMes; dia <= kUltimoDia; ++dia)
        core::control<QAbstractButton>(v, QStringLiteral("fechadia%1").arg(dia)).hide();
}

// The calendar at today: this year, this month, and the day button of today.
void calendarioHoy(core::Ventana& v) {
    const QDate fecha = QDate::currentDate();
    control<QLabel>(v, "fechaanio").setText(QString::number(fecha.year()));
    elegir(v, "fechames", fecha.month() - 1);
    for (int dia = 1; dia < kPrimerDiaSegundoMes; ++dia) {
        auto& boton = core::control<QAbstractButton>(v, QStringLiteral("fechadia%1").arg(dia));
        bool esNumero = false;
        if (boton.text().trimmed().toInt(&esNumero) == fecha.day() && esNumero) {
            boton.click();
            return;
        }
    }
}

} // namespace

void sistema::menpacientes_Click() {
    if (!baseusable()) return;
    PunteroOcupado ocupado;
    // The chooser is shared: an open one goes, so that its opener becomes usable again.
    if (core::Ventana* abierta = core::ventanas().buscar(QStringLiteral("elecpaci"))) abierta->descargar();
    if (!usuarioexiste()) return;
    core::modoelecpaci = 1;
    core::elecpacilisto = 0;
    auto& v = cargar("elecpaci");
    elegir(v, "sexo", 0);
    llenaredades(v);
    invocar(v, "listarlistaselec", 1);
    invocar(v, "listarlistaselec", 9);
    core::elecpacilisto = 1;
    moverArriba(control<QFrame>(v, "frametitu"), 1410);
    auto& listapaci = control<Grilla>(v, "listapaci");
    moverArriba(listapaci, 1725);
    cambiarAlto(listapaci, 4855);
    centrarventana(v);
    control<QAbstractButton>(v, "eliminar").setVisible(true);
    invocar(v, "abrir");
    if (listapaci.filas() > 1) elegirFila1(listapaci, 5);
    v.mostrar();
    core::registrarhistorial(kMenuGeneral, QStringLiteral("Se ingresó a la ventana Elección del Paciente."));
}

void sistema::menlistados_Click() {
    if (!baseusable() || traeralfrente(QStringLiteral("listados")) ||
        !permitido(QStringLiteral("accesolistados")))
        return;
    auto& v = cargar("listados");
    centrarventana(v);
    {
        PunteroOcupado ocupado;
        core::listadolisto = 0;
        elegir(v, "sexo", 0);
        elegir(v, "comboconsul", 0);
        escribir(v, "consulyear", QString::number(QDate::currentDate().year()));
        elegir(v, "diacumple", 0);
        elegir(v, "combocumple", 0);
        llenaredades(v);
        invocar(v, "listarlistaslistado", 1);
        invocar(v, "listarlistaslistado", 9);
        core::listadolisto = 1;
        invocar(v, "listarlistado");
        core::columnaordenlistado = 1;
        invocar(v, "ordenarlistado");
        auto& lista = control<Grilla>(v, "lista");
        if (lista.filas() > 1) {
            lista.asignarFilaSuperior(1);
            lista.ordenar(1, Grilla::Orden::NumeroAscendente, 1, lista.filas() - 1);
            elegirFila1(lista, lista.columnas() - 1);
        }
        elegir(v, "listacopia", 0);
    }
    v.mostrar();
    core::registrarhistorial(kMenuGeneral, QStringLiteral("Se ingresó a la ventana Listado de Pacientes."));
}

void sistema::menagendas_Click() {
    if (!baseusable() || traeralfrente(QStringLiteral("agendas")) ||
        !permitido(QStringLiteral("accesoagendas")))
        return;
    PunteroOcupado ocupado;
    auto& v = cargar("agendas");
    core::leersetup();
    if (core::recortarespacios(core::registrosetup.marcarausencias) == QStringLiteral("1"))
        control<QCheckBox>(v, "faltodosveces12meses").setChecked(true);
    dimensionarAgenda(v);
    centrarventana(v, 50);
    core::agendalista = 0;
    core::leersetup();
    elegir(v, "sucursal", core::registrosetup.sucursalagenda);
    core::leersetup();
    control<QRadioButton>(v, core::registrosetup.ordenmedicosagenda == 1 ? "ordenarespe" : "ordenarnom")
        .setChecked(true);
    invocar(v, "listardoctoresturno");
    calendarioHoy(v);
    core::agendalista = 1;
    invocar(v, "listarturnos");
    core::refrescaragenda = 1;
    // Another professional's book needs both rights.
    if (!core::permiteverotrasconsultas() || !core::permiteverotrasagendas()) bloquear(v, "lisdocto");
    v.mostrar();
    core::registrarhistorial(kMenuGeneral, QStringLiteral("Se ingresó a la ventana Agendas."));
}

void sistema::mengraficos_Click() {
    if (!baseusable() || traeralfrente(QStringLiteral("graficos")) ||
        !permitido(QStringLiteral("accesorecursos")))
        return;
    auto& v = cargar("graficos");
    centrarventana(v);
    invocar(v, "listarcategorias");
    v.mostrar();
    core::registrarhistorial(kMenuGeneral, QStringLiteral("Se ingresó a la ventana Recursos Adicionales."));
}

void sistema::menuti_Click() {
    if (!baseusable() || traeralfrente(QStringLiteral("uti")) || !permitido(QStringLiteral("accesouti")))
        return;
    {
        PunteroOcupado ocupado;
        auto& v = cargar("uti");
        centrarventana(v);
        invocar(v, "listarcamas");
        v.mostrar();
    }
    core::registrarhistorial(kMenuGeneral,
                             QStringLiteral("Se ingresó a la ventana UTI (Unidad de Terapia Intensiva)."));
}

void sistema::menpresu_Click() {
    if (!baseusable()) return;
    if (core::Ventana* abierta = core::ventanas().buscar(QStringLiteral("presupuestoslista"));
        abierta && mostrada(*abierta)) {
        if (abierta->widget().isEnabled()) abierta->mostrar();
        if (control<QLabel>(*abierta, "nuhcpacipresu").text().trimmed().toDouble() != 0)
            dialogos::mensaje(
                QStringLiteral("La ventana Presupuestos fue abierta desde la Ficha de un Paciente. "
                               "Ciérrela y vuelvala abrir desde el Menú Principal si desea ver y/o "
                               "cargar presupuestos de pacientes que no estén registrados en el "
                               "sistema."),
                dialogos::Botones::Aceptar, dialogos::Icono::Exclamacion, QStringLiteral("Atención..."));
        return;
    }
    if (!usuarioexiste(QStringLiteral("*"))) return;
    auto& v = cargar("presupuestoslista");
    centrarventana(v);
    control<QLabel>(v, "nuhcpacipresu").setText(QStringLiteral("0"));
    invocar(v, "listar");
    v.mostrar();
    core::registrarhistorial(kMenuGeneral,
                             QStringLiteral("Se ingresó a la ventana Presupuestos del Sistema."));
}

void sistema::menconfiguracion_Click() {
    if (!baseusable() || traeralfrente(QStringLiteral("configuracion"), true)) return;
    const Registros administradores(
        core::conexion, QStringLiteral("SELECT id FROM [Lista Doctores] WHERE administrador <> 0"));
    if (administradores.cantidad() > 0) {
        auto& puerta = cargar("usuariosadmin");
        centrarventana(puerta);
        puerta.mostrar();
        return;
    }
    abrirconfiguracion(QStringLiteral("Se ingresó a la ventana Configuración del Sistema."));
}

void sistema::abrirconfiguracion(const QString& accion) {
    auto& v = cargar("configuracion");
    centrarventana(v);
    invocar(v, "listargeneral");
    const QString cierre = QStringLiteral("31/12/%1").arg(QDate::currentDate().year() - 1);
    for (const char* fecha : {"fechaturnos", "fechahistorial", "fechacaja", "fechaordenes", "fechapagos"})
        escribir(v, fecha, cierre);
    control<QCheckBox>(v, "versaldoanioactual")
        .setText(QStringLiteral(
                     "En la columna Saldo de las ventanas 'Agenda de Turnos' y 'Elección del Paciente', "
                     "calcular y mostrar el saldo sólo para el año actual (%1). No se tendrán en cuenta "
                     "las órdenes y pagos de años anteriores.")
                     .arg(QDate::currentDate().year()));
    // Only the super-user changes these while there is one.
    if (core::essuperusuario() == 2)
        for (const char* nombre : {"lisdocto", "llegosolosecretarias", "atenderconhc", "noborraratendidos",
                                   "eliminarturnosanteriores", "eliminarhistorial", "eliminarpacientes",
                                   "eliminarcaja", "eliminarordenes", "eliminarpagos"})
            control(v, nombre).setEnabled(false);
    v.mostrar();
    core::registrarhistorial(kMenuGeneral, accion);
}

void sistema::menmantenimiento_Click() {
    if (!baseusable() || traeralfrente(QStringLiteral("mantenimiento")) ||
        !permitido(QStringLiteral("accesoconfiguracion")))
        return;
    mostraryregistrar(cargar("mantenimiento"),
                      QStringLiteral("Se ingresó a la ventana Mantenimiento del Sistema."));
}

// The way out of an unusable database: no database check, and every failing step is skipped.
void sistema::menaccesored_Click() {
    if (core::baseverificada == 1) {
        bool pasa = false;
        try {
            pasa = permitido(QStringLiteral("accesored"));
        } catch (const std::exception&) {
            mostrarsinusuario();
        }
        if (!pasa) return;
    }
    bool abierta = false;
    core::sinErrores([&abierta] { abierta = traeralfrente(QStringLiteral("accesored")); });
    if (abierta) return;
    core::Ventana* v = nullptr;
    core::sinErrores([&v] { v = &cargar("accesored"); });
    if (!v) return;
    core::sinErrores([v] { centrarventana(*v); });
    core::sinErrores([v] { invocar(*v, "listarubicacionruta"); });
    core::sinErrores([v] { v->mostrar(); });
    core::registrarhistorial(
        kMenuGeneral,
        QStringLiteral("Se ingresó a la ventana Red (Modo de Acceso - Ubicación de la Base de Datos)."));
}

void sistema::menhistorial_Click() {
    if (!baseusable() || !permitido(QStringLiteral("accesohistorial")) ||
        traeralfrente(QStringLiteral("historial")))
        return;
    auto& v = cargar("historial");
    {
        PunteroOcupado ocupado;
        centrarventana(v);
        escribir(v, "inifecha", hoy());
        escribir(v, "finfecha", hoy());
        invocar(v, "listar");
    }
    v.mostrar();
}

void sistema::menusuario_Click() {
    if (!baseusable() || traeralfrente(QStringLiteral("acceso2"))) return;
    // Without the active user's row the window opens all the same, to choose a valid one.
    Registros rs(core::conexion,
                 QStringLiteral("SELECT accesocambiarusuario FROM [Lista Doctores] WHERE id = %1")
                     .arg(core::usuarioactivo()));
    if (rs.cantidad() > 0) {
        rs.moverUltimo();
        const Valor derecho = rs.valor("accesocambiarusuario");
        if (!derecho.esNulo() && derecho.esNumero() && derecho.aDoble() == 0) {
            mostrarsinpermiso();
            return;
        }
    }
    auto& v = cargar("acceso2");
    centrarventana(v);
    invocar(v, "listarusuarios");
    v.mostrar();
    if (cantidadentradas(v, "lisusuarios") == 1) control<QLineEdit>(v, "claveactual").setFocus();
}

void sistema::menacerca_Click() {
    if (traeralfrente(QString::fromUtf8(acerca::nombreVentana))) return;
    auto& v = core::ventana<acerca>();
    const Fabricante fabricante = leerfabricante();
    v.Label4->setText(fabricante.nombre);
    v.enlaceweb->setText(fabricante.web);
    v.email->setText(fabricante.email);
    centrarventana(v);
    v.mostrar();
}

void sistema::menayuda_Click() {
    core::abrirayuda(QStringLiteral("caracteristicas.html"));
}

void sistema::mensalir_Click() {
    descargar();
}

} // namespace shell
