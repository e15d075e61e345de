#include "agenda/agendaorden.h"

#include "agenda/agendanuevoturno.h"
#include "consultations/elegirprac.h"
#include "core/construccion.h"
#include "core/fechaselec.h"
#include "core/globales.h"
#include "core/importes.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>

namespace agenda {

using platform::controles::Combo;
using platform::db::Registros;
using platform::dialogos::Botones;
using platform::dialogos::Icono;
using platform::dialogos::Respuesta;

namespace {

constexpr int kRetroceso = 8;

QString hoy() {
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// A setting of `Config` that holds a number, or none.
std::optional<double> numeroConfig(const Registros& config, const char* columna) {
    bool numero = false;
    const double valor = config.valor(columna).aTexto().trimmed().toDouble(&numero);
    if (!numero) return std::nullopt;
    return valor;
}

// Holds the price lookup and the questions off while the controls are filled by code.
class Pausa {
public:
    Pausa() { core::pausarcostos = 1; }
    ~Pausa() { core::pausarcostos = 0; }
    Pausa(const Pausa&) = delete;
    Pausa& operator=(const Pausa&) = delete;
};

QPushButton* boton(const char* nombre, const QString& texto, const QString& ayuda = {}) {
    auto* b = core::crear<QPushButton>(QString::fromLatin1(nombre), texto);
    if (!ayuda.isEmpty()) b->setToolTip(ayuda);
    return b;
}

QWidget* fila(std::initializer_list<QWidget*> controles) {
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* c : controles)
        h->addWidget(c);
    h->addStretch();
    return w;
}

QWidget* columna(std::initializer_list<QRadioButton*> opciones) {
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton* o : opciones)
        v->addWidget(o);
    return w;
}

// The amount boxes' key filter: the typed character to insert, or none.
QChar filtrarimporte(QChar tecla, const QString& actual, bool conmenos) {
    const QString separador = QLocale().decimalPoint();
    if ((tecla.isDigit() && tecla.unicode() < 128) || tecla.unicode() == kRetroceso) return tecla;
    if (conmenos && tecla == u'-') return tecla;
    if (tecla == u'.' || tecla == u',' || QString(tecla) == separador)
        return actual.contains(separador) ? QChar() : separador.front();
    return {};
}

} // namespace

