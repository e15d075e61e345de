#include "platform/informes/composicion.h"

#include "platform/rtf/rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>
#include <limits>

namespace platform::informes {

namespace {

// Rich text is laid out at 1440 dots per inch, so that its coordinates are twips.
QPaintDevice* dispositivoTwips() {
    static QImage dispositivo = [] {
        QImage imagen(1, 1, QImage::Format_ARGB32);
        imagen.setDotsPerMeterX(qRound(1440 / 0.0254));
        imagen.setDotsPerMeterY(qRound(1440 / 0.0254));
        return imagen;
    }();
    return &dispositivo;
}

// Plain text is drawn with a size in twips, which no device resolution changes.
QFont fuenteTexto(const Campo& campo) {
    QFont fuente(campo.fuente);
    fuente.setPixelSize(qRound(campo.puntos * 20));
    fuente.setBold(campo.negrita);
    fuente.setItalic(campo.cursiva);
    return fuente;
}

int banderasTexto(const Campo& campo) {
    return static_cast<int>(campo.alineacion) | Qt::AlignTop | Qt::TextWordWrap;
}

// The lines of a text that fit in the field's height, at least the first: a PDF keeps the clipped
// lines as text, so they are left out rather than clipped.
QString textoQueCabe(const Campo& campo, const QString& texto, double alto) {
    QString lineas = texto;
    lineas.replace(u'\n', QChar::LineSeparator);
    QTextLayout disposicion(lineas, fuenteTexto(campo));
    disposicion.setTextOption(QTextOption(Qt::Alignment(campo.alineacion)));
    disposicion.beginLayout();
    qsizetype fin = 0;
    double y = 0;
    for (QTextLine linea = disposicion.createLine(); linea.isValid(); linea = disposicion.createLine()) {
        linea.setLineWidth(campo.ancho);
        y += linea.height();
        if (fin > 0 && y > alto + 1) break;
        fin = linea.textStart() + linea.textLength();
    }
    disposicion.endLayout();
    return fin >= texto.size() ? texto : texto.left(fin).trimmed();
}

bool esTextoRico(const Campo& campo) {
    return campo.tipo == TipoCampo::Html || campo.tipo == TipoCampo::Rtf;
}

// Moves a cut that falls inside a line of text up to the line's top, when that stays below `desde`.
double evitarLinea(double corte, double arriba, double abajo, double desde) {
    return arriba < corte && corte < abajo && arriba > desde ? arriba : corte;
}

// A document cut by a page break: only its lines between `desde` and `hasta` are drawn, since
// text outside the clip would still be in the file. Table borders and list marks are not drawn.
void pintarLineas(QPainter& pintor, const QTextDocument& doc, double desde, double hasta) {
    for (auto bloque = doc.begin(); bloque != doc.end(); bloque = bloque.next()) {
        const auto* layout = bloque.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const auto linea = layout->lineAt(i);
            const double arriba = layout->position().y() + linea.y();
            if (arriba >= desde - 0.5 && arriba + linea.height() <= hasta + 0.5)
                linea.draw(&pintor, layout->position());
        }
    }
}

} // namespace

Composicion::Composicion(Diseno diseno, Fila encabezado, std::vector<Fila> lineas)
    : diseno_(std::move(diseno)), encabezado_(std::move(encabezado)), lineas_(std::move(lineas)) {
    maquetar();
}

Composicion::~Composicion() = default;

QSizeF Composicion::tamanoTwips() const {
    const auto& papel = diseno_.papel;
    if (papel.anchoRolloMm > 0) {
        const auto& m = diseno_.margenes;
        const double largo = m.superior + altoSecciones(TipoSeccion::EncabezadoPagina) + cursor_ +
                             altoSecciones(TipoSeccion::PiePagina) + m.inferior;
        return {papel.anchoRolloMm * kTwipsPorMm, largo};
    }
    return papel.tamano.sizePoints() * 20;
}

QPageSize Composicion::tamanoPagina() const {
    if (diseno_.papel.anchoRolloMm <= 0) return diseno_.papel.tamano;
    return QPageSize(tamanoTwips() / 20, QPageSize::Point, {}, QPageSize::ExactMatch);
}

