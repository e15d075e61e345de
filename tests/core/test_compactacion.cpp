#include "core/compactacion.h"

#include "platform/db/archivo_sqlite.h"
#include "platform/db/conexion.h"
#include "platform/db/errores.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
namespace db = platform::db;
namespace dialogos = platform::dialogos;

class Compactacion : public ::testing::Test {
protected:
    void SetUp() override {
        dialogos::usarGuion();
        dialogos::olvidarMostrados();
        ASSERT_TRUE(carpeta_.isValid());
        db::crearBaseVacia(datos());
        db::Conexion cn = abrir();
        cn.ejecutar(u"CREATE TABLE [Pacientes] (NroHC INTEGER, Apellido TEXT(30))"_s);
        for (int i = 1; i <= 3; ++i)
            cn.ejecutar(u"INSERT INTO [Pacientes] (NroHC, Apellido) VALUES (?, ?)"_s, {i, u"Pérez"_s});
    }

    QString datos() const { return carpeta_.filePath(u"Datos.mdb"_s); }
    QString copia() const { return carpeta_.filePath(u"Datos2.mdb"_s); }
    db::Conexion abrir() const { return db::Conexion(db::ParametrosConexion::jet(datos(), u"x"_s)); }
    QByteArray contenido(const QString& archivo) const {
        QFile f(archivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void escribir(const QString& archivo, const QByteArray& datos) const {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
    }

    QTemporaryDir carpeta_;
};

TEST_F(Compactacion, ReemplazaLaBaseYBorraUnaCopiaViejaYLaNueva) {
    escribir(copia(), "left by a failed run");

    EXPECT_EQ(core::compactarbase(carpeta_.path()), 1);
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_FALSE(QFile::exists(copia()));
    db::Conexion cn = abrir();
    db::Registros rs(cn, u"SELECT * FROM [Pacientes]"_s);
    ASSERT_EQ(rs.cantidad(), 3);
    rs.moverUltimo();
    EXPECT_EQ(rs["Apellido"].aTexto(), u"Pérez"_s);
}

// A failure is shown in the standard error box, the result is 0 and Datos.mdb stays as it was.
TEST_F(Compactacion, UnFalloSeMuestraYDejaLaBaseComoEstaba) {
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        std::optional<long> numero;
    };
    std::unique_ptr<db::Conexion> enUso;
    const std::vector<Caso> casos{
        {"in use by another connection", [this, &enUso] { enUso = std::make_unique<db::Conexion>(abrir()); },
         db::kErrorBaseEnUso},
        {"missing file", [this] { QFile::remove(datos()); }, std::nullopt},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        dialogos::olvidarMostrados();
        caso.preparar();
        const QByteArray antes = contenido(datos());

        EXPECT_EQ(core::compactarbase(carpeta_.path()), 0);
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        const dialogos::Mostrado& error = dialogos::mostrados().front();
        EXPECT_EQ(error.titulo, u"Error..."_s);
        EXPECT_EQ(error.icono, dialogos::Icono::Critico);
        EXPECT_TRUE(error.texto.startsWith(u'(')) << error.texto.toStdString();
        if (caso.numero) {
            EXPECT_TRUE(error.texto.startsWith(u"(%1) "_s.arg(*caso.numero)));
        }
        EXPECT_EQ(contenido(datos()), antes);
        enUso.reset();
    }
}

} // namespace