agendaorden::agendaorden()
    : CostosDeCampos(*this, timercostos), PracticaDeCampos(static_cast<CamposOrden&>(*this)) {
    setWindowTitle(QStringLiteral("Ingresar Orden"));
    crearCampos(this);
    const QString ayudafecha = QStringLiteral("Seleccione la fecha del calendario");
    modiffecha = boton("modiffecha", QStringLiteral("..."), ayudafecha);
    modiffechaentrega = boton("modiffechaentrega", QStringLiteral("..."), ayudafecha);
    modiffechaautorizacion = boton("modiffechaautorizacion", QStringLiteral("..."), ayudafecha);
    modiffechaderivacion = boton("modiffechaderivacion", QStringLiteral("..."), ayudafecha);
    elegirpractica->setToolTip(QStringLiteral("Selecciona una práctica del nomenclador"));
    quitarpractica = boton("quitarpractica", QStringLiteral("X"),
                           QStringLiteral("Deja a la orden sin una práctica seleccionada"));
    infosesiones = boton("infosesiones", QStringLiteral("?"), QStringLiteral("Ayuda"));
    aceptar = boton("aceptar", QStringLiteral("Aceptar"));
    cancelar = boton("cancelar", QStringLiteral("Cancelar"));
    timercostos = new QTimer(this);
    timercostos->setObjectName(QStringLiteral("timercostos"));
    disponer();

    connect(timercostos, &QTimer::timeout, this,
            [this] { core::ejecutarManejador([this] { timercostos_Timer(); }); });
    core::manejar(modiffecha, &QPushButton::clicked, this, [this] { modiffecha_Click(); });
    core::manejar(modiffechaentrega, &QPushButton::clicked, this, [this] { modiffechaentrega_Click(); });
    core::manejar(modiffechaautorizacion, &QPushButton::clicked, this,
                  [this] { modiffechaautorizacion_Click(); });
    core::manejar(modiffechaderivacion, &QPushButton::clicked, this,
                  [this] { modiffechaderivacion_Click(); });
    core::manejar(elegirpractica, &QPushButton::clicked, this, [this] { elegirpractica_Click(); });
    core::manejar(quitarpractica, &QPushButton::clicked, this, [this] { quitarpractica_Click(); });
    core::manejar(infosesiones, &QPushButton::clicked, this, [this] { infosesiones_Click(); });
    core::manejar(aceptar, &QPushButton::clicked, this, [this] { aceptar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { cancelar_Click(); });
    core::manejar(sesiones, &Combo::clic, this, [this] { sesiones_Click(); });
    core::manejar(planes, &Combo::clic, this, [this] { planes_Click(); });
    core::manejar(cobertura, &Combo::clic, this, [this] { cobertura_Click(); });
    // An option chosen by code counts as a click, as the copy at the opening relies on.
    connect(entregadasi, &QRadioButton::toggled, this, [this](bool elegida) {
        if (elegida) core::ejecutarManejador([this] { entregadasi_Click(); });
    });
    connect(autorizadasi, &QRadioButton::toggled, this, [this](bool elegida) {
        if (elegida) core::ejecutarManejador([this] { autorizadasi_Click(); });
    });
    for (QWidget* caja : std::initializer_list<QWidget*>{fecha, fechaentrega, fechaautorizacion,
                                                         fechaderivacion, numero, costo, costo_os, pago})
        caja->installEventFilter(this);
}

void agendaorden::disponer() {
    auto* disposicion = new QVBoxLayout(this);
    auto* columnas = new QHBoxLayout;
    disposicion->addLayout(columnas);

    auto* izquierda = new QGridLayout;
    columnas->addLayout(izquierda, 3);
    int f = 0;
    const auto renglon = [&](const QString& titulo, QWidget* control) {
        izquierda->addWidget(new QLabel(titulo), f, 0);
        izquierda->addWidget(control, f++, 1);
    };
    renglon(QStringLiteral("Fecha:"), fila({fecha, modiffecha, cerrada}));
    renglon(QStringLiteral("Nº Orden:"), fila({numero}));
    practica->setMinimumWidth(200);
    renglon(QStringLiteral("Práctica:"), fila({practica, elegirpractica, quitarpractica}));
    renglon(QStringLiteral("Entregada:"),
            fila({entregadasi, entregadano, new QLabel(QStringLiteral("Fecha:")), fechaentrega,
                  modiffechaentrega}));
    renglon(QStringLiteral("Autorizada:"),
            fila({autorizadasi, autorizadano, new QLabel(QStringLiteral("Fecha:")), fechaautorizacion,
                  modiffechaautorizacion}));
    renglon(QStringLiteral("Nº Sesiones:"), fila({sesiones, infosesiones}));
    renglon(QStringLiteral("Médico:"), medico);
    renglon(QStringLiteral("Cobertura Médica:"), cobertura);
    renglon(QStringLiteral("Plan:"), fila({planes, pagaiva}));
    renglon(QStringLiteral("Derivado por:"), derivado);
    renglon(QStringLiteral("Fecha Derivación:"), fila({fechaderivacion, modiffechaderivacion}));
    izquierda->addWidget(new QLabel(QStringLiteral("Observaciones:")), f++, 0, 1, 2);
    observaciones->setMinimumHeight(60);
    izquierda->addWidget(observaciones, f++, 0, 1, 2);

    auto* derecha = new QGridLayout;
    columnas->addLayout(derecha, 2);
    derecha->addWidget(new QLabel(QStringLiteral("Paciente")), 0, 1);
    derecha->addWidget(new QLabel(QStringLiteral("Cobertura")), 0, 2);
    derecha->addWidget(new QLabel(QStringLiteral("Estado:")), 1, 0);
    derecha->addWidget(columna({opac1, opac2, opac3}), 1, 1);
    derecha->addWidget(columna({oos1, oos2, oos3}), 1, 2);
    derecha->addWidget(new QLabel(QStringLiteral("Costo $:")), 2, 0);
    derecha->addWidget(costo, 2, 1);
    derecha->addWidget(costo_os, 2, 2);
    derecha->addWidget(new QLabel(QStringLiteral("Pagó $:")), 3, 0);
    derecha->addWidget(pago, 3, 1);
    auto* turnos = new QGroupBox(QStringLiteral("El Pago es del Turno:"));
    auto* gt = new QGridLayout(turnos);
    int t = 0;
    for (QRadioButton* o : {turno1, turno2, turno3, turno4, turno5}) {
        gt->addWidget(o, t / 3, t % 3);
        ++t;
    }
    derecha->addWidget(turnos, 4, 0, 1, 3);
    derecha->addWidget(imprireci, 5, 0, 1, 3);
    derecha->addWidget(new QLabel(QStringLiteral("Usuario:")), 6, 0);
    derecha->addWidget(usuariocarga, 6, 1, 1, 2);
    derecha->setRowStretch(7, 1);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    disposicion->addLayout(botones);
}

void agendaorden::abrirdesde(agendanuevoturno& turno) {
    core::centrarventana(*this);
    {
        Pausa pausa;
        costo->setReadOnly(false);
        costo_os->setReadOnly(false);
        Registros config(core::conexion, QStringLiteral("SELECT * FROM [Config]"));
        if (!config.fin()) {
            config.moverUltimo();
            if (const auto bloquear = numeroConfig(config, "bloquearcostos")) {
                if (*bloquear == 1) {
                    costo->setReadOnly(true);
                    costo_os->setReadOnly(true);
                }
                if (numeroConfig(config, "valoresdefecto") == 1.0) {
                    if (!turno.entregadasi->isChecked() && !turno.entregadano->isChecked())
                        turno.entregadano->setChecked(true);
                    if (!turno.autorizadasi->isChecked() && !turno.autorizadano->isChecked())
                        turno.autorizadano->setChecked(true);
                }
            }
        }

        const QString guardada = turno.fecha->text();
        fecha->setText(guardada.trimmed().isEmpty() ? hoy() : guardada);
        numero->setText(turno.numero->text());
        practica->setText(turno.practica->text());
        practica->Tag = turno.practica->Tag;
        elegirpractica->Tag = turno.elegirpractica->Tag;
        copiaropcion(*turno.entregadano, *entregadano);
        copiaropcion(*turno.entregadasi, *entregadasi);
        fechaentrega->setText(turno.fechaentrega->text());
        copiaropcion(*turno.autorizadano, *autorizadano);
        copiaropcion(*turno.autorizadasi, *autorizadasi);
        fechaautorizacion->setText(turno.fechaautorizacion->text());
        copiarlista(*turno.cobertura, *cobertura);
        cobertura->asignarIndice(turno.cobertura->indice());
        if (turno.planes->indice() < planes->cantidad()) planes->asignarIndice(turno.planes->indice());
        pagaiva->setChecked(turno.pagaiva->isChecked());
        for (auto [desde, hacia] : {std::pair{turno.medico, medico}, std::pair{turno.derivado, derivado},
                                    std::pair{turno.usuariocarga, usuariocarga}}) {
            copiarlista(*desde, *hacia);
            hacia->asignarIndice(desde->indice());
        }
        sesiones->asignarIndice(turno.sesiones->indice());
        cerrada->setChecked(turno.cerrada->isChecked());
        fechaderivacion->setText(turno.fechaderivacion->text());
        observaciones->setPlainText(turno.observaciones->toPlainText());
        for (auto [desde, hacia] :
             {std::pair{turno.opac1, opac1}, std::pair{turno.opac2, opac2}, std::pair{turno.opac3, opac3}})
            copiaropcion(*desde, *hacia);
        costo->setText(turno.costo->text());
        // A kept payment of 0 is the blank of an earlier acceptance: shown blank, it passes again.
        const auto pagado = core::importes::leer(turno.pago->text());
        pago->setText(pagado == 0 ? QString() : turno.pago->text());
        const auto deturno = turno.turnos();
        const auto aqui = turnos();
        for (std::size_t i = 0; i < aqui.size(); ++i)
            copiaropcion(*deturno[i], *aqui[i]);
        imprireci->setChecked(turno.imprireci->isChecked());
        for (auto [desde, hacia] :
             {std::pair{turno.oos1, oos1}, std::pair{turno.oos2, oos2}, std::pair{turno.oos3, oos3}})
            copiaropcion(*desde, *hacia);
        costo_os->setText(turno.costo_os->text());

        if (!core::permiteverotrasconsultas()) medico->asignarBloqueado(true);
    }
    core::mostrarDeshabilitando(turno, *this);
}

void agendaorden::Form_Unload() {
    timercostos->stop();
}

void agendaorden::keyPressEvent(QKeyEvent* evento) {
    if (core::esEscape(*evento)) {
        cancelar->click();
        return;
    }
    QWidget::keyPressEvent(evento);
}

bool agendaorden::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
    auto* pulsada = static_cast<QKeyEvent*>(evento);
    if (pulsada->text().isEmpty()) return QWidget::eventFilter(objeto, evento);
    auto* caja = static_cast<QLineEdit*>(objeto);
    int tecla = pulsada->text().front().unicode();
    const int original = tecla;
    if (caja == numero)
        numero_KeyPress(tecla);
    else if (caja == costo)
        costo_KeyPress(tecla);
    else if (caja == costo_os)
        costo_os_KeyPress(tecla);
    else if (caja == pago)
        pago_KeyPress(tecla);
    else
        fecha_KeyPress(tecla);
    if (tecla == original) return QWidget::eventFilter(objeto, evento);
    if (tecla != 0 && !caja->isReadOnly()) caja->insert(QString(QChar(tecla)));
    return true;
}

