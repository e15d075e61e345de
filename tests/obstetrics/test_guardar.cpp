// Saving the pregnancy: the checks in order, the patient's blood group and the pregnancy row by
// the record's column table, both or neither.

#include "obstetrics/entorno_obstetricia.h"

namespace prueba {
namespace {

using obstetrics::Opciones;

const QString kErrorFum = QStringLiteral("ERROR en F.U.M.\r\nEl Formato de Fecha debe ser dd/mm/aaaa");

class Guardar : public EntornoObstetricia {
protected:
    static Registros leerEmbarazo(int nro = 1) {
        Registros rs(core::conexion,
                     QStringLiteral("SELECT * FROM [Pacientes Embarazos] WHERE NroPaci = 25 And NroEmba = %1")
                         .arg(nro));
        rs.moverUltimo();
        return rs;
    }

    static void forzarFallaAlGuardarEmbarazo(bool jet) {
        if (jet) {
            core::conexion.motor()->ejecutar(
                QStringLiteral("CREATE TRIGGER falla BEFORE UPDATE ON \"Pacientes "
                               "Embarazos\" BEGIN SELECT RAISE(ABORT, 'forzada'); END"),
                {});
        } else {
            ejecutarEnPostgres(
                core::conexion.parametros(),
                QStringLiteral("CREATE FUNCTION falla() RETURNS trigger LANGUAGE plpgsql AS $$ "
                               "BEGIN RAISE EXCEPTION 'forzada'; END $$; "
                               "CREATE TRIGGER falla BEFORE UPDATE ON \"pacientes embarazos\" FOR "
                               "EACH ROW EXECUTE FUNCTION falla()"));
        }
    }
};

TEST_P(Guardar, EscribeCadaColumnaPorSuClaseYRespetaLosGruposSinElegir) {
    embarazo(1, {{"fppeco", QDate(2024, 10, 15)}, {"exaodon", 2}});
    fichaobs& f = abrir();
    f.gruposangui->asignarIndice(4);
    f.factorsangui->asignarIndice(1);
    f.embarcanti->asignarIndice(2);
    f.pesohabi->setText(QStringLiteral("65,5"));
    f.talla->clear();
    f.imc->setText(QStringLiteral("22,1"));
    f.fppeco->clear();
    f.lugarparto->setText(QStringLiteral("  Maternidad  "));
    f.hcto[1]->setText(QStringLiteral(" 36 "));
    f.hb11[0]->setChecked(true);
    f.antirubeola->asignarIndice(3);
    f.detaanteobste->setPlainText(QStringLiteral("  línea 1\nlínea 2  "));
    f.observaciones->setPlainText(QStringLiteral("  uno\ndos"));
    obstetrics::elegirOpcion(f.sificonfir, 4);
    obstetrics::elegirOpcion(f.exaodon, 0);
    f.guardar->click();
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(leerPaciente("GrupoSanguineo").aEntero(), 4);
    EXPECT_EQ(leerPaciente("FactorSanguineo").aEntero(), 1);
    const Registros rs = leerEmbarazo();
    EXPECT_EQ(rs["CantiFeto"].aEntero(), 3);
    EXPECT_DOUBLE_EQ(rs["PesoHabi"].aDoble(), 65.5);
    EXPECT_DOUBLE_EQ(rs["talla"].aDoble(), 0);
    EXPECT_NEAR(rs["imc"].aDoble(), 22.1, 1e-5);
    EXPECT_EQ(rs["fppeco"].aFechaReloj().dia, QDate(2024, 10, 15));
    EXPECT_EQ(rs["FUM"].aFechaReloj().dia, QDate(2024, 1, 1));
    EXPECT_EQ(rs["lugarparto"].aTexto(), QStringLiteral("Maternidad"));
    EXPECT_EQ(rs["hctomas20"].aTexto(), QStringLiteral("36"));
    EXPECT_EQ(rs["hctomenos20"].aTexto(), QString());
    EXPECT_EQ(rs["hb110"].aEntero(), -1);
    EXPECT_EQ(rs["hb111"].aEntero(), 0);
    EXPECT_EQ(rs["antirubeola"].aEntero(), 3);
    EXPECT_EQ(rs["fracameto"].aEntero(), 0);
    EXPECT_EQ(rs["detaanteobste"].aTexto(), QStringLiteral("línea 1\r\nlínea 2"));
    EXPECT_EQ(rs["observaciones"].aTexto(), QStringLiteral("  uno\r\ndos"));
    EXPECT_EQ(rs["sificonfir"].aEntero(), 4);
    EXPECT_EQ(rs["exaodon"].aEntero(), 2);    // no button chosen: kept
    EXPECT_EQ(rs["anteanemia"].aEntero(), 0); // never chosen: the default
    EXPECT_EQ(rs["FinEmba"].aEntero(), 0);
    // The next load shows what was stored.
    f.lista_Click();
    EXPECT_EQ(f.fppeco->text(), QStringLiteral("15/10/2024"));
    EXPECT_EQ(f.detaanteobste->toPlainText(), QStringLiteral("línea 1\nlínea 2"));
}

TEST_P(Guardar, LosChequeosVanEnOrdenYNoEscribenNada) {
    embarazo(1);
    struct Caso {
        const char* fum;
        const char* fppeco;
        const char* fechaultiemba;
        const char* peso;
        const char* talla;
        const char* imc;
        QString mensaje;
        QString titulo;
    };
    const QString fecha = QStringLiteral("ERROR en la fecha...");
    const QString error = QStringLiteral("ERROR...");
    const Caso casos[] = {
        {"", "", "", "abc", "", "", kErrorFum, fecha},
        {"31/02/2024", "", "", "", "", "", kErrorFum, fecha},
        {"01/01/2024", "99/99/2024", "", "abc", "", "",
         QStringLiteral(
             "ERROR en la Fecha Probable de Parto según Ecografía.\r\nEl Formato de Fecha debe ser "
             "dd/mm/aaaa"),
         fecha},
        {"01/01/2024", "", "32/13/2020", "", "", "",
         QStringLiteral("ERROR en la Fecha de Término del Último Embarazo.\r\nEl Formato de Fecha debe ser "
                        "dd/mm/aaaa"),
         fecha},
        {"01/01/2024", "", "", "abc", "x", "",
         QStringLiteral("El valor ingresado en ' Peso Habitual ' no es un número válido."), error},
        {"01/01/2024", "", "", "60", "1..6", "",
         QStringLiteral("El valor ingresado en ' Talla ' no es un número válido."), error},
        {"01/01/2024", "", "", "", "", "2-2",
         QStringLiteral("El valor ingresado en ' IMC anterior ' no es un número válido."), error},
    };
    fichaobs& f = abrir();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensaje.toStdString());
        f.gruposangui->asignarIndice(2);
        f.fum->setText(QString::fromUtf8(caso.fum));
        f.fppeco->setText(QString::fromUtf8(caso.fppeco));
        f.fechaultiemba->setText(QString::fromUtf8(caso.fechaultiemba));
        f.pesohabi->setText(QString::fromUtf8(caso.peso));
        f.talla->setText(QString::fromUtf8(caso.talla));
        f.imc->setText(QString::fromUtf8(caso.imc));
        dialogos::usarGuion();
        f.guardar->click();
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        EXPECT_EQ(dialogos::mostrados()[0].texto, caso.mensaje);
        EXPECT_EQ(dialogos::mostrados()[0].titulo, caso.titulo);
        EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Critico);
    }
    EXPECT_EQ(leerPaciente("GrupoSanguineo").aEntero(), 0);
    EXPECT_EQ(leerEmbarazo()["FUM"].aFechaReloj().dia, QDate(2024, 1, 1));
}

