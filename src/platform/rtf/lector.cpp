#include "platform/rtf/lector.h"

#include "platform/rtf/codificacion.h"
#include "platform/rtf/tokenizador.h"

#include <QColor>
#include <QHash>
#include <QSet>
#include <QTextImageFormat>

#include <algorithm>
#include <map>
#include <utility>

namespace platform::rtf::detalle {

namespace {

constexpr char16_t kObjeto = 0xFFFC;

// `TextoVineta` is the text a paragraph's bullet or number shows (\pntext, \listtext); `Vineta` the
// group that describes it (\pn).
enum class Destino { Cuerpo, Saltar, Fuentes, Colores, Imagen, TextoVineta, Vineta };
enum class Alineacion { Izquierda, Centro, Derecha, Justificada };

// What a group carries: RTF keeps character and paragraph properties per group.
struct Caracter {
    int fuente = -1; // -1: the default font (\deff)
    int medios = 24; // half-points
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    bool tachado = false;
    int color = 0; // 0: automatic
    int fondo = 0;
    bool operator==(const Caracter&) const = default;
};

struct Parrafo {
    Alineacion alineacion = Alineacion::Izquierda;
    int sangriaIzquierda = 0; // twips
    int sangriaDerecha = 0;
    int sangriaPrimera = 0;
    bool vineta = false;
};

struct Estado {
    Caracter caracter;
    Parrafo parrafo;
    int uc = 1;
    Destino destino = Destino::Cuerpo;
};

struct Fuente {
    QString nombre;
    int codigoPagina = 0; // 0: the document's
};

enum class TipoImagen { Ninguno, Png, Jpeg, Dib };

struct Imagen {
    TipoImagen tipo = TipoImagen::Ninguno;
    QByteArray hex;
    QByteArray binario;
    int anchoMeta = 0, altoMeta = 0; // twips
    int escalaX = 100, escalaY = 100;
};

// Destinations whose content is not text of the document.
const QSet<QByteArray>& destinosIgnorados() {
    static const QSet<QByteArray> destinos = [] {
        const QList<QByteArray> nombres =
            QByteArray(
                "info stylesheet header headerl headerr headerf footer footerl footerr footerf footnote "
                "annotation object fldinst nonshppict pntxta pntxtb listtable listoverridetable revtbl "
                "rsidtbl generator filetbl themedata colorschememapping latentstyles datastore xmlnstbl "
                "template comment xe tc txe bkmkstart bkmkend atnid atnauthor userprops docvar pgdsctbl")
                .split(' ');
        return QSet<QByteArray>(nombres.begin(), nombres.end());
    }();
    return destinos;
}

bool activa(const Token& t) {
    return !t.conParametro || t.parametro != 0;
}

// Control words that set a character or paragraph property of the group.
using Ajuste = void (*)(Estado&, const Token&);
const QHash<QByteArray, Ajuste>& ajustesDeEstado() {
    static const Ajuste subrayar = [](Estado& e, const Token& t) { e.caracter.subrayado = activa(t); };
    static const Ajuste tachar = [](Estado& e, const Token& t) { e.caracter.tachado = activa(t); };
    static const Ajuste fondo = [](Estado& e, const Token& t) { e.caracter.fondo = t.parametro; };
    static const Ajuste tamano = [](Estado& e, const Token& t) {
        e.caracter.medios = t.conParametro ? t.parametro : Caracter{}.medios;
    };
    static const QHash<QByteArray, Ajuste> ajustes = {
        {"b", [](Estado& e, const Token& t) { e.caracter.negrita = activa(t); }},
        {"i", [](Estado& e, const Token& t) { e.caracter.cursiva = activa(t); }},
        {"ul", subrayar},
        {"uld", subrayar},
        {"uldb", subrayar},
        {"uldash", subrayar},
        {"ulth", subrayar},
        {"ulw", subrayar},
        {"ulwave", subrayar},
        {"ulnone", [](Estado& e, const Token&) { e.caracter.subrayado = false; }},
        {"strike", tachar},
        {"striked", tachar},
        {"fs", tamano},
        {"f", [](Estado& e, const Token& t) { e.caracter.fuente = t.parametro; }},
        {"cf", [](Estado& e, const Token& t) { e.caracter.color = t.parametro; }},
        {"highlight", fondo},
        {"cb", fondo},
        {"chcbpat", fondo},
        {"uc", [](Estado& e, const Token& t) { e.uc = std::max(0, t.parametro); }},
        {"plain", [](Estado& e, const Token&) { e.caracter = {}; }},
        {"ql", [](Estado& e, const Token&) { e.parrafo.alineacion = Alineacion::Izquierda; }},
        {"qc", [](Estado& e, const Token&) { e.parrafo.alineacion = Alineacion::Centro; }},
        {"qr", [](Estado& e, const Token&) { e.parrafo.alineacion = Alineacion::Derecha; }},
        {"qj", [](Estado& e, const Token&) { e.parrafo.alineacion = Alineacion::Justificada; }},
        {"li", [](Estado& e, const Token& t) { e.parrafo.sangriaIzquierda = t.parametro; }},
        {"ri", [](Estado& e, const Token& t) { e.parrafo.sangriaDerecha = t.parametro; }},
        {"fi", [](Estado& e, const Token& t) { e.parrafo.sangriaPrimera = t.parametro; }},
        {"pard", [](Estado& e, const Token&) { e.parrafo = {}; }},
    };
    return ajustes;
}

// Code pages of the font character sets that are read byte by byte.
int codigoPaginaDeCharset(int charset) {
    static const std::map<int, int> codigos = {{77, 10000}, {161, 1253}, {162, 1254}, {163, 1258},
                                               {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251},
                                               {222, 874},  {238, 1250}, {255, 437}};
    const auto it = codigos.find(charset);
    return it == codigos.end() ? 0 : it->second;
}

QChar caracterDeSimbolo(char simbolo) {
    switch (simbolo) {
    case '\\':
    case '{':
    case '}':
        return QLatin1Char(simbolo);
    case '~':
        return QChar(0x00A0);
    case '_':
        return QChar(0x2011);
    default:
        return QChar();
    }
}

QChar caracterDePalabra(const QByteArray& nombre) {
    static const QHash<QByteArray, char16_t> caracteres = {
        {"tab", '\t'},         {"cell", '\t'},     {"line", 0x2028},    {"emdash", 0x2014},
        {"endash", 0x2013},    {"lquote", 0x2018}, {"rquote", 0x2019},  {"ldblquote", 0x201C},
        {"rdblquote", 0x201D}, {"bullet", 0x2022}, {"emspace", 0x2003}, {"enspace", 0x2002},
        {"qmspace", 0x2005}};
    const auto it = caracteres.constFind(nombre);
    return it == caracteres.cend() ? QChar() : QChar(*it);
}

// A DIB lacks the file header that QImage expects of a BMP.
QByteArray conCabeceraBmp(const QByteArray& dib) {
    if (dib.size() < 40) return {};
    const auto leer = [&](int pos, int bytes) {
        quint32 v = 0;
        for (int i = bytes - 1; i >= 0; --i)
            v = (v << 8) | uchar(dib.at(pos + i));
        return v;
    };
    const quint32 cabecera = leer(0, 4), bits = leer(14, 2), compresion = leer(16, 4);
    quint32 colores = leer(32, 4);
    if (colores == 0 && bits <= 8) colores = 1u << bits;
    const quint32 mascaras = (compresion == 3 && cabecera == 40) ? 12 : 0;
    const quint32 desplazamiento = 14 + cabecera + mascaras + colores * 4;
    QByteArray archivo("BM");
    for (quint32 v : {quint32(14 + dib.size()), 0u, desplazamiento})
        for (int i = 0; i < 4; ++i)
            archivo += char((v >> (8 * i)) & 0xFF);
    return archivo + dib;
}

class Analizador {
public:
    explicit Analizador(const QByteArray& rtf) : tokens_(rtf) {}
    Lectura analizar();

private:
    void procesar(const Token& t);
    bool saltarRespaldo(const Token& t);
    void cerrarGrupo();
    void palabra(const Token& t);
    bool palabraDeEstado(const QByteArray& nombre, const Token& t);
    void palabraDeDocumento(const QByteArray& nombre, const Token& t);
    void unicode(const Token& t);
    void palabraDeFuentes(const QByteArray& nombre, const Token& t);
    void palabraDeColores(const QByteArray& nombre, const Token& t);
    void palabraDeImagen(const QByteArray& nombre, const Token& t);
    void palabraDeVineta(const QByteArray& nombre);
    void terminarTextoVineta();
    void simbolo(const Token& t);
    void texto(const Token& t);
    void caracter(QChar c, Origen origen);
    void emitir(QChar c, Origen origen);
    void finParrafo();
    void materializarParrafo();
    void terminarImagen();
    void terminarFuente();
    void terminarColor();
    Origen origenDe(const Token& t, qsizetype inicio, qsizetype fin) const;
    const Fuente* fuenteActual() const;
    QColor colorDeTabla(int indice) const;
    int codigoPagina() const;
    const QTextCharFormat& formatoCaracter();
    QTextBlockFormat formatoParrafo() const;
    void agregarElemento(Elemento e, Origen origen, QChar c);

