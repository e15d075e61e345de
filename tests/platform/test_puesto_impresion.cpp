#include "platform/db/registros.h"
#include "platform/error.h"
#include "support/base_prueba.h"

#include <gtest/gtest.h>

using namespace platform::db;

namespace {

DefinicionColumna columna(const char* nombre, TipoColumna tipo, int tamano = 0, bool nulable = true) {
    DefinicionColumna c;
    c.nombre = QString::fromUtf8(nombre);
    c.tipo = tipo;
    c.tamano = tamano;
    c.nulable = nulable;
    return c;
}

// Two workstations printing at once on one database, each on its own connection.
class PuestoImpresionPrueba : public prueba::PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        Catalogo& catalogo = cn().catalogo();
        catalogo.crearTabla(
            {QStringLiteral("Imprimir"),
             {columna("nrohc", TipoColumna::Integer), columna("impri1", TipoColumna::VarWChar, 50),
              columna("activo", TipoColumna::Boolean), columna("foto", TipoColumna::LongVarBinary, 0, false)},
             {}});
        catalogo.crearTabla(
            {QStringLiteral("Imprimir2"),
             {columna("nrohc", TipoColumna::Integer), columna("impri", TipoColumna::VarWChar, 250)},
             {}});
        cn().ejecutar(
            QStringLiteral("INSERT INTO [Imprimir] (nrohc, impri1, activo, foto) VALUES (?, ?, ?, ?)"),
            {Valor(0), Valor(QStringLiteral("real")), Valor(0), Valor(QByteArray())});
        a_.abrir(base().parametros());
        b_.abrir(base().parametros());
    }

    // The workstation writes its header and `lineas` lines, as a printing window does.
    static void imprimir(Conexion& cn, const QString& marca, int lineas) {
        cn.ejecutar(QStringLiteral("UPDATE [Imprimir] SET impri1 = ?"), {Valor(marca)});
        for (int i = 1; i <= lineas; ++i)
            cn.ejecutar(QStringLiteral("INSERT INTO [Imprimir2] (nrohc, impri) VALUES (?, ?)"),
                        {Valor(i), Valor(marca + QString::number(i))});
    }

    static QStringList textos(Conexion& cn, const QString& sql, const char* campo) {
        QStringList salida;
        for (Registros rs(cn, sql); !rs.fin(); rs.moverSiguiente())
            salida << rs[campo].aTexto();
        return salida;
    }

    static QStringList lineas(Conexion& cn) {
        return textos(cn, QStringLiteral("SELECT * FROM [Imprimir2] ORDER BY nrohc"), "impri");
    }

    static QStringList nombres(const std::vector<DefinicionColumna>& columnas) {
        QStringList salida;
        for (const DefinicionColumna& c : columnas)
            salida << c.nombre.toLower();
        return salida;
    }

    Conexion a_, b_;
};

TEST_P(PuestoImpresionPrueba, CadaPuestoLeeSoloLoQueEscribio) {
    imprimir(a_, QStringLiteral("A"), 2);
    imprimir(b_, QStringLiteral("B"), 3);

    EXPECT_EQ(textos(a_, QStringLiteral("SELECT * FROM [Imprimir]"), "impri1"), QStringList{"A"});
    EXPECT_EQ(textos(b_, QStringLiteral("SELECT * FROM [Imprimir]"), "impri1"), QStringList{"B"});
    EXPECT_EQ(lineas(a_), (QStringList{"A1", "A2"}));
    EXPECT_EQ(lineas(b_), (QStringList{"B1", "B2", "B3"}));

    EXPECT_EQ(a_.ejecutar(QStringLiteral("DELETE FROM [Imprimir2]")), 2);
    EXPECT_TRUE(lineas(a_).isEmpty());
    EXPECT_EQ(lineas(b_), (QStringList{"B1", "B2", "B3"}));

    // A workstation that starts later begins from the real row, untouched by the others.
    Conexion c(base().parametros());
    EXPECT_EQ(textos(c, QStringLiteral("SELECT * FROM [Imprimir]"), "impri1"), QStringList{"real"});
    EXPECT_TRUE(lineas(c).isEmpty());
}

