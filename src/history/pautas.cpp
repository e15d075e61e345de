#include "history/pautas.h"

#include "core/construccion.h"
#include "core/fechas.h"
#include "core/verificacion.h"
#include "history/paciente_abierto.h"
#include "obstetrics/teclas.h"
#include "patients/pacientes.h"
#include "platform/controles/comun.h"
#include "platform/controles/limite_texto.h"
#include "platform/db/registros.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace history {

namespace {

using platform::controles::aPixeles;
using platform::db::Registros;
using platform::db::Valor;

struct Banda {
    const char* edades;
    std::array<const char*, kAreas> pautas; // fine motor, gross motor, language, behaviour
};

const std::array<Banda, kBandas> kPautas{{
    {"0m - 2m",
     {"Sigue el rostro materno.", "Levanta la cabeza cuando está boca abajo.", "Escucha.",
      "Responde con gestos cuando se le habla."}},
    {"2m - 4m", {"Se mira la mano.", "Sostiene la cabeza.", "Emite sonidos.", "Sonríe cuando se le habla."}},
    {"4m - 6m",
     {"Pasa un juguete de una mano a la otra.", "Realiza la posición palanca.",
      "Al escuchar un sonido detiene por momentos el movimiento.",
      "Se mira en el espejo en brazos de la madre."}},
    {"6m - 9m",
     {"Se resiste a que le quiten un objeto.", "Se sostiene sentado sin ayuda.", "Silabea (da-da-da).",
      "Juega a las escondidas."}},
    {"9m - 12m",
     {"Toma una miguita entre el pulgar y el índice.", "Da pasitos tomado de un mueble.",
      "Silabea (ma-ma, pa-pa).", "Busca un objeto oculto ante su vista."}},
    {"12m - 18m",
     {"Realiza trazos sin significado en papel.", "Camina solo.", "Dice 'palabras frase'.", "Come sólo."}},
    {"18m - 24m",
     {"Saca un objeto pequeño de un recipiente de boca angosta.", "Patea una pelota.",
      "Dice frases de dos palabras.", "Juega a que hace dormir un muñeco."}},
    {"24m - 30m",
     {"Apila unos pocos cubos.", "Tira una pelota hacia arriba.", "Dice frases completas.",
      "Se quita los zapatos u otra prenda."}},
    {"30m - 36m",
     {"Apila 8 cubos.", "Salta con ambos pies.", "Dice su nombre completo.",
      "Pide hacer pis durante el día."}},
    {"3a - 4a",
     {"Ordena tres cubos imitando la forma de un puente.", "Salta por encima de una hoja sin tocarla.",
      "Conoce las preposiciones.", "Se pone alguna ropa."}},
    {"4a - 5a", {"Dibuja una persona.", "Salta en un pie.", "Conoce 3 colores.", "Se viste solo."}},
}};

// Twips of the layout.
constexpr int kAncho = 13155, kAlto = 8490;
constexpr int kArribaEncabezado = 180, kAltoEncabezado = 255;
constexpr int kArribaBanda = 480, kPasoBanda = 540, kAltoBanda = 465;
constexpr int kIzquierdaAreas[kAreas] = {1290, 3630, 5970, 8310};
constexpr int kAnchoArea = 2310;
constexpr int kLargoFecha = 10;
constexpr double kPuntos = 7.5;

int arribaBanda(int k) {
    return kArribaBanda + kPasoBanda * (k - 1);
}

void ubicar(QWidget& control, int izquierda, int arriba, int ancho, int alto) {
    control.setGeometry(aPixeles(izquierda), aPixeles(arriba), aPixeles(ancho), aPixeles(alto));
}

// A Label8 caption, framed on white (or on the headings' rose), or a bare caption.
enum class Celda { Encabezado, Blanca, Desnuda };

QLabel* rotulo(QWidget* padre, const QString& nombre, const QString& texto, Celda celda,
               Qt::Alignment alineacion) {
    auto* label = core::crear<QLabel>(nombre, texto, padre);
    label->setAlignment(alineacion);
    label->setWordWrap(true);
    if (celda == Celda::Desnuda) return label;
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    QPalette colores = label->palette();
    colores.setColor(QPalette::Window,
                     celda == Celda::Encabezado ? QColor(255, 245, 245) : QColor(Qt::white));
    label->setPalette(colores);
    return label;
}

} // namespace

