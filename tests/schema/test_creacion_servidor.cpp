// The server database created from the Jet file and from the empty template: schema, rows,
// keys, indexes and the messages of the existing-database and wrong-login paths.

#include "core/globales.h"
#include "platform/db/conexion.h"
#include "platform/db/errores.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "schema/creacion/creacion_servidor.h"
#include "schema/jet/actualizacion_jet.h"
#include "schema/sqlserver/actualizacion_sqlserver.h"
#include "support/base_prueba.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using namespace Qt::StringLiterals;
namespace db = platform::db;
namespace dialogos = platform::dialogos;
using db::DefinicionColumna;
using db::Valor;

const QString kAvisoCreacion =
    u"Este proceso puede demorar varios minutos, haga clic en el botón Aceptar para "
    u"comenzar y aguarde por favor."_s;
const QString kExito = u"La operación finalizó con éxito!"_s;

std::string s(const QString& texto) {
    return texto.toStdString();
}

QByteArray huella(const QString& archivo) {
    QFile f(archivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Every row of a table as text, sorted, so that row order does not count.
QStringList filas(db::Conexion& cn, const QString& tabla, const std::vector<DefinicionColumna>& columnas) {
    QStringList nombres;
    for (const DefinicionColumna& c : columnas)
        nombres << u'[' + c.nombre + u']';
    const db::Resultado r =
        cn.motor()->consultar(u"SELECT %1 FROM [%2]"_s.arg(nombres.join(u", "_s), tabla), {});
    QStringList salida;
    for (std::size_t f = 0; f < r.cantidadFilas(); ++f) {
        QStringList celdas;
        for (const Valor& v : r.fila(f))
            celdas << (v.esNulo() ? u"<null>"_s : v.aTexto());
        salida << celdas.join(u'|');
    }
    salida.sort();
    return salida;
}

class CreacionServidor : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("ORBELIA_PG_HOST"))
            GTEST_SKIP()
                << "ORBELIA_PG_HOST is not set: no PostgreSQL test server (scripts/test.sh starts one)";
        dialogos::usarGuion();
        carpetaAnterior_ = qgetenv("ORBELIA_PROGRAMA_CARPETA");
        qputenv("ORBELIA_PROGRAMA_CARPETA", qgetenv("ORBELIA_PROGRAMA"));
        rutaAnterior_ = core::rutabasedatos;
        claveAnterior_ = core::clavebasejet;
        core::clavebasejet = u"x"_s;
        ASSERT_TRUE(carpeta_.isValid());
        archivo_ = carpeta_.filePath(u"Datos.mdb"_s);
        core::rutabasedatos = archivo_;
        base_ = u"Creacion_%1_%2"_s.arg(QCoreApplication::applicationPid())
                    .arg(QRandomGenerator::global()->generate64(), 0, 36);
    }

    void TearDown() override {
        if (base_.isEmpty()) return;
        prueba::eliminarBasePostgres(cadenaServidor(base_));
        qputenv("ORBELIA_PROGRAMA_CARPETA", carpetaAnterior_);
        core::rutabasedatos = rutaAnterior_;
        core::clavebasejet = claveAnterior_;
    }

    static QString plantilla() {
        return QDir(qEnvironmentVariable("ORBELIA_PROGRAMA")).filePath(u"Datos_Vacio.mdb"_s);
    }

    static db::ParametrosConexion cadenaJet(const QString& archivo) {
        return db::ParametrosConexion::jet(archivo, u"x"_s);
    }

    static db::ParametrosConexion cadenaServidor(const QString& base) {
        return db::ParametrosConexion::sqlServer(qEnvironmentVariable("ORBELIA_PG_HOST") + u'\\' +
                                                     qEnvironmentVariable("ORBELIA_PG_PORT"),
                                                 base, qEnvironmentVariable("ORBELIA_PG_USER"));
    }

    // The boxes of the settings window, with the blanks a user may leave around them.
    schema::DatosServidor datos() const {
        return {u" "_s + qEnvironmentVariable("ORBELIA_PG_HOST"),
                qEnvironmentVariable("ORBELIA_PG_PORT") + u" "_s, qEnvironmentVariable("ORBELIA_PG_USER"),
                QString(), u"  "_s + base_ + u" "_s};
    }

    // A copy of the empty template in `archivo`, brought to the current schema by the Jet chain.
    static void baseActual(const QString& archivo) {
        ASSERT_TRUE(QFile::copy(plantilla(), archivo));
        QFile::setPermissions(archivo, QFile::ReadOwner | QFile::WriteOwner);
        schema::actualizarBaseJet(cadenaJet(archivo));
        ASSERT_EQ(schema::pasoanteriorok, 1);
        dialogos::olvidarMostrados();
    }

    db::Conexion servidor() const { return db::Conexion(cadenaServidor(base_)); }

    void esperarExito() const {
        ASSERT_EQ(dialogos::mostrados().size(), 2u);
        const dialogos::Mostrado& aviso = dialogos::mostrados()[0];
        EXPECT_EQ(s(aviso.texto), s(kAvisoCreacion));
        EXPECT_EQ(s(aviso.titulo), "Atención!!");
        EXPECT_EQ(aviso.icono, dialogos::Icono::Informacion);
        EXPECT_EQ(aviso.botones, dialogos::Botones::Aceptar);
        const dialogos::Mostrado& fin = dialogos::mostrados()[1];
        EXPECT_EQ(s(fin.texto), s(kExito)) << s(fin.texto);
        EXPECT_EQ(s(fin.titulo), "Información");
        EXPECT_EQ(fin.icono, dialogos::Icono::Informacion);
    }

    // The error box after the notice, with the failure's number.
    void esperarError(long numero, const QString& parte) const {
        ASSERT_EQ(dialogos::mostrados().size(), 2u);
        EXPECT_EQ(s(dialogos::mostrados()[0].texto), s(kAvisoCreacion));
        const dialogos::Mostrado& error = dialogos::mostrados()[1];
        EXPECT_TRUE(error.texto.startsWith(u"(%1) "_s.arg(numero))) << s(error.texto);
        EXPECT_TRUE(error.texto.contains(parte)) << s(error.texto);
        EXPECT_EQ(s(error.titulo), "Error...");
        EXPECT_EQ(error.icono, dialogos::Icono::Critico);
    }

    // Same tables, columns in order (`Pacientes.HC` last), types, widths, self-numbering and
    // defaults as the Jet file; every column nullable on the server but the primary key.
    void compararEsquema(db::Conexion& jet, db::Conexion& srv) const {
        for (const db::InfoTabla& t : jet.catalogo().tablas()) {
            if (t.nombre == u"Usuarios"_s || t.nombre == u"Estadisticas"_s) {
                EXPECT_FALSE(srv.catalogo().existeTabla(t.nombre)) << s(t.nombre);
                continue;
            }
            ASSERT_TRUE(srv.catalogo().existeTabla(t.nombre)) << s(t.nombre);
            std::vector<DefinicionColumna> esperadas = jet.catalogo().columnas(t.nombre);
            if (t.nombre == u"Pacientes"_s)
                std::stable_partition(esperadas.begin(), esperadas.end(),
                                      [](const DefinicionColumna& c) { return c.nombre != u"HC"_s; });
            const std::vector<DefinicionColumna> reales = srv.catalogo().columnas(t.nombre);
            ASSERT_EQ(reales.size(), esperadas.size()) << s(t.nombre);
            for (std::size_t i = 0; i < reales.size(); ++i) {
                const DefinicionColumna &e = esperadas[i], &r = reales[i];
                const std::string donde = s(t.nombre + u'.' + e.nombre);
                EXPECT_EQ(r.nombre.toLower(), e.nombre.toLower()) << donde;
                EXPECT_EQ(r.tipo, e.tipo) << donde;
                if (e.tipo == db::TipoColumna::VarWChar) {
                    EXPECT_EQ(r.tamano, e.tamano) << donde;
                }
                EXPECT_EQ(r.autoincremento, e.autoincremento) << donde;
                const bool clave = e.autoincremento || (e.nombre.compare(u"id"_s, Qt::CaseInsensitive) == 0 &&
                                                        t.nombre != u"Sucursales"_s);
                EXPECT_EQ(r.nulable, !clave) << donde;
                EXPECT_EQ(r.defecto ? r.defecto->aTexto() : u"-"_s, e.defecto ? e.defecto->aTexto() : u"-"_s)
                    << donde;
            }
        }
    }

    void compararFilas(db::Conexion& jet, db::Conexion& srv, const std::set<QString>& salvo) const {
        for (const db::InfoTabla& t : jet.catalogo().tablas()) {
            if (t.nombre == u"Usuarios"_s || t.nombre == u"Estadisticas"_s || salvo.count(t.nombre)) continue;
            const auto columnas = jet.catalogo().columnas(t.nombre);
            EXPECT_EQ(filas(srv, t.nombre, columnas), filas(jet, t.nombre, columnas)) << s(t.nombre);
        }
    }

    // Index names of a server table, without letter case.
    static std::map<QString, bool> indices(db::Conexion& srv, const QString& tabla) {
        std::map<QString, bool> salida;
        for (const db::DefinicionIndice& i : srv.catalogo().indices(tabla))
            salida[i.nombre.toLower()] = i.unico;
        return salida;
    }

    // The indexes that the creation gives every server database, and the Jet file's own ones.
    void compararIndices(db::Conexion& jet, db::Conexion& srv) const {
        using Indices = std::map<QString, bool>;
        const Indices pacientes = indices(srv, u"Pacientes"_s);
        EXPECT_TRUE(pacientes.at(u"primarykey"_s) && pacientes.at(u"nrohc"_s));
        EXPECT_EQ(indices(srv, u"Config"_s), (Indices{{u"nomdoc"_s, false}}));
        EXPECT_EQ(indices(srv, u"Imprimir"_s), (Indices{{u"nrohc"_s, false}}));
        EXPECT_EQ(indices(srv, u"Pacientes Embarazos"_s), (Indices{{u"nropaci"_s, false}}));
        EXPECT_EQ(indices(srv, u"Sucursales"_s), Indices{});
        EXPECT_EQ(indices(srv, u"CIE10"_s).count(u"primarykey"_s), 1u);
        const Indices agenda = indices(srv, u"Agenda Turnos"_s);
        EXPECT_TRUE(agenda.count(u"doctor"_s) && agenda.count(u"fecha"_s) && agenda.count(u"primarykey"_s));
        for (const db::InfoTabla& t : jet.catalogo().tablas()) {
            if (t.nombre == u"Usuarios"_s || t.nombre == u"Estadisticas"_s) continue;
            const Indices reales = indices(srv, t.nombre);
            for (const db::DefinicionIndice& i : jet.catalogo().indices(t.nombre)) {
                const QString c = i.columna.toLower();
                if (c == u"id"_s) continue;
                EXPECT_TRUE(reales.count(c)) << s(t.nombre + u'.' + i.columna);
            }
            for (const DefinicionColumna& c : jet.catalogo().columnas(t.nombre)) {
                if (c.autoincremento) {
                    EXPECT_TRUE(reales.count(u"primarykey"_s)) << s(t.nombre);
                }
                if (c.nombre.compare(u"NroPaci"_s, Qt::CaseInsensitive) == 0) {
                    EXPECT_TRUE(reales.count(u"nropaci"_s)) << s(t.nombre);
                }
            }
        }
    }

    QTemporaryDir carpeta_;
    QString archivo_;
    QString base_;

