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

} // namespace

platform::db::ParametrosConexion parametrosServidor(const QString& base) {
    const QString puerto = variable("ORBELIA_PG_PORT");
    QString servidor = variable("ORBELIA_PG_HOST");
    if (!puerto.isEmpty()) servidor += u'\\' + puerto;
    return platform::db::ParametrosConexion::sqlServer(servidor, base, variable("ORBELIA_PG_USER"),
                                                       variable("ORBELIA_PG_PASSWORD"));
}

platform::db::ParametrosConexion crearBasePostgres() {
    const QString base = QStringLiteral("Prueba_%1_%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QRandomGenerator::global()->generate64(), 0, 36);
    platform::db::Conexion maestra(parametrosServidor(QStringLiteral("master")));
    maestra.ejecutar(QStringLiteral("CREATE DATABASE [%1]").arg(base));
    return parametrosServidor(base);
}

void eliminarBasePostgres(const platform::db::ParametrosConexion& parametros) {
    const QByteArray base = parametros.base.toLower().toUtf8();
    const QByteArray host = variable("ORBELIA_PG_HOST").toUtf8(),
                     puerto = variable("ORBELIA_PG_PORT").toUtf8();
    const QByteArray usuario = variable("ORBELIA_PG_USER").toUtf8(),
                     clave = variable("ORBELIA_PG_PASSWORD").toUtf8();
    const char* claves[] = {"host", "port", "user", "password", "dbname", nullptr};
    const char* valores[] = {host.constData(),  puerto.constData(), usuario.constData(),
                             clave.constData(), "postgres",         nullptr};
    PGconn* cn = PQconnectdbParams(claves, valores, 0);
    if (PQstatus(cn) == CONNECTION_OK) {
        char* nombre = PQescapeIdentifier(cn, base.constData(), static_cast<size_t>(base.size()));
        PQclear(PQexec(cn, (QByteArray("DROP DATABASE IF EXISTS ") + nombre + " WITH (FORCE)").constData()));
        PQfreemem(nombre);
    }
    PQfinish(cn);
}

} // namespace prueba
