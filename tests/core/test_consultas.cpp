#include "core/config_consultas.h"
#include "core/usuarios_consultas.h"
#include "platform/db/registros.h"
#include "support/entorno_arranque.h"

#include <QSet>
#include <map>
#include <thread>

namespace {

using platform::db::Registros;
using platform::db::TipoColumna;
using platform::db::Valor;
using prueba::columna;
using Fila = std::map<QString, Valor>;

int agregar(platform::db::Conexion& cn, const QString& tabla, const Fila& fila) {
    Registros rs(cn, QStringLiteral("SELECT * FROM [%1] WHERE 1 = 0").arg(tabla));
    rs.agregarNuevo();
    for (const auto& [nombre, valor] : fila)
        rs.asignar(nombre, valor);
    rs.actualizar();
    return rs.tieneCampo(QStringLiteral("id")) ? static_cast<int>(rs.valor(QStringLiteral("id")).aEntero())
                                               : 0;
}

class Usuarios : public prueba::PruebaCore {
protected:
    void SetUp() override {
        PruebaCore::SetUp();
        std::vector<platform::db::DefinicionColumna> columnas = {
            prueba::clave(),
            columna("NomDoc", TipoColumna::VarWChar, 50),
            columna("Especialidad", TipoColumna::VarWChar, 100),
            columna("Matricula", TipoColumna::VarWChar, 20),
            columna("dnimedico", TipoColumna::VarWChar, 20),
            columna("tipo", TipoColumna::SmallInt),
            columna("medisecre", TipoColumna::Integer),
            columna("tipoespecialidadactiva", TipoColumna::Integer),
            columna("ventanainicio", TipoColumna::SmallInt),
            columna("superusuario", TipoColumna::SmallInt)};
        for (const char* sino : {"cie10", "verotrasconsultas", "accesoverotrasagendas", "verfichareducida",
                                 "ocultartelemail", "solopredefinido", "verestadisticareducida",
                                 "accesoordeneshonorarios", "accesosesioneshonorarios", "accesoutiimportes"})
            columnas.push_back(columna(sino, TipoColumna::Boolean));
        for (int i = 1; i <= 10; ++i)
            columnas.push_back(
                columna(QStringLiteral("sucursal%1").arg(i).toUtf8().constData(), TipoColumna::SmallInt));
        cn().catalogo().crearTabla({QStringLiteral("Lista Doctores"), columnas, {}});
    }

