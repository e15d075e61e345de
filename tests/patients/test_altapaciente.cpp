// The patient-creation service: document form, duplicate searches and the atomic numbering.

#include "entorno_pacientes.h"
#include "patients/altapaciente.h"
#include "support/otro_puesto.h"

namespace prueba {
namespace {

using namespace patients;

TEST(FormaDocumento, CadaPruebaDaSuMensajeEnOrden) {
    struct Caso {
        const char* dni;
        bool forzarguion;
        QString esperado;
    };
    const Caso casos[] = {
        {"12345678-5", true, {}},
        {" 12.345.678-5 ", true, {}},
        {"1234567-4", true, {}},
        {"12345678-k", true, kMensajeDigito},
        {"12345678-4", true, kMensajeDigito},
        {"12345678", true, kMensajeGuion},
        {"5", true, kMensajeGuion},
        {"123456-0", true, kMensajeLargo},
        {"123456789-0", true, kMensajeLargo},
        {"1234567\r\n8-5", true, {}},
        {"", true, {}},
        {"12345678", false, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(fallodocumento(QString::fromUtf8(c.dni), c.forzarguion), c.esperado) << c.dni;
    EXPECT_TRUE(tienepuntos(QStringLiteral(" 12.345 ")));
    EXPECT_FALSE(tienepuntos(QStringLiteral("12345")));
    EXPECT_EQ(limpiardocumento(QStringLiteral(" 12\r\n34 ")), QStringLiteral("1234"));
}

class Alta : public Ficha {};

TEST_P(Alta, LasBusquedasDeDuplicados) {
    agregar("Pacientes", {{"NroHC", 5},
                          {"Apellido", "O'BRIEN"},
                          {"Nombres", "ANA"},
                          {"DNI", "12345"},
                          {"numehistoria", "HC-7"}});
    agregar("Pacientes", {{"NroHC", 6}, {"Apellido", "PEREZ"}, {"Nombres", "LUIS"}, {"DNI", "0777"}});
    struct Caso {
        const char* dni;
        int excluido;
        bool existe;
    };
    const Caso documentos[] = {{"12345", 0, true},  {"012345", 0, true},  {"0012345", 0, false},
                               {"12345", 5, false}, {"012345", 6, true},  {"777", 0, true},
                               {"0777", 0, true},   {"00777", 0, true},   {"7777", 0, false},
                               {"", 0, false},      {" 12345 ", 0, true}, {"1234%", 0, false}};
    for (const Caso& c : documentos)
        EXPECT_EQ(existedocumento(QString::fromUtf8(c.dni), c.excluido), c.existe)
            << c.dni << " " << c.excluido;
    EXPECT_TRUE(existenumerohistoria(QStringLiteral(" hc-7 ")));
    EXPECT_FALSE(existenumerohistoria(QStringLiteral("HC-7"), 5));
    EXPECT_TRUE(existenumerohistoria(QStringLiteral("HC-7"), 6));
    EXPECT_FALSE(existenumerohistoria(QString()));
    EXPECT_TRUE(existenombre(QStringLiteral(" o'brien "), QStringLiteral("ana\r\n")));
    EXPECT_FALSE(existenombre(QStringLiteral("O'BRIEN"), QStringLiteral("ANAS")));
    EXPECT_FALSE(existenombre(QStringLiteral("O%"), QStringLiteral("ANA")));
}

TEST_P(Alta, UnaAltaTomaAmbosNumerosYAgregaSuFilaPerinatal) {
    const std::int32_t nrohc = altapaciente([](Registros& fila) {
        fila.asignar(QStringLiteral("Apellido"), QStringLiteral("GOMEZ"));
        fila.asignar(QStringLiteral("Nombres"), QStringLiteral("ANA"));
    });
    EXPECT_EQ(nrohc, 101);
    EXPECT_EQ(leer(QStringLiteral("SELECT UltimoPaci FROM [Config]"), "UltimoPaci").aEntero(), 101);
    EXPECT_EQ(leer(QStringLiteral("SELECT numerohc FROM [Config]"), "numerohc").aTexto(),
              QStringLiteral("42"));
    EXPECT_EQ(leer(QStringLiteral("SELECT Apellido FROM [Pacientes] WHERE NroHC = 101"), "Apellido").aTexto(),
              QStringLiteral("GOMEZ"));
    Registros perinatal(core::conexion, QStringLiteral("SELECT * FROM [Antecedentes Perinatologicos]"));
    ASSERT_EQ(perinatal.cantidad(), 1);
    EXPECT_EQ(perinatal["NroPaci"].aEntero(), 101);
    EXPECT_EQ(perinatal["semgesta"].aEntero(), 16);
}

TEST_P(Alta, UnaFallaDespuesDeTomarElNumeroNoEscribeNada) {
    EXPECT_ANY_THROW(altapaciente([](Registros& fila) {
        fila.asignar(QStringLiteral("Apellido"), QStringLiteral("GOMEZ"));
        throw platform::Error(3022, QStringLiteral("forzada"));
    }));
    // A failure of the engine itself, after the patient row: the perinatal table is gone.
    core::conexion.ejecutar(QStringLiteral("DROP TABLE [Antecedentes Perinatologicos]"));
    EXPECT_ANY_THROW(
        altapaciente([](Registros& fila) { fila.asignar(QStringLiteral("Apellido"), QStringLiteral("X")); }));
    EXPECT_EQ(leer(QStringLiteral("SELECT UltimoPaci FROM [Config]"), "UltimoPaci").aEntero(), 100);
    EXPECT_EQ(leer(QStringLiteral("SELECT numerohc FROM [Config]"), "numerohc").aTexto(),
              QStringLiteral("41"));
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes]")), 0);
    EXPECT_FALSE(core::conexion.enTransaccion());
}

TEST_P(Alta, DosConexionesALaVezNuncaRepitenNumero) {
    constexpr int kPorConexion = 8;
    const auto r = prueba::numerarDesdeDosPuestos(kPorConexion, [](platform::db::Conexion& cn, int n) {
        return altapaciente(cn, [n](Registros& fila) {
            fila.asignar(QStringLiteral("Apellido"), QStringLiteral("HILO%1").arg(n));
        });
    });
    EXPECT_EQ(r.fallas[0], "");
    EXPECT_EQ(r.fallas[1], "");
    EXPECT_EQ(r.distintos().size(), 2u * kPorConexion);
    EXPECT_EQ(leer(QStringLiteral("SELECT UltimoPaci FROM [Config]"), "UltimoPaci").aEntero(),
              100 + 2 * kPorConexion);
    EXPECT_EQ(leer(QStringLiteral("SELECT numerohc FROM [Config]"), "numerohc").aTexto(),
              QString::number(41 + 2 * kPorConexion));
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Antecedentes Perinatologicos]")), 2 * kPorConexion);
}

INSTANTIATE_TEST_SUITE_P(Motores, Alta, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
