#include "support/definiciones_prueba.h"
#include "platform/db/archivo_sqlite.h"
#include "platform/db/errores.h"
#include "platform/db/registros.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::db;
using prueba::numeroDeError;

namespace {

QString cadena(const QString& archivo) {
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0; Jet OLEDB:Database Password=x;Data Source=") +
           archivo;
}

QByteArray contenido(const QString& archivo) {
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ArchivoPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(carpeta.isValid());
        crearBaseVacia(datos);
        Conexion cn(cadena(datos));
        cn.catalogo().crearTabla({QStringLiteral("T"),
                                  {prueba::clave(), prueba::columna("texto", TipoColumna::LongVarWChar)},
                                  {}});
        for (int i = 1; i <= 500; ++i)
            cn.ejecutar(QStringLiteral("INSERT INTO T (texto) VALUES (?)"),
                        {QString(200, QChar(u'a' + i % 26))});
        cn.ejecutar(QStringLiteral("DELETE FROM T WHERE id > 250"));
    }

    int filas(const QString& archivo) {
        Conexion cn(cadena(archivo));
        return Registros(cn, QStringLiteral("SELECT * FROM T")).cantidad();
    }

    QTemporaryDir carpeta;
    const QString datos = carpeta.filePath(QStringLiteral("Datos.mdb"));
    const QString copia = carpeta.filePath(QStringLiteral("Datos2.mdb"));
};

TEST_F(ArchivoPrueba, AbrirUnArchivoQueNoExisteFallaSinCrearlo) {
    const QString falta = carpeta.filePath(QStringLiteral("Falta.mdb"));
    Conexion cn;
    EXPECT_NE(numeroDeError([&] { cn.abrir(cadena(falta)); }), 0);
    EXPECT_FALSE(QFile::exists(falta));
    EXPECT_NE(numeroDeError([&] { crearBaseVacia(datos); }), 0); // never over an existing file
}

TEST_F(ArchivoPrueba, UsoExclusivoRechazadoMientrasHayConexiones) {
    {
        Conexion uno(cadena(datos));
        Conexion dos(cadena(datos)); // shared use does not conflict
        try {
            UsoExclusivo uso(datos);
            ADD_FAILURE() << "se obtuvo el uso exclusivo";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.numero(), kErrorBaseEnUso);
            EXPECT_TRUE(e.descripcion().contains(QStringLiteral("usada por otro")));
        }
    }
    UsoExclusivo uso(datos);
    EXPECT_EQ(numeroDeError([&] { UsoExclusivo otro(datos); }), kErrorBaseEnUso);
}

TEST_F(ArchivoPrueba, CompactarConservaFilasYSeRechazaEnUso) {
    {
        Conexion abierta(cadena(datos));
        const QByteArray antes = contenido(datos);
        EXPECT_EQ(numeroDeError([&] { compactarBase(datos, copia); }), kErrorBaseEnUso);
        EXPECT_EQ(contenido(datos), antes);
        EXPECT_FALSE(QFile::exists(copia));
    }
    compactarBase(datos, copia);
    EXPECT_LT(QFile(copia).size(), QFile(datos).size());
    EXPECT_EQ(filas(copia), 250);
}

TEST_F(ArchivoPrueba, CompactarRecuperaLoQueSePuedeLeerDeUnArchivoDanado) {
    QFile f(datos);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(f.size() - 4096 * 3);
    f.write(QByteArray(4096, '\xff'));
    f.close();
    compactarBase(datos, copia);
    const int recuperadas = filas(copia);
    EXPECT_GT(recuperadas, 0);
    EXPECT_LE(recuperadas, 250);
}

TEST_F(ArchivoPrueba, ReemplazarDescartaElDiarioViejo) {
    compactarBase(datos, copia);
    {
        Conexion cn(cadena(copia));
        cn.ejecutar(QStringLiteral("DELETE FROM T WHERE id > 10"));
    }
    QFile diario(datos + QStringLiteral("-journal"));
    ASSERT_TRUE(diario.open(QIODevice::WriteOnly));
    diario.write(QByteArray(1024, '\x01'));
    diario.close();
    {
        Conexion abierta(cadena(datos));
        EXPECT_EQ(numeroDeError([&] { reemplazarBase(copia, datos); }), kErrorBaseEnUso);
    }
    reemplazarBase(copia, datos);
    EXPECT_FALSE(QFile::exists(datos + QStringLiteral("-journal")));
    EXPECT_EQ(filas(datos), 10);
}

} // namespace
