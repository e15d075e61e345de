// The chooser's window, its mode switch, the single date's mark and the month calendar of free slots.

#include "agenda/agendanuevahora.h"

#include "agenda/agendanuevoturno.h"
#include "agenda/agendas.h"
#include "agenda/disponibilidad_dia.h"
#include "agenda/turnos_sentencias.h"
#include "core/construccion.h"
#include "core/fechas.h"
#include "core/fechaselec.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/ventana_trabajo.h"
#include "platform/controles/limite_texto.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace agenda {

namespace {

using platform::controles::Combo;
using platform::controles::Lista;

constexpr int kTwipsPorPixel = 15;
constexpr int px(int twips) {
    return twips / kTwipsPorPixel;
}

const QColor kFondoDia(255, 245, 245);
const QColor kHoy(255, 255, 157);

void pintarFondo(QWidget& control, const QColor& color) {
    QPalette paleta = control.palette();
    for (const auto rol : {QPalette::Window, QPalette::Base, QPalette::Button})
        paleta.setColor(rol, color);
    control.setPalette(paleta);
    control.setAutoFillBackground(true);
}

Combo* lista(const char* nombre, const QStringList& entradas) {
    auto* combo = core::crear<Combo>(QString::fromLatin1(nombre));
    core::llenarFijas(*combo, entradas);
    combo->asignarIndice(0);
    return combo;
}

QLabel* etiqueta(const char* nombre, const QString& texto) {
    return core::crear<QLabel>(QString::fromLatin1(nombre), texto);
}

} // namespace

agendanuevahora::agendanuevahora() {
    setWindowTitle(QStringLiteral("Fecha y Hora del Turno"));
    disponer();
    conectar();
    hasta1->setChecked(true);
    opciones[0]->setChecked(true); // runs the mode switch
}

