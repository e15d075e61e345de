#pragma once

#include "platform/db/conexion.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace prueba {

enum class MotorPrueba { Sqlite, Postgres };

// The engines every database test runs on: SQLite always; PostgreSQL when the test servers run
// (scripts/test.sh exports ORBELIA_PG_HOST). A server that was announced but cannot be reached
// fails the tests instead of skipping them.
std::vector<MotorPrueba> motoresDePrueba();
std::string nombreMotor(const ::testing::TestParamInfo<MotorPrueba>& info);

// A fresh, empty database on one engine, dropped when the object goes.
class BaseDePrueba {
public:
    explicit BaseDePrueba(MotorPrueba motor);
    ~BaseDePrueba();
    BaseDePrueba(const BaseDePrueba&) = delete;
    BaseDePrueba& operator=(const BaseDePrueba&) = delete;

    MotorPrueba motor() const { return motor_; }
    const QString& cadenaConexion() const { return cadena_; }
    platform::db::Conexion& conexion() { return conexion_; }
    // Runs statements separated by lines that hold only ";".
    void ejecutarGuion(const QString& guion);

private:
    MotorPrueba motor_;
    QTemporaryDir carpeta_;
    QString cadena_;
    QString basePostgres_;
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

// Test server hooks (servidor_postgres.cpp): a new database on the test server and its removal.
QString crearBasePostgres(); // returns the SQL Server-form connection text
void eliminarBasePostgres(const QString& cadenaConexion);
// Runs PostgreSQL text on that database through a connection of its own, outside the layer: to
// build what an earlier version of the system left.
void ejecutarEnPostgres(const QString& cadenaConexion, const QString& sql);

} // namespace prueba
