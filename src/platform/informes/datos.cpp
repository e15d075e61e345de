#include "platform/informes/datos.h"

#include "platform/db/registros.h"

namespace platform::informes {

namespace {

Fila filaActual(const db::Registros& rs) {
    Fila fila;
    for (int i = 0; i < rs.cantidadCampos(); ++i) {
        const auto nombre = rs.nombreCampo(i);
        fila[nombre.toLower()] = rs.valor(nombre);
    }
    return fila;
}

} // namespace

db::Valor valorDe(const Fila& fila, const QString& columna) {
    auto it = fila.find(columna.toLower());
    return it == fila.end() ? db::Valor() : it->second;
}

Fila DatosDeConexion::encabezado() {
    db::Registros rs(conexion_, QStringLiteral("SELECT * FROM [Imprimir]"));
    if (rs.fin()) return {};
    rs.moverUltimo();
    return filaActual(rs);
}

std::vector<Fila> DatosDeConexion::lineas() {
    db::Registros rs(conexion_, QStringLiteral("SELECT * FROM [Imprimir2]"));
    std::vector<Fila> filas;
    for (; !rs.fin(); rs.moverSiguiente())
        filas.push_back(filaActual(rs));
    return filas;
}

} // namespace platform::informes
