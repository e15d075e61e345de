#include "agenda/agendanuevoturno.h"
#include "agenda/agendaorden.h"
#include "agenda/agendas.h"
#include "core/ajustes.h"
#include "core/construccion.h"
#include "core/globales.h"
#include "core/ventanas.h"
#include "core/verificacion.h"
#include "platform/db/registros.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace agenda {

using platform::controles::Combo;
using platform::db::Registros;

namespace {

const QString kDeSucursal =
    QStringLiteral(" and (sucursal1 = 1 or sucursal2 = 1 or sucursal3 = 1 or sucursal4 = 1 or sucursal5 = 1 "
                   "or sucursal6 = 1 "
                   "or sucursal7 = 1 or sucursal8 = 1 or sucursal9 = 1 or sucursal10 = 1)");

// Empties the list, puts the no-value entry first and one entry per row (trimmed name, id).
void llenar(Combo& lista, const QString& sinvalor, const QString& sql, const char* columna) {
    lista.limpiar();
    lista.asignarDatoItem(lista.agregar(sinvalor), 0);
    for (Registros rs(core::conexion, sql); !rs.fin(); rs.moverSiguiente())
        lista.asignarDatoItem(lista.agregar(rs.valor(columna).aTexto().trimmed()),
                              static_cast<int>(rs.valor("id").aEntero()));
}

// The entry of `id`, else the no-value entry.
void elegir(Combo& lista, int id) {
    int indice = 0;
    for (int i = 1; i < lista.cantidad(); ++i)
        if (lista.datoItem(i) == id) {
            indice = i;
            break;
        }
    lista.asignarIndice(indice);
}

} // namespace

void agendanuevoturno::crearframesorden(QBoxLayout& disposicion) {
    frame22[0] = core::crear<QGroupBox>(QStringLiteral("frame22_0"), QStringLiteral("Orden:"));
    auto* go = new QHBoxLayout(frame22[0]);
    go->addWidget(new QLabel(QStringLiteral("Nº Orden: ")));
    go->addWidget(numero1 = core::crear<QLabel>(QStringLiteral("numero1")));
    go->addWidget(new QLabel(QStringLiteral("Fecha: ")));
    go->addWidget(fecha1 = core::crear<QLabel>(QStringLiteral("fecha1")));
    go->addWidget(new QLabel(QStringLiteral("Práctica: ")));
    go->addWidget(practica1 = core::crear<QLabel>(QStringLiteral("practica1")), 1);
    go->addWidget(quitarorden = core::crear<QPushButton>(QStringLiteral("quitarorden"), QStringLiteral("X")));
    quitarorden->setToolTip(QStringLiteral("Quitar Ingreso de Orden"));
    go->addWidget(orden =
                      core::crear<QPushButton>(QStringLiteral("orden"), QStringLiteral("Ingresar Orden")));
    disposicion.addWidget(frame22[0]);

    frame22[1] = core::crear<QFrame>(QStringLiteral("frame22_1"), {}, this);
    crearCampos(frame22[1]);
    auto* gh = new QVBoxLayout(frame22[1]);
    for (QWidget* control : std::initializer_list<QWidget*>{fecha,
                                                            numero,
                                                            practica,
                                                            elegirpractica,
                                                            entregadasi,
                                                            entregadano,
                                                            fechaentrega,
                                                            autorizadasi,
                                                            autorizadano,
                                                            fechaautorizacion,
                                                            sesiones,
                                                            medico,
                                                            cobertura,
                                                            planes,
                                                            derivado,
                                                            usuariocarga,
                                                            pagaiva,
                                                            cerrada,
                                                            fechaderivacion,
                                                            observaciones,
                                                            opac1,
                                                            opac2,
                                                            opac3,
                                                            costo,
                                                            pago,
                                                            turno1,
                                                            turno2,
                                                            turno3,
                                                            turno4,
                                                            turno5,
                                                            imprireci,
                                                            oos1,
                                                            oos2,
                                                            oos3,
                                                            costo_os})
        gh->addWidget(control);
    frame22[1]->hide();

    core::manejar(cobertura, &Combo::clic, this, [this] { cobertura_Click(); });
    core::manejar(orden, &QPushButton::clicked, this, [this] { orden_Click(); });
    core::manejar(quitarorden, &QPushButton::clicked, this, [this] { quitarorden_Click(); });
}

void agendanuevoturno::listardoctoresordenes() {
    llenar(*medico, QStringLiteral("<Médico sin Identificar>"),
           QStringLiteral("SELECT id, NomDoc FROM [Lista Doctores] WHERE tipo = 0") + kDeSucursal +
               QStringLiteral(" ORDER BY prioridad DESC, NomDoc"),
           "NomDoc");
    int elegido = 0;
    if (const agendas* dia = core::cargada<agendas>()) {
        const int i = dia->lisdocto->indice();
        if (i >= 0) elegido = dia->lisdocto->datoItem(i);
    }
    elegir(*medico, elegido);
}

void agendanuevoturno::listarcoberordenes() {
    // Choosing the first entry rebuilds the plans through the coverage's click.
    llenar(*cobertura, QString(),
           QStringLiteral("SELECT id, nombre FROM [Lista Coberturas] ORDER BY prioridad DESC, nombre"),
           "nombre");
    cobertura->asignarIndice(0);
}

void agendanuevoturno::listarderivadoresordenes() {
    llenar(*derivado, QString(),
           QStringLiteral("SELECT id, nombre FROM [Lista Derivadores] ORDER BY prioridad DESC, nombre"),
           "nombre");
    derivado->asignarIndice(0);
}

void agendanuevoturno::listarusuariosordenes() {
    llenar(*usuariocarga, QStringLiteral("<Usuario sin Identificar>"),
           QStringLiteral("SELECT id, NomDoc FROM [Lista Doctores] WHERE tipo <> 2") + kDeSucursal +
               QStringLiteral(" ORDER BY prioridad DESC, NomDoc"),
           "NomDoc");
    elegir(*usuariocarga, core::usuarioactivo());
}

void agendanuevoturno::orden_Click() {
    if (!core::verificarbase()) return;
    // Each opening starts from a fresh dialog, so no lock or typing of an earlier one survives.
    core::descargarVentanas<agendaorden>();
    core::ventana<agendaorden>().abrirdesde(*this);
}

void agendanuevoturno::quitarorden_Click() {
    for (QLabel* rotulo : {fecha1, numero1, practica1})
        rotulo->clear();
    for (QLineEdit* texto :
         {fecha, numero, fechaentrega, fechaautorizacion, fechaderivacion, costo, pago, costo_os})
        texto->clear();
    practica->clear();
    practica->Tag.clear();
    // Its code too: a later order without a practice must use no stock.
    elegirpractica->Tag.clear();
    observaciones->clear();
    for (QCheckBox* casilla : {cerrada, pagaiva, imprireci})
        casilla->setChecked(false);
    for (QButtonGroup* grupo : {grupoentregada, grupoautorizada, grupoturno})
        desmarcar(*grupo);
    for (Combo* lista : {cobertura, planes, medico, derivado, usuariocarga, sesiones})
        if (lista->cantidad() > 0) lista->asignarIndice(0);
    opac1->setChecked(true);
    oos1->setChecked(true);
}

} // namespace agenda
