#include "platform/rtf/rtf.h"

#include "platform/rtf/codificacion.h"
#include "platform/rtf/escritor.h"
#include "platform/rtf/lector.h"

#include <QFont>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextList>
#include <QUrl>

namespace platform::rtf {

using namespace detalle;

namespace {

// Plain text from the database is UTF-8, or code page 1252 when it is not valid UTF-8.
QString textoNoRtf(const QByteArray& datos) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8(datos);
    if (!utf8.hasError()) return texto;
    QString cp1252;
    for (const char byte : datos)
        cp1252 += desdeCodigoPagina(uchar(byte), 1252);
    return cp1252;
}

void insertarImagen(QTextCursor& cursor, const Elemento& elemento) {
    const QString nombre = QStringLiteral("rtf-imagen:%1").arg(elemento.imagen.cacheKey());
    cursor.document()->addResource(QTextDocument::ImageResource, QUrl(nombre), elemento.imagen);
    QTextImageFormat formato = elemento.caracter.toImageFormat();
    formato.setName(nombre);
    cursor.insertImage(formato);
}

// A new block takes the list of the one before it: a bullet paragraph stays in it or joins the one
// before, any other paragraph leaves it.
void ponerVineta(QTextCursor& cursor, bool vineta) {
    const QTextBlock bloque = cursor.block();
    if (QTextList* lista = bloque.textList()) {
        if (vineta) return;
        lista->remove(bloque);
        QTextBlockFormat sinSangria = cursor.blockFormat();
        sinSangria.setIndent(0);
        cursor.setBlockFormat(sinSangria);
        return;
    }
    if (!vineta) return;
    if (QTextList* anterior = bloque.previous().textList()) {
        anterior->add(bloque);
        return;
    }
    QTextListFormat formato;
    formato.setStyle(QTextListFormat::ListDisc);
    formato.setIndent(1);
    cursor.createList(formato);
}

void volcar(const Lectura& lectura, QTextDocument& documento) {
    QTextCursor cursor(&documento);
    const auto& elementos = lectura.elementos;
    for (std::size_t i = 0; i < elementos.size(); ++i) {
        const Elemento& e = elementos[i];
        switch (e.tipo) {
        case Elemento::Tipo::Texto:
            cursor.insertText(e.texto, e.caracter);
            break;
        case Elemento::Tipo::Imagen:
            insertarImagen(cursor, e);
            break;
        case Elemento::Tipo::FinParrafo:
            cursor.setBlockFormat(e.parrafo);
            cursor.setBlockCharFormat(e.caracter);
            ponerVineta(cursor, e.vineta);
            if (i + 1 < elementos.size()) cursor.insertBlock();
            break;
        }
    }
}

// What the document holds, apart from the default font that the box showing it may change.
QByteArray huella(const QTextDocument& documento) {
    return escribirDocumento(documento, QFont());
}

} // namespace

void leer(const QByteArray& rtf, QTextDocument& documento) {
    const bool deshacer = documento.isUndoRedoEnabled();
    documento.setUndoRedoEnabled(false);
    documento.clear();
    if (esRtf(rtf))
        volcar(analizar(rtf), documento);
    else
        documento.setPlainText(textoNoRtf(rtf));
    documento.setUndoRedoEnabled(deshacer);
    documento.setModified(false);
}

QByteArray escribir(const QTextDocument& documento) {
    return escribirDocumento(documento, documento.defaultFont());
}

QByteArray escaparTexto(const QString& texto) {
    return escapar(texto);
}

QString textoPlano(const QByteArray& rtf) {
    if (!esRtf(rtf)) return textoNoRtf(rtf);
    QString texto = analizar(rtf).visible;
    texto.remove(QChar(0xFFFC));
    texto.replace(QChar(0x2028), u'\n');
    texto.replace(QChar(0x00A0), u' ');
    return texto;
}

QByteArray reemplazarMarcador(const QByteArray& rtf, const QString& marcador, const QString& valor) {
    if (marcador.isEmpty()) return rtf;
    if (!esRtf(rtf)) {
        QTextDocument documento;
        leer(rtf, documento);
        return reemplazarMarcador(escribir(documento), marcador, valor);
    }
    const Lectura lectura = analizar(rtf);
    QByteArray salida;
    qsizetype copiado = 0;
    const auto cs = Qt::CaseInsensitive;
    for (qsizetype pos = lectura.visible.indexOf(marcador, 0, cs); pos >= 0;
         pos = lectura.visible.indexOf(marcador, pos + marcador.size(), cs)) {
        // The value goes where the first character was; the rest of the match goes, the control words
        // between its characters stay.
        for (qsizetype i = 0; i < marcador.size(); ++i) {
            const Origen& origen = lectura.origenes[pos + i];
            if (origen.inicio < 0) continue;
            salida += rtf.mid(copiado, origen.inicio - copiado);
            if (origen.pideDelimitador) salida += ' ';
            if (i == 0) salida += escapar(valor, origen.codigoPagina == 1252, origen.uc);
            copiado = origen.fin;
        }
    }
    return salida + rtf.mid(copiado);
}

void RtfGuardado::cargar(const QByteArray& rtf, QTextDocument& documento) {
    leer(rtf, documento);
    original_ = esRtf(rtf) ? rtf : QByteArray();
    comoSeLeyo_ = huella(documento);
}

QByteArray RtfGuardado::rtf(const QTextDocument& documento) const {
    return !original_.isEmpty() && huella(documento) == comoSeLeyo_ ? original_ : escribir(documento);
}

} // namespace platform::rtf
