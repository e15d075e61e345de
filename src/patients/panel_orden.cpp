#include "patients/panel_orden.h"

#include "core/globales.h"
#include "core/importes.h"
#include "platform/db/formato_vb.h"

#include <QDate>
#include <optional>

namespace patients::panel {

namespace {

using platform::db::Registros;
using platform::db::Valor;
namespace importes = core::importes;

bool esServidor() {
    return core::dialectosql == 1;
}

QString texto(const Valor& valor) {
    return valor.esNulo() ? QString() : valor.aTexto();
}

// Amounts in whole cents, so that payments adding up to the cost leave nothing owed.
importes::Centavos importe(const Valor& valor) {
    return !valor.esNulo() && valor.esNumero() ? importes::deValor(valor.aDoble()) : 0;
}

std::int64_t entero(const Valor& valor) {
    return !valor.esNulo() && valor.esNumero() ? valor.aEntero() : 0;
}

QString moneda(importes::Centavos valor) {
    return importes::formatear(valor);
}

std::optional<QDate> fecha(const Valor& valor) {
    if (valor.esNulo()) return std::nullopt;
    if (valor.tipo() == platform::db::TipoValor::FechaHora) return valor.aFecha().date();
    if (const auto leida = platform::db::leerFecha(valor.aTexto())) return leida->date();
    return std::nullopt;
}

} // namespace

QString textoDesactivado() {
    return kSalto + QStringLiteral("OPCIÓN") + kSalto + QStringLiteral("DESACTIVADA") + kSalto +
           QStringLiteral("DESDE LA") + kSalto + QStringLiteral("VENTANA") + kSalto +
           QStringLiteral("CONFIGURACIÓN");
}

QString textoEliminado() {
    return kSalto + kSalto + kSalto + QStringLiteral("PACIENTE") + kSalto +
           QStringLiteral("ELIMINADO DEL SISTEMA");
}

QString consultaPaciente(std::int32_t nrohc) {
    const QString op = core::concatenadorsql;
    const QString apellido2 = esServidor()
                                  ? QStringLiteral("CASE WHEN apellido2 is null THEN '' ELSE apellido2 END")
                                  : QStringLiteral("apellido2");
    return QStringLiteral("SELECT Apellido ") + op + QStringLiteral(" ' ' ") + op + QStringLiteral(" ") +
           apellido2 + QStringLiteral(" ") + op + QStringLiteral(" ', ' ") + op +
           QStringLiteral(" nombres AS nompaci, ultimacons, cobertura, NroOS, DNI, TelCelular, "
                          "(SELECT nombre FROM [Lista Coberturas] WHERE [Lista Coberturas].id = "
                          "[Pacientes].idcobertura) AS nomcober FROM [Pacientes] WHERE NroHC = ") +
           QString::number(nrohc);
}

QString textoPaciente(const Registros& rs) {
    QStringList identidad{QStringLiteral("Paciente: "), texto(rs["nompaci"])};
    const QString documento = texto(rs["DNI"]);
    if (!documento.isEmpty()) identidad << QString() << QStringLiteral("Nº Doc.: ") + documento;
    const QString celular = texto(rs["TelCelular"]);
    identidad << QString()
              << QStringLiteral("Nº Tel. Celular: ") +
                     (celular.isEmpty() ? QStringLiteral("NO TIENE") : celular);

    QStringList cobertura;
    const Valor& estado = rs["cobertura"];
    const std::int64_t codigo = estado.esNulo() || !estado.esNumero() ? -1 : estado.aEntero();
    if (codigo == 0) cobertura << QStringLiteral("Cobertura Médica:");
    if (codigo == 1)
        cobertura << QStringLiteral("Cobertura Médica:") << texto(rs["nomcober"]) << QString()
                  << QStringLiteral("Nº Afiliado:") << texto(rs["NroOS"]);
    if (codigo == 2) cobertura << QStringLiteral("Cobertura Médica:") << QStringLiteral("No tiene");

    const std::optional<QDate> ultima = fecha(rs["ultimacons"]);
    const QString consulta =
        ultima ? QStringLiteral("Ultima Consulta: ") + ultima->toString(QStringLiteral("dd/MM/yyyy"))
               : QString();

    return identidad.join(kSalto) + kSalto + kSalto + cobertura.join(kSalto) + kSalto + kSalto + consulta;
}

QString consultaOrdenes(const QString& restriccion) {
    const QString columnas =
        esServidor() ? QStringLiteral("CASE WHEN numero<=0 THEN '' ELSE numero END AS aliasnumero, "
                                      "CASE WHEN entregada<>0 THEN 'Si' ELSE 'No' END AS aliasentregada, "
                                      "CASE WHEN autorizada<>0 THEN 'Si' ELSE 'No' END AS aliasautorizada, ")
                     : QStringLiteral("iif(numero<=0,'',numero) AS aliasnumero, "
                                      "iif(entregada = true,'Si','No') AS aliasentregada, "
                                      "iif(autorizada = true,'Si','No') AS aliasautorizada, ");
    return QStringLiteral("SELECT id, numero, fecha, costo, sesiones, ") + columnas +
           QStringLiteral(
               "(SELECT sum(importe) FROM [Pacientes Pagos] WHERE [Pacientes Pagos].quien = 'P' AND "
               "[Pacientes Pagos].idorden = [Pacientes Ordenes].id) AS totpago, "
               "(SELECT count(id) FROM [Pacientes Sesiones] WHERE [Pacientes Sesiones].idorden = "
               "[Pacientes Ordenes].id) AS realizadas "
               "FROM [Pacientes Ordenes] ") +
           restriccion + QStringLiteral(" ORDER BY fecha");
}

QString consultaOrdenesAbiertas(std::int32_t nrohc) {
    return consultaOrdenes(QStringLiteral("WHERE cerrada = 0 AND NroPaci = ") + QString::number(nrohc));
}

QString bloqueOrden(const Registros& ordenes) {
    const importes::Centavos costo = importe(ordenes["costo"]);
    const importes::Centavos pago = importe(ordenes["totpago"]);
    // No number is an empty text on both engines (the server would type '' as 0).
    const Valor& numero = ordenes["numero"];
    const QString aliasnumero =
        numero.esNulo() || (numero.esNumero() && numero.aDoble() <= 0) ? QString() : numero.aTexto();
    const std::optional<QDate> dia = fecha(ordenes["fecha"]);
    return QStringList{
        QStringLiteral("Nº Orden: ") + aliasnumero,
        QStringLiteral("Fecha Orden: ") + (dia ? dia->toString(QStringLiteral("dd/MM/yyyy")) : QString()),
        QStringLiteral("Costo: $") + moneda(costo),
        QStringLiteral("Pagó: $") + moneda(pago),
        QStringLiteral("Debe: $") + moneda(costo - pago),
        QStringLiteral("Orden Entregada: ") + texto(ordenes["aliasentregada"]),
        QStringLiteral("Orden Autorizada: ") + texto(ordenes["aliasautorizada"]),
        QStringLiteral("Total de Sesiones: ") + texto(ordenes["sesiones"]),
        QStringLiteral("Sesiones Realizadas: ") + QString::number(entero(ordenes["realizadas"]))}
        .join(kSalto);
}

QString ordenPendiente(Registros& ordenes) {
    for (ordenes.moverPrimero(); !ordenes.fin(); ordenes.moverSiguiente()) {
        const std::int64_t realizadas = entero(ordenes["realizadas"]);
        const Valor& sesiones = ordenes["sesiones"];
        if (!sesiones.esNulo() && sesiones.esNumero() && static_cast<double>(realizadas) < sesiones.aDoble())
            return bloqueOrden(ordenes) + kSalto + QStringLiteral("Próximo Nº Sesión: ") +
                   QString::number(realizadas + 1) + QStringLiteral("ª");
    }
    for (ordenes.moverPrimero(); !ordenes.fin(); ordenes.moverSiguiente()) {
        const importes::Centavos debe = importe(ordenes["costo"]) - importe(ordenes["totpago"]);
        if (debe > 0 || texto(ordenes["aliasautorizada"]) == QStringLiteral("No") ||
            texto(ordenes["aliasentregada"]) == QStringLiteral("No"))
            return bloqueOrden(ordenes) + kSalto + QStringLiteral("Próximo Nº Sesión: No hay pendientes");
    }
    return {};
}

QString consultaAlerta(std::int32_t nrohc) {
    // Owed means a cent or more: payments summed in binary fractions may miss the cost by a hair.
    const QString pagado = esServidor() ? QStringLiteral("isnull(sum(importe),0)")
                                        : QStringLiteral("iif(isnull(sum(importe))<>0,0,sum(importe))");
    return QStringLiteral("SELECT id FROM [Pacientes Ordenes] WHERE cerrada = 0 AND NroPaci = ") +
           QString::number(nrohc) +
           QStringLiteral(" AND (entregada = 0 OR autorizada = 0 OR costo - (SELECT ") + pagado +
           QStringLiteral(
               " FROM [Pacientes Pagos] WHERE [Pacientes Pagos].quien = 'P' AND [Pacientes Pagos].idorden "
               "= [Pacientes Ordenes].id) >= 0.005)");
}

bool tieneAlerta(std::int32_t nrohc) {
    const Registros alerta(core::conexion, consultaAlerta(nrohc));
    return alerta.cantidad() > 0;
}

} // namespace patients::panel
