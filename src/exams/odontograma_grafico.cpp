#include "exams/odontograma_grafico.h"

#include "exams/odontograma_dientes.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace exams::odontografico {

namespace {

constexpr std::array<int, 4> kArribas{15, 65, 124, 174};
constexpr int kPaso = 40;
constexpr int kPrimeraIzquierda = 8;
constexpr int kUltimaIzquierda = 607; // the last column of the permanent rows sits one pixel left
constexpr int kMargenCaja = 2;        // the black border around a box's interior
constexpr int kLadoConBorde = kLadoCaja + 2 * kMargenCaja;

// 5 x 7 digits, one row per byte, the high bit of five on the left.
constexpr std::array<std::array<unsigned char, 7>, 10> kDigitos{{
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E},
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F},
    {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02},
    {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E},
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E},
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},
}};
constexpr int kAnchoDigito = 5;
constexpr int kAltoDigito = 7;

// The 16-colour palette's colours that the sheet uses.
const QColor kNegro(0, 0, 0);
const QColor kGris(128, 128, 128);
const QColor kGrisClaro(192, 192, 192);
const QColor kRojo(255, 0, 0);
const QColor kAmarillo(255, 255, 0);
const QColor kBlanco(255, 255, 255);

struct Lugar {
    int fila;    // 0 to 3
    int columna; // 0 to 15
};

Lugar lugarDeRanura(int ranura) {
    if (ranura <= 16) return {0, ranura - 1};
    if (ranura <= 26) return {1, ranura - 17 + 3};
    if (ranura <= 36) return {2, ranura - 27 + 3};
    return {3, ranura - 37};
}

bool enCara(int dx, int dy, int cara) {
    auto borde = [](int a, int b) { // a = distance from the edge, b runs along it
        return a >= 0 && a <= 5 && b >= a + 1 && b <= 22 - a;
    };
    switch (cara) {
    case 1:
        return borde(dy, dx);
    case 2:
        return borde(dx, dy);
    case 3:
        return dx >= 7 && dx <= 16 && dy >= 7 && dy <= 16;
    case 4:
        return borde(23 - dx, dy);
    case 5:
        return borde(23 - dy, dx);
    default:
        return false;
    }
}

void rectangulo(QImage& imagen, const QRect& r, const QColor& color) {
    QPainter p(&imagen);
    p.fillRect(r, color);
}

// A box as the blank chart draws it, with its interior at (izquierda, arriba).
void dibujarCaja(QImage& imagen, int izquierda, int arriba) {
    rectangulo(imagen, QRect(izquierda - kMargenCaja, arriba - kMargenCaja, kLadoConBorde, kLadoConBorde),
               kNegro);
    rectangulo(imagen, QRect(izquierda, arriba, kLadoCaja, kLadoCaja), kBlanco);
    const QRgb negro = kNegro.rgb();
    for (int dy = 0; dy < kLadoCaja; ++dy)
        for (int dx = 0; dx < kLadoCaja; ++dx)
            if (buscarcara(izquierda + dx, arriba + dy, izquierda, arriba) == 0)
                imagen.setPixel(izquierda + dx, arriba + dy, negro);
}

void dibujarNumero(QImage& imagen, int numero, int centro, int arriba) {
    const QString digitos = QString::number(numero);
    const int ancho = static_cast<int>(digitos.size()) * (kAnchoDigito + 1) - 1;
    int x = centro - ancho / 2;
    for (QChar c : digitos) {
        const auto& glifo = kDigitos[static_cast<std::size_t>(c.digitValue())];
        for (int fila = 0; fila < kAltoDigito; ++fila)
            for (int col = 0; col < kAnchoDigito; ++col)
                if (glifo[static_cast<std::size_t>(fila)] & (0x10 >> col))
                    imagen.setPixel(x + col, arriba + fila, kNegro.rgb());
        x += kAnchoDigito + 1;
    }
}

