#include "exams/odontograma_dientes.h"

namespace exams {

namespace {

// A run of the chart's slots: `cantidad` slots from `ranura` on, whose teeth count from `diente` by
// `paso`.
struct Tramo {
    int ranura;   // first slot of the range
    int diente;   // tooth of that slot
    int paso;     // +1 or -1 from one slot to the next
    int cantidad; // slots in the range
};

constexpr std::array<Tramo, 8> kTramos{{{1, 18, -1, 8},
                                        {9, 21, 1, 8},
                                        {17, 55, -1, 5},
                                        {22, 61, 1, 5},
                                        {27, 85, -1, 5},
                                        {32, 71, 1, 5},
                                        {37, 48, -1, 8},
                                        {45, 31, 1, 8}}};

const QString kRanuraVacia(Dientes::kAnchoRanura, u' ');
const QString kVacio;

} // namespace

int ranuradiente(int diente) {
    for (const Tramo& t : kTramos) {
        const int desplazamiento = (diente - t.diente) * t.paso;
        if (desplazamiento >= 0 && desplazamiento < t.cantidad) return t.ranura + desplazamiento;
    }
    return 0;
}

int dienteranura(int ranura) {
    for (const Tramo& t : kTramos)
        if (ranura >= t.ranura && ranura < t.ranura + t.cantidad)
            return t.diente + (ranura - t.ranura) * t.paso;
    return 0;
}

// Upper teeth are quadrants 1, 2, 5 and 6; the patient's right side 1, 4, 5 and 8; positions 1 to 3
// are incisors and canines.
Superficie superficie(int diente, int cara) {
    if (ranuradiente(diente) == 0) return {};
    const int cuadrante = diente / 10;
    const bool superior = cuadrante == 1 || cuadrante == 2 || cuadrante == 5 || cuadrante == 6;
    const bool derecho = cuadrante == 1 || cuadrante == 4 || cuadrante == 5 || cuadrante == 8;
    const bool anterior = diente % 10 <= 3;
    const Superficie vestibular{QStringLiteral("V"), QStringLiteral("Vestibular")};
    const Superficie distal{QStringLiteral("D"), QStringLiteral("Distal")};
    const Superficie mesial{QStringLiteral("M"), QStringLiteral("Mesial")};
    switch (cara) {
    case 1:
        return superior ? vestibular : Superficie{QStringLiteral("L"), QStringLiteral("Lingual")};
    case 2:
        return derecho ? distal : mesial;
    case 3:
        return anterior ? Superficie{QStringLiteral("I"), QStringLiteral("Incisal")}
                        : Superficie{QStringLiteral("O"), QStringLiteral("Oclusal")};
    case 4:
        return derecho ? mesial : distal;
    case 5:
        return superior ? Superficie{QStringLiteral("P"), QStringLiteral("Palatino")} : vestibular;
    default:
        return {};
    }
}

Dientes::Dientes() {
    ranuras_.fill(kRanuraVacia);
}

Dientes Dientes::desdeTexto(const QString& texto) {
    Dientes d;
    for (int k = 0; k < kRanuras; ++k)
        d.ranuras_[static_cast<std::size_t>(k)] =
            texto.mid(k * kAnchoRanura, kAnchoRanura).leftJustified(kAnchoRanura, u' ');
    return d;
}

QString Dientes::texto() const {
    QString t;
    t.reserve(kLargo);
    for (const QString& r : ranuras_)
        t += r;
    return t;
}

QString Dientes::codigo(int diente, int cara) const {
    const int k = ranuradiente(diente);
    if (k == 0 || cara < 1 || cara > kCaras) return {};
    return ranura(k).mid((cara - 1) * kAnchoCara, kAnchoCara).trimmed();
}

void Dientes::asignarCodigo(int diente, int cara, const QString& codigo) {
    const int k = ranuradiente(diente);
    if (k == 0 || cara < 1 || cara > kCaras) return;
    ranuras_[static_cast<std::size_t>(k - 1)].replace((cara - 1) * kAnchoCara, kAnchoCara,
                                                      codigo.leftJustified(kAnchoCara, u' ', true).toUpper());
}

QString PracticasPorDiente::linea(const QString& fecha, const QString& practica, const QString& cara) {
    return fecha + QStringLiteral("  ") +
           (practica.isEmpty() ? QStringLiteral("Prestación NO registrada") : practica) +
           QStringLiteral(" en Cara ") + (cara.isEmpty() ? QStringLiteral("???") : cara);
}

void PracticasPorDiente::agregar(int diente, const QString& linea) {
    const int k = ranuradiente(diente);
    if (k == 0) return;
    QString& texto = textos_[static_cast<std::size_t>(k - 1)];
    texto = texto.trimmed().isEmpty() ? linea : texto + QStringLiteral("\r\n") + linea;
    if (texto.size() > kLargoMaximo) texto.truncate(kLargoMaximo);
}

const QString& PracticasPorDiente::texto(int diente) const {
    const int k = ranuradiente(diente);
    return k == 0 ? kVacio : textos_[static_cast<std::size_t>(k - 1)];
}

} // namespace exams
