#include "core/globales.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "schema/plantilla/tsv.h"
#include "schema/sqlserver/actualizacion_sqlserver.h"
#include "schema/sqlserver/motor_sqlserver.h"
#include "support/base_prueba.h"

#include <QRegularExpression>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using namespace Qt::StringLiterals;
namespace db = platform::db;
namespace dialogos = platform::dialogos;
namespace sqlserver = schema::sqlserver;

const QString kAviso = u"El sistema actualizó la base de datos a una versión más reciente, verifique en la "
                       u"ventana ACERCA DE las nuevas implementaciones."_s;
const QString kAtencionFallo = u"\r\rATENCIÓN: La base de datos del programa es de una versión anterior del "
                               u"programa, se intentó Actualizarla pero se produjo un error."_s;

TEST(ListasSqlServer, ElOrdenTomaCadaCambioUnaVezYCadaFormaSuma) {
    EXPECT_TRUE(sqlserver::listasDescuadradas().isEmpty())
        << sqlserver::listasDescuadradas().join(u", "_s).toStdString();
    std::map<sqlserver::Guarda, int> formas;
    for (const auto& lista : sqlserver::listasCambios())
        for (const auto& cambio : lista.cambios)
            ++formas[cambio.guarda];
    using G = sqlserver::Guarda;
    // Beyond the guarded changes of the server's own history: the password column (added and
    // widened) and the surgeries table.
    EXPECT_EQ(formas[G::SondearAgregar], 171 + 1);
    EXPECT_EQ(formas[G::AgregarSiFalta], 25);
    EXPECT_EQ(formas[G::ATextoLargo], 13);
    EXPECT_EQ(formas[G::Ensanchar], 2 + 1);
    EXPECT_EQ(formas[G::Eliminar] + formas[G::EliminarConDefecto], 88);
    EXPECT_EQ(formas[G::EliminarConDefecto], 24);
    EXPECT_EQ(formas[G::Crear], 7 + 1);
}

// The type words of the inventory, as the server's catalogue reports them.
db::DefinicionColumna definicionAntigua(const QString& nombre, const QString& tipoJet, bool conDefecto) {
    static const std::map<QString, db::TipoColumna> tipos = {
        {u"Byte"_s, db::TipoColumna::UnsignedTinyInt}, {u"Integer16"_s, db::TipoColumna::SmallInt},
        {u"Long32"_s, db::TipoColumna::Integer},       {u"Single"_s, db::TipoColumna::Single},
        {u"Double"_s, db::TipoColumna::Double},        {u"Currency"_s, db::TipoColumna::Currency},
        {u"DateTime"_s, db::TipoColumna::Date},        {u"Boolean"_s, db::TipoColumna::Boolean},
        {u"Memo"_s, db::TipoColumna::LongVarWChar},    {u"Binary"_s, db::TipoColumna::LongVarBinary},
        {u"Counter"_s, db::TipoColumna::Integer},
    };
    db::DefinicionColumna c{.nombre = nombre};
    if (tipoJet.startsWith(u"Text("_s)) {
        c.tipo = db::TipoColumna::VarWChar;
        c.tamano = tipoJet.mid(5).chopped(1).toInt();
    } else {
        c.tipo = tipos.at(tipoJet);
        c.autoincremento = tipoJet == u"Counter"_s;
        if (conDefecto && c.tipo != db::TipoColumna::LongVarWChar && c.tipo != db::TipoColumna::LongVarBinary)
            c.defecto = db::Valor(0);
    }
    return c;
}

// The inventory gives no type for the columns the upgrade drops; these are their old kinds.
QString tipoEliminada(const QString& nombre) {
    static const QStringList largos{u"mensajerecordatorio"_s, u"mensajeemail"_s, u"Encabezado"_s};
    static const QStringList textos{u"codigoarea"_s,   u"servidoremail"_s, u"puertoemail"_s,
                                    u"usuarioemail"_s, u"passwordemail"_s, u"asuntoemail"_s};
    if (largos.contains(nombre)) return u"Memo"_s;
    if (textos.contains(nombre)) return u"Text(100)"_s;
    if (nombre.endsWith(u"Desde"_s) || nombre.endsWith(u"Hasta"_s)) return u"Text(5)"_s;
    return u"Integer16"_s;
}

struct ColumnaServidor {
    QString tipo;
    int ancho = 0;
};

