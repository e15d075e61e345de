#include "agenda/agendas.h"

#include "agenda/disponibilidad_dia.h"
#include "agenda/pintura_turno.h"
#include "core/archivos_estacion.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/servicios_ventana.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "patients/catalogoaccesos.h"
#include "patients/elecpaci.h"

#include <QBitmap>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

namespace agenda {

using core::ancho;
using core::enAlgunaSucursal;
using core::llenarFijas;
using core::meses;
using core::recortado;
using core::sucursales;

namespace {

constexpr int kDiasPorMes = 42;
constexpr int kFilasPorMes = 6;
constexpr int kMilisegundosRefresco = 10000;
constexpr int kAltoSeparador = 90; // twips
constexpr int kAltoFila = 825;
constexpr int kTwipsPorPixel = 15;
const QColor kFondoHoy{255, 255, 157};
const QColor kFondoOtroDia{255, 245, 245};
const QColor kTextoOtroDia{96, 96, 96};

QString textoProfesional(const platform::db::Registros& rs, bool porNombre) {
    const QString nombre = recortado(rs, "NomDoc");
    const QString especialidad = recortado(rs, "Especialidad");
    if (especialidad.isEmpty()) return nombre;
    return porNombre ? nombre + " - " + especialidad : especialidad + " - " + nombre;
}

void pintarFondo(QWidget& control, const QColor& color) {
    QPalette paleta = control.palette();
    paleta.setColor(QPalette::Window, color);
    paleta.setColor(QPalette::Base, color);
    paleta.setColor(QPalette::Button, color);
    control.setPalette(paleta);
    control.setAutoFillBackground(true);
}

constexpr int kBotonesPorFila = 7;

// The help text, the legend of the day and row colours in a few compact rows, and the note, so that
// the grid keeps the height.
void disponerLeyenda(agendas& v) {
    struct Color {
        QColor color;
        const char* texto;
    };
    // The day colours with their legend texts, then the row colours named as the row menu names them.
    const std::array<Color, 13> leyenda = {{
        {colores::kDiaNoLaborable, "Día que no se trabaja."},
        {colores::kDiaLibre, "Día SIN turnos asignados (totalmente libre)."},
        {colores::kDiaConTurnos, "Día CON turnos asignados y turnos disponibles."},
        {colores::kDiaCompleto, "Día SIN turnos disponibles (totalmente ocupado)."},
        {colores::kWeb, "Turno On Line"},
        {colores::kAltaWeb, "Paciente registrado On Line"},
        {colores::kConfirmado, "Confirmado"},
        {colores::kLlegado, "Llegó"},
        {colores::kReingresar, "Volver Atender Enseguida"},
        {colores::kAtendido, "Atendido"},
        {colores::kFalto, "No Asistirá"},
        {colores::kTurnoCompleto, "Sobreturnos completos"},
        {colores::kAusencias, "Dos o más ausencias en 12 meses"},
    }};
    auto* disposicion = new QGridLayout(v.frameayuda);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->setVerticalSpacing(0);
    constexpr int kPorFila = 3;
    v.Label5[4]->setText(QStringLiteral(
        "Clic derecho en un turno: asignar, modificar o eliminar. Doble clic en una celda: cambiar hora, "
        "motivo, llegada o atención."));
    v.Label5[4]->setWordWrap(true);
    disposicion->addWidget(v.Label5[4], 0, 0, 1, 2 * kPorFila);
    // v.Label5(6) holds the note; the row colours' texts take the other labels in order.
    const std::array<int, 13> textos = {0, 1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14};
    for (std::size_t i = 0; i < leyenda.size(); ++i) {
        QLabel& caja = *v.Label1[static_cast<int>(i)];
        QLabel& texto = *v.Label5[textos[i]];
        caja.setFixedSize(12, 12);
        pintarFondo(caja, leyenda[i].color);
        texto.setText(QString::fromUtf8(leyenda[i].texto));
        const int fila = 1 + static_cast<int>(i) / kPorFila;
        const int columna = (static_cast<int>(i) % kPorFila) * 2;
        disposicion->addWidget(&caja, fila, columna);
        disposicion->addWidget(&texto, fila, columna + 1);
    }
    v.Label5[6]->setText(
        QStringLiteral("Nota: Se resaltará en color 'rojo' el recuadro de información del turno en caso que "
                       "el paciente del turno "
                       "tenga una orden pendiente de pago o no la haya entregado y/o autorizado."));
    v.Label5[6]->setWordWrap(true);
    disposicion->addWidget(v.Label5[6], 1 + (static_cast<int>(leyenda.size()) + kPorFila - 1) / kPorFila, 0,
                           1, 2 * kPorFila);
    for (int c = 1; c < 2 * kPorFila; c += 2)
        disposicion->setColumnStretch(c, 1);
}

QWidget* fila(std::initializer_list<QWidget*> controles, bool estirar = true) {
    auto* contenedor = new QWidget;
    auto* disposicion = new QHBoxLayout(contenedor);
    disposicion->setContentsMargins(0, 0, 0, 0);
    for (QWidget* c : controles)
        disposicion->addWidget(c);
    if (estirar) disposicion->addStretch();
    return contenedor;
}

} // namespace

agendas::agendas() : VentanaTrabajo(QStringLiteral("Agenda de Turnos y Agenda Telefónica")) {
    faltodosveces12meses = control<QCheckBox>(
        QStringLiteral("faltodosveces12meses"),
        QStringLiteral(
            "Mostrar primer celda en amarillo si paciente tiene dos o más ausencias en los últimos 12 "
            "meses. (ralentiza la agenda)"),
        this);
    sucursal = control<Combo>(QStringLiteral("sucursal"), {}, this);
    ordenarnom = control<QRadioButton>(QStringLiteral("ordenarnom"), QStringLiteral("Nombre"), this);
    ordenarespe = control<QRadioButton>(QStringLiteral("ordenarespe"), QStringLiteral("Especialidad"), this);
    lisdocto = control<Combo>(QStringLiteral("lisdocto"), {}, this);
    fechaanio = control<QLabel>(QStringLiteral("fechaanio"), {}, this);
    fechames = control<Combo>(QStringLiteral("fechames"), {}, this);
    fechaactiva = control<QLabel>(QStringLiteral("fechaactiva"), {}, this);
    hoy = control<QPushButton>(QStringLiteral("hoy"), QStringLiteral("Hoy"), this);
    fechamesmenos = control<QPushButton>(QStringLiteral("fechamesmenos"), QStringLiteral("<"), this);
    fechamesmas = control<QPushButton>(QStringLiteral("fechamesmas"), QStringLiteral(">"), this);
    fechaaniomenos = control<QPushButton>(QStringLiteral("fechaaniomenos"), QStringLiteral("<"), this);
    fechaaniomas = control<QPushButton>(QStringLiteral("fechaaniomas"), QStringLiteral(">"), this);
    fechaframe = control<QFrame>(QStringLiteral("fechaframe"), {}, this);
    fechatitulo = control<QLabel>(QStringLiteral("fechatitulo"), {}, fechaframe);
    framedias = control<QFrame>(QStringLiteral("framedias"), {}, fechaframe);
    fechatitulo2 = control<QLabel>(QStringLiteral("fechatitulo2"), {}, framedias);
    for (int i = 0; i < 14; ++i)
        fechanomdia.push_back(control<QLabel>(QStringLiteral("fechanomdia%1").arg(i), {}, framedias));
    for (int i = 1; i <= 2 * kDiasPorMes; ++i)
        fechadia.push_back(control<QRadioButton>(QStringLiteral("fechadia%1").arg(i), {}, framedias));
    fechadiaTag.assign(2 * kDiasPorMes, kSinTextoDia);
    frahctra = control<QFrame>(QStringLiteral("frahctra"), {}, this);
    hcdi = control<QLabel>(QStringLiteral("hcdi"), {}, frahctra);
    hctra = control<QLabel>(QStringLiteral("hctra"), {}, frahctra);
    framedetalle = control<QFrame>(QStringLiteral("framedetalle"), {}, this);
    framedetalle2 = control<QFrame>(QStringLiteral("framedetalle2"), {}, framedetalle);
    fraobserturno = control<QFrame>(QStringLiteral("fraobserturno"), {}, this);
    tituobserturno =
        control<QLabel>(QStringLiteral("tituobserturno"), QStringLiteral("Observaciones"), fraobserturno);
    obserturno = control<QLabel>(QStringLiteral("obserturno"), {}, fraobserturno);
    turnoseleccionado0 = control<QLabel>(QStringLiteral("turnoseleccionado0"), {}, framedetalle);
    turnoseleccionado = control<QLabel>(QStringLiteral("turnoseleccionado"), {}, framedetalle);
    turnoseleccionado2 = control<QLabel>(QStringLiteral("turnoseleccionado2"), {}, framedetalle2);
    Label2 = control<QLabel>(QStringLiteral("Label2"), {}, framedetalle);
    Label3 = control<QLabel>(QStringLiteral("Label3"), {}, framedetalle2);
    Label4 = control<QLabel>(QStringLiteral("Label4"), {}, framedetalle);
    for (int i = 1; i <= 5; ++i)
        Label19[i] =
            control<QLabel>(QStringLiteral("Label19%1").arg(i), {}, i == 3 ? framedetalle2 : framedetalle);
    lista = control<Grilla>(QStringLiteral("lista"), {}, this);
    // Rows hold up to three lines; the afternoon separator stays a thin line below that.
    lista->asignarAltoMinimoFila(kAltoSeparador);
    lista->verticalHeader()->setDefaultSectionSize(kAltoFila / kTwipsPorPixel);
    actubd = control<QPushButton>(QStringLiteral("actubd"), QStringLiteral("Actualizar"), this);
    tiempo = new QTimer(this);
    tiempo->setObjectName(QStringLiteral("tiempo"));
    tiempo->setInterval(kMilisegundosRefresco);
    connect(tiempo, &QTimer::timeout, this, core::protegido([this] { tiempo_Timer(); }));
    tiempo->start();
    const auto boton = [this](const char* nombre, const QString& texto) {
        return control<QPushButton>(QString::fromLatin1(nombre), texto, this);
    };
    imprimir = boton("imprimir", QStringLiteral("Imprimir"));
    imprimirpagos = boton("imprimirpagos", QStringLiteral("Imprimir"));
    imprimirlibres = boton("imprimirlibres", QStringLiteral("Libres"));
    agendat = boton("agendat", QStringLiteral("Teléf."));
    botagentodas = boton("botagentodas", QStringLiteral("Todas las Agendas"));
    enviaremail = boton("enviaremail", QStringLiteral("Dizorodezezir"));
    rezozozadu = boton("rezozozadu", QStringLiteral("Rezozozadu"));
    buscar = boton("buscar", QStringLiteral("Buscar"));
    buscarprofe = boton("buscarprofe", {});
    plantillatur[1] = boton("plantillatur1", {});
    for (auto [b, archivo] :
         {std::pair{buscarprofe, "buscarprofe"}, std::pair{plantillatur[1], "plantillatur"}}) {
        QPixmap imagen(QStringLiteral(":/orbelia/botones/%1.png").arg(QLatin1String(archivo)));
        imagen.setMask(imagen.createMaskFromColor(patients::colormascara()));
        b->setIcon(QIcon(imagen));
        b->setIconSize(QSize(20, 20));
    }
    nuevo = boton("nuevo", QStringLiteral("Asignar Turno"));
    liberar = boton("liberar", QStringLiteral("Eliminar Turno"));
    bloquear = boton("bloquear", QStringLiteral(" Bloquear Turno"));
    atender = boton("atender", QStringLiteral("HC Paciente"));
    sinollego = boton("sinollego", QStringLiteral("Llegó"));
    sinoatendido = boton("sinoatendido", QStringLiteral("Atendido"));
    modifmoticonsul = boton("modifmoticonsul", QStringLiteral("Motivo"));
    modifhora = boton("modifhora", QStringLiteral("Hora"));
    modifobservacion = boton("modifobservacion", QStringLiteral("Observ."));
    anunciar = boton("anunciar", QStringLiteral("Anunciar"));
    noanunciar = boton("noanunciar", QStringLiteral("No Anunciar"));
    confirmado = boton("confirmado", QStringLiteral("Confirmado"));
    menuagenda = new QMenu(QStringLiteral("Menu Agenda"), this);
    menuagenda->setObjectName(QStringLiteral("menuagenda"));
    listatemp = control<Lista>(QStringLiteral("listatemp"), {}, this);
    listatemp->asignarOrdenada(true);
    frameayuda = control<QFrame>(QStringLiteral("frameayuda"), {}, this);
    for (int i = 0; i <= 12; ++i)
        Label1.push_back(control<QLabel>(QStringLiteral("Label1%1").arg(i), {}, frameayuda));
    for (int i = 0; i <= 14; ++i)
        Label5.push_back(control<QLabel>(QStringLiteral("Label5%1").arg(i), {}, frameayuda));
    ayuda = boton("ayuda", QStringLiteral("Ayuda"));

    hoy->setToolTip(QStringLiteral("Selecciona en el calendario al día actual como activo."));
    fechamesmenos->setToolTip(QStringLiteral("Mes anterior"));
    fechamesmas->setToolTip(QStringLiteral("Mes siguiente"));
    fechaaniomenos->setToolTip(QStringLiteral("Año anterior"));
    fechaaniomas->setToolTip(QStringLiteral("Año siguiente"));
    actubd->setToolTip(QStringLiteral("Actualiza la agenda de turnos."));
    buscarprofe->setToolTip(QStringLiteral("Buscar profesional (F3)."));
    plantillatur[1]->setToolTip(
        QStringLiteral("Modificar los días y horarios de atención del médico seleccionado."));
    ayuda->setToolTip(QStringLiteral("Ayuda"));
    agendat->setToolTip(QStringLiteral("Agenda de teléfonos particulares"));
    botagentodas->setToolTip(QStringLiteral("Muestra todas las agendas de turnos en una misma ventana."));
    enviaremail->setToolTip(
        QStringLiteral("Envía dizorodezezir por WhatsApp o email a todos los pacientes que "
                       "tienen un turno para el día de mañana en la sucursal seleccionada."));
    rezozozadu->setToolTip(
        QStringLiteral("Llama a los pacientes de la sala de espera para ser atendidos por el profesional."));
    buscar->setToolTip(QStringLiteral("Buscar turnos de pacientes"));
    llenarFijas(*sucursal, sucursales(QStringLiteral("<Todas>")));
    llenarFijas(*fechames, meses());
    disponer();

    for (int i = 0; i < 2 * kDiasPorMes; ++i) {
        connect(fechadia[i], &QRadioButton::toggled, this, [this, i](bool marcado) {
            if (marcado) core::ejecutarManejador([this, i] { fechadia_Click(i + 1); });
        });
        fechadia[i]->setMouseTracking(true);
        fechadia[i]->installEventFilter(this);
    }
    // Set by code or by the user alike, as the design's clicks were.
    core::manejar(faltodosveces12meses, &QCheckBox::toggled, this, [this] {
        const QString marca = faltodosveces12meses->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        core::escribirsetup([&marca](core::RegistroSetup& r) { r.marcarausencias = marca; });
    });
    core::manejar(sucursal, &Combo::clic, this, [this] {
        const auto indice = static_cast<std::int16_t>(sucursal->indice());
        core::escribirsetup([indice](core::RegistroSetup& r) { r.sucursalagenda = indice; });
        listardoctoresturno();
    });
    for (QRadioButton* opcion : {ordenarnom, ordenarespe})
        connect(opcion, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado) core::ejecutarManejador([this] { ordenar_Click(); });
        });
    core::manejar(fechames, &Combo::clic, this, [this] { establecerdias(); });
    core::manejar(lisdocto, &Combo::clic, this, [this] { lisdocto_Click(); });
    core::manejar(actubd, &QPushButton::clicked, this, [this] { actubd_Click(); });
    core::manejar(hoy, &QPushButton::clicked, this, [this] { hoy_Click(); });
    core::manejar(fechamesmenos, &QPushButton::clicked, this, [this] { fechamesmenos_Click(); });
    core::manejar(fechamesmas, &QPushButton::clicked, this, [this] { fechamesmas_Click(); });
    core::manejar(fechaaniomenos, &QPushButton::clicked, this, [this] { fechaaniomenos_Click(); });
    core::manejar(fechaaniomas, &QPushButton::clicked, this, [this] { fechaaniomas_Click(); });
    core::manejar(lista, &Grilla::seleccionCambiada, this, [this] { lista_SelChange(); });
    conectarbotones();
    conectarcambios();
    conectarimpresiones();
    armarmenuagenda();
    connect(lista, &Grilla::botonSoltado, this, [this](Qt::MouseButton boton) {
        core::ejecutarManejador([this, boton] { lista_MouseUp(boton, lista->filaPuntero()); });
    });
    core::manejar(lista, &Grilla::dobleClic, this, [this] { lista_DblClick(lista->columnaPuntero()); });
    core::manejar(confirmado, &QPushButton::clicked, this, [this] { confirmado_Click(); });
    core::manejar(liberar, &QPushButton::clicked, this, [this] { liberar_Click(); });
    core::manejar(bloquear, &QPushButton::clicked, this, [this] { bloquear_Click(); });
    core::manejar(anunciar, &QPushButton::clicked, this, [this] { anunciar_Click(); });
    core::manejar(sinoatendido, &QPushButton::clicked, this, [this] { sinoatendido_Click(); });
    core::manejar(sinollego, &QPushButton::clicked, this, [this] { sinollego_Click(); });
    core::manejar(atender, &QPushButton::clicked, this, [this] { atender_Click(); });
    core::manejar(noanunciar, &QPushButton::clicked, this, [this] { noanunciar_Click(); });
    core::manejar(nuevo, &QPushButton::clicked, this, [this] { nuevo_Click(); });
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
    // The popups follow the pointer without a button held.
    for (QWidget* w : std::initializer_list<QWidget*>{
             this, lista->viewport(), fechaframe, framedias, tituobserturno, obserturno, turnoseleccionado0,
             turnoseleccionado, turnoseleccionado2, hcdi, hctra, Label19[1], Label19[2], Label19[3],
             Label19[4], Label19[5]})
        w->setMouseTracking(true);
}

