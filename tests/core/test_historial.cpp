#include "core/historial.h"
#include "platform/db/registros.h"
#include "support/entorno_arranque.h"

namespace {

using platform::db::Registros;
using platform::db::TipoColumna;
using prueba::columna;

class Historial : public prueba::PruebaCore {
protected:
    void SetUp() override {
        PruebaCore::SetUp();
        prueba::crearTabla(
            cn(), "Historial",
            {prueba::clave(), columna("fecha", TipoColumna::Date), columna("idusuario", TipoColumna::Integer),
             columna("iddoctor", TipoColumna::Integer), columna("equipo", TipoColumna::VarWChar, 100),
             columna("ventana", TipoColumna::VarWChar, 100), columna("accion", TipoColumna::VarWChar, 250)});
    }
    Registros lineas() { return Registros(cn(), QStringLiteral("SELECT * FROM Historial ORDER BY id")); }
};

TEST_P(Historial, GuardaLosTextosComoSeEscribieron) {
    prueba::CarpetaPrograma::usuarioActivo(7);
    core::registrarhistorial(QStringLiteral("  Pacientes "),
                             QStringLiteral("Se modificó al paciente O'Brien -- [1] #2"));
    core::registrarhistorial(QStringLiteral("Pacientes"), QStringLiteral("otra"));
    Registros rs = lineas();
    ASSERT_EQ(rs.cantidad(), 2);
    EXPECT_EQ(rs.valor(QStringLiteral("ventana")).aTexto(), QStringLiteral("Pacientes"));
    EXPECT_EQ(rs.valor(QStringLiteral("accion")).aTexto(),
              QStringLiteral("Se modificó al paciente O'Brien -- [1] #2"));
    EXPECT_EQ(rs.valor(QStringLiteral("iddoctor")).aEntero(), 7);
    EXPECT_EQ(rs.valor(QStringLiteral("equipo")).aTexto(), core::nombreequipo());
    const QDateTime fecha = rs.valor(QStringLiteral("fecha")).aFecha();
    EXPECT_EQ(fecha.time().second(), 0);
    EXPECT_LE(fecha.secsTo(QDateTime::currentDateTime()), 120);
}

// A line too long for its column is kept, cut to the column's width, rather than lost.
TEST_P(Historial, UnTextoDemasiadoLargoSeCorta) {
    const QString accion = QString(240, u'a') + QString(20, u'b');
    core::registrarhistorial(QString(130, u'v'), accion);
    Registros rs = lineas();
    ASSERT_EQ(rs.cantidad(), 1);
    EXPECT_EQ(rs.valor(QStringLiteral("accion")).aTexto(), accion.left(250));
    EXPECT_EQ(rs.valor(QStringLiteral("ventana")).aTexto(), QString(100, u'v'));
    EXPECT_EQ(rs.valor(QStringLiteral("iddoctor")).aEntero(), 20); // the user a new setup.dat names
}

TEST_P(Historial, UnFalloNoLlegaAlLlamadorNiSeMuestra) {
    cn().catalogo().eliminarTabla(QStringLiteral("Historial"));
    core::registrarhistorial(QStringLiteral("Sistema General"), QStringLiteral("Se ingresó al sistema."));
    core::conexion.cerrar();
    core::registrarhistorial(QStringLiteral("Sistema General"), QStringLiteral("Se ingresó al sistema."));
    EXPECT_TRUE(platform::dialogos::mostrados().empty());
}

INSTANTIATE_TEST_SUITE_P(Motores, Historial, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