// What the upgrade must leave: every column the server's history adds, with its type.
std::map<QString, std::map<QString, ColumnaServidor>> esquemaEsperado() {
    const schema::ArchivoTsv tsv = schema::leerTsv(QStringLiteral(ORBELIA_TABLAS_TSV));
    const int tabla = tsv.columna(u"table"_s), columna = tsv.columna(u"column"_s),
              tipo = tsv.columna(u"sqlserver_type"_s), origen = tsv.columna(u"origin"_s);
    static const QRegularExpression forma(u"^(\\w+)(?:\\((\\d+)\\))?"_s);
    std::map<QString, std::map<QString, ColumnaServidor>> esperado;
    for (const QStringList& fila : tsv.filas) {
        if (fila[columna] == u"*"_s) continue;
        if (!fila[origen].startsWith(u"both:"_s) && fila[origen] != u"sqlserver-only"_s) continue;
        const auto m = forma.match(fila[tipo]);
        esperado[fila[tabla]][fila[columna].toLower()] = {m.captured(1).toLower(), m.captured(2).toInt()};
    }
    return esperado;
}

class ActualizacionSqlServer : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("ORBELIA_PG_HOST"))
            GTEST_SKIP() << "ORBELIA_PG_HOST sin definir: sin servidor de pruebas";
        base_ = std::make_unique<prueba::BaseDePrueba>(prueba::MotorPrueba::Postgres);
        core::conexion.abrir(base_->parametros());
        core::dialectosql = 1;
    }
    void TearDown() override {
        core::conexion.cerrar();
        base_.reset();
    }

    // The tables the upgrade extends, as they were before it: the columns that only the template
    // and the embedded file's own steps define, and the old ones it drops.
    void crearBaseAntigua() {
        std::set<QString> extendidas;
        for (const auto& lista : sqlserver::listasCambios())
            if (lista.cambios.front().guarda != sqlserver::Guarda::Crear && lista.tabla != u"Sucursales"_s)
                extendidas.insert(lista.tabla);
        const schema::ArchivoTsv tsv = schema::leerTsv(QStringLiteral(ORBELIA_TABLAS_TSV));
        const int tabla = tsv.columna(u"table"_s), columna = tsv.columna(u"column"_s),
                  tipo = tsv.columna(u"jet_type"_s), origen = tsv.columna(u"origin"_s);
        std::map<QString, db::DefinicionTabla> tablas;
        for (const QStringList& fila : tsv.filas) {
            // The *SinUso columns exist only in files that held a narrow Tel or DNI.
            if (!extendidas.contains(fila[tabla]) || fila[columna] == u"*"_s ||
                fila[columna].endsWith(u"SinUso"_s))
                continue;
            if (fila[origen].startsWith(u"both:"_s) || fila[origen] == u"sqlserver-only"_s) continue;
            const bool eliminada = fila[origen].startsWith(u"dropped"_s);
            tablas[fila[tabla]].nombre = fila[tabla];
            tablas[fila[tabla]].columnas.push_back(definicionAntigua(
                fila[columna], eliminada ? tipoEliminada(fila[columna]) : fila[tipo], eliminada));
        }
        ASSERT_EQ(tablas.size(), extendidas.size());
        for (const auto& [nombre, definicion] : tablas)
            core::conexion.catalogo().crearTabla(definicion);
    }

    void ejecutar(const QString& sql) { core::conexion.ejecutar(sql); }
    db::Valor primero(const QString& sql) {
        db::Registros rs(core::conexion, sql);
        return rs.cantidad() == 0 ? db::Valor() : rs.valor(rs.nombreCampo(0));
    }
    int cantidad(const QString& sql) { return db::Registros(core::conexion, sql).cantidad(); }

    // The messages one run shows.
    std::vector<QString> actualizar() {
        dialogos::usarGuion();
        schema::actualizarbasesqlserver();
        std::vector<QString> textos;
        for (const auto& m : dialogos::mostrados())
            textos.push_back(m.texto);
        return textos;
    }

    std::map<QString, ColumnaServidor> columnas(const QString& tabla) {
        std::map<QString, ColumnaServidor> resultado;
        for (db::Registros rs(core::conexion, u"SELECT COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH FROM "
                                              u"INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = '"_s +
                                                  tabla + u'\'');
             !rs.fin(); rs.moverSiguiente())
            resultado[rs[u"COLUMN_NAME"_s].aTexto().toLower()] = {
                rs[u"DATA_TYPE"_s].aTexto(), rs[u"DATA_TYPE"_s].aTexto() == u"nvarchar"_s
                                                 ? int(rs[u"CHARACTER_MAXIMUM_LENGTH"_s].aEntero())
                                                 : 0};
        return resultado;
    }

    // Columns, types, defaults and rows: what a run could change.
    QString instantanea() {
        QString s;
        for (db::Registros rs(core::conexion,
                              u"SELECT TABLE_NAME, COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, "
                              u"COLUMN_DEFAULT FROM INFORMATION_SCHEMA.COLUMNS ORDER BY TABLE_NAME, "
                              u"ORDINAL_POSITION"_s);
             !rs.fin(); rs.moverSiguiente())
            for (int i = 0; i < rs.cantidadCampos(); ++i)
                s += rs.valor(rs.nombreCampo(i)).aTexto() + u'|';
        for (const char* tabla : {"Sucursales", "Config", "Lista Doctores", "Caja"}) {
            db::Registros rs(core::conexion, u"SELECT * FROM [%1]"_s.arg(QLatin1String(tabla)));
            for (; !rs.fin(); rs.moverSiguiente())
                for (int i = 0; i < rs.cantidadCampos(); ++i)
                    s += rs.valor(rs.nombreCampo(i)).aTexto() + u'|';
        }
        return s;
    }

    void sembrarFilas() {
        ejecutar(u"INSERT INTO [Lista Doctores] (NomDoc) VALUES ('Ana')"_s);
        ejecutar(u"INSERT INTO [Config] (NomDoc, codigoarea, servidoremail, usuarioemail, sslemail, "
                 u"mensajerecordatorio, encabezadogeneral) VALUES ('Clínica', '5411', 'correo.local', "
                 u"'ana@clinica', 0, 'Turno <fecha>', 'Encabezado')"_s);
        ejecutar(u"INSERT INTO [Caja] (detalle) VALUES ('consulta')"_s);
        ejecutar(u"INSERT INTO [Imprimir2] (nrohc) VALUES (1)"_s);
        ejecutar(u"INSERT INTO [Consultas] (detallemotivo) VALUES ('dolor')"_s);
    }

    std::unique_ptr<prueba::BaseDePrueba> base_;
};

