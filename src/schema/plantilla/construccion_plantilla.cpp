#include "platform/db/archivo_sqlite.h"
#include "platform/db/conexion.h"
#include "schema/plantilla/plantilla.h"

#include <QStringList>

namespace schema {

namespace {

using platform::db::Conexion;

platform::db::ParametrosConexion cadenaJet(const QString& archivo) {
    // The embedded file carries no password.
    return platform::db::ParametrosConexion::jet(archivo);
}

QString sentenciaInsertar(const FilaPlantilla& fila) {
    QStringList columnas;
    QStringList marcas;
    for (const QString& columna : fila.columnas) {
        columnas.append(QLatin1Char('[') + columna + QLatin1Char(']'));
        marcas.append(QStringLiteral("?"));
    }
    return QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
        .arg(fila.tabla, columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
}

// All rows in one transaction: thousands of catalogue rows would otherwise be one commit each.
void insertarFilas(Conexion& conexion, const std::vector<FilaPlantilla>& filas) {
    conexion.iniciarTransaccion();
    try {
        for (const FilaPlantilla& fila : filas)
            conexion.ejecutar(sentenciaInsertar(fila), fila.valores);
        conexion.confirmarTransaccion();
    } catch (...) {
        conexion.deshacerTransaccion();
        throw;
    }
}

// A new workstation's setup.dat names user 20 as the active one: the first user a new database
// receives, the sample professional of the first start, gets that number.
constexpr long long kPrimerUsuario = 20;

} // namespace

void construirPlantilla(const Plantilla& plantilla, const QString& archivo) {
    platform::db::crearBaseVacia(archivo);
    Conexion conexion(cadenaJet(archivo));
    for (const auto& tabla : plantilla.tablas)
        conexion.catalogo().crearTabla(tabla);
    insertarFilas(conexion, plantilla.filas);
    conexion.catalogo().fijarNumeracion(QStringLiteral("Lista Doctores"), kPrimerUsuario - 1);
    conexion.cerrar();
}

} // namespace schema