private:
    QByteArray carpetaAnterior_;
    QString rutaAnterior_, claveAnterior_;
};

TEST_F(CreacionServidor, DesdeLaPlantillaVaciaConElEsquemaActual) {
    const QByteArray plantillaAntes = huella(plantilla());
    schema::crearbasesqlserver(0, datos());
    esperarExito();
    EXPECT_EQ(huella(plantilla()), plantillaAntes);
    EXPECT_FALSE(QFile::exists(archivo_));

    QTemporaryDir referencia;
    const QString actual = referencia.filePath(u"Datos.mdb"_s);
    baseActual(actual);
    db::Conexion jet(cadenaJet(actual));
    db::Conexion srv = servidor();
    compararEsquema(jet, srv);
    compararFilas(jet, srv, {});
    compararIndices(jet, srv);

    // The new database already has the current schema: the upgrade at the next start has nothing to say.
    core::conexion = srv;
    dialogos::olvidarMostrados();
    schema::actualizarbasesqlserver();
    EXPECT_TRUE(dialogos::mostrados().empty()) << s(dialogos::mostrados().front().texto);
    core::conexion.cerrar();

    // The first user, the sample professional of the first start, is user 20 as on the template.
    srv.ejecutar(u"INSERT INTO [Lista Doctores] (NomDoc, tipo) VALUES ('Primero', 0)"_s);
    EXPECT_EQ(db::Registros(srv, u"SELECT id FROM [Lista Doctores]"_s).valor("id").aEntero(), 20);
}

