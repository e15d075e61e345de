#include "platform/error.h"
#include "platform/planilla.h"
#include "support/planilla_prueba.h"

#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>

namespace {

using platform::planilla::Libro;

class Planilla : public ::testing::Test {
protected:
    QString ruta() const { return carpeta_.filePath(QStringLiteral("libro.xlsx")); }
    QTemporaryDir carpeta_;
};

// The workstation's locale writes numbers with a decimal comma; the file must not.
TEST_F(Planilla, HojasDeTextoLegiblesConComaDecimal) {
    const std::string antes = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "es_AR.UTF-8"), nullptr);
    {
        Libro libro(ruta());
        auto uno = libro.agregarHoja(QStringLiteral("Peña_Ñandú"));
        uno.escribirTexto(0, 0, QStringLiteral("Hora"));
        uno.escribirTexto(0, 1, QStringLiteral("Paciente"));
        uno.escribirTexto(2, 0, QStringLiteral("08:00"));
        uno.escribirTexto(2, 1, QStringLiteral("O'Brien, <Ana> & 1,5"));
        libro.agregarHoja(QStringLiteral("Dos"));
        libro.cerrar();
    }
    std::setlocale(LC_NUMERIC, antes.c_str());
    const auto hojas = prueba::leerPlanilla(ruta());
    ASSERT_EQ(hojas.size(), 2u);
    EXPECT_EQ(hojas[0].nombre, QStringLiteral("Peña_Ñandú"));
    ASSERT_EQ(hojas[0].filas.size(), 3u);
    EXPECT_EQ(hojas[0].filas[0], (QStringList{"Hora", "Paciente"}));
    EXPECT_EQ(hojas[0].filas[1], (QStringList{"", ""}));
    EXPECT_EQ(hojas[0].filas[2], (QStringList{"08:00", "O'Brien, <Ana> & 1,5"}));
    EXPECT_EQ(hojas[1].nombre, QStringLiteral("Dos"));
}

TEST_F(Planilla, UnNombreRechazadoNoAgregaLaHojaYNadaSeEscribe) {
    const char* rechazados[] = {"",
                                "a[b",
                                "a]b",
                                "a:b",
                                "a*b",
                                "a?b",
                                "a/b",
                                "a\\b",
                                "'ab",
                                "ab'",
                                "treinta y dos caracteres en total",
                                "Ana",
                                "ANA"};
    Libro libro(ruta());
    libro.agregarHoja(QStringLiteral("Ana"));
    for (const char* nombre : rechazados) {
        SCOPED_TRACE(nombre);
        try {
            libro.agregarHoja(QString::fromUtf8(nombre));
            ADD_FAILURE() << "accepted";
        } catch (const platform::Error& e) {
            EXPECT_GT(e.numero(), 0);
            EXPECT_FALSE(e.descripcion().isEmpty());
        }
    }
    EXPECT_EQ(libro.hojas(), 1);
    libro.agregarHoja(QStringLiteral("treinta y un caracteres justos."));
    EXPECT_EQ(libro.hojas(), 2);
    EXPECT_FALSE(QFile::exists(ruta()));
}

TEST_F(Planilla, SinHojasOSinCerrarNoHayArchivo) {
    {
        Libro libro(ruta());
        libro.cerrar();
    }
    EXPECT_FALSE(QFile::exists(ruta()));
    {
        Libro libro(ruta());
        libro.agregarHoja(QStringLiteral("Una"));
    }
    EXPECT_FALSE(QFile::exists(ruta()));
}

} // namespace
