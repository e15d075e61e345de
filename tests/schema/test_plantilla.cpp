// The empty template database as the build ships it in the program folder, checked against the
// schema inventory (template.tsv) and the rules the upgrade chain and the server creation rely on.

#include "platform/db/conexion.h"
#include "platform/db/registros.h"
#include "schema/jet/actualizacion_jet.h"
#include "schema/plantilla/tsv.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using platform::db::Conexion;
using platform::db::DefinicionColumna;
using platform::db::Registros;
using platform::db::TipoColumna;

// What the inventory says of one column.
struct ColumnaEsperada {
    QString nombre;
    TipoColumna tipo;
    int tamano = 0;
    bool contador = false;
    std::optional<bool> nulable; // none: "Nullable" not set
    QString defecto;             // as the catalogue reads it back; empty: none
};

TipoColumna tipoJet(const QString& tipo) {
    static const std::map<QString, TipoColumna> tipos = {
        {"Byte", TipoColumna::UnsignedTinyInt}, {"Integer16", TipoColumna::SmallInt},
        {"Long32", TipoColumna::Integer},       {"Counter", TipoColumna::Integer},
        {"Single", TipoColumna::Single},        {"Double", TipoColumna::Double},
        {"Currency", TipoColumna::Currency},    {"DateTime", TipoColumna::Date},
        {"Boolean", TipoColumna::Boolean},      {"Memo", TipoColumna::LongVarWChar},
        {"Binary", TipoColumna::LongVarBinary},
    };
    if (tipo.startsWith(QLatin1String("Text("))) return TipoColumna::VarWChar;
    return tipos.at(tipo);
}

QString textoDefecto(const QString& inventario) {
    const QString valor = QString(inventario).remove(QStringLiteral(" (choice)"));
    if (valor == QLatin1String("False")) return QStringLiteral("0");
    if (valor == QLatin1String("True")) return QStringLiteral("-1");
    return valor;
}

// Tables of template origin and their columns in creation order. Tables without a known column
// (named only by the server creation, which skips them) are left out, as the template leaves them.
std::map<QString, std::vector<ColumnaEsperada>> inventarioPlantilla() {
    const schema::ArchivoTsv tsv = schema::leerTsv(QStringLiteral(ORBELIA_INVENTARIO_PLANTILLA));
    const int tabla = tsv.columna("table"), columna = tsv.columna("column"), tipo = tsv.columna("jet_type"),
              ancho = tsv.columna("width"), nulable = tsv.columna("nullable"),
              defecto = tsv.columna("default");
    std::map<QString, std::vector<ColumnaEsperada>> tablas;
    for (const QStringList& fila : tsv.filas) {
        if (fila[columna] == QLatin1String("*")) continue;
        ColumnaEsperada esperada{fila[columna],       tipoJet(fila[tipo]),
                                 fila[ancho].toInt(), fila[tipo] == QLatin1String("Counter"),
                                 std::nullopt,        textoDefecto(fila[defecto])};
        if (fila[nulable] != QLatin1String("not set"))
            esperada.nulable = fila[nulable] == QLatin1String("yes");
        tablas[fila[tabla]].push_back(esperada);
    }
    return tablas;
}

QStringList diferencias(const QString& tabla, const ColumnaEsperada& esperada,
                        const DefinicionColumna& real) {
    QStringList errores;
    const QString donde = tabla + QLatin1Char('.') + esperada.nombre + QStringLiteral(": ");
    if (real.nombre != esperada.nombre) errores << donde + QStringLiteral("found column ") + real.nombre;
    if (real.tipo != esperada.tipo)
        errores << donde + QStringLiteral("type %1").arg(static_cast<int>(real.tipo));
    if (esperada.tipo == TipoColumna::VarWChar && real.tamano != esperada.tamano)
        errores << donde + QStringLiteral("width %1").arg(real.tamano);
    if (real.autoincremento != esperada.contador) errores << donde + QStringLiteral("self-numbering differs");
    if (esperada.nulable && real.nulable != *esperada.nulable)
        errores << donde + QStringLiteral("nullable differs");
    const QString defecto = real.defecto ? real.defecto->aTexto() : QString();
    if (defecto != esperada.defecto) errores << donde + QStringLiteral("default \"%1\"").arg(defecto);
    return errores;
}

