#include "agenda/acciones_turno.h"
#include "agenda/agendapagocaja.h"
#include "agenda/agendas.h"
#include "agenda/turnos_sentencias.h"
#include "core/ajustes.h"
#include "core/config_consultas.h"
#include "core/derechos.h"
#include "core/fechas.h"
#include "core/globales.h"
#include "core/importes.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "platform/db/conexion.h"
#include "platform/db/formato_vb.h"
#include "platform/dialogos.h"
#include "shell/sistema.h"

namespace agenda {

using platform::db::Registros;
using platform::db::Valor;
namespace dialogos = platform::dialogos;

namespace {

const QString kError = QStringLiteral("ERROR...");

void avisar(const QString& texto, const QString& titulo, QWidget* foco = nullptr) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico, titulo);
    if (foco != nullptr) foco->setFocus();
}

// An amount box as the save reads it, to the cent: blank becomes "0"; else it must be a number not
// below zero.
bool leerMonto(QLineEdit& caja, const QString& nombre, double& valor) {
    if (caja.text().trimmed().isEmpty()) caja.setText(QStringLiteral("0"));
    const auto centavos = core::importes::leer(caja.text());
    valor = centavos ? core::importes::aValor(*centavos) : 0;
    if (!centavos) {
        avisar(QStringLiteral("El valor ingresado en ' ") + nombre +
                   QStringLiteral(" ' no es un número válido."),
               kError, &caja);
        return false;
    }
    if (valor < 0) {
        avisar(QStringLiteral("El valor ingresado en ' ") + nombre +
                   QStringLiteral(" ' debe ser mayor o igual a cero."),
               kError, &caja);
        return false;
    }
    return true;
}

// One field of an edit history line: "#0.00", its first `ancho` characters, blanks in front; empty
// for a column that holds no number.
QString campoHistorial(const Valor& valor, int ancho) {
    if (valor.esNulo() || !valor.esNumero()) return {};
    return platform::db::formatoVb(valor.aDoble(), QStringLiteral("#0.00")).left(ancho).rightJustified(ancho);
}

QString lineaHistorial(const Registros& caja) {
    const Valor& cobra = caja.valor("usuariocobra");
    const QString cobrador =
        core::nombremedico(cobra.esNumero() ? static_cast<std::int32_t>(cobra.aEntero()) : 0)
            .left(20)
            .leftJustified(20);
    const QString separador = QStringLiteral(" | ");
    return cobrador + separador + campoHistorial(caja.valor("importe"), 11) + separador +
           campoHistorial(caja.valor("importecobertura"), 11) + separador +
           campoHistorial(caja.valor("fijohonorcaja"), 10) + separador +
           campoHistorial(caja.valor("porcenhonorcaja"), 5) + separador +
           campoHistorial(caja.valor("importe2"), 10);
}

int elegido(const std::array<QRadioButton*, 6>& opciones, std::size_t desde) {
    for (std::size_t i = desde; i < opciones.size(); ++i)
        if (opciones[i]->isChecked()) return static_cast<int>(i);
    return -1;
}

} // namespace

bool agendapagocaja::validar(double& valor1, double& valor2, double& cobertura, double& fijo,
                             double& porcentaje) {
    if (fecha->text().trimmed().isEmpty()) {
        avisar(QStringLiteral("Debe ingresar la Fecha del Pago."), QStringLiteral("Aviso..."), fecha);
        return false;
    }
    if (core::validarfecha(fecha->text(), QStringLiteral("ERROR en la Fecha del Pago.\r")) != 0) {
        fecha->setFocus();
        return false;
    }
    if (!leerMonto(*importe, QStringLiteral("Importe"), valor1)) return false;
    if (valor1 > 0 && opcimodo[0]->isChecked() && !opcimodo2[5]->isChecked() &&
        dialogos::mensaje(QStringLiteral("¿Está SEGURO que el Pago es en EFECTIVO?"), dialogos::Botones::SiNo,
                          dialogos::Icono::Pregunta, acciones::kTituloAtencion) != dialogos::Respuesta::Si)
        return false;
    if (!leerMonto(*importe2, QStringLiteral("2º Importe"), valor2)) return false;
    if (idcoberturacaja->indice() < 0) {
        avisar(QStringLiteral(
                   "Debe indicar si el Pago corresponde o no corresponde a una ' Cobertura Médica '."),
               kError, idcoberturacaja);
        return false;
    }
    if (!leerMonto(*importecobertura, QStringLiteral("Importe Cobertura"), cobertura)) return false;
    if (cobertura > 0 && idcoberturacaja->indice() == 0) {
        avisar(QStringLiteral("Si ingresa un valor en ' Costo Cobertura ', entonces debe seleccionar la ' "
                              "Cobertura Médica '."),
               kError, idcoberturacaja);
        return false;
    }
    if (!leerMonto(*fijohonorcaja, QStringLiteral("Descuento"), fijo)) return false;
    if (!leerMonto(*porcenhonorcaja, QStringLiteral("Porcentaje Honorario"), porcentaje)) return false;
    if (core::leerforzarsucursalcaja() && sucursal->indice() == 0) {
        avisar(QStringLiteral("Debe indicar la 'Sucursal' a la que corresponde el pago."), kError, sucursal);
        return false;
    }
    if (elegido(opcimodo, 0) < 0) {
        avisar(QStringLiteral("Debe indicar el 'Modo de Pago'."), kError);
        return false;
    }
    if (valor2 > 0 && elegido(opcimodo2, 0) < 0) {
        avisar(QStringLiteral("Debe indicar el 'Modo de Pago' del 2º Importe."), kError);
        return false;
    }
    return true;
}

