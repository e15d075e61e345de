#include "core/archivos_estacion.h"

#include "core/globales.h"
#include "platform/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>
#include <vector>

namespace core {
namespace {

constexpr long kErrorArchivoNoEncontrado = 53;
constexpr long kErrorPermisoDenegado = 70;
constexpr long kErrorAccesoArchivo = 75;

constexpr mode_t kPermisosSetup = 0660; // never open to other accounts, whatever the umask
constexpr mode_t kPermisosRuta = 0600;  // it holds the server password

// ---- Windows-1252 ----

// Bytes 0x80 to 0x9F; the five the code page leaves undefined keep their own code, so that any
// byte read is written back unchanged.
constexpr std::array<char16_t, 32> kWindows1252Altos = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar deWindows1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? QChar(kWindows1252Altos[byte - 0x80]) : QChar(byte);
}

char aWindows1252(QChar caracter) {
    const char16_t codigo = caracter.unicode();
    if (codigo < 0x80 || (codigo >= 0xA0 && codigo <= 0xFF)) return static_cast<char>(codigo);
    for (std::size_t i = 0; i < kWindows1252Altos.size(); ++i)
        if (kWindows1252Altos[i] == codigo) return static_cast<char>(0x80 + i);
    return '?';
}

// ---- Record layouts ----

template <typename R>
using Miembro = std::variant<std::int16_t R::*, std::int32_t R::*, QString R::*, QByteArray R::*>;

// One field of a record; fields follow one another without padding.
template <typename R> struct Campo {
    Miembro<R> miembro;
    int ancho;
};

template <typename... F> struct Visitante : F... { using F::operator()...; };

std::uint32_t leerLittleEndian(const char* p, int ancho) {
    std::uint32_t valor = 0;
    for (int i = ancho - 1; i >= 0; --i)
        valor = (valor << 8) | static_cast<unsigned char>(p[i]);
    return valor;
}

void escribirLittleEndian(QByteArray& destino, std::uint32_t valor, int ancho) {
    for (int i = 0; i < ancho; ++i)
        destino.append(static_cast<char>((valor >> (8 * i)) & 0xFF));
}

// `bytes` shorter than the record reads as zeros after its end, as a file never written does.
template <typename R> void desdeBytes(R& registro, const std::vector<Campo<R>>& campos, QByteArray bytes) {
    bytes = bytes.leftJustified(R::tamano, '\0', true);
    const char* p = bytes.constData();
    for (const Campo<R>& campo : campos) {
        std::visit(
            Visitante{
                [&](std::int16_t R::*m) { registro.*m = static_cast<std::int16_t>(leerLittleEndian(p, 2)); },
                [&](std::int32_t R::*m) { registro.*m = static_cast<std::int32_t>(leerLittleEndian(p, 4)); },
                [&](QString R::*m) {
                    QString& texto = registro.*m;
                    texto.resize(campo.ancho);
                    for (int i = 0; i < campo.ancho; ++i)
                        texto[i] = deWindows1252(static_cast<unsigned char>(p[i]));
                },
                [&](QByteArray R::*m) { registro.*m = QByteArray(p, campo.ancho); },
            },
            campo.miembro);
        p += campo.ancho;
    }
}

template <typename R> QByteArray aBytes(const R& registro, const std::vector<Campo<R>>& campos) {
    QByteArray bytes;
    bytes.reserve(R::tamano);
    for (const Campo<R>& campo : campos) {
        std::visit(
            Visitante{
                [&](std::int16_t R::*m) {
                    escribirLittleEndian(bytes, static_cast<std::uint16_t>(registro.*m), 2);
                },
                [&](std::int32_t R::*m) {
                    escribirLittleEndian(bytes, static_cast<std::uint32_t>(registro.*m), 4);
                },
                [&](QString R::*m) {
                    const QString& texto = registro.*m;
                    for (int i = 0; i < campo.ancho; ++i)
                        bytes.append(i < texto.size() ? aWindows1252(texto[i]) : ' ');
                },
                [&](QByteArray R::*m) { bytes.append((registro.*m).leftJustified(campo.ancho, '\0', true)); },
            },
            campo.miembro);
    }
    return bytes;
}

const std::vector<Campo<RegistroSetup>>& camposSetup() {
    using R = RegistroSetup;
    static const std::vector<Campo<R>> campos = {
        {&R::reservado1, 30},
        {&R::reservado2, 4},
        {&R::idusuarioactivo, 4},
        {&R::intervaloagenda, 2},
        {&R::intervalochat, 2},
        {&R::infoadicional, 2},
        {&R::avisowebvisto, 1},
        {&R::textolibremotivo, 1},
        {&R::seccionpaciente, 1},
        {&R::ocultarapartados, 1},
        {&R::textolibrediagnostico, 1},
        {&R::textolibretratamiento, 1},
        {&R::textolibreestudiossolicitados, 1},
        {&R::textolibreestudiosrealizados, 1},
        {&R::nuevocontrolantropo, 1},
        {&R::columnasdental, 1},
        {&R::imprimirticketturno, 1},
        {&R::lineagraficacrecimiento, 1},
        {&R::colorgraficacrecimiento, 1},
        {&R::lineagraficaobstetrica, 1},
        {&R::colorgraficaobstetrica, 1},
        {&R::sucursalagenda, 2},
        {&R::ordenmedicosagenda, 2},
        {&R::idsucursalactiva, 2},
        {&R::hojarecibo, 2},
        {&R::nombreimpresoraticket, 250},
        {&R::usarwhatsappweb, 2},
        {&R::avisowhatsappturno, 1},
        {&R::avisoemailturno, 1},
        {&R::sincronizarsolosucursal, 2},
        {&R::nosubirplantillaweb, 2},
        {&R::marcarausencias, 1},
        {&R::pausawhatsapp, 1},
        {&R::ocultarturnosocupados, 1},
        {&R::ocultaragendassinturnos, 1},
        {&R::rezozozaduvoz, 1},
        {&R::rezozozadufondo, 1},
        {&R::rezozozadutamanoletra, 1},
        {&R::rezozozaducolorletra, 1},
        {&R::rezozozadufilas, 1},
        {&R::rezozozadupantallaocupada, 1},
        {&R::rezozozaduiniciarllamador, 1},
        {&R::rezozozaduvolumen, 1},
    };
    return campos;
}

const std::vector<Campo<RegistroRuta>>& camposRuta() {
    using R = RegistroRuta;
    static const std::vector<Campo<R>> campos = {
        {&R::pccliente, 2},    {&R::rutabasered, 250}, {&R::reservado1, 4},    {&R::reservado2, 14},
        {&R::sqlserveron, 2},  {&R::equiposql, 50},    {&R::instanciasql, 50}, {&R::sesionsql, 50},
        {&R::passwordsql, 50}, {&R::basedatossql, 20},
    };
    return campos;
}

// ---- Files ----

[[noreturn]] void lanzarErrorArchivo(const QString& ruta, int codigo) {
    const QString nativa = QDir::toNativeSeparators(ruta);
    switch (codigo) {
    case ENOENT:
    case ENOTDIR:
        throw platform::Error(kErrorArchivoNoEncontrado,
                              QStringLiteral("No se encontró el archivo: %1").arg(nativa));
    case EACCES:
    case EPERM:
    case EROFS:
        throw platform::Error(kErrorPermisoDenegado, QStringLiteral("Permiso denegado: %1").arg(nativa));
    default:
        throw platform::Error(kErrorAccesoArchivo,
                              QStringLiteral("Error de acceso a la ruta o el archivo: %1 (%2)")
                                  .arg(nativa, QString::fromLocal8Bit(std::strerror(codigo))));
    }
}

// A workstation file opened and locked for the life of the object: shared to read, exclusive to
// write. A file missing when opened to read is no error here: it reads as zeros.
class ArchivoBloqueado {
public:
    enum class Modo { Leer, Escribir };