// A small tooth outline in a 28 x 12 cell at (x, y): a crown and two roots.
QPainterPath contornoDiente(int x, int y) {
    QPainterPath camino;
    camino.moveTo(x + 7, y + 11);
    camino.lineTo(x + 7, y + 5);
    camino.lineTo(x + 5, y + 3);
    camino.lineTo(x + 6, y + 1);
    camino.lineTo(x + 10, y + 0);
    camino.lineTo(x + 14, y + 1);
    camino.lineTo(x + 18, y + 0);
    camino.lineTo(x + 22, y + 1);
    camino.lineTo(x + 23, y + 3);
    camino.lineTo(x + 21, y + 5);
    camino.lineTo(x + 20, y + 11);
    camino.lineTo(x + 17, y + 11);
    camino.lineTo(x + 16, y + 6);
    camino.lineTo(x + 12, y + 6);
    camino.lineTo(x + 11, y + 11);
    camino.closeSubpath();
    return camino;
}

void dibujarIconos(QImage& hoja) {
    QPainter p(&hoja);
    p.setRenderHint(QPainter::Antialiasing, false);
    auto trazo = [&p](const QColor& c, int ancho = 1) { p.setPen(QPen(c, ancho)); };
    // Root canal: the outline with grey canals down the roots.
    QRect r = celda(Celda::Conducto);
    trazo(kGris, 2);
    p.drawLine(r.x() + 9, r.y() + 4, r.x() + 9, r.y() + 10);
    p.drawLine(r.x() + 18, r.y() + 4, r.x() + 18, r.y() + 10);
    trazo(kNegro);
    p.drawPath(contornoDiente(r.x(), r.y()));
    // Bracket and wire.
    r = celda(Celda::Bracket);
    trazo(kNegro);
    p.drawPath(contornoDiente(r.x(), r.y()));
    trazo(kRojo);
    p.drawLine(r.x() + 1, r.y() + 3, r.x() + 26, r.y() + 3);
    p.fillRect(r.x() + 11, r.y() + 1, 6, 5, kRojo);
    // Gift: a yellow box tied with a red bow.
    r = celda(Celda::Regalo);
    p.fillRect(r.x() + 7, r.y() + 3, 14, 8, kAmarillo);
    trazo(kNegro);
    p.drawRect(r.x() + 7, r.y() + 3, 13, 7);
    trazo(kRojo);
    p.drawLine(r.x() + 14, r.y() + 3, r.x() + 14, r.y() + 10);
    p.drawLine(r.x() + 10, r.y() + 0, r.x() + 14, r.y() + 3);
    p.drawLine(r.x() + 18, r.y() + 0, r.x() + 14, r.y() + 3);
    // Bands: the outline crossed by two grey bands.
    r = celda(Celda::Bandas);
    trazo(kNegro);
    p.drawPath(contornoDiente(r.x(), r.y()));
    p.fillRect(r.x() + 2, r.y() + 3, 24, 2, kGris);
    p.fillRect(r.x() + 2, r.y() + 7, 24, 2, kGris);
    // Silhouette: a grey tooth with a black outline.
    r = celda(Celda::Silueta);
    p.setBrush(kGris);
    trazo(kNegro);
    p.drawPath(contornoDiente(r.x(), r.y()));
    // Ring: a grey oval inside a red ring.
    r = celda(Celda::Anillo);
    trazo(kRojo, 2);
    p.setBrush(kGris);
    p.drawEllipse(r.x() + 7, r.y() + 1, 14, 10);
    p.setBrush(Qt::NoBrush);
    // Scalpel: a black handle and a red blade.
    r = celda(Celda::Bisturi);
    p.fillRect(r.x() + 3, r.y() + 5, 12, 3, kNegro);
    QPolygon hoja3(
        {QPoint(r.x() + 15, r.y() + 4), QPoint(r.x() + 24, r.y() + 6), QPoint(r.x() + 15, r.y() + 8)});
    p.setBrush(kRojo);
    trazo(kRojo);
    p.drawPolygon(hoja3);
    p.setBrush(Qt::NoBrush);
    // Implant: a black screw on its base.
    r = celda(Celda::Implante);
    p.fillRect(r.x() + 8, r.y() + 0, 12, 3, kNegro);
    trazo(kNegro);
    for (int i = 0; i < 4; ++i)
        p.drawLine(r.x() + 10, r.y() + 4 + 2 * i, r.x() + 17, r.y() + 5 + 2 * i);
    p.drawLine(r.x() + 12, r.y() + 4, r.x() + 12, r.y() + 11);
    p.drawLine(r.x() + 15, r.y() + 4, r.x() + 15, r.y() + 11);
}

} // namespace

