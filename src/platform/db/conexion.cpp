#include "platform/db/conexion.h"

#include "platform/error.h"

namespace platform::db {

namespace {

// Error numbers of the layer itself, apart from the engines' own.
constexpr long kErrorConexionCerrada = 3704;
constexpr long kErrorProveedor = 3706;

} // namespace

ParametrosConexion::ParametrosConexion(const QString& cadena) {
    for (const QString& parte : cadena.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype igual = parte.indexOf(u'=');
        if (igual < 0) continue;
        pares_.emplace_back(parte.left(igual).trimmed(), parte.mid(igual + 1).trimmed());
    }
}

QString ParametrosConexion::valor(const QString& clave) const {
    for (const auto& [k, v] : pares_)
        if (k.compare(clave, Qt::CaseInsensitive) == 0) return v;
    return {};
}

bool ParametrosConexion::tiene(const QString& clave) const {
    for (const auto& par : pares_)
        if (par.first.compare(clave, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void Conexion::abrir(const QString& cadena) {
    const ParametrosConexion parametros(cadena);
    const QString proveedor = parametros.valor(QStringLiteral("Provider"));
    if (proveedor.startsWith(QLatin1String("Microsoft.Jet.OLEDB"), Qt::CaseInsensitive))
        motor_ = crearMotorSqlite(parametros);
    else if (proveedor.compare(QLatin1String("SQLOLEDB"), Qt::CaseInsensitive) == 0)
        motor_ = crearMotorPostgres(parametros);
    else
        throw Error(kErrorProveedor,
                    QStringLiteral("No se encontró el proveedor especificado: \"%1\".").arg(proveedor));
}

void Conexion::cerrar() { motor_.reset(); }

std::shared_ptr<Motor> Conexion::motor() const {
    if (!motor_)
        throw Error(kErrorConexionCerrada,
                    QStringLiteral("La operación no está permitida si el objeto está cerrado."));
    return motor_;
}

Dialecto Conexion::dialecto() const { return motor()->dialecto(); }

long long Conexion::ejecutar(const QString& sql, const std::vector<Valor>& valores) {
    return motor()->ejecutar(sql, valores);
}

void Conexion::iniciarTransaccion() { motor()->iniciarTransaccion(); }
void Conexion::confirmarTransaccion() { motor()->confirmarTransaccion(); }
void Conexion::deshacerTransaccion() { motor()->deshacerTransaccion(); }
bool Conexion::enTransaccion() const { return motor_ && motor_->enTransaccion(); }
Catalogo& Conexion::catalogo() { return motor()->catalogo(); }

} // namespace platform::db
