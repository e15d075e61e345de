#include "agenda/agendaorden.h"
#include "billing/ordenes.h"
#include "consultations/elegirprac.h"
#include "core/costos.h"
#include "exams/odontograma.h"
#include "patients/pacientesredu.h"
#include "platform/controles/grilla.h"
#include "support/entorno_ventanas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

using namespace prueba;
using consultations::elegirprac;

// A caller of the picker under one of the six callers' names: what it was handed, and whether the
// price lookup asked it for its practice.
class Llamador : public QWidget,
                 public core::Ventana,
                 public consultations::ReceptorPractica,
                 public core::VentanaCostos {
public:
    void recibirpractica(const QString& id, const QString& codigo, const QString& nombre) override {
        recibido = {id, codigo, nombre};
    }
    QString tagpractica() const override {
        ++consultas;
        return recibido.value(0);
    }
    std::int32_t cobertura() const override { return 0; }
    std::int32_t planes() const override { return 0; }
    int sesiones() const override { return -1; }
    QLineEdit& costo() override { return caja; }
    QLineEdit& costo_os() override { return caja; }
    QTimer& timercostos() override { return reloj; }

    QStringList recibido;
    mutable int consultas = 0;
    QLineEdit caja;
    QTimer reloj;
};

const char* const kLlamadores[] = {"ordenes",        "pacientesredu", "agendaorden",
                                   "ordenmodificar", "odontograma",   "presupuestos"};

class Picker : public EntornoVentanas {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EntornoVentanas::SetUp());
        for (const char* nombre : kLlamadores)
            core::registrarVentana(QString::fromUtf8(nombre), [] { return new Llamador; });
    }

    void descargarVentanas() override {
        for (int ranura = 1; ranura <= 6; ++ranura)
            descargar(QStringLiteral("elegirprac%1").arg(ranura));
        for (const char* nombre : kLlamadores)
            descargar(QString::fromUtf8(nombre));
    }

    void restablecer() override {
        core::fabricarComo<billing::ordenes, billing::ordenes>();
        core::fabricarComo<patients::pacientesredu, patients::pacientesredu>();
        core::fabricarComo<agenda::agendaorden, agenda::agendaorden>();
        core::fabricarComo<exams::odontograma, exams::odontograma>();
    }

    static int practica(const QString& codigo, const QString& nombre) {
        return agregar("Lista Nomenclador", {{"codigo", codigo}, {"nombre", nombre}});
    }

    // The usual schedule: medical, dental and lettered codes, an accent and a tab.
    void cargarNomenclador() {
        consulta_ = practica(QStringLiteral("0101"), QStringLiteral("Consulta"));
        practica(QStringLiteral(".0101"), QStringLiteral("Consulta odontológica"));
        practica(QStringLiteral("A0101"), QStringLiteral("Análisis clínico"));
        practica(QStringLiteral("0202"), QStringLiteral("CONSULTA MÉDICA"));
        practica(QStringLiteral("0303"), QStringLiteral("Aplicación VIA oral"));
        practica(QStringLiteral("0404"), QStringLiteral("Curación\tsimple"));
    }

    static Llamador& llamador(int numero) {
        return dynamic_cast<Llamador&>(core::ventanas().ventana(QString::fromUtf8(kLlamadores[numero - 1])));
    }

    static elegirprac& abrir(int numero) {
        elegirprac* picker = consultations::abrirelegirprac(std::int16_t(numero), llamador(numero));
        EXPECT_NE(picker, nullptr);
        return *picker;
    }

    static QString actual(const elegirprac& picker) { return picker.lista->texto(picker.lista->fila(), 1); }

    static void escribir(QLineEdit* caja, const QString& texto) {
        caja->clear();
        caja->setText(texto);
    }

    int consulta_ = 0;
};

TEST_P(Picker, ListaPorCodigoOPorNombreConLaFilaUnoActual) {
    cargarNomenclador();
    elegirprac& picker = abrir(1);
    EXPECT_EQ(picker.lista->texto(0, 2).trimmed(), QStringLiteral("Nombre"));
    EXPECT_EQ(picker.lista->anchoColumna(0), 0);
    ASSERT_EQ(picker.lista->filas(), 7);
    QStringList codigos;
    for (int f = 1; f < picker.lista->filas(); ++f)
        codigos << picker.lista->texto(f, 1);
    EXPECT_EQ(codigos, QStringList({".0101", "0101", "0202", "0303", "0404", "A0101"}));
    EXPECT_EQ(picker.lista->fila(), 1);
    EXPECT_TRUE(picker.seleccionar->isEnabled());
    // A tab in a name stays in its cell.
    EXPECT_EQ(picker.lista->texto(5, 2), QStringLiteral("Curación\tsimple"));

    escribir(picker.buscacodigo, QStringLiteral("0303"));
    escribir(picker.buscanombre, QStringLiteral("análisis"));
    picker.ordennombre->click();
    EXPECT_EQ(picker.buscacodigo->text(), QStringLiteral("0303"));
    EXPECT_EQ(picker.buscanombre->text(), QStringLiteral("análisis"));
    EXPECT_EQ(picker.lista->fila(), 1);
    EXPECT_EQ(picker.lista->texto(1, 2), QStringLiteral("Análisis clínico"));
}