class CreacionDesdeDatos : public CreacionServidor {
protected:
    // Rows in several tables of a current Datos.mdb, and the two tables the creation skips.
    void llenar() {
        baseActual(archivo_);
        db::Conexion cn(cadenaJet(archivo_));
        cn.ejecutar(
            u"INSERT INTO [Pacientes] (id, NroHC, Apellido, Nombres, FeNac, UltimaCons, pacienteinactivo, "
            u"HC) VALUES (5, 1, ?, ?, #05/01/1700#, #01/01/1753#, True, ?)"_s,
            {u"O'Brien \"Ñandú\""_s, u"José [Ángel] 50%"_s, u"Historia: 'ayer' -- #1 ñ"_s});
        cn.ejecutar(u"INSERT INTO [Pacientes] (id, NroHC, Apellido, FeNac, UltimaCons) VALUES "
                    u"(9, 2, 'Pérez', #12/31/1752 23:59:59#, #03/15/2024 10:30:00#)"_s);
        cn.ejecutar(
            u"INSERT INTO [Consultas] (NroPaci, Fecha, observaciones) VALUES (1, #12/31/1752#, 'a')"_s);
        cn.ejecutar(
            u"INSERT INTO [Consultas] (NroPaci, Fecha, observaciones) VALUES (2, #01/02/2023#, 'b')"_s);
        cn.ejecutar(u"UPDATE [Config] SET NomDoc = 'Dra. D''Alessandro', UltimoPaci = 2"_s);
        cn.ejecutar(u"INSERT INTO [Lista Alcohol] (nombre, prioridad) VALUES ('Nunca', 1)"_s);
        // A second Jet index on a column that has one already.
        cn.ejecutar(u"CREATE INDEX prioridad ON [Lista Alcohol] (prioridad)"_s);
        cn.ejecutar(u"CREATE INDEX otra ON [Lista Alcohol] (prioridad)"_s);
        cn.ejecutar(u"CREATE TABLE Usuarios (nombre TEXT(20))"_s);
        cn.ejecutar(u"INSERT INTO Usuarios (nombre) VALUES ('x')"_s);
        cn.ejecutar(u"CREATE TABLE Estadisticas (n INTEGER)"_s);
    }
};

