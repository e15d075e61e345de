#include "agenda/agendapagocaja.h"

#include "agenda/abrir_dialogo.h"
#include "agenda/acciones_turno.h"
#include "agenda/agendas.h"
#include "agenda/agendastodas.h"
#include "agenda/turnos_sentencias.h"
#include "catalogs/saveitempaci.h"
#include "core/ajustes.h"
#include "core/construccion.h"
#include "core/fechaselec.h"
#include "core/globales.h"
#include "core/importes.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "platform/controles/limite_texto.h"
#include "platform/dialogos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>

namespace agenda {

using platform::db::Registros;
using platform::db::Valor;
namespace dialogos = platform::dialogos;

namespace {

bool numeroIgual(const Valor& v, int numero) {
    return !v.esNulo() && v.esNumero() && v.aEntero() == numero;
}

QLineEdit* caja(const char* nombre, int largo) {
    auto* c = core::crear<QLineEdit>(QString::fromLatin1(nombre));
    platform::controles::limitarTexto(c, largo);
    return c;
}

// Six options in a row; checking one unchecks the others of the same group only.
template <std::size_t N>
QWidget* grupo(std::array<QRadioButton*, N>& opciones, std::size_t desde, const QString* textos,
               const std::function<QString(std::size_t)>& nombre) {
    auto* marco = new QWidget;
    auto* fila = new QHBoxLayout(marco);
    fila->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = desde; i < N; ++i) {
        opciones[i] = core::crear<QRadioButton>(nombre(i), textos[i]);
        fila->addWidget(opciones[i]);
    }
    fila->addStretch();
    return marco;
}

void seleccionar(std::array<QRadioButton*, 6>& opciones, const Valor& codigo, std::size_t desde) {
    for (std::size_t i = desde; i < opciones.size(); ++i) {
        opciones[i]->setAutoExclusive(false);
        opciones[i]->setChecked(numeroIgual(codigo, static_cast<int>(i)));
        opciones[i]->setAutoExclusive(true);
    }
}

} // namespace

DerechosCaja DerechosCaja::de(const Registros& usuario) {
    const auto noCero = [&usuario](const char* columna) {
        const Valor& v = usuario.valor(columna);
        return !(v.esNumero() && v.aDoble() == 0);
    };
    DerechosCaja d;
    d.agregar = noCero("accesoagregarcaja");
    d.modificar = noCero("accesomodificarcaja");
    const Valor& administrador = usuario.valor("administrador");
    d.administrador = administrador.esNumero() && administrador.aDoble() != 0;
    const Valor& ventana = usuario.valor("aplicaracaja");
    d.ventana = ventana.esNumero() ? static_cast<int>(ventana.aEntero()) : 0;
    return d;
}

bool DerechosCaja::admite(const QDate& fecha) const {
    const QDate hoy = QDate::currentDate();
    if (ventana == 1) return fecha >= hoy;
    if (ventana == 2) return fecha >= hoy.addDays(-7);
    return true;
}

QString textoImporteCaja(const Valor& valor) {
    if (valor.esNulo() || !valor.esNumero()) return {};
    return core::importes::textoCaja(core::importes::deValor(valor.aDoble()));
}

