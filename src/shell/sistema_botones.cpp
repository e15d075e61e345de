// The menu buttons that open the patient, appointment, resource, configuration, network, access-log
// and user windows, and the about, help and exit buttons.

#include "agenda/agendas.h"
#include "budgets/presupuestoslista.h"
#include "catalogs/graficos.h"
#include "catalogs/mantenimiento.h"
#include "config/configuracion.h"
#include "core/ajustes.h"
#include "core/archivos_estacion.h"
#include "core/derechos.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/servicios_ventana.h"
#include "core/usuarios_consultas.h"
#include "icu/uti.h"
#include "patients/elecpaci.h"
#include "patients/listados.h"
#include "platform/controles/comun.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "red/accesored.h"
#include "shell/acerca.h"
#include "shell/sistema.h"
#include "shell/sistema_apertura.h"
#include "users/acceso2.h"
#include "users/historial.h"
#include "users/usuariosadmin.h"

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
#include <initializer_list>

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
void dimensionarAgenda(agenda::agendas& v) {
    const int altoPantalla = aTwips(QGuiApplication::primaryScreen()->geometry().height());
    const int alto = altoPantalla - 2530;
    v.widget().resize(v.widget().width(), aPixeles(alto));
    QFrame& frameayuda = *v.frameayuda;
    QAbstractButton& ayuda = *v.ayuda;
    Grilla& lista = *v.lista;
    moverArriba(frameayuda, alto - aTwips(frameayuda.height()) - 650);
    moverArriba(ayuda, alto - aTwips(ayuda.height()) - 680);
    cambiarAlto(lista, alto - aTwips(lista.y()) - aTwips(frameayuda.height()) - 700);
    if (QGuiApplication::primaryScreen()->geometry().height() >= kAltoPantallaCompleta) return;
    v.framedetalle2->hide();
    cambiarAlto(*v.fechaframe, 4350);
    cambiarAlto(*v.framedias, 2505);
    for (int dia = kPrimerDiaSegundoMes; dia <= kUltimoDia; ++dia)
        v.fechadia[dia - 1]->hide();
}

