#include "billing/nuevasesion.h"

#include "agenda/abrir_dialogo.h"
#include "agenda/acciones_turno.h"
#include "agenda/agendas.h"
#include "agenda/agendastodas.h"
#include "agenda/turnos_sentencias.h"
#include "catalogs/saveitempaci.h"
#include "core/ajustes.h"
#include "core/construccion.h"
#include "core/derechos.h"
#include "core/globales.h"
#include "core/importes.h"
#include "core/servicios_ventana.h"
#include "core/ubicacion.h"
#include "core/ventana_trabajo.h"
#include "core/verificacion.h"
#include "platform/controles/limite_texto.h"
#include "platform/db/conexion.h"
#include "platform/db/formato_vb.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "shell/sistema.h"
#include "users/claves.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QVBoxLayout>

namespace billing {

using platform::controles::Combo;
using platform::controles::Lista;
using platform::db::Registros;
using platform::db::Valor;
namespace dialogos = platform::dialogos;

namespace {

const QString kAtencion = QStringLiteral("Atención...");

void avisar(const QString& texto, dialogos::Icono icono, const QString& titulo = kAtencion) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, icono, titulo);
}

void rechazar(const QString& texto, const QString& titulo = kAtencion) {
    avisar(texto, dialogos::Icono::Critico, titulo);
}

// The people lists: the fixed first entry, then `Lista Doctores` rows of some branch by priority and
// name; the entry of `preferido` chosen, else the first.
void llenarpersonas(Combo& lista, const QString& primera, const QString& condicion, int preferido) {
    core::llenar(lista, {{primera, 0}},
                 QStringLiteral("SELECT id,NomDoc FROM [Lista Doctores] WHERE ") + condicion +
                     QStringLiteral(" AND ") + core::enAlgunaSucursal() +
                     QStringLiteral(" ORDER BY prioridad DESC,NomDoc"),
                 core::columnaRecortada("NomDoc"));
    core::elegirDato(lista, preferido, 0, 1);
}

} // namespace

