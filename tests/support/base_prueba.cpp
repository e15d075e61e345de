#include "support/base_prueba.h"

#include "platform/db/archivo_sqlite.h"

#include <cstdlib>

namespace prueba {

std::vector<MotorPrueba> motoresDePrueba() {
    std::vector<MotorPrueba> motores{MotorPrueba::Sqlite};
    if (std::getenv("ORBELIA_PG_HOST")) motores.push_back(MotorPrueba::Postgres);
    return motores;
}

void PrintTo(MotorPrueba motor, std::ostream* os) {
    *os << (motor == MotorPrueba::Sqlite ? "sqlite" : "postgres");
}

std::string nombreMotor(const ::testing::TestParamInfo<MotorPrueba>& info) {
    return ::testing::PrintToString(info.param);
}

QString baseActualizada() {
    return QStringLiteral(ORBELIA_BASE_ACTUALIZADA);
}

BaseDePrueba::BaseDePrueba(MotorPrueba motor) : motor_(motor) {
    crearVacia();
    conexion_.abrir(parametros_);
}

void BaseDePrueba::crearVacia() {
    if (motor_ == MotorPrueba::Sqlite) {
        const QString archivo = carpeta_.filePath(QStringLiteral("Datos.mdb"));
        platform::db::crearBaseVacia(archivo);
        parametros_ = platform::db::ParametrosConexion::jet(archivo, QStringLiteral("x"));
    } else {
        parametros_ = crearBasePostgres();
    }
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