// The calendar at today: this year, this month, and the day button of today.
void calendarioHoy(agenda::agendas& v) {
    const QDate fecha = QDate::currentDate();
    v.fechaanio->setText(QString::number(fecha.year()));
    v.fechames->asignarIndice(fecha.month() - 1);
    for (int dia = 1; dia < kPrimerDiaSegundoMes; ++dia) {
        QAbstractButton& boton = *v.fechadia[dia - 1];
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
    auto* v = patients::elecpaci::abrirelecpaci(1, nullptr, [] { return usuarioexiste(); });
    if (!v) return;
    Grilla& listapaci = *v->listapaci;
    if (listapaci.filas() > 1) elegirFila1(listapaci, 5);
    core::registrarhistorial(kMenuGeneral, QStringLiteral("Se ingresó a la ventana Elección del Paciente."));
}

void sistema::menlistados_Click() {
    if (!baseusable() || traeralfrente<patients::listados>() || !permitido(QStringLiteral("accesolistados")))
        return;
    auto& v = core::ventana<patients::listados>();
    centrarventana(v);
    {
        PunteroOcupado ocupado;
        patients::listados::listadolisto = 0;
        v.sexo->asignarIndice(0);
        v.comboconsul->asignarIndice(0);
        v.consulyear->setText(QString::number(QDate::currentDate().year()));
        v.diacumple->asignarIndice(0);
        v.combocumple->asignarIndice(0);
        llenaredades(*v.edad1, *v.edad2);
        v.listarlistaslistado(1);
        v.listarlistaslistado(9);
        patients::listados::listadolisto = 1;
        v.listarlistado();
        patients::listados::columnaordenlistado = 1;
        v.ordenarlistado();
        Grilla& lista = *v.lista;
        if (lista.filas() > 1) {
            lista.asignarFilaSuperior(1);
            lista.ordenar(1, Grilla::Orden::NumeroAscendente, 1, lista.filas() - 1);
            elegirFila1(lista, lista.columnas() - 1);
        }
        v.listacopia->asignarIndice(0);
    }
    v.mostrar();
    core::registrarhistorial(kMenuGeneral, QStringLiteral("Se ingresó a la ventana Listado de Pacientes."));
}

void sistema::menagendas_Click() {
    if (!baseusable() || traeralfrente<agenda::agendas>() || !permitido(QStringLiteral("accesoagendas")))
        return;
    PunteroOcupado ocupado;
    auto& v = core::ventana<agenda::agendas>();
    core::leersetup();
    if (core::recortarespacios(core::registrosetup.marcarausencias) == QStringLiteral("1"))
        v.faltodosveces12meses->setChecked(true);
    dimensionarAgenda(v);
    centrarventana(v, 50);
    agenda::agendas::agendalista = 0;
    core::leersetup();
    v.sucursal->asignarIndice(core::registrosetup.sucursalagenda);
    core::leersetup();
    (core::registrosetup.ordenmedicosagenda == 1 ? v.ordenarespe : v.ordenarnom)->setChecked(true);
    v.listardoctoresturno();
    calendarioHoy(v);
    agenda::agendas::agendalista = 1;
    v.listarturnos();
    core::refrescaragenda = 1;
    // Another professional's book needs both rights.
    if (!core::permiteverotrasconsultas() || !core::permiteverotrasagendas())
        v.lisdocto->asignarBloqueado(true);
    v.mostrar();
    core::registrarhistorial(kMenuGeneral, QStringLiteral("Se ingresó a la ventana Agendas."));
}

void sistema::mengraficos_Click() {
    if (!baseusable() || traeralfrente<catalogs::graficos>() || !permitido(QStringLiteral("accesorecursos")))
        return;
    auto& v = core::ventana<catalogs::graficos>();
    centrarventana(v);
    v.listarcategorias();
    v.mostrar();
    core::registrarhistorial(kMenuGeneral, QStringLiteral("Se ingresó a la ventana Recursos Adicionales."));
}

void sistema::menuti_Click() {
    if (!baseusable() || traeralfrente<icu::uti>() || !permitido(QStringLiteral("accesouti"))) return;
    {
        PunteroOcupado ocupado;
        auto& v = core::ventana<icu::uti>();
        centrarventana(v);
        v.listarcamas();
        v.mostrar();
    }
    core::registrarhistorial(kMenuGeneral,
                             QStringLiteral("Se ingresó a la ventana UTI (Unidad de Terapia Intensiva)."));
}

void sistema::menpresu_Click() {
    if (!baseusable()) return;
    if (auto* abierta = core::cargada<budgets::presupuestoslista>(); abierta && mostrada(*abierta)) {
        if (abierta->isEnabled()) abierta->mostrar();
        if (abierta->nuhcpacipresu->text().trimmed().toDouble() != 0)
            dialogos::mensaje(
                QStringLiteral("La ventana Presupuestos fue abierta desde la Ficha de un Paciente. "
                               "Ciérrela y vuelvala abrir desde el Menú Principal si desea ver y/o "
                               "cargar presupuestos de pacientes que no estén registrados en el "
                               "sistema."),
                dialogos::Botones::Aceptar, dialogos::Icono::Exclamacion, QStringLiteral("Atención..."));
        return;
    }
    if (!usuarioexiste(QStringLiteral("*"))) return;
    auto& v = core::ventana<budgets::presupuestoslista>();
    centrarventana(v);
    v.nuhcpacipresu->setText(QStringLiteral("0"));
    v.listar();
    v.mostrar();
    core::registrarhistorial(kMenuGeneral,
                             QStringLiteral("Se ingresó a la ventana Presupuestos del Sistema."));
}

void sistema::menconfiguracion_Click() {
    if (!baseusable() || traeralfrente<config::configuracion>(true)) return;
    const Registros administradores(
        core::conexion, QStringLiteral("SELECT id FROM [Lista Doctores] WHERE administrador <> 0"));
    if (administradores.cantidad() > 0) {
        auto& puerta = core::ventana<users::usuariosadmin>();
        centrarventana(puerta);
        puerta.mostrar();
        return;
    }
    abrirconfiguracion(QStringLiteral("Se ingresó a la ventana Configuración del Sistema."));
}

void sistema::abrirconfiguracion(const QString& accion) {
    auto& v = core::ventana<config::configuracion>();
    centrarventana(v);
    v.listargeneral();
    const QString cierre = QStringLiteral("31/12/%1").arg(QDate::currentDate().year() - 1);
    for (QLineEdit* fecha : {v.fechaturnos, v.fechahistorial, v.fechacaja, v.fechaordenes, v.fechapagos})
        fecha->setText(cierre);
    v.versaldoanioactual->setText(
        QStringLiteral("En la columna Saldo de las ventanas 'Agenda de Turnos' y 'Elección del Paciente', "
                       "calcular y mostrar el saldo sólo para el año actual (%1). No se tendrán en cuenta "
                       "las órdenes y pagos de años anteriores.")
            .arg(QDate::currentDate().year()));
    // Only the super-user changes these while there is one.
    if (core::essuperusuario() == 2)
        for (QWidget* control : std::initializer_list<QWidget*>{
                 v.lisdocto, v.llegosolosecretarias, v.atenderconhc, v.noborraratendidos,
                 v.eliminarturnosanteriores, v.eliminarhistorial, v.eliminarpacientes, v.eliminarcaja,
                 v.eliminarordenes, v.eliminarpagos})
            control->setEnabled(false);
    v.mostrar();
    core::registrarhistorial(kMenuGeneral, accion);
}

void sistema::menmantenimiento_Click() {
    if (!baseusable() || traeralfrente<catalogs::mantenimiento>() ||
        !permitido(QStringLiteral("accesoconfiguracion")))
        return;
    mostraryregistrar(core::ventana<catalogs::mantenimiento>(),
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
    core::sinErrores([&abierta] { abierta = traeralfrente<red::accesored>(); });
    if (abierta) return;
    red::accesored* v = nullptr;
    core::sinErrores([&v] { v = &core::ventana<red::accesored>(); });
    if (!v) return;
    core::sinErrores([v] { centrarventana(*v); });
    core::sinErrores([v] { v->listarubicacionruta(); });
    core::sinErrores([v] { v->mostrar(); });
    core::registrarhistorial(
        kMenuGeneral,
        QStringLiteral("Se ingresó a la ventana Red (Modo de Acceso - Ubicación de la Base de Datos)."));
}

void sistema::menhistorial_Click() {
    if (!baseusable() || !permitido(QStringLiteral("accesohistorial")) || traeralfrente<users::historial>())
        return;
    auto& v = core::ventana<users::historial>();
    {
        PunteroOcupado ocupado;
        centrarventana(v);
        v.inifecha->setText(hoy());
        v.finfecha->setText(hoy());
        v.listar();
    }
    v.mostrar();
}

void sistema::menusuario_Click() {
    if (!baseusable() || traeralfrente<users::acceso2>()) return;
    // Without the active user's row the window opens all the same, to choose a valid one.
    const Registros rs = core::leerusuarioactivo();
    if (!rs.fin() && !core::tienederecho(rs, QStringLiteral("accesocambiarusuario"))) {
        mostrarsinpermiso();
        return;
    }
    auto& v = core::ventana<users::acceso2>();
    centrarventana(v);
    v.listarusuarios();
    v.mostrar();
    if (v.lisusuarios->cantidad() == 1) v.claveactual->setFocus();
}

void sistema::menacerca_Click() {
    if (traeralfrente<acerca>()) return;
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
