#include "agenda/agendanuevoturno.h"
#include "agenda/agendas.h"
#include "core/ajustes.h"
#include "core/archivos_estacion.h"
#include "core/config_consultas.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QDate>

namespace agenda {

using platform::db::Registros;
using platform::dialogos::Botones;
using platform::dialogos::Icono;

namespace {

// `Config.nuidhc`; a value that is not a number counts as 0.
int leernuidhc() {
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Config]"));
    if (rs.fin()) return 0;
    rs.moverUltimo();
    bool numero = false;
    const double valor = rs.valor("nuidhc").aTexto().trimmed().toDouble(&numero);
    return numero ? static_cast<int>(valor) : 0;
}

// The steps every opener of the booking dialog shares once its lines are preset: the number's
// caption, the order lists and the three workstation options.
void completarapertura(agendanuevoturno& turno, int nuidhc) {
    turno.Label2[2]->setText(nuidhc != 0 ? QStringLiteral("Nº H.C.: ")
                                         : core::tituloid() + QStringLiteral(": "));
    turno.sesiones->asignarIndice(turno.sesiones->cantidad() > 0 ? 0 : -1);
    turno.listardoctoresordenes();
    turno.listarcoberordenes();
    turno.listarderivadoresordenes();
    turno.listarusuariosordenes();
}

void marcaropciones(agendanuevoturno& turno) {
    const std::pair<QCheckBox*, QString core::RegistroSetup::*> opciones[] = {
        {turno.imprimirconstanciaturno, &core::RegistroSetup::imprimirticketturno},
        {turno.enviarwhatsapp, &core::RegistroSetup::avisowhatsappturno},
        {turno.enviaremail, &core::RegistroSetup::avisoemailturno}};
    for (const auto& [casilla, campo] : opciones) {
        core::leersetup();
        if ((core::registrosetup.*campo).trimmed() == QStringLiteral("1")) turno.marcar(casilla, true);
    }
}

} // namespace

void agendas::nuevo_Click() {
    if (!core::verificarbase()) return;
    const int elegido = lisdocto->indice();
    const int idmedico = elegido >= 0 ? lisdocto->datoItem(elegido) : -1;
    if (idmedico == -1) {
        platform::dialogos::mensaje(QStringLiteral("No se encontraron médicos."), Botones::Aceptar,
                                    Icono::Exclamacion, QStringLiteral("Aviso."));
        return;
    }
    auto& turno = core::ventana<agendanuevoturno>();
    turno.llamoventana->setText(QStringLiteral("1"));
    turno.llamoventanaidmedico->setText(QString::number(idmedico));
    turno.llamoventanaindexlista->setText(QStringLiteral("0"));
    turno.llamoventanafecha->setText(fechaactiva->text());

    Registros usuario(core::conexion, QStringLiteral("SELECT * FROM [Lista Doctores] WHERE id = ") +
                                          QString::number(core::usuarioactivo()));
    if (usuario.fin()) {
        platform::dialogos::mensaje(
            QStringLiteral("Defina un Usuario Activo válido desde la ventana Configuración."),
            Botones::Aceptar, Icono::Critico, QStringLiteral("Atención..."));
        return;
    }
    usuario.moverUltimo();
    const QDate dia =
        QDate::fromString(turno.llamoventanafecha->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (usuario.valor("accesoasignarturno").aEntero() == 0 ||
        (usuario.valor("aplicaraturnos").aEntero() == 1 && dia < QDate::currentDate())) {
        platform::dialogos::mensaje(
            QStringLiteral(
                "No tiene permiso para ejecutar esta acción. Consulte con el Administrador del sistema "
                "para definir sus permisos de accesos."),
            Botones::Aceptar, Icono::Critico, QStringLiteral("Atención..."));
        return;
    }
    usuario.cerrar();
    const int nuidhc = leernuidhc();

    setEnabled(false);
    core::centrarventana(turno);
    if (lista->filas() > 1) {
        horariosparaturnillos(dia, idmedico);
        const QStringList plantillas = horasturnos;
        const bool solohoraplantilla = PermitirSoloSobreturnosHoraPlantilla(dia, idmedico) != 0;
        for (int fila = lista->primeraFilaSeleccionada(); fila <= lista->ultimaFilaSeleccionada(); ++fila) {
            const QString hora = lista->texto(fila, 1).trimmed();
            if (hora.isEmpty()) continue;
            const QString hhnn =
                QTime::fromString(hora, QStringLiteral("HH:mm")).isValid()
                    ? QTime::fromString(hora, QStringLiteral("HH:mm")).toString(QStringLiteral("HH:mm"))
                    : hora;
            if (solohoraplantilla) {
                bool enplantilla = false;
                for (const QString& h : plantillas)
                    if (h.trimmed() == hhnn) enplantilla = true;
                if (!enplantilla) continue;
            }
            turno.listaturnos->agregar(dia.toString(QStringLiteral("dd/MM/yyyy")) +
                                       QStringLiteral(" a las ") + hhnn);
        }
    }
    completarapertura(turno, nuidhc);
    core::refrescaragenda = 0;
    marcaropciones(turno);
    turno.mostrar();
}

void agendas::menuduplicar_Click() {
    if (!core::verificarbase()) return;
    nuevo_Click();
    auto* turno = core::cargada<agendanuevoturno>();
    if (turno == nullptr || !turno->isVisible()) return;
    const int nuidhc = leernuidhc();
    const int fila = lista->fila();
    Registros paciente(core::conexion, QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = ") +
                                           QString::number(lista->datoFila(fila)));
    if (!paciente.fin()) {
        paciente.moverUltimo();
        const QString numero = paciente.valor("NroHC").aTexto();
        turno->nrohc->Tag = numero;
        if (nuidhc == 0)
            turno->nrohc->setText(numero);
        else if (const QString historia = paciente.valor("numehistoria").aTexto(); !historia.isEmpty())
            turno->nrohc->setText(historia);
        turno->nompaci->setText(paciente.valor("Apellido").aTexto() + QStringLiteral(", ") +
                                paciente.valor("Nombres").aTexto());
        if (const QString dni = paciente.valor("DNI").aTexto(); !dni.isEmpty()) turno->dnipaci->setText(dni);
    }
    turno->listaturnos->limpiar();
    Registros razon(core::conexion,
                    QStringLiteral("SELECT motivo, (SELECT Motivo FROM [Lista Motivos Consulta] WHERE [Lista "
                                   "Motivos Consulta].id = [Agenda Turnos].motivo) as nombremotivo ") +
                        QStringLiteral(" FROM [Agenda Turnos] WHERE id = ") +
                        QString::number(lista->texto(fila, 7).trimmed().toLongLong()));
    if (!razon.fin()) {
        turno->motivo->Tag = razon.valor("motivo").aTexto();
        if (const QString nombre = razon.valor("nombremotivo").aTexto(); !nombre.isEmpty())
            turno->motivo->setText(nombre);
    }
}

} // namespace agenda