pautas::pautas() {
    setWindowTitle(QStringLiteral("Pautas Madurativas"));
    setFixedSize(aPixeles(kAncho), aPixeles(kAlto));
    // The cells were drawn for an 8-point font: a milestone takes up to three lines of its cell.
    QFont letra = font();
    letra.setPointSizeF(kPuntos);
    setFont(letra);
    construirEncabezados();
    for (int k = 1; k <= kBandas; ++k)
        construirBanda(k);
    construirPie();
    for (int i = 1; i < kBandas; ++i)
        setTabOrder(fecha.at(static_cast<std::size_t>(i - 1)), fecha.at(static_cast<std::size_t>(i)));
    setTabOrder(fecha.back(), notas);
    setTabOrder(notas, aceptar);
    setTabOrder(aceptar, cancelar);
    setTabOrder(cancelar, imprimir);
    core::manejar(aceptar, &QPushButton::clicked, this, [this] { aceptar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { descargar(); });
    core::manejar(imprimir, &QPushButton::clicked, this, [this] { imprimir_Click(); });
}

void pautas::construirEncabezados() {
    struct Encabezado {
        const char* texto;
        int izquierda, ancho;
    };
    static const Encabezado kEncabezados[] = {
        {"Pauta", 150, 1110},     {"Motricidad Fina", 1290, 2310}, {"Motricidad Gruesa", 3630, 2310},
        {"Lenguaje", 5970, 2310}, {"Comportamiento", 8310, 2310},  {"Fecha", 10650, 990},
        {"Edad", 11730, 1260}};
    int indice = 0;
    for (const Encabezado& e : kEncabezados)
        ubicar(*rotulo(this, QStringLiteral("Label8%1").arg(indice++), QString::fromUtf8(e.texto),
                       Celda::Encabezado, Qt::AlignCenter),
               e.izquierda, kArribaEncabezado, e.ancho, kAltoEncabezado);
}

void pautas::construirBanda(int k) {
    const auto i = static_cast<std::size_t>(k - 1);
    const Banda& datos = kPautas.at(i);
    const int arriba = arribaBanda(k);
    // Label8 numbering after the seven headings: per band its frame, its caption, its milestones.
    const int primero = 7 + (k - 1) * (2 + kAreas);
    auto nombre = [primero](int desplazamiento) {
        return QStringLiteral("Label8%1").arg(primero + desplazamiento);
    };
    // The captions stand on their framed cells, placed within them.
    QLabel* celdaBanda = rotulo(this, nombre(0), {}, Celda::Blanca, Qt::AlignCenter);
    ubicar(*celdaBanda, 150, arriba, 1110, kAltoBanda);
    banda.at(i) =
        rotulo(celdaBanda, nombre(1), QString::fromUtf8(datos.edades), Celda::Desnuda, Qt::AlignCenter);
    ubicar(*banda.at(i), 180 - 150, 120, 1050, 195);
    for (int area = 0; area < kAreas; ++area) {
        auto* celda =
            rotulo(this, nombre(2 + area), QString::fromUtf8(datos.pautas.at(static_cast<std::size_t>(area))),
                   Celda::Blanca, Qt::AlignLeft | Qt::AlignVCenter);
        ubicar(*celda, kIzquierdaAreas[area], arriba, kAnchoArea, kAltoBanda);
        QFont letra = celda->font();
        letra.setStretch(QFont::SemiCondensed);
        celda->setFont(letra);
        pauta.at(i).at(static_cast<std::size_t>(area)) = celda;
    }
    fecha.at(i) = core::crear<QLineEdit>(QStringLiteral("fecha%1").arg(k), {}, this);
    platform::controles::limitarTexto(fecha.at(i), kLargoFecha);
    fecha.at(i)->setTextMargins(0, 0, 0, 0);
    ubicar(*fecha.at(i), 10650, arriba + 60, 1020, 360);
    fecha.at(i)->installEventFilter(this);
    auto* marco = core::crear<QLabel>(QStringLiteral("lab%1").arg(k - 1), {}, this);
    marco->setFrameShape(QFrame::Box);
    ubicar(*marco, 11730, arriba, 1260, 435);
    edad.at(i) = rotulo(marco, QStringLiteral("edad%1").arg(k), {}, Celda::Desnuda, Qt::AlignCenter);
    ubicar(*edad.at(i), 11760 - 11730, 120, 1200, 195);
    core::manejar(fecha.at(i), &QLineEdit::textChanged, this, [this, k] { fecha_Change(k); });
}

void pautas::construirPie() {
    ubicar(*core::crear<QLabel>(QStringLiteral("Label53"), QStringLiteral(" Notas:"), this), 150, 6450, 2000,
           255);
    notas = core::crear<QPlainTextEdit>(QStringLiteral("notas"), {}, this);
    notas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ubicar(*notas, 150, 6720, 12825, 885);
    // Three lines and its scroll bar fit the designed height, lower than the toolkit's generic minimum.
    notas->setMinimumHeight(notas->height());
    aceptar = core::crear<QPushButton>(QStringLiteral("aceptar"), QStringLiteral("Guardar"), this);
    cancelar = core::crear<QPushButton>(QStringLiteral("cancelar"), QStringLiteral("Cancelar"), this);
    imprimir = core::crear<QPushButton>(QStringLiteral("imprimir"), QStringLiteral("Imprimir"), this);
    ubicar(*aceptar, 4485, 7740, 1230, 630);
    ubicar(*cancelar, 5955, 7740, 1230, 630);
    ubicar(*imprimir, 7410, 7740, 1230, 630);
}

bool pautas::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(objeto))
        return obstetrics::rechazaTeclaFecha(*static_cast<QKeyEvent*>(evento));
    return QWidget::eventFilter(objeto, evento);
}

