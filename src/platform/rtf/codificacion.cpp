#include "platform/rtf/codificacion.h"

#include <QStringDecoder>

#include <array>
#include <optional>

namespace platform::rtf::detalle {

namespace {

// Code page 1252 differs from Latin-1 only in 0x80-0x9F; zero marks the five unassigned bytes.
constexpr std::array<char16_t, 32> kCp1252Alto = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

QChar desdeCp1252(uchar byte) {
    if (byte >= 0x80 && byte < 0xA0 && kCp1252Alto[byte - 0x80] != 0) return QChar(kCp1252Alto[byte - 0x80]);
    return QChar(byte);
}

std::optional<uchar> aCp1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return uchar(c);
    for (std::size_t i = 0; i < kCp1252Alto.size(); ++i)
        if (kCp1252Alto[i] == c) return uchar(0x80 + i);
    return std::nullopt;
}

const char* nombreCodigoPagina(int codigoPagina) {
    switch (codigoPagina) {
    case 437:
        return "IBM437";
    case 850:
        return "IBM850";
    case 874:
        return "windows-874";
    case 1250:
        return "windows-1250";
    case 1251:
        return "windows-1251";
    case 1253:
        return "windows-1253";
    case 1254:
        return "windows-1254";
    case 1255:
        return "windows-1255";
    case 1256:
        return "windows-1256";
    case 1257:
        return "windows-1257";
    case 1258:
        return "windows-1258";
    case 10000:
        return "macintosh";
    default:
        return nullptr;
    }
}

QByteArray hex(uchar byte) {
    return "\\'" + QByteArray::number(byte, 16).rightJustified(2, '0');
}

QByteArray unicode(char16_t c, int uc) {
    QByteArray salida = "\\u" + QByteArray::number(qint16(c));
    return salida + (uc > 0 ? QByteArray(uc, '?') : QByteArray(" "));
}

// Control words and symbols for the characters that have one; empty for the rest.
QByteArray especial(char16_t c) {
    switch (c) {
    case '\\':
        return "\\\\";
    case '{':
        return "\\{";
    case '}':
        return "\\}";
    case '\t':
        return "\\tab ";
    case 0x00A0:
        return "\\~";
    case 0x2028:
        return "\\line ";
    case 0x2029:
        return "\\par ";
    default:
        return {};
    }
}

} // namespace

QChar desdeCodigoPagina(uchar byte, int codigoPagina) {
    const char* nombre = nombreCodigoPagina(codigoPagina);
    if (byte < 0x80 || !nombre) return desdeCp1252(byte);
    QStringDecoder decodificador(nombre);
    if (!decodificador.isValid()) return desdeCp1252(byte);
    const char dato = char(byte);
    const QString texto = decodificador(QByteArrayView(&dato, 1));
    return texto.size() == 1 ? texto.at(0) : desdeCp1252(byte);
}

QByteArray escapar(const QString& texto, bool usarCp1252, int uc) {
    QByteArray salida;
    salida.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto.at(i).unicode();
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < texto.size() && texto.at(i + 1) == u'\n') ++i;
            salida += "\\par ";
        } else if (const QByteArray e = especial(c); !e.isEmpty()) {
            salida += e;
        } else if (c < 0x80) {
            salida += char(c);
        } else if (const auto byte = usarCp1252 ? aCp1252(c) : std::nullopt) {
            salida += hex(*byte);
        } else {
            salida += unicode(c, uc);
        }
    }
    return salida;
}

} // namespace platform::rtf::detalle
