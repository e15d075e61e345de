#include "entorno_acceso.h"
#include "platform/controles/grilla.h"
#include "platform/controles/limite_texto.h"
#include "users/historial.h"

#include <QDateTime>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Valor;

class HistorialDeAccesos : public prueba::EntornoAcceso {
protected:
    void SetUp() override {
        EntornoAcceso::SetUp();
        ana_ = persona({.nombre = "ana Ruiz"});
        beto_ = persona({.nombre = "Beto Paz"});
        zoe_ = persona({.nombre = "Zoe Sol"});
    }

    void linea(const QDateTime& fecha, int iddoctor, const char* equipo, const char* ventana,
               const char* accion) {
        core::conexion.ejecutar(
            QStringLiteral(
                "INSERT INTO Historial (fecha, iddoctor, equipo, ventana, accion) VALUES (?, ?, ?, ?, ?)"),
            {fecha, iddoctor, equipo, ventana, accion});
    }
    static QDateTime el(int dia, int hora, int minuto) { return {QDate(2025, 3, dia), QTime(hora, minuto)}; }

    // Opened as the main window's button opens it: both dates today.
    users::historial& abrir(const QString& desde, const QString& hasta) {
        auto& v = core::ventana<users::historial>();
        v.inifecha->setText(desde);
        v.finfecha->setText(hasta);
        v.listar();
        v.mostrar();
        return v;
    }
    static QStringList columna(const users::historial& v, int c) {
        QStringList textos;
        for (int f = 1; f < v.lista->filas(); ++f)
            textos << v.lista->texto(f, c);
        return textos;
    }

    int ana_ = 0, beto_ = 0, zoe_ = 0;
};

TEST_P(HistorialDeAccesos, EntreDosFechasConElDiaFinalCompletoYLoMasNuevoPrimero) {
    linea(el(9, 23, 59), beto_, "PC2", "Caja", "Se eliminó un movimiento.");
    linea(el(10, 0, 0), ana_, "PC1", "Sistema General", "Se ingresó al sistema.");
    linea(el(11, 23, 59), zoe_, "PC3", "Agendas", "Se dio un turno.");
    linea(el(12, 0, 0), 999, "PC1", "Pacientes", "Se creó un paciente.");
    linea(el(11, 8, 5), beto_, "PC2", "Menú General", "Se ingresó a la ventana Configuración del Sistema.");

    auto& v = abrir(QStringLiteral("10/03/2025"), QStringLiteral("11/03/2025"));
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(v.lista->columnas(), 6);
    EXPECT_EQ(v.lista->anchoColumna(0), 0);
    EXPECT_EQ(v.lista->texto(0, 1), QStringLiteral("Fecha y Hora "));
    EXPECT_EQ(columna(v, 1), (QStringList{"11/03/2025 08:05", "11/03/2025 23:59", "10/03/2025 00:00"}));
    EXPECT_EQ(columna(v, 2), (QStringList{"Beto Paz", "Zoe Sol", "ana Ruiz"}));
    EXPECT_EQ(columna(v, 3), (QStringList{"PC2", "PC3", "PC1"}));
    EXPECT_EQ(v.lista->fila(), 1);

    v.inifecha->clear();
    v.finfecha->clear();
    v.botonlistar_Click();
    EXPECT_EQ(v.lista->filas(), 6);
    EXPECT_EQ(v.lista->texto(2, 2), QString()); // a user who no longer exists
    EXPECT_EQ(v.lista->texto(2, 5), QStringLiteral("Se creó un paciente."));

    v.inifecha->setText(QStringLiteral("12/03/2025"));
    v.finfecha->setText(QStringLiteral("10/03/2025"));
    v.botonlistar_Click();
    EXPECT_EQ(v.lista->filas(), 1);
    EXPECT_TRUE(dialogos::mostrados().empty());
}