TEST_F(ActualizacionSqlServer, BaseAntiguaLlegaAlEsquemaActualYUnaSegundaVueltaNoCambiaNada) {
    crearBaseAntigua();
    sembrarFilas();
    EXPECT_EQ(actualizar(), std::vector<QString>{kAviso});

    for (const auto& [tabla, esperadas] : esquemaEsperado()) {
        const auto presentes = columnas(tabla);
        for (const auto& [nombre, tipo] : esperadas) {
            const auto c = presentes.find(nombre);
            ASSERT_NE(c, presentes.end()) << tabla.toStdString() << "." << nombre.toStdString();
            EXPECT_EQ(c->second.tipo, tipo.tipo) << tabla.toStdString() << "." << nombre.toStdString();
            EXPECT_EQ(c->second.ancho, tipo.ancho) << tabla.toStdString() << "." << nombre.toStdString();
        }
    }
    const auto usuarios = columnas(u"Lista Doctores"_s);
    EXPECT_EQ(usuarios.at(u"claveusuario"_s).ancho, 255);
    for (const char* quitada : {"DoMaDesde", "durtur", "agendafull", "Encabezado", "agendarmotivo"})
        EXPECT_FALSE(usuarios.contains(QString::fromLatin1(quitada).toLower())) << quitada;
    const auto ajustes = columnas(u"Config"_s);
    for (const char* quitada : {"SaTaHasta", "Durtur7", "codigoarea", "sslemail", "mensajeemail"})
        EXPECT_FALSE(ajustes.contains(QString::fromLatin1(quitada).toLower())) << quitada;
    EXPECT_TRUE(core::conexion.catalogo().existeTabla(u"Pacientes Cirugias"_s));

    // The rows that existed got the first values.
    EXPECT_NE(primero(u"SELECT accesouti FROM [Lista Doctores]"_s).aEntero(), 0);
    EXPECT_EQ(primero(u"SELECT accesohistoconsul FROM [Lista Doctores]"_s).aEntero(), 0);
    EXPECT_EQ(primero(u"SELECT sucursal1 FROM [Lista Doctores]"_s).aEntero(), 1);
    EXPECT_TRUE(primero(u"SELECT accesodirecto01 FROM [Lista Doctores]"_s).esNulo());
    EXPECT_EQ(primero(u"SELECT sucursal FROM [Caja]"_s).aEntero(), 0);
    EXPECT_EQ(primero(u"SELECT modopago2 FROM [Caja]"_s).aEntero(), -1);
    EXPECT_EQ(primero(u"SELECT titulomatricula FROM [Config]"_s).aTexto(), u"Matrícula"_s);
    EXPECT_EQ(primero(u"SELECT encabezadoticket FROM [Config]"_s).aTexto(),
              u"DEFINA EL ENCABEZADO DEL TICKET DESDE LA VENTANA CONFIGURACION\r\n\r\n"_s);
    EXPECT_EQ(primero(u"SELECT DATA_TYPE FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'Consultas' "
                      u"and COLUMN_NAME = 'detallemotivo'"_s)
                  .aTexto(),
              u"ntext"_s);
    EXPECT_EQ(primero(u"SELECT detallemotivo FROM [Consultas]"_s).aTexto(), u"dolor"_s);

    // The branches: five copied from the settings row, then five with only their number.
    EXPECT_EQ(cantidad(u"SELECT id FROM [Sucursales]"_s), 10);
    db::Registros rs(core::conexion, u"SELECT * FROM [Sucursales] ORDER BY id"_s);
    for (int id = 1; id <= 5; ++id, rs.moverSiguiente()) {
        EXPECT_EQ(rs[u"codigoarea"_s].aTexto(), u"5411"_s);
        EXPECT_EQ(rs[u"usuarioemail"_s].aTexto(), u"ana@clinica"_s);
        EXPECT_EQ(rs[u"sslemail"_s].aEntero(), 0);
        EXPECT_EQ(rs[u"nombre"_s].aTexto(), QString());
        EXPECT_EQ(rs[u"mensajerecordatorio2"_s].aTexto(), u"Turno <fecha>"_s);
        EXPECT_EQ(rs[u"asuntoemailinforme"_s].aTexto(), id <= 2 ? u"Informe"_s : QString());
        EXPECT_EQ(rs[u"encabezadogeneral"_s].aTexto(), id <= 2 ? u"Encabezado"_s : QString());
        EXPECT_EQ(rs[u"mensajepresu"_s].aTexto(),
                  id <= 2 ? u"Hola,\r\n\r\nAdjuntamos presupuesto solicitado.\r\n\r\nSaludos."_s : QString());
    }
    for (int id = 6; id <= 10; ++id, rs.moverSiguiente()) {
        EXPECT_EQ(rs[u"id"_s].aEntero(), id);
        EXPECT_TRUE(rs[u"mensajeanular"_s].esNulo());
        EXPECT_EQ(rs[u"sslemail"_s].aEntero(), 1);
    }

    const QString antes = instantanea();
    EXPECT_TRUE(actualizar().empty());
    EXPECT_EQ(instantanea(), antes);
}