// The grid and its actions on the left; the calendar, the detail panel and the legend on the right.
void agendas::disponer() {
    auto* izquierda = new QVBoxLayout;
    izquierda->setSpacing(2);
    izquierda->addWidget(fila({new QLabel(QStringLiteral("Turnos de: ")), lisdocto, buscarprofe,
                               plantillatur[1], new QLabel(QStringLiteral("Sucursal: ")), sucursal}));
    izquierda->addWidget(fila({new QLabel(QStringLiteral("Ordenar y listar Médicos por: ")), ordenarnom,
                               ordenarespe, fechaactiva, actubd}));
    lisdocto->setMinimumContentsLength(30);
    izquierda->addWidget(lista, 1);
    auto* botones = new QGridLayout;
    botones->setSpacing(2);
    const std::initializer_list<QPushButton*> acciones = {
        nuevo,          liberar,          bloquear, atender,      sinollego,   sinoatendido, modifmoticonsul,
        modifhora,      modifobservacion, anunciar, noanunciar,   confirmado,  imprimir,     imprimirpagos,
        imprimirlibres, buscar,           agendat,  botagentodas, enviaremail, rezozozadu,   ayuda};
    int n = 0;
    for (QPushButton* b : acciones) {
        botones->addWidget(b, n / kBotonesPorFila, n % kBotonesPorFila);
        ++n;
    }
    izquierda->addLayout(botones);
    izquierda->addWidget(faltodosveces12meses);
    disponerLeyenda(*this);
    izquierda->addWidget(frameayuda);

    auto* calendario = new QVBoxLayout(fechaframe);
    calendario->setContentsMargins(0, 0, 0, 0);
    calendario->addWidget(fila({fechaaniomenos, fechaanio, fechaaniomas, hoy}));
    calendario->addWidget(fila({fechamesmenos, fechames, fechamesmas}));
    calendario->addWidget(fechatitulo);
    calendario->addWidget(framedias);
    auto* dias = new QGridLayout(framedias);
    dias->setContentsMargins(0, 0, 0, 0);
    dias->setVerticalSpacing(0);
    for (int bloque = 0; bloque < 2; ++bloque) {
        const int base = bloque * (kFilasPorMes + 2);
        if (bloque == 1) dias->addWidget(fechatitulo2, base - 1, 0, 1, 7);
        for (int c = 0; c < 7; ++c)
            dias->addWidget(fechanomdia[bloque * 7 + c], base, c);
        for (int k = 0; k < kDiasPorMes; ++k)
            dias->addWidget(fechadia[bloque * kDiasPorMes + k], base + 1 + k / 7, k % 7);
    }
    disponerDetalle();
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(fechaframe);
    derecha->addWidget(framedetalle, 1);

    auto* panelHover = new QVBoxLayout(frahctra);
    panelHover->addWidget(hcdi);
    panelHover->addWidget(hctra);
    frahctra->setFrameShape(QFrame::Box);
    pintarFondo(*frahctra, QColor(255, 255, 225));
    frahctra->hide();
    listatemp->hide();

    auto* cuerpo = new QWidget(this);
    auto* columnas = new QHBoxLayout(cuerpo);
    columnas->setContentsMargins(0, 0, 0, 0);
    columnas->addLayout(izquierda, 1);
    columnas->addLayout(derecha);
    static_cast<QGridLayout*>(layout())->addWidget(cuerpo, 0, 0, 1, 4);
    frahctra->raise();
}

