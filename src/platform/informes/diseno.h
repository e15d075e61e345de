#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <vector>

namespace platform::informes {

// Lengths of a design are in twips (1440 per inch, 56.7 per millimetre), the unit in which the
// printing windows set field widths and margins.
inline constexpr double kTwipsPorMm = 1440.0 / 25.4;

enum class TipoSeccion { EncabezadoInforme, EncabezadoPagina, Detalle, PieInforme, PiePagina };
enum class TipoCampo { Texto, Html, Rtf, Imagen, Linea, Caja };

struct Campo {
    QString nombre;
    TipoCampo tipo = TipoCampo::Texto;
    QString tabla;   // "imprimir", "imprimir2" or empty: the band's own row
    QString columna; // empty: `texto` is printed as written
    QString texto;   // literal text; "{pagina}" and "{paginas}" become the page numbers
    double x = 0, y = 0, ancho = 0, alto = 0;
    QString fuente = QStringLiteral("Arial");
    double puntos = 10;
    bool negrita = false;
    bool cursiva = false;
    Qt::Alignment alineacion = Qt::AlignLeft;
    bool crece = false; // can grow: the text wraps and pushes the band down
    int lineas = 0;     // at most this many lines when growing; 0 = no limit
    int decimales = -1; // numbers shown with this many decimals and the locale's separators
    double grosor = 15; // lines and boxes
    // Suppressed: neither drawn nor taking room.
    bool oculto = false;
};

struct Seccion {
    TipoSeccion tipo = TipoSeccion::Detalle;
    double alto = 0;
    bool oculta = false;
    std::vector<Campo> campos;
};

struct Papel {
    QPageSize tamano = QPageSize(QPageSize::A4);
    double anchoRolloMm = 0; // > 0: a roll of this width whose length follows the content
};

struct Margenes {
    double superior = 1134, inferior = 1134, izquierdo = 1134, derecho = 1134;
};

struct Diseno {
    QString nombre;
    Papel papel;
    Margenes margenes;
    std::vector<Seccion> secciones; // numbered from 1 in this order
};

// Reads a design from its JSON text; a design that does not read is error kErrorDisenoInvalido.
Diseno leerDiseno(const QByteArray& json, const QString& nombre);

} // namespace platform::informes
