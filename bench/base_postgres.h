#pragma once

// A benchmark's own PostgreSQL database on the test server that ORBELIA_PG_HOST, ORBELIA_PG_PORT,
// ORBELIA_PG_USER and ORBELIA_PG_PASSWORD announce: created fresh, its tables made through the
// database layer and filled by statements sent straight to the server, dropped at the end.

#include "platform/db/conexion.h"

#include <QByteArray>
#include <QString>
#include <cstdlib>
#include <functional>
#include <libpq-fe.h>
#include <vector>

inline QString entornoServidor(const char* nombre) {
    return QString::fromLocal8Bit(std::getenv(nombre));
}

inline bool hayServidor() {
    return !entornoServidor("ORBELIA_PG_HOST").isEmpty();
}

inline platform::db::ParametrosConexion servidor(const QString& base) {
    return platform::db::ParametrosConexion::sqlServer(
        entornoServidor("ORBELIA_PG_HOST") + u'\\' + entornoServidor("ORBELIA_PG_PORT"), base,
        entornoServidor("ORBELIA_PG_USER"), entornoServidor("ORBELIA_PG_PASSWORD"));
}

struct BasePostgres {
    QString nombre;

    BasePostgres(const QString& base, const std::function<void(platform::db::Conexion&)>& crear,
                 const std::vector<QByteArray>& llenar)
        : nombre(base) {
        platform::db::Conexion maestra(servidor(QStringLiteral("master")));
        maestra.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS [%1]").arg(nombre));
        maestra.ejecutar(QStringLiteral("CREATE DATABASE [%1]").arg(nombre));
        {
            platform::db::Conexion cn(parametros());
            crear(cn);
        }
        const QByteArray host = entornoServidor("ORBELIA_PG_HOST").toUtf8(),
                         puerto = entornoServidor("ORBELIA_PG_PORT").toUtf8();
        const QByteArray usuario = entornoServidor("ORBELIA_PG_USER").toUtf8(),
                         clave = entornoServidor("ORBELIA_PG_PASSWORD").toUtf8(), base8 = nombre.toUtf8();
        const char* claves[] = {"host", "port", "user", "password", "dbname", nullptr};
        const char* valores[] = {host.constData(),  puerto.constData(), usuario.constData(),
                                 clave.constData(), base8.constData(),  nullptr};
        PGconn* crudo = PQconnectdbParams(claves, valores, 0);
        for (const QByteArray& sql : llenar)
            PQclear(PQexec(crudo, sql.constData()));
        PQfinish(crudo);
    }
    ~BasePostgres() {
        platform::db::Conexion maestra(servidor(QStringLiteral("master")));
        maestra.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS [%1]").arg(nombre));
    }
    BasePostgres(const BasePostgres&) = delete;
    BasePostgres& operator=(const BasePostgres&) = delete;

    platform::db::ParametrosConexion parametros() const { return servidor(nombre); }
};
