#include "schema/sqlserver/motor_sqlserver.h"

#include "core/globales.h"
#include "platform/dialogos.h"
#include "schema/sqlserver/actualizacion_sqlserver.h"

namespace schema {

using namespace Qt::StringLiterals;

void informarFalloSqlServer(const platform::Error& error) {
    platform::dialogos::mensaje(
        u"Error "_s + QString::number(error.numero()) + u" - "_s + error.descripcion() + u"\r\r"_s +
            u"ATENCIÓN: La base de datos del programa es de una versión anterior del programa, se "
            u"intentó Actualizarla pero se produjo un error."_s,
        platform::dialogos::Botones::Aceptar, platform::dialogos::Icono::Critico, u"Error..."_s);
}

namespace sqlserver {

Cambio Cambio::conAviso() const {
    Cambio c = *this;
    c.aviso = true;
    return c;
}

Cambio Cambio::enFilasUnaYDos() const {
    Cambio c = *this;
    c.filas = Filas::UnaYDos;
    return c;
}

Cambio agregar(const QString& columna, const QString& tipo, const QString& defecto, const QString& inicial) {
    return {.columna = columna, .tipo = tipo, .defecto = defecto, .inicial = inicial};
}

Cambio agregarConValor(const QString& columna, const QString& tipo, int valor) {
    return agregar(columna, tipo, QString::number(valor), QString::number(valor));
}

Cambio agregarSiFalta(const QString& columna, const QString& tipo, const QString& defecto) {
    return {.columna = columna, .tipo = tipo, .defecto = defecto, .guarda = Guarda::AgregarSiFalta};
}

Cambio aTextoLargo(const QString& columna) {
    return {.columna = columna, .guarda = Guarda::ATextoLargo};
}

Cambio ensanchar(const QString& columna, int ancho) {
    return {.columna = columna, .tipo = QString::number(ancho), .guarda = Guarda::Ensanchar};
}

Cambio eliminar(const QString& columna) {
    return {.columna = columna, .guarda = Guarda::Eliminar};
}

Cambio eliminarConDefecto(const QString& columna, const QString& consulta) {
    return {.columna = columna,
            .guarda = Guarda::EliminarConDefecto,
            .consulta = consulta.isEmpty() ? columna : consulta};
}

Cambio crear(const QString& tabla, const QString& columnas, const QStringList& indices) {
    return {.columna = tabla, .tipo = columnas, .guarda = Guarda::Crear, .indices = indices};
}

QString consultaColumna(const QString& tabla, const QString& columna) {
    return u"SELECT * FROM INFORMATION_SCHEMA.COLUMNS WHERE COLUMN_NAME = '"_s + columna +
           u"' and TABLE_NAME = '"_s + tabla + u'\'';
}

namespace {

QString alterar(const QString& tabla) {
    return u"ALTER TABLE ["_s + tabla + u"] "_s;
}

QString adicion(const QString& tabla, const Cambio& c) {
    QString sql = alterar(tabla) + u"ADD "_s + c.columna + u' ' + c.tipo;
    if (!c.defecto.isEmpty()) sql += u" DEFAULT "_s + c.defecto;
    return sql;
}

QString siNoExiste(const QString& consulta, const QString& cuerpo) {
    return u"IF NOT EXISTS ("_s + consulta + u") BEGIN "_s + cuerpo + u" END"_s;
}

QString consultaTabla(const QString& tabla) {
    return u"SELECT * FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = '"_s + tabla + u'\'';
}

// What a guard runs when its condition holds.
QStringList cuerpoDe(const QString& tabla, const Cambio& c) {
    switch (c.guarda) {
    case Guarda::SondearAgregar:
    case Guarda::AgregarSiFalta:
        return {adicion(tabla, c)};
    case Guarda::ATextoLargo:
        return {alterar(tabla) + u"ALTER COLUMN "_s + c.columna + u" ntext"_s};
    case Guarda::Ensanchar:
        return {alterar(tabla) + u"ALTER COLUMN "_s + c.columna + u" nvarchar("_s + c.tipo + u')'};
    case Guarda::Eliminar:
    case Guarda::EliminarConDefecto:
        return {alterar(tabla) + u"DROP COLUMN "_s + c.columna};
    case Guarda::Crear: {
        QStringList sentencias{u"CREATE TABLE ["_s + c.columna + u"] ("_s + c.tipo + u')'};
        for (const QString& indice : c.indices)
            sentencias << u"CREATE INDEX "_s + indice + u" ON ["_s + c.columna + u"]("_s + indice + u')';
        return sentencias;
    }
    }
    return {};
}

// The statement of the guards that are one statement each, probe included.
QString sentencia(const QString& tabla, const Cambio& c) {
    const QString sondeo = consultaColumna(tabla, c.columna);
    const QString hacer = cuerpoDe(tabla, c).join(u' ');
    switch (c.guarda) {
    case Guarda::AgregarSiFalta:
        return siNoExiste(sondeo, hacer);
    case Guarda::ATextoLargo:
        return siNoExiste(sondeo + u" and DATA_TYPE = 'ntext'"_s, hacer);
    case Guarda::Ensanchar:
        return siNoExiste(sondeo + u" and CHARACTER_MAXIMUM_LENGTH = "_s + c.tipo, hacer);
    case Guarda::Eliminar:
    case Guarda::EliminarConDefecto:
        return u"IF EXISTS ("_s + sondeo + u") BEGIN "_s + hacer + u" END"_s;
    case Guarda::Crear:
        return siNoExiste(consultaTabla(c.columna), hacer);
    case Guarda::SondearAgregar:
        break;
    }
    return {};
}

bool esCambioDeEsquema(const QString& sql) {
    const QString palabra = sql.trimmed().section(u' ', 0, 0).toUpper();
    return palabra == u"CREATE"_s || palabra == u"ALTER"_s || palabra == u"DROP"_s || palabra == u"IF"_s;
}

} // namespace

Ejecucion::Ejecucion() {
    for (const ListaCambios& lista : listasCambios())
        listas_[lista.tabla] = &lista;
}

void Ejecucion::correr(const std::vector<Tramo>& orden) {
    esquemacambiado_ = 0;
    vigente_ = false;
    for (const Tramo& tramo : orden) {
        if (!tramo.accion || tramo.accion(*this))
            serie(tramo.tabla, tramo.cantidad);
        else
            tomar(tramo.tabla, tramo.cantidad);
    }
}

std::vector<const Cambio*> Ejecucion::tomar(const QString& tabla, int cantidad) {
    if (cantidad == 0) return {};
    const std::vector<Cambio>& cambios = listas_.at(tabla)->cambios;
    std::size_t& desde = siguiente_[tabla];
    std::vector<const Cambio*> tomados;
    for (; cantidad > 0 && desde < cambios.size(); --cantidad)
        tomados.push_back(&cambios[desde++]);
    return tomados;
}

void Ejecucion::serie(const QString& tabla, int cantidad) {
    const std::vector<const Cambio*> cambios = tomar(tabla, cantidad);
    for (const Cambio* c : cambios)
        if (c->guarda == Guarda::EliminarConDefecto) quitarDefecto(tabla, *c);
    for (const Cambio* c : cambios)
        aplicar(tabla, *c);
}

void Ejecucion::aplicar(const QString& tabla, const Cambio& cambio) {
    if (cambio.guarda == Guarda::SondearAgregar) {
        sondearAgregar(tabla, cambio);
        return;
    }
    if (!catalogoLeido()) {
        ejecutarTodas({sentencia(tabla, cambio)});
        return;
    }
    if (falta(tabla, cambio) != true) return;
    ejecutarTodas(cuerpoDe(tabla, cambio));
    releer(cambio.guarda == Guarda::Crear ? cambio.columna : tabla);
}

// After a failed probe nothing is known of the column, so the block is left for the next run;
// a failed ADD (another workstation may have just added the column) gets no UPDATE over its rows.
void Ejecucion::sondearAgregar(const QString& tabla, const Cambio& cambio) {
    const std::optional<bool> hay = hayColumna(tabla, cambio.columna);
    if (!hay || *hay) return;
    const bool agregada = ejecutarTodas({adicion(tabla, cambio)});
    releer(tabla);
    if (agregada) rellenar(tabla, cambio);
    if (cambio.aviso) marcarAviso();
}

std::optional<bool> Ejecucion::falta(const QString& tabla, const Cambio& c) {
    if (c.guarda == Guarda::Crear) {
        const std::optional<bool> hay = hayTabla(c.columna);
        return hay ? std::optional<bool>(!*hay) : std::nullopt;
    }
    const ColumnaLeida* columna = columnaLeida(tabla, c.columna);
    switch (c.guarda) {
    case Guarda::ATextoLargo:
        return !columna || columna->tipo != u"ntext"_s;
    case Guarda::Ensanchar:
        return !columna || columna->ancho != c.tipo.toInt();
    case Guarda::Eliminar:
    case Guarda::EliminarConDefecto:
        return columna != nullptr;
    default:
        return columna == nullptr;
    }
}

bool Ejecucion::catalogoLeido() {
    if (vigente_) return catalogo_.has_value();
    vigente_ = true;
    catalogo_.reset();
    // A catalogue that cannot be read leaves each probe to its own statement, which reports its failure.
    try {
        std::map<QString, TablaLeida> leido;
        for (platform::db::Registros rs(core::conexion,
                                        u"SELECT TABLE_NAME FROM INFORMATION_SCHEMA.TABLES"_s);
             !rs.fin(); rs.moverSiguiente())
            leido[rs[u"TABLE_NAME"_s].aTexto().toLower()];
        for (platform::db::Registros rs(
                 core::conexion, u"SELECT TABLE_NAME, COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH "
                                 u"FROM INFORMATION_SCHEMA.COLUMNS"_s);
             !rs.fin(); rs.moverSiguiente())
            leido[rs[u"TABLE_NAME"_s].aTexto().toLower()][rs[u"COLUMN_NAME"_s].aTexto().toLower()] = {
                rs[u"DATA_TYPE"_s].aTexto().toLower(), int(rs[u"CHARACTER_MAXIMUM_LENGTH"_s].aEntero())};
        catalogo_ = std::move(leido);
    } catch (const platform::Error&) {
    }
    return catalogo_.has_value();
}

void Ejecucion::releer(const QString& tabla) {
    if (!vigente_ || !catalogo_) return;
    const QString clave = tabla.toLower();
    try {
        const platform::db::Registros tablas(
            core::conexion, u"SELECT TABLE_NAME FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = ?"_s,
            {tabla});
        catalogo_->erase(clave);
        if (tablas.cantidad() == 0) return;
        TablaLeida& leida = (*catalogo_)[clave];
        for (platform::db::Registros rs(core::conexion,
                                        u"SELECT COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH FROM "
                                        u"INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = ?"_s,
                                        {tabla});
             !rs.fin(); rs.moverSiguiente())
            leida[rs[u"COLUMN_NAME"_s].aTexto().toLower()] = {
                rs[u"DATA_TYPE"_s].aTexto().toLower(), int(rs[u"CHARACTER_MAXIMUM_LENGTH"_s].aEntero())};
    } catch (const platform::Error&) {
        vigente_ = false; // read everything again at the next probe
    }
}

const Ejecucion::ColumnaLeida* Ejecucion::columnaLeida(const QString& tabla, const QString& columna) const {
    const auto t = catalogo_->find(tabla.toLower());
    if (t == catalogo_->end()) return nullptr;
    const auto c = t->second.find(columna.toLower());
    return c == t->second.end() ? nullptr : &c->second;
}

std::optional<bool> Ejecucion::hayColumna(const QString& tabla, const QString& columna) {
    if (catalogoLeido()) return columnaLeida(tabla, columna) != nullptr;
    const std::optional<int> filas = contar(consultaColumna(tabla, columna));
    return filas ? std::optional<bool>(*filas > 0) : std::nullopt;
}

std::optional<bool> Ejecucion::hayTabla(const QString& tabla) {
    if (catalogoLeido()) return catalogo_->contains(tabla.toLower());
    const std::optional<int> filas = contar(consultaTabla(tabla));
    return filas ? std::optional<bool>(*filas > 0) : std::nullopt;
}

// The statements one after the other, up to the first failure, which is reported.
bool Ejecucion::ejecutarTodas(const QStringList& sentencias) {
    try {
        for (const QString& sql : sentencias)
            core::conexion.ejecutar(sql);
        return true;
    } catch (const platform::Error& error) {
        informarFalloSqlServer(error);
        return false;
    }
}

void Ejecucion::rellenar(const QString& tabla, const Cambio& cambio) {
    if (cambio.migracion) {
        cambio.migracion(*this);
        return;
    }
    if (cambio.inicial.isEmpty()) return;
    const QString sql = u"UPDATE ["_s + tabla + u"] SET "_s + cambio.columna + u" = "_s + cambio.inicial;
    if (cambio.filas == Filas::Todas) {
        ejecutar(sql);
        return;
    }
    ejecutar(sql + u" WHERE id = 1"_s);
    ejecutar(sql + u" WHERE id = 2"_s);
}

void Ejecucion::quitarDefecto(const QString& tabla, const Cambio& cambio) {
    // A column that is not there has no default to look up.
    if (catalogoLeido() && !columnaLeida(tabla, cambio.consulta)) return;
    platform::db::Registros rs;
    if (!abrir(rs, u"SELECT Name FROM SYS.DEFAULT_CONSTRAINTS WHERE PARENT_OBJECT_ID = OBJECT_ID('"_s +
                       tabla +
                       u"') AND PARENT_COLUMN_ID = (SELECT column_id FROM sys.columns WHERE object_id = "
                       u"OBJECT_ID('"_s +
                       tabla + u"') and NAME = '"_s + cambio.consulta + u"')"_s))
        return;
    if (rs.cantidad() == 0) return;
    rs.moverUltimo();
    ejecutarTodas({alterar(tabla) + u"DROP CONSTRAINT "_s + rs[u"Name"_s].aTexto()});
}

bool Ejecucion::ejecutar(const QString& sql) {
    if (esCambioDeEsquema(sql)) vigente_ = false;
    return ejecutarTodas({sql});
}

bool Ejecucion::abrir(platform::db::Registros& rs, const QString& sql) {
    try {
        rs.abrir(core::conexion, sql);
        return true;
    } catch (const platform::Error& error) {
        informarFalloSqlServer(error);
        return false;
    }
}

std::optional<int> Ejecucion::contar(const QString& sql) {
    platform::db::Registros rs;
    if (!abrir(rs, sql)) return std::nullopt;
    return rs.cantidad();
}

QStringList listasDescuadradas() {
    std::map<QString, int> tomados;
    for (const Tramo& tramo : ordenEjecucion())
        if (tramo.cantidad > 0) tomados[tramo.tabla] += tramo.cantidad;
    QStringList descuadradas;
    for (const ListaCambios& lista : listasCambios())
        if (static_cast<int>(lista.cambios.size()) != tomados[lista.tabla]) descuadradas << lista.tabla;
    return descuadradas;
}

} // namespace sqlserver
} // namespace schema
