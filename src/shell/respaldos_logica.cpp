#include "shell/respaldos_logica.h"

#include "core/copia.h"
#include "core/globales.h"
#include "platform/db/archivo_sqlite.h"
#include "platform/db/motor.h"
#include "platform/db/registros.h"
#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QVersionNumber>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace shell::respaldos {

namespace {

using platform::Error;

constexpr long kErrorVolcado = -2147467259; // the number of a failure on the server's side
const QString kArchivoVolcado = QStringLiteral("Datos.bak");
constexpr mode_t kPermisosVolcado = 0640;

// The dump tool on the PATH, else the newest one of the installed server versions.
QString programaVolcado() {
    const QString enRuta = QStandardPaths::findExecutable(QStringLiteral("pg_dump"));
    if (!enRuta.isEmpty()) return enRuta;
    const QDir versiones(QStringLiteral("/usr/lib/postgresql"));
    QStringList nombres = versiones.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(nombres.begin(), nombres.end(), [](const QString& a, const QString& b) {
        return QVersionNumber::fromString(a) > QVersionNumber::fromString(b);
    });
    for (const QString& version : nombres) {
        const QString programa = versiones.filePath(version + QStringLiteral("/bin/pg_dump"));
        if (QFileInfo(programa).isExecutable()) return programa;
    }
    return QStringLiteral("pg_dump");
}

// The values the program's own connection does not set are left to the environment, as libpq
// does for that connection.
void ponerSiHay(QProcessEnvironment& entorno, const char* variable, const QString& valor) {
    if (!valor.isEmpty()) entorno.insert(QString::fromLatin1(variable), valor);
}

QString salidaDe(QProcess& proceso) {
    return QString::fromLocal8Bit(proceso.readAllStandardError()).trimmed();
}

void correr(const OrdenVolcado& orden) {
    QProcess proceso;
    proceso.setProcessEnvironment(orden.entorno);
    proceso.setProcessChannelMode(QProcess::SeparateChannels);
    proceso.setStandardInputFile(QProcess::nullDevice());
    proceso.start(orden.programa, orden.argumentos);
    if (!proceso.waitForStarted(-1))
        throw Error(kErrorVolcado,
                    QStringLiteral("No se pudo ejecutar %1: %2").arg(orden.programa, proceso.errorString()));
    proceso.waitForFinished(-1);
    if (proceso.exitStatus() != QProcess::NormalExit || proceso.exitCode() != 0) {
        QString detalle = salidaDe(proceso);
        if (detalle.isEmpty()) detalle = proceso.errorString();
        throw Error(kErrorVolcado, QStringLiteral("La copia de la base de datos falló: %1").arg(detalle));
    }
}

void reemplazarArchivo(const QString& nuevo, const QString& destino) {
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(nuevo).toStdString(), QFile::encodeName(destino).toStdString(),
                            error);
    if (!error) return;
    QFile::remove(nuevo);
    throw Error(kErrorVolcado, QStringLiteral("No se pudo escribir %1: %2")
                                   .arg(destino, QString::fromLocal8Bit(error.message().c_str())));
}

} // namespace

QString nombreRespaldo(const QDateTime& momento) {
    return QStringLiteral("Backup Datos (") + momento.toString(QStringLiteral("yyyyMMddHHmm")) +
           QStringLiteral(").mdb");
}

QStringList listarRespaldos(const QString& carpeta) {
    QStringList nombres;
    for (const QString& nombre : QDir(carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name))
        if (core::esRespaldoAutomatico(nombre)) nombres << nombre;
    nombres.sort(Qt::CaseSensitive);
    return nombres;
}

QString respaldarBase(const QString& carpeta, const QDateTime& momento) {
    const QString nuevo = nombreRespaldo(momento);
    platform::db::copiarEnLinea(carpeta + QStringLiteral("/Datos.mdb"), carpeta + u'/' + nuevo);
    // A clock set back may give the new copy an older name than others: it is kept all the same.
    QStringList otras = listarRespaldos(carpeta);
    otras.removeAll(nuevo);
    for (qsizetype i = 0; i + kCopiasConservadas - 1 < otras.size(); ++i)
        QFile::remove(carpeta + u'/' + otras[i]);
    return nuevo;
}

bool tieneLaBase(const core::RegistroRuta& ruta) {
    return ruta.pccliente != -1 || core::recortarespacios(ruta.rutabasered).isEmpty();
}

bool backupAutomatico() {
    platform::db::Registros rs(core::conexion, QStringLiteral("SELECT hacerbackupautomatico FROM [Config]"));
    rs.moverUltimo();
    const platform::db::Valor valor = rs.valor("hacerbackupautomatico");
    return valor.esNumero() && valor.aDoble() == 1;
}

OrdenVolcado ordenVolcado(const QString& archivo) {
    OrdenVolcado orden{programaVolcado(),
                       {QStringLiteral("--format=custom"), QStringLiteral("--no-password"),
                        QStringLiteral("--file=") + archivo},
                       QProcessEnvironment::systemEnvironment()};
    const auto [host, puerto] = platform::db::servidorYPuerto(core::servidorsql);
    ponerSiHay(orden.entorno, "PGHOST", host);
    ponerSiHay(orden.entorno, "PGPORT", puerto);
    ponerSiHay(orden.entorno, "PGUSER", core::usuariosql);
    ponerSiHay(orden.entorno, "PGPASSWORD", core::clavesql);
    // Catalogue names are folded to lower case on the server, as the connection folds them.
    orden.entorno.insert(QStringLiteral("PGDATABASE"), core::basesql.toLower());
    orden.entorno.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("10"));
    return orden;
}

void volcarBase(const QString& carpeta) {
    const QString destino = carpeta + u'/' + kArchivoVolcado;
    const QString nuevo = destino + QStringLiteral(".nuevo");
    QFile::remove(nuevo);
    try {
        // A full dump of the clinic's data: made readable by the owner and the group only before a
        // byte is written, whatever the umask; the dump tool writes into it keeping that mode.
        const QByteArray ruta = QFile::encodeName(nuevo);
        const int archivo =
            ::open(ruta.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kPermisosVolcado);
        if (archivo < 0 || ::fchmod(archivo, kPermisosVolcado) != 0) {
            if (archivo >= 0) ::close(archivo);
            throw Error(kErrorVolcado, QStringLiteral("No se pudo escribir %1: %2")
                                           .arg(nuevo, QString::fromLocal8Bit(std::strerror(errno))));
        }
        ::close(archivo);
        correr(ordenVolcado(nuevo));
    } catch (const Error&) {
        QFile::remove(nuevo);
        throw;
    }
    reemplazarArchivo(nuevo, destino);
}

QString carpetaRespaldoSalida() {
    return QDir::homePath() + QStringLiteral("/BackupSQL-Orbelia");
}

} // namespace shell::respaldos