class PlantillaVacia : public ::testing::Test {
protected:
    // A copy of the shipped file, so that nothing a test does reaches the program folder.
    void SetUp() override {
        const QString origen = QDir(qEnvironmentVariable("ORBELIA_PROGRAMA")).filePath("Datos_Vacio.mdb");
        ASSERT_TRUE(QFile::exists(origen)) << origen.toStdString();
        ASSERT_TRUE(carpeta_.isValid());
        const QString copia = carpeta_.filePath("Datos.mdb");
        ASSERT_TRUE(QFile::copy(origen, copia));
        QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);
        parametros_ = platform::db::ParametrosConexion::jet(copia, "x");
        conexion_.abrir(parametros_);
    }

    long long cantidadFilas(const QString& tabla) {
        return Registros(conexion_, QStringLiteral("SELECT * FROM [%1]").arg(tabla)).cantidad();
    }

    // Brings the copy up to date with the real upgrade chain, as the first start does.
    void actualizar() {
        conexion_.cerrar();
        schema::actualizarBaseJet(parametros_);
        conexion_.abrir(parametros_);
    }

    QTemporaryDir carpeta_;
    platform::db::ParametrosConexion parametros_;
    Conexion conexion_;
};

TEST_F(PlantillaVacia, TieneExactamenteLasTablasYColumnasDelInventario) {
    const auto inventario = inventarioPlantilla();
    std::set<QString> esperadas, reales;
    for (const auto& [tabla, columnas] : inventario)
        esperadas.insert(tabla);
    for (const auto& info : conexion_.catalogo().tablas())
        if (info.tipo == QLatin1String("TABLE")) reales.insert(info.nombre);
    ASSERT_EQ(reales, esperadas);

    QStringList errores;
    for (const auto& [tabla, esperadasTabla] : inventario) {
        const auto columnas = conexion_.catalogo().columnas(tabla);
        if (columnas.size() != esperadasTabla.size()) {
            errores << tabla + QStringLiteral(": %1 columns").arg(columnas.size());
            continue;
        }
        for (std::size_t i = 0; i < columnas.size(); ++i)
            errores << diferencias(tabla, esperadasTabla[i], columnas[i]);
    }
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
}

TEST_F(PlantillaVacia, CumpleLasReglasDeFilasEIndices) {
    EXPECT_EQ(cantidadFilas("Config"), 1);
    EXPECT_EQ(cantidadFilas("Imprimir"), 1);
    EXPECT_EQ(cantidadFilas("Lista Doctores"), 0);

    // The server creation re-creates every index under its column's name, after it made these three.
    const std::set<std::pair<QString, QString>> prohibidos = {
        {"agenda turnos", "doctor"}, {"agenda turnos", "fecha"}, {"config", "nomdoc"}};
    for (const auto& info : conexion_.catalogo().tablas()) {
        std::set<QString> indexadas;
        bool claveUnica = false;
        for (const auto& indice : conexion_.catalogo().indices(info.nombre)) {
            const QString columna = indice.columna.toLower();
            EXPECT_TRUE(indexadas.insert(columna).second)
                << "two indexes on " << info.nombre.toStdString() << "." << columna.toStdString();
            EXPECT_FALSE(prohibidos.count({info.nombre.toLower(), columna}))
                << "index on " << info.nombre.toStdString() << "." << columna.toStdString();
            claveUnica = claveUnica || (columna == "id" && indice.unico);
        }
        const auto columnas = conexion_.catalogo().columnas(info.nombre);
        const bool tieneId = std::any_of(columnas.begin(), columnas.end(), [](const DefinicionColumna& c) {
            return c.nombre.toLower() == "id";
        });
        EXPECT_EQ(claveUnica, tieneId) << info.nombre.toStdString() << ": id and its unique index";
    }
}

