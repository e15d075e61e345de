#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

namespace platform::rtf::detalle {

// RTF measures in twips; the documents, like the rest of the program, at 15 twips per pixel.
constexpr double kTwipsPorPixel = 15.0;

// How far a bullet paragraph's text stands from the bullet, as the bullet's own indent in RTF.
constexpr int kSangriaVineta = 360;

// The character a byte stands for in a Windows or DOS code page; unknown code pages read as 1252.
QChar desdeCodigoPagina(uchar byte, int codigoPagina);

// Escapes text for an RTF body. Non-ASCII becomes `\'xx` when `usarCp1252` and the character exists in
// code page 1252, else `\uN` followed by `uc` fallback characters.
QByteArray escapar(const QString& texto, bool usarCp1252 = true, int uc = 1);

} // namespace platform::rtf::detalle
