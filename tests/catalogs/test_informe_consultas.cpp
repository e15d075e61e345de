#include "catalogs/informe_consultas.h"
#include "core/ajustes.h"
#include "core/impresion.h"
#include "core/visores.h"
#include "entorno_listas.h"
#include "platform/db/texto_sql.h"
#include "platform/informes/informe.h"
#include "support/informe_estadisticas.h"
#include "support/pdf_prueba.h"

#include <QDateTime>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>

namespace {

using namespace prueba;

// The report of the statistics window: its filter set to March 2026, the lists of each kind
// opened for the report, and the consultations of a few patients.
class InformeConsultas : public Listas, public InformeEstadisticas {
protected:
    void SetUp() override {
        Listas::SetUp();
        preparar(esJet());
        otroMedico_ = agregar("Lista Doctores", {{"NomDoc", "Dr. Otro"}});
        paciente(101, "GÓMEZ", "Ana", "HC-7001");
        paciente(102, "PÉREZ", "Luis", "HC-7002");
    }

    void TearDown() override {
        terminar();
        Listas::TearDown();
    }

    int consulta(int nropaci, const QDateTime& fecha, int doctor = 0) {
        return InformeEstadisticas::consulta(nropaci, fecha, doctor ? doctor : usuario());
    }

    // An entry of the coded list of `codigo`.
    static int entrada(int codigo, const QString& nombre) {
        switch (codigo) {
        case 16:
            return agregar("Lista Diagnosticos",
                           {{"Patologia", nombre}, {"prioridad", 0}, {"tipoespecialidad", 0}});
        case 17:
            return agregar("Lista Vademecum", {{"Droga", nombre}, {"prioridad", 0}});
        case 22:
            return agregar("Lista Motivos Consulta", {{"Motivo", nombre}, {"prioridad", 0}});
        case 24:
            return agregar("Lista Estudios", {{"nombre", nombre}, {"prioridad", 0}, {"tipo", 0}});
        default:
            return agregar("Lista Tratamientos Complementarios", {{"nombre", nombre}, {"prioridad", 0}});
        }
    }

    static abmitempaci& abrirInforme(int codigo) { return abrir(codigo, 4); }

    static void tildar(abmitempaci& lista, const QStringList& textos) {
        for (const QString& texto : textos) {
            bool hallado = false;
            for (int i = 1; i <= lista.tree->cantidad(); ++i) {
                const QString nodo = lista.tree->nodo(i).texto();
                if (nodo == texto || nodo.startsWith(texto + QStringLiteral("  ("))) {
                    lista.tree->nodo(i).asignarMarcado(true);
                    hallado = true;
                }
            }
            EXPECT_TRUE(hallado) << texto.toStdString();
        }
    }

    // "Seleccionar" on the list, then the report the viewer shows, as text.
    QString imprimir(abmitempaci& lista) {
        dialogos::usarGuion();
        lista.aceptar->click();
        EXPECT_EQ(mostrados(), QStringList());
        EXPECT_FALSE(core::ventanas().existe(catalogs::nombreEnRanura("abmitempaci", 4)));
        return textoDelVisor();
    }

    int otroMedico_ = 0;
};

TEST_P(InformeConsultas, SinTildesListaCadaConsultaDelPeriodoUnaVezConAsteriscos) {
    const int gripe = entrada(16, QStringLiteral("Gripe"));
    const int asma = entrada(16, QStringLiteral("Asma"));
    const int tarde = consulta(101, el(20, 17, 45));
    itemDe(tarde, 101, 4, 0, gripe, QStringLiteral("Gripe"));
    itemDe(tarde, 101, 4, 0, asma, QStringLiteral("Asma"));
    consulta(102, el(3, 9, 5), otroMedico_);
    consulta(101, QDateTime(QDate(2026, 4, 1), QTime(8, 0))); // after the period

    const QString texto = imprimir(abrirInforme(16));

    EXPECT_EQ(lineas(texto), QStringList({"03/03/2026 09:05 102 PÉREZ, Luis Dr. Otro ***",
                                          "20/03/2026 17:45 101 GÓMEZ, Ana Dra. Lista ***"}))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Diagnóstico")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Consultorio del Parque"))) << "the branch's text header";
    const auto& visor = core::ventanasvisor(6);
    EXPECT_EQ(visor.windowTitle(), QStringLiteral("Reportes - Diagnóstico"));
    EXPECT_EQ(visor.Tag, QStringLiteral("6"));
    EXPECT_EQ(imprimirCol("nrohc").aEntero(), 0);
    EXPECT_EQ(imprimirCol("impri1").aTexto(), QStringLiteral("Diagnóstico"));
}

