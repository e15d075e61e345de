#include "core/impresion.h"
#include "core/visores.h"
#include "entorno_listados.h"
#include "platform/informes/visor.h"
#include "support/pdf_prueba.h"

#include <QHeaderView>

namespace {

using namespace prueba;

class ListadoImpresion : public EntornoListados {
protected:
    // The rows of `Imprimir2` by `orden`, each the named columns joined by "|".
    static QStringList lineas(const QStringList& columnas, const QString& orden = QStringLiteral("impri20")) {
        QStringList filas;
        for (Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Imprimir2] ORDER BY ") + orden);
             !rs.fin(); rs.moverSiguiente()) {
            QStringList celdas;
            for (const QString& c : columnas)
                celdas << rs[c].aTexto();
            filas << celdas.join(u'|');
        }
        return filas;
    }
    static QString imprimir(const char* columna) {
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Imprimir]"));
        rs.moverUltimo();
        return rs[columna].aTexto();
    }
    static bool visorAbierto(int numero) {
        return core::ventanas().existe(QStringLiteral("ventanavisor%1").arg(numero));
    }
    QString pdf() {
        const QString archivo = ruta(QStringLiteral("salida.pdf"));
        core::reporteactual->exportarPdf(archivo);
        return textoPdf(archivo);
    }
    static void config(const Valor& valor) {
        core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET nuidhc = ?"), {valor});
    }
};

// The detail columns in the print's order and their grid columns.
const QStringList kColumnasLinea{"impri1",  "impri2", "impri3", "impri4", "impri12", "impri5",  "impri6",
                                 "impri14", "impri7", "impri8", "impri9", "impri10", "impri11", "impri13"};
const int kCeldas[] = {1, 3, 4, 5, 6, 7, 9, 8, 10, 11, 12, 13, 14, 15};

TEST_P(ListadoImpresion, ListaImpresaComoLaGrillaOrdenada) {
    cargarPacientes();
    auto& v = abrir();
    emit v.lista->horizontalHeader()->sectionClicked(3);
    v.imprimir_Click();
    EXPECT_TRUE(dialogos::mostrados().empty());
    QStringList grilla;
    for (int fila = 1; fila < v.lista->filas(); ++fila) {
        QStringList celdas;
        for (int c : kCeldas)
            celdas << v.lista->texto(fila, c);
        grilla << celdas.join(u'|');
    }
    // Rows as written are read back in the order they were added.
    QStringList escritas;
    for (Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Imprimir2]")); !rs.fin();
         rs.moverSiguiente()) {
        QStringList celdas;
        for (const QString& c : kColumnasLinea)
            celdas << rs[c].aTexto();
        escritas << celdas.join(u'|');
    }
    EXPECT_EQ(escritas, grilla);
    EXPECT_EQ(contar(QStringLiteral("SELECT count(*) FROM [Imprimir2] WHERE nrohc <> 0")), 0);
    ASSERT_TRUE(visorAbierto(4));
    EXPECT_EQ(core::ventanasvisor(4).windowTitle(), QStringLiteral("Listado de Pacientes"));
    EXPECT_EQ(core::ventanasvisor(4).Tag, QStringLiteral("4"));
    const QString texto = pdf();
    EXPECT_TRUE(texto.contains(QStringLiteral("abad, Diego"))) << texto.toStdString();
    EXPECT_LT(texto.indexOf(QStringLiteral("abad, Diego")), texto.indexOf(QStringLiteral("Zapata, Carla")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Pacientes Encontrados: 5 de 4")));
    EXPECT_TRUE(texto.contains(QStringLiteral("carla@correo.com")));
}

struct CasoEncabezado {
    const char* actividad;
    const char* embarazo;
    Valor nuidhc;
    QString impri1, impri2, impri4, primeraColumna;
};

TEST_P(ListadoImpresion, EncabezadoPorEstadoEmbarazoYNumero) {
    cargarPacientes();
    const std::vector<CasoEncabezado> casos = {
        {"todos", "embatodos", 0, "", "", "Nº ID", "4"},
        {"activos", "embasi", 1, "Sólo Pacientes Activos", "Sólo Pacientes Embarazadas", "Nº H.C.", ""},
        {"inactivos", "embano", Valor(), "Sólo Pacientes Inactivos", "Sólo Pacientes No Embarazadas", "Nº ID",
         "2"},
    };
    for (const CasoEncabezado& caso : casos) {
        SCOPED_TRACE(caso.actividad);
        config(caso.nuidhc);
        auto& v = abrir();
        v.findChild<QRadioButton*>(QString::fromUtf8(caso.actividad))->setChecked(true);
        v.findChild<QRadioButton*>(QString::fromUtf8(caso.embarazo))->setChecked(true);
        v.imprimir_Click();
        EXPECT_EQ(imprimir("nrohc"), QStringLiteral("0"));
        EXPECT_EQ(imprimir("impri1"), caso.impri1);
        EXPECT_EQ(imprimir("impri2"), caso.impri2);
        EXPECT_EQ(imprimir("impri3"), QStringLiteral("Pacientes Encontrados: ") + v.totpacenc->text());
        EXPECT_EQ(imprimir("impri4"), caso.impri4);
        EXPECT_EQ(lineas({"impri1"}, QStringLiteral("impri2")).value(0), caso.primeraColumna);
        v.descargar();
    }
    EXPECT_TRUE(dialogos::mostrados().empty());
}

TEST_P(ListadoImpresion, UnaSeccionDeEncabezadoPorModo) {
    cargarPacientes();
    auto& v = abrir();
    for (int imagen : {0, -1}) {
        SCOPED_TRACE(imagen);
        ejecutar(QStringLiteral("UPDATE [Sucursales] SET encabezadoimagen = %1").arg(imagen));
        v.imprimir_Click();
        ASSERT_TRUE(core::reporteactual);
        EXPECT_EQ(core::reporteactual->seccionOculta(2), imagen != 0);
        EXPECT_EQ(core::reporteactual->seccionOculta(3), imagen == 0);
        // A missing picture prints an empty one.
        EXPECT_TRUE(pdf().contains(QStringLiteral("Pérez, Ana")));
    }
    EXPECT_TRUE(dialogos::mostrados().empty());
}

TEST_P(ListadoImpresion, FallaAlEscribirLasLineas) {
    cargarPacientes();
    auto& v = abrir();
    v.lista->asignarTexto(2, 3, QString(300, u'x')); // wider than the column
    v.imprimir_Click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].titulo, QStringLiteral("Error..."));
    EXPECT_TRUE(dialogos::mostrados()[0].texto.startsWith(u'('));
    EXPECT_FALSE(visorAbierto(4));
    EXPECT_EQ(contar(QStringLiteral("SELECT count(*) FROM [Imprimir2]")), 0);
}

