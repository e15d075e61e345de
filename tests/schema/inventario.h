#pragma once

// What the schema inventory (tables.tsv) says the upgrade chain leaves in the file, the checks
// against it, and the fixture that runs the chain on a copy of the empty template.

#include "platform/db/conexion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "schema/jet/actualizacion_jet.h"
#include "schema/plantilla/tsv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>

// Readable QString values in failure messages.
inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}

namespace inventario {

using namespace Qt::StringLiterals;
namespace db = platform::db;
namespace dialogos = platform::dialogos;
using db::DefinicionColumna;
using db::Registros;
using db::TipoColumna;
using db::Valor;

inline const QString kAvisoActualizacion =
    u"El sistema actualizó la base de datos a una versión más reciente, verifique "
    u"en la ventana ACERCA DE las nuevas implementaciones."_s;

struct ColumnaEsperada {
    QString nombre;
    QString tipo; // inventory vocabulary: Integer16, Long32, Text(n), Memo, Counter...
    int ancho = 0;
    QString nulable; // "yes" or "not set"
    QString defecto; // "", "0", "1", "False", "True"
    QString inicial; // first value of rows that existed
    QString indice;  // "unique index id", "index NroPaci", "index" (named after the column) or ""
};

struct TablaEsperada {
    bool nueva = false; // created by the steps, not only extended
    std::vector<ColumnaEsperada> columnas;
};

// The tables and columns whose origin `incluir` accepts (a table's row counts for `nueva`). The
// *SinUso columns appear only in files that held a narrow Tel or DNI, so they are left out.
inline std::map<QString, TablaEsperada> leerInventario(const std::function<bool(const QString&)>& incluir) {
    const schema::ArchivoTsv tsv = schema::leerTsv(QStringLiteral(ORBELIA_TABLAS_TSV));
    const int tabla = tsv.columna(u"table"_s), columna = tsv.columna(u"column"_s),
              tipo = tsv.columna(u"jet_type"_s), ancho = tsv.columna(u"width"_s),
              nulable = tsv.columna(u"nullable"_s), defecto = tsv.columna(u"default"_s),
              inicial = tsv.columna(u"initial_value"_s), origen = tsv.columna(u"origin"_s),
              indice = tsv.columna(u"index"_s);
    std::map<QString, TablaEsperada> resultado;
    for (const QStringList& fila : tsv.filas) {
        if (!incluir(fila[origen]) || fila[columna].endsWith(u"SinUso"_s)) continue;
        TablaEsperada& t = resultado[fila[tabla]];
        if (fila[columna] == u"*"_s)
            t.nueva = true;
        else
            t.columnas.push_back({fila[columna], fila[tipo], fila[ancho].toInt(),
                                  fila[nulable].section(u" ("_s, 0, 0), fila[defecto], fila[inicial],
                                  fila[indice]});
    }
    return resultado;
}

inline TipoColumna tipoDe(const QString& tipo) {
    static const std::map<QString, TipoColumna> tipos{
        {u"Integer16"_s, TipoColumna::SmallInt},   {u"Long32"_s, TipoColumna::Integer},
        {u"Counter"_s, TipoColumna::Integer},      {u"Single"_s, TipoColumna::Single},
        {u"Double"_s, TipoColumna::Double},        {u"DateTime"_s, TipoColumna::Date},
        {u"Boolean"_s, TipoColumna::Boolean},      {u"Memo"_s, TipoColumna::LongVarWChar},
        {u"Binary"_s, TipoColumna::LongVarBinary}, {u"Byte"_s, TipoColumna::UnsignedTinyInt},
        {u"Currency"_s, TipoColumna::Currency}};
    return tipo.startsWith(u"Text"_s) ? TipoColumna::VarWChar : tipos.at(tipo);
}

// "0 (SQL Server: none)" and "0 (choice)" hold their Jet value first.
inline QString defectoEsperado(const QString& defecto) {
    const QString jet = defecto.section(u" ("_s, 0, 0);
    if (jet == u"False"_s) return u"0"_s;
    if (jet == u"True"_s) return u"-1"_s;
    return jet;
}

inline QStringList diferencias(const QString& tabla, const ColumnaEsperada& e,
                               const DefinicionColumna& real) {
    QStringList errores;
    const QString donde = tabla + u'.' + e.nombre + u": "_s;
    if (real.nombre != e.nombre) errores << donde + u"found "_s + real.nombre;
    if (real.tipo != tipoDe(e.tipo)) errores << donde + u"type %1"_s.arg(static_cast<int>(real.tipo));
    if (real.tipo == TipoColumna::VarWChar && real.tamano != e.ancho)
        errores << donde + u"width %1"_s.arg(real.tamano);
    if (real.autoincremento != (e.tipo == u"Counter"_s)) errores << donde + u"self-numbering"_s;
    if (real.nulable != (e.nulable == u"yes"_s)) errores << donde + u"nullable"_s;
    const QString defecto = real.defecto ? real.defecto->aTexto() : QString();
    if (defecto != defectoEsperado(e.defecto)) errores << donde + u"default \"%1\""_s.arg(defecto);
    return errores;
}

// The index a column leads, from the inventory: a bare "index" is named after its column.
inline std::set<std::tuple<QString, QString, bool>> indicesEsperados(const TablaEsperada& tabla) {
    static const QRegularExpression indice(u"(?:^|;\\s*|with )(unique )?index\\b(?: ([A-Za-z0-9]+))?"_s);
    std::set<std::tuple<QString, QString, bool>> resultado;
    for (const ColumnaEsperada& c : tabla.columnas) {
        const auto m = indice.match(c.indice);
        if (m.hasMatch())
            resultado.insert(
                {m.captured(2).isEmpty() ? c.nombre : m.captured(2), c.nombre, !m.captured(1).isEmpty()});
    }
    return resultado;
}

// "0", "9 (every stored row, by recordset)", "\"TEXT\" + CR LF CR LF (last row)"; blank = Null.
inline std::optional<Valor> primerValorEsperado(const QString& inicial) {
    if (inicial.isEmpty()) return Valor();
    static const QRegularExpression numero(u"^(-?\\d+)"_s);
    if (const auto m = numero.match(inicial); m.hasMatch()) return Valor(m.captured(1).toLongLong());
    if (!inicial.startsWith(u'"')) return std::nullopt;
    const qsizetype cierre = inicial.indexOf(u'"', 1);
    QString texto = inicial.mid(1, cierre - 1);
    for (const QString& parte : inicial.mid(cierre + 1).section(u'(', 0, 0).split(u' ', Qt::SkipEmptyParts))
        texto += parte == u"CR"_s ? u"\r"_s : parte == u"LF"_s ? u"\n"_s : QString();
    return Valor(texto);
}

inline bool mismoValor(const Valor& real, const Valor& esperado) {
    if (esperado.esNulo() || real.esNulo()) return esperado.esNulo() == real.esNulo();
    if (esperado.tipo() == db::TipoValor::Texto) return real.aTexto() == esperado.aTexto();
    return real.aDoble() == esperado.aDoble();
}

// ---------------------------------------------------------------------------------------------

inline std::vector<QString> nombresDe(const std::vector<DefinicionColumna>& columnas) {
    std::vector<QString> nombres;
    for (const auto& c : columnas)
        nombres.push_back(c.nombre);
    return nombres;
}

inline const DefinicionColumna* columnaDe(const std::vector<DefinicionColumna>& columnas,
                                          const QString& nombre) {
    for (const auto& c : columnas)
        if (c.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

inline std::vector<Valor> valores(db::Conexion& cn, const QString& tabla, const QString& columna) {
    std::vector<Valor> resultado;
    Registros rs(cn, u"SELECT * FROM [%1]"_s.arg(tabla));
    for (rs.moverPrimero(); !rs.fin(); rs.moverSiguiente())
        resultado.push_back(rs.valor(columna));
    return resultado;
}

// A value a column of this type accepts, for rows the tests add.
inline Valor valorDePrueba(const DefinicionColumna& c) {
    switch (c.tipo) {
    case TipoColumna::VarWChar:
    case TipoColumna::LongVarWChar:
        return Valor(u"x"_s);
    case TipoColumna::Date:
        return Valor(QDate(2020, 5, 4));
    case TipoColumna::Boolean:
        return Valor(true);
    default:
        return Valor(7);
    }
}

// ---------------------------------------------------------------------------------------------

class CadenaJet : public ::testing::Test {
protected:
    void SetUp() override { copiarPlantilla(); }

    // A fresh Datos.mdb made from the template, as the start-up makes it.
    void copiarPlantilla() {
        dialogos::usarGuion();
        dialogos::olvidarMostrados();
        const QString plantilla =
            QDir(qEnvironmentVariable("ORBELIA_PROGRAMA")).filePath(u"Datos_Vacio.mdb"_s);
        ASSERT_TRUE(QFile::exists(plantilla)) << plantilla.toStdString();
        ASSERT_TRUE(carpeta_.isValid());
        archivo_ = carpeta_.filePath(u"Datos.mdb"_s);
        QFile::remove(archivo_);
        ASSERT_TRUE(QFile::copy(plantilla, archivo_));
        QFile::setPermissions(archivo_, QFile::ReadOwner | QFile::WriteOwner);
    }

    db::ParametrosConexion cadena() const { return db::ParametrosConexion::jet(archivo_, u"x"_s); }
    // Connections of the test must be gone before the chain runs: it may compact the file.
    db::Conexion abrir() const { return db::Conexion(cadena()); }
    void ejecutar(const QString& sql) const { abrir().ejecutar(sql); }
    std::vector<DefinicionColumna> columnas(const QString& tabla) const {
        db::Conexion cn = abrir();
        return cn.catalogo().columnas(tabla);
    }
    std::set<QString> tablas() const {
        db::Conexion cn = abrir();
        std::set<QString> nombres;
        for (const auto& t : cn.catalogo().tablas())
            nombres.insert(t.nombre);
        return nombres;
    }

    // As the start-up does it: the chain, then the notice when the schema changed.
    bool correr() const {
        const bool cambio = schema::actualizarBaseJet(cadena());
        if (cambio) schema::avisarActualizacion();
        return cambio;
    }

    void agregarFila(const QString& tabla) const {
        db::Conexion cn = abrir();
        const auto definiciones = cn.catalogo().columnas(tabla);
        Registros rs(cn, u"SELECT * FROM [%1]"_s.arg(tabla));
        rs.agregarNuevo();
        for (const auto& c : definiciones)
            if (!c.autoincremento) {
                rs.asignar(c.nombre, valorDePrueba(c));
                break;
            }
        rs.actualizar();
    }

    // A stale compacted copy: the compaction deletes it first, so it tells whether one ran.
    QString dejarCopiaVieja() const {
        const QString copia = carpeta_.filePath(u"Datos2.mdb"_s);
        QFile f(copia);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stale");
        return copia;
    }

    // Every table, column and value, to show that a run changed nothing.
    QStringList volcado() const {
        db::Conexion cn = abrir();
        QStringList lineas;
        for (const auto& t : cn.catalogo().tablas()) {
            for (const auto& c : cn.catalogo().columnas(t.nombre))
                lineas << u"%1.%2 %3 %4 %5"_s.arg(t.nombre, c.nombre)
                              .arg(static_cast<int>(c.tipo))
                              .arg(c.tamano)
                              .arg(c.defecto ? c.defecto->aTexto() : u"-"_s);
            Registros rs(cn, u"SELECT * FROM [%1]"_s.arg(t.nombre));
            for (rs.moverPrimero(); !rs.fin(); rs.moverSiguiente()) {
                QStringList fila;
                for (int i = 0; i < rs.cantidadCampos(); ++i)
                    fila << rs.valor(rs.nombreCampo(i)).aTexto();
                lineas << t.nombre + u": "_s + fila.join(u'|');
            }
        }
        return lineas;
    }

    void esperarSoloAviso() const {
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        const dialogos::Mostrado& aviso = dialogos::mostrados().front();
        EXPECT_EQ(aviso.texto, kAvisoActualizacion);
        EXPECT_EQ(aviso.titulo, u"Atención"_s);
        EXPECT_EQ(aviso.icono, dialogos::Icono::Informacion);
        EXPECT_EQ(aviso.botones, dialogos::Botones::Aceptar);
    }

    QTemporaryDir carpeta_;
    QString archivo_;
};

} // namespace inventario
