#include "core/fechaselec.h"

#include "core/globales.h"
#include "platform/controles/comun.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"

#include <QDate>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace core {

namespace {

using platform::controles::aPixeles;
using platform::controles::aTwips;
using platform::controles::Combo;

const QStringList kMeses{"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                         "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
const QStringList kDiasDomingo{"Do", "Lu", "Ma", "Mi", "Ju", "Vi", "Sá"};
const QStringList kDiasLunes{"Lu", "Ma", "Mi", "Ju", "Vi", "Sá", "Do"};
constexpr int kPrimerAnio = 1900;
constexpr int kUltimoAnio = 2100;
const QColor kColorDia(255, 245, 245);
const QColor kColorVacio(192, 192, 192);

QRect twips(int izquierda, int arriba, int ancho, int alto) {
    return {aPixeles(izquierda), aPixeles(arriba), aPixeles(ancho), aPixeles(alto)};
}

void pintarFondo(QWidget& control, QPalette::ColorRole rol, const QColor& color) {
    QPalette paleta = control.palette();
    paleta.setColor(rol, color);
    control.setPalette(paleta);
    control.setAutoFillBackground(true);
}

QFont fuenteNegrita(qreal puntos) {
    QFont fuente;
    fuente.setPointSizeF(puntos);
    fuente.setBold(true);
    return fuente;
}

} // namespace

fechaselec::fechaselec() {
    setWindowTitle(QStringLiteral("Seleccione la Fecha"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFixedSize(aPixeles(2910), aPixeles(2850));
    pintarFondo(*this, QPalette::Window, QColor(0, 0, 255));
    crearControles();
    crearDias();
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
    installEventFilter(this);
}

void fechaselec::crearControles() {
    fechaframe = new QFrame(this);
    fechaframe->setObjectName(QStringLiteral("fechaframe"));
    fechaframe->setGeometry(twips(30, 30, 2850, 2790));
    pintarFondo(*fechaframe, QPalette::Window, QColor(192, 255, 192));

    fechames = new Combo(fechaframe);
    fechames->setObjectName(QStringLiteral("fechames"));
    fechames->move(aPixeles(90), aPixeles(90));
    fechames->setFixedWidth(aPixeles(1500));
    fechames->setFont(fuenteNegrita(8.25));
    for (const QString& mes : kMeses)
        fechames->agregar(mes);
    connect(fechames, &Combo::clic, this, [this] { fechames_Click(); });

    fechaanio = new Combo(fechaframe);
    fechaanio->setObjectName(QStringLiteral("fechaanio"));
    fechaanio->move(aPixeles(1650), aPixeles(90));
    fechaanio->setFixedWidth(aPixeles(900));
    fechaanio->setFont(fuenteNegrita(8.25));
    connect(fechaanio, &Combo::clic, this, [this] { fechaanio_Click(); });

    Label1 = new QLabel(QStringLiteral(" X"), fechaframe);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips(2610, -15, 255, 255));
    Label1->setFont(fuenteNegrita(9.75));
    Label1->setToolTip(QStringLiteral("Cerrar"));
    pintarFondo(*Label1, QPalette::Window, QColor(192, 0, 0));
    QPalette paleta = Label1->palette();
    paleta.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(paleta);

    for (int i = 0; i < 7; ++i) {
        fechanomdia[i] = new QLabel(kDiasDomingo[i], fechaframe);
        fechanomdia[i]->setObjectName(QStringLiteral("fechanomdia%1").arg(i));
        fechanomdia[i]->setGeometry(twips(90 + 390 * i, 510, 330, 240));
        pintarFondo(*fechanomdia[i], QPalette::Window, QColor(255, 255, 192));
    }
}

void fechaselec::crearDias() {
    framedias = new QFrame(fechaframe);
    framedias->setObjectName(QStringLiteral("framedias"));
    framedias->setGeometry(twips(75, 780, 2685, 1935));
    pintarFondo(*framedias, QPalette::Window, QColor(192, 255, 192));
    for (int n = 1; n <= 42; ++n) {
        auto* boton = new QPushButton(framedias);
        boton->setObjectName(QStringLiteral("fechadia%1").arg(n));
        const int columna = (n - 1) % 7;
        const int fila = (n - 1) / 7;
        boton->setGeometry(twips(390 * columna, 330 * fila, 345, 285));
        // Two digits fit the design size; the style's button margins are not needed here.
        boton->setMinimumSize(boton->size());
        connect(boton, &QPushButton::clicked, this, [this, n] { fechadia_Click(n); });
        fechadia[n] = boton;
    }
}

QWidget& fechaselec::marcoVisible() {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    return sub ? static_cast<QWidget&>(*sub) : *this;
}

void fechaselec::ubicar(int izquierda, int arriba) {
    izquierda_ = izquierda;
    arriba_ = arriba;
    marcoVisible().move(aPixeles(izquierda), aPixeles(arriba));
}

void fechaselec::ubicarJuntoA(const QWidget& control) {
    // The caller window's position plus the control's place inside it, as the callers add them up.
    const QWidget* ventana = &control;
    while (ventana->parentWidget() && !dynamic_cast<const Ventana*>(ventana))
        ventana = ventana->parentWidget();
    const QWidget* marco = qobject_cast<const QMdiSubWindow*>(ventana->parentWidget());
    const QPoint esquina = control.mapTo(ventana, QPoint()) + (marco ? marco : ventana)->pos();
    ubicar(aTwips(esquina.x()) + 385, aTwips(esquina.y()) + 430);
}

void fechaselec::cargar() {
    const QDate hoy = QDate::currentDate();
    fechaseleclista = 0;
    fechames->asignarIndice(hoy.month() - 1);
    fechaanio->limpiar();
    for (int anio = kPrimerAnio; anio <= kUltimoAnio; ++anio)
        fechaanio->agregar(u' ' + QString::number(anio));
    fechaanio->asignarIndice(hoy.year() - kPrimerAnio);
    fechaseleclista = 1;
    establecerdias();
    QPushButton* dehoy = nullptr;
    for (int n = 1; n <= 42 && !dehoy; ++n)
        if (fechadia[n]->text().toInt() == hoy.day()) dehoy = fechadia[n];
    mostrar();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->setWindowFlags(Qt::FramelessWindowHint);
        sub->adjustSize();
        sub->show();
    }
    ubicar(izquierda_, arriba_);
    if (dehoy) dehoy->setFocus();
}

bool fechaselec::empiezaEnLunes() const {
    try {
        platform::db::Registros rs(conexion, QStringLiteral("SELECT primerdiaagendaturnos FROM [Config]"));
        rs.moverUltimo();
        const auto valor = rs.valor("primerdiaagendaturnos");
        return valor.esNumero() && valor.aDoble() == 1;
    } catch (const std::exception&) {
        return false; // a setting that cannot be read keeps Sunday
    }
}

void fechaselec::establecerdias() {
    const bool lunes = empiezaEnLunes();
    for (int i = 0; i < 7; ++i)
        fechanomdia[i]->setText((lunes ? kDiasLunes : kDiasDomingo)[i]);
    const QDate primero(kPrimerAnio + std::max(0, fechaanio->indice()), std::max(0, fechames->indice()) + 1,
                        1);
    const int dias = primero.daysInMonth();
    // dayOfWeek: Monday 1 to Sunday 7
    const int inicio = lunes ? primero.dayOfWeek() : primero.dayOfWeek() % 7 + 1;
    for (int n = 1; n <= 42; ++n) {
        QPushButton& boton = *fechadia[n];
        const bool vacio = n < inicio || n > inicio + dias - 1;
        boton.setText(vacio ? QString() : QString::number(n - inicio + 1));
        boton.setEnabled(!vacio);
        pintarFondo(boton, QPalette::Button, vacio ? kColorVacio : kColorDia);
    }
}

void fechaselec::fechadia_Click(int indice) {
    const QString fecha = QStringLiteral("%1/%2/%3")
                              .arg(fechadia[indice]->text().toInt(), 2, 10, QLatin1Char('0'))
                              .arg(fechames->indice() + 1, 2, 10, QLatin1Char('0'))
                              .arg(fechaanio->texto().trimmed());
    Ventana* llamador = Tag == nombreVentana ? nullptr : ventanas().buscar(Tag);
    if (llamador && llamador->widget().isVisible()) {
        // A text box takes it as its text, a label as its caption: both are the "text" property.
        if (destino) destino->setProperty("text", fecha);
    }
    descargar();
}

void fechaselec::fechames_Click() {
    if (fechaseleclista == 1) establecerdias();
}

void fechaselec::fechaanio_Click() {
    if (fechaseleclista == 1) establecerdias();
}

void fechaselec::label1_Click() {
    descargar();
}

bool fechaselec::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
        descargar();
        return true;
    }
    if (objeto == Label1 && evento->type() == QEvent::MouseButtonRelease) {
        label1_Click();
        return true;
    }
    return false;
}

} // namespace core
