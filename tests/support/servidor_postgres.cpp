#include "support/base_prueba.h"

#include "platform/db/conexion.h"
#include "platform/error.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <cstdlib>
#include <libpq-fe.h>

namespace prueba {

namespace {

QString variable(const char* nombre) {
    return QString::fromLocal8Bit(std::getenv(nombre));
}

QString cadenaServidor(const QString& base) {
    const QString puerto = variable("ORBELIA_PG_PORT");
    QString servidor = variable("ORBELIA_PG_HOST");
    if (!puerto.isEmpty()) servidor += u'\\' + puerto;
    return QStringLiteral("Provider=SQLOLEDB; Initial Catalog=%1; Data Source=%2; User Id=%3; Password=%4")
        .arg(base, servidor, variable("ORBELIA_PG_USER"), variable("ORBELIA_PG_PASSWORD"));
}

} // namespace

QString crearBasePostgres() {
    const QString base = QStringLiteral("Prueba_%1_%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QRandomGenerator::global()->generate64(), 0, 36);
    platform::db::Conexion maestra(cadenaServidor(QStringLiteral("master")));
    maestra.ejecutar(QStringLiteral("CREATE DATABASE [%1]").arg(base));
    return cadenaServidor(base);
}

namespace {

// A plain libpq connection to one database of the test server, outside the layer.
PGconn* conectarDirecto(const QByteArray& base) {
    const QByteArray host = variable("ORBELIA_PG_HOST").toUtf8(),
                     puerto = variable("ORBELIA_PG_PORT").toUtf8();
    const QByteArray usuario = variable("ORBELIA_PG_USER").toUtf8(),
                     clave = variable("ORBELIA_PG_PASSWORD").toUtf8();
    const char* claves[] = {"host", "port", "user", "password", "dbname", nullptr};
    const char* valores[] = {host.constData(),  puerto.constData(), usuario.constData(),
                             clave.constData(), base.constData(),   nullptr};
    return PQconnectdbParams(claves, valores, 0);
}

QByteArray nombreBase(const QString& cadenaConexion) {
    const platform::db::ParametrosConexion parametros(cadenaConexion);
    return parametros.valor(QStringLiteral("Initial Catalog")).toLower().toUtf8();
}

} // namespace

void eliminarBasePostgres(const QString& cadenaConexion) {
    const QByteArray base = nombreBase(cadenaConexion);
    PGconn* cn = conectarDirecto("postgres");
    if (PQstatus(cn) == CONNECTION_OK) {
        char* nombre = PQescapeIdentifier(cn, base.constData(), static_cast<size_t>(base.size()));
        PQclear(PQexec(cn, (QByteArray("DROP DATABASE IF EXISTS ") + nombre + " WITH (FORCE)").constData()));
        PQfreemem(nombre);
    }
    PQfinish(cn);
}

void ejecutarEnPostgres(const QString& cadenaConexion, const QString& sql) {
    PGconn* cn = conectarDirecto(nombreBase(cadenaConexion));
    QString fallo;
    if (PQstatus(cn) != CONNECTION_OK) {
        fallo = QString::fromUtf8(PQerrorMessage(cn));
    } else {
        PGresult* r = PQexec(cn, sql.toUtf8().constData());
        if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK)
            fallo = QString::fromUtf8(PQresultErrorMessage(r));
        PQclear(r);
    }
    PQfinish(cn);
    if (!fallo.isEmpty()) throw platform::Error(-1, fallo);
}

} // namespace prueba
