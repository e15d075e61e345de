#include "schema/creacion/copia_tablas.h"

#include "platform/db/motor.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace schema::creacion {

namespace {

namespace db = platform::db;
using db::Conexion;
using db::DefinicionColumna;
using db::DefinicionIndice;
using db::Valor;

using namespace Qt::StringLiterals;

constexpr qsizetype kFilasPorLote = 500;
constexpr qsizetype kValoresPorLote = 30000; // well under the server's limit of parameters per statement

struct ColumnaReparada {
    const char* tabla;
    const char* columna;
};

constexpr std::array<ColumnaReparada, 11> kFechasReparadas{{
    {"Pacientes", "FeNac"},
    {"Pacientes", "UltimaCons"},
    {"Pacientes Control Feto", "Fecha"},
    {"Pacientes Control Materno", "Fecha"},
    {"Consultas", "Fecha"},
    {"Consulta - Ginecologico", "fum"},
    {"Consulta - Ginecologico", "papfecha"},
    {"Consulta - Ginecologico", "infecfecha"},
    {"Consulta - Ginecologico", "mamasfecha"},
    {"Consulta - Ginecologico", "densitofecha"},
    {"Consulta - Ginecologico", "fecha"},
}};

// The server keeps no date before 1753; such dates arrive as this sentinel.
const db::FechaReloj kPrimeraFecha{QDate(1753, 1, 1), 0};
const db::FechaReloj kFechaCentinela{QDate(8888, 12, 31), 0};

QString entreCorchetes(const QString& nombre) {
    return u'[' + nombre + u']';
}

bool mismoNombre(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A column as the key and patient-number rules name it: trimmed, lower case.
QString nombreClave(const QString& columna) {
    return columna.trimmed().toLower();
}

bool esHistoria(const QString& tabla, const QString& columna) {
    return tabla == u"Pacientes"_s && mismoNombre(columna, u"HC"_s);
}

// A default of blanks only is no default; text defaults go trimmed.
std::optional<Valor> defectoServidor(const std::optional<Valor>& defecto) {
    if (!defecto || defecto->esNulo() || defecto->tipo() != db::TipoValor::Texto) return defecto;
    const QString texto = defecto->aTexto().trimmed();
    if (texto.isEmpty()) return std::nullopt;
    return Valor(texto);
}

std::vector<DefinicionColumna> columnasServidor(Conexion& origen, const QString& tabla) {
    std::vector<DefinicionColumna> columnas;
    for (DefinicionColumna c : origen.catalogo().columnas(tabla)) {
        if (esHistoria(tabla, c.nombre)) continue;
        c.nulable = true;
        c.permiteLongitudCero = true;
        c.defecto = c.autoincremento ? std::nullopt : defectoServidor(c.defecto);
        columnas.push_back(c);
    }
    return columnas;
}

// --- rows ---------------------------------------------------------------------------------------

std::vector<bool> columnasAReparar(const QString& tabla, const std::vector<DefinicionColumna>& columnas) {
    std::vector<bool> reparar(columnas.size(), false);
    for (const ColumnaReparada& r : kFechasReparadas)
        for (std::size_t i = 0; i < columnas.size(); ++i)
            if (tabla == QLatin1String(r.tabla) && mismoNombre(columnas[i].nombre, QLatin1String(r.columna)))
                reparar[i] = true;
    return reparar;
}

void repararFechas(std::span<Valor> fila, const std::vector<bool>& reparar) {
    for (std::size_t i = 0; i < fila.size(); ++i)
        if (reparar[i] && fila[i].tipo() == db::TipoValor::FechaHora && fila[i].aFechaReloj() < kPrimeraFecha)
            fila[i] = Valor(kFechaCentinela);
}

QString listaColumnas(const std::vector<DefinicionColumna>& columnas) {
    QStringList nombres;
    for (const DefinicionColumna& c : columnas)
        nombres << entreCorchetes(c.nombre);
    return nombres.join(u", "_s);
}

QString insercionEnLote(const QString& tabla, const std::vector<DefinicionColumna>& columnas,
                        qsizetype filas) {
    const QString marcas = u'(' + QStringList(qsizetype(columnas.size()), u"?"_s).join(u", "_s) + u')';
    return u"INSERT INTO %1 (%2) VALUES %3"_s.arg(entreCorchetes(tabla), listaColumnas(columnas),
                                                  QStringList(filas, marcas).join(u", "_s));
}

void insertarFilas(Conexion& destino, const QString& tabla, const std::vector<DefinicionColumna>& columnas,
                   db::Resultado& filas) {
    const qsizetype porLote = std::clamp(
        kValoresPorLote / qsizetype(std::max<std::size_t>(columnas.size(), 1)), qsizetype(1), kFilasPorLote);
    for (std::size_t desde = 0; desde < filas.cantidadFilas(); desde += std::size_t(porLote)) {
        const std::size_t hasta = std::min(filas.cantidadFilas(), desde + std::size_t(porLote));
        std::vector<Valor> valores;
        valores.reserve((hasta - desde) * columnas.size());
        for (std::size_t f = desde; f < hasta; ++f)
            for (Valor& v : filas.fila(f))
                valores.push_back(std::move(v));
        destino.ejecutar(insercionEnLote(tabla, columnas, qsizetype(hasta - desde)), valores);
    }
}

void copiarFilas(Conexion& origen, Conexion& destino, const QString& tabla,
                 const std::vector<DefinicionColumna>& columnas, bool reparar) {
    db::Resultado leido = origen.motor()->consultar(
        u"SELECT %1 FROM %2"_s.arg(listaColumnas(columnas), entreCorchetes(tabla)), {});
    if (leido.cantidadFilas() == 0) return;
    if (reparar) {
        const std::vector<bool> columnasReparadas = columnasAReparar(tabla, columnas);
        for (std::size_t f = 0; f < leido.cantidadFilas(); ++f)
            repararFechas(leido.fila(f), columnasReparadas);
    }
    enTransaccion(destino, [&] { insertarFilas(destino, tabla, columnas, leido); });
}

// The server's self-numbering does not move past values written into it, so that rows added
// later would collide with the copied ones: it goes on after the highest copied key, or after the
// file's own numbering when that is further on (an empty table that starts at a set number).
void continuarNumeracion(Conexion& origen, Conexion& destino, const QString& tabla, const QString& columna) {
    const QString nombreTabla = u'"' + tabla.toLower().replace(u'"', u"\"\""_s) + u'"';
    const std::optional<long long> delArchivo = origen.catalogo().numeracion(tabla);
    destino.ejecutar(
        u"SELECT setval(pg_get_serial_sequence(?, ?), greatest((SELECT max(%1) FROM %2), ?))"_s.arg(
            entreCorchetes(columna), entreCorchetes(tabla)),
        {Valor(nombreTabla), Valor(columna.toLower()),
         delArchivo && *delArchivo > 0 ? Valor(*delArchivo) : Valor()});
}

// --- key and indexes ----------------------------------------------------------------------------

// A self-numbering key is the table's primary key from its creation on.
void crearClave(Conexion& destino, const QString& tabla, int posicion,
                const std::vector<DefinicionColumna>& columnas) {
    if (tabla == u"Sucursales"_s) return;
    for (const DefinicionColumna& c : columnas)
        if (nombreClave(c.nombre) == u"id"_s && !c.autoincremento)
            destino.ejecutar(u"ALTER TABLE %1 ADD CONSTRAINT a%2_id PRIMARY KEY CLUSTERED (id)"_s.arg(
                entreCorchetes(tabla), QString::number(posicion)));
}

// Two indexes of one name cannot coexist: a second one on the same column only makes the first
// unique when it was.
void agregarIndice(std::vector<DefinicionIndice>& indices, const DefinicionIndice& nuevo) {
    for (DefinicionIndice& i : indices)
        if (mismoNombre(i.nombre, nuevo.nombre)) {
            i.unico = i.unico || nuevo.unico;
            return;
        }
    indices.push_back(nuevo);
}

void indicesDePaciente(const QString& tabla, const std::vector<DefinicionColumna>& columnas,
                       std::vector<DefinicionIndice>& indices) {
    for (const DefinicionColumna& c : columnas) {
        const QString clave = nombreClave(c.nombre);
        if (clave == u"nrohc"_s) agregarIndice(indices, {clave, c.nombre, tabla == u"Pacientes"_s});
        if (clave == u"nropaci"_s) agregarIndice(indices, {clave, c.nombre, false});
    }
}

void indicesFijos(const QString& tabla, std::vector<DefinicionIndice>& indices) {
    if (tabla == u"Config"_s) agregarIndice(indices, {u"NomDoc"_s, u"NomDoc"_s, false});
    if (tabla == u"Agenda Turnos"_s) {
        agregarIndice(indices, {u"Doctor"_s, u"Doctor"_s, false});
        agregarIndice(indices, {u"Fecha"_s, u"Fecha"_s, false});
    }
}

// Each index of the Jet file becomes one named after its column; keys and patient numbers have
// theirs already.
void indicesDelArchivo(Conexion& origen, const QString& tabla, const std::vector<DefinicionColumna>& columnas,
                       std::vector<DefinicionIndice>& indices) {
    const auto llevada = [&](const QString& nombre) {
        return std::any_of(columnas.begin(), columnas.end(),
                           [&](const DefinicionColumna& c) { return mismoNombre(c.nombre, nombre); });
    };
    for (const DefinicionIndice& i : origen.catalogo().indices(tabla)) {
        const QString clave = nombreClave(i.columna);
        if (clave.isEmpty() || clave == u"id"_s || clave == u"nropaci"_s || clave == u"nrohc"_s) continue;
        if (llevada(i.columna)) agregarIndice(indices, {i.columna, i.columna, i.unico});
    }
}

void crearIndices(Conexion& origen, Conexion& destino, const QString& tabla,
                  const std::vector<DefinicionColumna>& columnas) {
    std::vector<DefinicionIndice> indices;
    indicesDePaciente(tabla, columnas, indices);
    indicesFijos(tabla, indices);
    indicesDelArchivo(origen, tabla, columnas, indices);
    for (const DefinicionIndice& i : indices)
        destino.catalogo().crearIndice(tabla, i);
}

} // namespace

void copiarTabla(Conexion& origen, Conexion& destino, const QString& tabla, int posicion,
                 bool repararFechas) {
    const std::vector<DefinicionColumna> columnas = columnasServidor(origen, tabla);
    destino.catalogo().crearTabla({tabla, columnas, {}});
    copiarFilas(origen, destino, tabla, columnas, repararFechas);
    for (const DefinicionColumna& c : columnas)
        if (c.autoincremento) continuarNumeracion(origen, destino, tabla, c.nombre);
    crearClave(destino, tabla, posicion, columnas);
    crearIndices(origen, destino, tabla, columnas);
}

void copiarHistorias(Conexion& origen, Conexion& destino) {
    destino.ejecutar(u"ALTER TABLE [Pacientes] ADD HC NTEXT"_s);
    const db::Resultado leido = origen.motor()->consultar(u"SELECT NroHC, HC FROM [Pacientes]"_s, {});
    enTransaccion(destino, [&] {
        for (std::size_t f = 0; f < leido.cantidadFilas(); ++f)
            if (const auto fila = leido.fila(f); !fila[0].esNulo() && !fila[1].esNulo())
                destino.ejecutar(u"UPDATE [Pacientes] SET HC = ? WHERE NroHC = ?"_s, {fila[1], fila[0]});
    });
}

} // namespace schema::creacion