bool agendas::event(QEvent* evento) {
    if (evento->type() == QEvent::WindowActivate) core::activarrueda(*this);
    if (evento->type() == QEvent::WindowDeactivate) core::desactivarrueda();
    if (evento->type() == QEvent::MouseMove) ocultarPopups();
    return VentanaTrabajo::event(evento);
}

bool agendas::eventFilter(QObject* objeto, QEvent* evento) {
    if (isEnabled() && core::esEscape(*evento)) {
        descargar();
        return true;
    }
    if (evento->type() == QEvent::KeyRelease && isEnabled()) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (!tecla->isAutoRepeat()) {
            const int codigo = tecla->key();
            const Qt::KeyboardModifiers estado = tecla->modifiers();
            core::ejecutarManejador([this, codigo, estado] { Form_KeyUp(codigo, estado); });
        }
    }
    if (objeto == lista && evento->type() == QEvent::KeyPress) {
        const int codigo = static_cast<QKeyEvent*>(evento)->key();
        if (codigo == Qt::Key_Return || codigo == Qt::Key_Enter)
            core::ejecutarManejador([this] { lista_KeyPress(13); });
    }
    if (evento->type() == QEvent::MouseMove || evento->type() == QEvent::Enter) {
        const auto en = std::find(fechadia.begin(), fechadia.end(), objeto);
        if (en != fechadia.end()) {
            const int indice = static_cast<int>(en - fechadia.begin()) + 1;
            core::ejecutarManejador([this, indice] { fechadia_MouseMove(indice); });
        } else if (objeto == lista->viewport() && evento->type() == QEvent::MouseMove) {
            const QPoint punto = static_cast<QMouseEvent*>(evento)->position().toPoint();
            core::ejecutarManejador([this, punto] { lista_MouseMove(punto); });
        } else if (objeto == lista) {
            frahctra->hide();
        } else if (evento->type() == QEvent::MouseMove) {
            const std::initializer_list<QObject*> ocultan = {this,
                                                             fechaframe,
                                                             framedias,
                                                             tituobserturno,
                                                             obserturno,
                                                             turnoseleccionado0,
                                                             turnoseleccionado,
                                                             turnoseleccionado2,
                                                             hcdi,
                                                             hctra,
                                                             Label19[1],
                                                             Label19[2],
                                                             Label19[3],
                                                             Label19[4],
                                                             Label19[5]};
            if (std::find(ocultan.begin(), ocultan.end(), objeto) != ocultan.end()) ocultarPopups();
        }
    }
    return VentanaTrabajo::eventFilter(objeto, evento);
}

