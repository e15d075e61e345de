// The maternal controls: the list, the editor's derived fields and key rules, save and delete.

#include "obstetrics/entorno_controles.h"

#include "catalogs/comun.h"
#include "core/fechaselec.h"
#include "support/otro_puesto.h"

#include <QTest>

namespace prueba {
namespace {

TEST_P(ControlesMaternos, UnEmbarazoSinControlesSoloOfreceAgregar) {
    fichaobs& f = abrirControles();
    EXPECT_EQ(f.listam->filas(), 1);
    EXPECT_TRUE(f.agregarm->isEnabled());
    for (QPushButton* b : {f.modificarm, f.eliminarm, f.imprimirm})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    emit f.listam->dobleClic();
    EXPECT_FALSE(editando(f));

    f.agregarm->click();
    ASSERT_TRUE(editando(f));
    EXPECT_TRUE(f.nuevocontrolmaterno);
    EXPECT_EQ(f.fecham->text(), QStringLiteral("15/03/2024"));
    EXPECT_EQ(f.egm->text(), QStringLiteral("10sem 4d"));
}

TEST_P(ControlesMaternos, ListaDelMasViejoAlMasNuevoConSusTextos) {
    const int futuro = control(QDate(2024, 3, 20), {{"AltuUter", 280.5}, {"MoviFeta", -1}});
    const int hoy = control(QDate(2024, 3, 15), {{"pesoactual", 64.2}, {"latidosfetales", 140}});
    const int primero = control(QDate(2024, 2, 1), {{"Edema", -1}, {"temperatura", 36.6}});
    const int mismoDia = control(QDate(2024, 2, 1), {{"prurito", QStringLiteral("  leve ")},
                                                     {"Observaciones", QStringLiteral(" dos\r\nlíneas ")}});
    const int nulos = control(QDate(2024, 1, 15), {{"AltuUter", Valor()},
                                                   {"latidosfetales", Valor()},
                                                   {"temperatura", Valor()},
                                                   {"prurito", Valor()},
                                                   {"Observaciones", Valor()}});
    control(QDate(2024, 2, 2), {}, 2); // another pregnancy's
    fichaobs& f = abrirControles();
    ASSERT_EQ(f.listam->filas(), 6);
    EXPECT_EQ(columna(f, 0),
              QStringList({QString::number(nulos), QString::number(primero), QString::number(mismoDia),
                           QString::number(hoy), QString::number(futuro)}));
    EXPECT_EQ(columna(f, 1), QStringList({"15/01/24", "01/02/24", "01/02/24", "15/03/24", "20/03/24"}));
    EXPECT_EQ(columna(f, 2), QStringList({"14d", "4sem 3d", "4sem 3d", "10sem 4d", "11sem 2d"}));
    EXPECT_EQ(columna(f, 17), QStringList({"60", "43", "43", "0", "-5"}));
    const QStringList nulosFila{"", "0", "0", "", "0", "0", "0", "0", "", "No", "No", "0", "", ""};
    for (int c = 3; c <= 16; ++c)
        EXPECT_EQ(f.listam->texto(1, c), nulosFila[c - 3]) << c;
    EXPECT_EQ(f.listam->texto(2, 11), QStringLiteral("36,6"));
    EXPECT_EQ(f.listam->texto(2, 13), QStringLiteral("Si"));
    EXPECT_EQ(f.listam->texto(3, 15), QStringLiteral("leve"));
    EXPECT_EQ(f.listam->texto(3, 16), QStringLiteral("dos\r\nlíneas"));
    EXPECT_EQ(f.listam->texto(4, 4), QStringLiteral("64,2"));
    EXPECT_EQ(f.listam->texto(4, 6), QStringLiteral("140"));
    EXPECT_EQ(f.listam->texto(5, 3), QStringLiteral("280,5"));
    EXPECT_EQ(f.listam->texto(5, 12), QStringLiteral("Si"));
    EXPECT_EQ(f.listam->fila(), 1);
    EXPECT_EQ(f.listam->filaSel(), 1);
    EXPECT_EQ(f.listam->columna(), 0);
    EXPECT_EQ(f.listam->columnaSel(), 16);
    for (QPushButton* b : {f.agregarm, f.modificarm, f.eliminarm, f.imprimirm})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

TEST_P(ControlesMaternos, ElPesoGanadoRestaElDelControlAnterior) {
    fichaobs& f = abrirControles();
    f.agregarm->click();
    f.pesoactual->setText(QStringLiteral("60"));
    EXPECT_EQ(f.pesogana->text(), QString()) << "the first control has none before it";
    f.cancelarm->click();

    control(QDate(2024, 1, 20), {{"pesoactual", 0}});
    control(QDate(2024, 2, 20), {{"pesoactual", 62.5}});
    control(QDate(2024, 3, 1), {{"pesoactual", Valor()}});
    f.listarmaterno();
    f.agregarm->click();
    f.pesoactual->setText(QStringLiteral("64"));
    EXPECT_EQ(f.pesogana->text(), QString()) << "the newest control has no weight";
    f.cancelarm->click();

    struct Caso {
        int fila; // 0 adds
        const char* peso;
        const char* ganado;
    };
    fijar(
        QStringLiteral("UPDATE [Pacientes Control Materno] SET pesoactual = 62.5 WHERE pesoactual IS NULL"));
    f.listarmaterno();
    for (const Caso& c :
         {Caso{0, "64", "1,50"}, Caso{0, "1062,5", "1.000,00"}, Caso{0, "60", "-2,50"}, Caso{0, "6x", ""},
          Caso{1, "64", ""}, Caso{2, "64", "64,00"}, Caso{3, "61,25", "-1,25"}}) {
        SCOPED_TRACE(std::string(c.peso) + " row " + std::to_string(c.fila));
        if (c.fila == 0) {
            f.agregarm->click();
        } else {
            f.listam->asignarFila(c.fila);
            f.modificarm->click();
        }
        f.pesoactual->setText(QString::fromUtf8(c.peso));
        EXPECT_EQ(f.pesogana->text(), QString::fromUtf8(c.ganado));
        f.cancelarm->click();
    }
}

TEST_P(ControlesMaternos, ModificarCopiaLaFilaYGuardarLaReescribe) {
    const int id = control(QDate(2024, 2, 20), {{"pesoactual", 62.5},
                                                {"PesoGana", 1.5},
                                                {"AltuUter", 250},
                                                {"latidosfetales", 140},
                                                {"MoviFeta", -1},
                                                {"prurito", QStringLiteral("leve")},
                                                {"Observaciones", QStringLiteral("uno\r\ndos")}});
    fichaobs& f = abrirControles();
    emit f.listam->dobleClic();
    ASSERT_TRUE(editando(f));
    EXPECT_FALSE(f.nuevocontrolmaterno);
    EXPECT_EQ(f.fecham->text(), QStringLiteral("20/02/2024"));
    EXPECT_EQ(f.egm->text(), QStringLiteral("7sem 1d"));
    EXPECT_EQ(f.pesoactual->text(), QStringLiteral("62,5"));
    EXPECT_EQ(f.pesogana->text(), QStringLiteral("1,5")) << "the listed value, not a recomputed one";
    EXPECT_EQ(f.altuute->text(), QStringLiteral("250"));
    EXPECT_EQ(f.latidosfetales->text(), QStringLiteral("140"));
    EXPECT_TRUE(f.movifeta->isChecked());
    EXPECT_FALSE(f.edema->isChecked());
    EXPECT_EQ(f.prurito->text(), QStringLiteral("leve"));
    EXPECT_EQ(f.obserm->toPlainText(), QStringLiteral("uno\ndos"));

    f.fecham->setText(QStringLiteral("21/02/2024"));
    f.altuute->setText(QStringLiteral("255,5"));
    f.latidosfetales->setText(QStringLiteral("2,5"));
    f.pasist->setText(QStringLiteral("  120 "));
    f.movifeta->setChecked(false);
    f.edema->setChecked(true);
    f.prurito->setText(QStringLiteral("  intenso  "));
    f.obserm->setPlainText(QStringLiteral("  tres\nlíneas\nde notas  "));
    f.guardarm->click();
    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();
    EXPECT_FALSE(editando(f));
    Registros rs = guardados();
    ASSERT_EQ(rs.cantidad(), 1);
    EXPECT_EQ(rs["id"].aEntero(), id);
    EXPECT_EQ(rs["Fecha"].aFechaReloj().dia, QDate(2024, 2, 21));
    EXPECT_FLOAT_EQ(static_cast<float>(rs["AltuUter"].aDoble()), 255.5F);
    EXPECT_EQ(rs["latidosfetales"].aEntero(), 2) << "rounded half to even";
    EXPECT_FLOAT_EQ(static_cast<float>(rs["Sistolica"].aDoble()), 120.0F);
    EXPECT_FLOAT_EQ(static_cast<float>(rs["PesoGana"].aDoble()), 1.5F);
    EXPECT_EQ(rs["MoviFeta"].aEntero(), 0);
    EXPECT_EQ(rs["Edema"].aEntero(), core::valorverdadero);
    EXPECT_EQ(rs["prurito"].aTexto(), QStringLiteral("intenso"));
    EXPECT_EQ(rs["Observaciones"].aTexto(), QStringLiteral("tres\r\nlíneas\r\nde notas"));
    EXPECT_EQ(rs["NroEmba"].aEntero(), 1);
    EXPECT_EQ(f.listam->texto(1, 1), QStringLiteral("21/02/24"));
}

TEST_P(ControlesMaternos, UnControlDespuesDeDosMilVeintinueveConservaSuAnio) {
    fijar(QStringLiteral("UPDATE [Pacientes Embarazos] SET FUM = ?"),
          {QDateTime(QDate(2031, 1, 1), QTime(0, 0))});
    control(QDate(2031, 6, 15));
    fichaobs& f = abrirControles();
    EXPECT_EQ(f.listam->texto(1, 1), QStringLiteral("15/06/31"));
    EXPECT_EQ(f.listam->texto(1, 2), QStringLiteral("23sem 4d"));
    f.modificarm->click();
    EXPECT_EQ(f.fecham->text(), QStringLiteral("15/06/2031"));
    EXPECT_EQ(f.egm->text(), QStringLiteral("23sem 4d"));
    f.guardarm->click();
    EXPECT_EQ(guardados()["Fecha"].aFechaReloj().dia, QDate(2031, 6, 15));
    EXPECT_EQ(f.listam->texto(1, 2), QStringLiteral("23sem 4d"));
}

TEST_P(ControlesMaternos, CamposNumericosVaciosGuardanCeroYListanCero) {
    control(QDate(2024, 2, 1), {{"pesoactual", 62.5}});
    fichaobs& f = abrirControles();
    f.agregarm->click();
    f.guardarm->click();
    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();
    Registros rs = guardados();
    ASSERT_EQ(rs.cantidad(), 2);
    rs.moverUltimo();
    for (const char* c : {"AltuUter", "pesoactual", "PesoGana", "latidosfetales", "Sistolica", "Diastolica",
                          "fr", "pulso", "temperatura", "DinaUter"})
        EXPECT_EQ(rs[c].aDoble(), 0.0) << c;
    EXPECT_EQ(rs["prurito"].aTexto(), QString());
    EXPECT_EQ(rs["Observaciones"].aTexto(), QString());
    EXPECT_EQ(rs["MoviFeta"].aEntero(), 0);
    ASSERT_EQ(f.listam->filas(), 3);
    for (int c : {3, 4, 5, 6, 7, 8, 9, 10, 11, 14})
        EXPECT_EQ(f.listam->texto(2, c), QStringLiteral("0")) << c;
}

struct Rechazo {
    const char* campo;
    const char* texto;
    const char* titulo;
    const char* mensaje;
};

TEST_P(ControlesMaternos, GuardarRevisaLaFechaYCadaNumeroEnOrden) {
    const Rechazo casos[] = {
        {"fecham", "  ", "Aviso...", "Debe ingresar la Fecha del Control."},
        {"fecham", "31/02/2024", "ERROR en la fecha...",
         "ERROR en la Fecha del Control.\r\nEl Formato de Fecha debe ser dd/mm/aaaa"},
        {"altuute", "12a", "ERROR...", "El valor ingresado en ' Altura Uterina ' no es un número válido."},
        {"pesogana", "x", "ERROR...", "El valor ingresado en ' Peso Ganado ' no es un número válido."},
        {"pesoactual", "6-", "ERROR...", "El valor ingresado en ' Peso Actual ' no es un número válido."},
        {"latidosfetales", "a", "ERROR...",
         "El valor ingresado en ' Latidos Fetales ' no es un número válido."},
        {"pasist", "a", "ERROR...", "El valor ingresado en ' P.A. Sistólica ' no es un número válido."},
        {"padiast", "a", "ERROR...", "El valor ingresado en ' P.A. Diastólica ' no es un número válido."},
        {"dinaute", "a", "ERROR...", "El valor ingresado en ' Dinámica Uterina ' no es un número válido."},
        {"fr", "a", "ERROR...", "El valor ingresado en ' Frecuencia Respiratoria ' no es un número válido."},
        {"pulso", "a", "ERROR...", "El valor ingresado en ' Pulso ' no es un número válido."},
        {"temperatura", "a", "ERROR...", "El valor ingresado en ' Temperatura ' no es un número válido."},
    };
    fichaobs& f = abrirControles();
    for (const Rechazo& c : casos) {
        SCOPED_TRACE(c.campo);
        f.agregarm->click();
        auto* caja = f.findChild<QLineEdit*>(QString::fromUtf8(c.campo));
        ASSERT_NE(caja, nullptr);
        caja->setText(QString::fromUtf8(c.texto));
        dialogos::usarGuion();
        f.guardarm->click();
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        EXPECT_EQ(dialogos::mostrados()[0].titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(dialogos::mostrados()[0].texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Critico);
        EXPECT_TRUE(editando(f));
        EXPECT_EQ(caja->text(), QString::fromUtf8(c.texto)) << "the refused text stays";
        f.cancelarm->click();
    }
    EXPECT_EQ(guardados().cantidad(), 0);

    // The fields checked before the refused one keep the "0" they received; later ones stay empty.
    f.agregarm->click();
    f.pasist->setText(QStringLiteral("a"));
    f.guardarm->click();
    for (QLineEdit* c : {f.altuute, f.pesoactual, f.latidosfetales})
        EXPECT_EQ(c->text(), QStringLiteral("0")) << c->objectName().toStdString();
    EXPECT_EQ(f.pesogana->text(), QString());
    for (QLineEdit* c : {f.padiast, f.dinaute, f.temperatura})
        EXPECT_EQ(c->text(), QString()) << c->objectName().toStdString();
}

TEST_P(ControlesMaternos, UnControlBorradoPorOtroPuestoNoSeGuarda) {
    const int id = control(QDate(2024, 2, 1));
    fichaobs& f = abrirControles();
    f.modificarm->click();
    {
        platform::db::Conexion otro(core::conexion.parametros());
        otro.ejecutar(QStringLiteral("DELETE FROM [Pacientes Control Materno] WHERE id = ?"), {id});
        otro.cerrar();
    }
    f.altuute->setText(QStringLiteral("300"));
    f.guardarm->click();
    EXPECT_EQ(mostrados(),
              QStringList{QStringLiteral(
                  "Atención...|Este Registro ya No existe, debe haber sido eliminado por otro usuario.")});
    EXPECT_TRUE(editando(f));
    EXPECT_EQ(guardados().cantidad(), 0);
}

TEST_P(ControlesMaternos, EliminarPreguntaConNoPorOmision) {
    control(QDate(2024, 2, 1));
    const int segundo = control(QDate(2024, 3, 1));
    fichaobs& f = abrirControles();
    f.listam->asignarFila(2);
    f.eliminarm->click(); // Enter takes the default answer
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].titulo, QStringLiteral("Confirmación..."));
    EXPECT_EQ(dialogos::mostrados()[0].texto, QStringLiteral("¿Seguro que desea eliminar este Control?"));
    EXPECT_EQ(dialogos::mostrados()[0].botones, dialogos::Botones::SiNo);
    EXPECT_EQ(dialogos::mostrados()[0].respuesta, QStringLiteral("No"));
    EXPECT_EQ(guardados().cantidad(), 2);

    dialogos::usarGuion({QStringLiteral("Si")});
    f.eliminarm->click();
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes Control Materno] WHERE id = %1").arg(segundo)),
              0);
    EXPECT_EQ(guardados().cantidad(), 1);
    EXPECT_EQ(f.listam->filas(), 2);

