#include "support/base_prueba.h"

#include "platform/db/catalogo.h"
#include "platform/db/conexion.h"
#include "platform/error.h"
#include "schema/creacion/copia_tablas.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

namespace prueba {

namespace {

// Every table of the upgraded template carried to a new server database, as the database creation
// carries them.
void llenarDesdeLaPlantilla(const QString& base) {
    QTemporaryDir carpeta;
    const QString copia = carpeta.filePath(QStringLiteral("Datos.mdb"));
    if (!QFile::copy(baseActualizada(), copia))
        throw platform::Error(53, QStringLiteral("No se puede leer %1").arg(baseActualizada()));
    platform::db::Conexion origen(platform::db::ParametrosConexion::jet(copia));
    platform::db::Conexion destino(parametrosServidor(base));
    const auto tablas = origen.catalogo().tablas();
    for (std::size_t posicion = 0; posicion < tablas.size(); ++posicion) {
        const auto& tabla = tablas[posicion];
        if (tabla.tipo == QLatin1String("TABLE") && tabla.nombre != QLatin1String("Usuarios") &&
            tabla.nombre != QLatin1String("Estadisticas"))
            schema::creacion::copiarTabla(origen, destino, tabla.nombre, static_cast<int>(posicion), false);
    }
    schema::creacion::copiarHistorias(origen, destino);
}

// The server database at the current schema, made once per test run: its name follows the
// upgraded template's contents, so a changed schema makes a new one; concurrent test programs wait
// on the server's lock while the first makes it.
QString plantillaServidorActual() {
    static const QString nombre = [] {
        QFile archivo(baseActualizada());
        if (!archivo.open(QIODevice::ReadOnly))
            throw platform::Error(53, QStringLiteral("No se puede leer %1").arg(baseActualizada()));
        const QByteArray huella =
            QCryptographicHash::hash(archivo.readAll(), QCryptographicHash::Sha1).toHex().left(16);
        const QString base = QStringLiteral("actual_") + QString::fromLatin1(huella);
        SesionServidor sesion;
        sesion.ejecutar("SELECT pg_advisory_lock(18)");
        const QByteArray texto = base.toUtf8();
        const bool existe =
            !sesion.ejecutar("SELECT 1 FROM pg_database WHERE datname = '" + texto + "'").isEmpty();
        if (!existe) {
            const QString borrador = base + QStringLiteral("_borrador");
            sesion.ejecutar("DROP DATABASE IF EXISTS " + sesion.identificador(borrador) + " WITH (FORCE)");
            sesion.ejecutar("CREATE DATABASE " + sesion.identificador(borrador));
            llenarDesdeLaPlantilla(borrador);
            // Renamed only when complete, so a failed run never leaves half a template behind.
            sesion.ejecutar("ALTER DATABASE " + sesion.identificador(borrador) + " RENAME TO " +
                            sesion.identificador(base));
        }
        sesion.ejecutar("SELECT pg_advisory_unlock(18)");
        return base;
    }();
    return nombre;
}

} // namespace

BaseDePrueba::BaseDePrueba(MotorPrueba motor, EsquemaPrueba esquema) : motor_(motor) {
    if (esquema == EsquemaPrueba::Vacio) {
        crearVacia();
    } else if (motor == MotorPrueba::Sqlite) {
        const QString archivo = carpeta_.filePath(QStringLiteral("Datos.mdb"));
        if (!QFile::copy(baseActualizada(), archivo))
            throw platform::Error(53, QStringLiteral("No se puede leer %1").arg(baseActualizada()));
        QFile::setPermissions(archivo, QFile::ReadOwner | QFile::WriteOwner);
        parametros_ = platform::db::ParametrosConexion::jet(archivo);
    } else {
        parametros_ = crearBasePostgres(plantillaServidorActual());
    }
    conexion_.abrir(parametros_);
}

} // namespace prueba
