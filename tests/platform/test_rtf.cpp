#include "platform/rtf/rtf.h"
#include "support/impresion_qt.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextList>
#include <gtest/gtest.h>

#include <ostream>

using namespace platform::rtf;

namespace {

// A header as a word processor saves it: font and colour tables, a generator, paragraph spacing and a
// control word that this reader does not know.
const QByteArray kEncabezado =
    R"rtf({\rtf1\ansi\ansicpg1252\deff0\nouicompat\deflang11274{\fonttbl{\f0\fnil\fcharset0 Calibri;}{\f1\froman\fcharset0 Times New Roman;}}
{\colortbl ;\red255\green0\blue0;\red0\green192\blue0;}
{\*\generator Editor 1.0;}\viewkind4\uc1 
\pard\qc\sa200\sl276\slmult1\b\f0\fs32\lang11274 Cl\'ednica San Mart\'edn\b0\par
\pard\li720\ri360\fi-360\cf1\i\f1\fs20 Dr. <medico>\cf0\i0 , \ul Matr\'edcula\ulnone  \u8364? 100\par
\pard\qr\zzdesconocida3\plain\strike tachado\strike0\par
}
)rtf";

const QString kTextoEncabezado = QStringLiteral("Clínica San Martín\nDr. <medico>, Matrícula € 100\ntachado");

// The format of the last character of the first occurrence of `texto`.
QTextCharFormat formatoDe(const QTextDocument& documento, const QString& texto) {
    const QTextCursor cursor = documento.find(texto);
    EXPECT_FALSE(cursor.isNull()) << texto.toStdString();
    return cursor.charFormat();
}

QTextBlockFormat parrafoDe(const QTextDocument& documento, const QString& texto) {
    return documento.find(texto).block().blockFormat();
}

QString familia(const QTextCharFormat& formato) {
    return formato.fontFamilies().toStringList().value(0);
}

QByteArray imagenRoja(int ancho, int alto, const char* formato = "PNG") {
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    QByteArray datos;
    QBuffer buffer(&datos);
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, formato);
    return datos;
}

std::vector<QTextImageFormat> imagenes(const QTextDocument& documento) {
    std::vector<QTextImageFormat> formatos;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                formatos.push_back(it.fragment().charFormat().toImageFormat());
    return formatos;
}

QImage recurso(const QTextDocument& documento, const QTextImageFormat& formato) {
    return documento.resource(QTextDocument::ImageResource, QUrl(formato.name())).value<QImage>();
}

} // namespace