    int persona(Fila fila) {
        fila.try_emplace(QStringLiteral("NomDoc"), QStringLiteral("Ana Ruiz"));
        fila.try_emplace(QStringLiteral("tipo"), 0);
        return agregar(cn(), QStringLiteral("Lista Doctores"), fila);
    }
};

TEST_P(Usuarios, SinUsuarioActivoCadaConsultaDaSuValorPorOmision) {
    persona({{"cie10", false}, {"verotrasconsultas", true}, {"accesoutiimportes", true}});
    prueba::CarpetaPrograma::usuarioActivo(0);
    EXPECT_EQ(core::nombreusuarioactivo(), QString());
    EXPECT_TRUE(core::leercie10());
    for (auto sino : {core::permiteverotrasconsultas, core::permiteverotrasagendas, core::usafichareducida,
                      core::ocultatelemail, core::solopredefinido, core::usaestadisticareducida})
        EXPECT_FALSE(sino());
    for (auto codigo : {core::leertipoespecialidad, core::leerventanainicio, core::permiteordeneshonorarios,
                        core::permitesesioneshonorarios, core::permiteutiimportes})
        EXPECT_EQ(codigo(), 0);
    EXPECT_EQ(core::medicoefectivo(), 0);
    EXPECT_EQ(core::essuperusuario(), 0);
    persona({{"superusuario", core::kMarcaSuperusuario}});
    EXPECT_EQ(core::essuperusuario(), 2);
}

TEST_P(Usuarios, LeeLaFilaDelUsuarioActivo) {
    const int id = persona({{"NomDoc", QStringLiteral("Lía O'Neill")},
                            {"ventanainicio", 1},
                            {"tipoespecialidadactiva", 4},
                            {"cie10", false},
                            {"verotrasconsultas", true},
                            {"accesoutiimportes", true},
                            {"accesoordeneshonorarios", false}});
    prueba::CarpetaPrograma::usuarioActivo(id);
    EXPECT_EQ(core::nombreusuarioactivo(), QStringLiteral("Lía O'Neill"));
    EXPECT_EQ(core::leerventanainicio(), 1);
    EXPECT_EQ(core::leertipoespecialidad(), 4);
    EXPECT_FALSE(core::leercie10());
    EXPECT_TRUE(core::permiteverotrasconsultas());
    EXPECT_EQ(core::permiteutiimportes(), -1); // the stored true, not 1
    EXPECT_EQ(core::permiteordeneshonorarios(), 0);
}

TEST_P(Usuarios, PersonaQueNoExiste) {
    const int borrada = persona({{"Especialidad", Valor()}});
    const int conDatos =
        persona({{"Especialidad", QStringLiteral("Pediatría")}, {"Matricula", QStringLiteral("MP 12")}});
    EXPECT_EQ(core::especialidadmedico(borrada), QString());
    cn().ejecutar(QStringLiteral("DELETE FROM [Lista Doctores] WHERE id = %1").arg(borrada));
    for (int id : {0, -3, borrada}) {
        EXPECT_EQ(core::nombremedico(id), QStringLiteral("(Médico Sin Identificar)")) << id;
        EXPECT_EQ(core::matriculamedico(id), QString()) << id;
    }
    prueba::CarpetaPrograma::usuarioActivo(borrada);
    EXPECT_EQ(core::nombreusuarioactivo(), QString());
    EXPECT_EQ(core::especialidadmedico(conDatos), QStringLiteral("Pediatría"));
    EXPECT_EQ(core::matriculamedico(conDatos), QStringLiteral("MP 12"));
}

TEST_P(Usuarios, SoloUnUnoEnUnaSucursalCuenta) {
    const struct {
        const char* columna;
        int valor;
        bool pertenece;
    } casos[] = {
        {"sucursal10", 1, true}, {"sucursal3", -1, false}, {"sucursal1", 0, false}, {"sucursal2", 2, false}};
    for (const auto& caso : casos) {
        Fila fila;
        for (int i = 1; i <= 10; ++i)
            fila[QStringLiteral("sucursal%1").arg(i)] = i == 5 ? Valor() : Valor(0);
        fila[QString::fromUtf8(caso.columna)] = caso.valor;
        EXPECT_EQ(core::perteneceasucursal(persona(fila)), caso.pertenece)
            << caso.columna << " = " << caso.valor;
    }
}

TEST_P(Usuarios, MedicoEfectivo) {
    const int medico = persona({{"tipo", 0}});
    const int agendaSola = persona({{"tipo", 2}});
    const int sinElegido = persona({{"tipo", 1}, {"medisecre", 0}});
    const int conElegido = persona({{"tipo", 1}, {"medisecre", medico}});
    const int elegidoBorrado = persona({{"tipo", 1}, {"medisecre", medico + 1000}});
    const std::pair<int, int> casos[] = {{medico, medico},
                                         {agendaSola, agendaSola},
                                         {sinElegido, 0},
                                         {conElegido, medico},
                                         {elegidoBorrado, 0}};
    for (const auto& [activo, esperado] : casos) {
        prueba::CarpetaPrograma::usuarioActivo(activo);
        EXPECT_EQ(core::medicoefectivo(), esperado) << activo;
    }
}

TEST_P(Usuarios, SuperUsuario) {
    const int uno = persona({{"superusuario", core::kMarcaSuperusuario}});
    const int otro = persona({{"superusuario", core::kMarcaSuperusuario}});
    const int comun = persona({{"superusuario", 0}});
    for (const auto& [activo, esperado] : {std::pair{uno, 1}, {otro, 1}, {comun, 2}}) {
        prueba::CarpetaPrograma::usuarioActivo(activo);
        EXPECT_EQ(core::essuperusuario(), esperado) << activo;
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, Usuarios, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

class Config : public prueba::PruebaCore {
protected:
    void SetUp() override {
        PruebaCore::SetUp();
        prueba::crearTabla(
            cn(), "Config",
            {columna("reemplazoid", TipoColumna::VarWChar, 25),
             columna("titulomatricula", TipoColumna::VarWChar, 20),
             columna("prefijohc", TipoColumna::VarWChar, 5), columna("numerohc", TipoColumna::VarWChar, 10),
             columna("unidadtalla", TipoColumna::SmallInt), columna("forzarnopuntos", TipoColumna::SmallInt),
             columna("forzarsucursalcaja", TipoColumna::Boolean)});
        agregar(cn(), QStringLiteral("Config"), {{"forzarsucursalcaja", false}});
    }

    void fijar(const QString& columna, const Valor& valor) {
        cn().ejecutar(QStringLiteral("UPDATE [Config] SET %1 = ?").arg(columna), {valor});
    }
    QString contador() {
        Registros rs(cn(), QStringLiteral("SELECT numerohc FROM [Config]"));
        return rs.valor(QStringLiteral("numerohc")).aTexto();
    }
};

TEST_P(Config, TitulosConSuValorPorOmision) {
    EXPECT_EQ(core::tituloid(), QStringLiteral("Nº ID"));
    EXPECT_EQ(core::leertitulomatricula(), QStringLiteral("Matrícula"));
    fijar(QStringLiteral("reemplazoid"), QStringLiteral("   "));
    EXPECT_EQ(core::tituloid(), QString()); // blanks are not empty
    fijar(QStringLiteral("reemplazoid"), QStringLiteral(" DNI "));
    EXPECT_EQ(core::tituloid(), QStringLiteral("DNI"));
}

TEST_P(Config, ProximoNumeroYTomaDelNumero) {
    const struct {
        Valor prefijo, contador;
        const char* numero;  // shown and taken
        const char* despues; // the counter after the take
    } casos[] = {
        {QStringLiteral("HC-"), QStringLiteral("42"), "HC-000042", "43"},
        {Valor(), QStringLiteral("000042"), "000042", "43"},
        {QStringLiteral(""), QStringLiteral("999999"), "999999", "1000000"},
        {QStringLiteral(" P "), QStringLiteral("1234567"), "P1234567", "1234568"},
        {QStringLiteral("HC-"), QStringLiteral(""), "HC-", ""},
        {Valor(), Valor(), "", ""},
        {QStringLiteral(""), QStringLiteral("A5"), "A5", "1"},
    };
    for (const auto& caso : casos) {
        fijar(QStringLiteral("prefijohc"), caso.prefijo);
        fijar(QStringLiteral("numerohc"), caso.contador);
        const QString contexto = caso.contador.aTexto();
        EXPECT_EQ(core::proximonumerohc(), QString::fromUtf8(caso.numero)) << contexto.toStdString();
        EXPECT_EQ(core::tomarnumerohc(), QString::fromUtf8(caso.numero)) << contexto.toStdString();
        EXPECT_EQ(contador(), QString::fromUtf8(caso.despues)) << contexto.toStdString();
    }
}

// Two workstations saving patients at the same time never store the same number.
TEST_P(Config, DosConexionesNuncaTomanElMismoNumero) {
    fijar(QStringLiteral("numerohc"), QStringLiteral("1"));
    constexpr int kPorEstacion = 20;
    std::vector<QString> tomados[2];
    auto estacion = [&](int i) {
        platform::db::Conexion propia(base().parametros());
        for (int n = 0; n < kPorEstacion; ++n)
            tomados[i].push_back(core::tomarnumerohc(propia));
    };
    std::thread a(estacion, 0), b(estacion, 1);
    a.join();
    b.join();
    QSet<QString> distintos;
    for (const auto& lista : tomados)
        distintos.unite(QSet<QString>(lista.begin(), lista.end()));
    EXPECT_EQ(distintos.size(), 2 * kPorEstacion);
    EXPECT_EQ(contador(), QString::number(1 + 2 * kPorEstacion));
}

TEST_P(Config, Interruptores) {
    EXPECT_EQ(core::leerunidadtalla(), 0);
    fijar(QStringLiteral("unidadtalla"), 2);
    EXPECT_EQ(core::leerunidadtalla(), 2);
    const std::pair<Valor, bool> puntos[] = {{Valor(), true}, {1, false}, {2, true}, {0, true}};
    for (const auto& [valor, permite] : puntos) {
        fijar(QStringLiteral("forzarnopuntos"), valor);
        EXPECT_EQ(core::permitepuntos(), permite) << valor.aTexto().toStdString();
    }
    EXPECT_FALSE(core::leerforzarsucursalcaja());
    fijar(QStringLiteral("forzarsucursalcaja"), true);
    EXPECT_TRUE(core::leerforzarsucursalcaja());
}

INSTANTIATE_TEST_SUITE_P(Motores, Config, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

TEST(ValidarRut, DigitoVerificador) {
    const std::pair<const char*, bool> casos[] = {
        {"12.345.678-5", true}, {"12345678-5", true},  {"12.345.678-4", false},
        {"1234567-4", true}, // seven digits are padded to eight
        {"10000013-k", true},   {"10000013-K", true},  {"10000013-0", false}, // a remainder leading to 10
        {"10000004-0", true},   {"10000004-k", false},                        // one leading to 11
        {"123456785", false}, // without a dash the check digit is weighted too
    };
    for (const auto& [documento, valido] : casos)
        EXPECT_EQ(core::validarrut(QString::fromUtf8(documento)), valido) << documento;
}

} // namespace