TEST_P(Picker, LasBusquedasVanALaPrimeraCoincidenciaYLasFallidasNoMuevenNada) {
    cargarNomenclador();
    elegirprac& picker = abrir(1);
    struct Caso {
        QLineEdit* elegirprac::*caja;
        const char* texto;
        const char* codigo; // the current row's code afterwards
    };
    const std::vector<Caso> casos{
        {&elegirprac::buscacodigo, "0101", "0101"},      // not the dental .0101 before it
        {&elegirprac::buscacodigo, ".01", ".0101"},      //
        {&elegirprac::buscacodigo, "a01", "A0101"},      //
        {&elegirprac::buscacodigo, "9999", "A0101"},     // a miss stays
        {&elegirprac::buscacodigo, "   ", "A0101"},      // so do blanks
        {&elegirprac::buscanombre, "consulta", ".0101"}, // by name: dental codes too
        {&elegirprac::buscanombre, "médica", "0202"},    //
        {&elegirprac::buscanombre, "vía", "0202"},       // accents are not folded
        {&elegirprac::buscanombre, " ORAL ", "0303"},    //
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        escribir(picker.*caso.caja, QString::fromUtf8(caso.texto));
        EXPECT_EQ(actual(picker), QString::fromUtf8(caso.codigo));
        EXPECT_EQ(picker.lista->filaSel(), picker.lista->fila());
    }
    // Enter after a miss selects the row current before it.
    escribir(picker.buscacodigo, QStringLiteral("xyz"));
    QTest::keyClick(picker.buscacodigo, Qt::Key_Return);
    EXPECT_EQ(llamador(1).recibido[1], QStringLiteral("0303"));
}

TEST_P(Picker, CadaLlamadorRecibeLaPracticaYSusCostosSeBuscanMenosElOdontograma) {
    cargarNomenclador();
    for (int numero = 1; numero <= 6; ++numero) {
        SCOPED_TRACE(numero);
        Llamador& destino = llamador(numero);
        elegirprac& picker = abrir(numero);
        EXPECT_FALSE(destino.isEnabled());
        escribir(picker.buscacodigo, QStringLiteral("0101"));
        picker.seleccionar->click();
        EXPECT_EQ(destino.recibido, QStringList({QString::number(consulta_), "0101", "Consulta"}));
        EXPECT_EQ(destino.consultas, numero == 5 ? 0 : 1);
        EXPECT_TRUE(destino.isEnabled());
        EXPECT_FALSE(core::ventanas().existe(QStringLiteral("elegirprac%1").arg(numero)));
    }
}

TEST_P(Picker, LaOrdenDeUnTurnoRecibeCodigoNombreIdYCodigo) {
    cargarNomenclador();
    core::fabricarComo<agenda::agendaorden, agenda::agendaorden>();
    auto& orden = core::ventana<agenda::agendaorden>();
    orden.practica->Tag = QStringLiteral("0");
    elegirprac& picker = *consultations::abrirelegirprac(3, orden);
    escribir(picker.buscacodigo, QStringLiteral("0101"));
    QTest::keyClick(picker.lista, Qt::Key_Return);
    EXPECT_EQ(orden.practica->text(), QStringLiteral("(0101) Consulta"));
    EXPECT_EQ(orden.practica->Tag, QString::number(consulta_));
    EXPECT_EQ(orden.elegirpractica->Tag, QStringLiteral("0101"));
    EXPECT_TRUE(orden.isEnabled());
}

TEST_P(Picker, EscapeOElCierreDejanLaPracticaComoEstaba) {
    cargarNomenclador();
    for (int modo = 0; modo < 2; ++modo) {
        elegirprac& picker = abrir(2);
        escribir(picker.buscacodigo, QStringLiteral("0202"));
        if (modo == 0)
            QTest::keyClick(picker.buscanombre, Qt::Key_Escape);
        else
            picker.close();
        EXPECT_FALSE(core::ventanas().existe(QStringLiteral("elegirprac2")));
        EXPECT_TRUE(llamador(2).isEnabled());
        EXPECT_EQ(llamador(2).recibido, QStringList());
    }
}

TEST_P(Picker, SinPracticasSoloElEncabezadoYNadaSeElige) {
    elegirprac& picker = abrir(6);
    EXPECT_EQ(picker.lista->filas(), 1);
    EXPECT_FALSE(picker.seleccionar->isEnabled());
    QTest::keyClick(picker.lista, Qt::Key_Return);
    emit picker.lista->dobleClic();
    picker.seleccionar_Click();
    EXPECT_EQ(llamador(6).recibido, QStringList());
    QTest::keyClick(picker.lista, Qt::Key_Escape);
    EXPECT_TRUE(llamador(6).isEnabled());
}

TEST_P(Picker, DosPickersAbiertosEscribenCadaUnoEnSuLlamador) {
    cargarNomenclador();
    elegirprac& uno = abrir(1);
    elegirprac& seis = abrir(6);
    EXPECT_NE(&uno, &seis);
    escribir(seis.buscacodigo, QStringLiteral("0202"));
    seis.seleccionar->click();
    escribir(uno.buscacodigo, QStringLiteral("a0"));
    uno.seleccionar->click();
    EXPECT_EQ(llamador(6).recibido.value(1), QStringLiteral("0202"));
    EXPECT_EQ(llamador(1).recibido.value(1), QStringLiteral("A0101"));
}

TEST_P(Picker, UnaBaseInalcanzableNoAbreNadaYDejaAlLlamadorHabilitado) {
    cargarNomenclador();
    Llamador& destino = llamador(4);
    // The file must hold the probed row; the server must answer the probe (and no reconnection is
    // asked for).
    core::conexion.ejecutar(esJet() ? QStringLiteral("DELETE FROM [CIE10] WHERE id = 2")
                                    : QStringLiteral("DROP TABLE [CIE10]"));
    dialogos::usarGuion();
    EXPECT_EQ(consultations::abrirelegirprac(4, destino), nullptr);
    EXPECT_FALSE(dialogos::mostrados().empty());
    EXPECT_FALSE(core::ventanas().existe(QStringLiteral("elegirprac4")));
    EXPECT_TRUE(destino.isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Motores, Picker, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