TEST_P(InformeConsultas, CadaItemTildadoDeUnaConsultaEsUnaLineaEnOrdenDeFecha) {
    const int gripe = entrada(16, QStringLiteral("Gripe"));
    const int asma = entrada(16, QStringLiteral("Asma"));
    const int otitis = entrada(16, QStringLiteral("Otitis"));
    const int ultima = consulta(101, el(28, 11, 0));
    itemDe(ultima, 101, 4, 0, asma, QStringLiteral("Asma"));
    const int doble = consulta(102, el(10, 8, 30), otroMedico_);
    itemDe(doble, 102, 4, 0, gripe, QStringLiteral("Gripe"));
    itemDe(doble, 102, 4, 0, asma, QStringLiteral("Asma bronquial"));
    itemDe(doble, 102, 4, 0, otitis, QStringLiteral("Otitis"));       // not ticked
    itemDe(doble, 102, 4, 0, gripe, QStringLiteral("J11 Gripe"), -1); // an ICD-10 diagnosis
    itemDe(doble, 102, 3, 2, gripe, QStringLiteral("Tratamiento"));   // another kind, same id
    const int primera = consulta(101, el(10, 8, 15));
    itemDe(primera, 101, 4, 0, gripe, QStringLiteral("Gripe"));
    const int fuera = consulta(101, QDateTime(QDate(2026, 2, 28), QTime(23, 59)));
    itemDe(fuera, 101, 4, 0, gripe, QStringLiteral("Gripe"));

    abmitempaci& lista = abrirInforme(16);
    tildar(lista, {QStringLiteral("Gripe"), QStringLiteral("Asma")});
    const QString texto = imprimir(lista);

    QStringList esperadas{"10/03/2026 08:15 101 GÓMEZ, Ana Dra. Lista Gripe",
                          "10/03/2026 08:30 102 PÉREZ, Luis Dr. Otro Asma bronquial",
                          "10/03/2026 08:30 102 PÉREZ, Luis Dr. Otro Gripe",
                          "28/03/2026 11:00 101 GÓMEZ, Ana Dra. Lista Asma"};
    QStringList obtenidas = lineas(texto);
    // Two lines of one consultation keep the order the database gave them.
    if (obtenidas.size() == 4 && obtenidas[1].endsWith(QStringLiteral("Gripe"))) obtenidas.swapItemsAt(1, 2);
    EXPECT_EQ(obtenidas, esperadas) << texto.toStdString();
}

TEST_P(InformeConsultas, CadaTipoMuestraSuTituloYLosMotivosYEstudiosPorSuNombreActual) {
    struct Caso {
        int codigo;
        int tipoconsulta;
        int tipoitem;
        QString titulo;
        QString guardado; // the item text the consultation keeps
        QString mostrado;
    };
    const std::vector<Caso> casos{
        {16, 4, 0, "Diagnóstico", "Gripe", "Gripe (nueva)"},
        {17, 3, 1, "Tratamiento Médico", "Amoxicilina 500\r\n1 caja", "Amoxicilina 500"},
        {22, 1, 0, "Motivo de Consulta", "", "Control (nuevo)"},
        {24, 5, 0, "Estudio Solicitado", "", "Hemograma (nuevo)"},
        {28, 3, 2, "Tratamiento Complementario", "Kinesiología", "Kinesiología (nueva)"},
    };
    const int id = consulta(101, el(5, 10, 0));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Consultas Items]"));
        const QString nombre = caso.mostrado.section(u' ', 0, 0);
        const int item = entrada(caso.codigo, nombre);
        itemDe(id, 101, caso.tipoconsulta, caso.tipoitem, item,
               caso.guardado.isEmpty() ? Valor() : Valor(caso.guardado));
        abmitempaci& lista = abrirInforme(caso.codigo);
        tildar(lista, {nombre});
        // The list entry is renamed after the consultation stored its item.
        const QString tabla = caso.codigo == 22   ? "Lista Motivos Consulta"
                              : caso.codigo == 24 ? "Lista Estudios"
                                                  : QString();
        if (!tabla.isEmpty())
            core::conexion.ejecutar(
                QStringLiteral("UPDATE [%1] SET %2 = ? WHERE id = %3")
                    .arg(tabla, caso.codigo == 22 ? QStringLiteral("Motivo") : QStringLiteral("nombre"))
                    .arg(item),
                {caso.mostrado});
        const QString texto = imprimir(lista);
        const QStringList obtenidas = lineas(texto);
        ASSERT_EQ(obtenidas.size(), 1) << texto.toStdString();
        if (tabla.isEmpty())
            EXPECT_TRUE(obtenidas[0].endsWith(caso.guardado.section(u'\r', 0, 0)))
                << obtenidas[0].toStdString();
        else
            EXPECT_TRUE(obtenidas[0].endsWith(caso.mostrado)) << obtenidas[0].toStdString();
        EXPECT_TRUE(texto.contains(caso.titulo));
        EXPECT_EQ(core::ventanasvisor(6).windowTitle(), QStringLiteral("Reportes - ") + caso.titulo);
        core::descargarvisores();
    }
}