    ArchivoBloqueado(const QString& ruta, Modo modo, mode_t permisos = 0) : ruta_(ruta) {
        const QByteArray nombre = QFile::encodeName(ruta);
        fd_ = modo == Modo::Leer ? ::open(nombre.constData(), O_RDONLY | O_CLOEXEC)
                                 : ::open(nombre.constData(), O_RDWR | O_CREAT | O_CLOEXEC, permisos);
        if (fd_ < 0) {
            if (modo == Modo::Leer && errno == ENOENT) return;
            lanzarErrorArchivo(ruta_, errno);
        }
        if (modo == Modo::Escribir) restringir(permisos);
        int resultado;
        do
            resultado = ::flock(fd_, modo == Modo::Leer ? LOCK_SH : LOCK_EX);
        while (resultado < 0 && errno == EINTR);
        if (resultado < 0) fallar();
    }
    ~ArchivoBloqueado() {
        if (fd_ >= 0) ::close(fd_); // releases the lock
    }
    ArchivoBloqueado(const ArchivoBloqueado&) = delete;
    ArchivoBloqueado& operator=(const ArchivoBloqueado&) = delete;

    bool existe() const { return fd_ >= 0; }

    // The first `tamano` bytes; fewer when the file is shorter.
    QByteArray leer(int tamano) const {
        QByteArray bytes(tamano, '\0');
        qsizetype leidos = 0;
        while (existe() && leidos < tamano) {
            const ssize_t n = ::pread(fd_, bytes.data() + leidos, tamano - leidos, leidos);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) fallar();
            if (n == 0) break;
            leidos += n;
        }
        bytes.truncate(leidos);
        return bytes;
    }