TEST_P(PuestoImpresionPrueba, LasCopiasGuardanLasReglasDeValores) {
    a_.ejecutar(QStringLiteral("UPDATE [Imprimir] SET activo = 1"));
    EXPECT_EQ(textos(a_, QStringLiteral("SELECT * FROM [Imprimir]"), "activo"), QStringList{"-1"});
    EXPECT_THROW(a_.ejecutar(QStringLiteral("UPDATE [Imprimir] SET impri1 = ?"), {Valor(QString(51, u'x'))}),
                 platform::Error);
    EXPECT_THROW(a_.ejecutar(QStringLiteral("UPDATE [Imprimir] SET foto = NULL")), platform::Error);
}

TEST_P(PuestoImpresionPrueba, UnCambioDeEsquemaLlegaALaTablaRealYALaCopia) {
    imprimir(a_, QStringLiteral("A"), 2);
    a_.ejecutar(esJet() ? QStringLiteral("ALTER TABLE [Imprimir] ADD COLUMN x TEXT(50)")
                        : QStringLiteral("ALTER TABLE [Imprimir] ADD x NVARCHAR(50)"));
    a_.catalogo().agregarColumna(QStringLiteral("Imprimir2"),
                                 columna("dibujo", TipoColumna::LongVarBinary, 0, false));

    Conexion c(base().parametros());
    const QStringList reales = nombres(c.catalogo().columnas(QStringLiteral("Imprimir")));
    EXPECT_TRUE(reales.contains(QStringLiteral("x")));
    EXPECT_EQ(nombres(a_.catalogo().columnas(QStringLiteral("Imprimir"))), reales);
    int vecesImprimir = 0;
    for (const InfoTabla& t : a_.catalogo().tablas())
        vecesImprimir += t.nombre.compare(QLatin1String("Imprimir"), Qt::CaseInsensitive) == 0;
    EXPECT_EQ(vecesImprimir, 1);

    // The copies follow with their rows; the new picture column holds an empty value.
    a_.ejecutar(QStringLiteral("UPDATE [Imprimir] SET x = 'nuevo'"));
    EXPECT_EQ(textos(a_, QStringLiteral("SELECT * FROM [Imprimir]"), "impri1"), QStringList{"A"});
    EXPECT_EQ(textos(a_, QStringLiteral("SELECT x FROM [Imprimir]"), "x"), QStringList{"nuevo"});
    EXPECT_EQ(lineas(a_), (QStringList{"A1", "A2"}));
    Registros dibujos(a_, QStringLiteral("SELECT * FROM [Imprimir2]"));
    EXPECT_TRUE(dibujos["dibujo"].aBytes().isEmpty());
    EXPECT_FALSE(dibujos["dibujo"].esNulo());
    EXPECT_THROW(a_.ejecutar(QStringLiteral("UPDATE [Imprimir] SET x = ?"), {Valor(QString(51, u'x'))}),
                 platform::Error);
    EXPECT_TRUE(textos(c, QStringLiteral("SELECT x FROM [Imprimir]"), "x").value(0).isEmpty());
}

TEST_P(PuestoImpresionPrueba, RegistrosCambiaLaFilaDelPuesto) {
    Registros rs(a_, QStringLiteral("SELECT * FROM [Imprimir]"));
    ASSERT_EQ(rs.cantidad(), 1);
    rs.asignar(QStringLiteral("impri1"), Valor(QStringLiteral("R")));
    rs.actualizar();

    EXPECT_EQ(textos(a_, QStringLiteral("SELECT * FROM [Imprimir]"), "impri1"), QStringList{"R"});
    EXPECT_EQ(textos(b_, QStringLiteral("SELECT * FROM [Imprimir]"), "impri1"), QStringList{"real"});
}

INSTANTIATE_TEST_SUITE_P(Motores, PuestoImpresionPrueba, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
