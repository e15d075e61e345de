// The derived fields of the current gestation: due date, gestational age of the record and of the
// control rows, body-mass index, highlights and key rules.

#include "obstetrics/entorno_obstetricia.h"

#include <QTest>
#include <chrono>

namespace prueba {
namespace {

namespace cr = std::chrono;

const QColor kResaltado(255, 255, 192);

bool resaltada(const QLineEdit& caja) {
    return caja.palette().color(QPalette::Base) == kResaltado;
}

class Reglas : public EntornoObstetricia {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EntornoObstetricia::SetUp());
        fijar(QStringLiteral("UPDATE [Config] SET sumfpp = 280"));
    }

    // The record on an open pregnancy, its date fields empty.
    fichaobs& abrirVacia(const Fila& otros = {}) {
        embarazo(1, otros);
        fichaobs& f = abrir();
        f.fum->clear();
        f.fppeco->clear();
        return f;
    }
};

cr::sys_days dias(const QDate& d) {
    return cr::sys_days(cr::year_month_day(cr::year(d.year()), cr::month(static_cast<unsigned>(d.month())),
                                           cr::day(static_cast<unsigned>(d.day()))));
}

QString comoTexto(cr::sys_days d) {
    const cr::year_month_day f(d);
    return QStringLiteral("%1/%2/%3")
        .arg(static_cast<unsigned>(f.day()), 2, 10, QLatin1Char('0'))
        .arg(static_cast<unsigned>(f.month()), 2, 10, QLatin1Char('0'))
        .arg(static_cast<int>(f.year()), 4, 10, QLatin1Char('0'));
}

// The elapsed-time text worked out on the civil calendar alone.
QString tiempoCivil(cr::sys_days inicio, cr::sys_days fin) {
    const auto d = (fin - inicio).count();
    if (d < 0) return {};
    if (d < 30) return QStringLiteral("%1d").arg(d);
    if (d < 365) return QStringLiteral("%1sem %2d").arg(d / 7).arg(d % 7);
    const cr::year_month_day a(inicio);
    const cr::year_month_day b(fin);
    int anios = static_cast<int>(b.year()) - static_cast<int>(a.year());
    int meses = static_cast<int>(static_cast<unsigned>(b.month())) -
                static_cast<int>(static_cast<unsigned>(a.month()));
    if (meses < 0) {
        --anios;
        meses += 12;
    }
    return QStringLiteral("%1a %2m").arg(anios).arg(meses);
}

struct Gestacion {
    const char* fum;
    const char* fppeco;
    QDate hoy;
    const char* fppfum;
    const char* edadgesta;
};

TEST_P(Reglas, FechaProbableYEdadGestacionalDeUnEmbarazoAbierto) {
    const Gestacion casos[] = {
        {"01/01/2024", "", QDate(2024, 3, 15), "07/10/2024", "10sem 4d"},
        {"01/01/2024", "15/10/2024", QDate(2024, 3, 15), "07/10/2024", "9sem 3d"},
        {"29/02/2024", "", QDate(2024, 3, 28), "05/12/2024", "28d"},
        {"28/02/2023", "", QDate(2024, 2, 28), "05/12/2023", "1a 0m"},
        {"31/05/2023", "", QDate(2024, 3, 1), "06/03/2024", "39sem 2d"},
        {"15/06/1999", "", QDate(2000, 1, 1), "21/03/2000", "28sem 4d"},
        {"15/06/2099", "", QDate(2100, 1, 1), "22/03/2100", "28sem 4d"},
        {"", "05/12/2024", QDate(2024, 4, 1), "", "4sem 4d"},
        {"31/01/2024", "", QDate(2024, 3, 1), "06/11/2024", "4sem 2d"},
        {"01/02/2023", "", QDate(2023, 3, 1), "08/11/2023", "28d"},
        {"01/01/2024", "", QDate(2024, 12, 31), "07/10/2024", "0a 11m"},
        {"31/12/2023", "", QDate(2025, 1, 1), "06/10/2024", "1a 1m"},
    };
    fichaobs& f = abrirVacia();
    for (const Gestacion& caso : casos) {
        SCOPED_TRACE(std::string(caso.fum) + " / " + caso.fppeco);
        fijarHoy(caso.hoy);
        f.fum->clear();
        f.fppeco->setText(QString::fromUtf8(caso.fppeco));
        f.fum->setText(QString::fromUtf8(caso.fum));
        EXPECT_EQ(f.fppfum->text(), QString::fromUtf8(caso.fppfum));
        EXPECT_EQ(f.edadgesta->text(), QString::fromUtf8(caso.edadgesta));
        // The same on the civil calendar, independent of the window's arithmetic.
        const QDate fum = core::textoafecha(QString::fromUtf8(caso.fum));
        const QDate eco = core::textoafecha(QString::fromUtf8(caso.fppeco));
        if (fum.isValid()) {
            EXPECT_EQ(f.fppfum->text(), comoTexto(dias(fum) + cr::days(280)));
        }
        const cr::sys_days inicio = eco.isValid() ? dias(eco) - cr::days(280) : dias(fum);
        EXPECT_EQ(f.edadgesta->text(), tiempoCivil(inicio, dias(caso.hoy)));
    }
    // Emptying the ultrasound date counts from the last period again.
    fijarHoy(QDate(2024, 3, 15));
    f.fum->setText(QStringLiteral("01/01/2024"));
    f.fppeco->setText(QStringLiteral("15/10/2024"));
    ASSERT_EQ(f.edadgesta->text(), QStringLiteral("9sem 3d"));
    f.fppeco->clear();
    EXPECT_EQ(f.edadgesta->text(), QStringLiteral("10sem 4d"));
}