nuevasesion::nuevasesion() {
    setWindowTitle(QStringLiteral("Registrar Nueva Sesión"));
    idtur = core::crear<QLabel>(QStringLiteral("idtur"), {}, this);
    nropa = core::crear<QLabel>(QStringLiteral("nropa"), {}, this);
    idtur->hide();
    nropa->hide();

    auto* disposicion = new QVBoxLayout(this);
    auto* pregunta =
        new QLabel(QStringLiteral(" ¿Desea registrar este turno como una nueva sesión realizada?"));
    QFont grande = pregunta->font();
    grande.setBold(true);
    pregunta->setFont(grande);
    disposicion->addWidget(pregunta);

    auto* sesion = new QGridLayout;
    sesion->addWidget(new QLabel(QStringLiteral("Orden de la Sesión:")), 0, 0);
    sesion->addWidget(lisorden = core::crear<Combo>(QStringLiteral("lisorden")), 0, 1, 1, 3);
    // The order texts run long: the list opens wide, the box itself stays within the window.
    lisorden->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lisorden->setMinimumContentsLength(50);
    sesion->addWidget(new QLabel(QStringLiteral("Médico:")), 1, 0);
    sesion->addWidget(lisdocto = core::crear<Combo>(QStringLiteral("lisdocto")), 1, 1);
    sesion->addWidget(new QLabel(QStringLiteral("Código Autorización:")), 1, 2);
    sesion->addWidget(codigoautorizacion = core::crear<QLineEdit>(QStringLiteral("codigoautorizacion")), 1,
                      3);
    platform::controles::limitarTexto(codigoautorizacion, 20);
    disposicion->addLayout(sesion);

    auto* cobro = new QGroupBox;
    cobro->setObjectName(QStringLiteral("framepago"));
    auto* gc = new QGridLayout(cobro);
    gc->addWidget(new QLabel(QStringLiteral("Pagó $:")), 0, 0);
    gc->addWidget(pago = core::crear<QLineEdit>(QStringLiteral("pago")), 0, 1);
    platform::controles::limitarTexto(pago, 8);
    gc->addWidget(new QLabel(QStringLiteral("Usuario que Cobra:")), 0, 2);
    gc->addWidget(usuariocarga = core::crear<Combo>(QStringLiteral("usuariocarga")), 0, 3, 1, 2);

    gc->addWidget(new QLabel(QStringLiteral("El Pago corresponde al Turno:")), 1, 0, 1, 2);
    auto* turnos = new QHBoxLayout;
    auto* grupoturno = new QButtonGroup(this);
    const char* textosturno[] = {"Mañana", "Tarde", "Noche", "Gym Mañ.", "Gym Tar."};
    for (int i = 1; i <= 5; ++i) {
        turno[i] = core::crear<QRadioButton>(QStringLiteral("turno%1").arg(i),
                                             QString::fromUtf8(textosturno[i - 1]));
        grupoturno->addButton(turno[i], i);
        turnos->addWidget(turno[i]);
    }
    turnos->addStretch();
    gc->addLayout(turnos, 1, 2, 1, 3);

    gc->addWidget(new QLabel(QStringLiteral("Modo de Pago:")), 2, 0, 1, 2);
    auto* modos = new QGridLayout;
    auto* grupomodo = new QButtonGroup(this);
    const std::pair<QRadioButton**, std::pair<const char*, const char*>> opciones[] = {
        {&opcimodoe, {"opcimodoe", "Efectivo"}},         {&opcimodot, {"opcimodot", "Tarjeta Crédito"}},
        {&opcimodoc, {"opcimodoc", "Cheque"}},           {&opcimodoelec, {"opcimodoelec", "Electrónico"}},
        {&opcimodotd, {"opcimodotd", "Tarjeta Débito"}}, {&opcimodom, {"opcimodom", "Mercado Pago"}}};
    int codigo = 0;
    for (const auto& [control, nombres] : opciones) {
        *control =
            core::crear<QRadioButton>(QString::fromLatin1(nombres.first), QString::fromUtf8(nombres.second));
        grupomodo->addButton(*control, codigo);
        modos->addWidget(*control, codigo / 3, codigo % 3);
        ++codigo;
    }
    opcimodoe->setChecked(true);
    gc->addLayout(modos, 2, 2, 1, 3);

    // The invoice and voucher columns are narrower on the embedded database.
    const int largo = core::dialectosql == 1 ? 30 : 20;
    gc->addWidget(new QLabel(QStringLiteral("Nº Factura:")), 3, 0);
    gc->addWidget(numerofactura = core::crear<QLineEdit>(QStringLiteral("numerofactura")), 3, 1, 1, 2);
    platform::controles::limitarTexto(numerofactura, largo);
    gc->addWidget(new QLabel(QStringLiteral("Nº Bono:")), 3, 3);
    gc->addWidget(numerobono = core::crear<QLineEdit>(QStringLiteral("numerobono")), 3, 4);
    platform::controles::limitarTexto(numerobono, largo);
    gc->addWidget(imprireci =
                      core::crear<QCheckBox>(QStringLiteral("imprireci"), QStringLiteral("Imprimir Recibo")),
                  4, 0, 1, 2);
    imprireci->setChecked(true);
    disposicion->addWidget(cobro);

    disposicion->addWidget(new QLabel(QStringLiteral("PROXIMOS TURNOS")));
    disposicion->addWidget(lista = core::crear<Lista>(QStringLiteral("lista")));
    QFont fija = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fija.setFamilies({QStringLiteral("Courier New"), fija.family()});
    lista->setFont(fija);
    lista->setMinimumHeight(80);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(si = core::crear<QPushButton>(QStringLiteral("si"), QStringLiteral("Si")));
    botones->addWidget(no = core::crear<QPushButton>(QStringLiteral("no"), QStringLiteral("No")));
    disposicion->addLayout(botones);

    pago->installEventFilter(this);
    core::manejar(si, &QPushButton::clicked, this, [this] { si_Click(); });
    core::manejar(no, &QPushButton::clicked, this, [this] { no_Click(); });
}