TEST_P(HistorialDeAccesos, OrdenesYUsuarioSinVolverALeer) {
    linea(el(10, 9, 0), zoe_, "PC3", "Caja", "b");
    linea(el(10, 9, 1), ana_, "PC1", "Agendas", "c");
    linea(el(10, 9, 2), beto_, "PC2", "Pacientes", "a");
    auto& v = abrir(QStringLiteral("10/03/2025"), QStringLiteral("10/03/2025"));
    const struct {
        QRadioButton* opcion;
        int columna;
        QStringList esperado;
    } casos[] = {{v.ordenequipo, 3, {"PC1", "PC2", "PC3"}},
                 {v.ordenventana, 4, {"Agendas", "Caja", "Pacientes"}},
                 {v.ordenaccion, 5, {"a", "b", "c"}},
                 {v.ordenfecha, 1, {"10/03/2025 09:02", "10/03/2025 09:01", "10/03/2025 09:00"}}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.opcion->text().toStdString());
        QTest::mouseClick(caso.opcion, Qt::LeftButton);
        EXPECT_EQ(columna(v, caso.columna), caso.esperado);
    }
    linea(el(10, 9, 3), beto_, "PC9", "Caja", "d");
    QTest::mouseClick(v.ordenusuario, Qt::LeftButton);
    EXPECT_EQ(columna(v, 2), (QStringList{"ana Ruiz", "Beto Paz", "Zoe Sol"}));
    EXPECT_EQ(v.lista->fila(), 1);
    v.botonlistar_Click(); // a fresh read keeps the order by user
    EXPECT_EQ(columna(v, 2), (QStringList{"ana Ruiz", "Beto Paz", "Beto Paz", "Zoe Sol"}));

    v.inifecha->setText(QStringLiteral("01/01/2000"));
    v.finfecha->setText(QStringLiteral("01/01/2000"));
    QTest::mouseClick(v.ordenfecha, Qt::LeftButton);
    QTest::mouseClick(v.ordenusuario, Qt::LeftButton);
    EXPECT_EQ(v.lista->filas(), 1);
}

TEST_P(HistorialDeAccesos, FechasImposiblesNoSeLeen) {
    linea(el(10, 9, 0), ana_, "PC1", "Caja", "a");
    auto& v = abrir(QStringLiteral("10/03/2025"), QStringLiteral("10/03/2025"));
    linea(el(10, 9, 1), ana_, "PC1", "Caja", "b");
    const struct {
        const char* desde;
        const char* hasta;
        const char* mensaje;
    } casos[] = {{"32/03/2025", "10/03/2025", "La Fecha Inicial de filtro NO es válida."},
                 {"10/03/2025", "10/13/2025", "La Fecha Final de filtro NO es válida."},
                 {"10/03", "", "La Fecha Inicial de filtro NO es válida."}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.desde);
        dialogos::usarGuion();
        v.inifecha->setText(QString::fromUtf8(caso.desde));
        v.finfecha->setText(QString::fromUtf8(caso.hasta));
        v.botonlistar_Click();
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        EXPECT_EQ(dialogos::mostrados()[0].texto, QString::fromUtf8(caso.mensaje));
        EXPECT_EQ(dialogos::mostrados()[0].titulo, QStringLiteral("Aviso..."));
        EXPECT_EQ(v.lista->filas(), 2);
    }
}

TEST_P(HistorialDeAccesos, TeclasDeLasFechasYEscape) {
    auto& v = abrir({}, {});
    QTest::keyClicks(v.inifecha, QStringLiteral("1a0/.03-/2025 "));
    EXPECT_EQ(v.inifecha->text(), QStringLiteral("10/03/2025"));
    EXPECT_EQ(platform::controles::limiteTexto(v.inifecha), 10);
    QTest::keyClick(v.lista, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(core::cargada<users::historial>());
}

TEST_P(HistorialDeAccesos, MasDeCincuentaMilFilasNoSeMuestran) {
    linea(el(10, 9, 0), ana_, "PC1", "Caja", "a");
    for (int i = 0; i < 16; ++i) // 65,536 rows
        core::conexion.ejecutar(
            QStringLiteral("INSERT INTO Historial (fecha, iddoctor, equipo, ventana, accion) "
                           "SELECT fecha, iddoctor, equipo, ventana, accion FROM Historial"));
    auto& v = abrir({}, {});
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].texto,
              QStringLiteral("Sólo se pueden visualizar hasta 50 mil registros. "
                             "Filtre el listado aplicando algunos parámetros de "
                             "búsqueda."));
    EXPECT_EQ(dialogos::mostrados()[0].titulo, QStringLiteral("Atención..."));
    EXPECT_EQ(v.lista->filas(), 1);
}

INSTANTIATE_TEST_SUITE_P(Motores, HistorialDeAccesos, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