// A current database missing one change of each guard form gains exactly that change.
TEST_F(ActualizacionSqlServer, UnCambioQueFaltaSeHaceSoloYAvisaSiEstaMarcado) {
    crearBaseAntigua();
    sembrarFilas();
    actualizar();
    const struct {
        const char* forma;
        const char* deshacer;
        const char* tabla;
        const char* columna;
        const char* tipo;
        const char* valorInicial; // of the row that existed; null = NULL
        bool aviso;
    } casos[] = {
        {"probe-add, notice", "ALTER TABLE [Lista Doctores] DROP COLUMN accesouti", "Lista Doctores",
         "accesouti", "bit", "-1", true},
        {"probe-add", "ALTER TABLE [Caja] DROP COLUMN modopago2", "Caja", "modopago2", "smallint", "-1",
         false},
        {"if-absent-add", "ALTER TABLE [Imprimir2] DROP COLUMN imprinume10", "Imprimir2", "imprinume10",
         "real", nullptr, false},
        {"to-ntext", "ALTER TABLE [Consultas] ALTER COLUMN detallemotivo NVARCHAR(100)", "Consultas",
         "detallemotivo", "ntext", "dolor", false},
        {"widen", "ALTER TABLE [Caja] ALTER COLUMN codigopago NVARCHAR(10)", "Caja", "codigopago", "nvarchar",
         nullptr, false},
        {"create", "DROP TABLE [CamasGastos]", "CamasGastos", "idcamapaci", "int", nullptr, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.forma);
        ejecutar(QString::fromUtf8(c.deshacer));
        const QString tabla = QString::fromUtf8(c.tabla), columna = QString::fromUtf8(c.columna);
        EXPECT_EQ(actualizar(), c.aviso ? std::vector<QString>{kAviso} : std::vector<QString>{});
        const auto presentes = columnas(tabla);
        ASSERT_TRUE(presentes.contains(columna));
        EXPECT_EQ(presentes.at(columna).tipo, QString::fromUtf8(c.tipo));
        if (tabla == u"CamasGastos"_s) continue;
        const db::Valor v = primero(u"SELECT %1 FROM [%2]"_s.arg(columna, tabla));
        if (c.valorInicial)
            EXPECT_EQ(v.aTexto(), QString::fromUtf8(c.valorInicial));
        else
            EXPECT_TRUE(v.esNulo() || tabla == u"Caja"_s);
    }
    EXPECT_EQ(columnas(u"Caja"_s).at(u"codigopago"_s).ancho, 15);
    EXPECT_EQ(core::conexion.catalogo().indices(u"CamasGastos"_s).size(), 2u) << "key and idcamapaci";

    // Drops: an old column that came back goes again, with its default constraint first.
    ejecutar(u"ALTER TABLE [Lista Doctores] ADD agendafull SMALLINT DEFAULT 0"_s);
    ejecutar(u"ALTER TABLE [Config] ADD DoMaDesde DATETIME"_s);
    EXPECT_TRUE(actualizar().empty());
    EXPECT_FALSE(columnas(u"Lista Doctores"_s).contains(u"agendafull"_s));
    EXPECT_FALSE(columnas(u"Config"_s).contains(u"domadesde"_s));
}

