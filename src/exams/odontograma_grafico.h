#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

namespace exams::odontografico {

inline constexpr int kAncho = 639; // the chart picture, pixels
inline constexpr int kAlto = 211;
inline constexpr int kLadoCaja = 24; // a tooth box's interior

// The tooth whose box interior holds a point: FDI number (0 when none), and that box's left and top.
struct Caja {
    int diente = 0;
    int izquierda = 0;
    int arriba = 0;
};

Caja cajaDeRanura(int ranura); // slot 1 to 52
Caja buscardiente(int x, int y);
// The face 1 to 5 of the box at (izquierda, arriba) under a point of that box, 0 on its lines.
int buscarcara(int x, int y, int izquierda, int arriba);
// The top of the box row of a tooth: 15, 65, 124 or 174; 0 for a tooth not in the chart.
int arribaDeFila(int diente);
// A mouse position in chart pixels, rounded half to even.
int redondear(double coordenada);

// The chart with nothing painted on it.
QImage enBlanco();

// The stencil sheet `todas` and its cells.
enum class Celda { Limpia, Blanca, Conducto, Bracket, Regalo, Bandas, Silueta, Anillo, Bisturi, Implante };
QImage hojaTodas();
QRect celda(Celda c);

// What the pen does on a picture: round dots as wide as the pen, lines of dots, circles, copies of
// a stencil cell and whole faces.
class Lienzo {
public:
    explicit Lienzo(QImage& imagen) : imagen_(imagen) {}

    QColor color = Qt::black;
    int ancho = 1;

    void punto(int x, int y);
    void linea(int x1, int y1, int x2, int y2);
    void circulo(int cx, int cy, int radio);
    void copiar(const QImage& hoja, const QRect& celda, int x, int y);
    // Every pixel of a face of the box at (izquierda, arriba), one pixel wide, in the pen's colour.
    void pintarCara(int izquierda, int arriba, int cara);

private:
    void pixel(int x, int y, QRgb rgb);

    QImage& imagen_;
};

// What tools 4 to 17 do to the box at (izquierda, arriba): stencil copies and pen marks.
void estampar(Lienzo& lienzo, const QImage& hoja, int herramienta, int izquierda, int arriba);

// The pictures of the 17 graphic tools' buttons.
QImage iconoHerramienta(int herramienta);

} // namespace exams::odontografico