    // The record in place at the start, in one write; bytes after it stay as they are.
    void escribir(const QByteArray& bytes) const {
        ssize_t n;
        do
            n = ::pwrite(fd_, bytes.constData(), bytes.size(), 0);
        while (n < 0 && errno == EINTR);
        if (n < 0) fallar();
        if (n != bytes.size()) lanzarErrorArchivo(ruta_, EIO);
    }

private:
    [[noreturn]] void fallar() const { lanzarErrorArchivo(ruta_, errno); }

    // A written file keeps no access beyond `limite`, whatever the umask made of it or it had
    // before; a file of another account is left as it is.
    void restringir(mode_t limite) const {
        struct stat estado {};
        if (::fstat(fd_, &estado) != 0 || estado.st_uid != ::geteuid()) return;
        const mode_t actual = estado.st_mode & 07777;
        const mode_t deseado = estado.st_size == 0 ? limite : (actual & limite);
        if (deseado != actual) ::fchmod(fd_, deseado);
    }

    QString ruta_;
    int fd_ = -1;
};

template <typename R> R leerRegistro(const ArchivoBloqueado& archivo) {
    return R::desdeBytes(archivo.leer(R::tamano));
}

// Read, change and write under one exclusive lock. `cambio` returns false to leave the file as is.
template <typename R>
R cambiarRegistro(const QString& ruta, mode_t permisos, const std::function<bool(R&, bool vacio)>& cambio) {
    const ArchivoBloqueado archivo(ruta, ArchivoBloqueado::Modo::Escribir, permisos);
    const QByteArray bytes = archivo.leer(R::tamano);
    R registro = R::desdeBytes(bytes);
    if (cambio(registro, bytes.isEmpty())) archivo.escribir(registro.aBytes());
    return registro;
}

QString sinSeparadorFinal(QString carpeta) {
    if (carpeta.endsWith(u'/') || carpeta.endsWith(u'\\')) carpeta.chop(1);
    return carpeta;
}

bool blanquearSiEmpiezaConCero(QString& campo) {
    if (campo.isEmpty() || campo.front() != QChar(0)) return false;
    campo.fill(u' ');
    return true;
}

QString carpetaDeDatos(const RegistroRuta& ruta) {
    const QString servidor = recortarespacios(ruta.rutabasered);
    if (ruta.pccliente == -1 && !servidor.isEmpty()) return sinSeparadorFinal(servidor);
    return rutaprograma();
}

void fijarServidorSql(const RegistroRuta& ruta) {
    dialectosql = 1;
    const QString equipo = recortarespacios(ruta.equiposql);
    const QString instancia = recortarespacios(ruta.instanciasql);
    if (!equipo.isEmpty()) servidorsql = instancia.isEmpty() ? equipo : equipo + u'\\' + instancia;
    const auto siNoVacio = [](const QString& campo, QString& destino) {
        if (const QString valor = recortarespacios(campo); !valor.isEmpty()) destino = valor;
    };
    siNoVacio(ruta.sesionsql, usuariosql);
    siNoVacio(ruta.passwordsql, clavesql);
    siNoVacio(ruta.basedatossql, basesql);
}

} // namespace

RegistroSetup::RegistroSetup() {
    core::desdeBytes(*this, camposSetup(), {});
}