TEST(RtfLectura, EncabezadoConSusFormatos) {
    QTextDocument documento;
    leer(kEncabezado, documento);
    EXPECT_EQ(documento.toPlainText(), kTextoEncabezado);
    EXPECT_EQ(textoPlano(kEncabezado), kTextoEncabezado);

    const QTextCharFormat titulo = formatoDe(documento, QStringLiteral("Clínica"));
    EXPECT_EQ(titulo.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(titulo.fontPointSize(), 16.0);
    EXPECT_EQ(familia(titulo), QStringLiteral("Calibri"));
    EXPECT_EQ(parrafoDe(documento, QStringLiteral("Clínica")).alignment(), Qt::AlignHCenter);

    const QTextCharFormat medico = formatoDe(documento, QStringLiteral("<medico>"));
    EXPECT_TRUE(medico.fontItalic());
    EXPECT_NE(medico.fontWeight(), QFont::Bold);
    EXPECT_EQ(medico.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(familia(medico), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(medico.fontPointSize(), 10.0);
    const QTextBlockFormat sangrado = parrafoDe(documento, QStringLiteral("Dr."));
    EXPECT_DOUBLE_EQ(sangrado.leftMargin(), 48.0);
    EXPECT_DOUBLE_EQ(sangrado.rightMargin(), 24.0);
    EXPECT_DOUBLE_EQ(sangrado.textIndent(), -24.0);

    const QTextCharFormat coma = formatoDe(documento, QStringLiteral(","));
    EXPECT_FALSE(coma.fontItalic());
    EXPECT_FALSE(coma.hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_TRUE(formatoDe(documento, QStringLiteral("Matrícula")).fontUnderline());
    EXPECT_FALSE(formatoDe(documento, QStringLiteral("€")).fontUnderline());

    const QTextCharFormat tachado = formatoDe(documento, QStringLiteral("tachado"));
    EXPECT_TRUE(tachado.fontStrikeOut());
    EXPECT_EQ(familia(tachado), QStringLiteral("Calibri")) << "\\plain goes back to the default font";
    EXPECT_DOUBLE_EQ(tachado.fontPointSize(), 12.0);
    EXPECT_EQ(parrafoDe(documento, QStringLiteral("tachado")).alignment(), Qt::AlignRight);
    EXPECT_DOUBLE_EQ(parrafoDe(documento, QStringLiteral("tachado")).leftMargin(), 0.0);
}

TEST(RtfLectura, TextoDeCadaConstruccion) {
    const struct {
        QByteArray rtf;
        QString texto;
    } casos[] = {
        {R"({\rtf1 a\'e1\'f1\'80\'93})", QStringLiteral("aáñ€“")},
        {R"({\rtf1\ansi\ansicpg1251 \'c0\'e1})", QStringLiteral("Аб")},
        {R"({\rtf1{\fonttbl{\f0\fcharset0 Arial;}{\f1\fcharset204 Arial Cyr;}}\'c0\f1\'c0})",
         QStringLiteral("ÀА")},
        {R"({\rtf1 \u-10916?\u241?})", QStringLiteral("한ñ")},
        {R"({\rtf1\uc2\u8364??x\uc0\u8364 y\uc1\u8364\'80z})", QStringLiteral("€x€y€z")},
        {R"({\rtf1 \{a\}\\b\~c\tab d\line e\emdash})", QStringLiteral("{a}\\b c\td\ne—")},
        {R"({\rtf1 a{\*\desconocido b{c}}d{\info{\title t}}{\stylesheet{\s0 Normal;}}e})",
         QStringLiteral("ade")},
        {R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt enlace}}})", QStringLiteral("enlace")},
        {"{\\rtf1 uno\\par\r\ndos\\par\r\n}", QStringLiteral("uno\ndos")},
        {R"({\rtf1 uno\par\par})", QStringLiteral("uno\n")},
        {R"({\rtf1 a\bin3 {}\b})", QStringLiteral("ab")},
        {R"({\rtf1})", QString()},
        {R"({\rtf1 a}b)", QStringLiteral("a")},
        {"Hola\nA\xc3\xb1os {\\b}", QStringLiteral("Hola\nAños {\\b}")},
        {"A\xf1o", QStringLiteral("Año")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.rtf.toStdString());
        QTextDocument documento;
        leer(c.rtf, documento);
        EXPECT_EQ(documento.toPlainText(), c.texto);
        EXPECT_EQ(textoPlano(c.rtf), c.texto);
    }
}

TEST(RtfImagen, LeePngYDibConSuTamanoYSaltaLasQueNoSabeMostrar) {
    const QByteArray dib = imagenRoja(2, 3, "BMP").mid(14); // a BMP file without its file header
    const QByteArray rtf = R"({\rtf1 a{\*\shppict{\pict\pngblip\picw2\pich3\picwgoal300\pichgoal450 )" +
                           imagenRoja(2, 3).toHex() +
                           R"(}}{\nonshppict{\pict\wmetafile8\picw2\pich3 0100}}b{\pict\wmetafile8 0102})" +
                           R"({\pict\dibitmap0\picscalex200\picscaley50 )" + dib.toHex() + "}}";
    QTextDocument documento;
    leer(rtf, documento);
    EXPECT_EQ(documento.toPlainText(), QStringLiteral("a\uFFFCb\uFFFC"));
    const auto formatos = imagenes(documento);
    ASSERT_EQ(formatos.size(), 2u);
    const QSizeF medidas[] = {{20.0, 30.0}, {4.0, 1.5}};
    for (std::size_t i = 0; i < formatos.size(); ++i) {
        EXPECT_EQ(QSizeF(formatos[i].width(), formatos[i].height()), medidas[i]);
        const QImage imagen = recurso(documento, formatos[i]);
        ASSERT_EQ(imagen.size(), QSize(2, 3));
        EXPECT_EQ(imagen.pixelColor(1, 2), QColor(Qt::red));
    }
}

TEST(RtfImagen, ElEscritorLaGuardaComoPngYVuelveIgual) {
    QTextDocument original;
    QTextCursor cursor(&original);
    cursor.insertText(QStringLiteral("logo "));
    original.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("logo")),
                         QImage::fromData(imagenRoja(4, 2)));
    QTextImageFormat formato;
    formato.setName(QStringLiteral("logo"));
    formato.setWidth(40);
    formato.setHeight(20);
    cursor.insertImage(formato);

    const QByteArray rtf = escribir(original);
    EXPECT_TRUE(rtf.contains("\\pict\\pngblip")) << rtf.toStdString();
    QTextDocument leido;
    leer(rtf, leido);
    const auto formatos = imagenes(leido);
    ASSERT_EQ(formatos.size(), 1u);
    EXPECT_DOUBLE_EQ(formatos[0].width(), 40.0);
    EXPECT_DOUBLE_EQ(formatos[0].height(), 20.0);
    const QImage imagen = recurso(leido, formatos[0]);
    ASSERT_EQ(imagen.size(), QSize(4, 2));
    EXPECT_EQ(imagen.pixelColor(3, 1), QColor(Qt::red));
}