std::vector<const Seccion*> Composicion::visibles(TipoSeccion tipo) const {
    std::vector<const Seccion*> secciones;
    for (const auto& seccion : diseno_.secciones)
        if (seccion.tipo == tipo && !seccion.oculta) secciones.push_back(&seccion);
    return secciones;
}

double Composicion::altoSecciones(TipoSeccion tipo) const {
    double alto = 0;
    for (const auto* seccion : visibles(tipo))
        alto += altoBanda(*seccion, encabezado_);
    return alto;
}

void Composicion::maquetar() {
    const auto& m = diseno_.margenes;
    const bool rollo = diseno_.papel.anchoRolloMm > 0;
    const auto pagina = rollo ? QSizeF(diseno_.papel.anchoRolloMm * kTwipsPorMm, 0) : tamanoTwips();
    ancho_ = pagina.width() - m.izquierdo - m.derecho;
    cuerpo_ = rollo
                  ? std::numeric_limits<double>::max()
                  : pagina.height() - m.superior - m.inferior - altoSecciones(TipoSeccion::EncabezadoPagina) -
                        altoSecciones(TipoSeccion::PiePagina);
    // Headers and footers that fill the page still leave room for something of the body.
    cuerpo_ = std::max(cuerpo_, 720.0);
    paginas_.assign(1, {});
    cursor_ = 0;
    for (const auto* seccion : visibles(TipoSeccion::EncabezadoInforme))
        colocar(*seccion, encabezado_);
    const auto detalle = visibles(TipoSeccion::Detalle);
    for (const auto& linea : lineas_)
        for (const auto* seccion : detalle)
            colocar(*seccion, linea);
    for (const auto* seccion : visibles(TipoSeccion::PieInforme))
        colocar(*seccion, encabezado_);
}

void Composicion::nuevaPagina() {
    paginas_.emplace_back();
    cursor_ = 0;
}

void Composicion::colocar(const Seccion& seccion, const Fila& fila) {
    const double alto = altoBanda(seccion, fila);
    if (alto <= 0) return;
    if (cursor_ + alto > cuerpo_ && cursor_ > 0) nuevaPagina();
    if (cursor_ + alto <= cuerpo_) {
        paginas_.back().push_back({&seccion, &fila, cursor_, 0, alto});
        cursor_ += alto;
        return;
    }
    colocarPartido(seccion, fila, alto);
}

// A band taller than a page goes on over the next pages, cut between lines of text.
void Composicion::colocarPartido(const Seccion& seccion, const Fila& fila, double alto) {
    for (double desde = 0;;) {
        if (alto - desde <= cuerpo_ - cursor_) {
            paginas_.back().push_back({&seccion, &fila, cursor_, desde, alto - desde});
            cursor_ += alto - desde;
            return;
        }
        const double corte = corteSeguro(seccion, fila, desde, desde + cuerpo_ - cursor_);
        paginas_.back().push_back({&seccion, &fila, cursor_, desde, corte - desde});
        desde = corte;
        nuevaPagina();
    }
}

double Composicion::corteSeguro(const Seccion& seccion, const Fila& fila, double desde, double corte) const {
    for (const auto& campo : seccion.campos) {
        if (campo.oculto) continue;
        if (esTextoRico(campo)) {
            const auto& doc = documento(campo, fila);
            for (auto bloque = doc.begin(); bloque != doc.end(); bloque = bloque.next()) {
                const auto* layout = bloque.layout();
                const double y0 = campo.y + layout->position().y();
                for (int i = 0; i < layout->lineCount(); ++i) {
                    const auto linea = layout->lineAt(i);
                    corte = evitarLinea(corte, y0 + linea.y(), y0 + linea.y() + linea.height(), desde);
                }
            }
        } else if (campo.tipo == TipoCampo::Texto && campo.crece) {
            const double paso = QFontMetricsF(fuenteTexto(campo)).lineSpacing();
            const double arriba = campo.y + std::floor((corte - campo.y) / paso) * paso;
            corte =
                evitarLinea(corte, arriba, std::min(arriba + paso, campo.y + altoCampo(campo, fila)), desde);
        }
    }
    return corte;
}