RegistroSetup RegistroSetup::alCrear() {
    RegistroSetup registro;
    registro.idusuarioactivo = 20;
    registro.intervaloagenda = 30;
    registro.intervalochat = 30;
    registro.infoadicional = 0;
    return registro;
}

RegistroSetup RegistroSetup::desdeBytes(const QByteArray& bytes) {
    RegistroSetup registro;
    core::desdeBytes(registro, camposSetup(), bytes);
    return registro;
}

QByteArray RegistroSetup::aBytes() const {
    return core::aBytes(*this, camposSetup());
}

RegistroRuta::RegistroRuta() {
    core::desdeBytes(*this, camposRuta(), {});
}

RegistroRuta RegistroRuta::desdeBytes(const QByteArray& bytes) {
    RegistroRuta registro;
    core::desdeBytes(registro, camposRuta(), bytes);
    return registro;
}

QByteArray RegistroRuta::aBytes() const {
    return core::aBytes(*this, camposRuta());
}

QString recortarespacios(const QString& texto) {
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    while (inicio < fin && texto[inicio] == u' ')
        ++inicio;
    while (fin > inicio && texto[fin - 1] == u' ')
        --fin;
    return texto.sliced(inicio, fin - inicio);
}

QString rutaprograma() {
    QString carpeta = qEnvironmentVariable("ORBELIA_PROGRAMA_CARPETA");
    if (carpeta.isEmpty()) carpeta = QCoreApplication::applicationDirPath();
    return sinSeparadorFinal(recortarespacios(carpeta));
}

QString rutasetup() {
    return rutaprograma() + QStringLiteral("/setup.dat");
}

QString rutaruta() {
    return rutaprograma() + QStringLiteral("/ruta.dat");
}

void leerruta() {
    const ArchivoBloqueado archivo(rutaruta(), ArchivoBloqueado::Modo::Leer);
    registroruta = leerRegistro<RegistroRuta>(archivo);
}

void leersetup() {
    const QString ruta = rutasetup();
    const ArchivoBloqueado archivo(ruta, ArchivoBloqueado::Modo::Leer);
    if (!archivo.existe()) lanzarErrorArchivo(ruta, ENOENT);
    registrosetup = leerRegistro<RegistroSetup>(archivo);
}

bool modocliente() {
    leerruta();
    return registroruta.pccliente == -1;
}

void leerred() {
    // Every database check reads the file: it is written only when a field is mended (or it is new).
    registroruta =
        cambiarRegistro<RegistroRuta>(rutaruta(), kPermisosRuta, [](RegistroRuta& ruta, bool vacio) {
            bool mendado = vacio;
            for (QString* campo : {&ruta.rutabasered, &ruta.equiposql, &ruta.instanciasql, &ruta.sesionsql,
                                   &ruta.passwordsql, &ruta.basedatossql})
                mendado = blanquearSiEmpiezaConCero(*campo) || mendado;
            return mendado;
        });
    const RegistroRuta& ruta = registroruta;
    carpetadatos = carpetaDeDatos(ruta);
    rutabasedatos = carpetadatos + QStringLiteral("/Datos.mdb");
    dialectosql = 0;
    servidorsql.clear();
    usuariosql.clear();
    clavesql.clear();
    basesql = QStringLiteral("Datos");
    if (ruta.sqlserveron == -1) fijarServidorSql(ruta);
}

bool crearsetup() {
    bool creado = false;
    registrosetup = cambiarRegistro<RegistroSetup>(rutasetup(), kPermisosSetup,
                                                   [&creado](RegistroSetup& registro, bool vacio) {
                                                       if (vacio) registro = RegistroSetup::alCrear();
                                                       creado = vacio;
                                                       return vacio;
                                                   });
    return creado;
}

void escribirsetup(const std::function<void(RegistroSetup&)>& cambio) {
    registrosetup =
        cambiarRegistro<RegistroSetup>(rutasetup(), kPermisosSetup, [&](RegistroSetup& registro, bool) {
            cambio(registro);
            return true;
        });
}

void escribirruta(const std::function<void(RegistroRuta&)>& cambio) {
    registroruta =
        cambiarRegistro<RegistroRuta>(rutaruta(), kPermisosRuta, [&](RegistroRuta& registro, bool) {
            cambio(registro);
            return true;
        });
}

} // namespace core
