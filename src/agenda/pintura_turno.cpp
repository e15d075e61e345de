#include "agenda/pintura_turno.h"

#include "agenda/turnos_sentencias.h"
#include "platform/db/formato_vb.h"

namespace agenda {

using platform::db::Registros;
using platform::db::Valor;

namespace {

const QString kSalto = QStringLiteral("\r\n");

QString recortado(const Registros& rs, const char* columna) {
    const Valor& v = rs.valor(columna);
    return v.esNulo() ? QString() : v.aTexto().trimmed();
}

bool numeroIgual(const Valor& v, int numero) {
    return !v.esNulo() && v.esNumero() && v.aEntero() == numero;
}

} // namespace

EstadoTurno estadoTurno(const Registros& rs, bool pagocaja) {
    EstadoTurno e;
    e.web = rs.valor("usuarioasigtur").aTexto() == kTurnoEnLinea;
    e.altaWeb = e.web && numeroIgual(rs.valor("altapaciweb"), 1);
    e.confirmado = turnos::puesta(rs.valor("confirmado"));
    e.llegado = turnos::puesta(rs.valor("llegado"));
    e.atendido = turnos::puesta(rs.valor("Atendido"));
    e.reingresar = turnos::puesta(rs.valor("reingresar"));
    e.falto = turnos::puesta(rs.valor("faltoturno"));
    e.primeraVez = numeroIgual(rs.valor("primeravez"), 1);
    if (pagocaja) {
        e.mercadoPago = numeroIgual(rs.valor("modopago"), 5) || numeroIgual(rs.valor("modopago2"), 5);
        const Valor& cobertura = rs.valor("idcoberturacaja");
        e.cobertura = !cobertura.esNulo() && cobertura.esNumero() && cobertura.aDoble() > 0;
    }
    return e;
}

void pintarTurno(platform::controles::Grilla& grilla, int fila, const EstadoTurno& e, const CeldasTurno& c) {
    const auto fondo = [&](const QColor& color) {
        for (int col = c.desde; col <= c.hasta; ++col)
            grilla.asignarFondoCelda(fila, col, color);
    };
    if (e.web) fondo(colores::kWeb);
    if (e.altaWeb && c.hora >= 0) grilla.asignarFondoCelda(fila, c.hora, colores::kAltaWeb);
    if (e.confirmado) fondo(colores::kConfirmado);
    if (e.llegado && !e.atendido) fondo(colores::kLlegado);
    if (e.reingresar) fondo(colores::kReingresar);
    if (e.llegado && e.atendido) fondo(colores::kAtendido);
    if (e.falto) fondo(colores::kFalto);
    if (e.primeraVez)
        for (int col = c.desde; col <= c.hasta; ++col)
            grilla.asignarColorTextoCelda(fila, col, colores::kPrimeraVez);
    if ((e.mercadoPago || e.cobertura) && c.importe >= 0)
        grilla.asignarFondoCelda(fila, c.importe, colores::kMarcaPago);
}

QString textoPaciente(const Registros& rs, bool ocultarTelefonos) {
    const Valor& paciente = rs.valor("Paciente");
    QString texto =
        paciente.esNulo() ? QStringLiteral("PACIENTE ELIMINADO DEL SISTEMA") : paciente.aTexto().trimmed();
    if (!ocultarTelefonos) {
        const QString tel = recortado(rs, "Tel");
        const QString cel = recortado(rs, "TelCelular");
        if (!tel.isEmpty()) {
            texto += kSalto + QStringLiteral("    Tel. ") + tel;
            if (!cel.isEmpty()) texto += QStringLiteral("  /  Cel. ") + cel;
        } else if (!cel.isEmpty()) {
            texto += kSalto + QStringLiteral("    Cel. ") + cel;
        }
    }
    if (const QString cobertura = recortado(rs, "nomcobertura"); !cobertura.isEmpty())
        texto += kSalto + QStringLiteral("    ") + cobertura;
    return texto;
}

QString textoImporte(const Registros& rs, const EstadoTurno& e, bool pagocaja, bool ocultarSaldos) {
    QString texto;
    if (ocultarSaldos) {
        texto = kRayas21;
    } else {
        const Valor& importe = rs.valor(pagocaja ? "importecaja" : "saldo");
        if (!importe.esNulo()) texto = platform::db::formatoVb(importe.aDoble(), QStringLiteral("#,0.00"));
    }
    if (pagocaja) {
        if (e.mercadoPago) texto += kSalto + QStringLiteral("(M. PAGO)");
        if (e.cobertura) texto += kSalto + QStringLiteral("(COB. MED.)");
    }
    return texto;
}

QString textoLlego(const Registros& rs) {
    if (!turnos::puesta(rs.valor("llegado"))) return QStringLiteral("NO");
    const QString hora = recortado(rs, "llegadohora");
    return hora.isEmpty() ? QStringLiteral("SI") : QStringLiteral("SI") + kSalto + hora;
}

QString textoAtendido(const Registros& rs) {
    return turnos::puesta(rs.valor("Atendido")) ? QStringLiteral("SI") : QStringLiteral("NO");
}

QString textoCobertura(const Registros& rs) {
    QString texto = recortado(rs, "nomcobertura");
    if (const QString numero = recortado(rs, "numecobertura"); !texto.isEmpty() && !numero.isEmpty())
        texto += kSalto + QStringLiteral("Nº ") + numero;
    return texto;
}

} // namespace agenda