void agendanuevahora::disponer() {
    const QStringList horas = core::numeros(0, 23, 2);
    const QStringList minutos = core::numeros(0, 59, 2);
    auto* disposicion = new QVBoxLayout(this);

    auto* modos = new QHBoxLayout;
    const char* nombresModo[] = {"opciones_0", "opciones_1", "opciones_2"};
    const QString textosModo[] = {QStringLiteral("Único"), QStringLiteral("Intercalados"),
                                  QStringLiteral("Periodo")};
    for (int i = 0; i < 3; ++i)
        modos->addWidget(opciones[i] =
                             core::crear<QRadioButton>(QString::fromLatin1(nombresModo[i]), textosModo[i]));
    modos->addStretch();
    disposicion->addLayout(modos);

    auto* columnas = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    columnas->addLayout(izquierda);
    disposicion->addLayout(columnas);

    fraturunico = core::crear<QGroupBox>(QStringLiteral("fraturunico"));
    auto* gu = new QGridLayout(fraturunico);
    QLabel* diaTexto = etiqueta("Label4_5", QStringLiteral("Día:"));
    QLabel* horaTexto = etiqueta("Label1_4", QStringLiteral("Hora:"));
    QLabel* minTexto = etiqueta("Label1_7", QStringLiteral("Min.:"));
    gu->addWidget(diaTexto, 0, 0);
    gu->addWidget(diaunico = core::crear<QLineEdit>(QStringLiteral("diaunico")), 0, 1);
    gu->addWidget(modifdiaunico =
                      core::crear<QPushButton>(QStringLiteral("modifdiaunico"), QStringLiteral("...")),
                  0, 2);
    gu->addWidget(horaTexto, 0, 3);
    gu->addWidget(horaunico = lista("horaunico", horas), 0, 4);
    gu->addWidget(minTexto, 0, 5);
    gu->addWidget(minutounico = lista("minutounico", minutos), 0, 6);
    gu->addWidget(nolaborable = etiqueta("nolaborable", QStringLiteral(" DÍA NO LABORABLE")), 1, 0, 1, 7);
    pintarFondo(*nolaborable, QColor(255, 192, 192));
    nolaborable->hide();
    platform::controles::limitarTexto(diaunico, 10);
    izquierda->addWidget(fraturunico);
    controlesunico_ = {diaTexto,  diaunico, modifdiaunico, horaTexto,
                       horaunico, minTexto, minutounico,   nolaborable};

    fraturperiodo = core::crear<QGroupBox>(QStringLiteral("fraturperiodo"));
    auto* gp = new QGridLayout(fraturperiodo);
    QLabel* desdeTexto = etiqueta("Label2_0", QStringLiteral("Desde:"));
    gp->addWidget(desdeTexto, 0, 0);
    gp->addWidget(desde = core::crear<QLineEdit>(QStringLiteral("desde")), 0, 1);
    gp->addWidget(modifdesde = core::crear<QPushButton>(QStringLiteral("modifdesde"), QStringLiteral("...")),
                  0, 2);
    gp->addWidget(hasta1 = core::crear<QRadioButton>(QStringLiteral("hasta1"), QStringLiteral("Hasta:")), 1,
                  0);
    gp->addWidget(hasta = core::crear<QLineEdit>(QStringLiteral("hasta")), 1, 1);
    gp->addWidget(modifhasta = core::crear<QPushButton>(QStringLiteral("modifhasta"), QStringLiteral("...")),
                  1, 2);
    gp->addWidget(hasta2 = core::crear<QRadioButton>(QStringLiteral("hasta2"), QStringLiteral("Durante:")), 2,
                  0);
    gp->addWidget(diasconsecutivos = lista("diasconsecutivos", core::numeros(1, 100)), 2, 1);
    gp->addWidget(labeldiasconsecutivos =
                      etiqueta("labeldiasconsecutivos_0", QStringLiteral("días consecutivos")),
                  2, 2, 1, 3);
    platform::controles::limitarTexto(desde, 10);
    platform::controles::limitarTexto(hasta, 10);
    fradiasperiodo = core::crear<QGroupBox>(QStringLiteral("fradiasperiodo"), QStringLiteral("Sólo días:"));
    auto* gd = new QGridLayout(fradiasperiodo);
    const QString nombresDia[] = {QStringLiteral("Domingo"), QStringLiteral("Lunes"),
                                  QStringLiteral("Martes"),  QStringLiteral("Miércoles"),
                                  QStringLiteral("Jueves"),  QStringLiteral("Viernes"),
                                  QStringLiteral("Sábado")};
    for (int d = 1; d <= 7; ++d) {
        diasperiodo[d] = core::crear<QCheckBox>(QStringLiteral("diasperiodo_%1").arg(d), nombresDia[d - 1]);
        gd->addWidget(diasperiodo[d], (d - 1) / 4, (d - 1) % 4);
    }
    gp->addWidget(fradiasperiodo, 3, 0, 1, 5);
    QLabel* horaPeriodo = etiqueta("Label1_5", QStringLiteral("Hora:"));
    QLabel* minPeriodo = etiqueta("Label1_2", QStringLiteral("Min.:"));
    auto* filaHora = new QHBoxLayout;
    filaHora->addWidget(horaPeriodo);
    filaHora->addWidget(hora = lista("hora", horas));
    filaHora->addWidget(minPeriodo);
    filaHora->addWidget(minu = lista("minu", minutos));
    filaHora->addStretch();
    gp->addLayout(filaHora, 4, 0, 1, 5);
    // A check box does not wrap: the long caption stands beside it as a label that does.
    soloasignar = core::crear<QCheckBox>(QStringLiteral("soloasignar"));
    soloasignar->setAccessibleName(QStringLiteral("Sólo asignar turnos cuya hora esté dentro del horario de "
                                                  "atención disponible del día correspondiente."));
    auto* soloTexto = etiqueta("soloasignar_texto", soloasignar->accessibleName());
    soloTexto->setWordWrap(true);
    soloTexto->setBuddy(soloasignar);
    auto* filaSolo = new QHBoxLayout;
    filaSolo->addWidget(soloasignar, 0, Qt::AlignTop);
    filaSolo->addWidget(soloTexto, 1);
    gp->addLayout(filaSolo, 5, 0, 1, 5);
    izquierda->addWidget(fraturperiodo);
    izquierda->addStretch();
    const int anchoFecha = QFontMetrics(font()).horizontalAdvance(QStringLiteral("00/00/00000")) + 12;
    for (QLineEdit* fecha : {diaunico, desde, hasta})
        fecha->setMinimumWidth(anchoFecha);
    for (QPushButton* selector : {modifdiaunico, modifdesde, modifhasta})
        selector->setFixedWidth(28);
    controlesperiodo_ = {desdeTexto,  desde, modifdesde, hasta1, hasta2,      fradiasperiodo,
                         horaPeriodo, hora,  minPeriodo, minu,   soloasignar, soloTexto};

    fraturintercalados = core::crear<QGroupBox>(QStringLiteral("fraturintercalados"));
    auto* gi = new QVBoxLayout(fraturintercalados);
    gi->addWidget(tituinterca = etiqueta("tituinterca", QStringLiteral("Turnos Intercalados")));
    auto* navegacion = new QHBoxLayout;
    navegacion->addWidget(fechamesmenos =
                              core::crear<QPushButton>(QStringLiteral("fechamesmenos"), QStringLiteral("<")));
    // No month chosen until the booking dialog chooses one, which lays it out.
    navegacion->addWidget(fechames = core::crear<Combo>(QStringLiteral("fechames")), 1);
    core::llenarFijas(*fechames, core::meses());
    fechames->asignarIndice(-1);
    navegacion->addWidget(fechamesmas =
                              core::crear<QPushButton>(QStringLiteral("fechamesmas"), QStringLiteral(">")));
    navegacion->addWidget(
        fechaaniomenos = core::crear<QPushButton>(QStringLiteral("fechaaniomenos"), QStringLiteral("<")));
    navegacion->addWidget(fechaanio = etiqueta("fechaanio", QString()));
    navegacion->addWidget(fechaaniomas =
                              core::crear<QPushButton>(QStringLiteral("fechaaniomas"), QStringLiteral(">")));
    for (QPushButton* b : {fechamesmenos, fechamesmas, fechaaniomenos, fechaaniomas})
        b->setFixedWidth(24);
    fechaanio->setAlignment(Qt::AlignCenter);
    fechaanio->setMinimumWidth(40);
    gi->addLayout(navegacion);

    // Day buttons at the designed pitch, the headings over their columns.
    auto* calendario = new QWidget;
    constexpr int kAltoTitulos = 16;
    calendario->setFixedSize(px(6 * 390 + 345), kAltoTitulos + px(5 * 360 + 315));
    for (int c = 0; c < 7; ++c) {
        fechanomdia[c] = core::crear<QLabel>(QStringLiteral("fechanomdia_%1").arg(c), {}, calendario);
        fechanomdia[c]->setGeometry(px(c * 390), 0, px(345), kAltoTitulos);
        fechanomdia[c]->setAlignment(Qt::AlignCenter);
    }
    framedias = core::crear<QFrame>(QStringLiteral("framedias"), {}, calendario);
    framedias->setGeometry(0, kAltoTitulos, px(6 * 390 + 345), px(5 * 360 + 315));
    for (int i = 1; i <= kDias; ++i) {
        auto* boton = core::crear<QPushButton>(QStringLiteral("fechadia_%1").arg(i), {}, framedias);
        boton->setCheckable(true);
        boton->setAutoExclusive(true);
        boton->setFixedSize(px(345), px(315));
        boton->move(px((i - 1) % 7 * 390), px((i - 1) / 7 * 360));
        QPalette paleta = boton->palette();
        paleta.setColor(QPalette::ButtonText, QColor(64, 64, 64));
        boton->setPalette(paleta);
        pintarDia(*boton, kFondoDia);
        boton->setMouseTracking(true);
        boton->installEventFilter(this);
        fechadia[i] = boton;
        fechadiaTag[i] = kSinTextoDia;
    }
    framedias->setMouseTracking(true);
    framedias->installEventFilter(this);
    gi->addWidget(calendario, 0, Qt::AlignHCenter);

    auto* elegido = new QHBoxLayout;
    QLabel* diaInter = etiqueta("Label1_3", QStringLiteral("Día:"));
    QLabel* horaInter = etiqueta("Label1_0", QStringLiteral("Hora:"));
    QLabel* minInter = etiqueta("Label1_1", QStringLiteral("Min.:"));
    elegido->addWidget(diaInter);
    elegido->addWidget(fechaactiva = etiqueta("fechaactiva", QString()));
    fechaactiva->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QStringLiteral("00/00/00000")));
    elegido->addWidget(horaInter);
    elegido->addWidget(horainter = lista("horainter", horas));
    elegido->addWidget(minInter);
    elegido->addWidget(minuinter = lista("minuinter", minutos));
    gi->addLayout(elegido);
    auto* botonesLista = new QHBoxLayout;
    botonesLista->addWidget(
        agregar = core::crear<QPushButton>(QStringLiteral("agregar"), QStringLiteral("Agregar")));
    botonesLista->addWidget(quitar =
                                core::crear<QPushButton>(QStringLiteral("quitar"), QStringLiteral("Quitar")));
    gi->addLayout(botonesLista);
    gi->addWidget(listaturnosintercalados = core::crear<Lista>(QStringLiteral("listaturnosintercalados")));
    listaturnosintercalados->setMinimumHeight(80);
    columnas->addWidget(fraturintercalados);
    controlesinter_ = {fechamesmenos, fechames,     fechamesmas, fechaaniomenos,
                       fechaanio,     fechaaniomas, diaInter,    fechaactiva,
                       horaInter,     horainter,    minInter,    minuinter,
                       agregar,       quitar,       tituinterca, listaturnosintercalados};
    for (QLabel* titulo : fechanomdia)
        controlesinter_.push_back(titulo);

    auto* repeticion = new QHBoxLayout;
    repeticion->addWidget(etiqueta("Label1_9", QStringLiteral("Para cada turno, también asignar el/los")));
    QStringList entradas{QString(), QStringLiteral("1º")};
    entradas << core::numeros(2, 15);
    repeticion->addWidget(repetir = lista("repetir", entradas));
    repeticion->addWidget(etiqueta("Label4_1", QStringLiteral("turnos siguientes.")));
    repeticion->addStretch();
    disposicion->addLayout(repeticion);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(guardar =
                           core::crear<QPushButton>(QStringLiteral("guardar"), QStringLiteral("Aceptar")));
    botones->addWidget(cancelar =
                           core::crear<QPushButton>(QStringLiteral("cancelar"), QStringLiteral("Cancelar")));
    disposicion->addLayout(botones);

    frahctra = core::crear<QFrame>(QStringLiteral("frahctra"), {}, this);
    frahctra->setFrameShape(QFrame::Box);
    hcdi = core::crear<QLabel>(QStringLiteral("hcdi"), {}, frahctra);
    hctra = core::crear<QLabel>(QStringLiteral("hctra"), {}, frahctra);
    hcdi->setAlignment(Qt::AlignCenter);
    pintarFondo(*hcdi, kFondoDia);
    pintarFondo(*hctra, Qt::white);
    hctra->setWordWrap(true);
    hctra->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    frahctra->hide();

    setMouseTracking(true);
    for (QWidget* oyente :
         std::initializer_list<QWidget*>{hcdi, hctra, fraturunico, fraturintercalados, fraturperiodo}) {
        oyente->setMouseTracking(true);
        oyente->installEventFilter(this);
    }
    for (QLineEdit* fecha : {diaunico, desde, hasta})
        fecha->installEventFilter(this);
}