Caja cajaDeRanura(int ranura) {
    const Lugar l = lugarDeRanura(ranura);
    const int izquierda = l.columna == 15 ? kUltimaIzquierda : kPrimeraIzquierda + kPaso * l.columna;
    return {dienteranura(ranura), izquierda, kArribas[static_cast<std::size_t>(l.fila)]};
}

Caja buscardiente(int x, int y) {
    for (int ranura = 1; ranura <= Dientes::kRanuras; ++ranura) {
        const Caja c = cajaDeRanura(ranura);
        if (x >= c.izquierda && x < c.izquierda + kLadoCaja && y >= c.arriba && y < c.arriba + kLadoCaja)
            return c;
    }
    return {};
}

int buscarcara(int x, int y, int izquierda, int arriba) {
    for (int cara = 1; cara <= Dientes::kCaras; ++cara)
        if (enCara(x - izquierda, y - arriba, cara)) return cara;
    return 0;
}

int arribaDeFila(int diente) {
    const int ranura = ranuradiente(diente);
    return ranura == 0 ? 0 : cajaDeRanura(ranura).arriba;
}

int redondear(double coordenada) {
    return static_cast<int>(std::nearbyint(coordenada));
}

QImage enBlanco() {
    QImage imagen(kAncho, kAlto, QImage::Format_RGB32);
    imagen.fill(kBlanco);
    for (int ranura = 1; ranura <= Dientes::kRanuras; ++ranura) {
        const Caja c = cajaDeRanura(ranura);
        dibujarCaja(imagen, c.izquierda, c.arriba);
        dibujarNumero(imagen, c.diente, c.izquierda + kLadoCaja / 2, c.arriba + kLadoCaja + kMargenCaja + 1);
    }
    rectangulo(imagen, QRect(319, 13, 1, 187), kNegro);
    rectangulo(imagen, QRect(126, 107, 388, 1), kNegro);
    return imagen;
}

QRect celda(Celda c) {
    switch (c) {
    case Celda::Limpia:
        return {0, 0, 28, 28};
    case Celda::Blanca:
        return {72, 0, 28, 28};
    case Celda::Conducto:
        return {29, 1, 28, 12};
    case Celda::Bracket:
        return {58, 29, 28, 12};
    case Celda::Regalo:
        return {101, 26, 28, 12};
    case Celda::Bandas:
        return {0, 29, 28, 12};
    case Celda::Silueta:
        return {101, 13, 28, 12};
    case Celda::Anillo:
        return {29, 14, 28, 12};
    case Celda::Bisturi:
        return {101, 0, 28, 12};
    case Celda::Implante:
        return {29, 29, 28, 12};
    }
    return {};
}

QImage hojaTodas() {
    QImage hoja(129, 41, QImage::Format_RGB32);
    hoja.fill(kGrisClaro);
    for (Celda c : {Celda::Limpia, Celda::Blanca, Celda::Conducto, Celda::Bracket, Celda::Regalo,
                    Celda::Bandas, Celda::Silueta, Celda::Anillo, Celda::Bisturi, Celda::Implante})
        rectangulo(hoja, celda(c), kBlanco);
    const QRect limpia = celda(Celda::Limpia);
    dibujarCaja(hoja, limpia.x() + kMargenCaja, limpia.y() + kMargenCaja);
    dibujarIconos(hoja);
    return hoja;
}

void Lienzo::pixel(int x, int y, QRgb rgb) {
    if (x >= 0 && y >= 0 && x < imagen_.width() && y < imagen_.height()) imagen_.setPixel(x, y, rgb);
}

// A dot of an even width is centred on the pixel corner at (x, y), one of an odd width on the
// pixel's centre.
void Lienzo::punto(int x, int y) {
    const QRgb rgb = color.rgb();
    if (ancho <= 1) {
        pixel(x, y, rgb);
        return;
    }
    const double centro = ancho % 2 ? 0.5 : 0.0;
    const double radio2 = ancho * ancho / 4.0;
    const int alcance = ancho / 2 + 1;
    for (int j = -alcance; j <= alcance; ++j)
        for (int i = -alcance; i <= alcance; ++i) {
            const double dx = i + 0.5 - centro;
            const double dy = j + 0.5 - centro;
            if (dx * dx + dy * dy <= radio2) pixel(x + i, y + j, rgb);
        }
}

