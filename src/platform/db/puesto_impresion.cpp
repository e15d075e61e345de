#include "platform/db/puesto_impresion.h"

#include "platform/error.h"

#include <QStringList>
#include <algorithm>

namespace platform::db {

namespace {

const QString kImprimir = QStringLiteral("Imprimir");
const QString kImprimir2 = QStringLiteral("Imprimir2");

QString nombreApartado(const QString& tabla) {
    return tabla + QLatin1String("~puesto");
}

bool mismaTabla(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

void PuestoImpresion::crearCopias() {
    for (const QString& tabla : {kImprimir, kImprimir2}) {
        if (!real_.existeTabla(tabla)) continue;
        real_.crearCopia(tabla);
        copias_.push_back(tabla);
        if (tabla != kImprimir) continue;
        // The copy has the real table's columns, read from the copy itself without the catalogue
        // views; it numbers its row itself, so that a row added later cannot share its hidden key.
        QStringList columnas;
        for (const QString& c : real_.columnasDeCopia(tabla))
            columnas << real_.citar(c);
        if (columnas.isEmpty()) continue;
        const QString lista = columnas.join(QLatin1String(", "));
        real_.correr(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                         .arg(real_.tablaCopia(tabla), lista, real_.tablaReal(tabla)));
    }
}

void PuestoImpresion::cambiarEsquema(const QString& sql, const std::function<void()>& cambio) {
    // Any mention sets both aside: a needless set-aside costs little, a missed one changes a copy.
    const bool nombraCopia = sql.contains(kImprimir, Qt::CaseInsensitive);
    conCopiasApartadas(nombraCopia ? copias_ : std::vector<QString>{}, cambio);
}

std::vector<QString> PuestoImpresion::copiasDe(const QString& tabla) const {
    std::vector<QString> salida;
    for (const QString& c : copias_)
        if (mismaTabla(c, tabla)) salida.push_back(c);
    return salida;
}

void PuestoImpresion::conCopiasApartadas(const std::vector<QString>& tablas,
                                         const std::function<void()>& cambio) {
    for (const QString& t : tablas)
        apartar(t);
    try {
        cambio();
    } catch (...) {
        // In a failed PostgreSQL transaction nothing more runs; its rollback brings the copies back.
        try {
            for (const QString& t : tablas)
                reponer(t);
        } catch (const Error&) {
        }
        throw;
    }
    for (const QString& t : tablas)
        reponer(t);
}

void PuestoImpresion::apartar(const QString& tabla) {
    real_.correr(QStringLiteral("CREATE TABLE %1 AS SELECT * FROM %2")
                     .arg(real_.tablaCopia(nombreApartado(tabla)), real_.tablaCopia(tabla)));
    real_.correr(QStringLiteral("DROP TABLE ") + real_.tablaCopia(tabla));
}

void PuestoImpresion::reponer(const QString& tabla) {
    const QString apartada = nombreApartado(tabla);
    if (real_.existeTabla(tabla)) {
        real_.crearCopia(tabla);
        traspasar(tabla, real_.tablaCopia(apartada), real_.columnasDeCopia(apartada));
    } else {
        std::erase_if(copias_, [&](const QString& c) { return mismaTabla(c, tabla); });
    }
    real_.correr(QStringLiteral("DROP TABLE ") + real_.tablaCopia(apartada));
}

void PuestoImpresion::traspasar(const QString& tabla, const QString& desde,
                                const std::vector<QString>& viejas) {
    QStringList destinos, fuentes;
    for (const DefinicionColumna& c : real_.columnas(tabla)) {
        const auto vieja =
            std::ranges::find_if(viejas, [&](const QString& v) { return mismaTabla(v, c.nombre); });
        const QString origen = vieja == viejas.end() ? QString() : *vieja;
        if (origen.isEmpty() && c.autoincremento) continue;
        destinos << real_.citar(c.nombre);
        fuentes << real_.expresionTraspaso(c, origen);
    }
    if (destinos.isEmpty()) return;
    real_.correr(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                     .arg(real_.tablaCopia(tabla), destinos.join(QLatin1String(", ")),
                          fuentes.join(QLatin1String(", ")), desde));
}

void PuestoImpresion::crearTabla(const DefinicionTabla& tabla) {
    conCopiasApartadas(copiasDe(tabla.nombre), [&] { real_.crearTabla(tabla); });
}

void PuestoImpresion::agregarColumna(const QString& tabla, const DefinicionColumna& columna) {
    conCopiasApartadas(copiasDe(tabla), [&] { real_.agregarColumna(tabla, columna); });
}

void PuestoImpresion::agregarColumnas(const QString& tabla, const std::vector<DefinicionColumna>& columnas) {
    conCopiasApartadas(copiasDe(tabla), [&] { real_.agregarColumnas(tabla, columnas); });
}

void PuestoImpresion::renombrarColumna(const QString& tabla, const QString& nombre, const QString& nuevo) {
    conCopiasApartadas(copiasDe(tabla), [&] { real_.renombrarColumna(tabla, nombre, nuevo); });
}

void PuestoImpresion::eliminarColumna(const QString& tabla, const QString& columna) {
    conCopiasApartadas(copiasDe(tabla), [&] { real_.eliminarColumna(tabla, columna); });
}

void PuestoImpresion::cambiarTipoColumna(const QString& tabla, const QString& columna, TipoColumna tipo,
                                         int tamano) {
    conCopiasApartadas(copiasDe(tabla), [&] { real_.cambiarTipoColumna(tabla, columna, tipo, tamano); });
}

void PuestoImpresion::crearIndice(const QString& tabla, const DefinicionIndice& indice) {
    conCopiasApartadas(copiasDe(tabla), [&] { real_.crearIndice(tabla, indice); });
}

void PuestoImpresion::eliminarIndice(const QString& tabla, const QString& indice) {
    conCopiasApartadas(copiasDe(tabla), [&] { real_.eliminarIndice(tabla, indice); });
}

void PuestoImpresion::eliminarTabla(const QString& tabla) {
    conCopiasApartadas(copiasDe(tabla), [&] { real_.eliminarTabla(tabla); });
}

} // namespace platform::db