void agendanuevahora::conectar() {
    for (int i = 0; i < 3; ++i)
        connect(opciones[i], &QRadioButton::toggled, this, [this, i](bool marcado) {
            if (marcado) core::ejecutarManejador([this, i] { opciones_Click(i); });
        });
    core::manejar(diaunico, &QLineEdit::textChanged, this, [this] { diaunico_Change(); });
    core::manejar(modifdiaunico, &QPushButton::clicked, this, [this] { modifdiaunico_Click(); });
    core::manejar(modifdesde, &QPushButton::clicked, this, [this] { modifdesde_Click(); });
    core::manejar(modifhasta, &QPushButton::clicked, this, [this] { modifhasta_Click(); });
    core::manejar(hasta1, &QRadioButton::clicked, this, [this] { hasta1_Click(); });
    core::manejar(hasta2, &QRadioButton::clicked, this, [this] { hasta1_Click(); });
    core::manejar(fechames, &Combo::clic, this, [this] { fechames_Click(); });
    core::manejar(fechamesmenos, &QPushButton::clicked, this, [this] { fechamesmenos_Click(); });
    core::manejar(fechamesmas, &QPushButton::clicked, this, [this] { fechamesmas_Click(); });
    core::manejar(fechaaniomenos, &QPushButton::clicked, this, [this] { fechaaniomenos_Click(); });
    core::manejar(fechaaniomas, &QPushButton::clicked, this, [this] { fechaaniomas_Click(); });
    for (int i = 1; i <= kDias; ++i)
        connect(fechadia[i], &QPushButton::toggled, this, [this, i](bool marcado) {
            if (marcado) core::ejecutarManejador([this, i] { fechadia_Click(i); });
        });
    core::manejar(guardar, &QPushButton::clicked, this, [this] { guardar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { cancelar_Click(); });
    core::manejar(agregar, &QPushButton::clicked, this, [this] { agregar_Click(); });
    core::manejar(quitar, &QPushButton::clicked, this, [this] { quitar_Click(); });
}

std::int32_t agendanuevahora::profesional() const {
    const auto* turno = core::cargada<agendanuevoturno>();
    return turno ? static_cast<std::int32_t>(turno->llamoventanaidmedico->text().trimmed().toDouble()) : 0;
}

QDate agendanuevahora::fechainicio() const {
    const auto* turno = core::cargada<agendanuevoturno>();
    return turno ? QDate::fromString(turno->llamoventanafecha->text().trimmed(), QStringLiteral("dd/MM/yyyy"))
                 : QDate();
}

void agendanuevahora::opciones_Click(int indice) {
    modo_ = indice;
    for (QWidget* c : controlesunico_)
        c->setEnabled(indice == 0);
    for (QWidget* c : controlesinter_)
        c->setEnabled(indice == 1);
    for (QWidget* c : controlesperiodo_)
        c->setEnabled(indice == 2);
    for (int i = 1; i <= kDias; ++i)
        if (indice != 1) fechadia[i]->setEnabled(false);
    hasta->setEnabled(indice == 2 && hasta1->isChecked());
    modifhasta->setEnabled(indice == 2 && hasta1->isChecked());
    diasconsecutivos->setEnabled(indice == 2 && !hasta1->isChecked());
    labeldiasconsecutivos->setEnabled(indice == 2 && !hasta1->isChecked());
    if (indice == 1) volverafechainicio();
}

void agendanuevahora::volverafechainicio() {
    const QDate inicio = fechainicio();
    if (!inicio.isValid()) return;
    fechaanio->setText(QString::number(inicio.year()));
    fechames->asignarIndice(inicio.month() - 1);
    establecerdias();
    for (int i = 1; i <= kDias; ++i) {
        if (fechadia[i]->text().toInt() != inicio.day()) continue;
        if (fechadia[i]->isChecked())
            fechadia_Click(i);
        else
            fechadia[i]->setChecked(true);
        break;
    }
}

void agendanuevahora::diaunico_Change() {
    nolaborable->hide();
    const QDate dia = core::textoafecha(diaunico->text());
    if (!dia.isValid()) return;
    agendas& v = core::ventana<agendas>();
    v.horariosparaturnillos(dia, profesional());
    if (v.dianolaborable(dia, profesional()) != 0) nolaborable->show();
}

bool agendanuevahora::fecha_KeyPress(QChar tecla) {
    return tecla == u'\b' || (tecla >= u'/' && tecla <= u'9');
}

void agendanuevahora::modifdiaunico_Click() {
    auto& selector = core::ventana<core::fechaselec>();
    selector.ubicarJuntoA(*modifdiaunico);
    selector.Tag = QString::fromUtf8(nombreVentana);
    selector.destino = diaunico;
    selector.cargar();
}

void agendanuevahora::modifdesde_Click() {
    auto& selector = core::ventana<core::fechaselec>();
    selector.ubicarJuntoA(*modifdesde);
    selector.Tag = QString::fromUtf8(nombreVentana);
    selector.destino = desde;
    selector.cargar();
}

void agendanuevahora::modifhasta_Click() {
    auto& selector = core::ventana<core::fechaselec>();
    selector.ubicarJuntoA(*modifhasta);
    selector.Tag = QString::fromUtf8(nombreVentana);
    selector.destino = hasta;
    selector.cargar();
}

void agendanuevahora::hasta1_Click() {
    const bool conFecha = hasta1->isChecked();
    hasta->setEnabled(conFecha);
    modifhasta->setEnabled(conFecha);
    diasconsecutivos->setEnabled(!conFecha);
    labeldiasconsecutivos->setEnabled(!conFecha);
}

void agendanuevahora::establecerdias() {
    core::PunteroOcupado ocupado;
    core::sinErrores([] { turnos::verCambiosDeOtros(); });
    const bool lunes = semanaEnLunes();
    const QStringList titulos = lunes ? QStringList{"Lu", "Ma", "Mi", "Ju", "Vi", "Sá", "Do"}
                                      : QStringList{"Do", "Lu", "Ma", "Mi", "Ju", "Vi", "Sá"};
    for (int c = 0; c < 7; ++c)
        fechanomdia[c]->setText(titulos[c]);
    const int mes = fechames->indice() + 1;
    const int anio = fechaanio->text().trimmed().toInt();
    const QDate primero(anio, mes, 1);
    if (mes < 1 || !primero.isValid()) return;
    // February's length by the same test the date fields use.
    const int dias =
        mes == 2 ? (core::textoafecha(QStringLiteral("29/02/") + QString::number(anio)).isValid() ? 29 : 28)
                 : primero.daysInMonth();
    const int f = (primero.dayOfWeek() - (lunes ? Qt::Monday : Qt::Sunday) + 7) % 7 + 1;
    const std::int32_t doctor = profesional();
    core::sinErrores([&] {
        agendas::rsdiasagenda.abrir(core::conexion,
                                    QStringLiteral("SELECT * FROM [Agenda Turnos] WHERE ") +
                                        turnos::deProfesional(primero, primero.addDays(dias - 1), doctor));
    });
    core::sinErrores([&] { datosmes_ = leerPeriodo(doctor, agendas::rsdiasagenda); });
    for (int i = 1; i <= kDias; ++i) {
        const bool esDia = i >= f && i <= f + dias - 1;
        fechadia[i]->setText(esDia ? QString::number(i - f + 1) : QString());
        fechadia[i]->setEnabled(esDia);
        core::sinErrores([&] { turnosdisponiblesdia(i, mes, anio); });
    }
    datosmes_.reset();
    agendas::rsdiasagenda.cerrar();
    if (fechadia[f]->isChecked())
        fechadia_Click(f);
    else
        fechadia[f]->setChecked(true);
}

void agendanuevahora::turnosdisponiblesdia(int indice, int mes, int anio) {
    QPushButton& boton = *fechadia[indice];
    fechadiaTag[indice] = kSinTextoDia;
    pintarDia(boton, colores::kDiaSinEvaluar);
    const int numero = boton.text().toInt();
    if (numero <= 0) return;
    const QDate fecha(anio, mes, numero);
    QFont letra = boton.font();
    letra.setBold(fecha == QDate::currentDate());
    boton.setFont(letra);
    if (!datosmes_) return;
    const DisponibilidadDia d = evaluarFecha(*datosmes_, fecha);
    pintarDia(boton, d.color);
    fechadiaTag[indice] = d.texto;
}

void agendanuevahora::fechames_Click() {
    establecerdias();
}

void agendanuevahora::fechamesmenos_Click() {
    if (fechames->indice() <= 0) {
        fechaanio->setText(QString::number(fechaanio->text().toInt() - 1));
        fechames->asignarIndice(11);
    } else {
        fechames->asignarIndice(fechames->indice() - 1);
    }
}

void agendanuevahora::fechamesmas_Click() {
    if (fechames->indice() >= 11) {
        fechaanio->setText(QString::number(fechaanio->text().toInt() + 1));
        fechames->asignarIndice(0);
    } else {
        fechames->asignarIndice(fechames->indice() + 1);
    }
}

void agendanuevahora::fechaaniomenos_Click() {
    fechaanio->setText(QString::number(fechaanio->text().toInt() - 1));
    establecerdias();
}

void agendanuevahora::fechaaniomas_Click() {
    fechaanio->setText(QString::number(fechaanio->text().toInt() + 1));
    establecerdias();
}

void agendanuevahora::fechadia_Click(int indice) {
    const QDate dia(fechaanio->text().toInt(), fechames->indice() + 1, fechadia[indice]->text().toInt());
    if (!dia.isValid()) return;
    fechaactiva->setText(dia.toString(QStringLiteral("dd/MM/yyyy")));
    fechaactiva_Change();
}

void agendanuevahora::fechaactiva_Change() {
    const QDate dia = QDate::fromString(fechaactiva->text(), QStringLiteral("dd/MM/yyyy"));
    if (!dia.isValid()) return;
    const QColor color =
        fechaactiva->text() == QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) ? kHoy : kFondoDia;
    for (QWidget* campo :
         std::initializer_list<QWidget*>{fechaactiva, fechames, fechaanio, horainter, minuinter})
        pintarFondo(*campo, color);
}

