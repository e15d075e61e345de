#include "core/conversiones.h"
#include "support/impresion_qt.h"

#include <QSet>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using Conversion = std::function<QString(const QString&)>;

struct Caso {
    const char* nombre;
    Conversion conversion;
    QString entrada;
    QString esperado;
};

const QString kVacio;

class Conversiones : public ::testing::TestWithParam<Caso> {};

TEST_P(Conversiones, DaElResultadoFijado) {
    const Caso& caso = GetParam();
    EXPECT_EQ(caso.conversion(caso.entrada), caso.esperado) << caso.nombre;
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, Conversiones,
    ::testing::Values(Caso{"quitarsaltosVacio", core::quitarsaltos, kVacio, kVacio},
                      Caso{"saltosahtmlVacio", core::saltosahtml, kVacio, kVacio},
                      Caso{"saltosaurlVacio", core::saltosaurl, kVacio, kVacio},
                      Caso{"espaciosaurlVacio", core::espaciosaurl, kVacio, kVacio},
                      Caso{"espaciosapuntosVacio", core::espaciosapuntos, kVacio, kVacio},
                      Caso{"espaciosaguionbajoVacio", core::espaciosaguionbajo, kVacio, kVacio},
                      Caso{"saltosartfVacio", core::saltosartf, kVacio, kVacio},
                      Caso{"codificarparametroVacio", core::codificarparametro, kVacio, kVacio},
                      Caso{"saltosahtml", core::saltosahtml, u"uno\r\ndos"_s, u"uno<BR>dos"_s},
                      Caso{"saltosaurl", core::saltosaurl, u"uno\r\ndos"_s, u"uno%0Ados"_s},
                      Caso{"saltosartf", core::saltosartf, u"uno\r\ndos"_s, u"uno\\par dos"_s},
                      Caso{"saltosahtmlLF", core::saltosahtml, u"uno\ndos"_s, u"uno\ndos"_s},
                      Caso{"saltosaurlLF", core::saltosaurl, u"uno\ndos"_s, u"uno\ndos"_s},
                      Caso{"saltosartfLF", core::saltosartf, u"uno\ndos"_s, u"uno\ndos"_s},
                      Caso{"saltosahtmlCRSoloYLFCR", core::saltosahtml, u"a\rb\n\rc"_s, u"a\rb\n\rc"_s},
                      Caso{"saltosahtmlDosSeguidos", core::saltosahtml, u"a\r\n\r\nb"_s, u"a<BR><BR>b"_s},
                      Caso{"saltosahtmlCRAntesDelPar", core::saltosahtml, u"a\r\r\nb"_s, u"a\r<BR>b"_s},
                      Caso{"quitarsaltos", core::quitarsaltos, u"uno\r\ndos\rtres"_s, u"unodostres"_s},
                      Caso{"quitarsaltosLFCR", core::quitarsaltos, u"a\n\rb\nc"_s, u"abc"_s},
                      Caso{"espaciosaurl", core::espaciosaurl, u" a  b "_s, u"%20a%20%20b%20"_s},
                      Caso{"espaciosapuntos", core::espaciosapuntos, u"Dra. Ana Paz"_s, u"Dra..Ana.Paz"_s},
                      Caso{"espaciosaguionbajo", core::espaciosaguionbajo, u"Ana  Paz "_s, u"Ana__Paz_"_s}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Conversiones, UnTextoDeMasDe32767CaracteresSeConvierteEntero) {
    const QString largo = QString(u"ab\r\n"_s).repeated(20000);
    EXPECT_EQ(core::saltosahtml(largo), QString(u"ab<BR>"_s).repeated(20000));
    EXPECT_EQ(core::quitarsaltos(largo).size(), 40000);
}

TEST(CodificarCliente, UnaMayusculaPorDigito) {
    EXPECT_EQ(core::codificarcliente(0).size(), 1);
    EXPECT_EQ(core::codificarcliente(1234), u"WERT"_s);
    EXPECT_EQ(core::codificarcliente(-1234), core::codificarcliente(1234));
    EXPECT_EQ(core::codificarcliente(2147483647).size(), 10);
    QSet<QChar> letras;
    for (const QChar c : core::codificarcliente(1234567890)) {
        EXPECT_TRUE(c.isUpper());
        letras.insert(c);
    }
    EXPECT_EQ(letras.size(), 10);
}

TEST(CodificarParametro, UnaMinusculaPorCaracterCodificado) {
    EXPECT_EQ(core::codificarparametro(u"25/03/2024 09:30"_s).size(), 16);
    EXPECT_EQ(core::codificarparametro(u"12.345.678-k"_s).size(), 10);
    EXPECT_EQ(core::codificarparametro(u"12.345.678-k"_s), core::codificarparametro(u"12345678-K"_s));
    EXPECT_EQ(core::codificarparametro(u"aZñé.#4"_s), core::codificarparametro(u"4"_s));

    QSet<QChar> letras;
    for (const QChar c : core::codificarparametro(u"0123456789/: -kK"_s)) {
        EXPECT_TRUE(c.isLower());
        letras.insert(c);
    }
    EXPECT_EQ(letras.size(), 15);
}

TEST(CodificarParametro, LasTablasDeLaPaginaQueDecodifica) {
    EXPECT_EQ(core::codificarcliente(1234567890), u"WERTYUIOPQ"_s);
    EXPECT_EQ(core::codificarparametro(u"0123456789/: -kK"_s), u"mxcqzbthrfspwgnn"_s);
}

TEST(ValoresDeEnlaceYHtml, ViajanEImprimenComoSeEscribieron) {
    const QString tecleado = u"Pérez & Hijos #2 100% a+b <x>"_s;
    const QString codificado = core::valorurl(tecleado);
    for (const QChar c : u"&# +<"_s)
        EXPECT_FALSE(codificado.contains(c)) << QString(c).toStdString();
    EXPECT_EQ(QUrl::fromPercentEncoding(codificado.toLatin1()), tecleado);

    EXPECT_EQ(core::textohtml(u"a < b & c"_s), u"a &lt; b &amp; c"_s);
}

} // namespace