// Earlier versions kept REAL columns in single precision: the next start stores them in double
// precision with every amount as it was, and the catalogue still names them REAL.
TEST_F(ActualizacionSqlServer, LosImportesEnPrecisionSimpleSePasanADobleSinCambiarSusValores) {
    crearBaseAntigua();
    sembrarFilas();
    actualizar();
    prueba::ejecutarEnPostgres(
        base_->parametros(),
        u"DO $$ DECLARE c record; BEGIN FOR c IN SELECT a.attrelid::regclass AS tabla, a.attname FROM "
        u"pg_attribute a JOIN pg_class t ON t.oid = a.attrelid WHERE t.relnamespace = 'public'::regnamespace "
        u"AND t.relkind = 'r' AND a.atttypid = 'orbelia.\"real\"'::regtype AND NOT a.attisdropped LOOP "
        u"EXECUTE format('ALTER TABLE %s ALTER COLUMN %I TYPE real', c.tabla, c.attname); END LOOP; END $$"_s);
    ejecutar(u"INSERT INTO [Caja] (detalle, importe, importe2, importecobertura) VALUES ('a', 1234567.89, "
             u"130000.01, 0.01)"_s);
    ejecutar(u"INSERT INTO [Caja] (detalle, importe, importe2) VALUES ('b', 99999.99, -250.5)"_s);
    ejecutar(
        u"INSERT INTO [Lista Motivos Consulta] (Motivo, importemotivo, honormotivo) VALUES ('x', 1500.75, "
        u"0.1)"_s);
    const QString simples = u"SELECT * FROM INFORMATION_SCHEMA.COLUMNS WHERE DATA_TYPE = 'real' AND "
                            u"NUMERIC_PRECISION = 24"_s;
    const int columnasSimples = cantidad(simples);
    EXPECT_GE(columnasSimples, 10);
    const auto importes = [&] {
        std::vector<double> v;
        for (const char* sql : {"SELECT importe, importe2, importecobertura FROM [Caja] WHERE detalle <> "
                                "'consulta' ORDER BY id",
                                "SELECT importemotivo, honormotivo FROM [Lista Motivos Consulta]"})
            for (db::Registros rs(core::conexion, QString::fromUtf8(sql)); !rs.fin(); rs.moverSiguiente())
                for (int i = 0; i < rs.cantidadCampos(); ++i)
                    v.push_back(rs.valor(rs.nombreCampo(i)).esNulo() ? -1e300
                                                                     : rs.valor(rs.nombreCampo(i)).aDoble());
        return v;
    };
    const auto definiciones = [&] {
        QStringList d;
        for (const auto& c : core::conexion.catalogo().columnas(u"Caja"_s))
            d << c.nombre + u':' + QString::number(int(c.tipo)) + u':' +
                     (c.defecto ? c.defecto->aTexto() : u"-"_s) + u':' + QString::number(c.nulable);
        return d;
    };
    const std::vector<double> antes = importes();
    const QStringList definicionesAntes = definiciones();
    EXPECT_EQ(antes[1], 130000.01);

    EXPECT_TRUE(actualizar().empty());
    EXPECT_EQ(cantidad(simples), 0);
    EXPECT_EQ(cantidad(u"SELECT * FROM INFORMATION_SCHEMA.COLUMNS WHERE DATA_TYPE = 'real' AND "
                       u"NUMERIC_PRECISION = 53"_s),
              columnasSimples);
    EXPECT_EQ(importes(), antes);
    EXPECT_EQ(definiciones(), definicionesAntes);
    EXPECT_EQ(columnas(u"Caja"_s).at(u"importe"_s).tipo, u"real"_s);

    // Now an amount above a million keeps its cents.
    ejecutar(u"UPDATE [Caja] SET importe = 1234567.89 WHERE detalle = 'a'"_s);
    EXPECT_EQ(primero(u"SELECT importe FROM [Caja] WHERE detalle = 'a'"_s).aDoble(), 1234567.89);
    EXPECT_EQ(primero(u"SELECT sum(importe2) FROM [Caja]"_s).aDoble(), 130000.01 - 250.5);

    const QString despues = instantanea();
    EXPECT_TRUE(actualizar().empty());
    EXPECT_EQ(instantanea(), despues);
}

