#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <vector>

namespace platform::rtf::detalle {

// Where a visible character came from in the RTF bytes, so that it can be replaced in place.
struct Origen {
    qsizetype inicio = -1; // -1: no bytes of its own (paragraph ends, pictures)
    qsizetype fin = -1;
    bool pideDelimitador = false; // right after a control word that a letter or digit here would extend
    int uc = 1;
    int codigoPagina = 1252;
};

struct Elemento {
    enum class Tipo { Texto, FinParrafo, Imagen };
    Tipo tipo = Tipo::Texto;
    QString texto;
    QTextCharFormat caracter; // for a picture, its QTextImageFormat without a name
    QTextBlockFormat parrafo; // format of the paragraph that a FinParrafo ends
    bool vineta = false;      // that paragraph is a bullet paragraph
    QImage imagen;
};

struct Lectura {
    std::vector<Elemento> elementos; // every paragraph ends with a FinParrafo, the last one too
    QString visible;                 // '\n' between paragraphs, U+FFFC for each picture
    std::vector<Origen> origenes;    // one per character of `visible`
};

bool esRtf(const QByteArray& datos);
Lectura analizar(const QByteArray& rtf);

} // namespace platform::rtf::detalle
