#include "consultations/privacidad.h"
#include "core/ajustes.h"
#include "core/config_consultas.h"
#include "core/construccion.h"
#include "core/conversiones.h"
#include "core/derechos.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/impresion.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "core/visores.h"
#include "patients/listados.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QDate>

namespace patients {

using core::numeroConfig;
using platform::db::Registros;
using platform::informes::Fila;

namespace {

namespace dialogos = platform::dialogos;

constexpr int kVisorListado = 4;
constexpr int kVisorHistorial = 7;
const QString kOculto = QStringLiteral("**********");

QString tituloNumero(bool historia) {
    return historia ? QStringLiteral("Nº H.C.") : core::tituloid();
}

// Runs a printout from its hourglass on: any failure shows the standard error box and no viewer.
template <class F> void conErrores(F pasos) {
    try {
        core::PunteroOcupado ocupado;
        pasos();
    } catch (const std::exception& error) {
        core::mostrarError(core::comoError(error));
    }
}

QString texto(const Registros& rs, const char* columna) {
    const platform::db::Valor& v = rs.valor(columna);
    return v.esNulo() ? QString() : v.aTexto().trimmed();
}

// The texts of one kind of items of a consultation, each closed by a full stop, one per line.
QString listaItems(std::int32_t idconsulta, int tipo) {
    const QString clave = QString::number(idconsulta);
    QString sql;
    const char* columna = "item";
    switch (tipo) {
    case 1:
        sql = QStringLiteral(
                  "SELECT tipoconsulta,(SELECT Motivo FROM [Lista Motivos Consulta] WHERE [Lista Motivos "
                  "Consulta].id = [Consultas Items].iditem) as motiv FROM [Consultas Items] WHERE "
                  "idconsulta = ") +
              clave + QStringLiteral(" and tipoconsulta = 1 ORDER BY id");
        columna = "motiv";
        break;
    case 2:
    case 5:
        sql = QStringLiteral(
                  "SELECT tipoconsulta,(SELECT nombre FROM [Lista Estudios] WHERE [Lista Estudios].id = "
                  "[Consultas Items].iditem) as estud FROM [Consultas Items] WHERE idconsulta = ") +
              clave + QStringLiteral(" and tipoconsulta = %1 ORDER BY id").arg(tipo);
        columna = "estud";
        break;
    default:
        sql = QStringLiteral("SELECT tipoconsulta,item FROM [Consultas Items] WHERE idconsulta = ") + clave +
              QStringLiteral(" and tipoconsulta = %1 ORDER BY id").arg(tipo);
    }
    // Reasons and studies whose list entry is gone or unnamed are left out; typed items never.
    const bool deLista = tipo == 1 || tipo == 2 || tipo == 5;
    QStringList textos;
    for (Registros rs(core::conexion, sql); !rs.fin(); rs.moverSiguiente()) {
        const platform::db::Valor& v = rs.valor(columna);
        QString t = v.esNulo() ? QString() : v.aTexto();
        if (deLista && t.isEmpty()) continue;
        if (tipo == 3) t.replace(QStringLiteral("\r\n"), QStringLiteral("  "));
        textos << core::textohtml(t) + u'.';
    }
    return textos.join(QStringLiteral("\r\n"));
}

// A label with its list and its text, as far as either holds something.
QString seccion(const QString& etiqueta, const QString& items, const QString& textoLibre) {
    if (!items.isEmpty()) return etiqueta + items + (textoLibre.isEmpty() ? QString() : u' ' + textoLibre);
    return textoLibre.isEmpty() ? QString() : etiqueta + textoLibre;
}

QString bloqueConsulta(const Registros& rs) {
    const auto id = static_cast<std::int32_t>(rs["id"].aEntero());
    const QString motivos = listaItems(id, 1);
    const QString diagnosticos = listaItems(id, 4);
    const QString tratamientos = listaItems(id, 3);
    const QString solicitados = listaItems(id, 5);
    const QString realizados = listaItems(id, 2);
    const platform::db::Valor& fecha = rs["Fecha"];
    QString html = QStringLiteral("<br><b>Fecha:</b> ") +
                   (fecha.esNulo() ? QString() : fecha.aFecha().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    const platform::db::Valor& doctor = rs["iddoctor"];
    html += QStringLiteral("<br><b>Profesional:</b> ") +
            core::textohtml(
                core::nombremedico(doctor.esNulo() ? 0 : static_cast<std::int32_t>(doctor.aEntero())));
    const auto libre = [&](const char* columna) { return core::textohtml(texto(rs, columna)); };
    html += seccion(QStringLiteral("<br><b>Motivo de Consulta:</b> "), motivos, libre("detallemotivo"));
    html +=
        seccion(QStringLiteral("<br><b>Historia de la Enfermedad Actual:</b> "), {}, libre("histoenferactu"));
    html +=
        seccion(QStringLiteral("<br><b>Estudios Realizados:</b> "), realizados, libre("detalleestureali"));
    html +=
        seccion(QStringLiteral("<br><b>Estudios Solicitados:</b> "), solicitados, libre("detalleestusoli"));
    html += seccion(QStringLiteral("<br><b>Diagnóstico:</b> "), diagnosticos, libre("detallediagnos"));
    html += seccion(QStringLiteral("<br><b>Tratamiento:</b> "), tratamientos, libre("detalletrata"));
    html += seccion(QStringLiteral("<br><b>Observaciones:</b> "), {}, libre("observaciones"));
    return html + QStringLiteral("<p>&nbsp;</p><br>");
}

// The three refusals of the history print; true when the active user may print it.
bool permiteHistorial() {
    const auto rs = core::usuarioconderechos({QStringLiteral("accesohistoconsul")});
    if (!rs) return false;
    const platform::db::Valor& parcial = (*rs)["accesoparcialpaciente"];
    // Booleans read back -1 or 0 on both engines, so any non-zero value is the true one.
    if (!parcial.esNulo() && parcial.aEntero() != 0) {
        core::mostrarsinpermiso();
        return false;
    }
    return true;
}

} // namespace

QString documentohistorial(std::int32_t nrohc) {
    const QString clave = QString::number(nrohc);
    QString html = QStringLiteral(
        "<html><body><font face='Verdana' size=2>"
        "<br><font face='Verdana' size=3><b><u>DATOS DEL PACIENTE</u></b></font><br><p>&nbsp;</p>");
    QString nompaci, fechanac, dni, domicilio, telcelular, nomcober, nroos;
    {
        Registros rs(
            core::conexion,
            QStringLiteral("SELECT [Pacientes].Apellido ") + core::concatenadorsql +
                QStringLiteral(" ', ' ") + core::concatenadorsql +
                QStringLiteral(" [Pacientes].Nombres AS nompaci,format([Pacientes].FeNac,'dd/MM/yyyy') AS "
                               "fechanac,[Pacientes].DNI AS dni,[Pacientes].Domicilio AS domicilio,") +
                (core::ocultatelemail() ? QStringLiteral("'**********' AS telcelular,")
                                        : QStringLiteral("[Pacientes].TelCelular AS telcelular,")) +
                QStringLiteral("(SELECT [Lista Coberturas].nombre FROM [Lista Coberturas] WHERE [Lista "
                               "Coberturas].id = [Pacientes].idcobertura) AS nomcober,[Pacientes].NroOS AS "
                               "nroos FROM [Pacientes] WHERE NroHC = ") +
                clave);
        if (rs.fin()) {
            nompaci = QStringLiteral("PACIENTE ELIMINADO RECIENTEMENTE");
        } else {
            nompaci = texto(rs, "nompaci");
            fechanac = texto(rs, "fechanac");
            dni = texto(rs, "dni");
            domicilio = texto(rs, "domicilio");
            telcelular = texto(rs, "telcelular");
            nomcober = texto(rs, "nomcober");
            nroos = texto(rs, "nroos");
        }
    }
    const auto h = [](const QString& t) { return core::textohtml(t); };
    html += QStringLiteral("<br><b>NOMBRE:</b> ") + h(nompaci.toUpper());
    html += QStringLiteral("<br><b>FECHA NACIMIENTO:</b> ") + h(fechanac);
    html += QStringLiteral("<br><b>DNI:</b> ") + h(dni);
    html += QStringLiteral("<br><b>DIRECCIÓN:</b> ") + h(domicilio.toUpper());
    html += QStringLiteral("<br><b>TEL. CELULAR:</b> ") + h(telcelular);
    html += QStringLiteral("<br><b>COBERTURA MÉDICA:</b> ") + h(nomcober.toUpper());
    html += QStringLiteral("<br><b>Nº AFILIADO:</b> ") + h(nroos);
    html += QStringLiteral("<br><p>&nbsp;</p>");

    QString sql =
        QStringLiteral("SELECT id,Fecha,iddoctor,detallemotivo,detallediagnos,detalletrata,detalleestusoli,"
                       "detalleestureali,histoenferactu,observaciones FROM [Consultas] WHERE NroPaci = ") +
        clave + consultations::clausulaPrivacidad(QStringLiteral("Consultas"), core::usuarioactivo());
    // As the consultation list: a user who may not see other doctors' consultations sees only those
    // of the doctor he works for.
    if (!core::permiteverotrasconsultas())
        sql += QStringLiteral(" and iddoctor = ") + QString::number(core::medicoefectivo());
    sql += QStringLiteral(" ORDER BY Fecha ASC");
    Registros rs(core::conexion, sql);
    if (!rs.fin())
        html += QStringLiteral(
            "<br><font face='Verdana' size=3><b><u>CONSULTAS DEL PACIENTE</u></b></font><br><p>&nbsp;</p>");
    for (; !rs.fin(); rs.moverSiguiente())
        html += bloqueConsulta(rs);
    html +=
        QStringLiteral("<b>") + QString(79, u'_') + QStringLiteral("</b><br><p>&nbsp;</p><p>&nbsp;</p><br>");
    return html + QStringLiteral("</font></body></html>");
}

void listados::imprimir_Click() {
    if (!core::verificarbase()) return;
    const bool historia = numeroConfig("nuidhc") != 0;
    conErrores([&] {
        std::vector<Fila> lineas;
        lineas.reserve(std::size_t(std::max(lista->filas() - 1, 0)));
        // Imprimir2 column and grid column, in the order the lines are written.
        static const std::pair<const char*, int> columnas[] = {
            {"impri2", 3},   {"impri3", 4},   {"impri4", 5},  {"impri12", 6}, {"impri5", 7},
            {"impri6", 9},   {"impri14", 8},  {"impri7", 10}, {"impri8", 11}, {"impri9", 12},
            {"impri10", 13}, {"impri11", 14}, {"impri13", 15}};
        for (int fila = 1; fila < lista->filas(); ++fila) {
            Fila linea;
            linea[QStringLiteral("impri1")] = lista->texto(fila, historia ? 2 : 1);
            for (const auto& [columna, celda] : columnas)
                linea[QString::fromLatin1(columna)] = lista->texto(fila, celda);
            lineas.push_back(std::move(linea));
        }
        core::Impresion impresion;
        impresion.diseno = QStringLiteral("rptlistados");
        impresion.lineas = std::move(lineas);
        impresion.llenar = [&](Registros& rs) {
            rs.asignar(QStringLiteral("nrohc"), 0);
            rs.asignar(QStringLiteral("impri1"),
                       activos->isChecked()     ? QStringLiteral("Sólo Pacientes Activos")
                       : inactivos->isChecked() ? QStringLiteral("Sólo Pacientes Inactivos")
                                                : QString());
            rs.asignar(QStringLiteral("impri2"),
                       embasi->isChecked()   ? QStringLiteral("Sólo Pacientes Embarazadas")
                       : embano->isChecked() ? QStringLiteral("Sólo Pacientes No Embarazadas")
                                             : QString());
            rs.asignar(QStringLiteral("impri3"),
                       QStringLiteral("Pacientes Encontrados: ") + totpacenc->text().trimmed());
            rs.asignar(QStringLiteral("impri4"), tituloNumero(historia));
        };
        impresion.ajustar = [](platform::informes::Informe& informe) { informe.fijarSeleccion({}); };
        const auto informe = core::prepararimpresion(impresion);
        if (informe) core::mostrarenvisor(informe, kVisorListado, QStringLiteral("Listado de Pacientes"));
    });
}

void listados::exportar_Click() {
    if (!core::verificarbase()) return;
    const bool historia = numeroConfig("nuidhc") != 0;
    const auto total =
        Registros(core::conexion,
                  QStringLiteral("SELECT count(NroHC) FROM [Pacientes] WHERE [Pacientes].NroHC <> 0"))
            .valorEn(0)
            .aEntero();
    conErrores([&] {
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Imprimir2]"));
        const bool servidor = core::dialectosql == 1;
        const QDate hoy = QDate::currentDate();
        const bool ocultarTelefonos = core::ocultatelemail();
        const bool ocultarCorreo = core::ocultatelemail();
        QString sql =
            QStringLiteral("INSERT INTO [Imprimir2] (nrohc,impri1,impri2,impri3,impri4,impri12,impri5,impri6,"
                           "impri14,impri7,impri8,impri9,impri10,impri11,impri13) ");
        sql += historia ? QStringLiteral("SELECT 0,[Pacientes].numehistoria,[Pacientes].Apellido ")
                        : QStringLiteral("SELECT 0,[Pacientes].NroHC,[Pacientes].Apellido ");
        sql += core::concatenadorsql + QStringLiteral(" ', ' ") + core::concatenadorsql;
        sql += QStringLiteral(" [Pacientes].Nombres,format([Pacientes].FeNac,'dd/MM/yyyy'),");
        sql += servidor ? QStringLiteral("datediff(yyyy,[Pacientes].FeNac,'") +
                              hoy.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("'),")
                        : QStringLiteral("datediff('yyyy',[Pacientes].FeNac,#") +
                              hoy.toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral("#),");
        sql += QStringLiteral("[Pacientes].DNI,[Pacientes].Domicilio,");
        sql += ocultarTelefonos ? QStringLiteral("'**********','**********',")
                                : QStringLiteral("[Pacientes].TelCelular,[Pacientes].Tel,");
        sql += QStringLiteral(
            "(SELECT [Lista Coberturas].nombre FROM [Lista Coberturas] WHERE [Lista Coberturas].id = "
            "[Pacientes].idcobertura) AS nomcober,");
        sql += QStringLiteral("[Pacientes].NroOS,format([Pacientes].UltimaCons,'dd/MM/yyyy'),");
        sql += servidor ? QStringLiteral("CASE WHEN [Pacientes].Embarazo<>0 THEN 'Si' ELSE 'No' END,")
                        : QStringLiteral("iif([Pacientes].Embarazo,'Si','No'),");
        sql += QStringLiteral("[Pacientes Embarazos].fppeco,");
        sql += ocultarCorreo ? QStringLiteral("'**********' ") : QStringLiteral("Email ");
        sql += QStringLiteral(
            "FROM [Pacientes] LEFT JOIN [Pacientes Embarazos] ON ([Pacientes].NroHC = [Pacientes "
            "Embarazos].NroPaci and [Pacientes Embarazos].FinEmba=0) WHERE [Pacientes].NroHC <> 0 "
            "And [Pacientes].pacienteinactivo=0 ORDER BY [Pacientes].Apellido,[Pacientes].Nombres");
        core::conexion.ejecutar(sql);
        core::escribirimprimir([&](Registros& rs) {
            rs.asignar(QStringLiteral("nrohc"), 0);
            rs.asignar(QStringLiteral("impri3"),
                       QStringLiteral("Pacientes Encontrados: ") + QString::number(total));
            rs.asignar(QStringLiteral("impri4"), tituloNumero(historia));
        });
        core::terminarescritura();
        const auto informe = core::nuevoreporte(QStringLiteral("rptlistadostodos"));
        informe->ordenarPor(QStringLiteral("impri2"));
        informe->fijarSeleccion({});
        core::mostrarenvisor(informe, kVisorListado, QStringLiteral("Listado de Pacientes"));
    });
}

void listados::imprimirhistorial_Click() {
    if (!core::verificarbase() || !permiteHistorial()) return;
    conErrores([&] {
        std::vector<Fila> lineas;
        for (int fila = 1; fila < lista->filas(); ++fila) {
            const auto nrohc = static_cast<std::int32_t>(lista->texto(fila, 1).trimmed().toLongLong());
            Fila linea;
            linea[QStringLiteral("imprimemo")] = documentohistorial(nrohc);
            linea[QStringLiteral("impri20")] = QStringLiteral("%1").arg(fila, 7, 10, QChar(u'0'));
            lineas.push_back(std::move(linea));
        }
        core::escribirlineas(lineas);
        core::escribirimprimir([](Registros& rs) { rs.asignar(QStringLiteral("nrohc"), 0); });
        core::terminarescritura();
        const auto informe = core::nuevoreporte(QStringLiteral("rpthistolista"));
        informe->ordenarPor(QStringLiteral("impri20"));
        informe->fijarSeleccion(QString::fromLatin1(core::kSeleccionLineas));
        core::mostrarenvisor(informe, kVisorHistorial, QStringLiteral("Historial de Consultas"));
    });
}

} // namespace patients
