#include "exams/odontograma_dientes.h"

#include <QString>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

namespace prueba {
namespace {

using exams::dienteranura;
using exams::Dientes;
using exams::PracticasPorDiente;
using exams::ranuradiente;

// Slot order of the chart, read row by row from left to right.
const int kDientesPorRanura[] = {18, 17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27, 28, 55, 54,
                                 53, 52, 51, 61, 62, 63, 64, 65, 85, 84, 83, 82, 81, 71, 72, 73, 74, 75,
                                 48, 47, 46, 45, 44, 43, 42, 41, 31, 32, 33, 34, 35, 36, 37, 38};

TEST(Dientes, RanurasYNumerosEnAmbosSentidos) {
    for (int ranura = 1; ranura <= 52; ++ranura) {
        const int diente = kDientesPorRanura[ranura - 1];
        EXPECT_EQ(dienteranura(ranura), diente) << ranura;
        EXPECT_EQ(ranuradiente(diente), ranura) << diente;
    }
    for (int sinRanura : {0, 9, 10, 19, 20, 29, 39, 49, 50, 56, 60, 66, 70, 76, 80, 86, -11})
        EXPECT_EQ(ranuradiente(sinRanura), 0) << sinRanura;
    for (int fuera : {0, 53, -1})
        EXPECT_EQ(dienteranura(fuera), 0) << fuera;
}

TEST(Dientes, CodigoEnMayusculasALaIzquierdaYBorrado) {
    const Dientes guardado;
    Dientes editado = guardado;
    editado.asignarCodigo(36, 3, QStringLiteral(".ab1"));
    EXPECT_EQ(editado.ranura(50).mid(30, 15), QStringLiteral(".AB1") + QString(11, u' '));
    EXPECT_EQ(editado.ranura(50).size(), 75);
    EXPECT_EQ(editado.texto().mid(49 * 75 + 30, 15).trimmed(), QStringLiteral(".AB1"));
    EXPECT_EQ(editado.codigo(36, 3), QStringLiteral(".AB1"));
    EXPECT_EQ(guardado.ranura(50), QString(75, u' '));
    editado.asignarCodigo(36, 3, QString());
    EXPECT_EQ(editado.ranura(50).mid(30, 15), QString(15, u' '));
    EXPECT_EQ(editado, guardado);
    // A face or tooth out of range changes nothing.
    for (auto [diente, cara] : {std::pair{36, 0}, {36, 6}, {19, 1}})
        editado.asignarCodigo(diente, cara, QStringLiteral("X"));
    EXPECT_EQ(editado, guardado);
}

TEST(Dientes, TextoCortoDejaRanurasEnBlanco) {
    const QString corto = QStringLiteral("A").leftJustified(15) + QString(60, u' ') + QString(60, u' ') +
                          QStringLiteral("B").leftJustified(15);
    ASSERT_EQ(corto.size(), 150);
    const Dientes d = Dientes::desdeTexto(corto);
    EXPECT_EQ(d.codigo(18, 1), QStringLiteral("A"));
    EXPECT_EQ(d.codigo(17, 5), QStringLiteral("B"));
    EXPECT_EQ(d.texto().size(), 3900);
    EXPECT_EQ(d.texto().mid(150), QString(3750, u' '));
    EXPECT_EQ(Dientes::desdeTexto(d.texto()), d);
}

TEST(Dientes, LetraYNombreDeCadaCara) {
    struct Caso {
        int diente;
        const char* letras;
        const char* tercera;
    };
    // Faces 1 to 5 by quadrant: upper right, upper left, lower left, lower right, primary teeth too.
    const Caso casos[] = {{18, "VDOMP", "Oclusal"}, {11, "VDIMP", "Incisal"}, {23, "VMIDP", "Incisal"},
                          {36, "LMODV", "Oclusal"}, {44, "LDOMV", "Oclusal"}, {55, "VDOMP", "Oclusal"},
                          {62, "VMIDP", "Incisal"}, {73, "LMIDV", "Incisal"}, {85, "LDOMV", "Oclusal"}};
    for (const Caso& caso : casos) {
        QString letras;
        for (int cara = 1; cara <= 5; ++cara)
            letras += exams::superficie(caso.diente, cara).letra;
        EXPECT_EQ(letras, QString::fromUtf8(caso.letras)) << caso.diente;
        EXPECT_EQ(exams::superficie(caso.diente, 3).nombre, QString::fromUtf8(caso.tercera)) << caso.diente;
        // The names of the other faces start with their letter: Vestibular, Lingual, Palatino, Distal,
        // Mesial.
        for (int cara : {1, 2, 4, 5}) {
            const exams::Superficie s = exams::superficie(caso.diente, cara);
            EXPECT_EQ(s.nombre.left(1), s.letra);
            EXPECT_GT(s.nombre.size(), 5);
        }
    }
    EXPECT_EQ(exams::superficie(19, 1).letra, QString());
    EXPECT_EQ(exams::superficie(11, 0).letra, QString());
}

TEST(Dientes, LineasDePracticasPorDiente) {
    PracticasPorDiente hc;
    hc.agregar(11, PracticasPorDiente::linea(QStringLiteral("01/02/2025"), QStringLiteral("(.0101) Consulta"),
                                             QStringLiteral("V")));
    hc.agregar(11, PracticasPorDiente::linea(QStringLiteral("03/02/2025"), QString(), QString()));
    hc.agregar(19, QStringLiteral("no"));
    EXPECT_EQ(hc.texto(11),
              QStringLiteral("01/02/2025  (.0101) Consulta en Cara V\r\n03/02/2025  Prestación NO "
                             "registrada en Cara ???"));
    EXPECT_EQ(hc.texto(19), QString());
    for (int i = 0; i < 40; ++i)
        hc.agregar(46, QString(60, u'x'));
    EXPECT_EQ(hc.texto(46).size(), 2000);
    hc.vaciar();
    EXPECT_EQ(hc.texto(11), QString());
}

} // namespace
} // namespace prueba
