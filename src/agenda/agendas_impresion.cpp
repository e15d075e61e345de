// The three day prints: the appointment list, the cash payments of the day and the free slots. Each
// takes its rows from the day grid as shown and reads per row only what the grid does not hold.

#include "agenda/agendas.h"
#include "core/ajustes.h"
#include "core/config_consultas.h"
#include "core/derechos.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/impresion.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "core/visores.h"
#include "platform/db/formato_vb.h"
#include "platform/dialogos.h"

#include <QLocale>
#include <array>
#include <cmath>
#include <optional>

namespace agenda {

using platform::db::Registros;
using platform::db::Valor;
using platform::informes::Fila;

namespace {

namespace dialogos = platform::dialogos;

constexpr int kVisorDia = 3;
constexpr int kFilaBloqueada = -111;
const QString kSalto = QStringLiteral("\r\n");

// Runs a print from its hourglass on: any failure shows the standard error box and no viewer.
void conErrores(const std::function<void()>& pasos) {
    core::ejecutarManejador([&] {
        core::PunteroOcupado ocupado;
        pasos();
    });
}

// The last `Config` row's numeric settings; a setting that is missing or not a number keeps its default.
class Ajustes {
public:
    Ajustes() : rs_(core::conexion, QStringLiteral("SELECT * FROM [Config]")) {
        if (rs_.cantidad() > 0) rs_.moverUltimo();
    }
    double numero(const char* columna, double defecto = 0) const {
        if (rs_.fin() || !rs_.tieneCampo(QString::fromLatin1(columna))) return defecto;
        const Valor& v = rs_.valor(columna);
        return !v.esNulo() && v.esNumero() ? v.aDoble() : defecto;
    }
    bool uno(const char* columna) const { return numero(columna) == 1; }

private:
    Registros rs_;
};

QString recortado(const Registros& rs, const char* columna) {
    const Valor& v = rs.valor(columna);
    return v.esNulo() ? QString() : v.aTexto().trimmed();
}

QString crudo(const Registros& rs, const char* columna) {
    const Valor& v = rs.valor(columna);
    return v.esNulo() ? QString() : v.aTexto();
}

double numeroDe(const Registros& rs, const char* columna) {
    const Valor& v = rs.valor(columna);
    return !v.esNulo() && v.esNumero() ? v.aDoble() : 0;
}

// The money cell of the grid as a number: its first line, read in the workstation's format; none for
// dashes or an empty cell.
std::optional<double> importeDeCelda(const QString& celda) {
    QString texto = celda.trimmed();
    if (const auto salto = texto.indexOf(kSalto); salto >= 0) texto = texto.left(salto);
    bool valido = false;
    const double valor = QLocale().toDouble(texto.trimmed(), &valido);
    return valido ? std::optional<double>(valor) : std::nullopt;
}

// The patient text of the appointment list, with the phone, document and address lines the
// settings ask for.
struct OpcionesLista {
    bool telefonos = false;
    bool domicilio = false;
    bool ocultarTelefonos = false;
    bool historia = false;
};

void lineaPaciente(Fila& linea, int nrohc, const OpcionesLista& o) {
    Registros rs(core::conexion,
                 QStringLiteral("SELECT Apellido, Nombres, DNI, Tel, TelCelular, numehistoria, "
                                "Domicilio FROM [Pacientes] WHERE NroHC = ") +
                     QString::number(nrohc));
    if (rs.fin()) {
        linea[QStringLiteral("impri2")] = QStringLiteral("PACIENTE ELIMINADO DEL SISTEMA");
        if (o.historia) linea[QStringLiteral("impri7")] = QString();
        return;
    }
    QString texto = crudo(rs, "Apellido") + QStringLiteral(", ") + crudo(rs, "Nombres");
    if (o.telefonos) {
        if (!o.ocultarTelefonos) {
            const QString tel = recortado(rs, "Tel");
            const QString cel = recortado(rs, "TelCelular");
            if (!tel.isEmpty()) {
                texto += kSalto + QStringLiteral("    Tel. ") + tel;
                if (!cel.isEmpty()) texto += QStringLiteral("  /  Cel. ") + cel;
            } else if (!cel.isEmpty()) {
                texto += kSalto + QStringLiteral("    Cel. ") + cel;
            }
        }
        if (const QString dni = recortado(rs, "DNI"); !dni.isEmpty())
            texto += kSalto + QStringLiteral("    Nº Doc. ") + dni;
    }
    if (o.domicilio)
        if (const QString domicilio = recortado(rs, "Domicilio"); !domicilio.isEmpty())
            texto += kSalto + QStringLiteral("    Domicilio: ") + domicilio;
    linea[QStringLiteral("impri2")] = texto;
    if (o.historia) linea[QStringLiteral("impri7")] = crudo(rs, "numehistoria");
}

// A surcharge over its base, whole when it has no cents; "" when there is none.
QString textoRecargo(double porcentaje, double base) {
    const double recargo = porcentaje * base / 100;
    if (!(recargo > 0)) return {};
    return platform::db::formatoVb(recargo, recargo == std::floor(recargo) ? QStringLiteral("#,0")
                                                                           : QStringLiteral("#,0.00"));
}

// Mode totals of one cash movement, in the order of the print's columns.
enum Modo { kEfectivo, kCredito, kDebito, kMercadoPago, kChequeOTransferencia, kModos };

int columnaDeModo(const Valor& modo) {
    if (modo.esNulo() || !modo.esNumero()) return -1;
    switch (modo.aEntero()) {
    case 0:
        return kEfectivo;
    case 1:
        return kCredito;
    case 2:
    case 3:
        return kChequeOTransferencia;
    case 4:
        return kDebito;
    case 5:
        return kMercadoPago;
    default:
        return -1;
    }
}

struct Honorarios {
    bool soloCaja = true;
    double fijo = 0;
    double porcentaje = 0;
};

struct Recargos {
    double credito = 0, debito = 0, mercadoPago = 0;
};

// The money columns of a row from its cash movement; the card and Mercado Pago bases grow with it.
void lineaCaja(Fila& linea, const Registros& caja, const Honorarios& h, Recargos& bases) {
    std::array<double, kModos> totales{};
    const auto sumar = [&](double importe, const char* columnaModo) {
        const int modo = columnaDeModo(caja.valor(columnaModo));
        if (modo < 0) return;
        totales[std::size_t(modo)] += importe;
        if (importe < 0) return;
        if (modo == kCredito) bases.credito += importe;
        if (modo == kDebito) bases.debito += importe;
        if (modo == kMercadoPago) bases.mercadoPago += importe;
    };
    const double importe = numeroDe(caja, "importe");
    const double importe2 = numeroDe(caja, "importe2");
    const double cobertura = numeroDe(caja, "importecobertura");
    sumar(importe, "modopago");
    sumar(importe2, "modopago2");
    for (int m = 0; m < kModos; ++m)
        linea[QStringLiteral("imprinume%1").arg(m + 1)] = totales[std::size_t(m)];
    linea[QStringLiteral("imprinume6")] = cobertura;
    if (importe < 0) return;
    const double fijoCaja = numeroDe(caja, "fijohonorcaja");
    const double porcenCaja = numeroDe(caja, "porcenhonorcaja");
    double fijo = fijoCaja, porcentaje = porcenCaja;
    if (!h.soloCaja) {
        fijo = fijoCaja > 0 ? fijoCaja : h.fijo;
        porcentaje = porcenCaja > 0 ? porcenCaja : h.porcentaje;
    }
    linea[QStringLiteral("imprinume7")] = 0.0 - fijo; // no fixed part prints 0, not -0
    linea[QStringLiteral("imprinume8")] = porcentaje;
    linea[QStringLiteral("imprinume9")] = (importe + importe2 + cobertura - fijo) * porcentaje / 100;
}

// Professionals may not see the cash payments when the settings hide balances from them.
bool permitePagos(bool nomostrarsaldos) {
    const auto rs = core::usuarioconderechos();
    if (!rs) return false;
    const Valor& tipo = rs->valor("tipo");
    if (nomostrarsaldos && !tipo.esNulo() && tipo.esNumero() && tipo.aEntero() == 0) {
        dialogos::mensaje(
            QStringLiteral("No tiene permiso para ejecutar esta acción. Los médicos no pueden ver "
                           "los pagos en Caja."),
            dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Atención..."));
        return false;
    }
    return true;
}

} // namespace

void agendas::conectarimpresiones() {
    core::manejar(imprimir, &QPushButton::clicked, this, [this] { imprimir_Click(); });
    core::manejar(imprimirpagos, &QPushButton::clicked, this, [this] { imprimirpagos_Click(); });
    core::manejar(imprimirlibres, &QPushButton::clicked, this, [this] { imprimirlibres_Click(); });
}

// The header columns the three prints share: the day and the professional.
void agendas::encabezadodia(Registros& rs) const {
    rs.asignar(QStringLiteral("nrohc"), 0);
    rs.asignar(QStringLiteral("impri1"), QStringLiteral("FECHA: ") + fechaactiva->text());
    rs.asignar(QStringLiteral("impri2"), QStringLiteral("Hora"));
    rs.asignar(QStringLiteral("impri3"), QStringLiteral("PROFESIONAL: ") + lisdocto->texto());
    rs.asignar(QStringLiteral("impri4"), QString());
    rs.asignar(QStringLiteral("impri5"), QString());
}

void agendas::imprimirdia(std::vector<Fila> lineas, bool historia, const QString& titulo,
                          const std::function<void(platform::informes::Informe&)>& ajustar) {
    core::Impresion impresion;
    impresion.diseno = QStringLiteral("rptagendaturnos");
    impresion.lineas = std::move(lineas);
    impresion.llenar = [&](Registros& rs) {
        encabezadodia(rs);
        rs.asignar(QStringLiteral("impri6"), lista->texto(0, 4).trimmed());
        rs.asignar(QStringLiteral("impri8"), historia ? QStringLiteral("Nº H.C.") : core::tituloid());
    };
    impresion.ajustar = ajustar;
    if (const auto informe = core::prepararimpresion(impresion))
        core::mostrarenvisor(informe, kVisorDia, titulo);
}

void agendas::imprimir_Click() {
    if (!core::verificarbase()) return;
    const Ajustes ajustes;
    const bool afiliado = ajustes.uno("imprimirturnos");
    OpcionesLista opciones;
    opciones.telefonos = ajustes.uno("imprimirturnostel");
    opciones.domicilio = ajustes.uno("imprimirturnosdomi");
    opciones.historia = ajustes.numero("nuidhc") != 0;
    conErrores([&] {
        if (opciones.telefonos) opciones.ocultarTelefonos = core::ocultatelemail();
        std::vector<Fila> lineas;
        for (int fila = 1; fila < lista->filas(); ++fila) {
            const QString hora = lista->texto(fila, 1).trimmed();
            if (hora.isEmpty()) continue; // the afternoon separator
            const int nrohc = lista->datoFila(fila);
            Fila linea;
            linea[QStringLiteral("impri1")] = hora;
            if (nrohc == kFilaBloqueada) {
                linea[QStringLiteral("impri2")] = QStringLiteral("==== NO SE ATIENDE ====");
            } else if (nrohc > 0) {
                lineaPaciente(linea, nrohc, opciones);
            } else {
                linea[QStringLiteral("impri2")] = QString();
                linea[QStringLiteral("imprinume1")] = Valor(nullptr); // a free slot has no amount to print
            }
            linea[QStringLiteral("impri3")] = lista->texto(fila, 10).trimmed();
            linea[QStringLiteral("impri8")] = lista->texto(fila, 3).trimmed();
            if (const auto importe = importeDeCelda(lista->texto(fila, 4)))
                linea[QStringLiteral("imprinume1")] = *importe;
            linea[QStringLiteral("impri6")] = lista->texto(fila, 6).trimmed();
            if (opciones.historia) {
                if (!linea.contains(QStringLiteral("impri7"))) linea[QStringLiteral("impri7")] = QString();
            } else if (nrohc > 0) {
                linea[QStringLiteral("impri7")] = QString::number(nrohc);
            }
            lineas.push_back(std::move(linea));
        }
        const bool crecerDatos = opciones.telefonos || opciones.domicilio;
        imprimirdia(std::move(lineas), opciones.historia, QStringLiteral("Listado de Turnos"),
                    [afiliado, crecerDatos](platform::informes::Informe& informe) {
                        if (afiliado) {
                            informe.fijarLineasCampo(QStringLiteral("Campo6"), 0);
                            informe.fijarLineasCampo(QStringLiteral("impri82"), 2);
                        }
                        if (crecerDatos) {
                            informe.fijarLineasCampo(QStringLiteral("Campo8"), 0);
                            informe.fijarLineasCampo(QStringLiteral("impri82"), 2);
                            informe.fijarLineasCampo(QStringLiteral("Campo6"), 0);
                        }
                    });
    });
}

void agendas::imprimirlibres_Click() {
    if (!core::verificarbase()) return;
    const bool historia = Ajustes().numero("nuidhc") != 0;
    conErrores([&] {
        std::vector<Fila> lineas;
        for (int fila = 1; fila < lista->filas(); ++fila) {
            const QString hora = lista->texto(fila, 1).trimmed();
            if (hora.isEmpty() || !lista->texto(fila, 2).trimmed().isEmpty()) continue;
            lineas.push_back(
                {{QStringLiteral("impri1"), hora}, {QStringLiteral("imprinume1"), Valor(nullptr)}});
        }
        imprimirdia(std::move(lineas), historia, QStringLiteral("Listado de Turnos Disponibles"), {});
    });
}

void agendas::imprimirpagos_Click() {
    if (!core::verificarbase()) return;
    const Ajustes ajustes;
    const double recargocredito = ajustes.numero("recargocredito");
    const double recargodebito = ajustes.numero("recargodebito");
    const double recargomercadopago = ajustes.numero("recargomercadopago");
    Honorarios honorarios;
    honorarios.soloCaja = ajustes.numero("calcuhonorsolocaja", 1) == 1;
    if (!permitePagos(ajustes.uno("nomostrarsaldos"))) return;
    conErrores([&] {
        {
            Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Lista Doctores] WHERE id = ") +
                                             QString::number(profesional()));
            if (!rs.fin()) {
                honorarios.fijo = numeroDe(rs, "fijohonor");
                honorarios.porcentaje = numeroDe(rs, "porcenhonor");
            }
        }
        Recargos bases;
        std::vector<Fila> lineas;
        for (int fila = 1; fila < lista->filas(); ++fila) {
            const QString hora = lista->texto(fila, 1).trimmed();
            if (hora.isEmpty()) continue;
            const int nrohc = lista->datoFila(fila);
            Fila linea;
            linea[QStringLiteral("impri1")] = hora;
            QString nombre;
            if (nrohc == kFilaBloqueada) {
                nombre = QStringLiteral("= NO SE ATIENDE =");
            } else if (nrohc > 0) {
                Registros rs(
                    core::conexion,
                    QStringLiteral("SELECT Apellido, Nombres, numehistoria FROM [Pacientes] WHERE NroHC = ") +
                        QString::number(nrohc));
                nombre = rs.fin() ? QStringLiteral("PACIENTE ELIMINADO")
                                  : crudo(rs, "Apellido") + u' ' + crudo(rs, "Nombres");
            }
            linea[QStringLiteral("impri2")] = nombre;
            linea[QStringLiteral("impri8")] = lista->texto(fila, 3).trimmed();
            linea[QStringLiteral("impri6")] = lista->texto(fila, 6).trimmed();
            // The id cell is the program's own number; anything else reads as 0, which finds no row.
            const qlonglong id = lista->texto(fila, 7).trimmed().toLongLong();
            Registros turno(core::conexion, QStringLiteral("SELECT * FROM [Agenda Turnos] WHERE id = ") +
                                                QString::number(id));
            if (!turno.fin()) {
                const Valor& idcaja = turno.valor("idcaja");
                if (!idcaja.esNulo() && idcaja.esNumero()) {
                    Registros caja(core::conexion, QStringLiteral("SELECT * FROM [Caja] WHERE id = ") +
                                                       QString::number(idcaja.aEntero()));
                    if (!caja.fin()) lineaCaja(linea, caja, honorarios, bases);
                }
            }
            lineas.push_back(std::move(linea));
        }
        core::Impresion impresion;
        impresion.diseno = QStringLiteral("rptagendaturnos2");
        impresion.lineas = std::move(lineas);
        impresion.llenar = [&](Registros& rs) {
            encabezadodia(rs);
            rs.asignar(QStringLiteral("impri6"), QStringLiteral("Paciente"));
            rs.asignar(QStringLiteral("impri7"), QStringLiteral("Motivo"));
            rs.asignar(QStringLiteral("impri8"), textoRecargo(recargocredito, bases.credito));
            rs.asignar(QStringLiteral("impri9"), textoRecargo(recargodebito, bases.debito));
            rs.asignar(QStringLiteral("impri10"), textoRecargo(recargomercadopago, bases.mercadoPago));
        };
        impresion.ajustar = [](platform::informes::Informe& informe) {
            informe.ocultarCampo(QStringLiteral("Text3"));
            informe.ocultarCampo(QStringLiteral("Recuentodeimpri11"));
        };
        if (const auto informe = core::prepararimpresion(impresion))
            core::mostrarenvisor(informe, kVisorDia, QStringLiteral("Listado de Turnos"));
    });
}

} // namespace agenda