TEST_P(InformeConsultas, ElNumeroDelPacienteSigueANuidhc) {
    entrada(22, QStringLiteral("Control"));
    consulta(101, el(7, 12, 0));
    struct Caso {
        QString nuidhc;
        QString reemplazoid;
        QString encabezado;
        QString valor;
        QString ausente;
    };
    const std::vector<Caso> casos{
        {"0", "", "Nº ID", " 101 ", "HC-7001"},
        {"0", "Documento", "Documento", " 101 ", "HC-7001"},
        {"1", "Documento", "Nº H.C.", " HC-7001 ", " 101 "},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.encabezado.toStdString());
        core::conexion.ejecutar(
            QStringLiteral("UPDATE [Config] SET nuidhc = %1, reemplazoid = ?").arg(caso.nuidhc),
            {caso.reemplazoid.isEmpty() ? Valor() : Valor(caso.reemplazoid)});
        const QString texto = imprimir(abrirInforme(22));
        EXPECT_EQ(imprimirCol("impri2").aTexto(), caso.encabezado);
        EXPECT_TRUE(texto.contains(caso.encabezado)) << texto.toStdString();
        const QStringList obtenidas = lineas(texto);
        ASSERT_EQ(obtenidas.size(), 1) << texto.toStdString();
        EXPECT_TRUE((obtenidas[0] + u' ').contains(caso.valor)) << obtenidas[0].toStdString();
        EXPECT_FALSE((obtenidas[0] + u' ').contains(caso.ausente)) << obtenidas[0].toStdString();
        core::descargarvisores();
    }
}

// The embedded engine merges only repeats of the same records; the server merges equal lines.
TEST_P(InformeConsultas, DosItemsDeUnMismoTextoEnUnaConsulta) {
    const int gripe = entrada(16, QStringLiteral("Gripe"));
    const int id = consulta(101, el(9, 16, 20));
    itemDe(id, 101, 4, 0, gripe, QStringLiteral("Gripe"));
    itemDe(id, 101, 4, 0, gripe, QStringLiteral("Gripe"));
    abmitempaci& lista = abrirInforme(16);
    tildar(lista, {QStringLiteral("Gripe")});
    const QString texto = imprimir(lista);
    EXPECT_EQ(lineas(texto).size(), esJet() ? 2 : 1) << texto.toStdString();
}

TEST_P(InformeConsultas, LaImagenDelEncabezadoLlegaIntacta) {
    QByteArray imagen = png(300, 80);
    ASSERT_LT(imagen.size(), 16385);
    imagen.append(QByteArray(16385 - imagen.size(), '\x5a')); // after the picture's end: read past
    QDir().mkpath(core::carpetadatos + QStringLiteral("/Imagenes"));
    QFile archivo(core::carpetadatos + core::rutaencabezado());
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write(imagen);
    archivo.close();
    core::conexion.ejecutar(QStringLiteral("UPDATE [Sucursales] SET encabezadoimagen = 1 WHERE id = 1"));
    entrada(28, QStringLiteral("Kinesiología"));
    consulta(101, el(2, 9, 0));

    const QString texto = imprimir(abrirInforme(28));

    EXPECT_EQ(imprimirCol("imagenenca").aBytes(), imagen);
    EXPECT_FALSE(texto.contains(QStringLiteral("Consultorio del Parque")));
    EXPECT_EQ(imagenesPdf(core::rutapdf(QString::fromLatin1(core::kPdfInforme))), 1);
    EXPECT_EQ(lineas(texto).size(), 1);
}

