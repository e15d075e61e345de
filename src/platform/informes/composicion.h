#pragma once

#include "platform/informes/datos.h"
#include "platform/informes/diseno.h"

#include <QImage>
#include <QPageSize>
#include <map>
#include <memory>

class QPainter;
class QTextDocument;

namespace platform::informes {

// A design filled with its rows and laid out into pages. The viewer, the PDF export and the
// printer all paint these pages, so every output shows the same thing.
class Composicion {
public:
    Composicion(Diseno diseno, Fila encabezado, std::vector<Fila> lineas);
    ~Composicion();
    Composicion(const Composicion&) = delete;
    Composicion& operator=(const Composicion&) = delete;

    int paginas() const { return static_cast<int>(paginas_.size()); }
    // A roll's page is as long as its content.
    QPageSize tamanoPagina() const;
    // Paints page `indice` (from 0) on a painter whose unit is the twip, origin at the paper's corner.
    void pintarPagina(QPainter& pintor, int indice) const;
    // The texts of the bands in page order, one line per band, fields separated by tabs.
    QString texto() const;

private:
    struct Colocacion {
        const Seccion* seccion;
        const Fila* fila;
        double y;     // from the top of the body area
        double desde; // first twip of the band shown here (a band taller than a page is cut)
        double alto;
    };
    using Pagina = std::vector<Colocacion>;

    void maquetar();
    void colocar(const Seccion& seccion, const Fila& fila);
    void colocarPartido(const Seccion& seccion, const Fila& fila, double alto);
    void nuevaPagina();
    std::vector<const Seccion*> visibles(TipoSeccion tipo) const;
    double altoSecciones(TipoSeccion tipo) const;
    double pintarFijas(QPainter& pintor, TipoSeccion tipo, double y, int pagina) const;
    double altoBanda(const Seccion& seccion, const Fila& fila) const;
    double altoCampo(const Campo& campo, const Fila& fila) const;
    double corteSeguro(const Seccion& seccion, const Fila& fila, double desde, double corte) const;
    const Fila& filaDe(const Campo& campo, const Fila& filaBanda) const;
    QString textoCampo(const Campo& campo, const Fila& fila, int pagina) const;
    QTextDocument& documento(const Campo& campo, const Fila& fila) const;
    const QImage& imagen(const Campo& campo, const Fila& fila) const;
    void pintarBanda(QPainter& pintor, const Colocacion& banda, double arriba, int pagina) const;
    // `visible`: the part of the band, from top to bottom, that this page shows.
    void pintarCampo(QPainter& pintor, const Campo& campo, const Fila& fila, int pagina,
                     std::pair<double, double> visible) const;
    void pintarImagen(QPainter& pintor, const Campo& campo, const Fila& fila) const;
    QSizeF tamanoTwips() const;

    Diseno diseno_;
    Fila encabezado_;
    std::vector<Fila> lineas_;
    Fila vacia_;
    double ancho_ = 0;  // printable width
    double cuerpo_ = 0; // height of the body area of a page
    double cursor_ = 0; // end of the body laid out so far on the last page
    std::vector<Pagina> paginas_;
    using Clave = std::pair<const Campo*, const Fila*>;
    mutable std::map<Clave, std::unique_ptr<QTextDocument>> documentos_;
    mutable std::map<Clave, QImage> imagenes_;
};

} // namespace platform::informes
