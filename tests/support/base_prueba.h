#pragma once

#include "platform/db/conexion.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

struct pg_conn; // libpq

namespace prueba {

enum class MotorPrueba { Sqlite, Postgres };
// "sqlite" or "postgres", in failure messages and test names.
void PrintTo(MotorPrueba motor, std::ostream* os);

// What a new test database holds: nothing, or every table at the current schema.
enum class EsquemaPrueba { Vacio, Actual };

// The empty template brought to the current schema by the upgrade chain, made once per build.
QString baseActualizada();

// The engines every database test runs on: SQLite always; PostgreSQL when the test servers run
// (scripts/test.sh exports ORBELIA_PG_HOST). A server that was announced but cannot be reached
// fails the tests instead of skipping them.
std::vector<MotorPrueba> motoresDePrueba();
std::string nombreMotor(const ::testing::TestParamInfo<MotorPrueba>& info);

// A fresh database on one engine, dropped when the object goes.
class BaseDePrueba {
public:
    explicit BaseDePrueba(MotorPrueba motor);
    // At the current schema: a copy of baseActualizada(), or on the server a copy of a database made
    // from it once per test run (base_actual.cpp, library test_support_actual).
    BaseDePrueba(MotorPrueba motor, EsquemaPrueba esquema);
    ~BaseDePrueba();
    BaseDePrueba(const BaseDePrueba&) = delete;
    BaseDePrueba& operator=(const BaseDePrueba&) = delete;

    MotorPrueba motor() const { return motor_; }
    const platform::db::ParametrosConexion& parametros() const { return parametros_; }
    platform::db::Conexion& conexion() { return conexion_; }
    // Runs statements separated by lines that hold only ";".
    void ejecutarGuion(const QString& guion);

private:
    void crearVacia();

    MotorPrueba motor_;
    QTemporaryDir carpeta_;
    platform::db::ParametrosConexion parametros_;
    platform::db::Conexion conexion_;
};

// Base of the parameterised database tests: `base()` is a fresh database on the test's engine.
class PruebaConBase : public ::testing::TestWithParam<MotorPrueba> {
protected:
    void SetUp() override { base_ = std::make_unique<BaseDePrueba>(GetParam()); }
    void TearDown() override { base_.reset(); }
    BaseDePrueba& base() { return *base_; }
    platform::db::Conexion& cn() { return base_->conexion(); }
    bool esJet() const { return GetParam() == MotorPrueba::Sqlite; }

private:
    std::unique_ptr<BaseDePrueba> base_;
};

// Test server hooks (servidor_postgres.cpp): a new database on the test server, empty or a copy of
// `plantilla`, and its removal.
platform::db::ParametrosConexion crearBasePostgres(const QString& plantilla = {});
void eliminarBasePostgres(const platform::db::ParametrosConexion& parametros);
// The test server's parameters on database `base`.
platform::db::ParametrosConexion parametrosServidor(const QString& base);
// Runs PostgreSQL text on that database through a connection of its own, outside the layer: to
// build what an earlier version of the system left.
void ejecutarEnPostgres(const platform::db::ParametrosConexion& parametros, const QString& sql);

// A session on one database of the test server (its maintenance database unless named), for what the
// connection layer does not say.
class SesionServidor {
public:
    explicit SesionServidor(const QString& base = QStringLiteral("postgres"));
    ~SesionServidor();
    SesionServidor(const SesionServidor&) = delete;
    SesionServidor& operator=(const SesionServidor&) = delete;

    // The first value of the result, empty when there is none; a failure throws.
    QString ejecutar(const QByteArray& sql);
    // A database or other name, quoted; in lower case, as the connection layer folds names.
    QByteArray identificador(const QString& nombre);

private:
    ::pg_conn* cn_;
};

} // namespace prueba