// The four date boxes share it.
void agendaorden::fecha_KeyPress(int& tecla) {
    const QChar c(tecla);
    if (tecla != kRetroceso && c != u'/' && !(c.isDigit() && tecla < 128)) tecla = 0;
}

void agendaorden::numero_KeyPress(int& tecla) {
    const QChar c(tecla);
    if (tecla != kRetroceso && !(c.isDigit() && tecla < 128)) tecla = 0;
}

void agendaorden::costo_KeyPress(int& tecla) {
    tecla = filtrarimporte(QChar(tecla), costo->text(), true).unicode();
}

void agendaorden::costo_os_KeyPress(int& tecla) {
    tecla = filtrarimporte(QChar(tecla), costo_os->text(), true).unicode();
}

void agendaorden::pago_KeyPress(int& tecla) {
    tecla = filtrarimporte(QChar(tecla), pago->text(), false).unicode();
}

void agendaorden::elegirfecha(QPushButton& boton, QLineEdit& caja) {
    auto& picker = core::ventana<core::fechaselec>();
    picker.ubicarJuntoA(boton);
    picker.Tag = QString::fromUtf8(nombreVentana);
    picker.destino = &caja;
    picker.cargar();
}

void agendaorden::modiffecha_Click() {
    elegirfecha(*modiffecha, *fecha);
}