TEST_F(CreacionDesdeDatos, CopiaFilasConLasFechasReparadasSinTocarElArchivo) {
    llenar();
    db::Conexion(cadenaJet(archivo_))
        .ejecutar(u"INSERT INTO [Lista Doctores] (NomDoc, tipo) VALUES ('Dra. A', 0)"_s);
    const QByteArray antes = huella(archivo_);
    schema::crearbasesqlserver(1, datos());
    esperarExito();
    EXPECT_EQ(huella(archivo_), antes);

    db::Conexion jet(cadenaJet(archivo_));
    db::Conexion srv = servidor();
    compararEsquema(jet, srv);
    compararFilas(jet, srv, {u"Pacientes"_s, u"Consultas"_s});
    compararIndices(jet, srv);
    EXPECT_EQ(indices(srv, u"Lista Alcohol"_s).count(u"prioridad"_s), 1u);

    db::Registros p(srv, u"SELECT * FROM [Pacientes] ORDER BY NroHC"_s);
    ASSERT_EQ(p.cantidad(), 2);
    EXPECT_EQ(p.valor("id").aEntero(), 5);
    EXPECT_EQ(s(p.valor("Apellido").aTexto()), "O'Brien \"Ñandú\"");
    EXPECT_EQ(s(p.valor("Nombres").aTexto()), "José [Ángel] 50%");
    EXPECT_EQ(s(p.valor("HC").aTexto()), "Historia: 'ayer' -- #1 ñ");
    EXPECT_EQ(p.valor("FeNac").aFecha(), QDateTime(QDate(8888, 12, 31), QTime(0, 0)));
    EXPECT_EQ(p.valor("UltimaCons").aFecha(), QDateTime(QDate(1753, 1, 1), QTime(0, 0)));
    EXPECT_EQ(p.valor("pacienteinactivo").aEntero(), -1);
    p.moverSiguiente();
    EXPECT_EQ(p.valor("FeNac").aFecha(), QDateTime(QDate(8888, 12, 31), QTime(0, 0)));
    EXPECT_EQ(p.valor("UltimaCons").aFecha(), QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
    EXPECT_TRUE(p.valor("HC").esNulo());
    EXPECT_EQ(p.valor("pacienteinactivo").aEntero(), 0);

    db::Registros c(srv, u"SELECT Fecha FROM [Consultas] ORDER BY NroPaci"_s);
    ASSERT_EQ(c.cantidad(), 2);
    EXPECT_EQ(c.valor("Fecha").aFecha().date(), QDate(8888, 12, 31));
    c.moverSiguiente();
    EXPECT_EQ(c.valor("Fecha").aFecha().date(), QDate(2023, 1, 2));

    // The Jet file keeps its dates; the server numbers new rows after the copied keys.
    db::Registros viejo(jet, u"SELECT FeNac FROM [Pacientes] WHERE NroHC = 1"_s);
    EXPECT_EQ(viejo.valor("FeNac").aFecha().date(), QDate(1700, 5, 1));
    srv.ejecutar(u"INSERT INTO [Pacientes] (NroHC, Apellido) VALUES (3, 'Nuevo')"_s);
    db::Registros nuevo(srv, u"SELECT id FROM [Pacientes] WHERE NroHC = 3"_s);
    EXPECT_EQ(nuevo.valor("id").aEntero(), 10);
    srv.ejecutar(u"INSERT INTO [Lista Doctores] (NomDoc, tipo) VALUES ('Dr. B', 0)"_s);
    db::Registros usuarios(srv, u"SELECT id FROM [Lista Doctores] ORDER BY id"_s);
    ASSERT_EQ(usuarios.cantidad(), 2);
    EXPECT_EQ(usuarios.valor("id").aEntero(), 20);
    usuarios.moverSiguiente();
    EXPECT_EQ(usuarios.valor("id").aEntero(), 21);
}

TEST_F(CreacionServidor, UnaBaseQueYaExisteDaElErrorDelServidor) {
    ASSERT_TRUE(QFile::copy(plantilla(), archivo_));
    db::Conexion(cadenaServidor(u"master"_s)).ejecutar(u"CREATE DATABASE [%1]"_s.arg(base_));
    schema::crearbasesqlserver(1, datos());
    esperarError(-2147217900, u"42P04"_s);
    EXPECT_FALSE(servidor().catalogo().existeTabla(u"Pacientes"_s));
}

TEST_F(CreacionServidor, UnUsuarioRechazadoNoCreaLaBase) {
    ASSERT_TRUE(QFile::copy(plantilla(), archivo_));
    schema::DatosServidor d = datos();
    d.sesion = u"nadie_"_s + base_;
    schema::crearbasesqlserver(1, d);
    esperarError(db::kErrorConexionFallida, u"No se pudo conectar con el servidor de base de datos"_s);
    EXPECT_THROW(servidor(), platform::Error);
}

} // namespace
