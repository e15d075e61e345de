#include "platform/controles/texto_enriquecido.h"

#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextList>

namespace platform::controles {

namespace {

Alineacion desdeQt(Qt::Alignment alineacion) {
    if (alineacion & Qt::AlignHCenter) return Alineacion::Centro;
    if (alineacion & Qt::AlignRight) return Alineacion::Derecha;
    return Alineacion::Izquierda;
}

Qt::Alignment comoQt(Alineacion alineacion) {
    if (alineacion == Alineacion::Centro) return Qt::AlignHCenter;
    if (alineacion == Alineacion::Derecha) return Qt::AlignRight;
    return Qt::AlignLeft;
}

} // namespace

TextoEnriquecido::TextoEnriquecido(QWidget* padre) : QTextEdit(padre) {
    setAcceptRichText(false);
}

QByteArray TextoEnriquecido::textoRtf() const {
    return guardado_.rtf(*document());
}

void TextoEnriquecido::asignarTextoRtf(const QByteArray& rtf) {
    guardado_.cargar(rtf, *document());
    moveCursor(QTextCursor::Start);
}

int TextoEnriquecido::inicioSeleccion() const {
    return textCursor().selectionStart();
}

void TextoEnriquecido::asignarInicioSeleccion(int inicio) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::clamp(inicio, 0, document()->characterCount() - 1));
    setTextCursor(cursor);
}