    dialogos::usarGuion({QStringLiteral("Si")});
    f.eliminarm->click();
    EXPECT_EQ(f.listam->filas(), 1);
    EXPECT_FALSE(f.modificarm->isEnabled());
}

TEST_P(ControlesMaternos, TeclasDelEditor) {
    fichaobs& f = abrirControles();
    f.agregarm->click();
    for (QLineEdit* caja : {f.altuute, f.pesoactual, f.pesogana, f.pasist, f.padiast, f.dinaute, f.fr,
                            f.pulso, f.temperatura}) {
        SCOPED_TRACE(caja->objectName().toStdString());
        caja->clear();
        QTest::keyClicks(caja, QStringLiteral("1a.-5,x"));
        EXPECT_EQ(caja->text(), QStringLiteral("1,5"));
        QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(caja->text(), QStringLiteral("1,5"));
    }
    f.latidosfetales->clear();
    QTest::keyClicks(f.latidosfetales, QStringLiteral("1.,a42"));
    EXPECT_EQ(f.latidosfetales->text(), QStringLiteral("142"));
    f.fecham->clear();
    QTest::keyClicks(f.fecham, QStringLiteral("1a/-2.x3"));
    EXPECT_EQ(f.fecham->text(), QStringLiteral("1/23"));
    QTest::keyClicks(f.prurito, QStringLiteral("a.,-"));
    EXPECT_EQ(f.prurito->text(), QStringLiteral("a.,-"));

    // A value set by code shows whole; typing stops at the limit.
    f.fr->setText(QStringLiteral("1234567"));
    EXPECT_EQ(f.fr->text(), QStringLiteral("1234567"));
    f.pulso->clear();
    QTest::keyClicks(f.pulso, QStringLiteral("1234567"));
    EXPECT_EQ(f.pulso->text(), QStringLiteral("12345"));
}