void agendaorden::modiffechaentrega_Click() {
    elegirfecha(*modiffechaentrega, *fechaentrega);
}

void agendaorden::modiffechaautorizacion_Click() {
    elegirfecha(*modiffechaautorizacion, *fechaautorizacion);
}

void agendaorden::modiffechaderivacion_Click() {
    elegirfecha(*modiffechaderivacion, *fechaderivacion);
}

void agendaorden::entregadasi_Click() {
    if (core::pausarcostos != 0) return;
    if (platform::dialogos::mensaje(QStringLiteral("¿Desea ingresar la fecha de hoy como Fecha de Entrega?"),
                                    Botones::SiNo, Icono::Informacion, QStringLiteral("Atención..."),
                                    2) == Respuesta::Si)
        fechaentrega->setText(hoy());
}

void agendaorden::autorizadasi_Click() {
    if (core::pausarcostos != 0) return;
    if (platform::dialogos::mensaje(
            QStringLiteral("¿Desea ingresar la fecha de hoy como Fecha de Autorización?"), Botones::SiNo,
            Icono::Informacion, QStringLiteral("Atención..."), 2) == Respuesta::Si)
        fechaautorizacion->setText(hoy());
}

void agendaorden::elegirpractica_Click() {
    consultations::abrirelegirprac(kNumero, *this);
}

void agendaorden::quitarpractica_Click() {
    practica->clear();
    practica->Tag = QStringLiteral("0");
    // Without its code an order without practice uses no stock when the booking is saved.
    elegirpractica->Tag.clear();
}

void agendaorden::infosesiones_Click() {
    platform::dialogos::mensaje(
        QStringLiteral(
            "Nº Sesiones: Es útil generalmente para kinesiólogos y es el total de sesiones que se le harán "
            "al "
            "paciente. Cuando se marque un turno agendado como 'Atendido', si el paciente tiene más de una "
            "sesión por realizar, el usuarió podrá indicarle al sistema si desea registrar automáticamente "
            "una "
            "nueva sesión como realizada y de ser así podrá ingresar datos de la sesión y también podrá "
            "registrar un pago por la misma. Luego de registrada la sesión, se actualizará la cantidad de "
            "sesiones restantes."),
        Botones::Aceptar, Icono::Informacion, QStringLiteral("Ayuda"));
}

void agendaorden::sesiones_Click() {
    core::calcularcostos(kNumero);
}

void agendaorden::planes_Click() {
    core::calcularcostos(kNumero);
}

void agendaorden::cobertura_Click() {
    if (core::verificarbase()) listarplanespaci();
}

void agendaorden::listarplanespaci() {
    if (core::verificarbase()) listarplanes(*cobertura, *planes);
}

void agendaorden::cancelar_Click() {
    descargar();
}

} // namespace agenda