void Lienzo::linea(int x1, int y1, int x2, int y2) {
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        punto(x1, y1);
        if (x1 == x2 && y1 == y2) return;
        const int doble = 2 * error;
        if (doble >= dy) {
            error += dy;
            x1 += sx;
        }
        if (doble <= dx) {
            error += dx;
            y1 += sy;
        }
    }
}

void Lienzo::circulo(int cx, int cy, int radio) {
    int x = radio;
    int y = 0;
    int error = 1 - radio;
    while (x >= y) {
        for (auto [a, b] : {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}})
            punto(cx + a, cy + b);
        ++y;
        if (error < 0) {
            error += 2 * y + 1;
        } else {
            --x;
            error += 2 * (y - x) + 1;
        }
    }
}

void Lienzo::copiar(const QImage& hoja, const QRect& origen, int x, int y) {
    for (int j = 0; j < origen.height(); ++j)
        for (int i = 0; i < origen.width(); ++i)
            pixel(x + i, y + j, hoja.pixel(origen.x() + i, origen.y() + j));
}

void Lienzo::pintarCara(int izquierda, int arriba, int cara) {
    const QRgb rgb = color.rgb();
    for (int dy = 0; dy < kLadoCaja; ++dy)
        for (int dx = 0; dx < kLadoCaja; ++dx)
            if (enCara(dx, dy, cara)) pixel(izquierda + dx, arriba + dy, rgb);
}

void estampar(Lienzo& lienzo, const QImage& hoja, int herramienta, int L, int T) {
    auto limpiar = [&] { lienzo.copiar(hoja, celda(Celda::Limpia), L - 2, T - 2); };
    auto simbolo = [&](Celda c) { lienzo.copiar(hoja, celda(c), L - 2, T - 14); };
    switch (herramienta) {
    case 4:
        limpiar();
        lienzo.linea(L, T + 8, L + 24, T + 8);
        lienzo.linea(L, T + 16, L + 24, T + 16);
        break;
    case 5:
        limpiar();
        lienzo.circulo(L + 12, T + 12, 10);
        break;
    case 6:
        limpiar();
        lienzo.linea(L, T, L + 24, T + 24);
        lienzo.linea(L, T + 24, L + 24, T);
        break;
    case 7:
        simbolo(Celda::Conducto);
        break;
    case 8:
        simbolo(Celda::Bracket);
        break;
    case 9:
        simbolo(Celda::Regalo);
        break;
    case 10:
        simbolo(Celda::Bandas);
        break;
    case 11:
        simbolo(Celda::Silueta);
        break;
    case 12:
        simbolo(Celda::Anillo);
        break;
    case 13:
        simbolo(Celda::Bisturi);
        break;
    case 14:
        simbolo(Celda::Implante);
        break;
    case 15:
        limpiar();
        break;
    case 16: {
        const QRect franja(celda(Celda::Blanca).topLeft(), QSize(20, 12));
        lienzo.copiar(hoja, franja, L - 8, T - 14);
        lienzo.copiar(hoja, franja, L + 12, T - 14);
        break;
    }
    case 17:
        lienzo.copiar(hoja, celda(Celda::Blanca), L - 2, T - 2);
        break;
    default:
        break;
    }
}

// A tooth box with its symbol strip, showing what the tool leaves on it.
QImage iconoHerramienta(int herramienta) {
    constexpr int L = 4;
    constexpr int T = 16;
    static const QImage hoja = hojaTodas();
    QImage icono(32, 44, QImage::Format_RGB32);
    icono.fill(kBlanco);
    dibujarCaja(icono, L, T);
    Lienzo lienzo(icono);
    lienzo.color = QColor(0, 0, 255);
    lienzo.ancho = 2;
    switch (herramienta) {
    case 1:
        lienzo.pintarCara(L, T, 3);
        lienzo.linea(L + 12, T - 3, L + 26, T - 14);
        break;
    case 2:
    case 3:
        lienzo.linea(L, T - 10, L + 23, T - 10);
        if (herramienta == 3) lienzo.linea(L, T - 5, L + 23, T - 5);
        break;
    case 16:
    case 17:
        estampar(lienzo, hoja, herramienta, L, T);
        lienzo.color = kRojo;
        lienzo.linea(L + 2, T - 12, L + 22, T + 20);
        lienzo.linea(L + 22, T - 12, L + 2, T + 20);
        break;
    default:
        estampar(lienzo, hoja, herramienta, L, T);
        break;
    }
    return icono;
}

} // namespace exams::odontografico