TEST_P(Guardar, UnEmbarazoFinalizadoGuardaSinTocarSuFin) {
    embarazo(1, {{"FinEmba", -1}, {"FechaParto", QDateTime(QDate(2024, 10, 8), QTime(9, 15))}});
    fichaobs& f = abrir();
    f.lugarparto->setText(QStringLiteral("Clínica"));
    f.guardar->click();
    EXPECT_TRUE(dialogos::mostrados().empty());
    const Registros rs = leerEmbarazo();
    EXPECT_EQ(rs["lugarparto"].aTexto(), QStringLiteral("Clínica"));
    EXPECT_EQ(rs["FinEmba"].aEntero(), -1);
    EXPECT_EQ(rs["FechaParto"].aFechaReloj().dia, QDate(2024, 10, 8));
}

TEST_P(Guardar, UnaFallaEnElEmbarazoNoCambiaElGrupoSanguineo) {
    embarazo(1);
    fichaobs& f = abrir();
    f.gruposangui->asignarIndice(3);
    forzarFallaAlGuardarEmbarazo(esJet());
    f.guardar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].titulo, QStringLiteral("Error..."));
    EXPECT_EQ(leerPaciente("GrupoSanguineo").aEntero(), 0);
    EXPECT_FALSE(core::conexion.enTransaccion());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Motores, Guardar, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
