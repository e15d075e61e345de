#include "platform/db/archivo_sqlite.h"
#include "platform/db/errores.h"
#include "platform/db/registros.h"
#include "support/definiciones_prueba.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform::db;
using prueba::numeroDeError;

namespace {

ParametrosConexion cadena(const QString& archivo) {
    return ParametrosConexion::jet(archivo, QStringLiteral("x"));
}

// Whether another process could lock the database's lock file now (shared or exclusive).
bool otroProcesoPuede(const QString& archivo, bool exclusivo) {
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        const int fd = ::open(QFile::encodeName(archivoBloqueo(archivo)).constData(), O_RDWR);
        ::_exit(fd >= 0 && ::flock(fd, (exclusivo ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0 ? 0 : 1);
    }
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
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
    EXPECT_FALSE(otroProcesoPuede(datos, false)); // another program or workstation is refused
}

// Within one process exclusive use nests, and the process's own connections work under it; when
// it ends they keep a shared lock, so that no other program takes the file from under them.
TEST_F(ArchivoPrueba, UsoExclusivoAnidadoYConexionesPropias) {
    std::optional<UsoExclusivo> uso(std::in_place, datos);
    {
        UsoExclusivo anidado(datos);
        compactarBase(datos, copia); // takes it again inside
    }
    Conexion propia(cadena(datos));
    EXPECT_EQ(Registros(propia, QStringLiteral("SELECT * FROM T")).cantidad(), 250);
    EXPECT_FALSE(otroProcesoPuede(datos, false));
    uso.reset();
    EXPECT_TRUE(otroProcesoPuede(datos, false));
    EXPECT_FALSE(otroProcesoPuede(datos, true));
    EXPECT_EQ(numeroDeError([&] { UsoExclusivo otro(datos); }),
              kErrorBaseEnUso); // its own connection holds it
    propia.cerrar();
    EXPECT_TRUE(otroProcesoPuede(datos, true));
}

// Whatever the umask, database files, their lock files and copies are closed to other accounts.
TEST_F(ArchivoPrueba, ArchivosSinAccesoParaOtros) {
    const mode_t anterior = ::umask(0);
    const QString nueva = carpeta.filePath(QStringLiteral("Nueva.mdb"));
    crearBaseVacia(nueva);
    { Conexion cn(cadena(nueva)); }
    const QString respaldo = carpeta.filePath(QStringLiteral("Backup Datos (202401011200).mdb"));
    copiarEnLinea(datos, respaldo);
    compactarBase(datos, copia);
    ::umask(anterior);
    for (const QString& archivo : {nueva, archivoBloqueo(nueva), respaldo, copia, archivoBloqueo(datos)}) {
        struct stat estado {};
        ASSERT_EQ(::stat(QFile::encodeName(archivo).constData(), &estado), 0) << archivo.toStdString();
        EXPECT_EQ(estado.st_mode & 0007, 0u) << archivo.toStdString();
    }
}

// A compaction or a backup killed half-way leaves its copy and journal; the next run of the task,
// or the next exclusive use at start, takes them away, but never a copy still being written.
TEST_F(ArchivoPrueba, RestosDeTareasInterrumpidas) {
    const auto dejar = [](const QString& archivo) {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(3000, '\x07'));
    };
    const QString respaldo = carpeta.filePath(QStringLiteral("Backup Datos (202401011200).mdb.nuevo"));
    const QString enCurso = carpeta.filePath(QStringLiteral("Backup Datos (202401011300).mdb.nuevo"));
    for (const QString& archivo :
         {copia, copia + QStringLiteral("-journal"), datos + QStringLiteral(".nuevo"), respaldo,
          respaldo + QStringLiteral("-journal"), enCurso})
        dejar(archivo);
    const int escritor = ::open(QFile::encodeName(enCurso).constData(), O_RDONLY);
    ASSERT_EQ(::flock(escritor, LOCK_EX), 0);
    borrarRestos(datos);
    for (const QString& archivo :
         {copia, copia + QStringLiteral("-journal"), datos + QStringLiteral(".nuevo"), respaldo,
          respaldo + QStringLiteral("-journal")})
        EXPECT_FALSE(QFile::exists(archivo)) << archivo.toStdString();
    EXPECT_TRUE(QFile::exists(enCurso));
    ::close(escritor);
    dejar(respaldo);
    dejar(respaldo + QStringLiteral("-journal"));
    copiarEnLinea(datos, carpeta.filePath(QStringLiteral("Backup Datos (202401011400).mdb")));
    EXPECT_FALSE(QFile::exists(respaldo));
    EXPECT_FALSE(QFile::exists(respaldo + QStringLiteral("-journal")));
    EXPECT_FALSE(QFile::exists(enCurso));
    EXPECT_EQ(filas(carpeta.filePath(QStringLiteral("Backup Datos (202401011400).mdb"))), 250);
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