void agendapagocaja::aceptar_Click() {
    if (!core::verificarbase()) return;
    double valor1 = 0, valor2 = 0, cobertura = 0, fijo = 0, porcentaje = 0;
    if (!validar(valor1, valor2, cobertura, fijo, porcentaje)) return;
    {
        const auto usuario = core::usuarioconderechos();
        if (!usuario) return;
        if (!DerechosCaja::de(*usuario).admite(core::textoafecha(fecha->text()))) {
            avisar(acciones::kSinPermiso, acciones::kTituloAtencion);
            return;
        }
    }
    guardar(valor1, valor2, cobertura, fijo, porcentaje);
}

void agendapagocaja::guardar(double valor1, double valor2, double cobertura, double fijo, double porcentaje) {
    const bool nueva = modopagocaja == 1;
    const bool limite = acciones::bloqueaatendidos();
    Registros caja;
    if (nueva) {
        caja.abrir(core::conexion, QStringLiteral("SELECT * FROM [Caja] WHERE id = 0"));
    } else {
        caja.abrir(core::conexion, QStringLiteral("SELECT * FROM [Caja] WHERE id = ?"),
                   {idcaja->text().trimmed().toLongLong()});
        if (!caja.fin()) caja.moverUltimo();
    }
    // The edit limit refuses before anything is written.
    if (!nueva && !caja.fin() && limite) {
        const Valor& cuenta = caja.valor("modicaja");
        if (cuenta.esNumero() && cuenta.aEntero() >= 3) {
            avisar(QStringLiteral("Sólo puede modificar hasta tres veces los Pagos de Caja."),
                   acciones::kTituloAtencion);
            return;
        }
    }
    const QDate dia = core::textoafecha(fecha->text());
    const QTime hora = nueva ? QTime::currentTime() : QTime::fromString(fechaTag, QStringLiteral("HH:mm"));
    const int cobro = idcoberturacaja->datoItem(idcoberturacaja->indice());
    const int modo2 = elegido(opcimodo2, 0);
    bool enlazado = false;
    Registros turno;
    // The cash row and the appointment's link to it stand or fall together.
    platform::db::enTransaccion(core::conexion, [&] {
        if (nueva) caja.agregarNuevo();
        caja.asignar(QStringLiteral("fecha"), Valor(QDateTime(dia, QTime(hora.hour(), hora.minute()))));
        if (!nueva) {
            const Valor& cuenta = caja.valor("modicaja");
            if (!cuenta.esNumero()) {
                caja.asignar(QStringLiteral("modicaja"), 0);
            } else if (cuenta.aEntero() < 3) {
                const Valor& previo = caja.valor("historialmodicaja");
                const QString texto = previo.esNulo() ? QString() : previo.aTexto();
                const QString linea = lineaHistorial(caja);
                caja.asignar(QStringLiteral("historialmodicaja"),
                             texto.isEmpty() ? linea : texto + QStringLiteral("\r\n") + linea);
                caja.asignar(QStringLiteral("modicaja"), cuenta.aEntero() + 1);
            }
        }
        caja.asignar(QStringLiteral("doctor"), doctorTag.toLongLong());
        caja.asignar(QStringLiteral("detalle"), paciente->text().trimmed().left(100));
        caja.asignar(QStringLiteral("idcoberturacaja"), cobro);
        caja.asignar(QStringLiteral("importe"), valor1);
        caja.asignar(QStringLiteral("importecobertura"), cobertura);
        caja.asignar(QStringLiteral("fijohonorcaja"), fijo);
        caja.asignar(QStringLiteral("porcenhonorcaja"), porcentaje);
        caja.asignar(QStringLiteral("modopago"), elegido(opcimodo, 0));
        caja.asignar(QStringLiteral("importe2"), valor2);
        if (modo2 >= 0) caja.asignar(QStringLiteral("modopago2"), modo2);
        caja.asignar(QStringLiteral("codigopago"), codigopago->text().trimmed());
        caja.asignar(QStringLiteral("detallepago"), detallepago->text().trimmed());
        caja.asignar(QStringLiteral("usuariocobra"), core::usuarioactivo());
        caja.asignar(QStringLiteral("sucursal"), sucursal->indice());
        caja.asignar(QStringLiteral("turnocaja"), std::max(0, elegido(turnocaja, 1)));
        caja.asignar(QStringLiteral("deagendaturno"), 1);
        caja.actualizar();
        const std::int64_t id = caja.valor("id").aEntero();
        turno = turnos::leer(idtur->text().trimmed().toInt());
        if (turno.fin()) return;
        turno.moverUltimo();
        turno.asignar(QStringLiteral("idcaja"), id);
        turno.actualizar();
        enlazado = true;
    });
    caja.cerrar();

    const double pagado = valor1 + valor2;
    const QString textoPagado = platform::db::formatoVb(pagado, QStringLiteral("#,0.00"));
    if (enlazado && Tag.trimmed() == QStringLiteral("1"))
        if (auto* dia = core::cargada<agendas>()) {
            const bool mercado = elegido(opcimodo, 0) == 5 || modo2 == 5;
            const bool conCobertura = idcoberturacaja->indice() > 0;
            QString texto = textoPagado;
            if (mercado) texto += QStringLiteral("\r\n(M. PAGO)");
            if (conCobertura) texto += QStringLiteral("\r\n(COB. MED.)");
            auto fila = dia->filaactual();
            if (!mercado && !conCobertura) fila->repintar(estadoTurno(turno, false));
            fila->escribirImporte(texto, mercado || conCobertura);
        }
    turno.cerrar();
    if (imprireci->isChecked()) {
        const QString codigo = codigopago->text().trimmed();
        const QString concepto = detallepago->text().trimmed();
        QString recibo = codigo.isEmpty() ? concepto : u'(' + codigo + QStringLiteral(") ") + concepto;
        if (recibo.trimmed().isEmpty()) recibo = QStringLiteral("Consulta");
        core::ventana<shell::sistema>().imprimirrecibo(pacienteTag.trimmed().toInt(), recibo, textoPagado,
                                                       pagado, 0);
    }
    descargar();
}

