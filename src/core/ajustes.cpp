#include "core/ajustes.h"
#include "core/derechos.h"

#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "platform/db/registros.h"
#include "platform/error.h"

namespace core {
namespace {

constexpr long kErrorTiposNoCoinciden = 13;

platform::db::Valor leerConfig(const QString& columna) {
    platform::db::Registros rsauxiliar(conexion, QStringLiteral("SELECT * FROM [Config]"));
    rsauxiliar.moverUltimo();
    return rsauxiliar.valor(columna);
}

// A NULL cannot become true or false: the error of the original conversion.
bool comoBooleano(const platform::db::Valor& valor) {
    if (valor.esNulo())
        throw platform::Error(kErrorTiposNoCoinciden, QStringLiteral("No coinciden los tipos"));
    return valor.aBooleano();
}

bool usuarioActivoEsProfesional() {
    const platform::db::Registros rsauxiliar2 = leerusuarioactivo();
    if (rsauxiliar2.fin()) return false;
    const platform::db::Valor tipo = rsauxiliar2.valor(QStringLiteral("tipo"));
    return !tipo.esNulo() && tipo.esNumero() && tipo.aDoble() == 0;
}

const RegistroSetup& setupActual() {
    leersetup();
    return registrosetup;
}

std::int16_t dentroDe(std::int16_t valor, std::int16_t minimo, std::int16_t maximo, std::int16_t omision) {
    return valor >= minimo && valor <= maximo ? valor : omision;
}

} // namespace

bool leerselecusuario() {
    return comoBooleano(leerConfig(QStringLiteral("selecusuario")));
}

std::int16_t leersumfpp() {
    const platform::db::Valor valor = leerConfig(QStringLiteral("sumfpp"));
    return valor.esNumero() ? static_cast<std::int16_t>(valor.aEntero()) : 0;
}

bool leeractualizarstock() {
    return comoBooleano(leerConfig(QStringLiteral("actualizarstock")));
}

bool ocultarsaldos() {
    const platform::db::Valor nomostrarsaldos = leerConfig(QStringLiteral("nomostrarsaldos"));
    return nomostrarsaldos.esNumero() && nomostrarsaldos.aDoble() == 1 && usuarioActivoEsProfesional();
}

std::int16_t leertimeragenda() {
    return dentroDe(setupActual().intervaloagenda, 1, 60, 10);
}

std::int16_t leertimerchat() {
    return dentroDe(setupActual().intervalochat, 1, 60, 5);
}

std::int16_t leerinfoadicional() {
    return setupActual().infoadicional;
}

std::int16_t sucursalactiva() {
    const std::int16_t sucursal = setupActual().idsucursalactiva;
    return sucursal > 0 ? sucursal : 1;
}

QString rutaencabezado() {
    const std::int16_t sucursal = sucursalactiva();
    QString ruta = QStringLiteral("/Imagenes/encabezado");
    if (sucursal >= 2 && sucursal <= 10) ruta += QString::number(sucursal);
    return ruta;
}

std::int32_t usuarioactivo() {
    return setupActual().idusuarioactivo;
}

std::int16_t leertipohojarecibo() {
    return setupActual().hojarecibo;
}

QString leerimpresoraticket() {
    return recortarespacios(setupActual().nombreimpresoraticket);
}

std::int16_t leerenviowhatsapp() {
    return setupActual().usarwhatsappweb;
}

std::int16_t leersincrosucuractiva() {
    return setupActual().sincronizarsolosucursal;
}

std::int16_t leernosubirplantillaweb() {
    return setupActual().nosubirplantillaweb;
}

std::int16_t leeropcionrezozozadu() {
    const QString filas = setupActual().rezozozadufilas;
    return !filas.isEmpty() && filas.front() >= u'0' && filas.front() <= u'9'
               ? static_cast<std::int16_t>(filas.front().unicode() - u'0')
               : 0;
}

} // namespace core
