#include "agenda/entorno_todas.h"
#include "support/planilla_prueba.h"

#include "core/documento.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace prueba;
using agenda::agendastodas;
namespace dialogos = platform::dialogos;
namespace turnos = agenda::turnos;

const QString kCreado = QStringLiteral(
    "Aviso|Se creó un archivo temporal (que a continuación se abrirá en Excel) con todas las agendas "
    "guardadas, cada una como una hoja diferente dentro del archivo. Si desea conservarlo deberá guardarlo "
    "en otra ubicación.");
const QString kSinArchivo = QStringLiteral("Error...|No se pudo crear el archivo Excel temporal.");

class ExportarTodas : public EntornoTodas {
protected:
    void SetUp() override {
        EntornoTodas::SetUp();
        platform::shell::usarApertura([this](const QString& ruta) { abiertos_ << ruta; });
        paciente(1, QStringLiteral("Paz"), QStringLiteral("Eva"));
        paciente(2, QStringLiteral("Sol"), QStringLiteral("Ana"));
    }

    // 09:00 to 10:00 and 15:00 to 15:40 on Mondays.
    static int corto(const QString& nombre) {
        const int id = medico(nombre);
        plantilla(
            id, QDate(2026, 1, 1), QDate(2026, 12, 31),
            {{"LuMaDesde", "09:00"}, {"LuMaHasta", "10:00"}, {"LuTaDesde", "15:00"}, {"LuTaHasta", "15:40"}});
        return id;
    }

    QStringList exportar(agendastodas& t) {
        dialogos::usarGuion();
        t.exportar->click();
        QStringList textos;
        for (const auto& m : dialogos::mostrados())
            textos << m.titulo + u'|' + m.texto;
        return textos;
    }

    static QStringList filasHoja(const HojaLeida& hoja) {
        QStringList lineas;
        for (const QStringList& fila : hoja.filas)
            lineas << fila.join(u'|');
        return lineas;
    }

    QString archivo() const { return ruta(QStringLiteral("agendastemp.xlsx")); }
    QStringList abiertos_;
};

TEST_P(ExportarTodas, UnaHojaPorColumnaEnSuOrdenYLaSegundaReemplazaLaPrimera) {
    const int ana = corto(QStringLiteral("Ana  María Ruiz "));
    corto(QStringLiteral("Bea"));
    corto(QStringLiteral("Ciro"));
    turno(ana, en(kLunes, "09:00"), 1);
    turno(ana, en(kLunes, "09:00"), 2);
    turno(ana, en(kLunes, "09:20"), turnos::kBloqueado);
    agendastodas& t = todas();
    EXPECT_EQ(exportar(t), QStringList{kCreado});
    EXPECT_EQ(abiertos_, QStringList{archivo()});
    std::vector<HojaLeida> hojas = leerPlanilla(archivo());
    ASSERT_EQ(hojas.size(), 3u);
    EXPECT_EQ(hojas[0].nombre, QStringLiteral("Ana__María_Ruiz"));
    EXPECT_EQ(hojas[1].nombre, QStringLiteral("Bea"));
    EXPECT_EQ(hojas[2].nombre, QStringLiteral("Ciro"));
    EXPECT_EQ(filasHoja(hojas[0]),
              (QStringList{"Hora|Paciente", "09:00|Paz, Eva", "09:00|Sol, Ana",
                           "09:20|==================", "09:40|", "|", "15:00|", "15:20|"}));
    EXPECT_EQ(filasHoja(hojas[1]).front(), QStringLiteral("Hora|Paciente"));

    // Hidden rows are not in the grid and so not in the workbook.
    t.ocultarturnosocu->click();
    EXPECT_EQ(exportar(t), QStringList{kCreado});
    hojas = leerPlanilla(archivo());
    ASSERT_EQ(hojas.size(), 3u);
    EXPECT_EQ(filasHoja(hojas[0]), (QStringList{"Hora|Paciente", "09:40|", "|", "15:00|", "15:20|"}));
    EXPECT_EQ(abiertos_.size(), 2);
}

TEST_P(ExportarTodas, SinColumnasNoSeEscribeArchivo) {
    QFile viejo(archivo());
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("anterior");
    viejo.close();
    agendastodas& t = todas();
    ASSERT_FALSE(t.nohayagendas->isHidden());
    EXPECT_EQ(exportar(t), QStringList{kSinArchivo});
    EXPECT_FALSE(QFile::exists(archivo()));
    EXPECT_TRUE(abiertos_.isEmpty());
}

TEST_P(ExportarTodas, UnNombreQueLaHojaNoAdmiteDaElErrorYNoAbreNada) {
    const char* casos[] = {"Ana [Ruiz]", "Ana: Ruiz", "Ana/Ruiz?", "Ana Ruiz con un nombre de más de treinta",
                           "Bea"};
    for (const char* nombre : casos) {
        SCOPED_TRACE(nombre);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Doctores]"));
        corto(QStringLiteral("Bea"));
        corto(QString::fromUtf8(nombre)); // "Bea" twice: the second sheet repeats the name
        const QStringList textos = exportar(todas());
        ASSERT_EQ(textos.size(), 1);
        EXPECT_TRUE(textos.front().startsWith(QStringLiteral("Error...|("))) << textos.front().toStdString();
        EXPECT_TRUE(abiertos_.isEmpty());
        EXPECT_FALSE(QFile::exists(archivo()));
    }
}

// A workstation with no application for workbooks: the workbook stays where it was written, under
// the usual message, and a plain message names its full path.
TEST_P(ExportarTodas, SinAplicacionQueLoAbraUnAvisoNombraElArchivo) {
    corto(QStringLiteral("Bea"));
    QTemporaryDir escritorio;
    const QByteArray vacio = escritorio.path().toUtf8();
    std::vector<std::pair<const char*, QByteArray>> antes;
    for (const char* variable : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
        antes.emplace_back(variable, qgetenv(variable));
        qputenv(variable, vacio);
    }
    platform::shell::usarApertura({});
    const QStringList textos = exportar(todas());
    for (const auto& [variable, valor] : antes)
        valor.isNull() ? qunsetenv(variable) : qputenv(variable, valor);

    EXPECT_EQ(textos, (QStringList{kCreado, QStringLiteral("Aviso|") + core::textoSinAplicacion(archivo())}));
    EXPECT_TRUE(textos.last().contains(archivo()));
    EXPECT_FALSE(textos.last().contains(QStringLiteral("(5)")));
    EXPECT_EQ(leerPlanilla(archivo()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Motores, ExportarTodas, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