void agendapagocaja::eliminar_Click() {
    if (!core::verificarbase()) return;
    const auto usuario = core::usuarioconderechos();
    if (!usuario) return;
    const DerechosCaja derechos = DerechosCaja::de(*usuario);
    const std::int64_t id = idcaja->text().trimmed().toLongLong();
    {
        Registros caja(core::conexion, QStringLiteral("SELECT * FROM [Caja] WHERE id = ?"), {id});
        if (caja.fin()) {
            avisar(acciones::kTurnoEliminado, acciones::kTituloAtencion);
            return;
        }
        caja.moverUltimo();
        if (!derechos.admite(caja.valor("fecha").aFecha().date())) {
            avisar(QStringLiteral(
                       "No puede eliminar pagos anteriores de Caja. Consulte con el Administrador del "
                       "sistema para definir sus permisos de accesos."),
                   acciones::kTituloAtencion);
            return;
        }
    }
    if (dialogos::mensaje(QStringLiteral("¿Seguro que desea eliminar este pago de la Caja?"),
                          dialogos::Botones::SiNo, dialogos::Icono::Exclamacion, acciones::kTituloAtencion,
                          2) != dialogos::Respuesta::Si)
        return;
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Caja] WHERE id = ?"), {id});
    if (Tag.trimmed().toInt() == 1)
        if (auto* dia = core::cargada<agendas>()) {
            auto fila = dia->filaactual();
            fila->escribirImporte({}, false);
            Registros turno = turnos::leer(idtur->text().trimmed().toInt());
            if (!turno.fin()) {
                turno.moverUltimo();
                fila->repintar(estadoTurno(turno, false));
            }
        }
    descargar();
}

} // namespace agenda
