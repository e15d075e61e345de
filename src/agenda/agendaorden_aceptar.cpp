#include "agenda/agendanuevoturno.h"
#include "agenda/agendaorden.h"
#include "core/ajustes.h"
#include "core/derechos.h"
#include "core/fechas.h"
#include "core/globales.h"
#include "core/importes.h"
#include "core/servicios_ventana.h"
#include "core/verificacion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "users/claves.h"

namespace agenda {

using platform::db::Registros;
using platform::dialogos::Botones;
using platform::dialogos::Icono;

namespace {

const QString kAtencion = QStringLiteral("Atención...");
const QString kAviso = QStringLiteral("Aviso...");
const QString kError = QStringLiteral("ERROR...");
const QString kSinPermisoOrden = QStringLiteral(
    "El usuario que carga la orden no tiene permiso para ejecutar esta acción. Consulte con el "
    "Administrador del sistema para definir sus permisos de accesos.");
const QString kSinPermisoPago =
    QStringLiteral("El usuario que carga el pago no tiene permiso para ejecutar esta acción. Consulte con el "
                   "Administrador del sistema para definir sus permisos de accesos.");

bool enBlanco(const QLineEdit* caja) {
    return caja->text().trimmed().isEmpty();
}

bool esNumero(const QLineEdit* caja, double* valor = nullptr) {
    const auto centavos = core::importes::leer(caja->text());
    if (valor) *valor = centavos ? core::importes::aValor(*centavos) : 0;
    return centavos.has_value();
}

// A `Config` switch: on only when it holds a number equal to 1.
bool activado(const Registros& config, const char* columna) {
    if (config.fin()) return false;
    bool numero = false;
    const double valor = config.valor(columna).aTexto().trimmed().toDouble(&numero);
    return numero && valor == 1;
}

// A person's right column, or no right when the row is missing.
bool tienederecho(std::int32_t id, const char* columna) {
    Registros rs(core::conexion,
                 QStringLiteral("SELECT * FROM [Lista Doctores] WHERE id = ") + QString::number(id));
    if (rs.fin()) return false;
    rs.moverUltimo();
    return rs.valor(columna).aEntero() != 0;
}

} // namespace

void agendaorden::aceptar_Click() {
    if (!core::verificarbase()) return;
    if (!validar()) return;
    if (auto* turno = core::cargada<agendanuevoturno>()) copiarhaciaturno(*turno);
    descargar();
}

bool agendaorden::validar() {
    const auto falla = [](const QString& texto, const QString& titulo, QWidget* foco = nullptr) {
        platform::dialogos::mensaje(texto, Botones::Aceptar, Icono::Critico, titulo);
        if (foco) foco->setFocus();
        return false;
    };
    const auto fechamala = [](QLineEdit* caja, const char* linea) {
        if (core::validarfecha(caja->text().trimmed(), QString::fromUtf8(linea) + u'\n') == 0) return false;
        caja->setFocus();
        return true;
    };

    const std::int32_t activo = core::usuarioactivo();
    const int elegido = usuariocarga->indice();
    const std::int32_t cargador = elegido > 0 ? usuariocarga->datoItem(elegido) : activo;
    {
        Registros usuario(core::conexion, QStringLiteral("SELECT * FROM [Lista Doctores] WHERE id = ") +
                                              QString::number(cargador));
        if (usuario.fin())
            return falla(QStringLiteral("El usuario que carga la orden ya no existe en el sistema."),
                         kAtencion, usuariocarga);
        usuario.moverUltimo();
        if (!core::tienederecho(usuario, QStringLiteral("accesoordenesagregar")))
            return falla(kSinPermisoOrden, kAtencion, usuariocarga);
    }

    Registros config(core::conexion, QStringLiteral("SELECT * FROM [Config]"));
    if (!config.fin()) config.moverUltimo();
    const bool forzarnumeorden = activado(config, "forzarnumeorden");
    const bool forzarcantidadsesiones = activado(config, "forzarcantidadsesiones");
    const bool forzarpractica = activado(config, "forzarpractica");
    const bool forzarderivador = activado(config, "forzarderivador");
    const bool forzarusuario = activado(config, "forzarusuario");
    const bool conclave = forzarusuario && activado(config, "forzarusuarioclave");
    config.cerrar();
    // A colleague chosen as the loading user lends no right unless they confirm with their password.
    const bool tambienactivo = cargador != activo && !conclave;
    if (tambienactivo && !tienederecho(activo, "accesoordenesagregar"))
        return falla(kSinPermisoOrden, kAtencion, usuariocarga);

    if (enBlanco(fecha)) return falla(QStringLiteral("Debe ingresar la Fecha de la Orden."), kAviso, fecha);
    if (fechamala(fecha, "ERROR en la Fecha de la Orden.")) return false;
    if (medico->indice() <= 0)
        return falla(QStringLiteral("Debe seleccionar el ' Médico ' que atenderá la práctica de la orden."),
                     kError, medico);
    if (cobertura->indice() <= 0)
        return falla(
            QStringLiteral(
                "Debe indicar la ' Cobertura Médica ' del paciente que presenta la orden. En caso de que "
                "el paciente no tenga cobertura médica, se debe crear una con el nombre 'PARTICULAR' y "
                "seleccionarla cada vez que un paciente no disponga de cobertura médica y venga por su "
                "cuenta."),
            kError, cobertura);
    if (!entregadasi->isChecked() && !entregadano->isChecked())
        return falla(QStringLiteral("Debe indicar si fue Entregada la orden."), kError);
    if (!autorizadasi->isChecked() && !autorizadano->isChecked())
        return falla(QStringLiteral("Debe indicar si fue Autorizada la orden."), kError);
    if (forzarnumeorden && enBlanco(numero))
        return falla(QStringLiteral("Debe ingresar el número de la Orden."), kAviso, numero);
    if (forzarcantidadsesiones && sesiones->indice() <= 0)
        return falla(QStringLiteral("Debe indicar la cantidad de sesiones que se le realizarán al paciente."),
                     kAviso, sesiones);
    if (forzarpractica && practica->text().trimmed().isEmpty())
        return falla(QStringLiteral("Debe seleccionar la práctica que se le realizará al paciente."), kAviso,
                     elegirpractica);
    if (forzarderivador && derivado->indice() <= 0)
        return falla(QStringLiteral("Debe indicar el médico derivador del paciente."), kAviso, derivado);
    if (enBlanco(costo))
        return falla(QStringLiteral("Debe ingresar el ' Costo de la Orden ' para el Paciente."), kError,
                     costo);
    if (!esNumero(costo))
        return falla(
            QStringLiteral(
                "El valor ingresado en el ' Costo de la Orden ' para el Paciente no es un número válido."),
            kError, costo);
    if (enBlanco(costo_os))
        costo_os->setText(QStringLiteral("0"));
    else if (!esNumero(costo_os))
        return falla(
            QStringLiteral(
                "El valor ingresado en el ' Costo ' para la Cobertura Médica no es un número válido."),
            kError, costo_os);
    if (!enBlanco(fechaentrega)) {
        if (fechamala(fechaentrega, "ERROR en la Fecha de Entrega de la Orden.")) return false;
    } else if (entregadasi->isChecked()) {
        return falla(QStringLiteral("Debe ingresar la Fecha de Entrega de la orden."), kError, fechaentrega);
    }
    if (!enBlanco(fechaautorizacion)) {
        if (fechamala(fechaautorizacion, "ERROR en la Fecha de Autorización de la Orden.")) return false;
    } else if (autorizadasi->isChecked()) {
        return falla(QStringLiteral("Debe ingresar la Fecha de Autorización de la orden."), kError,
                     fechaautorizacion);
    }
    if (!enBlanco(fechaderivacion) &&
        fechamala(fechaderivacion, "ERROR en la Fecha de Derivación de la Orden."))
        return false;
    bool conpago = false;
    if (enBlanco(pago)) {
        pago->setText(QStringLiteral("0"));
    } else {
        double importe = 0;
        if (!esNumero(pago, &importe))
            return falla(QStringLiteral("El valor ingresado como ' Pago ' no es un número válido."), kError,
                         pago);
        if (importe <= 0)
            return falla(
                QStringLiteral("El valor ingresado como ' Pago ' debe ser mayor a cero. De lo contrario "
                               "deje el campo en blanco."),
                kError, pago);
        conpago = true;
    }
    if (conpago) {
        bool conturno = false;
        for (const QRadioButton* t : turnos())
            conturno = conturno || t->isChecked();
        if (!conturno)
            return falla(QStringLiteral("Debe indicar a que Turno del día corresponde el pago."), kError);
        // The payment is recorded with the order: the same person needs the right to add payments.
        if (!tienederecho(cargador, "accesopagosagregar") ||
            (tambienactivo && !tienederecho(activo, "accesopagosagregar")))
            return falla(kSinPermisoPago, kAtencion, usuariocarga);
    }
    if (forzarusuario && usuariocarga->indice() <= 0)
        return falla(QStringLiteral("Debe indicar el usuario que registra la orden."), kAviso, usuariocarga);
    if (!conclave) return true;

    for (;;) {
        const std::optional<QString> escrita = core::pedirclaveusuario();
        if (!escrita || escrita->isEmpty()) return false;
        Registros usuario(core::conexion,
                          QStringLiteral("SELECT claveusuario FROM [Lista Doctores] WHERE id = ") +
                              QString::number(cargador));
        const QString guardada = usuario.fin() ? QString() : usuario.valor("claveusuario").aTexto();
        if (!guardada.trimmed().isEmpty() && users::comprobarclave(*escrita, guardada)) return true;
        platform::dialogos::mensaje(QStringLiteral("La clave de usuario que ingresó no es válida."),
                                    Botones::Aceptar, Icono::Critico, QStringLiteral("Aviso"));
    }
}

void agendaorden::copiarhaciaturno(agendanuevoturno& turno) {
    turno.fecha->setText(fecha->text());
    turno.fecha1->setText(fecha->text());
    turno.numero->setText(numero->text());
    turno.numero1->setText(numero->text());
    turno.practica->setText(practica->text());
    turno.practica1->setText(practica->text());
    turno.practica->Tag = practica->Tag;
    turno.elegirpractica->Tag = elegirpractica->Tag;
    copiaropcion(*entregadano, *turno.entregadano);
    copiaropcion(*entregadasi, *turno.entregadasi);
    turno.fechaentrega->setText(fechaentrega->text());
    copiaropcion(*autorizadano, *turno.autorizadano);
    copiaropcion(*autorizadasi, *turno.autorizadasi);
    turno.fechaautorizacion->setText(fechaautorizacion->text());
    turno.sesiones->asignarIndice(sesiones->indice());
    turno.cerrada->setChecked(cerrada->isChecked());
    turno.medico->asignarIndice(medico->indice());
    // The coverage first: its click rebuilds the booking's plans.
    turno.cobertura->asignarIndice(cobertura->indice());
    if (planes->indice() < turno.planes->cantidad()) turno.planes->asignarIndice(planes->indice());
    turno.pagaiva->setChecked(pagaiva->isChecked());
    turno.derivado->asignarIndice(derivado->indice());
    turno.usuariocarga->asignarIndice(usuariocarga->indice());
    turno.fechaderivacion->setText(fechaderivacion->text());
    turno.observaciones->setPlainText(observaciones->toPlainText());
    for (auto [desde, hacia] :
         {std::pair{opac1, turno.opac1}, std::pair{opac2, turno.opac2}, std::pair{opac3, turno.opac3}})
        copiaropcion(*desde, *hacia);
    turno.costo->setText(costo->text());
    turno.pago->setText(pago->text());
    const auto aqui = turnos();
    const auto alla = turno.turnos();
    for (std::size_t i = 0; i < aqui.size(); ++i)
        copiaropcion(*aqui[i], *alla[i]);
    turno.imprireci->setChecked(imprireci->isChecked());
    for (auto [desde, hacia] :
         {std::pair{oos1, turno.oos1}, std::pair{oos2, turno.oos2}, std::pair{oos3, turno.oos3}})
        copiaropcion(*desde, *hacia);
    turno.costo_os->setText(costo_os->text());
}

} // namespace agenda
