#include "support/base_prueba.h"

#include "platform/db/conexion.h"
#include "platform/error.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <cstdlib>
#include <libpq-fe.h>

namespace prueba {

namespace {

constexpr long kErrorServidor = 3146; // ODBC call failed

QString variable(const char* nombre) {
    return QString::fromLocal8Bit(std::getenv(nombre));
}

} // namespace

platform::db::ParametrosConexion parametrosServidor(const QString& base) {
    const QString puerto = variable("ORBELIA_PG_PORT");
    QString servidor = variable("ORBELIA_PG_HOST");
    if (!puerto.isEmpty()) servidor += u'\\' + puerto;
    return platform::db::ParametrosConexion::sqlServer(servidor, base, variable("ORBELIA_PG_USER"),
                                                       variable("ORBELIA_PG_PASSWORD"));
}

SesionServidor::SesionServidor(const QString& base) {
    const QByteArray nombre = base.toUtf8();
    const QByteArray host = variable("ORBELIA_PG_HOST").toUtf8(),
                     puerto = variable("ORBELIA_PG_PORT").toUtf8();
    const QByteArray usuario = variable("ORBELIA_PG_USER").toUtf8(),
                     clave = variable("ORBELIA_PG_PASSWORD").toUtf8();
    const char* claves[] = {"host", "port", "user", "password", "dbname", nullptr};
    const char* valores[] = {host.constData(),  puerto.constData(), usuario.constData(),
                             clave.constData(), nombre.constData(), nullptr};
    cn_ = PQconnectdbParams(claves, valores, 0);
    if (PQstatus(cn_) != CONNECTION_OK) {
        const QString error = QString::fromUtf8(PQerrorMessage(cn_));
        PQfinish(cn_);
        throw platform::Error(kErrorServidor, error);
    }
}

SesionServidor::~SesionServidor() {
    PQfinish(cn_);
}

QString SesionServidor::ejecutar(const QByteArray& sql) {
    PGresult* r = PQexec(cn_, sql.constData());
    const ExecStatusType estado = PQresultStatus(r);
    if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK) {
        const QString error = QString::fromUtf8(PQerrorMessage(cn_));
        PQclear(r);
        throw platform::Error(kErrorServidor, QString::fromUtf8(sql) + QStringLiteral(": ") + error);
    }
    const QString valor =
        PQntuples(r) > 0 && PQnfields(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
    PQclear(r);
    return valor;
}

QByteArray SesionServidor::identificador(const QString& nombre) {
    const QByteArray texto = nombre.toLower().toUtf8();
    char* citado = PQescapeIdentifier(cn_, texto.constData(), static_cast<size_t>(texto.size()));
    const QByteArray resultado(citado);
    PQfreemem(citado);
    return resultado;
}

platform::db::ParametrosConexion crearBasePostgres(const QString& plantilla) {
    const QString base = QStringLiteral("Prueba_%1_%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QRandomGenerator::global()->generate64(), 0, 36);
    if (plantilla.isEmpty()) {
        platform::db::Conexion maestra(parametrosServidor(QStringLiteral("master")));
        maestra.ejecutar(QStringLiteral("CREATE DATABASE [%1]").arg(base));
    } else {
        SesionServidor sesion;
        sesion.ejecutar("CREATE DATABASE " + sesion.identificador(base) + " TEMPLATE " +
                        sesion.identificador(plantilla));
    }
    return parametrosServidor(base);
}

void eliminarBasePostgres(const platform::db::ParametrosConexion& parametros) {
    const QString base = parametros.base;
    try {
        SesionServidor sesion;
        sesion.ejecutar("DROP DATABASE IF EXISTS " + sesion.identificador(base) + " WITH (FORCE)");
    } catch (const platform::Error&) {
        // a server that went away takes its databases with it
    }
}

void ejecutarEnPostgres(const platform::db::ParametrosConexion& parametros, const QString& sql) {
    SesionServidor sesion(parametros.base.toLower());
    sesion.ejecutar(sql.toUtf8());
}

} // namespace prueba