TEST_P(Reglas, LosDiasASumarSalenDeLaConfiguracion) {
    fichaobs& f = abrirVacia();
    fijar(QStringLiteral("UPDATE [Config] SET sumfpp = 283"));
    f.fum->setText(QStringLiteral("29/02/2024"));
    EXPECT_EQ(f.fppfum->text(), QStringLiteral("08/12/2024"));
    fijar(QStringLiteral("UPDATE [Config] SET sumfpp = NULL"));
    f.fum->setText(QStringLiteral("28/02/2024"));
    EXPECT_EQ(f.fppfum->text(), QStringLiteral("28/02/2024"));
}

TEST_P(Reglas, UnEmbarazoFinalizadoCuentaHastaElParto) {
    for (const QDate& hoy : {QDate(2024, 3, 15), QDate(2030, 1, 1)}) {
        fijarHoy(hoy);
        fijar(QStringLiteral("DELETE FROM [Pacientes Embarazos]"));
        embarazo(1, {{"FinEmba", -1}, {"FechaParto", QDate(2024, 10, 8)}, {"fppeco", QDate(2024, 12, 1)}});
        ficha().setEnabled(true);
        fichaobs& f = abrir();
        EXPECT_EQ(f.fppfum->text(), QStringLiteral("08/10/2024"));
        EXPECT_EQ(f.edadgesta->text(), QStringLiteral("40sem 1d"));
        f.descargar();
    }
    fijar(QStringLiteral("UPDATE [Pacientes Embarazos] SET FechaParto = NULL"));
    ficha().setEnabled(true);
    fichaobs& f = abrir();
    EXPECT_EQ(f.edadgesta->text(), QString());
    f.listam->asignarFilas(2);
    f.listam->asignarDatoFila(1, fichaobs::datoDeFecha(QDate(2024, 1, 15)));
    f.calcuedadgestacontroles();
    EXPECT_EQ(f.listam->texto(1, 2), QStringLiteral("14d"));
}

TEST_P(Reglas, CadaFilaDeControlCuentaDesdeElInicioPorSuFechaCompleta) {
    fichaobs& f = abrirVacia();
    const QDate inicio(2024, 1, 1);
    f.listam->asignarFilas(4);
    f.listaf->asignarFilas(2);
    const std::pair<int, const char*> filas[] = {{14, "14d"}, {300, "42sem 6d"}, {-1, ""}};
    for (int i = 0; i < 3; ++i) {
        f.listam->asignarTexto(i + 1, 2, QStringLiteral("viejo"));
        f.listam->asignarDatoFila(i + 1, fichaobs::datoDeFecha(inicio.addDays(filas[i].first)));
    }
    f.listaf->asignarDatoFila(1, fichaobs::datoDeFecha(inicio.addDays(14)));
    f.fum->setText(QStringLiteral("01/01/2024")); // a change of the dates recounts the rows
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f.listam->texto(i + 1, 2), QString::fromUtf8(filas[i].second)) << i;
    EXPECT_EQ(f.listaf->texto(1, 2), QStringLiteral("14d"));
    // A row of a year past 2029 counts from its own year.
    f.fum->setText(QStringLiteral("01/01/2031"));
    f.listam->asignarDatoFila(1, fichaobs::datoDeFecha(QDate(2031, 6, 15)));
    f.listam->asignarTexto(1, 1, QStringLiteral("15/06/31"));
    f.calcuedadgestacontroles();
    EXPECT_EQ(f.listam->texto(1, 2), QStringLiteral("23sem 4d"));
}

