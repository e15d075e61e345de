#include "core/usuarios_consultas.h"

#include "core/ajustes.h"
#include "core/globales.h"
#include "platform/db/registros.h"
#include "platform/error.h"

#include <optional>

namespace core {

namespace {

using platform::db::Registros;
using platform::db::Valor;

constexpr long kErrorUsoNulo = 94;

// Ids are numbers written as decimal digits: nothing from outside enters the statement.
std::optional<Valor> columna(std::int32_t id, const QString& nombre) {
    Registros rs(conexion,
                 QStringLiteral("SELECT id,%1 FROM [Lista Doctores] WHERE id = %2").arg(nombre).arg(id));
    if (rs.fin()) return std::nullopt;
    return rs.valor(nombre);
}

bool existe(std::int32_t id) {
    return !Registros(conexion, QStringLiteral("SELECT id FROM [Lista Doctores] WHERE id = %1").arg(id))
                .fin();
}

const Valor& sinNulo(const Valor& valor) {
    if (valor.esNulo()) throw platform::Error(kErrorUsoNulo, QStringLiteral("Uso no válido de Null"));
    return valor;
}

QString nombre(std::int32_t id, const QString& siFalta) {
    const auto valor = columna(id, QStringLiteral("NomDoc"));
    return valor ? sinNulo(*valor).aTexto() : siFalta;
}

QString textoOpcional(std::int32_t id, const QString& nombreColumna) {
    const auto valor = columna(id, nombreColumna);
    return valor && !valor->esNulo() ? valor->aTexto() : QString();
}

std::int64_t numeroDelActivo(const QString& nombreColumna, std::int64_t siFalta) {
    const auto valor = columna(usuarioactivo(), nombreColumna);
    return valor ? sinNulo(*valor).aEntero() : siFalta;
}

std::int16_t codigo(const QString& nombreColumna) {
    return static_cast<std::int16_t>(numeroDelActivo(nombreColumna, 0));
}

bool sino(const QString& nombreColumna, bool siFalta = false) {
    return numeroDelActivo(nombreColumna, siFalta ? -1 : 0) != 0;
}

} // namespace

QString nombreusuarioactivo() {
    return nombre(usuarioactivo(), {});
}
QString nombremedico(std::int32_t id) {
    return nombre(id, QStringLiteral("(Médico Sin Identificar)"));
}
QString especialidadmedico(std::int32_t id) {
    return textoOpcional(id, QStringLiteral("Especialidad"));
}
QString matriculamedico(std::int32_t id) {
    return textoOpcional(id, QStringLiteral("Matricula"));
}
QString dnimedico(std::int32_t id) {
    return textoOpcional(id, QStringLiteral("dnimedico"));
}

std::int16_t leertipoespecialidad() {
    return codigo(QStringLiteral("tipoespecialidadactiva"));
}
std::int16_t leerventanainicio() {
    return codigo(QStringLiteral("ventanainicio"));
}
bool leercie10() {
    return sino(QStringLiteral("cie10"), true);
}
bool permiteverotrasconsultas() {
    return sino(QStringLiteral("verotrasconsultas"));
}
bool permiteverotrasagendas() {
    return sino(QStringLiteral("accesoverotrasagendas"));
}
bool usafichareducida() {
    return sino(QStringLiteral("verfichareducida"));
}
bool ocultatelemail() {
    return sino(QStringLiteral("ocultartelemail"));
}
bool solopredefinido() {
    return sino(QStringLiteral("solopredefinido"));
}
bool usaestadisticareducida() {
    return sino(QStringLiteral("verestadisticareducida"));
}
std::int16_t permiteordeneshonorarios() {
    return codigo(QStringLiteral("accesoordeneshonorarios"));
}
std::int16_t permitesesioneshonorarios() {
    return codigo(QStringLiteral("accesosesioneshonorarios"));
}
std::int16_t permiteutiimportes() {
    return codigo(QStringLiteral("accesoutiimportes"));
}

bool perteneceasucursal(std::int32_t id) {
    QStringList columnas;
    for (int i = 1; i <= 10; ++i)
        columnas << QStringLiteral("sucursal%1").arg(i);
    Registros rs(
        conexion,
        QStringLiteral("SELECT id,%1 FROM [Lista Doctores] WHERE id = %2").arg(columnas.join(u',')).arg(id));
    if (rs.fin()) return false;
    for (const QString& c : columnas) {
        const Valor valor = rs.valor(c);
        if (!valor.esNulo() && valor.aEntero() == 1) return true;
    }
    return false;
}

std::int32_t medicoefectivo() {
    const std::int32_t activo = usuarioactivo();
    Registros rs(conexion,
                 QStringLiteral("SELECT id,tipo,medisecre FROM [Lista Doctores] WHERE id = %1").arg(activo));
    if (rs.fin()) return 0;
    if (sinNulo(rs.valor(QStringLiteral("tipo"))).aEntero() != 1) return activo;
    const auto medisecre =
        static_cast<std::int32_t>(sinNulo(rs.valor(QStringLiteral("medisecre"))).aEntero());
    return existe(medisecre) ? medisecre : 0;
}

std::int16_t essuperusuario() {
    const QString marcados =
        QStringLiteral("SELECT id FROM [Lista Doctores] WHERE superusuario = %1").arg(kMarcaSuperusuario);
    if (Registros(conexion, marcados).fin()) return 0;
    return Registros(conexion, marcados + QStringLiteral(" AND id = %1").arg(usuarioactivo())).fin() ? 2 : 1;
}

} // namespace core
