#include "platform/controles/barra_formato.h"

#include "platform/controles/comun.h"
#include "platform/controles/lista.h"
#include "platform/controles/texto_enriquecido.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <array>
#include <exception>

namespace platform::controles {

namespace {

constexpr std::array<int, 16> kTamanos{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

QPushButton* boton(const char* nombre, const QString& titulo = {}) {
    auto* control = new QPushButton(titulo);
    control->setObjectName(QString::fromUtf8(nombre));
    return control;
}

// Four lines of a paragraph, set to one side or centred.
QIcon dibujoAlineacion(Qt::Alignment alineacion) {
    QPixmap dibujo(16, 16);
    dibujo.fill(Qt::transparent);
    QPainter pintor(&dibujo);
    pintor.setPen(Qt::black);
    const std::array<int, 4> largos{14, 9, 12, 7};
    for (int i = 0; i < 4; ++i) {
        const int largo = largos[i];
        const int x = alineacion == Qt::AlignLeft    ? 1
                      : alineacion == Qt::AlignRight ? 15 - largo
                                                     : (16 - largo) / 2;
        pintor.drawLine(x, 2 + i * 4, x + largo - 1, 2 + i * 4);
    }
    return QIcon(dibujo);
}

// Three bullets, each before a line of text.
QIcon dibujoVinieta() {
    QPixmap dibujo(16, 16);
    dibujo.fill(Qt::transparent);
    QPainter pintor(&dibujo);
    pintor.setPen(Qt::black);
    pintor.setBrush(Qt::black);
    for (int i = 0; i < 3; ++i) {
        pintor.drawEllipse(1, 2 + i * 5, 2, 2);
        pintor.drawLine(6, 3 + i * 5, 14, 3 + i * 5);
    }
    return QIcon(dibujo);
}

QPushButton* muestra(const char* nombre, long valor) {
    QPushButton* control = boton(nombre);
    control->setFixedWidth(24);
    control->setStyleSheet(QStringLiteral("background-color: %1").arg(colorDesdeValor(valor).name()));
    return control;
}

} // namespace

BarraFormato::BarraFormato(QPointer<TextoEnriquecido>& objetivo, QWidget* padre)
    : QFrame(padre), objetivo_(objetivo) {
    crearControles();
    conectar();
}

void BarraFormato::crearControles() {
    subrayado = boton("subrayado", QStringLiteral("S"));
    negrita = boton("negrita", QStringLiteral("N"));
    cursiva = boton("cursiva", QStringLiteral("K"));
    QFont dibujo = subrayado->font();
    dibujo.setUnderline(true);
    subrayado->setFont(dibujo);
    dibujo = negrita->font();
    dibujo.setBold(true);
    negrita->setFont(dibujo);
    dibujo = cursiva->font();
    dibujo.setItalic(true);
    cursiva->setFont(dibujo);

    vinieta = boton("vinieta");
    vinieta->setIcon(dibujoVinieta());
    vinieta->hide();

    izquierda = boton("izquierda");
    centrado = boton("centrado");
    derecha = boton("derecha");
    izquierda->setIcon(dibujoAlineacion(Qt::AlignLeft));
    centrado->setIcon(dibujoAlineacion(Qt::AlignHCenter));
    derecha->setIcon(dibujoAlineacion(Qt::AlignRight));

    negro = muestra("negro", 0);
    rojo = muestra("rojo", 255);
    verde = muestra("verde", 0xC000);
    azul = muestra("azul", 0xFF0000);
    mascolores = boton("mascolores", QStringLiteral("Mas Colores"));
    letra = boton("letra", QStringLiteral("Tipo de Letra"));

    tama = new Combo;
    tama->setObjectName(QStringLiteral("tama"));
    tama->setEditable(true);
    tama->setInsertPolicy(QComboBox::NoInsert);
    for (const int tamano : kTamanos)
        tama->agregar(QString::number(tamano));
    tama->setEditText(QStringLiteral("8"));

    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control :
         std::initializer_list<QWidget*>{subrayado, negrita, cursiva, vinieta, izquierda, centrado, derecha,
                                         negro, rojo, verde, azul, mascolores, letra, tama})
        fila->addWidget(control);
    fila->addStretch();
}

void BarraFormato::conectar() {
    const auto al = [this](QPushButton* control, void (BarraFormato::*manejador)()) {
        connect(control, &QPushButton::clicked, this, manejador);
    };
    al(subrayado, &BarraFormato::subrayado_Click);
    al(negrita, &BarraFormato::negrita_Click);
    al(cursiva, &BarraFormato::cursiva_Click);
    al(vinieta, &BarraFormato::vinieta_Click);
    al(izquierda, &BarraFormato::izquierda_Click);
    al(centrado, &BarraFormato::centrado_Click);
    al(derecha, &BarraFormato::derecha_Click);
    al(negro, &BarraFormato::negro_Click);
    al(rojo, &BarraFormato::rojo_Click);
    al(verde, &BarraFormato::verde_Click);
    al(azul, &BarraFormato::azul_Click);
    al(mascolores, &BarraFormato::mascolores_Click);
    al(letra, &BarraFormato::letra_Click);
    connect(tama, &Combo::clic, this, &BarraFormato::tama_Click);
    tama->installEventFilter(this);
    tama->lineEdit()->installEventFilter(this);
}

bool BarraFormato::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && (objeto == tama || objeto == tama->lineEdit())) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            tama_KeyPress(13);
            return true;
        }
    }
    return QFrame::eventFilter(objeto, evento);
}