TEST(RtfGuardado, SinEditarDevuelveLosMismosBytes) {
    for (const QByteArray& rtf : {kEncabezado, QByteArray(R"({\rtf1 sin tabla de fuentes\par})")}) {
        QTextDocument documento;
        RtfGuardado guardado;
        guardado.cargar(rtf, documento);
        documento.setDefaultFont(QFont(QStringLiteral("DejaVu Serif"), 20)); // as the box showing it may
        EXPECT_EQ(guardado.rtf(documento), rtf);

        QTextCursor cursor(&documento);
        cursor.insertText(QStringLiteral("X"));
        cursor.deletePreviousChar();
        EXPECT_EQ(guardado.rtf(documento), rtf) << "an edit undone by hand leaves nothing to save";
    }
}

TEST(RtfGuardado, EditadoSeEscribeDeNuevoConSusFormatos) {
    QTextDocument documento;
    RtfGuardado guardado;
    guardado.cargar(kEncabezado, documento);
    QTextCursor cursor(&documento);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral(" nuevo"));

    const QByteArray rtf = guardado.rtf(documento);
    EXPECT_NE(rtf, kEncabezado);
    QTextDocument leido;
    leer(rtf, leido);
    EXPECT_EQ(leido.toPlainText(), kTextoEncabezado + QStringLiteral(" nuevo"));
    EXPECT_EQ(formatoDe(leido, QStringLiteral("Clínica")).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatoDe(leido, QStringLiteral("<medico>")).foreground().color(), QColor(255, 0, 0));
}

TEST(RtfGuardado, VacioOTextoLlanoSeGuardanComoRtf) {
    for (const QByteArray& cargado : {QByteArray(), QByteArray("Hola")}) {
        QTextDocument documento;
        RtfGuardado guardado;
        guardado.cargar(cargado, documento);
        const QByteArray rtf = guardado.rtf(documento);
        EXPECT_TRUE(rtf.startsWith("{\\rtf1")) << rtf.toStdString();
        EXPECT_EQ(textoPlano(rtf), QString::fromLatin1(cargado));
    }
}