int TextoEnriquecido::largoSeleccion() const {
    const auto cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TextoEnriquecido::asignarLargoSeleccion(int largo) {
    QTextCursor cursor = textCursor();
    const int inicio = cursor.selectionStart();
    cursor.setPosition(inicio);
    cursor.setPosition(std::clamp(inicio + largo, 0, document()->characterCount() - 1),
                       QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString TextoEnriquecido::textoSeleccionado() const {
    return textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
}

void TextoEnriquecido::asignarTextoSeleccionado(const QString& texto) {
    QTextCursor cursor = textCursor();
    QTextCursor primero(document());
    primero.setPosition(cursor.selectionStart());
    if (cursor.hasSelection()) primero.movePosition(QTextCursor::NextCharacter);
    cursor.insertText(texto, primero.charFormat());
    setTextCursor(cursor);
}

void TextoEnriquecido::insertarRtf(const QByteArray& rtf) {
    const QByteArray completo =
        rtf.startsWith('{') && !rtf.startsWith("{\\rtf") ? "{\\rtf1" + rtf + "}" : rtf;
    QTextDocument insertado;
    rtf::leer(completo, insertado);
    QTextCursor cursor = textCursor();
    // Into an empty paragraph the first paragraph comes with its own format (alignment, indents).
    if (!cursor.hasSelection() && cursor.block().length() == 1 && !insertado.firstBlock().textList())
        cursor.setBlockFormat(insertado.firstBlock().blockFormat());
    cursor.insertFragment(QTextDocumentFragment(&insertado));
    setTextCursor(cursor);
}

int TextoEnriquecido::buscar(const QString& buscado, int desde, int hasta) {
    const QString todo = toPlainText();
    if (hasta < 0 || hasta > todo.size()) hasta = int(todo.size());
    if (desde < 0 || buscado.isEmpty()) return -1;
    const int encontrado = int(todo.indexOf(buscado, desde, Qt::CaseInsensitive));
    if (encontrado < 0 || encontrado + buscado.size() > hasta) return -1;
    QTextCursor cursor(document());
    cursor.setPosition(encontrado);
    cursor.setPosition(encontrado + int(buscado.size()), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    return encontrado;
}

template <class T>
std::optional<T> TextoEnriquecido::comun(const std::function<T(const QTextCharFormat&)>& leer) const {
    auto efectivo = [this, &leer](QTextCharFormat formato) {
        formato.setFont(formato.font().resolve(document()->defaultFont()));
        if (formato.foreground().style() == Qt::NoBrush)
            formato.setForeground(palette().color(QPalette::Text));
        return leer(formato);
    };
    const auto cursor = textCursor();
    if (!cursor.hasSelection()) return efectivo(cursor.charFormat());

    std::optional<T> valor;
    const int inicio = cursor.selectionStart();
    const int fin = cursor.selectionEnd();
    for (auto bloque = document()->findBlock(inicio); bloque.isValid() && bloque.position() < fin;
         bloque = bloque.next()) {
        for (auto it = bloque.begin(); !it.atEnd(); ++it) {
            const auto fragmento = it.fragment();
            if (fragmento.position() + fragmento.length() <= inicio || fragmento.position() >= fin) continue;
            const T este = efectivo(fragmento.charFormat());
            if (valor && *valor != este) return std::nullopt;
            valor = este;
        }
    }
    return valor ? valor : efectivo(cursor.charFormat());
}

void TextoEnriquecido::aplicar(const std::function<void(QTextCharFormat&)>& cambio) {
    QTextCharFormat formato;
    cambio(formato);
    mergeCurrentCharFormat(formato);
}

std::optional<bool> TextoEnriquecido::negrita() const {
    return comun<bool>([](const QTextCharFormat& f) { return f.font().bold(); });
}
void TextoEnriquecido::asignarNegrita(bool activo) {
    aplicar([&](QTextCharFormat& f) { f.setFontWeight(activo ? QFont::Bold : QFont::Normal); });
}

std::optional<bool> TextoEnriquecido::cursiva() const {
    return comun<bool>([](const QTextCharFormat& f) { return f.font().italic(); });
}
void TextoEnriquecido::asignarCursiva(bool activo) {
    aplicar([&](QTextCharFormat& f) { f.setFontItalic(activo); });
}

std::optional<bool> TextoEnriquecido::subrayado() const {
    return comun<bool>([](const QTextCharFormat& f) { return f.font().underline(); });
}
void TextoEnriquecido::asignarSubrayado(bool activo) {
    aplicar([&](QTextCharFormat& f) { f.setFontUnderline(activo); });
}

std::optional<bool> TextoEnriquecido::tachado() const {
    return comun<bool>([](const QTextCharFormat& f) { return f.font().strikeOut(); });
}
void TextoEnriquecido::asignarTachado(bool activo) {
    aplicar([&](QTextCharFormat& f) { f.setFontStrikeOut(activo); });
}

std::optional<QColor> TextoEnriquecido::color() const {
    return comun<QColor>([](const QTextCharFormat& f) { return f.foreground().color(); });
}
void TextoEnriquecido::asignarColor(const QColor& color) {
    aplicar([&](QTextCharFormat& f) { f.setForeground(color); });
}

std::optional<QString> TextoEnriquecido::fuente() const {
    return comun<QString>([](const QTextCharFormat& f) { return f.font().family(); });
}
void TextoEnriquecido::asignarFuente(const QString& nombre) {
    aplicar([&](QTextCharFormat& f) { f.setFontFamilies({nombre}); });
}

std::optional<double> TextoEnriquecido::tamano() const {
    return comun<double>([](const QTextCharFormat& f) { return f.font().pointSizeF(); });
}
void TextoEnriquecido::asignarTamano(double puntos) {
    aplicar([&](QTextCharFormat& f) { f.setFontPointSize(puntos); });
}

std::vector<QTextBlock> TextoEnriquecido::bloquesSeleccionados() const {
    const auto cursor = textCursor();
    const auto ultimo = document()->findBlock(cursor.selectionEnd());
    std::vector<QTextBlock> bloques;
    for (auto bloque = document()->findBlock(cursor.selectionStart()); bloque.isValid();
         bloque = bloque.next()) {
        bloques.push_back(bloque);
        if (bloque == ultimo) break;
    }
    return bloques;
}

std::optional<Alineacion> TextoEnriquecido::alineacion() const {
    std::optional<Alineacion> valor;
    for (const QTextBlock& bloque : bloquesSeleccionados()) {
        const auto esta = desdeQt(bloque.blockFormat().alignment());
        if (valor && *valor != esta) return std::nullopt;
        valor = esta;
    }
    return valor;
}

void TextoEnriquecido::asignarAlineacion(Alineacion alineacion) {
    setAlignment(comoQt(alineacion));
}

std::optional<bool> TextoEnriquecido::vinieta() const {
    std::optional<bool> valor;
    for (const QTextBlock& bloque : bloquesSeleccionados()) {
        const bool esta = bloque.textList() != nullptr;
        if (valor && *valor != esta) return std::nullopt;
        valor = esta;
    }
    return valor;
}

void TextoEnriquecido::asignarVinieta(bool activo) {
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    if (activo) {
        QTextListFormat formato;
        formato.setStyle(QTextListFormat::ListDisc);
        formato.setIndent(1);
        cursor.createList(formato);
    } else {
        for (const QTextBlock& bloque : bloquesSeleccionados()) {
            if (QTextList* lista = bloque.textList()) lista->remove(bloque);
            QTextCursor c(bloque);
            QTextBlockFormat sinSangria = c.blockFormat();
            sinSangria.setIndent(0);
            c.setBlockFormat(sinSangria);
        }
    }
    cursor.endEditBlock();
}

} // namespace platform::controles