TEST_F(PlantillaVacia, Cie10TieneCapitulosYGruposEnArbol) {
    EXPECT_EQ(Registros(conexion_, "SELECT id FROM CIE10 WHERE id = 2").cantidad(), 1);

    struct Entrada {
        QString nivel;
        long long id;
    };
    std::map<QString, Entrada> entradas;
    std::set<long long> ids;
    Registros cie10(conexion_, "SELECT * FROM [CIE10]");
    for (cie10.moverPrimero(); !cie10.fin(); cie10.moverSiguiente()) {
        const QString codigo = cie10["iddiagnostico"].aTexto().trimmed();
        EXPECT_FALSE(cie10["diagnostico"].aTexto().trimmed().isEmpty()) << codigo.toStdString();
        EXPECT_TRUE(ids.insert(cie10["id"].aEntero()).second) << "repeated id " << codigo.toStdString();
        EXPECT_TRUE(
            entradas.emplace(codigo, Entrada{cie10["nivel"].aTexto().trimmed(), cie10["id"].aEntero()})
                .second)
            << "repeated code " << codigo.toStdString();
    }

    // Chapters are roots named by their range; groups hang from the chapter whose range holds theirs.
    const QRegularExpression rango("^([A-Z]\\d\\d)-([A-Z]\\d\\d)$");
    int capitulos = 0, grupos = 0;
    for (const auto& [codigo, entrada] : entradas) {
        const auto partes = rango.match(codigo);
        ASSERT_TRUE(partes.hasMatch()) << codigo.toStdString();
        if (entrada.nivel == "*0") {
            ++capitulos;
            continue;
        }
        ++grupos;
        ASSERT_TRUE(entradas.count(entrada.nivel)) << codigo.toStdString() << " has no parent";
        EXPECT_EQ(entradas.at(entrada.nivel).nivel, "*0")
            << codigo.toStdString() << " is not under a chapter";
        const auto padre = rango.match(entrada.nivel);
        EXPECT_TRUE(padre.captured(1) <= partes.captured(1) && partes.captured(2) <= padre.captured(2))
            << codigo.toStdString() << " outside " << entrada.nivel.toStdString();
    }
    EXPECT_EQ(capitulos, 22);
    EXPECT_GT(grupos, 200);
}

} // namespace

namespace {

// The id the next row of `Lista Doctores` gets.
long long siguienteUsuario(Conexion& conexion, const QString& nombre) {
    conexion.ejecutar(QStringLiteral("INSERT INTO [Lista Doctores] (NomDoc) VALUES ('%1')").arg(nombre));
    Registros rs(conexion, QStringLiteral("SELECT id FROM [Lista Doctores] WHERE NomDoc = '%1'").arg(nombre));
    return rs.valor("id").aEntero();
}

} // namespace

// A new setup.dat names user 20 as the active one: the first user of a new database is number 20,
// also once the upgrade chain has rebuilt the table.
TEST_F(PlantillaVacia, ElPrimerUsuarioEsElVeinte) {
    EXPECT_EQ(cantidadFilas("Lista Doctores"), 0);
    actualizar();
    EXPECT_EQ(siguienteUsuario(conexion_, "Primero"), 20);
    EXPECT_EQ(siguienteUsuario(conexion_, "Segundo"), 21);
}

TEST_F(PlantillaVacia, UnaBaseConUsuariosSigueSuNumeracion) {
    EXPECT_EQ(siguienteUsuario(conexion_, "Primero"), 20);
    EXPECT_EQ(siguienteUsuario(conexion_, "Segundo"), 21);
    conexion_.ejecutar(QStringLiteral("DELETE FROM [Lista Doctores] WHERE id = 21"));
    actualizar();
    EXPECT_EQ(siguienteUsuario(conexion_, "Tercero"), 22);
}