bool nuevasesion::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == pago && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (!tecla->text().isEmpty() && tecla->text().front().isPrint()) {
            const QChar admitida = catalogs::saveitempaci::filtrodecimal(tecla->text().front(), pago->text());
            if (admitida.isNull()) return true;
            if (admitida != tecla->text().front()) {
                pago->insert(admitida);
                return true;
            }
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void nuevasesion::abrir(core::Ventana& llamador, const QString& tag,
                        const std::vector<std::pair<QString, std::int32_t>>& ordenes, std::int32_t idturno,
                        std::int32_t nrohc) {
    auto& v = core::ventana<nuevasesion>();
    v.lisorden->limpiar();
    for (const auto& [texto, id] : ordenes)
        v.lisorden->asignarDatoItem(v.lisorden->agregar(texto), id);
    // The tag first: a failure while filling unloads the dialog, which gives the opener back.
    v.Tag = tag;
    llamador.widget().setEnabled(false);
    try {
        core::centrarventana(v);
        v.lisorden->asignarIndice(v.lisorden->cantidad() > 0 ? 0 : -1);
        v.lisdoctocarga();
        v.listarusuariocarga();
        v.idtur->setText(QString::number(idturno));
        v.nropa->setText(QString::number(nrohc));
        v.verproximoturno(nrohc);
        v.mostrar();
    } catch (...) {
        v.descargar();
        throw;
    }
}

void nuevasesion::lisdoctocarga() {
    int elegido = 0;
    if (auto* dia = core::cargada<agenda::agendas>(); dia && dia->lisdocto->indice() >= 0)
        elegido = dia->lisdocto->datoItem(dia->lisdocto->indice());
    llenarpersonas(*lisdocto, QStringLiteral("<Médico sin Identificar>"), QStringLiteral("tipo = 0"),
                   elegido);
}

void nuevasesion::listarusuariocarga() {
    llenarpersonas(*usuariocarga, QStringLiteral("<Usuario sin Identificar>"), QStringLiteral("tipo <> 2"),
                   core::usuarioactivo());
}

void nuevasesion::verproximoturno(std::int32_t nrohc) {
    lista->limpiar();
    Registros rs = agenda::turnos::pendientes(nrohc, QDateTime::currentDateTime());
    for (; !rs.fin(); rs.moverSiguiente()) {
        const QDateTime fecha = rs.valor("Fecha").aFecha();
        const QString dia = QLocale().dayName(fecha.date().dayOfWeek()).toUpper().trimmed();
        lista->asignarDatoItem(
            lista->agregar(dia.leftJustified(10) + fecha.toString(QStringLiteral("dd/MM/yyyy")) +
                           QStringLiteral(" a las ") + fecha.toString(QStringLiteral("HH:mm"))),
            static_cast<int>(rs.valor("id").aEntero()));
    }
    if (lista->cantidad() == 0) lista->agregar(QStringLiteral("No se encontraron turnos."));
}

std::int16_t nuevasesion::modoelegido() const {
    const QRadioButton* modos[] = {opcimodoe, opcimodot, opcimodoc, opcimodoelec, opcimodotd, opcimodom};
    for (std::int16_t codigo = 0; codigo < 6; ++codigo)
        if (modos[codigo]->isChecked()) return codigo;
    return 0;
}

std::int16_t nuevasesion::turnoelegido() const {
    for (std::int16_t codigo = 1; codigo <= 5; ++codigo)
        if (turno[codigo]->isChecked()) return codigo;
    return 0;
}

// The collecting user's password, asked until it is right; false when the user gives up.
bool nuevasesion::pedirclave(std::int32_t usuario) {
    for (;;) {
        const std::optional<QString> escrita = core::pedirclaveusuario();
        // Blanks alone count as no answer: they would match a user without a password.
        if (!escrita || escrita->trimmed().isEmpty()) return false;
        Registros rs(core::conexion, QStringLiteral("SELECT claveusuario FROM [Lista Doctores] WHERE id = ?"),
                     {usuario});
        const QString guardada =
            rs.fin() || rs.valor("claveusuario").esNulo() ? QString() : rs.valor("claveusuario").aTexto();
        if (users::comprobarclave(*escrita, guardada)) return true;
        rechazar(QStringLiteral("La clave de usuario que ingresó no es válida."), QStringLiteral("Aviso"));
    }
}

void nuevasesion::si_Click() {
    if (!core::verificarbase()) return;
    if (lisdocto->indice() <= 0) {
        avisar(QStringLiteral("Debe seleccionar al Médico que realiza la sesión."),
               dialogos::Icono::Exclamacion);
        lisdocto->setFocus();
        return;
    }
    const QString textopago = pago->text().remove(u' ');
    const bool conpago = !textopago.isEmpty();
    const int elegidocobra = usuariocarga->indice() >= 0 ? usuariocarga->datoItem(usuariocarga->indice()) : 0;
    if (conpago && !core::continuarsinsucursal(elegidocobra)) return;
    if (conpago) {
        Registros cobra(core::conexion, QStringLiteral("SELECT * FROM [Lista Doctores] WHERE id = ?"),
                        {elegidocobra > 0 ? elegidocobra : core::usuarioactivo()});
        if (cobra.fin()) {
            rechazar(QStringLiteral("El usuario que carga el pago ya no existe en el sistema."));
            usuariocarga->setFocus();
            return;
        }
        if (!core::tienederecho(cobra, QStringLiteral("accesopagosagregar"))) {
            rechazar(
                QStringLiteral("El usuario que carga el pago no tiene permiso para ejecutar esta acción. "
                               "Consulte con el Administrador del sistema para definir sus permisos de "
                               "accesos."));
            usuariocarga->setFocus();
            return;
        }
    }
    const bool forzarusuario = agenda::acciones::interruptor("forzarusuario");
    const bool forzarclave = agenda::acciones::interruptor("forzarusuarioclave");

    double importe = 0;
    if (conpago) {
        const auto centavos = core::importes::leer(textopago);
        importe = centavos ? core::importes::aValor(*centavos) : 0;
        if (!centavos) {
            rechazar(QStringLiteral("El valor ingresado como ' Pago ' no es un número válido."),
                     QStringLiteral("ERROR..."));
            pago->setFocus();
            return;
        }
        if (importe <= 0) {
            rechazar(QStringLiteral("El valor ingresado como ' Pago ' debe ser mayor a cero."),
                     QStringLiteral("ERROR..."));
            pago->setFocus();
            return;
        }
    }
    if (conpago) {
        if (turnoelegido() == 0) {
            rechazar(QStringLiteral("Debe indicar a que Turno del día corresponde el pago."),
                     QStringLiteral("ERROR..."));
            return;
        }
        if (forzarusuario && usuariocarga->indice() <= 0) {
            rechazar(QStringLiteral("Debe indicar el usuario que cobra el pago."),
                     QStringLiteral("Aviso..."));
            usuariocarga->setFocus();
            return;
        }
        const bool confirmado = forzarusuario && forzarclave;
        if (confirmado && !pedirclave(elegidocobra)) return;
        // Nobody collects under a colleague's right: the one at the keyboard needs it too, unless
        // the collector proved who they are.
        if (!confirmado && elegidocobra > 0 && elegidocobra != core::usuarioactivo()) {
            const auto activo = core::usuarioconderechos({QStringLiteral("accesopagosagregar")});
            if (!activo) return;
        }
    }

    Registros cita = agenda::turnos::leer(idtur->text().trimmed().toInt());
    if (cita.fin()) {
        rechazar(
            QStringLiteral("El Turno asignado al paciente ya No existe, debe haber sido eliminado por otro "
                           "usuario."));
        descargar();
        return;
    }
    cita.moverUltimo();
    const std::int32_t idorden = lisorden->indice() >= 0 ? lisorden->datoItem(lisorden->indice()) : 0;
    Registros orden(
        core::conexion,
        QStringLiteral("SELECT id,idpractica,(SELECT count(id) FROM [Pacientes Sesiones] WHERE "
                       "[Pacientes Sesiones].idorden = [Pacientes Ordenes].id) AS realizadas FROM "
                       "[Pacientes Ordenes] WHERE id = ") +
            QString::number(idorden));
    if (orden.fin()) {
        rechazar(QStringLiteral(
            "La Orden seleccionada ya No existe, debe haber sido eliminada por otro usuario."));
        return;
    }
    orden.moverUltimo();
    const std::int64_t realizadas = orden.valor("realizadas").aEntero();
    const Valor idpractica = orden.valor("idpractica");
    orden.cerrar();

    const std::int32_t paciente = nropa->text().trimmed().toInt();
    const Valor fecha = cita.valor("Fecha");
    // The session, the appointment's link to it and the payment are saved together or not at all, so
    // that a failure never leaves a session that a second "Si" would register again.
    platform::db::enTransaccion(core::conexion, [&] {
        Registros sesion(core::conexion, QStringLiteral("SELECT * FROM [Pacientes Sesiones] WHERE id = 0"));
        sesion.agregarNuevo();
        sesion.asignar(QStringLiteral("NroPaci"), paciente);
        sesion.asignar(QStringLiteral("idorden"), idorden);
        sesion.asignar(QStringLiteral("fecha"), fecha);
        sesion.asignar(QStringLiteral("codigoautorizacion"), codigoautorizacion->text().trimmed());
        sesion.asignar(QStringLiteral("iddoctor"), lisdocto->datoItem(lisdocto->indice()));
        sesion.actualizar();
        cita.asignar(QStringLiteral("idorden"), idorden);
        cita.asignar(QStringLiteral("numesesion"), realizadas + 1);
        cita.asignar(QStringLiteral("idsesion"), sesion.valor("id"));
        if (conpago) {
            Registros pagos(core::conexion, QStringLiteral("SELECT * FROM [Pacientes Pagos] WHERE id = 0"));
            pagos.agregarNuevo();
            pagos.asignar(QStringLiteral("NroPaci"), paciente);
            pagos.asignar(QStringLiteral("idorden"), idorden);
            pagos.asignar(QStringLiteral("fecha"), fecha);
            pagos.asignar(QStringLiteral("importe"), importe);
            pagos.asignar(QStringLiteral("quien"), QStringLiteral("P"));
            pagos.asignar(QStringLiteral("iddoctor"), elegidocobra);
            pagos.asignar(QStringLiteral("modopagoorden"), modoelegido());
            pagos.asignar(QStringLiteral("turno"), turnoelegido());
            pagos.asignar(QStringLiteral("numerofactura"), numerofactura->text().trimmed());
            pagos.asignar(QStringLiteral("numerobono"), numerobono->text().trimmed());
            pagos.asignar(QStringLiteral("sucursal"), core::sucursalactiva());
            pagos.actualizar();
        }
        cita.actualizar();
    });
    cita.cerrar();

    // Saved: a failure from here on is shown and the dialog still closes, so nothing is saved twice.
    const bool diadeagenda = Tag == QStringLiteral("1");
    if (diadeagenda)
        core::ejecutarManejador([] {
            if (auto* dia = core::cargada<agenda::agendas>()) dia->verturnoseleccionado();
        });
    if (conpago && imprireci->isChecked())
        core::ejecutarManejador([&] {
            QString detalle = QStringLiteral("Consulta");
            if (idpractica.esNumero()) {
                Registros practica(
                    core::conexion,
                    QStringLiteral("SELECT codigo,nombre FROM [Lista Nomenclador] WHERE id = ?"),
                    {idpractica.aEntero()});
                if (!practica.fin())
                    detalle = u'(' + practica.valor("codigo").aTexto() + QStringLiteral(") ") +
                              practica.valor("nombre").aTexto();
            }
            core::ventana<shell::sistema>().imprimirrecibo(
                paciente, detalle, platform::db::formatoVb(importe, QStringLiteral("#,0.00")), importe, 0);
        });
    if (conpago && diadeagenda)
        core::ejecutarManejador([] {
            if (auto* dia = core::cargada<agenda::agendas>()) dia->listarturnos();
        });
    descargar();
}

void nuevasesion::no_Click() {
    descargar();
}

void nuevasesion::Form_Unload() {
    agenda::devolverAbridor(Tag);
}

} // namespace billing
