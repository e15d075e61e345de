#pragma once

// Reading what a test printed: the PDF's text, pages and pictures through the poppler tools, and a
// small PNG to print.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace prueba {

// What a program wrote to its standard output.
inline QString ejecutar(const QString& programa, const QStringList& argumentos) {
    QProcess proceso;
    proceso.start(programa, argumentos);
    proceso.waitForFinished(30000);
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

inline QString textoPdf(const QString& ruta) {
    return ejecutar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
}

inline int paginasPdf(const QString& ruta) {
    return int(textoPdf(ruta).count(u'\f'));
}

inline int imagenesPdf(const QString& ruta) {
    return int(ejecutar(QStringLiteral("pdfimages"), {QStringLiteral("-list"), ruta})
                   .count(QStringLiteral("image")));
}

inline QByteArray png(int ancho, int alto, Qt::GlobalColor color = Qt::darkBlue) {
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    imagen.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, "PNG");
    return bytes;
}

} // namespace prueba
