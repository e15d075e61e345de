#pragma once

// The consultation reports of the statistics window as a test reads them: the filter over March
// 2026, the patients and consultations they list, and the lines the viewer shows.

#include "core/globales.h"
#include "core/impresion.h"
#include "core/visores.h"
#include "platform/db/registros.h"
#include "platform/db/texto_sql.h"
#include "platform/informes/informe.h"
#include "support/entorno_ventanas.h"
#include "support/pdf_prueba.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace prueba {

class InformeEstadisticas {
public:
    static QDateTime el(int dia, int hora, int minuto) {
        return QDateTime(QDate(2026, 3, dia), QTime(hora, minuto));
    }

    // The designs the build copies into the program folder, the filter over March 2026, the text
    // header of branch 1 and the patient key as the number column.
    static void preparar(bool jet) {
        platform::informes::Informe::fijarCarpetaPredeterminada(qEnvironmentVariable("ORBELIA_PROGRAMA") +
                                                                QStringLiteral("/informes"));
        const auto fecha = jet ? platform::db::fechaJet : platform::db::fechaSqlServer;
        core::filtroconsultas =
            QStringLiteral("(Consultas.Fecha >= %1 and Consultas.Fecha <= %2)")
                .arg(fecha(el(1, 0, 0)), fecha(QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59))));
        core::conexion.ejecutar(QStringLiteral("UPDATE [Sucursales] SET encabezadoimagen = 0, "
                                               "encabezadogeneral = ? WHERE id = 1"),
                                {QStringLiteral("{\\rtf1\\ansi Consultorio del Parque\\par}")});
        core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET nuidhc = 0, reemplazoid = NULL"));
    }

    static void paciente(int nrohc, const char* apellido, const char* nombres, const char* historia) {
        EntornoVentanas::agregar(
            "Pacientes",
            {{"NroHC", nrohc}, {"Apellido", apellido}, {"Nombres", nombres}, {"numehistoria", historia}});
    }

    static int consulta(int nropaci, const QDateTime& fecha, int doctor) {
        return EntornoVentanas::agregar("Consultas",
                                        {{"NroPaci", nropaci}, {"Fecha", fecha}, {"iddoctor", doctor}});
    }

    // A consultation item of `tipoconsulta` (and `tipoitem`), as the consultation window stores it.
    static void itemDe(int idconsulta, int nropaci, int tipoconsulta, int tipoitem, int iditem,
                       const platform::db::Valor& texto, int cie10 = 0) {
        EntornoVentanas::agregar("Consultas Items", {{"idconsulta", idconsulta},
                                                     {"NroPaci", nropaci},
                                                     {"tipoconsulta", tipoconsulta},
                                                     {"tipoitem", tipoitem},
                                                     {"iditem", iditem},
                                                     {"item", texto},
                                                     {"cie10", cie10}});
    }

    static void terminar() {
        core::descargarvisores();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        core::reporteactual.reset();
        core::filtroconsultas.clear();
        platform::informes::Informe::fijarCarpetaPredeterminada({});
    }

    // The report viewer 6 shows, as text.
    static QString textoDelVisor() {
        EXPECT_TRUE(core::ventanas().existe(QStringLiteral("ventanavisor6")));
        if (!core::reporteactual) {
            ADD_FAILURE() << "no report";
            return {};
        }
        EXPECT_EQ(core::reporteactual->nombre(), QStringLiteral("rptestadisticas"));
        EXPECT_TRUE(core::exportarpdf(*core::reporteactual, QString::fromLatin1(core::kPdfInforme)));
        return textoPdf(core::rutapdf(QString::fromLatin1(core::kPdfInforme)));
    }

    // The report's lines: the PDF lines that start with a consultation's date and time, blanks
    // squeezed.
    static QStringList lineas(const QString& texto) {
        static const QRegularExpression fecha(QStringLiteral(R"(^\d\d/\d\d/\d{4} \d\d:\d\d)"));
        QStringList salida;
        for (const QString& linea : texto.split(u'\n')) {
            const QString limpia = linea.simplified();
            if (fecha.match(limpia).hasMatch()) salida << limpia;
        }
        return salida;
    }

    static platform::db::Valor imprimirCol(const char* columna) {
        platform::db::Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Imprimir]"));
        rs.moverUltimo();
        return rs[QString::fromLatin1(columna)];
    }
};

} // namespace prueba