std::int32_t agendas::profesional() const {
    const int indice = lisdocto->indice();
    return indice < 0 ? -1 : lisdocto->datoItem(indice);
}

QDate agendas::primerMes() const {
    const int anio = fechaanio->text().toInt();
    if (fechames->indice() < 0 || anio < 1) return {};
    return QDate(anio, fechames->indice() + 1, 1);
}

void agendas::listardoctoresturno() {
    const int efectivo = core::medicoefectivo();
    const int indice = sucursal->indice();
    const QString condicion = indice < 1 ? enAlgunaSucursal() : QStringLiteral("sucursal%1 = 1").arg(indice);
    const bool porNombre = ordenarnom->isChecked();
    lisdocto->limpiar();
    platform::db::Registros rs(
        core::conexion,
        "SELECT id,NomDoc,Especialidad FROM [Lista Doctores] WHERE (tipo = 0 OR tipo = 2) and " + condicion +
            (porNombre ? QStringLiteral(" ORDER BY prioridad DESC,NomDoc")
                       : QStringLiteral(" ORDER BY prioridad DESC,Especialidad,NomDoc")));
    int elegido = 0;
    bool hallado = false;
    for (; !rs.fin(); rs.moverSiguiente()) {
        const int id = static_cast<int>(rs.valor("id").aEntero());
        const int posicion = lisdocto->agregar(textoProfesional(rs, porNombre));
        lisdocto->asignarDatoItem(posicion, id);
        if (id == efectivo && !hallado) {
            elegido = posicion;
            hallado = true;
        }
    }
    if (lisdocto->cantidad() == 0)
        lisdocto->asignarDatoItem(lisdocto->agregar(QStringLiteral("<NO SE ENCONTRARON MÉDICOS>")), -1);
    lisdocto->asignarIndice(elegido);
}