TEST_P(InformeConsultas, DosPuestosQueImprimenALaVezTienenCadaUnoSusLineas) {
    const int gripe = entrada(16, QStringLiteral("Gripe"));
    const int uno = consulta(101, el(4, 10, 0));
    itemDe(uno, 101, 4, 0, gripe, QStringLiteral("Gripe"));
    consulta(102, el(6, 10, 0));

    // The other workstation fills its lines between this one's fill and its output.
    platform::db::Conexion otro(core::conexion.parametros());
    abmitempaci& lista = abrirInforme(16);
    tildar(lista, {QStringLiteral("Gripe")});
    dialogos::usarGuion();
    lista.aceptar->click();
    const auto* tipo = catalogs::tipoinformeconsultas(16);
    catalogs::llenardetalleestadisticas(
        otro, catalogs::sentenciainformeconsultas(*tipo, QString(), core::filtroconsultas, core::dialectosql,
                                                  core::concatenadorsql));

    EXPECT_EQ(lineas(textoDelVisor()), QStringList({"04/03/2026 10:00 101 GÓMEZ, Ana Dra. Lista Gripe"}));
    EXPECT_EQ(Registros(otro, QStringLiteral("SELECT * FROM [Imprimir2] WHERE impri6 = '***'")).cantidad(),
              2);
    EXPECT_EQ(Registros(otro, QStringLiteral("SELECT * FROM [Imprimir2]")).cantidad(), 2);
    otro.cerrar();
}

TEST_P(InformeConsultas, UnFiltroMalFormadoMuestraElErrorYLaListaQuedaAbierta) {
    entrada(17, QStringLiteral("Amoxicilina"));
    consulta(101, el(4, 10, 0));
    core::filtroconsultas = QStringLiteral("(Consultas.Fecha >=");
    abmitempaci& lista = abrirInforme(17);
    dialogos::usarGuion();
    lista.aceptar->click();
    const auto mensajes = dialogos::mostrados();
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].titulo, QStringLiteral("Error..."));
    EXPECT_TRUE(mensajes[0].texto.startsWith(u'(')) << mensajes[0].texto.toStdString();
    EXPECT_TRUE(core::ventanas().existe(catalogs::nombreEnRanura("abmitempaci", 4)));
    EXPECT_FALSE(core::ventanas().existe(QStringLiteral("ventanavisor6")));
}

// A prescription item may be longer than a report line holds; its line keeps the first 250
// characters instead of the whole report failing.
TEST_P(InformeConsultas, UnItemMasLargoQueLaLineaSeCorta) {
    const int droga = entrada(17, QStringLiteral("Amoxicilina"));
    const int id = consulta(101, el(4, 10, 0));
    const QString receta = QString(150, u'A') + QStringLiteral("\r\n") + QString(110, u'B');
    itemDe(id, 101, 3, 1, droga, receta);
    abmitempaci& lista = abrirInforme(17);
    tildar(lista, {QStringLiteral("Amoxicilina")});
    const QString texto = imprimir(lista);
    EXPECT_EQ(lineas(texto).size(), 1) << texto.toStdString();
    Registros rs(core::conexion, QStringLiteral("SELECT impri6 FROM [Imprimir2]"));
    ASSERT_EQ(rs.cantidad(), 1);
    EXPECT_EQ(rs["impri6"].aTexto(), receta.left(250));
}

TEST(FiltroItemsConsultas, UnaCondicionPorIdEntreParentesis) {
    EXPECT_EQ(catalogs::filtroitemsconsultas({}), QString());
    EXPECT_EQ(catalogs::filtroitemsconsultas({7}), QStringLiteral(" and ([Consultas Items].iditem = 7)"));
    EXPECT_EQ(catalogs::filtroitemsconsultas({7, 12, 3}),
              QStringLiteral(" and ([Consultas Items].iditem = 7 or [Consultas Items].iditem = 12 or "
                             "[Consultas Items].iditem = 3)"));
}

INSTANTIATE_TEST_SUITE_P(Motores, InformeConsultas, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