TEST_F(ActualizacionSqlServer, UnaSentenciaQueFallaSeInformaYLaActualizacionSigue) {
    crearBaseAntigua();
    actualizar();
    ejecutar(u"ALTER TABLE [Pacientes Control Feto] DROP COLUMN Observaciones"_s);
    ejecutar(u"ALTER TABLE [Imprimir2] DROP COLUMN imprinume15"_s);
    dialogos::usarGuion();
    schema::actualizarbasesqlserver();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    const auto& m = dialogos::mostrados().front();
    EXPECT_TRUE(m.texto.startsWith(u"Error "_s)) << m.texto.toStdString();
    EXPECT_TRUE(m.texto.contains(u" - "_s));
    EXPECT_TRUE(m.texto.endsWith(kAtencionFallo));
    EXPECT_EQ(m.titulo, u"Error..."_s);
    EXPECT_EQ(m.icono, dialogos::Icono::Critico);
    EXPECT_EQ(m.botones, dialogos::Botones::Aceptar);
    EXPECT_TRUE(columnas(u"Imprimir2"_s).contains(u"imprinume15"_s));
}

TEST(InformeFalloSqlServer, DescripcionVaciaYNumeroNegativo) {
    dialogos::usarGuion();
    schema::informarFalloSqlServer(platform::Error(-2147217900, QString()));
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().texto, u"Error -2147217900 - "_s + kAtencionFallo);
}

TEST_F(ActualizacionSqlServer, CadaPresupuestoQuedaVinculadoAlEncabezadoDeSuPaciente) {
    crearBaseAntigua();
    // Headers 4 (patient 10), 7 (patient 12) and 8 (no registered patient).
    for (int i = 1; i <= 8; ++i)
        ejecutar(u"INSERT INTO [Pacientes Presupuestos General] (NroPaci) VALUES (%1)"_s.arg(500 + i));
    ejecutar(u"DELETE FROM [Pacientes Presupuestos General] WHERE id NOT IN (4, 7, 8)"_s);
    ejecutar(u"UPDATE [Pacientes Presupuestos General] SET NroPaci = 10 WHERE id = 4"_s);
    ejecutar(u"UPDATE [Pacientes Presupuestos General] SET NroPaci = 12 WHERE id = 7"_s);
    ejecutar(u"UPDATE [Pacientes Presupuestos General] SET NroPaci = 0 WHERE id = 8"_s);
    for (int paciente : {10, 10, 12, 99, 0})
        ejecutar(u"INSERT INTO [Pacientes Presupuestos] (NroPaci) VALUES (%1)"_s.arg(paciente));
    actualizar();
    std::vector<QString> vinculos;
    for (db::Registros rs(core::conexion,
                          u"SELECT NroPaci, idpresupuesto FROM [Pacientes Presupuestos] ORDER BY id"_s);
         !rs.fin(); rs.moverSiguiente())
        vinculos.push_back(rs[u"NroPaci"_s].aTexto() + u':' + rs[u"idpresupuesto"_s].aTexto());
    EXPECT_EQ(vinculos, (std::vector<QString>{u"10:4"_s, u"10:4"_s, u"12:7"_s, u"99:"_s, u"0:8"_s}));
}