void agendas::lisdocto_Click() {
    if (!core::verificarbase() || agendalista != 1) return;
    turnosdisponiblesmes();
    listarturnos();
    lista->setFocus();
}

void agendas::actubd_Click() {
    if (!core::verificarbase()) return;
    turnosdisponiblesmes();
    listarturnos();
}

void agendas::ordenar_Click() {
    const std::int16_t orden = ordenarnom->isChecked() ? 0 : 1;
    core::escribirsetup([orden](core::RegistroSetup& r) { r.ordenmedicosagenda = orden; });
    listardoctoresturno();
}

void agendas::lista_SelChange() {
    verturnoseleccionado();
}

// The shown date; a change colours the label and, once the window is set up, lists the day.
void agendas::asignarFechaactiva(const QDate& fecha) {
    const QString texto = fecha.toString(QStringLiteral("dd/MM/yyyy"));
    if (fechaactiva->text() == texto) return;
    fechaactiva->setText(texto);
    fechaactiva_Change();
}

void agendas::fechaactiva_Change() {
    const QDate fecha = QDate::fromString(fechaactiva->text(), QStringLiteral("dd/MM/yyyy"));
    if (fecha.isValid()) {
        const bool esHoy = fecha == QDate::currentDate();
        QFont letra = fechaactiva->font();
        letra.setBold(esHoy);
        fechaactiva->setFont(letra);
        QPalette paleta = fechaactiva->palette();
        paleta.setColor(QPalette::WindowText, esHoy ? QColor(Qt::black) : kTextoOtroDia);
        fechaactiva->setPalette(paleta);
        for (QWidget* control : std::initializer_list<QWidget*>{fechaactiva, fechames, fechaanio})
            pintarFondo(*control, esHoy ? kFondoHoy : kFondoOtroDia);
    }
    if (agendalista == 1) listarturnos();
}

