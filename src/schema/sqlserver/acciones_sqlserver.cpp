#include "schema/sqlserver/acciones_sqlserver.h"

#include "platform/db/texto_sql.h"
#include "schema/ajustes_correo.h"

namespace schema::sqlserver {

using namespace Qt::StringLiterals;

namespace {

const QString kCreacionSucursales =
    u"CREATE TABLE [Sucursales] (id SMALLINT, nombre NVARCHAR(30), codigoarea NVARCHAR(7), "
    u"mensajerecordatorio NTEXT, servidoremail NVARCHAR(100), puertoemail NVARCHAR(5), sslemail SMALLINT "
    u"DEFAULT 1, autenticaremail SMALLINT DEFAULT 1, usuarioemail NVARCHAR(100), passwordemail "
    u"NVARCHAR(100), asuntoemail NVARCHAR(100), mensajeemail NTEXT)"_s;

// Row `id` copies the settings row's values, or takes the defaults when `Config` lacks them.
QString insercionSucursal(int id, bool copiar) {
    const QString inicio =
        u"INSERT INTO [Sucursales] (id,nombre,codigoarea,mensajerecordatorio,servidoremail,puertoemail,"
        u"sslemail,autenticaremail,usuarioemail,passwordemail,asuntoemail,mensajeemail) "_s;
    if (copiar)
        return inicio + u"SELECT "_s + QString::number(id) +
               u",'',codigoarea,mensajerecordatorio,servidoremail,puertoemail,sslemail,autenticaremail,"
               u"usuarioemail,passwordemail,asuntoemail,mensajeemail FROM [Config]"_s;
    QStringList valores{QString::number(id), u"''"_s};
    for (const AjusteCorreo& ajuste : ajustesCorreo())
        valores << ajuste.predeterminado;
    return inicio + u"VALUES ("_s + valores.join(u',') + u')';
}

} // namespace

bool crearSucursales(Ejecucion& e) {
    const std::optional<bool> enConfig = e.hayColumna(u"Config"_s, u"codigoarea"_s);
    const std::optional<bool> tabla = e.hayTabla(u"Sucursales"_s);
    if (!enConfig || !tabla) return false;
    const bool copiar = *enConfig;
    bool completo = true;
    if (!*tabla) {
        completo = e.ejecutar(kCreacionSucursales);
        for (int id = 1; id <= 5; ++id)
            completo = e.ejecutar(insercionSucursal(id, copiar)) && completo;
    }
    if (!copiar || !completo) return completo;
    // A table made by an earlier run whose inserts failed holds no copy yet.
    const std::optional<int> primera = e.contar(u"SELECT id FROM [Sucursales] WHERE id = 1"_s);
    return primera && *primera > 0;
}

bool crecerSucursales(Ejecucion& e) {
    const std::optional<int> filas = e.contar(u"SELECT id FROM [Sucursales]"_s);
    if (!filas || *filas != 5) return true;
    e.marcarAviso();
    for (int id = 6; id <= 10; ++id)
        e.ejecutar(u"INSERT INTO [Sucursales] (id) VALUES ("_s + QString::number(id) + u')');
    return true;
}

void vincularPresupuestos(Ejecucion& e) {
    platform::db::Registros encabezados;
    if (!e.abrir(encabezados, u"SELECT * FROM [Pacientes Presupuestos General]"_s)) return;
    for (int posicion = 1; posicion <= encabezados.cantidad(); ++posicion) {
        encabezados.irA(posicion);
        // A header without a patient matches no item.
        if (encabezados[u"NroPaci"_s].esNulo()) continue;
        e.ejecutar(u"UPDATE [Pacientes Presupuestos] SET idpresupuesto = "_s +
                   QString::number(encabezados[u"id"_s].aEntero()) + u" WHERE NroPaci = "_s +
                   QString::number(encabezados[u"NroPaci"_s].aEntero()));
    }
}

} // namespace schema::sqlserver