TEST_P(ListadoImpresion, ExportarTodos) {
    cargarPacientes();
    // Another workstation's printout stays as it is.
    platform::db::Conexion otra;
    otra.abrir(core::conexion.parametros());
    otra.ejecutar(QStringLiteral("INSERT INTO [Imprimir2] (nrohc,impri2) VALUES (0,'de otro puesto')"));
    for (bool ocultar : {false, true}) {
        SCOPED_TRACE(ocultar);
        ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET ocultartelemail = %1 WHERE id = %2")
                     .arg(ocultar ? -1 : 0)
                     .arg(usuario()));
        auto& v = abrir();
        v.inactivos->setChecked(true); // the listing's filters play no part
        emit v.lista->horizontalHeader()->sectionClicked(4);
        v.exportar_Click();
        EXPECT_TRUE(dialogos::mostrados().empty());
        const QString cel = ocultar ? QStringLiteral("**********") : QStringLiteral("11-5555-1111");
        const QString correo = ocultar ? QStringLiteral("**********") : QStringLiteral("ana@correo.com");
        const QDate hoy = QDate::currentDate();
        EXPECT_EQ(lineas({"nrohc", "impri1", "impri2", "impri3", "impri4", "impri6", "impri7", "impri9",
                          "impri10", "impri13"},
                         QStringLiteral("impri2, impri11")),
                  QStringList({QStringLiteral("0|4|abad, Diego|04/03/2000|%1|%2|Cobertura B|01/05/2023|No|%3")
                                   .arg(hoy.year() - 2000)
                                   .arg(ocultar ? cel : QStringLiteral("11-5555-4444"),
                                        ocultar ? correo : QStringLiteral("diego@correo.com")),
                               QStringLiteral("0|1|Pérez, Ana|15/03/1980|%1|%2|Cobertura A|10/05/2024|Si|%3")
                                   .arg(hoy.year() - 1980)
                                   .arg(cel, correo),
                               QStringLiteral("0|1|Pérez, Ana|15/03/1980|%1|%2|Cobertura A|10/05/2024|Si|%3")
                                   .arg(hoy.year() - 1980)
                                   .arg(cel, correo),
                               QStringLiteral("0|3|Zapata, Carla|||%1||20/05/2024|No|%2")
                                   .arg(ocultar ? cel : QString(), ocultar ? correo : "carla@correo.com")}));
        EXPECT_EQ(contar(QStringLiteral(
                      "SELECT count(*) FROM [Imprimir2] WHERE impri11 IS NOT NULL AND impri11 <> ''")),
                  1);
        EXPECT_EQ(imprimir("impri3"), QStringLiteral("Pacientes Encontrados: 4"));
        EXPECT_EQ(imprimir("impri4"), QStringLiteral("Nº ID"));
        ASSERT_TRUE(visorAbierto(4));
        const QString texto = pdf();
        EXPECT_LT(texto.indexOf(QStringLiteral("abad, Diego")), texto.indexOf(QStringLiteral("Pérez, Ana")));
        EXPECT_LT(texto.indexOf(QStringLiteral("Pérez, Ana")),
                  texto.indexOf(QStringLiteral("Zapata, Carla")));
        EXPECT_FALSE(texto.contains(QStringLiteral("gómez")));
        v.descargar();
    }
    Registros suyas(otra, QStringLiteral("SELECT * FROM [Imprimir2]"));
    ASSERT_EQ(suyas.cantidad(), 1);
    EXPECT_EQ(suyas["impri2"].aTexto(), QStringLiteral("de otro puesto"));
    otra.cerrar();
}

INSTANTIATE_TEST_SUITE_P(Motores, ListadoImpresion, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