agendapagocaja::agendapagocaja()
    : fecha(caja("fecha", 10)),
      modiffecha(core::crear<QPushButton>(QStringLiteral("modiffecha"), QStringLiteral("..."))),
      importe(caja("importe", 12)), importe2(caja("importe2", 12)),
      importecobertura(caja("importecobertura", 12)),
      idcoberturacaja(core::crear<platform::controles::Combo>(QStringLiteral("idcoberturacaja"))),
      fijohonorcaja(caja("fijohonorcaja", 12)), porcenhonorcaja(caja("porcenhonorcaja", 5)),
      sucursal(core::crear<platform::controles::Combo>(QStringLiteral("sucursal"))),
      codigopago(caja("codigopago", 15)), detallepago(caja("detallepago", 100)),
      imprireci(core::crear<QCheckBox>(QStringLiteral("imprireci"), QStringLiteral("Imprimir Recibo"))),
      paciente(core::crear<QLabel>(QStringLiteral("paciente"))),
      doctor(core::crear<QLabel>(QStringLiteral("doctor"))),
      idtur(core::crear<QLabel>(QStringLiteral("idtur"))),
      idcaja(core::crear<QLabel>(QStringLiteral("idcaja"))),
      aceptar(core::crear<QPushButton>(QStringLiteral("aceptar"), QStringLiteral("Aceptar"))),
      cancelar(core::crear<QPushButton>(QStringLiteral("cancelar"), QStringLiteral("Cancelar"))),
      eliminar(core::crear<QPushButton>(QStringLiteral("eliminar"), QStringLiteral("Eliminar"))) {
    setWindowTitle(QStringLiteral("Pago en Caja"));
    modiffecha->setToolTip(QStringLiteral("Seleccione la fecha del calendario"));
    imprireci->setChecked(true);
    eliminar->setEnabled(false);
    idtur->setVisible(false);
    idcaja->setVisible(false);
    paciente->setWordWrap(true);
    sucursal->agregar(QStringLiteral("<Sucursal Sin Identificar>"));
    for (int s = 1; s <= 10; ++s)
        sucursal->agregar(QStringLiteral("Sucursal %1").arg(s));
    sucursal->asignarIndice(-1);

    auto* rejilla = new QGridLayout(this);
    int fila = 0;
    const auto renglon = [&](const QString& titulo, QWidget* control, QWidget* extra = nullptr) {
        rejilla->addWidget(new QLabel(titulo), fila, 0, Qt::AlignRight);
        if (extra == nullptr) {
            rejilla->addWidget(control, fila++, 1);
            return;
        }
        auto* par = new QHBoxLayout;
        par->addWidget(control);
        par->addWidget(extra);
        par->addStretch();
        rejilla->addLayout(par, fila++, 1);
    };
    renglon(QStringLiteral("Paciente: "), paciente);
    renglon(QStringLiteral("Médico: "), doctor);
    renglon(QStringLiteral("Fecha: "), fecha, modiffecha);
    renglon(QStringLiteral("Importe Paciente: $ "), importe);
    renglon(QStringLiteral("Modo de Pago: "), grupo(opcimodo, 0, kModosPago.data(), [](std::size_t i) {
                return QString::fromLatin1(kOpcionesModo[i]);
            }));
    renglon(QStringLiteral("2º Importe Paciente: $ "), importe2);
    renglon(QStringLiteral("2º Modo de Pago: "), grupo(opcimodo2, 0, kModosPago.data(), [](std::size_t i) {
                return QString::fromLatin1(kOpcionesModo[i]) + u'2';
            }));
    renglon(QStringLiteral("Cobertura Médica: "), idcoberturacaja);
    renglon(QStringLiteral("Costo Cobertura: $ "), importecobertura);
    auto* honorarios = new QWidget;
    auto* filaHonor = new QHBoxLayout(honorarios);
    filaHonor->setContentsMargins(0, 0, 0, 0);
    filaHonor->addWidget(fijohonorcaja);
    filaHonor->addWidget(new QLabel(QStringLiteral("Honor.: % ")));
    filaHonor->addWidget(porcenhonorcaja);
    filaHonor->addStretch();
    renglon(QStringLiteral("Descuento Honor.: $ "), honorarios);
    renglon(QStringLiteral("Turno del Pago: "), grupo(turnocaja, 1, kTurnosPago.data(), [](std::size_t i) {
                return QStringLiteral("turnocaja%1").arg(i);
            }));
    renglon(QStringLiteral("Sucursal: "), sucursal);
    renglon(QStringLiteral("Código: "), codigopago);
    renglon(QStringLiteral("Concepto: "), detallepago);
    rejilla->addWidget(idtur, fila, 0);
    rejilla->addWidget(idcaja, fila, 0);
    rejilla->addWidget(imprireci, fila++, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(eliminar);
    botones->addWidget(cancelar);
    rejilla->addLayout(botones, fila, 0, 1, 2);

    for (QWidget* c : {static_cast<QWidget*>(fecha), static_cast<QWidget*>(importe),
                       static_cast<QWidget*>(importe2), static_cast<QWidget*>(importecobertura),
                       static_cast<QWidget*>(fijohonorcaja), static_cast<QWidget*>(porcenhonorcaja),
                       static_cast<QWidget*>(codigopago), static_cast<QWidget*>(detallepago)})
        c->installEventFilter(this);
    for (auto* grupoModos : {&opcimodo, &opcimodo2})
        for (QRadioButton* o : *grupoModos)
            o->installEventFilter(this);
    installEventFilter(this);

    core::manejar(aceptar, &QPushButton::clicked, this, [this] { aceptar_Click(); });
    core::manejar(eliminar, &QPushButton::clicked, this, [this] { eliminar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { cancelar_Click(); });
    core::manejar(modiffecha, &QPushButton::clicked, this, [this] { modiffecha_Click(); });
}

bool agendapagocaja::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (core::esEscape(*evento)) {
        cancelar->click();
        return true;
    }
    if (objeto == this) return QWidget::eventFilter(objeto, evento);
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    if (objeto == fecha) {
        if (enter) return true;
        if (tecla->text().isEmpty()) return false;
        const QChar c = tecla->text().front();
        return !((c >= u'0' && c <= u'9') || c == u'/' || c == u'\b');
    }
    if (enter) {
        if (aceptar->isEnabled()) core::ejecutarManejador([this] { aceptar_Click(); });
        return true;
    }
    auto* campo = qobject_cast<QLineEdit*>(objeto);
    const bool monto = campo == importe || campo == importe2 || campo == importecobertura ||
                       campo == fijohonorcaja || campo == porcenhonorcaja;
    if (!monto || tecla->text().isEmpty()) return QWidget::eventFilter(objeto, evento);
    const QChar escrita = tecla->text().front();
    const QChar admitida = catalogs::saveitempaci::filtrodecimal(escrita, campo->text());
    if (admitida.isNull()) return true;
    if (admitida == u'\b' || admitida == escrita) return false;
    campo->insert(QString(admitida));
    return true;
}

void agendapagocaja::listarcoberpagocaja() {
    if (!core::verificarbase()) return;
    const bool indicar = acciones::interruptor("indicarcobercaja");
    idcoberturacaja->limpiar();
    idcoberturacaja->asignarDatoItem(idcoberturacaja->agregar(QStringLiteral("<Ninguna>")), 0);
    Registros rs(core::conexion,
                 QStringLiteral("SELECT * FROM [Lista Coberturas] ORDER BY prioridad DESC, nombre"));
    for (; !rs.fin(); rs.moverSiguiente()) {
        const Valor& nombre = rs.valor("nombre");
        idcoberturacaja->asignarDatoItem(
            idcoberturacaja->agregar(nombre.esNulo() ? QString() : nombre.aTexto().trimmed()),
            static_cast<int>(rs.valor("id").aEntero()));
    }
    idcoberturacaja->asignarIndice(indicar ? -1 : 0);
}

QWidget* agendapagocaja::llamador() const {
    if (Tag.trimmed().toInt() == 1) return core::cargada<agendas>();
    return core::cargada<agendastodas>();
}

bool agendapagocaja::abrir(const AperturaPagoCaja& apertura, bool avisar) {
    auto& dialogo = core::ventana<agendapagocaja>();
    bool mostrar = false;
    try {
        dialogo.Tag = apertura.tag;
        core::centrarventana(dialogo);
        if (apertura.tag.trimmed().toInt() == 1) core::refrescaragenda = 0;
        mostrar = dialogo.llenar(apertura);
    } catch (...) {
        // Its unload gives the opener and the day view's refresh back before the error is shown.
        dialogo.descargar();
        throw;
    }
    if (!mostrar) {
        const bool nueva = modopagocaja == 1;
        dialogo.descargar();
        if (avisar)
            dialogos::mensaje(
                nueva ? QStringLiteral("No puede agregar nuevos Pagos de Caja. Consulte con el Administrador "
                                       "del sistema para definir sus permisos de accesos.")
                      : QStringLiteral(
                            "No puede modificar este Pago de Caja. Consulte con el Administrador del "
                            "sistema para definir sus permisos de accesos."),
                dialogos::Botones::Aceptar, dialogos::Icono::Critico, acciones::kTituloAtencion);
        return false;
    }
    if (QWidget* opener = dialogo.llamador()) opener->setEnabled(false);
    dialogo.mostrar();
    return true;
}

bool agendapagocaja::llenar(const AperturaPagoCaja& a) {
    const QString dd = QStringLiteral("dd/MM/yyyy");
    fecha->setText(QDate::currentDate().toString(dd));
    paciente->setText(QString(a.textoPaciente).remove(QStringLiteral("\r\n")));
    pacienteTag = QString::number(a.nrohc);
    doctor->setText(a.textoProfesional);
    doctorTag = QString::number(a.profesional);
    idtur->setText(QString::number(a.idTurno));
    const QString& y = core::concatenadorsql;
    {
        Registros rs(core::conexion,
                     QStringLiteral("SELECT Apellido ") + y + QStringLiteral(" ', ' ") + y +
                         QStringLiteral(" nombres ") + y + QStringLiteral(" ' (DNI ' ") + y +
                         QStringLiteral(" DNI ") + y +
                         QStringLiteral(" ') ' AS Paciente FROM [Pacientes] WHERE NroHC = ?"),
                     {a.nrohc});
        if (!rs.fin()) {
            const Valor& linea = rs.valor("Paciente");
            if (!linea.esNulo() && !linea.aTexto().isEmpty()) paciente->setText(linea.aTexto().trimmed());
        }
    }
    {
        Registros rs(
            core::conexion,
            QStringLiteral("SELECT (SELECT Motivo FROM [Lista Motivos Consulta] WHERE [Lista Motivos "
                           "Consulta].id = [Agenda Turnos].motivo) as moticonsul FROM [Agenda Turnos] "
                           "WHERE id = ?"),
            {a.idTurno});
        if (!rs.fin()) {
            const Valor& motivo = rs.valor("moticonsul");
            if (!motivo.esNulo() && !motivo.aTexto().isEmpty())
                detallepago->setText(motivo.aTexto().trimmed());
        }
    }
    // A branch outside the list leaves it unidentified rather than unchosen.
    const int activa = core::sucursalactiva();
    sucursal->asignarIndice(activa >= 0 && activa <= 10 ? activa : 0);
    listarcoberpagocaja();
    modopagocaja = 1;
    bool enVentana = true;

    Registros leido;
    const Registros* turno = a.turno;
    if (turno == nullptr) {
        leido.abrir(core::conexion, QStringLiteral("SELECT * FROM [Agenda Turnos] WHERE id = ?"),
                    {a.idTurno});
        if (!leido.fin()) leido.moverUltimo();
        turno = &leido;
    }
    if (!turno->fin()) {
        const Valor& enlace = turno->valor("idcaja");
        Registros caja(core::conexion, QStringLiteral("SELECT * FROM [Caja] WHERE id = ?"),
                       {enlace.esNumero() ? enlace.aEntero() : 0});
        if (!caja.fin()) {
            caja.moverUltimo();
            eliminar->setEnabled(true);
            if (a.bloqueoAtendidos && turnos::puesta(turno->valor("Atendido"))) {
                aceptar->setEnabled(a.derechos.administrador);
                eliminar->setEnabled(false);
            }
            enVentana = a.derechos.admite(caja.valor("fecha").aFecha().date());
            modopagocaja = 2;
            cargarEntrada(caja);
        } else {
            const Valor& motivo = turno->valor("motivo");
            Registros rs(core::conexion,
                         QStringLiteral("SELECT importemotivo FROM [Lista Motivos Consulta] WHERE id = ?"),
                         {motivo.esNumero() ? motivo.aEntero() : 0});
            if (!rs.fin()) importe->setText(textoImporteCaja(rs.valor("importemotivo")));
            Registros profesional(core::conexion,
                                  QStringLiteral("SELECT * FROM [Lista Doctores] WHERE id = ?"),
                                  {a.profesional});
            const auto honorario = [&profesional](const char* columna) {
                if (profesional.fin()) return Valor(0);
                const Valor& v = profesional.valor(columna);
                return v.esNumero() ? v : Valor(0);
            };
            fijohonorcaja->setText(textoImporteCaja(honorario("fijohonor")));
            porcenhonorcaja->setText(textoImporteCaja(honorario("porcenhonor")));
        }
    }
    return modopagocaja == 1 ? a.derechos.agregar : a.derechos.modificar && enVentana;
}

void agendapagocaja::cargarEntrada(const Registros& caja) {
    idcaja->setText(caja.valor("id").aTexto());
    const QDateTime momento = caja.valor("fecha").aFecha();
    fecha->setText(momento.date().toString(QStringLiteral("dd/MM/yyyy")));
    fechaTag = momento.time().toString(QStringLiteral("HH:mm"));
    const Valor& cobertura = caja.valor("idcoberturacaja");
    if (cobertura.esNumero())
        for (int i = 0; i < idcoberturacaja->cantidad(); ++i)
            if (idcoberturacaja->datoItem(i) == cobertura.aEntero()) {
                idcoberturacaja->asignarIndice(i);
                break;
            }
    importe->setText(textoImporteCaja(caja.valor("importe")));
    importe2->setText(textoImporteCaja(caja.valor("importe2")));
    importecobertura->setText(textoImporteCaja(caja.valor("importecobertura")));
    fijohonorcaja->setText(textoImporteCaja(caja.valor("fijohonorcaja")));
    porcenhonorcaja->setText(textoImporteCaja(caja.valor("porcenhonorcaja")));
    seleccionar(opcimodo, caja.valor("modopago"), 0);
    seleccionar(opcimodo2, caja.valor("modopago2"), 0);
    for (const char* columna : {"codigopago", "detallepago"}) {
        const Valor& v = caja.valor(columna);
        if (v.esNulo() || v.aTexto().isEmpty()) continue;
        (std::string_view(columna) == "codigopago" ? codigopago : detallepago)->setText(v.aTexto().trimmed());
    }
    const Valor& rama = caja.valor("sucursal");
    const std::int64_t s = rama.esNumero() ? rama.aEntero() : -1;
    sucursal->asignarIndice(s >= 0 && s <= 10 ? static_cast<int>(s) : 0);
    seleccionar(turnocaja, caja.valor("turnocaja"), 1);
}

void agendapagocaja::modiffecha_Click() {
    auto& selector = core::ventana<core::fechaselec>();
    selector.ubicarJuntoA(*modiffecha);
    selector.Tag = QString::fromUtf8(nombreVentana);
    selector.destino = fecha;
    selector.cargar();
}

void agendapagocaja::cancelar_Click() {
    descargar();
}

void agendapagocaja::Form_Unload() {
    devolverAbridor(Tag);
}

} // namespace agenda
