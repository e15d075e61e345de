#include "red/ubicacion.h"

#include "platform/error.h"

#include <QUrl>
#include <sqlite3.h>

namespace red {

namespace {

const QString kArchivo = QStringLiteral("Datos.mdb");

// A read-only, immutable open: SQLite then never writes the file nor creates anything beside it.
QByteArray uriSoloLectura(const QString& archivo) {
    return QUrl::fromLocalFile(archivo).toEncoded() + "?mode=ro&immutable=1";
}

[[noreturn]] void fallar(sqlite3* db, int codigo, const QString& archivo) {
    const QString detalle = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
    sqlite3_close(db);
    throw platform::Error(codigo,
                          QStringLiteral("No se pudo leer la base de datos '%1': %2").arg(archivo, detalle));
}

} // namespace

QString archivoBase(const QString& carpeta) {
    return carpeta.endsWith(u'/') ? carpeta + kArchivo : carpeta + u'/' + kArchivo;
}

QString carpetaDatos(const QString& carpeta) {
    return carpeta.endsWith(u'/') ? carpeta.chopped(1) : carpeta;
}

bool esBaseCompatible(const QString& archivo) {
    sqlite3* db = nullptr;
    const int abierta = sqlite3_open_v2(uriSoloLectura(archivo).constData(), &db,
                                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (abierta != SQLITE_OK) fallar(db, abierta, archivo);
    sqlite3_stmt* consulta = nullptr;
    const int preparada = sqlite3_prepare_v2(
        db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'CIE10'", -1, &consulta, nullptr);
    if (preparada != SQLITE_OK) fallar(db, preparada, archivo);
    const int paso = sqlite3_step(consulta);
    sqlite3_finalize(consulta);
    if (paso != SQLITE_ROW && paso != SQLITE_DONE) fallar(db, paso, archivo);
    sqlite3_close(db);
    return paso == SQLITE_ROW;
}

} // namespace red
