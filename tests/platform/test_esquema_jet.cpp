#include "platform/db/orden_esquema.h"

#include <gtest/gtest.h>

using namespace platform::db;

namespace {

template <typename T> T orden(const char* sql) {
    const auto o = analizarEsquemaJet(QString::fromUtf8(sql));
    EXPECT_TRUE(o.has_value()) << sql;
    if (!o || !std::holds_alternative<T>(*o)) {
        ADD_FAILURE() << "otro tipo de orden: " << sql;
        return T{};
    }
    return std::get<T>(*o);
}

TEST(EsquemaJet, TiposDeColumnaDeJet) {
    const struct {
        const char* tipo;
        TipoColumna esperado;
        int tamano;
    } casos[] = {
        {"TEXT(30)", TipoColumna::VarWChar, 30},
        {"TEXT", TipoColumna::VarWChar, 255},
        {"VARCHAR(10)", TipoColumna::VarWChar, 10},
        {"CHAR(1)", TipoColumna::VarWChar, 1},
        {"Memo", TipoColumna::LongVarWChar, 0},
        {"LONGTEXT", TipoColumna::LongVarWChar, 0},
        {"SMALLINT", TipoColumna::SmallInt, 0},
        {"SHORT", TipoColumna::SmallInt, 0},
        {"INTEGER2", TipoColumna::SmallInt, 0},
        {"INTEGER", TipoColumna::Integer, 0},
        {"LONG", TipoColumna::Integer, 0},
        {"INT", TipoColumna::Integer, 0},
        {"INTEGER4", TipoColumna::Integer, 0},
        {"SINGLE", TipoColumna::Single, 0},
        {"REAL", TipoColumna::Single, 0},
        {"DOUBLE", TipoColumna::Double, 0},
        {"FLOAT", TipoColumna::Double, 0},
        {"CURRENCY", TipoColumna::Currency, 0},
        {"MONEY", TipoColumna::Currency, 0},
        {"DATETIME", TipoColumna::Date, 0},
        {"DATE", TipoColumna::Date, 0},
        {"YESNO", TipoColumna::Boolean, 0},
        {"BIT", TipoColumna::Boolean, 0},
        {"LOGICAL", TipoColumna::Boolean, 0},
        {"BYTE", TipoColumna::UnsignedTinyInt, 0},
        {"LONGBINARY", TipoColumna::LongVarBinary, 0},
        {"IMAGE", TipoColumna::LongVarBinary, 0},
        {"OLEOBJECT", TipoColumna::LongVarBinary, 0},
    };
    for (const auto& c : casos) {
        const QByteArray sql = QByteArray("ALTER TABLE [Caja] ALTER codigopago ") + c.tipo;
        const auto o = orden<OrdenCambiarColumna>(sql.constData());
        EXPECT_EQ(o.tabla, "Caja") << c.tipo;
        EXPECT_EQ(o.columna, "codigopago") << c.tipo;
        EXPECT_EQ(o.tipo, c.esperado) << c.tipo;
        EXPECT_EQ(o.tamano, c.tamano) << c.tipo;
    }
    EXPECT_EQ(orden<OrdenCambiarColumna>("ALTER TABLE t ALTER COLUMN c MEMO").tipo,
              TipoColumna::LongVarWChar);
}

TEST(EsquemaJet, CrearTablaConClavesPorDefectoEIndices) {
    const auto t =
        orden<OrdenCrearTabla>(
            "CREATE TABLE [Lista Precios] (id COUNTER CONSTRAINT pk PRIMARY KEY, nombre TEXT(50) NOT NULL, "
            "prioridad SMALLINT DEFAULT -1, costo DOUBLE DEFAULT 1.5, activo YESNO DEFAULT True, "
            "nota MEMO NULL, alta DATETIME DEFAULT #12/31/2023 10:00:00#, codigo TEXT(15) UNIQUE, "
            "etiqueta TEXT(5) DEFAULT 'O''K', CONSTRAINT cod2 UNIQUE (nota));")
            .tabla;
    EXPECT_EQ(t.nombre, "Lista Precios");
    ASSERT_EQ(t.columnas.size(), 9u);
    EXPECT_TRUE(t.columnas[0].autoincremento);
    EXPECT_EQ(t.columnas[0].tipo, TipoColumna::Integer);
    EXPECT_FALSE(t.columnas[0].nulable);
    EXPECT_FALSE(t.columnas[1].nulable);
    EXPECT_EQ(t.columnas[1].tamano, 50);
    EXPECT_EQ(t.columnas[2].defecto, Valor(-1));
    EXPECT_EQ(t.columnas[3].defecto, Valor(1.5));
    EXPECT_EQ(t.columnas[4].defecto, Valor(true));
    EXPECT_TRUE(t.columnas[5].nulable);
    EXPECT_FALSE(t.columnas[5].defecto.has_value());
    EXPECT_EQ(t.columnas[6].defecto, Valor(QDateTime(QDate(2023, 12, 31), QTime(10, 0), Qt::UTC)));
    EXPECT_EQ(t.columnas[8].defecto, Valor("O'K"));
    ASSERT_EQ(t.indices.size(), 3u);
    EXPECT_EQ(t.indices[0].nombre, "pk");
    EXPECT_EQ(t.indices[0].columna, "id");
    EXPECT_EQ(t.indices[1].nombre, "codigo");
    EXPECT_EQ(t.indices[2].nombre, "cod2");
    EXPECT_EQ(t.indices[2].columna, "nota");
    for (const auto& i : t.indices)
        EXPECT_TRUE(i.unico) << i.nombre.toStdString();
}

TEST(EsquemaJet, ClavePrimariaDeTablaSinNombre) {
    const auto t = orden<OrdenCrearTabla>("CREATE TABLE x (a INTEGER, PRIMARY KEY (a))").tabla;
    ASSERT_EQ(t.indices.size(), 1u);
    EXPECT_EQ(t.indices[0].nombre, "PrimaryKey");
    EXPECT_FALSE(t.columnas[0].nulable);
}

TEST(EsquemaJet, AlterarTabla) {
    auto a = orden<OrdenAgregarColumna>("ALTER TABLE [Agenda Turnos] ADD primeravez SMALLINT DEFAULT 0");
    EXPECT_EQ(a.tabla, "Agenda Turnos");
    EXPECT_EQ(a.columna.nombre, "primeravez");
    EXPECT_EQ(a.columna.tipo, TipoColumna::SmallInt);
    EXPECT_EQ(a.columna.defecto, Valor(0));
    a = orden<OrdenAgregarColumna>("ALTER TABLE [Imprimir] ADD COLUMN foto2 LONGBINARY NULL");
    EXPECT_EQ(a.columna.tipo, TipoColumna::LongVarBinary);
    EXPECT_EQ(orden<OrdenAgregarColumna>("alter table t add c text(20) default ''").columna.defecto,
              Valor(""));

    const auto d = orden<OrdenEliminarColumna>("ALTER TABLE [Config] DROP COLUMN agendafull");
    EXPECT_EQ(d.tabla, "Config");
    EXPECT_EQ(d.columna, "agendafull");
    EXPECT_EQ(orden<OrdenEliminarColumna>("ALTER TABLE t DROP [mi col]").columna, "mi col");
    const auto c = orden<OrdenCambiarColumna>("ALTER TABLE [Lista Doctores] ALTER consultorio TEXT(30)");
    EXPECT_EQ(c.tamano, 30);
}

TEST(EsquemaJet, IndicesYTablas) {
    auto i = orden<OrdenCrearIndice>("CREATE UNIQUE INDEX nrohc ON [Pacientes] (NroHC)");
    EXPECT_EQ(i.tabla, "Pacientes");
    EXPECT_EQ(i.indice.nombre, "nrohc");
    EXPECT_EQ(i.indice.columna, "NroHC");
    EXPECT_TRUE(i.indice.unico);
    i = orden<OrdenCrearIndice>("CREATE INDEX Fecha ON [Agenda Turnos] (Fecha DESC)");
    EXPECT_FALSE(i.indice.unico);
    const auto e = orden<OrdenEliminarIndice>("DROP INDEX Fecha ON [Agenda Turnos]");
    EXPECT_EQ(e.tabla, "Agenda Turnos");
    EXPECT_EQ(e.indice, "Fecha");
    EXPECT_EQ(orden<OrdenEliminarTabla>("DROP TABLE [Lista Derivadores];").tabla, "Lista Derivadores");
}

TEST(EsquemaJet, OtrasOrdenesNoSonDeEsquema) {
    for (const char* sql : {"SELECT * FROM t", "UPDATE [Pacientes Pagos] SET quien = 'P'", "DELETE FROM t",
                            "ALTER TABLE [Config] DROP CONSTRAINT df_x", "CREATE INDEX a ON t (x, y)",
                            "CREATE TABLE t (a NVARCHAR(5))", "ALTER TABLE t ADD c TEXT(5) extra",
                            "CREATE CLUSTERED INDEX nrohc ON [Pacientes] (NroHC)", ""})
        EXPECT_FALSE(analizarEsquemaJet(QString::fromUtf8(sql)).has_value()) << sql;
}

} // namespace