TEST(RtfEscritura, FormatosDeIdaYVuelta) {
    QTextDocument original;
    QTextCursor cursor(&original);
    QTextBlockFormat centrado;
    centrado.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centrado);
    QTextCharFormat negrita;
    negrita.setFontFamilies({QStringLiteral("DejaVu Serif")});
    negrita.setFontPointSize(14);
    negrita.setFontWeight(QFont::Bold);
    negrita.setForeground(QColor(0, 192, 0));
    cursor.insertText(QStringLiteral("Negrita {x} \\ ñ € Ω 😀"), negrita);
    QTextCharFormat cursiva;
    cursiva.setFontItalic(true);
    cursiva.setFontUnderline(true);
    cursiva.setFontStrikeOut(true);
    cursiva.setBackground(QColor(255, 255, 0));
    cursor.insertText(QStringLiteral(" cursiva\tfin"), cursiva);
    QTextBlockFormat sangrado;
    sangrado.setAlignment(Qt::AlignJustify);
    sangrado.setLeftMargin(48);
    sangrado.setRightMargin(12);
    sangrado.setTextIndent(-24);
    cursor.insertBlock(sangrado);
    cursor.insertText(QStringLiteral("sangrado"), QTextCharFormat());
    cursor.insertBlock(QTextBlockFormat());

    QTextDocument leido;
    leer(escribir(original), leido);
    EXPECT_EQ(leido.toPlainText(), original.toPlainText());
    const QTextCharFormat n = formatoDe(leido, QStringLiteral("Negrita"));
    EXPECT_EQ(n.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(n.fontPointSize(), 14.0);
    EXPECT_EQ(familia(n), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(n.foreground().color(), QColor(0, 192, 0));
    EXPECT_EQ(parrafoDe(leido, QStringLiteral("Negrita")).alignment(), Qt::AlignHCenter);
    const QTextCharFormat c = formatoDe(leido, QStringLiteral("cursiva"));
    EXPECT_TRUE(c.fontItalic() && c.fontUnderline() && c.fontStrikeOut());
    EXPECT_NE(c.fontWeight(), QFont::Bold);
    EXPECT_EQ(c.background().color(), QColor(255, 255, 0));
    EXPECT_FALSE(c.hasProperty(QTextFormat::ForegroundBrush));
    const QTextBlockFormat s = parrafoDe(leido, QStringLiteral("sangrado"));
    EXPECT_EQ(s.alignment(), Qt::AlignJustify);
    EXPECT_DOUBLE_EQ(s.leftMargin(), 48.0);
    EXPECT_DOUBLE_EQ(s.rightMargin(), 12.0);
    EXPECT_DOUBLE_EQ(s.textIndent(), -24.0);
}

namespace {

// Runs unrtf on RTF and gives what it prints after its own header lines.
QString segunUnrtf(const QString& modo, const QByteArray& rtf) {
    QTemporaryDir carpeta;
    QFile archivo(carpeta.filePath(QStringLiteral("texto.rtf")));
    archivo.open(QIODevice::WriteOnly);
    archivo.write(rtf);
    archivo.close();
    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), {modo, archivo.fileName()});
    unrtf.waitForFinished();
    const QString salida = QString::fromLatin1(unrtf.readAllStandardOutput());
    return salida.mid(salida.indexOf(QStringLiteral("-----------------\n")) + 18);
}

} // namespace

TEST(RtfEscritura, UnrtfLeeElMismoTexto) {
    if (QStandardPaths::findExecutable(QStringLiteral("unrtf")).isEmpty()) GTEST_SKIP() << "unrtf missing";
    const QString texto = QStringLiteral("Señor {Núñez} \\ ¿Qué tal? ¡Olé!\n\nDirección: Güemes 1º");
    QTextDocument documento;
    documento.setPlainText(texto);
    QTextCursor cursor(&documento);
    cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    QTextCharFormat negrita;
    negrita.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(negrita);
    const QByteArray rtf = escribir(documento);

    EXPECT_EQ(segunUnrtf(QStringLiteral("--text"), rtf).trimmed(), texto);

    documento.setPlainText(QStringLiteral("€ Ω"));
    const QString html = segunUnrtf(QStringLiteral("--html"), escribir(documento));
    EXPECT_TRUE(html.contains(QStringLiteral("&euro;")) && html.contains(QStringLiteral("&Omega;")))
        << html.toStdString();
}