TEST_P(ControlesMaternos, EscapeCancelaYOtroEmbarazoCierraElEditor) {
    embarazo(2);
    control(QDate(2024, 2, 1));
    fichaobs& f = abrirControles();
    f.modificarm->click();
    f.altuute->setText(QStringLiteral("999"));
    QTest::keyClick(f.altuute, Qt::Key_Escape);
    EXPECT_FALSE(editando(f));
    ASSERT_NE(core::cargada<fichaobs>(), nullptr);
    EXPECT_EQ(f.listam->texto(1, 2), QStringLiteral("4sem 3d"));
    EXPECT_EQ(guardados()["AltuUter"].aDoble(), 0.0);

    f.agregarm->click();
    f.lista->asignarIndice(f.lista->indice() == 0 ? 1 : 0);
    EXPECT_FALSE(editando(f));
    EXPECT_EQ(guardados().cantidad(), 1);

    QTest::keyClick(f.listam, Qt::Key_Escape);
    EXPECT_EQ(core::cargada<fichaobs>(), nullptr);
}

TEST_P(ControlesMaternos, SinPacienteNoSeEditaYUnErrorAlListarMuestraLaCaja) {
    embarazo(2);
    control(QDate(2024, 2, 1));
    fichaobs& f = abrirControles();
    fijar(QStringLiteral("DELETE FROM [Pacientes] WHERE NroHC = 25"));
    for (QPushButton* b : {f.agregarm, f.modificarm}) {
        dialogos::usarGuion();
        b->click();
        EXPECT_EQ(mostrados(), QStringList{QStringLiteral(
                                   "Aviso...|El Paciente acaba de ser Eliminado por otro usuario.")});
        EXPECT_FALSE(editando(f));
    }

    fijar(QStringLiteral("DROP TABLE [Pacientes Control Materno]"));
    dialogos::usarGuion();
    f.lista->asignarIndice(1);
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].titulo, QStringLiteral("Error..."));
    EXPECT_TRUE(dialogos::mostrados()[0].texto.startsWith(u'('))
        << dialogos::mostrados()[0].texto.toStdString();
}