double Composicion::altoBanda(const Seccion& seccion, const Fila& fila) const {
    double alto = seccion.alto;
    for (const auto& campo : seccion.campos)
        if (!campo.oculto) alto = std::max(alto, campo.y + altoCampo(campo, fila));
    return alto;
}

double Composicion::altoCampo(const Campo& campo, const Fila& fila) const {
    if (!campo.crece) return campo.alto;
    if (esTextoRico(campo)) return std::max(campo.alto, documento(campo, fila).size().height());
    if (campo.tipo != TipoCampo::Texto) return campo.alto;
    const QFontMetricsF metricas(fuenteTexto(campo));
    double alto =
        metricas
            .boundingRect(QRectF(0, 0, campo.ancho, 1e9), banderasTexto(campo), textoCampo(campo, fila, 0))
            .height();
    if (campo.lineas > 0) alto = std::min(alto, campo.lineas * metricas.lineSpacing());
    return std::max(campo.alto, alto);
}

const Fila& Composicion::filaDe(const Campo& campo, const Fila& filaBanda) const {
    if (campo.tabla == QLatin1String("imprimir")) return encabezado_;
    if (campo.tabla == QLatin1String("imprimir2") && &filaBanda == &encabezado_)
        return lineas_.empty() ? vacia_ : lineas_.front();
    return filaBanda;
}