void BarraFormato::aplicar(const std::function<void(TextoEnriquecido&)>& cambio) {
    TextoEnriquecido* caja = objetivo_;
    if (!caja) return;
    cambio(*caja);
    // A hidden box cannot take the focus; it is formatted all the same.
    if (caja->isVisible()) caja->setFocus();
}

void BarraFormato::subrayado_Click() {
    aplicar([](TextoEnriquecido& c) { c.asignarSubrayado(!c.subrayado().value_or(true)); });
}

void BarraFormato::negrita_Click() {
    aplicar([](TextoEnriquecido& c) { c.asignarNegrita(!c.negrita().value_or(true)); });
}

void BarraFormato::cursiva_Click() {
    aplicar([](TextoEnriquecido& c) { c.asignarCursiva(!c.cursiva().value_or(true)); });
}

void BarraFormato::vinieta_Click() {
    aplicar([](TextoEnriquecido& c) { c.asignarVinieta(!c.vinieta().value_or(true)); });
}

void BarraFormato::izquierda_Click() {
    aplicar([](TextoEnriquecido& c) { c.asignarAlineacion(Alineacion::Izquierda); });
}

void BarraFormato::centrado_Click() {
    aplicar([](TextoEnriquecido& c) { c.asignarAlineacion(Alineacion::Centro); });
}

void BarraFormato::derecha_Click() {
    aplicar([](TextoEnriquecido& c) { c.asignarAlineacion(Alineacion::Derecha); });
}

void BarraFormato::negro_Click() {
    aplicar([](TextoEnriquecido& c) { c.asignarColor(colorDesdeValor(0)); });
}

void BarraFormato::rojo_Click() {
    aplicar([](TextoEnriquecido& c) { c.asignarColor(colorDesdeValor(255)); });
}

void BarraFormato::verde_Click() {
    aplicar([](TextoEnriquecido& c) { c.asignarColor(colorDesdeValor(0xC000)); });
}

void BarraFormato::azul_Click() {
    aplicar([](TextoEnriquecido& c) { c.asignarColor(colorDesdeValor(0xFF0000)); });
}

// A cancelled dialog changes nothing; the colour chosen is kept for the next opening.
void BarraFormato::mascolores_Click() {
    const std::optional<QColor> elegido = dialogos::elegirColor(ultimoColor());
    if (!elegido) {
        aplicar([](TextoEnriquecido&) {});
        return;
    }
    ultimoColor() = *elegido;
    aplicar([&](TextoEnriquecido& c) { c.asignarColor(*elegido); });
}

// The attributes go in the dialog's order; a failure stops there, silently, keeping what was set.
void BarraFormato::letra_Click() {
    const std::optional<dialogos::Letra> elegida = dialogos::elegirLetra(ultimaLetra());
    if (!elegida) {
        aplicar([](TextoEnriquecido&) {});
        return;
    }
    ultimaLetra() = *elegida;
    aplicar([&](TextoEnriquecido& c) {
        try {
            const QFont& f = elegida->fuente;
            c.asignarNegrita(f.bold());
            c.asignarCursiva(f.italic());
            c.asignarFuente(f.family());
            if (f.pointSizeF() > 0) c.asignarTamano(f.pointSizeF());
            c.asignarTachado(f.strikeOut());
            c.asignarSubrayado(f.underline());
            c.asignarColor(elegida->color);
        } catch (const std::exception&) {
        }
    });
}

void BarraFormato::aplicarTamano(double puntos) {
    // A size that is not positive would make the text vanish: it is ignored.
    if (!(puntos > 0)) return;
    TextoEnriquecido* caja = objetivo_;
    if (caja) caja->asignarTamano(puntos);
}

void BarraFormato::tama_Click() {
    if (tama->indice() < 0) return;
    aplicarTamano(tama->texto(tama->indice()).toDouble());
}

void BarraFormato::tama_KeyPress(int tecla) {
    if (tecla != 13) return;
    aplicar([this](TextoEnriquecido&) { aplicarTamano(leerTamano(tama->texto())); });
}

double BarraFormato::leerTamano(const QString& texto) {
    qsizetype i = 0;
    while (i < texto.size() && texto[i].isSpace())
        ++i;
    const qsizetype inicio = i;
    if (i < texto.size() && (texto[i] == u'+' || texto[i] == u'-')) ++i;
    bool punto = false;
    while (i < texto.size() && ((texto[i] >= u'0' && texto[i] <= u'9') || (texto[i] == u'.' && !punto))) {
        punto = punto || texto[i] == u'.';
        ++i;
    }
    bool valido = false;
    const double valor = texto.mid(inicio, i - inicio).toDouble(&valido);
    return valido ? valor : 0;
}

QColor& BarraFormato::ultimoColor() {
    static QColor color(Qt::black);
    return color;
}

dialogos::Letra& BarraFormato::ultimaLetra() {
    static dialogos::Letra letra;
    return letra;
}

// A control that took the Tab key only keeps this mark while its tab stop is off, so that it still
// counts as a control with a tab stop.
constexpr char kConTabulacion[] = "conTabulacion";

void anularTabs(QWidget& ventana) {
    for (QWidget* control : ventana.findChildren<QWidget*>()) {
        if (control->focusPolicy() == Qt::NoFocus) continue;
        control->setProperty(kConTabulacion, true);
        control->setFocusPolicy(Qt::FocusPolicy(control->focusPolicy() & ~Qt::TabFocus));
    }
}

void activarTabs(QWidget& ventana) {
    for (QWidget* control : ventana.findChildren<QWidget*>())
        if (control->focusPolicy() != Qt::NoFocus || control->property(kConTabulacion).toBool())
            control->setFocusPolicy(Qt::FocusPolicy(control->focusPolicy() | Qt::TabFocus));
}

} // namespace platform::controles