void agendanuevahora::fechadia_MouseMove(int indice) {
    QPushButton& boton = *fechadia[indice];
    hcdi->setText(boton.text() + QStringLiteral(" de ") + fechames->texto());
    hctra->setText(fechadiaTag[indice]);
    // The heading is as wide as the longest line, so that the body keeps its lines whole.
    const QFontMetrics medida(hctra->font());
    int ancho = QFontMetrics(hcdi->font()).horizontalAdvance(hcdi->text());
    for (const QString& linea : hctra->text().split(QStringLiteral("\r\n")))
        ancho = std::max(ancho, medida.horizontalAdvance(linea));
    ancho += 8;
    hcdi->setGeometry(0, 0, ancho, px(245));
    hctra->setGeometry(0, px(245), ancho, hctra->heightForWidth(ancho));
    frahctra->resize(ancho, hctra->height() + px(245));
    const QPoint esquina = boton.mapTo(this, QPoint(boton.width(), boton.height())) - QPoint(px(30), px(30));
    int arriba = esquina.y();
    const int tope = height() - px(500);
    if (arriba + frahctra->height() > tope) arriba = tope - frahctra->height();
    frahctra->move(esquina.x(), arriba);
    frahctra->raise();
    frahctra->show();
}

bool agendanuevahora::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && (objeto == diaunico || objeto == desde || objeto == hasta)) {
        const QString texto = static_cast<QKeyEvent*>(evento)->text();
        if (!texto.isEmpty() && (texto.front().isPrint() || texto.front() == u'\b'))
            return !fecha_KeyPress(texto.front());
    }
    if (evento->type() == QEvent::MouseMove || evento->type() == QEvent::Enter) {
        const auto en = std::find(fechadia.begin() + 1, fechadia.end(), objeto);
        if (en != fechadia.end()) {
            const int indice = static_cast<int>(en - fechadia.begin());
            core::ejecutarManejador([this, indice] { fechadia_MouseMove(indice); });
        } else if (evento->type() == QEvent::MouseMove) {
            frahctra->hide();
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void agendanuevahora::mouseMoveEvent(QMouseEvent* evento) {
    frahctra->hide();
    QWidget::mouseMoveEvent(evento);
}

} // namespace agenda