TEST_F(ActualizacionSqlServer, SinEncabezadosElVinculoQuedaNulo) {
    crearBaseAntigua();
    ejecutar(u"INSERT INTO [Pacientes Presupuestos] (NroPaci) VALUES (10)"_s);
    actualizar();
    EXPECT_TRUE(primero(u"SELECT idpresupuesto FROM [Pacientes Presupuestos]"_s).esNulo());
}

TEST_F(ActualizacionSqlServer, SinAjustesDeCorreoLasSucursalesNacenConLosValoresPredeterminados) {
    crearBaseAntigua();
    for (const char* columna :
         {"codigoarea", "mensajerecordatorio", "servidoremail", "puertoemail", "sslemail", "autenticaremail",
          "usuarioemail", "passwordemail", "asuntoemail", "mensajeemail"})
        ejecutar(u"ALTER TABLE [Config] DROP COLUMN "_s + QLatin1String(columna));
    EXPECT_EQ(actualizar(), std::vector<QString>{kAviso});
    db::Registros rs(core::conexion, u"SELECT * FROM [Sucursales] WHERE id = 3"_s);
    ASSERT_EQ(rs.cantidad(), 1);
    EXPECT_EQ(rs[u"codigoarea"_s].aTexto(), u"549"_s);
    EXPECT_EQ(rs[u"puertoemail"_s].aTexto(), u"465"_s);
    EXPECT_EQ(rs[u"sslemail"_s].aEntero(), 1);
    EXPECT_EQ(rs[u"autenticaremail"_s].aEntero(), 1);
    EXPECT_EQ(rs[u"usuarioemail"_s].aTexto(), QString());
    EXPECT_EQ(rs[u"asuntoemail"_s].aTexto(), u"Aviso de turno"_s);
    EXPECT_TRUE(
        rs[u"mensajeemail"_s].aTexto().startsWith(u"RECORDATORIO DE TURNO\r\n\r\nPaciente: <paciente>"_s));
    EXPECT_EQ(cantidad(u"SELECT id FROM [Sucursales]"_s), 10);
}

// On a current database: what the branch rows and the moved settings become.
TEST_F(ActualizacionSqlServer, SucursalesExistentes) {
    crearBaseAntigua();
    sembrarFilas();
    actualizar();
    const struct {
        const char* caso;
        const char* preparar;
        int filas; // branch rows after the run
        bool aviso;
        bool codigoareaQueda; // the moved column is kept in Config
    } casos[] = {
        {"four rows: no growth", "DELETE FROM [Sucursales] WHERE id > 4", 4, false, false},
        {"five rows: grows to ten", "INSERT INTO [Sucursales] (id) VALUES (5)", 10, true, false},
        {"settings still there: dropped", "ALTER TABLE [Config] ADD codigoarea NVARCHAR(7)", 10, false,
         false},
        // Dropping them now would lose the only copy of the settings.
        {"no branch holds the settings: kept", "DELETE FROM [Sucursales]", 0, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (QByteArray(c.caso).contains("kept"))
            ejecutar(u"ALTER TABLE [Config] ADD codigoarea NVARCHAR(7)"_s);
        ejecutar(QString::fromUtf8(c.preparar));
        EXPECT_EQ(actualizar(), c.aviso ? std::vector<QString>{kAviso} : std::vector<QString>{});
        EXPECT_EQ(cantidad(u"SELECT id FROM [Sucursales]"_s), c.filas);
        EXPECT_EQ(columnas(u"Config"_s).contains(u"codigoarea"_s), c.codigoareaQueda);
    }
}

} // namespace