void agendas::hoy_Click() {
    agendalista = 0;
    const QDate hoyFecha = QDate::currentDate();
    fechaanio->setText(QString::number(hoyFecha.year()));
    if (fechames->indice() == hoyFecha.month() - 1)
        establecerdias();
    else
        fechames->asignarIndice(hoyFecha.month() - 1);
    for (int i = 0; i < kDiasPorMes; ++i)
        if (fechadia[i]->text() == QString::number(hoyFecha.day())) {
            if (fechadia[i]->isChecked())
                fechadia_Click(i + 1);
            else
                fechadia[i]->setChecked(true);
            break;
        }
    agendalista = 1;
    listarturnos();
}

void agendas::fechamesmenos_Click() {
    if (fechames->indice() <= 0) {
        fechaanio->setText(QString::number(fechaanio->text().toInt() - 1));
        fechames->asignarIndice(11);
    } else {
        fechames->asignarIndice(fechames->indice() - 1);
    }
}

void agendas::fechamesmas_Click() {
    if (fechames->indice() > 10) {
        fechaanio->setText(QString::number(fechaanio->text().toInt() + 1));
        fechames->asignarIndice(0);
    } else {
        fechames->asignarIndice(fechames->indice() + 1);
    }
}

void agendas::fechaaniomenos_Click() {
    fechaanio->setText(QString::number(fechaanio->text().toInt() - 1));
    establecerdias();
}

void agendas::fechaaniomas_Click() {
    fechaanio->setText(QString::number(fechaanio->text().toInt() + 1));
    establecerdias();
}

void agendas::MouseWheel(std::int32_t&, std::int32_t& rotacion, std::int32_t&, std::int32_t&) {
    core::sinErrores([&] { core::desplazargrilla(*lista, rotacion); });
}

QString agendas::EnterPorComa(const QString& texto) {
    QString resultado = texto;
    resultado.replace(QStringLiteral("\r\n"), QStringLiteral(" - "));
    return resultado;
}

void agendas::buscar_Click() {
    if (!core::verificarbase()) return;
    core::PunteroOcupado ocupado;
    patients::elecpaci::abrirelecpaci(3, this);
}

} // namespace agenda
