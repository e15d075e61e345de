#include "platform/rtf/escritor.h"

#include "platform/rtf/codificacion.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextList>
#include <QUrl>

namespace platform::rtf::detalle {

namespace {

constexpr double kPuntosPorDefecto = 12.0;
constexpr qsizetype kHexPorLinea = 128;

QByteArray numero(double valor) {
    return QByteArray::number(qRound(valor));
}

QByteArray palabrasDeAlineacion(Qt::Alignment alineacion) {
    const Qt::Alignment horizontal = alineacion & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter) return "\\qc";
    if (horizontal & Qt::AlignJustify) return "\\qj";
    if (horizontal & (Qt::AlignRight | Qt::AlignTrailing)) return "\\qr";
    return {};
}

QImage imagenDeRecurso(const QVariant& recurso) {
    if (recurso.canConvert<QImage>() && !recurso.value<QImage>().isNull()) return recurso.value<QImage>();
    if (recurso.canConvert<QPixmap>()) return recurso.value<QPixmap>().toImage();
    return QImage::fromData(recurso.toByteArray());
}

QByteArray enPng(const QImage& imagen) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, "PNG");
    return png;
}

class Escritor {
public:
    Escritor(const QTextDocument& documento, const QFont& predeterminada)
        : documento_(documento), predeterminada_(predeterminada) {}
    QByteArray escribir();

private:
    void bloque(const QTextBlock& bloque);
    void formatoCaracter(const QTextCharFormat& formato);
    void imagen(const QTextImageFormat& formato);
    int indice(QList<QString>& tabla, const QString& valor);
    QByteArray color(const QByteArray& palabra, const QBrush& pincel);
    QByteArray cabecera() const;

    const QTextDocument& documento_;
    const QFont predeterminada_;
    QList<QString> fuentes_;
    QList<QString> colores_; // as "\redN\greenN\blueN"
    QByteArray cuerpo_;
    QByteArray ultimoFormato_;
};

QByteArray Escritor::escribir() {
    for (QTextBlock b = documento_.begin(); b.isValid(); b = b.next())
        bloque(b);
    return cabecera() + cuerpo_ + "}";
}

QByteArray Escritor::cabecera() const {
    QByteArray salida = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
    for (qsizetype i = 0; i < fuentes_.size(); ++i)
        salida += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " + escapar(fuentes_[i]) + ";}";
    salida += "}\n";
    if (!colores_.isEmpty()) salida += "{\\colortbl ;" + colores_.join(u';').toLatin1() + ";}\n";
    return salida;
}

// A bullet paragraph as other writers give it: the bullet's text for readers that know no lists, then
// the bullet itself, hanging in the paragraph's indent.
QByteArray palabrasDeVineta(const QTextBlockFormat& formato) {
    return "\\fi-" + QByteArray::number(kSangriaVineta) + "\\li" +
           numero(kSangriaVineta + formato.leftMargin() * kTwipsPorPixel) +
           "{\\pntext\\'95\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'95}}";
}

void Escritor::bloque(const QTextBlock& b) {
    const QTextBlockFormat formato = b.blockFormat();
    cuerpo_ += "\\pard" + palabrasDeAlineacion(formato.alignment());
    if (formato.rightMargin() != 0) cuerpo_ += "\\ri" + numero(formato.rightMargin() * kTwipsPorPixel);
    if (b.textList()) {
        cuerpo_ += palabrasDeVineta(formato);
    } else {
        if (formato.leftMargin() != 0) cuerpo_ += "\\li" + numero(formato.leftMargin() * kTwipsPorPixel);
        if (formato.textIndent() != 0) cuerpo_ += "\\fi" + numero(formato.textIndent() * kTwipsPorPixel);
        cuerpo_ += ' ';
    }
    if (b.length() <= 1) formatoCaracter(b.charFormat());
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragmento = it.fragment();
        if (fragmento.charFormat().isImageFormat()) {
            for (qsizetype i = 0; i < fragmento.length(); ++i)
                imagen(fragmento.charFormat().toImageFormat());
            continue;
        }
        formatoCaracter(fragmento.charFormat());
        cuerpo_ += escapar(fragmento.text());
    }
    cuerpo_ += "\\par\n";
}

void Escritor::formatoCaracter(const QTextCharFormat& formato) {
    const QFont fuente = formato.font().resolve(predeterminada_);
    const double puntos = fuente.pointSizeF() > 0 ? fuente.pointSizeF() : kPuntosPorDefecto;
    QByteArray palabras =
        "\\plain\\f" + QByteArray::number(indice(fuentes_, fuente.family())) + "\\fs" + numero(puntos * 2);
    if (fuente.bold()) palabras += "\\b";
    if (fuente.italic()) palabras += "\\i";
    if (fuente.underline()) palabras += "\\ul";
    if (fuente.strikeOut()) palabras += "\\strike";
    if (formato.hasProperty(QTextFormat::ForegroundBrush)) palabras += color("\\cf", formato.foreground());
    if (formato.hasProperty(QTextFormat::BackgroundBrush))
        palabras += color("\\highlight", formato.background());
    if (palabras == ultimoFormato_) return;
    cuerpo_ += palabras + ' ';
    ultimoFormato_ = palabras;
}

QByteArray Escritor::color(const QByteArray& palabra, const QBrush& pincel) {
    if (pincel.style() == Qt::NoBrush) return {};
    const QColor c = pincel.color();
    const QString entrada =
        QStringLiteral("\\red%1\\green%2\\blue%3").arg(c.red()).arg(c.green()).arg(c.blue());
    return palabra + QByteArray::number(indice(colores_, entrada) + 1);
}

int Escritor::indice(QList<QString>& tabla, const QString& valor) {
    qsizetype i = tabla.indexOf(valor);
    if (i < 0) {
        i = tabla.size();
        tabla.append(valor);
    }
    return int(i);
}

void Escritor::imagen(const QTextImageFormat& formato) {
    const QImage img =
        imagenDeRecurso(documento_.resource(QTextDocument::ImageResource, QUrl(formato.name())));
    if (img.isNull()) return;
    const double ancho = formato.width() > 0 ? formato.width() : img.width();
    const double alto = formato.height() > 0 ? formato.height() : img.height();
    cuerpo_ += "{\\pict\\pngblip\\picw" + QByteArray::number(img.width()) + "\\pich" +
               QByteArray::number(img.height()) + "\\picwgoal" + numero(ancho * kTwipsPorPixel) +
               "\\pichgoal" + numero(alto * kTwipsPorPixel) + "\n";
    const QByteArray hex = enPng(img).toHex();
    for (qsizetype i = 0; i < hex.size(); i += kHexPorLinea)
        cuerpo_ += hex.mid(i, kHexPorLinea) + "\n";
    cuerpo_ += "}";
}

} // namespace

QByteArray escribirDocumento(const QTextDocument& documento, const QFont& predeterminada) {
    return Escritor(documento, predeterminada).escribir();
}

} // namespace platform::rtf::detalle
