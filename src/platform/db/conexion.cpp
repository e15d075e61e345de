#include "platform/db/conexion.h"

#include "platform/error.h"

namespace platform::db {

namespace {

// Error numbers of the layer itself, apart from the engines' own.
constexpr long kErrorConexionCerrada = 3704;

} // namespace

ParametrosConexion ParametrosConexion::jet(const QString& archivo, const QString& claveJet) {
    ParametrosConexion p;
    p.dialecto = Dialecto::Jet;
    p.archivo = archivo;
    p.claveJet = claveJet;
    return p;
}

ParametrosConexion ParametrosConexion::sqlServer(const QString& servidor, const QString& base,
                                                 const QString& usuario, const QString& clave) {
    ParametrosConexion p;
    p.dialecto = Dialecto::SqlServer;
    p.servidor = servidor;
    p.base = base;
    p.usuario = usuario;
    p.clave = clave;
    return p;
}

QString ParametrosConexion::cadena() const {
    if (dialecto == Dialecto::Jet)
        return QStringLiteral("Provider=%1; Jet OLEDB:Database Password=%2;Data Source=%3")
            .arg(valor(QStringLiteral("Provider")), claveJet, archivo);
    return QStringLiteral("Provider=%1; Initial Catalog=%2; Data Source=%3; User Id=%4; Password=%5")
        .arg(valor(QStringLiteral("Provider")), base, servidor, usuario, clave);
}

QString ParametrosConexion::valor(const QString& clave) const {
    const auto es = [&clave](const char* nombre) {
        return clave.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0;
    };
    const bool jet = dialecto == Dialecto::Jet;
    if (es("Provider")) return jet ? QStringLiteral("Microsoft.Jet.OLEDB.4.0") : QStringLiteral("SQLOLEDB");
    if (es("Data Source")) return jet ? archivo : servidor;
    if (es("Jet OLEDB:Database Password")) return jet ? claveJet : QString();
    if (jet) return {};
    if (es("Initial Catalog")) return base;
    if (es("User Id") || es("UID")) return usuario;
    if (es("Password") || es("PWD")) return this->clave;
    return {};
}

bool ParametrosConexion::tiene(const QString& clave) const {
    for (const char* nombre : {"Provider", "Data Source", "Jet OLEDB:Database Password"})
        if (clave.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0) return true;
    if (dialecto == Dialecto::Jet) return false;
    for (const char* nombre : {"Initial Catalog", "User Id", "UID", "Password", "PWD"})
        if (clave.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0) return true;
    return false;
}

void Conexion::abrir(const ParametrosConexion& parametros) {
    motor_ =
        parametros.dialecto == Dialecto::Jet ? crearMotorSqlite(parametros) : crearMotorPostgres(parametros);
    parametros_ = parametros;
}

void Conexion::cerrar() {
    motor_.reset();
}

std::shared_ptr<Motor> Conexion::motor() const {
    if (!motor_)
        throw Error(kErrorConexionCerrada,
                    QStringLiteral("La operación no está permitida si el objeto está cerrado."));
    return motor_;
}

Dialecto Conexion::dialecto() const {
    return motor()->dialecto();
}

long long Conexion::ejecutar(const QString& sql, const std::vector<Valor>& valores) {
    return motor()->ejecutar(sql, valores);
}

void Conexion::iniciarTransaccion() {
    motor()->iniciarTransaccion();
}
void Conexion::confirmarTransaccion() {
    motor()->confirmarTransaccion();
}
void Conexion::deshacerTransaccion() {
    motor()->deshacerTransaccion();
}
bool Conexion::enTransaccion() const {
    return motor_ && motor_->enTransaccion();
}
Catalogo& Conexion::catalogo() {
    return motor()->catalogo();
}

void enTransaccion(Conexion& conexion, const std::function<void()>& escrituras) {
    // Inside another one the writes join it: its owner commits them or rolls them back.
    if (conexion.enTransaccion()) {
        escrituras();
        return;
    }
    conexion.iniciarTransaccion();
    try {
        escrituras();
        conexion.confirmarTransaccion();
    } catch (...) {
        if (conexion.enTransaccion()) conexion.deshacerTransaccion();
        throw;
    }
}

} // namespace platform::db
