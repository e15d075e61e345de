#include "schema/creacion/creacion_servidor.h"

#include "core/archivos_estacion.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "platform/db/conexion.h"
#include "platform/dialogos.h"
#include "platform/error.h"
#include "schema/creacion/copia_tablas.h"
#include "schema/jet/actualizacion_jet.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <optional>

namespace schema {

namespace {

namespace db = platform::db;
namespace dialogos = platform::dialogos;
using namespace Qt::StringLiterals;

// The hourglass while the creation runs, whichever way it ends.
class RelojDeArena {
public:
    RelojDeArena() {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~RelojDeArena() {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::restoreOverrideCursor();
    }
    RelojDeArena(const RelojDeArena&) = delete;
    RelojDeArena& operator=(const RelojDeArena&) = delete;
};

struct Ajustes {
    QString servidor;
    QString sesion;
    QString clave;
    QString base;
};

Ajustes leerAjustes(const DatosServidor& datos) {
    Ajustes a;
    a.servidor = core::recortarespacios(datos.equipo);
    if (const QString instancia = core::recortarespacios(datos.instancia); !instancia.isEmpty())
        a.servidor += u'\\' + instancia;
    a.sesion = core::recortarespacios(datos.sesion);
    a.clave = core::recortarespacios(datos.clave);
    a.base = core::recortarespacios(datos.basedatos);
    if (a.base.isEmpty()) a.base = u"Datos"_s;
    return a;
}

db::ParametrosConexion cadenaServidor(const Ajustes& a, const QString& catalogo) {
    return db::ParametrosConexion::sqlServer(a.servidor, catalogo, a.sesion, a.clave);
}

db::ParametrosConexion cadenaJet(const QString& archivo) {
    return db::ParametrosConexion::jet(archivo, core::clavebasejet);
}

// The empty template brought to the current schema on a copy in `carpeta`; nothing when the
// upgrade chain failed (it has told the user why).
std::optional<QString> plantillaActual(const QTemporaryDir& carpeta) {
    const QString plantilla = core::rutaprograma() + u"/Datos_Vacio.mdb"_s;
    const QString copia = carpeta.filePath(u"Datos_Vacio.mdb"_s);
    if (!carpeta.isValid() || !QFile::copy(plantilla, copia))
        throw platform::Error(core::numeroErrorInterno,
                              u"No se pudo copiar la base de datos vacía '%1'."_s.arg(plantilla));
    QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);
    actualizarBaseJet(cadenaJet(copia));
    if (pasoanteriorok != 1) return std::nullopt;
    return copia;
}

void crearBase(db::Conexion& destino, const Ajustes& ajustes) {
    {
        db::Conexion maestra(cadenaServidor(ajustes, u"master"_s));
        maestra.ejecutar(u"CREATE DATABASE ["_s + QString(ajustes.base).replace(u']', u"]]"_s) + u']');
    }
    destino.abrir(cadenaServidor(ajustes, ajustes.base));
}

bool seCopia(const db::InfoTabla& tabla) {
    return tabla.tipo == u"TABLE"_s && tabla.nombre != u"Usuarios"_s && tabla.nombre != u"Estadisticas"_s;
}

void copiarBase(db::Conexion& origen, db::Conexion& destino, bool repararFechas) {
    const std::vector<db::InfoTabla> tablas = origen.catalogo().tablas();
    for (std::size_t posicion = 0; posicion < tablas.size(); ++posicion)
        if (seCopia(tablas[posicion]))
            creacion::copiarTabla(origen, destino, tablas[posicion].nombre, int(posicion), repararFechas);
    creacion::copiarHistorias(origen, destino);
}

void crear(short modo, const DatosServidor& datos) {
    dialogos::mensaje(u"Este proceso puede demorar varios minutos, haga clic en el botón Aceptar para "
                      u"comenzar y aguarde por favor."_s,
                      dialogos::Botones::Aceptar, dialogos::Icono::Informacion, u"Atención!!"_s);
    const Ajustes ajustes = leerAjustes(datos);
    const QTemporaryDir carpeta;
    const std::optional<QString> archivo = modo == 1 ? core::rutabasedatos : plantillaActual(carpeta);
    if (!archivo) return;
    db::Conexion origen(cadenaJet(*archivo));
    db::Conexion destino;
    crearBase(destino, ajustes);
    copiarBase(origen, destino, modo == 1);
    origen.cerrar();
    destino.cerrar();
    dialogos::mensaje(u"La operación finalizó con éxito!"_s, dialogos::Botones::Aceptar,
                      dialogos::Icono::Informacion, u"Información"_s);
}

} // namespace

void crearbasesqlserver(short modo, const DatosServidor& servidor) {
    const RelojDeArena reloj;
    core::ejecutarManejador([&] { crear(modo, servidor); });
}

} // namespace schema
