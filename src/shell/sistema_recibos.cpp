#include "core/ajustes.h"
#include "core/encabezados.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/impresion.h"
#include "core/verificacion.h"
#include "core/visores.h"
#include "platform/db/formato_vb.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "shell/sistema.h"

#include <QDate>
#include <optional>

namespace shell {

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;
using platform::db::Valor;

constexpr int kVisorRecibo = 8;

struct Pagador {
    QString nombre;
    QString domicilio;
};

struct Paciente {
    QString nombre;
    QString dni;
    Valor idcobertura;
};

QString texto(const Valor& valor) {
    return valor.esNulo() ? QString() : valor.aTexto();
}

void avisoEliminado(const QString& quien) {
    dialogos::mensaje(quien + QStringLiteral(" acaba de ser Eliminado por otro usuario."),
                      dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Aviso..."));
}

QString nombrepaciente(const Registros& rs) {
    const QString apellido2 = texto(rs["apellido2"]);
    return texto(rs["Apellido"]) + (apellido2.isEmpty() ? QString() : u' ' + apellido2) +
           QStringLiteral(", ") + texto(rs["Nombres"]);
}

// Nothing, after saying so, when the payer's row is gone.
std::optional<Pagador> leerpagador(std::int32_t nrohc, int clase) {
    if (clase != 0) {
        Registros rs(core::conexion, QStringLiteral("SELECT NomDoc,Domi FROM [Lista Doctores] WHERE id = ?"),
                     {nrohc});
        if (rs.cantidad() == 0) {
            avisoEliminado(QStringLiteral("El Profesional"));
            return std::nullopt;
        }
        rs.moverUltimo();
        return Pagador{texto(rs["NomDoc"]), texto(rs["Domi"])};
    }
    Registros rs(
        core::conexion,
        QStringLiteral("SELECT Nombres,Apellido,apellido2,Domicilio FROM [Pacientes] WHERE NroHC = ?"),
        {nrohc});
    if (rs.cantidad() == 0) {
        avisoEliminado(QStringLiteral("El Paciente"));
        return std::nullopt;
    }
    rs.moverUltimo();
    return Pagador{nombrepaciente(rs), texto(rs["Domicilio"])};
}

std::optional<Paciente> leerpaciente(std::int32_t nrohc) {
    Registros rs(
        core::conexion,
        QStringLiteral("SELECT Nombres,Apellido,apellido2,DNI,idcobertura FROM [Pacientes] WHERE NroHC = ?"),
        {nrohc});
    if (rs.cantidad() == 0) {
        avisoEliminado(QStringLiteral("El Paciente"));
        return std::nullopt;
    }
    rs.moverUltimo();
    return Paciente{nombrepaciente(rs), texto(rs["DNI"]), rs["idcobertura"]};
}

// A patient without insurer (-1, a removed insurer or none at all) prints an empty name.
QString nombrecobertura(const Valor& idcobertura) {
    if (idcobertura.esNulo() || !idcobertura.esNumero()) return {};
    Registros rs(core::conexion, QStringLiteral("SELECT nombre FROM [Lista Coberturas] WHERE id = ?"),
                 {idcobertura.aEntero()});
    if (rs.cantidad() == 0) return {};
    rs.moverUltimo();
    return texto(rs["nombre"]);
}

bool esTicket(std::int16_t papel) {
    return papel == 1 || papel == 2;
}

// A paper code the configuration never stores prints as A4.
QString disenoRecibo(std::int16_t papel) {
    switch (papel) {
    case 1:
        return QStringLiteral("rptreciboticket");
    case 2:
        return QStringLiteral("rptreciboticket56");
    case 3:
        return QStringLiteral("rptrecibocarta");
    case 4:
        return QStringLiteral("rptrecibooficio");
    default:
        return QStringLiteral("rptrecibo");
    }
}

void borrarSinFila() {
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Imprimir] WHERE nrohc = -99"));
}

// The printout on the ticket printer, without a dialog; an empty name is the default printer.
void imprimirTicket(const QString& diseno, const QString& impresora, bool mostrarEncabezado) {
    const auto informe = core::nuevoreporte(diseno);
    informe->fijarSeleccion({});
    if (mostrarEncabezado) informe->mostrarSeccion(2);
    informe->imprimir(impresora);
}

void imprimirRecibo(std::int32_t nrohc, const QString& detalle, const QString& detalle2, double importe,
                    int clase) {
    if (!core::verificarbase()) return;
    const auto pagador = leerpagador(nrohc, clase);
    if (!pagador) return;
    const std::int16_t usaimagen = core::usaencabezadoimagen();
    const std::int16_t papel = core::leertipohojarecibo();
    const bool ticket = esTicket(papel);
    std::optional<QString> impresora;
    if (ticket && !(impresora = core::elegirimpresoraticket())) return;

    core::escribirimprimir([&](Registros& rs) {
        rs.asignar(QStringLiteral("nrohc"), nrohc);
        rs.asignar(QStringLiteral("imprihc"), detalle);
        rs.asignar(QStringLiteral("imprihc2"), detalle2);
        rs.asignar(QStringLiteral("impri2"), platform::db::formatoVb(importe, QStringLiteral("#,0.00")));
        rs.asignar(QStringLiteral("impri3"), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        rs.asignar(QStringLiteral("impri4"), pagador->nombre);
        rs.asignar(QStringLiteral("impri5"), pagador->domicilio);
        if (!ticket) core::copiarimagenencabezado(rs, usaimagen);
    });
    borrarSinFila();
    if (ticket) {
        core::armarencabezadoticket();
        imprimirTicket(disenoRecibo(papel), *impresora, true);
        return;
    }
    if (usaimagen == 0) core::armarencabezadogeneral();
    const auto informe = core::nuevoreporte(disenoRecibo(papel));
    informe->fijarSeleccion({});
    // Each page carries the receipt twice, each copy under its own header.
    core::elegirseccionesencabezado(*informe, usaimagen, 2);
    core::elegirseccionesencabezado(*informe, usaimagen, 6);
    core::mostrarenvisor(informe, kVisorRecibo, QStringLiteral("Recibo"));
}

void imprimirTurno(std::int32_t nrohc, const QString& motivo, const QString& turnos, const QString& medico) {
    if (!core::verificarbase()) return;
    const auto paciente = leerpaciente(nrohc);
    if (!paciente) return;
    const QString cobertura = nombrecobertura(paciente->idcobertura);
    const QString diseno = core::leertipohojarecibo() == 2 ? QStringLiteral("rptreciboturno56")
                                                           : QStringLiteral("rptreciboturno");
    const auto impresora = core::elegirimpresoraticket();
    if (!impresora) return;

    core::escribirimprimir([&](Registros& rs) {
        rs.asignar(QStringLiteral("nrohc"), nrohc);
        rs.asignar(QStringLiteral("impri6"), paciente->nombre);
        rs.asignar(QStringLiteral("impri7"), paciente->dni);
        rs.asignar(QStringLiteral("impri8"), cobertura);
        rs.asignar(QStringLiteral("impri9"), medico);
        rs.asignar(QStringLiteral("impri10"), motivo);
        rs.asignar(QStringLiteral("imprihc3"), turnos);
    });
    borrarSinFila();
    core::armarencabezadoticket();
    imprimirTicket(diseno, *impresora, false);
}

} // namespace

// Both report every failure themselves: their callers have no handling of their own.
void sistema::imprimirrecibo(std::int32_t nrohc, const QString& detalle, const QString& detalle2,
                             double importe, int clase) {
    core::ejecutarManejador([&] { imprimirRecibo(nrohc, detalle, detalle2, importe, clase); });
}

void sistema::imprimirreciboturno(std::int32_t nrohc, const QString& motivo, const QString& turnos,
                                  const QString& medico) {
    core::ejecutarManejador([&] { imprimirTurno(nrohc, motivo, turnos, medico); });
}

} // namespace shell
