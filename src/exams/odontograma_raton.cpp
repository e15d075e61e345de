// The mouse on the chart: selection, the graphic tools, the face menu and the hover panels.

#include "exams/odontograma.h"

#include <QCheckBox>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace exams {

namespace {

namespace grafico = odontografico;

constexpr int kTwipsPorPixel = 15;
constexpr int kBotonIzquierdo = 1;
constexpr int kBotonDerecho = 2;
const QColor kCaraSenalada(192, 192, 255);
const QColor kCaraComun(255, 255, 192);

int aPixeles(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPorPixel));
}

void colorDeFondo(QWidget& caja, const QColor& color) {
    QPalette paleta = caja.palette();
    paleta.setColor(QPalette::Base, color);
    caja.setPalette(paleta);
}

} // namespace

int odontograma::herramienta() const {
    for (int i = 1; i <= 17; ++i)
        if (boton[static_cast<std::size_t>(i)]->isChecked()) return i;
    return 0;
}

void odontograma::odonto_MouseDown(int boton_, int, double x, double y) {
    const int px = grafico::redondear(x);
    const int py = grafico::redondear(y);
    const grafico::Caja caja = grafico::buscardiente(px, py);
    if (caja.diente == 0) return;
    dientesel = static_cast<std::int16_t>(caja.diente);
    const int cara = grafico::buscarcara(px, py, caja.izquierda, caja.arriba);
    if (boton_ == kBotonIzquierdo) {
        presionarHerramienta(caja, px, py);
    } else if (boton_ == kBotonDerecho && cara != 0) {
        carasel = static_cast<std::int16_t>(cara);
        menuodonto->popup(QCursor::pos());
    }
}

void odontograma::presionarHerramienta(const grafico::Caja& caja, int x, int y) {
    const int elegida = herramienta();
    if (elegida == 2 || elegida == 3) {
        presionarProtesis(caja, x);
    } else if (elegida == 1 && pincel->isChecked()) {
        odonto->anchotrazo = 1;
        odonto->lienzo().pintarCara(caja.izquierda, caja.arriba,
                                    grafico::buscarcara(x, y, caja.izquierda, caja.arriba));
        odonto->anchotrazo = 4;
    } else if (elegida == 1) {
        odonto->lienzo().punto(x, y);
    } else {
        grafico::Lienzo lienzo = odonto->lienzo();
        grafico::estampar(lienzo, hoja_, elegida, caja.izquierda, caja.arriba);
    }
    odonto->refrescar();
}

// The bars lie in the symbol strip of the first press's row, whatever row the second press is in.
void odontograma::presionarProtesis(const grafico::Caja& caja, int x) {
    if (protesisinicio == 0) {
        protesisinicio = static_cast<std::int16_t>(caja.diente);
        protesisx = static_cast<std::int16_t>(x);
        protesistope = static_cast<std::int16_t>(grafico::arribaDeFila(caja.diente));
        return;
    }
    protesisinicio = 0;
    const int x1 = protesisx;
    const int t = protesistope;
    grafico::Lienzo lienzo = odonto->lienzo();
    lienzo.punto(x1, t - 6);
    lienzo.punto(x1, t - 8);
    lienzo.linea(x1, t - 10, x, t - 10);
    if (herramienta() == 3) lienzo.linea(x1, t - 5, x, t - 5);
    lienzo.punto(x, t - 6);
    lienzo.punto(x, t - 8);
}

void odontograma::odonto_MouseMove(int boton_, int, double x, double y) {
    const int px = grafico::redondear(x);
    const int py = grafico::redondear(y);
    const grafico::Caja caja = grafico::buscardiente(px, py);
    dientecursor = static_cast<std::int16_t>(caja.diente);
    if (caja.diente == 0) {
        odonto->setCursor(Qt::ArrowCursor);
        labfra2->clear();
        frahctra->hide();
        fra2->hide();
    } else {
        odonto->setCursor(Qt::UpArrowCursor);
        mostrarPaneles(caja, px, py);
    }
    // A stroke stays inside the box of the tooth it began on.
    if (boton_ == kBotonIzquierdo && herramienta() == 1 && !pincel->isChecked() && caja.diente != 0 &&
        caja.diente == dientesel) {
        odonto->lienzo().punto(px, py);
        odonto->refrescar();
    }
}

void odontograma::mostrarPaneles(const grafico::Caja& caja, int x, int y) {
    const QString numero = QString::number(caja.diente);
    labfra2->setText(QStringLiteral("Diente ") + numero);
    const QString registradas = hcdiente.texto(caja.diente).trimmed();
    if (mostrarhcdi->isChecked() && !registradas.isEmpty()) {
        hcdi->setText(QStringLiteral("Prestaciones registradas para el Diente ") + numero);
        hctra->setText(QString(registradas).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        hctra->adjustSize();
        hcdi->resize(hctra->width(), hcdi->height());
        ubicarPracticas(caja.arriba, x);
        frahctra->show();
        frahctra->raise();
    } else {
        frahctra->hide();
    }
    const QPoint p = odonto->pos();
    fra2->move(p.x() + x + 20, p.y() + caja.arriba - 80);
    const int cara = grafico::buscarcara(x, y, caja.izquierda, caja.arriba);
    for (int i = 1; i <= Dientes::kCaras; ++i) {
        QLineEdit& lado = *lado2[static_cast<std::size_t>(i)];
        colorDeFondo(lado, i == cara ? kCaraSenalada : kCaraComun);
        lado.setText(odoeditado.codigo(caja.diente, i));
    }
    fra2->show();
    fra2->raise();
}

// Centred on the pointer under the row's numbers, kept 150 twips inside the window's right edge and
// never left of 60 twips.
void odontograma::ubicarPracticas(int arriba, int x) {
    const int izquierdaP = odonto->x() * kTwipsPorPixel;
    const int arribaP = odonto->y() * kTwipsPorPixel;
    const int c = x * kTwipsPorPixel;
    const int w = hctra->width() * kTwipsPorPixel;
    const int v = width() * kTwipsPorPixel;
    double izquierda = 0;
    if (c + w / 2.0 > v - izquierdaP - 150)
        izquierda = std::max(60, v - w - 150);
    else if (c - w / 2.0 < -45)
        izquierda = 60;
    else
        izquierda = izquierdaP + std::round(c - w / 2.0);
    const int arribaPanel = arribaP + (arriba + 23) * kTwipsPorPixel + 200;
    const int separacion = aPixeles(245);
    hctra->move(0, separacion);
    frahctra->setGeometry(aPixeles(izquierda), aPixeles(arribaPanel), hctra->width(),
                          hctra->height() + separacion);
}

} // namespace exams
