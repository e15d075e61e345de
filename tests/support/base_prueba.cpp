#include "support/base_prueba.h"

#include "platform/db/archivo_sqlite.h"

#include <cstdlib>

namespace prueba {

std::vector<MotorPrueba> motoresDePrueba() {
    std::vector<MotorPrueba> motores{MotorPrueba::Sqlite};
    if (std::getenv("ORBELIA_PG_HOST")) motores.push_back(MotorPrueba::Postgres);
    return motores;
}

std::string nombreMotor(const ::testing::TestParamInfo<MotorPrueba>& info) {
    return info.param == MotorPrueba::Sqlite ? "Sqlite" : "Postgres";
}

BaseDePrueba::BaseDePrueba(MotorPrueba motor) : motor_(motor) {
    if (motor == MotorPrueba::Sqlite) {
        const QString archivo = carpeta_.filePath(QStringLiteral("Datos.mdb"));
        platform::db::crearBaseVacia(archivo);
        parametros_ = platform::db::ParametrosConexion::jet(archivo, QStringLiteral("x"));
    } else {
        parametros_ = crearBasePostgres();
    }
    conexion_.abrir(parametros_);
}

BaseDePrueba::~BaseDePrueba() {
    conexion_.cerrar();
    if (motor_ == MotorPrueba::Postgres) eliminarBasePostgres(parametros_);
}

void BaseDePrueba::ejecutarGuion(const QString& guion) {
    QString sentencia;
    for (const QString& linea : guion.split(u'\n')) {
        if (linea.trimmed() == QLatin1String(";")) {
            if (!sentencia.trimmed().isEmpty()) conexion_.ejecutar(sentencia);
            sentencia.clear();
        } else {
            sentencia += linea + u'\n';
        }
    }
    if (!sentencia.trimmed().isEmpty()) conexion_.ejecutar(sentencia);
}

} // namespace prueba