QString Composicion::textoCampo(const Campo& campo, const Fila& fila, int pagina) const {
    if (campo.columna.isEmpty()) {
        QString texto = campo.texto;
        return texto.replace(QLatin1String("{pagina}"), QString::number(pagina + 1))
            .replace(QLatin1String("{paginas}"), QString::number(paginas()))
            .replace(QLatin1String("{lineas}"), QString::number(lineas_.size()));
    }
    const auto valor = valorDe(filaDe(campo, fila), campo.columna);
    if (campo.decimales >= 0 && !valor.esNulo() && valor.esNumero())
        return QLocale().toString(valor.aDoble(), 'f', campo.decimales);
    return valor.aTexto().replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QTextDocument& Composicion::documento(const Campo& campo, const Fila& fila) const {
    auto& doc = documentos_[{&campo, &fila}];
    if (doc) return *doc;
    doc = std::make_unique<QTextDocument>();
    doc->documentLayout()->setPaintDevice(dispositivoTwips());
    doc->setDocumentMargin(0);
    QFont fuente(campo.fuente, 0);
    fuente.setPointSizeF(campo.puntos);
    fuente.setBold(campo.negrita);
    doc->setDefaultFont(fuente);
    const auto valor = valorDe(filaDe(campo, fila), campo.columna);
    if (campo.tipo == TipoCampo::Html)
        doc->setHtml(valor.aTexto());
    else
        rtf::leer(valor.aBytes(), *doc);
    doc->setTextWidth(campo.ancho);
    return *doc;
}

const QImage& Composicion::imagen(const Campo& campo, const Fila& fila) const {
    auto [it, nueva] = imagenes_.try_emplace({&campo, &fila});
    if (nueva) it->second = QImage::fromData(valorDe(filaDe(campo, fila), campo.columna).aBytes());
    return it->second;
}

void Composicion::pintarPagina(QPainter& pintor, int indice) const {
    const auto& m = diseno_.margenes;
    // As on paper: the report's own header first, the page's column headings under it.
    double informe = 0;
    for (const auto& banda : paginas_.at(indice))
        if (banda.seccion->tipo == TipoSeccion::EncabezadoInforme)
            informe = std::max(informe, banda.y + banda.alto);
    const double arriba =
        pintarFijas(pintor, TipoSeccion::EncabezadoPagina, m.superior + informe, indice) - informe;
    for (const auto& banda : paginas_.at(indice))
        pintarBanda(pintor, banda,
                    banda.seccion->tipo == TipoSeccion::EncabezadoInforme ? m.superior : arriba, indice);
    const double pie = diseno_.papel.anchoRolloMm > 0
                           ? arriba + cursor_
                           : tamanoTwips().height() - m.inferior - altoSecciones(TipoSeccion::PiePagina);
    pintarFijas(pintor, TipoSeccion::PiePagina, pie, indice);
}

double Composicion::pintarFijas(QPainter& pintor, TipoSeccion tipo, double y, int pagina) const {
    for (const auto* seccion : visibles(tipo)) {
        const double alto = altoBanda(*seccion, encabezado_);
        pintarBanda(pintor, {seccion, &encabezado_, 0, 0, alto}, y, pagina);
        y += alto;
    }
    return y;
}

void Composicion::pintarBanda(QPainter& pintor, const Colocacion& banda, double arriba, int pagina) const {
    pintor.save();
    const double y = arriba + banda.y;
    pintor.setClipRect(QRectF(0, y, tamanoTwips().width(), banda.alto), Qt::IntersectClip);
    pintor.translate(diseno_.margenes.izquierdo, y - banda.desde);
    for (const auto& campo : banda.seccion->campos) {
        if (campo.oculto) continue;
        // What lies outside the clip would still be in the file as text, so it is not drawn.
        const double arriba = std::max(banda.desde, campo.y);
        const double abajo = std::min(banda.desde + banda.alto, campo.y + altoCampo(campo, *banda.fila));
        if (abajo > arriba) pintarCampo(pintor, campo, *banda.fila, pagina, {arriba, abajo});
    }
    pintor.restore();
}

void Composicion::pintarCampo(QPainter& pintor, const Campo& campo, const Fila& fila, int pagina,
                              std::pair<double, double> visible) const {
    const QRectF area(campo.x, campo.y, campo.ancho, altoCampo(campo, fila));
    pintor.setPen(QPen(Qt::black, campo.grosor));
    pintor.setBrush(Qt::NoBrush);
    switch (campo.tipo) {
    case TipoCampo::Texto:
        pintor.setFont(fuenteTexto(campo));
        pintor.drawText(area, banderasTexto(campo),
                        textoQueCabe(campo, textoCampo(campo, fila, pagina), area.height()));
        break;
    case TipoCampo::Html:
    case TipoCampo::Rtf:
        pintor.save();
        pintor.translate(area.topLeft());
        if (visible.first > campo.y || visible.second < area.bottom())
            pintarLineas(pintor, documento(campo, fila), visible.first - campo.y, visible.second - campo.y);
        else
            documento(campo, fila).drawContents(&pintor, QRectF(QPointF(0, 0), area.size()));
        pintor.restore();
        break;
    case TipoCampo::Imagen:
        pintarImagen(pintor, campo, fila);
        break;
    case TipoCampo::Linea:
        pintor.drawLine(area.topLeft(), QPointF(campo.x + campo.ancho, campo.y + campo.alto));
        break;
    case TipoCampo::Caja:
        pintor.drawRect(area);
        break;
    }
}

// The picture fits inside the field keeping its proportions, placed by the field's alignment.
void Composicion::pintarImagen(QPainter& pintor, const Campo& campo, const Fila& fila) const {
    const auto& dibujo = imagen(campo, fila);
    if (dibujo.isNull()) return;
    const QSizeF tamano = QSizeF(dibujo.size()).scaled(campo.ancho, campo.alto, Qt::KeepAspectRatio);
    double x = campo.x;
    if (campo.alineacion & Qt::AlignHCenter) x += (campo.ancho - tamano.width()) / 2;
    if (campo.alineacion & Qt::AlignRight) x += campo.ancho - tamano.width();
    pintor.drawImage(QRectF(QPointF(x, campo.y), tamano), dibujo);
}

QString Composicion::texto() const {
    QStringList lineas;
    for (const auto& pagina : paginas_) {
        for (const auto& banda : pagina) {
            if (banda.desde > 0) continue;
            QStringList celdas;
            for (const auto& campo : banda.seccion->campos) {
                if (campo.oculto) continue;
                if (campo.tipo == TipoCampo::Texto) celdas << textoCampo(campo, *banda.fila, 0);
                if (esTextoRico(campo)) celdas << documento(campo, *banda.fila).toPlainText();
            }
            if (!celdas.join(QString()).trimmed().isEmpty()) lineas << celdas.join('\t');
        }
    }
    return lineas.join('\n') + '\n';
}

} // namespace platform::informes