    Tokenizador tokens_;
    Token anterior_;
    Estado estado_;
    std::vector<Estado> pila_;
    Lectura lectura_;
    std::map<int, Fuente> fuentes_;
    std::vector<QColor> colores_;
    int ansicpg_ = 1252;
    int deff_ = 0;
    bool asterisco_ = false;
    bool cerrado_ = false;
    int pendientesDeSalto_ = 0;     // fallback characters still to skip after \uN
    qsizetype unicodeSaltado_ = -1; // index in `origenes` of the \uN whose fallback is skipped
    int fuenteLeida_ = 0;
    Fuente fuenteEnCurso_;
    int rojo_ = -1, verde_ = -1, azul_ = -1;
    Imagen imagen_;
    std::vector<std::pair<QChar, Origen>> textoVineta_;
    bool esVineta_ = false; // the \pn group being read describes a bullet
    bool parrafoPendiente_ = false;
    Elemento finPendiente_;
    Caracter caracterDelFormato_;
    QTextCharFormat formato_;
    bool formatoVigente_ = false;
};

Lectura Analizador::analizar() {
    // What follows the brace that closes the document is not part of it.
    for (Token t = tokens_.siguiente(); t.tipo != Token::Tipo::Fin && !cerrado_; t = tokens_.siguiente()) {
        procesar(t);
        anterior_ = t;
    }
    Elemento ultimo = parrafoPendiente_ ? finPendiente_ : Elemento{};
    if (!parrafoPendiente_) {
        ultimo.tipo = Elemento::Tipo::FinParrafo;
        ultimo.parrafo = formatoParrafo();
        ultimo.caracter = formatoCaracter();
        ultimo.vineta = estado_.parrafo.vineta;
    }
    lectura_.elementos.push_back(ultimo);
    return std::move(lectura_);
}

void Analizador::procesar(const Token& t) {
    if (saltarRespaldo(t)) return;
    switch (t.tipo) {
    case Token::Tipo::Abre:
        pila_.push_back(estado_);
        break;
    case Token::Tipo::Cierra:
        cerrarGrupo();
        break;
    case Token::Tipo::Palabra:
        palabra(t);
        break;
    case Token::Tipo::Simbolo:
        simbolo(t);
        break;
    case Token::Tipo::Hex:
        caracter(desdeCodigoPagina(uchar(t.parametro), codigoPagina()), origenDe(t, t.inicio, t.fin));
        break;
    case Token::Tipo::Texto:
        texto(t);
        break;
    case Token::Tipo::Binario:
        if (estado_.destino == Destino::Imagen) imagen_.binario += t.texto.toByteArray();
        break;
    case Token::Tipo::Fin:
        break;
    }
}

// Skips the fallback that follows \uN: each byte of text, \'xx or control word counts as one.
bool Analizador::saltarRespaldo(const Token& t) {
    if (pendientesDeSalto_ == 0) return false;
    if (t.tipo == Token::Tipo::Abre || t.tipo == Token::Tipo::Cierra) {
        pendientesDeSalto_ = 0;
        return false;
    }
    qsizetype fin = t.fin;
    if (t.tipo == Token::Tipo::Texto && t.texto.size() > pendientesDeSalto_) {
        fin = t.inicio + pendientesDeSalto_;
        Token resto = t;
        resto.inicio = fin;
        resto.texto = t.texto.sliced(pendientesDeSalto_);
        pendientesDeSalto_ = 0;
        if (unicodeSaltado_ >= 0) lectura_.origenes[unicodeSaltado_].fin = fin;
        texto(resto);
        return true;
    }
    pendientesDeSalto_ -= t.tipo == Token::Tipo::Texto ? int(t.texto.size()) : 1;
    if (unicodeSaltado_ >= 0) lectura_.origenes[unicodeSaltado_].fin = fin;
    return true;
}

void Analizador::cerrarGrupo() {
    if (pila_.empty()) return;
    const Estado cerrado = estado_;
    estado_ = pila_.back();
    pila_.pop_back();
    cerrado_ = pila_.empty();
    if (cerrado.destino == Destino::Imagen && estado_.destino != Destino::Imagen) terminarImagen();
    if (cerrado.destino == Destino::Fuentes) terminarFuente();
    // What these groups say of the paragraph holds past their closing brace.
    if (cerrado.destino == Destino::TextoVineta && estado_.destino == Destino::Cuerpo) terminarTextoVineta();
    if (cerrado.destino == Destino::Vineta && estado_.destino == Destino::Cuerpo && esVineta_)
        estado_.parrafo.vineta = true;
    asterisco_ = false;
}

void Analizador::palabra(const Token& t) {
    if (estado_.destino == Destino::Saltar) return;
    const QByteArray nombre = t.texto.toByteArray();
    if (std::exchange(asterisco_, false) && nombre != "shppict" && nombre != "pn") {
        estado_.destino = Destino::Saltar;
        return;
    }
    if (nombre == "u" && estado_.destino != Destino::Imagen) return unicode(t);
    switch (estado_.destino) {
    case Destino::Fuentes:
        return palabraDeFuentes(nombre, t);
    case Destino::Colores:
        return palabraDeColores(nombre, t);
    case Destino::Imagen:
        return palabraDeImagen(nombre, t);
    case Destino::Vineta:
        return palabraDeVineta(nombre);
    default:
        break;
    }
    if (nombre == "pntext" || nombre == "listtext") {
        estado_.destino = Destino::TextoVineta;
        textoVineta_.clear();
    } else if (nombre == "pn") {
        estado_.destino = Destino::Vineta;
        esVineta_ = false;
    } else if (destinosIgnorados().contains(nombre)) {
        estado_.destino = Destino::Saltar;
    } else if (const QChar c = caracterDePalabra(nombre); !c.isNull()) {
        caracter(c, origenDe(t, t.inicio, t.fin));
    } else if (nombre == "par" || nombre == "row" || nombre == "sect" || nombre == "page") {
        finParrafo();
    } else if (!palabraDeEstado(nombre, t)) {
        palabraDeDocumento(nombre, t);
    }
}

void Analizador::unicode(const Token& t) {
    caracter(QChar(char16_t(t.parametro)), origenDe(t, t.inicio, t.fin));
    pendientesDeSalto_ = estado_.uc;
    unicodeSaltado_ = estado_.destino == Destino::Cuerpo ? lectura_.visible.size() - 1 : -1;
}

bool Analizador::palabraDeEstado(const QByteArray& nombre, const Token& t) {
    const auto ajuste = ajustesDeEstado().constFind(nombre);
    if (ajuste == ajustesDeEstado().cend()) return false;
    (*ajuste)(estado_, t);
    return true;
}

void Analizador::palabraDeDocumento(const QByteArray& nombre, const Token& t) {
    static const QHash<QByteArray, Destino> destinos = {
        {"fonttbl", Destino::Fuentes}, {"colortbl", Destino::Colores}, {"pict", Destino::Imagen}};
    static const QHash<QByteArray, int> juegos = {{"ansi", 1252}, {"mac", 10000}, {"pc", 437}, {"pca", 850}};
    if (destinos.contains(nombre)) estado_.destino = destinos.value(nombre);
    if (nombre == "pict") imagen_ = {};
    if (juegos.contains(nombre)) ansicpg_ = juegos.value(nombre);
    if (nombre == "ansicpg") ansicpg_ = t.parametro;
    if (nombre == "deff") deff_ = t.parametro;
}

void Analizador::palabraDeFuentes(const QByteArray& nombre, const Token& t) {
    if (nombre == "f") {
        terminarFuente();
        fuenteLeida_ = t.parametro;
    }
    if (nombre == "fcharset") fuenteEnCurso_.codigoPagina = codigoPaginaDeCharset(t.parametro);
    if (nombre == "cpg") fuenteEnCurso_.codigoPagina = t.parametro;
    if (destinosIgnorados().contains(nombre)) estado_.destino = Destino::Saltar;
}

void Analizador::palabraDeColores(const QByteArray& nombre, const Token& t) {
    if (nombre == "red") rojo_ = t.parametro;
    if (nombre == "green") verde_ = t.parametro;
    if (nombre == "blue") azul_ = t.parametro;
}

void Analizador::palabraDeImagen(const QByteArray& nombre, const Token& t) {
    static const QHash<QByteArray, TipoImagen> tipos = {
        {"pngblip", TipoImagen::Png},     {"jpegblip", TipoImagen::Jpeg},
        {"dibitmap", TipoImagen::Dib},    {"wmetafile", TipoImagen::Ninguno},
        {"emfblip", TipoImagen::Ninguno}, {"macpict", TipoImagen::Ninguno},
        {"wbitmap", TipoImagen::Ninguno}};
    static const QHash<QByteArray, int Imagen::*> medidas = {{"picwgoal", &Imagen::anchoMeta},
                                                             {"pichgoal", &Imagen::altoMeta},
                                                             {"picscalex", &Imagen::escalaX},
                                                             {"picscaley", &Imagen::escalaY}};
    if (tipos.contains(nombre)) imagen_.tipo = tipos.value(nombre);
    if (medidas.contains(nombre)) imagen_.*medidas.value(nombre) = t.parametro;
}

// A bullet (\pnlvlblt) as against a number or a continuation paragraph.
void Analizador::palabraDeVineta(const QByteArray& nombre) {
    if (nombre == "pnlvlblt") esVineta_ = true;
    if (nombre.startsWith("pnlvl") && nombre != "pnlvlblt") esVineta_ = false;
    if (destinosIgnorados().contains(nombre)) estado_.destino = Destino::Saltar;
}

// A bullet sign makes the paragraph a bullet paragraph and is not text of it; a number or any other
// label stays in the text, as it was written.
void Analizador::terminarTextoVineta() {
    QString etiqueta;
    for (const auto& [c, origen] : textoVineta_)
        etiqueta += c;
    etiqueta = etiqueta.trimmed();
    static const QString signos = QStringLiteral("\u00B7\u2022\u25CF\u25AA\u25E6\uF0B7\uF0A7\uF0FC-*o");
    if (estado_.parrafo.vineta || (etiqueta.size() == 1 && signos.contains(etiqueta[0]))) {
        estado_.parrafo.vineta = true;
    } else {
        for (const auto& [c, origen] : textoVineta_)
            emitir(c, origen);
    }
    textoVineta_.clear();
}

void Analizador::simbolo(const Token& t) {
    const char s = t.texto.isEmpty() ? '\0' : t.texto.at(0);
    if (s == '*') {
        asterisco_ = true;
    } else if (s == '\r' || s == '\n') {
        if (estado_.destino == Destino::Cuerpo) finParrafo();
    } else if (const QChar c = caracterDeSimbolo(s); !c.isNull()) {
        caracter(c, origenDe(t, t.inicio, t.fin));
    }
}

void Analizador::texto(const Token& t) {
    if (estado_.destino == Destino::Imagen) {
        imagen_.hex += t.texto.toByteArray();
        return;
    }
    if (estado_.destino == Destino::Saltar) return;
    const int cp = codigoPagina();
    for (qsizetype i = 0; i < t.texto.size(); ++i) {
        const qsizetype pos = t.inicio + i;
        caracter(desdeCodigoPagina(uchar(t.texto.at(i)), cp), origenDe(t, pos, pos + 1));
    }
}

void Analizador::caracter(QChar c, Origen origen) {
    switch (estado_.destino) {
    case Destino::Cuerpo:
        emitir(c, origen);
        break;
    case Destino::Fuentes:
        if (c == u';')
            terminarFuente();
        else
            fuenteEnCurso_.nombre += c;
        break;
    case Destino::Colores:
        if (c == u';') terminarColor();
        break;
    case Destino::TextoVineta:
        textoVineta_.emplace_back(c, origen);
        break;
    default:
        break;
    }
}

void Analizador::emitir(QChar c, Origen origen) {
    materializarParrafo();
    auto& elementos = lectura_.elementos;
    const QTextCharFormat& formato = formatoCaracter();
    if (elementos.empty() || elementos.back().tipo != Elemento::Tipo::Texto ||
        elementos.back().caracter != formato)
        elementos.push_back({Elemento::Tipo::Texto, {}, formato, {}, false, {}});
    elementos.back().texto += c;
    lectura_.visible += c;
    lectura_.origenes.push_back(origen);
}

// A \par only starts a new paragraph once something follows it, so the closing \par that editors
// write after the last paragraph adds no empty one.
void Analizador::finParrafo() {
    materializarParrafo();
    finPendiente_ = {Elemento::Tipo::FinParrafo, {}, formatoCaracter(), formatoParrafo(),
                     estado_.parrafo.vineta,     {}};
    parrafoPendiente_ = true;
}

void Analizador::materializarParrafo() {
    if (!std::exchange(parrafoPendiente_, false)) return;
    agregarElemento(finPendiente_, {}, QLatin1Char('\n'));
}

void Analizador::agregarElemento(Elemento e, Origen origen, QChar c) {
    lectura_.elementos.push_back(std::move(e));
    lectura_.visible += c;
    lectura_.origenes.push_back(origen);
}

void Analizador::terminarImagen() {
    QByteArray datos = QByteArray::fromHex(imagen_.hex) + imagen_.binario;
    if (imagen_.tipo == TipoImagen::Dib) datos = conCabeceraBmp(datos);
    QImage imagen;
    if (imagen_.tipo == TipoImagen::Ninguno || !imagen.loadFromData(datos)) return;
    QTextImageFormat formato;
    const auto medida = [](int meta, int pixeles, int escala) {
        return (meta > 0 ? meta / kTwipsPorPixel : pixeles) * escala / 100.0;
    };
    formato.setWidth(medida(imagen_.anchoMeta, imagen.width(), imagen_.escalaX));
    formato.setHeight(medida(imagen_.altoMeta, imagen.height(), imagen_.escalaY));
    materializarParrafo();
    agregarElemento({Elemento::Tipo::Imagen, {}, formato, {}, false, imagen}, {}, QChar(kObjeto));
}

// An entry without components is the automatic colour.
void Analizador::terminarColor() {
    const bool automatico = rojo_ < 0 && verde_ < 0 && azul_ < 0;
    colores_.push_back(automatico ? QColor()
                                  : QColor(std::max(rojo_, 0), std::max(verde_, 0), std::max(azul_, 0)));
    rojo_ = verde_ = azul_ = -1;
    formatoVigente_ = false;
}

void Analizador::terminarFuente() {
    const QString nombre = fuenteEnCurso_.nombre.trimmed();
    if (!nombre.isEmpty()) fuentes_[fuenteLeida_] = {nombre, fuenteEnCurso_.codigoPagina};
    fuenteEnCurso_ = {};
    formatoVigente_ = false;
}

Origen Analizador::origenDe(const Token& t, qsizetype inicio, qsizetype fin) const {
    const bool tras = inicio == t.inicio && anterior_.tipo == Token::Tipo::Palabra && !anterior_.delimitada &&
                      anterior_.fin == inicio;
    return {inicio, fin, tras, estado_.uc, codigoPagina()};
}

const Fuente* Analizador::fuenteActual() const {
    const auto it = fuentes_.find(estado_.caracter.fuente < 0 ? deff_ : estado_.caracter.fuente);
    return it == fuentes_.end() ? nullptr : &it->second;
}

QColor Analizador::colorDeTabla(int indice) const {
    return indice > 0 && indice < int(colores_.size()) ? colores_[indice] : QColor();
}

int Analizador::codigoPagina() const {
    const Fuente* fuente = fuenteActual();
    return fuente && fuente->codigoPagina > 0 ? fuente->codigoPagina : ansicpg_;
}

const QTextCharFormat& Analizador::formatoCaracter() {
    const Caracter& c = estado_.caracter;
    if (formatoVigente_ && caracterDelFormato_ == c) return formato_;
    formato_ = {};
    if (const Fuente* fuente = fuenteActual()) formato_.setFontFamilies(QStringList{fuente->nombre});
    formato_.setFontPointSize(c.medios / 2.0);
    formato_.setFontWeight(c.negrita ? QFont::Bold : QFont::Normal);
    formato_.setFontItalic(c.cursiva);
    formato_.setFontUnderline(c.subrayado);
    formato_.setFontStrikeOut(c.tachado);
    if (colorDeTabla(c.color).isValid()) formato_.setForeground(colorDeTabla(c.color));
    if (colorDeTabla(c.fondo).isValid()) formato_.setBackground(colorDeTabla(c.fondo));
    caracterDelFormato_ = c;
    formatoVigente_ = true;
    return formato_;
}

QTextBlockFormat Analizador::formatoParrafo() const {
    static const std::map<Alineacion, Qt::Alignment> alineaciones = {
        {Alineacion::Izquierda, Qt::AlignLeft},
        {Alineacion::Centro, Qt::AlignHCenter},
        {Alineacion::Derecha, Qt::AlignRight},
        {Alineacion::Justificada, Qt::AlignJustify}};
    const Parrafo& p = estado_.parrafo;
    QTextBlockFormat f;
    f.setAlignment(alineaciones.at(p.alineacion));
    f.setRightMargin(p.sangriaDerecha / kTwipsPorPixel);
    // A bullet paragraph's bullet hangs in the list's own indent.
    if (p.vineta) {
        f.setLeftMargin(std::max(0, p.sangriaIzquierda - kSangriaVineta) / kTwipsPorPixel);
        return f;
    }
    f.setLeftMargin(p.sangriaIzquierda / kTwipsPorPixel);
    f.setTextIndent(p.sangriaPrimera / kTwipsPorPixel);
    return f;
}

} // namespace

bool esRtf(const QByteArray& datos) {
    return datos.startsWith("{\\rtf");
}

Lectura analizar(const QByteArray& rtf) {
    return Analizador(rtf).analizar();
}

} // namespace platform::rtf::detalle
