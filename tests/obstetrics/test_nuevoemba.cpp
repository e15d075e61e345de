// A new pregnancy: the dialog, its date check, the row, the counter and the pregnant flag.

#include "obstetrics/entorno_obstetricia.h"
#include "support/otro_puesto.h"

#include <QTest>

namespace prueba {
namespace {

using obstetrics::nuevoemba;

const QString kErrorFum = QStringLiteral("ERROR en F.U.M.\r\nEl Formato de Fecha debe ser dd/mm/aaaa");

class NuevoEmbarazo : public EntornoObstetricia {
protected:
    nuevoemba& pulsarNuevo(fichaobs& f) {
        f.nuevo->click();
        auto* d = core::cargada<nuevoemba>();
        EXPECT_NE(d, nullptr);
        EXPECT_FALSE(f.isEnabled());
        return *d;
    }

    static void forzarFallaAlActualizarPaciente(bool jet) {
        if (jet) {
            core::conexion.motor()->ejecutar(
                QStringLiteral(
                    "CREATE TRIGGER falla BEFORE UPDATE ON \"Pacientes\" BEGIN SELECT RAISE(ABORT, "
                    "'forzada'); END"),
                {});
        } else {
            ejecutarEnPostgres(
                core::conexion.parametros(),
                QStringLiteral("CREATE FUNCTION falla() RETURNS trigger LANGUAGE plpgsql AS $$ "
                               "BEGIN RAISE EXCEPTION 'forzada'; END $$; "
                               "CREATE TRIGGER falla BEFORE UPDATE ON \"pacientes\" FOR EACH ROW "
                               "EXECUTE FUNCTION falla()"));
        }
    }
};

TEST_P(NuevoEmbarazo, GuardaLaFilaElContadorYLaMarcaYLaFichaLaElige) {
    fichaobs& f = abrir();
    ASSERT_EQ(f.lista->texto(), QStringLiteral("No Hay"));
    nuevoemba& d = pulsarNuevo(f);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Nuevo Embarazo"));
    EXPECT_EQ(d.fum->text(), QString());
    QTest::keyClicks(d.fum, QStringLiteral("5/3/2024"));
    d.guardar->click();
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(core::cargada<nuevoemba>(), nullptr);
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(leerPaciente("UltiEmba").aEntero(), 1);
    EXPECT_EQ(leerPaciente("Embarazo").aEntero(), -1);
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Pacientes Embarazos] WHERE NroPaci = 25"));
    ASSERT_EQ(rs.cantidad(), 1);
    EXPECT_EQ(rs["NroEmba"].aEntero(), 1);
    EXPECT_EQ(rs["FinEmba"].aEntero(), 0);
    EXPECT_EQ(rs["CantiFeto"].aEntero(), 1);
    EXPECT_EQ(rs["FUM"].aFechaReloj().dia, QDate(2024, 3, 5));
    EXPECT_TRUE(rs["FechaParto"].esNulo());
    EXPECT_TRUE(rs["fppeco"].esNulo());
    for (const char* lista : {"antirubeola", "antepesoulti", "fracameto"})
        EXPECT_EQ(rs[lista].aEntero(), 0) << lista;
    EXPECT_EQ(f.lista->texto(), QStringLiteral("1"));
    EXPECT_EQ(f.estaemba->text(), QStringLiteral("Embarazo sin Finalizar"));
    EXPECT_EQ(f.fum->text(), QStringLiteral("05/03/2024"));
    EXPECT_FALSE(f.nuevo->isEnabled());
    EXPECT_TRUE(f.guardar->isEnabled());
    EXPECT_TRUE(f.listab->isEnabled());
}

TEST_P(NuevoEmbarazo, ElNumeroSigueAlUltimoDelPaciente) {
    fijar(QStringLiteral("UPDATE [Pacientes] SET UltiEmba = 4 WHERE NroHC = 25"));
    embarazo(4, {{"FinEmba", -1}});
    fichaobs& f = abrir();
    nuevoemba& d = pulsarNuevo(f);
    d.fum->setText(QStringLiteral("01/02/2024"));
    d.guardar->click();
    EXPECT_EQ(leerPaciente("UltiEmba").aEntero(), 5);
    EXPECT_EQ(f.lista->texto(), QStringLiteral("5"));
    EXPECT_EQ(f.lista->cantidad(), 2);
}

TEST_P(NuevoEmbarazo, UnaFechaInvalidaOVaciaSeRechazaSinEscribir) {
    fichaobs& f = abrir();
    nuevoemba& d = pulsarNuevo(f);
    for (const char* texto : {"99/99/9999", ""}) {
        SCOPED_TRACE(texto);
        d.fum->setText(QString::fromUtf8(texto));
        dialogos::usarGuion();
        d.guardar->click();
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        EXPECT_EQ(dialogos::mostrados()[0].texto, kErrorFum);
        EXPECT_EQ(dialogos::mostrados()[0].titulo, QStringLiteral("ERROR en la fecha..."));
        EXPECT_EQ(core::cargada<nuevoemba>(), &d);
        EXPECT_FALSE(f.isEnabled());
    }
    EXPECT_EQ(contar(QStringLiteral("SELECT NroEmba FROM [Pacientes Embarazos]")), 0);
    EXPECT_EQ(leerPaciente("UltiEmba").aEntero(), 0);
}

TEST_P(NuevoEmbarazo, LaCajaSoloTomaDigitosYBarra) {
    fichaobs& f = abrir();
    nuevoemba& d = pulsarNuevo(f);
    QTest::keyClicks(d.fum, QStringLiteral("0a1/b0-2/.2024"));
    EXPECT_EQ(d.fum->text(), QStringLiteral("01/02/2024"));
    d.fum->setText(QStringLiteral("01/02/2024 por código"));
    EXPECT_EQ(d.fum->text(), QStringLiteral("01/02/2024 por código"));
}

TEST_P(NuevoEmbarazo, CancelarEscapeYCierreNoEscribenYDevuelvenLaFicha) {
    fichaobs& f = abrir();
    for (int forma = 0; forma < 3; ++forma) {
        SCOPED_TRACE(forma);
        nuevoemba& d = pulsarNuevo(f);
        d.fum->setText(QStringLiteral("01/02/2024"));
        if (forma == 0) d.cancelar->click();
        if (forma == 1) QTest::keyClick(d.fum, Qt::Key_Escape);
        if (forma == 2) d.descargar();
        EXPECT_EQ(core::cargada<nuevoemba>(), nullptr);
        EXPECT_TRUE(f.isEnabled());
    }
    EXPECT_EQ(contar(QStringLiteral("SELECT NroEmba FROM [Pacientes Embarazos]")), 0);
    EXPECT_EQ(leerPaciente("UltiEmba").aEntero(), 0);
}

TEST_P(NuevoEmbarazo, UnaFallaAlActualizarAlPacienteNoDejaFilaNiCuenta) {
    fichaobs& f = abrir();
    nuevoemba& d = pulsarNuevo(f);
    d.fum->setText(QStringLiteral("01/02/2024"));
    forzarFallaAlActualizarPaciente(esJet());
    d.guardar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].titulo, QStringLiteral("Error..."));
    EXPECT_TRUE(dialogos::mostrados()[0].texto.startsWith(u'('));
    EXPECT_EQ(core::cargada<nuevoemba>(), &d);
    EXPECT_EQ(contar(QStringLiteral("SELECT NroEmba FROM [Pacientes Embarazos]")), 0);
    EXPECT_EQ(leerPaciente("UltiEmba").aEntero(), 0);
    EXPECT_FALSE(core::conexion.enTransaccion());
}

TEST_P(NuevoEmbarazo, DosConexionesALaVezNuncaRepitenNumero) {
    constexpr int kPorConexion = 6;
    const auto r = prueba::numerarDesdeDosPuestos(kPorConexion, [](platform::db::Conexion& cn, int) {
        return obstetrics::crearembarazo(cn, 25, QDate(2024, 1, 1));
    });
    EXPECT_EQ(r.fallas[0], "");
    EXPECT_EQ(r.fallas[1], "");
    EXPECT_EQ(r.distintos().size(), 2u * kPorConexion);
    EXPECT_EQ(leerPaciente("UltiEmba").aEntero(), 2 * kPorConexion);
    EXPECT_EQ(contar(QStringLiteral("SELECT NroEmba FROM [Pacientes Embarazos] WHERE NroPaci = 25")),
              2 * kPorConexion);
}

INSTANTIATE_TEST_SUITE_P(Motores, NuevoEmbarazo, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