void pautas::fecha_Change(int indice) {
    QLabel& label = *edad.at(static_cast<std::size_t>(indice - 1));
    label.clear();
    const QDate dia = core::textoafecha(fecha.at(static_cast<std::size_t>(indice - 1))->text());
    const auto* ficha = core::cargada<patients::pacientes>();
    const QDate nacimiento = ficha ? core::textoafecha(ficha->fecnac->text()) : QDate();
    if (dia.isValid() && nacimiento.isValid()) label.setText(core::calcularedad(nacimiento, dia));
}

void pautas::cargarpautas() {
    Registros rs = filasdelpaciente(QStringLiteral("Pacientes Pautas"));
    if (rs.cantidad() == 0) return;
    rs.moverUltimo();
    for (int k = 1; k <= kBandas; ++k) {
        const Valor& valor = rs[QStringLiteral("fecha%1").arg(k)];
        if (!valor.esNulo())
            fecha.at(static_cast<std::size_t>(k - 1))
                ->setText(valor.aFecha().toString(QStringLiteral("dd/MM/yyyy")));
    }
    const QString nota = rs["notas"].aTexto();
    if (!nota.isEmpty())
        notas->setPlainText(nota.trimmed().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void pautas::aceptar_Click() {
    if (!core::verificarbase() || !core::ventana<patients::pacientes>().verificarpaciente()) return;
    for (QLineEdit* caja : fecha) {
        if (caja->text().trimmed().isEmpty()) continue;
        if (core::validarfecha(caja->text(), QStringLiteral("ERROR en la Fecha ingresada.\r\n")) == 1) {
            caja->setFocus();
            return;
        }
    }
    Registros rs = filasdelpaciente(QStringLiteral("Pacientes Pautas"));
    filaparagrabar(rs);
    for (int k = 1; k <= kBandas; ++k) {
        const QString texto = fecha.at(static_cast<std::size_t>(k - 1))->text().trimmed();
        rs.asignar(QStringLiteral("fecha%1").arg(k),
                   texto.isEmpty() ? Valor() : Valor(core::textoafecha(texto)));
    }
    rs.asignar(QStringLiteral("notas"),
               notas->toPlainText().replace(u'\n', QStringLiteral("\r\n")).trimmed());
    rs.actualizar();
    rs.cerrar();
    descargar();
}

} // namespace history