TEST_P(ControlesMaternos, AyudaYCalendario) {
    fichaobs& f = abrirControles();
    f.agregarm->click();
    f.ayupesogana->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].titulo, QStringLiteral("Ayuda"));
    EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Informacion);
    EXPECT_EQ(
        dialogos::mostrados()[0].texto,
        QStringLiteral("PESO GANADO: Este valor se calcula automáticamente restándole al Peso Actual de "
                       "este control el Peso Actual del control anterior.\r\n\r\nTambién se le permite "
                       "ingresar manualmente este valor si no desea utilizar el que genera el programa."));
    f.modiffecham->click();
    auto* picker = core::cargada<core::fechaselec>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->destino, f.fecham);
    EXPECT_EQ(picker->Tag, QStringLiteral("fichaobs"));
}

// The list's number text is the regional one of up to 7 significant digits, in every region.
TEST(TextoSimple, EsElTextoRegionalDeSieteCifras) {
    const QLocale antes;
    const float valores[] = {0.0F,  -0.0F, 62.5F,       36.6F,     0.1F,   -1.25F,   1234567.0F,  12345678.0F,
                             1e-5F, 3e38F, 0.00012345F, 99.99999F, 280.5F, 1.0F / 3, 16777217.0F, -1e7F};
    for (const QLocale& region : {QLocale(QLocale::Spanish, QLocale::Argentina), QLocale(QLocale::English),
                                  QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        QLocale::setDefault(region);
        const obstetrics::FormatoSimple formato;
        for (float v : valores)
            EXPECT_EQ(fichaobs::textoSimple(v, formato), catalogs::textoRegional(v, 7))
                << region.name().toStdString() << " " << v;
    }
    QLocale::setDefault(antes);
}

INSTANTIATE_TEST_SUITE_P(Motores, ControlesMaternos, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