TEST(RtfEscapar, CadaCaracterEspecial) {
    const struct {
        QString texto;
        QByteArray rtf;
    } casos[] = {
        {QStringLiteral("a\\b{c}"), R"(a\\b\{c\})"},
        {QStringLiteral("ñÁ€"), R"(\'f1\'c1\'80)"},
        {QStringLiteral("Ω😀"), R"(\u937?\u-10179?\u-8704?)"},
        {QStringLiteral("a\r\nb\nc\rd"), R"(a\par b\par c\par d)"},
        {QStringLiteral("\tx"), R"(\tab x)"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(escaparTexto(c.texto), c.rtf) << c.texto.toStdString();
}

TEST(RtfMarcador, ElValorTomaElFormatoDelMarcador) {
    const QByteArray rtf =
        reemplazarMarcador(kEncabezado, QStringLiteral("<MEDICO>"), QStringLiteral("Juan Pérez"));
    EXPECT_TRUE(rtf.contains("\\zzdesconocida3")) << "the rest of the RTF stays as it was";
    QTextDocument documento;
    leer(rtf, documento);
    EXPECT_EQ(documento.toPlainText(),
              QString(kTextoEncabezado).replace(QStringLiteral("<medico>"), QStringLiteral("Juan Pérez")));
    for (const QString& parte : {QStringLiteral("Juan"), QStringLiteral("Pérez")}) {
        const QTextCharFormat f = formatoDe(documento, parte);
        EXPECT_TRUE(f.fontItalic());
        EXPECT_EQ(f.foreground().color(), QColor(255, 0, 0));
        EXPECT_EQ(familia(f), QStringLiteral("Times New Roman"));
    }
    EXPECT_FALSE(formatoDe(documento, QStringLiteral(",")).fontItalic());
}

TEST(RtfMarcador, CasosDeReemplazo) {
    const struct {
        QByteArray rtf;
        QString valor;
        QString texto;
    } casos[] = {
        {R"({\rtf1 <Medico> y <MEDICO> y <medico>})", QStringLiteral("Ana"),
         QStringLiteral("Ana y Ana y Ana")},
        {R"({\rtf1 {\b <med}ico>!})", QStringLiteral("Ana"), QStringLiteral("Ana!")},
        {R"({\rtf1\fs24<medico>})", QStringLiteral("2do Piso"), QStringLiteral("2do Piso")},
        {R"({\rtf1\b\'3cmedico>})", QStringLiteral("1"), QStringLiteral("1")},
        {R"({\rtf1 <m\u233?dico>})", QStringLiteral("Ana"), QStringLiteral("<médico>")},
        {R"({\rtf1 Dr. <medico>.})", QStringLiteral("{Ana} \\ <medico>"),
         QStringLiteral("Dr. {Ana} \\ <medico>.")},
        {R"({\rtf1 Dr. <medico>.})", QString(), QStringLiteral("Dr. .")},
        {R"({\rtf1 {\*\bkmkstart <medico>}sin marcador})", QStringLiteral("Ana"),
         QStringLiteral("sin marcador")},
        {"Dr. <medico>", QStringLiteral("Ana"), QStringLiteral("Dr. Ana")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.rtf.toStdString());
        const QByteArray rtf = reemplazarMarcador(c.rtf, QStringLiteral("<medico>"), c.valor);
        EXPECT_EQ(textoPlano(rtf), c.texto) << rtf.toStdString();
    }
}

TEST(RtfMarcador, ElValorPartidoQuedaConElFormatoDeSuPrimerCaracter) {
    QTextDocument documento;
    leer(reemplazarMarcador(R"({\rtf1 {\b <med}ico> y \fs24<medico>})", QStringLiteral("<medico>"),
                            QStringLiteral("2do")),
         documento);
    EXPECT_EQ(documento.toPlainText(), QStringLiteral("2do y 2do"));
    const QTextCursor primero = documento.find(QStringLiteral("2do"));
    EXPECT_EQ(primero.charFormat().fontWeight(), QFont::Bold);
    const QTextCursor segundo = documento.find(QStringLiteral("2do"), primero);
    EXPECT_NE(segundo.charFormat().fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(segundo.charFormat().fontPointSize(), 12.0);
}

namespace {

// For each paragraph, "•" before its text when it is a bullet paragraph.
QStringList parrafosConVinieta(const QTextDocument& documento) {
    QStringList parrafos;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
        parrafos << (b.textList() ? QStringLiteral("• ") : QString()) + b.text();
    return parrafos;
}

} // namespace

TEST(RtfVinietas, DeIdaYVueltaConElTextoSinSignos) {
    QTextDocument original;
    QTextCursor cursor(&original);
    cursor.insertText(QStringLiteral("Antes"));
    cursor.insertBlock();
    QTextListFormat lista;
    lista.setStyle(QTextListFormat::ListDisc);
    cursor.createList(lista);
    cursor.insertText(QStringLiteral("Uno"));
    cursor.insertBlock();
    QTextBlockFormat centrado = cursor.blockFormat();
    centrado.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centrado);
    cursor.insertText(QStringLiteral("Dos"));
    cursor.insertBlock();
    original.lastBlock().textList()->remove(original.lastBlock());
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.insertText(QStringLiteral("Después"));

    const QByteArray rtf = escribir(original);
    EXPECT_TRUE(rtf.contains("{\\pntext\\'95\\tab}{\\*\\pn\\pnlvlblt")) << rtf.toStdString();
    QTextDocument leido;
    leer(rtf, leido);
    EXPECT_EQ(parrafosConVinieta(leido), (QStringList{QStringLiteral("Antes"), QStringLiteral("• Uno"),
                                                      QStringLiteral("• Dos"), QStringLiteral("Después")}));
    EXPECT_EQ(leido.findBlockByNumber(1).textList(), leido.findBlockByNumber(2).textList());
    EXPECT_EQ(leido.findBlockByNumber(2).blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(leido.findBlockByNumber(1).blockFormat().leftMargin(), 0.0);
    EXPECT_EQ(textoPlano(rtf), QStringLiteral("Antes\nUno\nDos\nDespués"));
    EXPECT_EQ(escribir(leido), rtf) << "reading and writing again changes nothing";
}

TEST(RtfVinietas, ComoLasEscribenOtrosEditores) {
    const struct {
        const char* nombre;
        QByteArray rtf;
        QStringList parrafos;
    } casos[] = {
        {"the list continues without \\pard",
         R"({\rtf1\ansi{\fonttbl{\f0 Arial;}{\f1\fcharset2 Symbol;}}\pard{\pntext\f1\'B7\tab}{\*\pn\pnlvlblt\pnf1{\pntxtb\'B7}}\fi-360\li360 a\par
{\pntext\f1\'B7\tab}b\par
\pard c\par})",
         {QStringLiteral("• a"), QStringLiteral("• b"), QStringLiteral("c")}},
        {"\\pntext alone",
         R"({\rtf1\ansi{\pntext\bullet\tab}a\par b\par})",
         {QStringLiteral("• a"), QStringLiteral("• b")}},
        {"lists of a word processor",
         R"({\rtf1\ansi\pard{\listtext\pard\plain\f3 \'b7\tab}\ls1\ilvl0 a\par\pard b\par})",
         {QStringLiteral("• a"), QStringLiteral("b")}},
        {"a number stays text",
         R"({\rtf1\ansi\pard{\pntext\f0 1.\tab}{\*\pn\pnlvlbody\pndec{\pntxta.}}a\par})",
         {QStringLiteral("1.\ta")}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        QTextDocument documento;
        leer(caso.rtf, documento);
        EXPECT_EQ(parrafosConVinieta(documento), caso.parrafos);
        EXPECT_EQ(textoPlano(caso.rtf), documento.toPlainText());
    }
}