TEST_P(Reglas, IndiceDeMasaCorporalYResaltados) {
    fichaobs& f = abrirVacia();
    f.pesohabi->setText(QStringLiteral("64"));
    f.talla->setText(QStringLiteral("1,6"));
    EXPECT_EQ(f.imc->text(), QStringLiteral("24,999999254942"));
    EXPECT_TRUE(resaltada(*f.imc));
    f.pesohabi->setText(QStringLiteral("60"));
    f.talla->setText(QStringLiteral("1,65"));
    EXPECT_EQ(f.imc->text(), QStringLiteral("22,0385681300104"));
    EXPECT_FALSE(resaltada(*f.imc));
    f.talla->setText(QStringLiteral("0"));
    EXPECT_EQ(f.imc->text(), QStringLiteral("22,0385681300104"));
    f.talla->clear();
    EXPECT_EQ(f.imc->text(), QString());
    f.talla->setText(QStringLiteral("1,49"));
    EXPECT_TRUE(resaltada(*f.talla));
    f.talla->setText(QStringLiteral("1,5"));
    EXPECT_FALSE(resaltada(*f.talla));
    f.imc->setText(QStringLiteral("18,4"));
    EXPECT_TRUE(resaltada(*f.imc));
    f.imc->setText(QStringLiteral("18,5"));
    EXPECT_FALSE(resaltada(*f.imc));
}

TEST_P(Reglas, TeclasDeLasCajasDeNumeros) {
    fichaobs& f = abrirVacia();
    for (QLineEdit* caja : {f.pesohabi, f.talla, f.imc}) {
        SCOPED_TRACE(caja->objectName().toStdString());
        caja->clear();
        QTest::keyClicks(caja, QStringLiteral("1a.-5,x"));
        EXPECT_EQ(caja->text(), QStringLiteral("1,5"));
        QTest::keyClick(caja, Qt::Key_Backspace);
        EXPECT_EQ(caja->text(), QStringLiteral("1,"));
        QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(caja->text(), QStringLiteral("1,"));
    }
}

TEST_P(Reglas, FinDelUltimoEmbarazoHaceMenosDeUnAnio) {
    fijarHoy(QDate(2024, 3, 1));
    fichaobs& f = abrirVacia();
    f.fechaultiemba->setText(QStringLiteral("03/03/2023"));
    EXPECT_TRUE(resaltada(*f.fechaultiemba));
    f.fechaultiemba->setText(QStringLiteral("02/03/2023"));
    EXPECT_FALSE(resaltada(*f.fechaultiemba));
    f.fechaultiemba->setText(QStringLiteral("01/01/2025"));
    EXPECT_TRUE(resaltada(*f.fechaultiemba));
}

TEST_P(Reglas, AyudasTextuales) {
    fichaobs& f = abrirVacia();
    dialogos::usarGuion();
    f.infoeco->click();
    f.ayuda->click();
    ASSERT_EQ(dialogos::mostrados().size(), 2u);
    EXPECT_EQ(dialogos::mostrados()[0].titulo, QStringLiteral("Ayuda"));
    EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Informacion);
    EXPECT_TRUE(dialogos::mostrados()[0].texto.contains(QStringLiteral(
        "FPP (según FUM): Se calcula sumando FUM + 280 días. Tenga en cuenta que desde la sección "
        "'Ficha del Paciente' de la ventana 'Configuración' puede modificar la cantidad de días "
        "(280) que se suman")));
    EXPECT_TRUE(dialogos::mostrados()[1].texto.startsWith(QStringLiteral("NUEVO EMBARAZO: Para cargar")));
    EXPECT_TRUE(dialogos::mostrados()[1].texto.contains(QStringLiteral("nacidos.\r\nSi se han")));
}

INSTANTIATE_TEST_SUITE_P(Motores, Reglas, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
