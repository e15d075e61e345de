#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "platform/error.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace Qt::StringLiterals;

QByteArray enteroLE(std::uint32_t valor, int ancho) {
    QByteArray bytes;
    for (int i = 0; i < ancho; ++i)
        bytes.append(static_cast<char>((valor >> (8 * i)) & 0xFF));
    return bytes;
}

QByteArray texto(const QByteArray& bytes, int ancho) {
    return bytes.leftJustified(ancho, ' ', true);
}

void poner(QByteArray& registro, int desplazamiento, const QByteArray& bytes) {
    registro.replace(desplazamiento, bytes.size(), bytes);
}

QString textoFijo(const QString& valor, int ancho) {
    return valor.leftJustified(ancho, u' ', true);
}

// A program folder of its own for each test, named through the environment.
class ArchivosEstacion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(carpeta_.isValid());
        qputenv("ORBELIA_PROGRAMA_CARPETA", QFile::encodeName(carpeta_.path()));
        core::registrosetup = {};
        core::registroruta = {};
    }
    void TearDown() override { qunsetenv("ORBELIA_PROGRAMA_CARPETA"); }

    QString archivo(const QString& nombre) const { return carpeta_.filePath(nombre); }
    QByteArray contenido(const QString& nombre) const {
        QFile f(archivo(nombre));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void escribir(const QString& nombre, const QByteArray& bytes) const {
        QFile f(archivo(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // What another program does: a few bytes changed in place.
    void cambiarEnSitio(const QString& nombre, int desplazamiento, const QByteArray& bytes) const {
        QFile f(archivo(nombre));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(desplazamiento);
        f.write(bytes);
    }

    QTemporaryDir carpeta_;
};

// Every field at its offset, with a distinct value, written by hand.
QByteArray setupAMano() {
    QByteArray r(337, '\0');
    for (int i = 0; i < 30; ++i)
        r[i] = static_cast<char>(i + 1);
    poner(r, 30, "\xA1\xA2\xA3\xA4");
    poner(r, 34, enteroLE(0x12345678, 4));
    poner(r, 38, enteroLE(static_cast<std::uint16_t>(-5), 2));
    poner(r, 40, enteroLE(0x0102, 2));
    poner(r, 42, enteroLE(1, 2));
    poner(r, 44, "abcdefghijklmno"); // fields 7 to 21
    poner(r, 59, enteroLE(3, 2));
    poner(r, 61, enteroLE(1, 2));
    poner(r, 63, enteroLE(12, 2));
    poner(r, 65, enteroLE(4, 2));
    poner(r, 67,
          texto("Impresora \xD1"
                "and\xFA \x80",
                250));
    poner(r, 317, enteroLE(1, 2));
    poner(r, 319, "10");
    poner(r, 321, enteroLE(2, 2));
    poner(r, 323, enteroLE(static_cast<std::uint16_t>(-1), 2));
    poner(r, 325, "0123456789AB"); // fields 32 to 43
    return r;
}

TEST_F(ArchivosEstacion, SetupSeLeeCampoPorCampoYSeEscribeIgual) {
    const QByteArray mano = setupAMano();
    ASSERT_EQ(mano.size(), 337);
    escribir(u"setup.dat"_s, mano);

    core::leersetup();
    const core::RegistroSetup& s = core::registrosetup;
    EXPECT_EQ(s.reservado1, mano.left(30));
    EXPECT_EQ(s.reservado2, QByteArray("\xA1\xA2\xA3\xA4"));
    EXPECT_EQ(s.idusuarioactivo, 0x12345678);
    EXPECT_EQ(s.intervaloagenda, -5);
    EXPECT_EQ(s.intervalochat, 0x0102);
    EXPECT_EQ(s.infoadicional, 1);
    EXPECT_EQ(s.avisowebvisto, u"a"_s);
    EXPECT_EQ(s.textolibremotivo, u"b"_s);
    EXPECT_EQ(s.seccionpaciente, u"c"_s);
    EXPECT_EQ(s.textolibreestudiosrealizados, u"h"_s);
    EXPECT_EQ(s.imprimirticketturno, u"k"_s);
    EXPECT_EQ(s.colorgraficaobstetrica, u"o"_s);
    EXPECT_EQ(s.sucursalagenda, 3);
    EXPECT_EQ(s.ordenmedicosagenda, 1);
    EXPECT_EQ(s.idsucursalactiva, 12);
    EXPECT_EQ(s.hojarecibo, 4);
    EXPECT_EQ(s.nombreimpresoraticket, textoFijo(u"Impresora Ñandú €"_s, 250));
    EXPECT_EQ(s.usarwhatsappweb, 1);
    EXPECT_EQ(s.avisowhatsappturno, u"1"_s);
    EXPECT_EQ(s.avisoemailturno, u"0"_s);
    EXPECT_EQ(s.sincronizarsolosucursal, 2);
    EXPECT_EQ(s.nosubirplantillaweb, -1);
    EXPECT_EQ(s.marcarausencias, u"0"_s);
    EXPECT_EQ(s.pausawhatsapp, u"1"_s);
    EXPECT_EQ(s.rezozozaduvoz, u"4"_s);
    EXPECT_EQ(s.rezozozadufilas, u"8"_s);
    EXPECT_EQ(s.rezozozaduvolumen, u"B"_s);

    EXPECT_EQ(s.aBytes(), mano);
}

TEST_F(ArchivosEstacion, RutaSeLeeCampoPorCampoYSeEscribeIgual) {
    QByteArray mano(492, '\0');
    poner(mano, 0, enteroLE(static_cast<std::uint16_t>(-1), 2));
    poner(mano, 2, texto("/srv/datos/", 250));
    poner(mano, 252, "\x01\x02\x03\x04");
    poner(mano, 256, "\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x10\x11\x12");
    poner(mano, 270, enteroLE(static_cast<std::uint16_t>(-1), 2));
    poner(mano, 272, texto("servidor", 50));
    poner(mano, 322, texto("INSTANCIA", 50));
    poner(mano, 372, texto("sesion", 50));
    poner(mano, 422, texto("clave", 50));
    poner(mano, 472, texto("Clinica", 20));
    escribir(u"ruta.dat"_s, mano);

    core::leerruta();
    const core::RegistroRuta& r = core::registroruta;
    EXPECT_EQ(r.pccliente, -1);
    EXPECT_EQ(r.rutabasered, textoFijo(u"/srv/datos/"_s, 250));
    EXPECT_EQ(r.reservado1, mano.mid(252, 4));
    EXPECT_EQ(r.reservado2, mano.mid(256, 14));
    EXPECT_EQ(r.sqlserveron, -1);
    EXPECT_EQ(r.equiposql, textoFijo(u"servidor"_s, 50));
    EXPECT_EQ(r.instanciasql, textoFijo(u"INSTANCIA"_s, 50));
    EXPECT_EQ(r.sesionsql, textoFijo(u"sesion"_s, 50));
    EXPECT_EQ(r.passwordsql, textoFijo(u"clave"_s, 50));
    EXPECT_EQ(r.basedatossql, textoFijo(u"Clinica"_s, 20));

    EXPECT_EQ(r.aBytes(), mano);
}

TEST_F(ArchivosEstacion, TextoSeRellenaConEspaciosYFueraDeWindows1252EsInterrogacion) {
    core::RegistroRuta r;
    r.equiposql = u"Año日"_s;
    r.basedatossql = u"una base de datos demasiado larga"_s;
    const QByteArray bytes = r.aBytes();
    ASSERT_EQ(bytes.size(), 492);
    EXPECT_EQ(bytes.mid(272, 50), texto("A\xF1o?", 50));
    EXPECT_EQ(bytes.mid(472, 20), QByteArray("una base de datos de"));
    EXPECT_EQ(bytes.mid(2, 250), QByteArray(250, '\0')) << "a field never set keeps its zeros";
}

TEST_F(ArchivosEstacion, SetupNuevoTieneLosValoresDeCreacion) {
    EXPECT_TRUE(core::crearsetup());

    QByteArray esperado(337, '\0');
    poner(esperado, 34, enteroLE(20, 4));
    poner(esperado, 38, enteroLE(30, 2));
    poner(esperado, 40, enteroLE(30, 2));
    EXPECT_EQ(contenido(u"setup.dat"_s), esperado);
    EXPECT_EQ(core::registrosetup.aBytes(), esperado);

    core::escribirsetup([](core::RegistroSetup& s) { s.idusuarioactivo = 7; });
    EXPECT_FALSE(core::crearsetup()) << "an existing file is kept";
    EXPECT_EQ(core::registrosetup.idusuarioactivo, 7);
    EXPECT_EQ(contenido(u"setup.dat"_s).mid(34, 4), enteroLE(7, 4));
}

TEST_F(ArchivosEstacion, SetupAusenteEsUnErrorAlLeer) {
    EXPECT_THROW(core::leersetup(), platform::Error);
    EXPECT_FALSE(QFile::exists(archivo(u"setup.dat"_s)));
}

TEST_F(ArchivosEstacion, LeerredCreaRutaEnBlancoSoloParaSuDueno) {
    core::dialectosql = 1;
    core::servidorsql = u"viejo"_s;
    core::basesql = u"otra"_s;

    core::leerred();

    QByteArray esperado(492, '\0');
    for (const auto& [desde, ancho] :
         {std::pair{2, 250}, {272, 50}, {322, 50}, {372, 50}, {422, 50}, {472, 20}})
        poner(esperado, desde, QByteArray(ancho, ' '));
    EXPECT_EQ(contenido(u"ruta.dat"_s), esperado);
    struct stat estado {};
    ASSERT_EQ(::stat(QFile::encodeName(archivo(u"ruta.dat"_s)).constData(), &estado), 0);
    EXPECT_EQ(estado.st_mode & 0777, 0600u);

    EXPECT_EQ(core::carpetadatos, carpeta_.path());
    EXPECT_EQ(core::rutabasedatos, carpeta_.path() + u"/Datos.mdb"_s);
    EXPECT_EQ(core::dialectosql, 0);
    EXPECT_EQ(core::servidorsql, QString());
    EXPECT_EQ(core::basesql, u"Datos"_s);
}

TEST_F(ArchivosEstacion, LeerredBlanqueaLosCamposQueEmpiezanConCeroYLosReescribe) {
    QByteArray mano(492, '\0');
    poner(mano, 252, "\x01\x02\x03\x04"); // reserved bytes go back as they were
    poner(mano, 270, enteroLE(static_cast<std::uint16_t>(-1), 2));
    poner(mano, 272, QByteArray("\0abc", 4));
    poner(mano, 422, texto("clave", 50));
    escribir(u"ruta.dat"_s, mano);

    core::leerred();

    QByteArray esperado = mano;
    for (const auto& [desde, ancho] : {std::pair{2, 250}, {272, 50}, {322, 50}, {372, 50}, {472, 20}})
        poner(esperado, desde, QByteArray(ancho, ' '));
    EXPECT_EQ(contenido(u"ruta.dat"_s), esperado);
    EXPECT_EQ(core::dialectosql, 1);
    EXPECT_EQ(core::servidorsql, QString());
    EXPECT_EQ(core::clavesql, u"clave"_s);
}

struct CasoRed {
    const char* nombre;
    std::int16_t pccliente;
    QString rutabasered;
    std::int16_t sqlserveron;
    QString equipo, instancia, sesion, clave, base;
    // Expected; an empty carpeta means the program folder
    QString carpetadatos;
    std::int16_t dialectosql;
    QString servidorsql, usuariosql, clavesql, basesql;
};

TEST_F(ArchivosEstacion, LeerredFijaLaUbicacionYElDialecto) {
    const std::vector<CasoRed> casos = {
        {"servidor en Jet", 0, u"/srv/datos"_s, 0, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}, u"Datos"_s},
        {"cliente sin carpeta", -1, {}, 0, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}, u"Datos"_s},
        {"cliente con separador final",
         -1,
         u"  /srv/datos/  "_s,
         0,
         {},
         {},
         {},
         {},
         {},
         u"/srv/datos"_s,
         0,
         {},
         {},
         {},
         u"Datos"_s},
        {"sqlserveron 1 es Jet", 0, {}, 1, u"srv"_s, {}, u"sa"_s, u"x"_s, {}, {}, 0, {}, {}, {}, u"Datos"_s},
        {"servidor local en blanco",
         0,
         {},
         -1,
         u"(local)"_s,
         {},
         {},
         {},
         {},
         {},
         1,
         u"(local)"_s,
         {},
         {},
         u"Datos"_s},
        {"servidor con instancia", -1, u"/srv/datos"_s, -1, u" srv "_s, u"SQLEXPRESS"_s, u"sa"_s, u" pw x "_s,
         u"Clinica"_s, u"/srv/datos"_s, 1, u"srv\\SQLEXPRESS"_s, u"sa"_s, u"pw x"_s, u"Clinica"_s},
    };
    for (const CasoRed& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        core::servidorsql = core::usuariosql = core::clavesql = u"de antes"_s;
        core::escribirruta([&](core::RegistroRuta& r) {
            r.pccliente = caso.pccliente;
            r.rutabasered = caso.rutabasered;
            r.sqlserveron = caso.sqlserveron;
            r.equiposql = caso.equipo;
            r.instanciasql = caso.instancia;
            r.sesionsql = caso.sesion;
            r.passwordsql = caso.clave;
            r.basedatossql = caso.base;
        });
        core::leerred();
        const QString carpeta = caso.carpetadatos.isEmpty() ? carpeta_.path() : caso.carpetadatos;
        EXPECT_EQ(core::carpetadatos, carpeta);
        EXPECT_EQ(core::rutabasedatos, carpeta + u"/Datos.mdb"_s);
        EXPECT_EQ(core::dialectosql, caso.dialectosql);
        EXPECT_EQ(core::servidorsql, caso.servidorsql);
        EXPECT_EQ(core::usuariosql, caso.usuariosql);
        EXPECT_EQ(core::clavesql, caso.clavesql);
        EXPECT_EQ(core::basesql, caso.basesql);
    }
}

TEST_F(ArchivosEstacion, ModoclienteNiReparaNiCreaElArchivo) {
    EXPECT_FALSE(core::modocliente());
    EXPECT_FALSE(QFile::exists(archivo(u"ruta.dat"_s)));

    QByteArray mano(492, '\0');
    poner(mano, 0, enteroLE(static_cast<std::uint16_t>(-1), 2));
    escribir(u"ruta.dat"_s, mano);
    EXPECT_TRUE(core::modocliente());
    EXPECT_EQ(contenido(u"ruta.dat"_s), mano);

    cambiarEnSitio(u"ruta.dat"_s, 0, enteroLE(1, 2));
    EXPECT_FALSE(core::modocliente());
}

TEST_F(ArchivosEstacion, OtroProgramaEscribeEntreDosEscriturasYNoSePierde) {
    ASSERT_TRUE(core::crearsetup());
    core::escribirsetup([](core::RegistroSetup& s) { s.intervaloagenda = 60; });

    // The announcer sets its voice option while the main program holds its old copy.
    cambiarEnSitio(u"setup.dat"_s, 329, "1");
    core::escribirsetup([](core::RegistroSetup& s) { s.hojarecibo = 2; });

    const core::RegistroSetup leido = core::RegistroSetup::desdeBytes(contenido(u"setup.dat"_s));
    EXPECT_EQ(leido.intervaloagenda, 60);
    EXPECT_EQ(leido.hojarecibo, 2);
    EXPECT_EQ(leido.rezozozaduvoz, u"1"_s);
    EXPECT_EQ(leido.idusuarioactivo, 20);
}

TEST_F(ArchivosEstacion, DosProcesosQueEscribenALaVezNoPierdenCambios) {
    ASSERT_TRUE(core::crearsetup());
    constexpr int veces = 200;
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        for (int i = 0; i < veces; ++i)
            core::escribirsetup([](core::RegistroSetup& s) { ++s.sucursalagenda; });
        ::_exit(0);
    }
    for (int i = 0; i < veces; ++i)
        core::escribirsetup([](core::RegistroSetup& s) { ++s.ordenmedicosagenda; });
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);

    core::leersetup();
    EXPECT_EQ(core::registrosetup.sucursalagenda, veces);
    EXPECT_EQ(core::registrosetup.ordenmedicosagenda, veces);
    EXPECT_EQ(contenido(u"setup.dat"_s).size(), 337);
}

TEST_F(ArchivosEstacion, EscribirrutaCreaElArchivoSoloParaSuDueno) {
    core::escribirruta([](core::RegistroRuta& r) { r.passwordsql = u"secreta"_s; });
    struct stat estado {};
    ASSERT_EQ(::stat(QFile::encodeName(archivo(u"ruta.dat"_s)).constData(), &estado), 0);
    EXPECT_EQ(estado.st_mode & 0777, 0600u);
    EXPECT_EQ(contenido(u"ruta.dat"_s).size(), 492);
}

TEST_F(ArchivosEstacion, RutaprogramaSinEspaciosNiSeparadorFinal) {
    qputenv("ORBELIA_PROGRAMA_CARPETA", QFile::encodeName(u"  "_s + carpeta_.path() + u"/ "_s));
    EXPECT_EQ(core::rutaprograma(), carpeta_.path());
    EXPECT_EQ(core::rutasetup(), carpeta_.path() + u"/setup.dat"_s);
    EXPECT_EQ(core::rutaruta(), carpeta_.path() + u"/ruta.dat"_s);
}

} // namespace
