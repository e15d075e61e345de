#include "agenda/acciones_turno.h"
#include "agenda/agendanuevoturno.h"
#include "agenda/agendas.h"
#include "core/ajustes.h"
#include "core/archivos_estacion.h"
#include "core/config_consultas.h"
#include "core/derechos.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QDate>
#include <QTime>
#include <algorithm>

namespace agenda {

using platform::db::Registros;
using platform::db::Valor;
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

// The selected slots as the dialog's lines, in grid order. A template that takes over-bookings only at
// its own times leaves the other rows out; booked rows go in like free ones (the dialog decides).
void presetarlineas(agendanuevoturno& turno, const std::vector<FilaGrilla>& filas, const QDate& dia,
                    std::int32_t idmedico) {
    if (filas.empty()) return;
    agendas& vista = core::ventana<agendas>();
    vista.horariosparaturnillos(dia, idmedico);
    const QStringList plantillas = agendas::horasturnos;
    const bool solohoraplantilla = vista.PermitirSoloSobreturnosHoraPlantilla(dia, idmedico) != 0;
    for (const FilaGrilla& fila : filas) {
        const QString hora = fila.hora.trimmed();
        if (hora.isEmpty()) continue;
        const QTime leida = QTime::fromString(hora, QStringLiteral("HH:mm"));
        const QString hhnn = leida.isValid() ? leida.toString(QStringLiteral("HH:mm")) : hora;
        if (solohoraplantilla && std::none_of(plantillas.begin(), plantillas.end(),
                                              [&hhnn](const QString& h) { return h.trimmed() == hhnn; }))
            continue;
        turno.listaturnos->agregar(dia.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a las ") +
                                   hhnn);
    }
}

} // namespace

bool abrirnuevoturno(core::Ventana& abridor, FilaTurno& fila, std::int16_t columna) {
    const QString llamo = fila.marcaDialogos();
    const std::int32_t idmedico = fila.profesional();
    auto& turno = core::ventana<agendanuevoturno>();
    turno.llamoventana->setText(llamo);
    turno.llamoventanaidmedico->setText(QString::number(idmedico));
    turno.llamoventanaindexlista->setText(QString::number(columna));
    turno.llamoventanafecha->setText(fila.textoDia());

    const auto usuario = core::usuarioconderechos();
    if (!usuario) return false;
    const QDate dia = fila.dia();
    if (!acciones::permitido(*usuario, "accesoasignarturno", dia)) {
        core::mostrarsinpermiso();
        return false;
    }
    const int nuidhc = leernuidhc();

    abridor.widget().setEnabled(false);
    try {
        core::centrarventana(turno);
        presetarlineas(turno, fila.seleccion(), dia, idmedico);
        completarapertura(turno, nuidhc);
        if (llamo == QStringLiteral("1")) core::refrescaragenda = 0;
        marcaropciones(turno);
        turno.mostrar();
    } catch (...) {
        // Its unload gives the caller back, as a closing would.
        turno.descargar();
        abridor.widget().setEnabled(true);
        throw;
    }
    return true;
}

void duplicarturno(agendanuevoturno& turno, std::int32_t nrohc, std::int32_t idturno) {
    const int nuidhc = leernuidhc();
    Registros paciente(core::conexion,
                       QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = ") + QString::number(nrohc));
    if (!paciente.fin()) {
        paciente.moverUltimo();
        const QString numero = paciente.valor("NroHC").aTexto();
        turno.nrohc->Tag = numero;
        if (nuidhc == 0)
            turno.nrohc->setText(numero);
        else if (const QString historia = paciente.valor("numehistoria").aTexto(); !historia.isEmpty())
            turno.nrohc->setText(historia);
        turno.nompaci->setText(paciente.valor("Apellido").aTexto() + QStringLiteral(", ") +
                               paciente.valor("Nombres").aTexto());
        if (const QString dni = paciente.valor("DNI").aTexto(); !dni.isEmpty()) turno.dnipaci->setText(dni);
    }
    turno.listaturnos->limpiar();
    Registros razon(core::conexion,
                    QStringLiteral("SELECT motivo, (SELECT Motivo FROM [Lista Motivos Consulta] WHERE [Lista "
                                   "Motivos Consulta].id = [Agenda Turnos].motivo) as nombremotivo ") +
                        QStringLiteral(" FROM [Agenda Turnos] WHERE id = ") + QString::number(idturno));
    if (!razon.fin()) {
        // An appointment stored without a reason has none: 0.
        const Valor& motivo = razon.valor("motivo");
        turno.motivo->Tag = QString::number(motivo.esNumero() ? motivo.aEntero() : 0);
        if (const QString nombre = razon.valor("nombremotivo").aTexto(); !nombre.isEmpty())
            turno.motivo->setText(nombre);
    }
}

void agendas::nuevo_Click() {
    if (!core::verificarbase()) return;
    auto fila = filaactual();
    if (fila->profesional() == -1) {
        platform::dialogos::mensaje(QStringLiteral("No se encontraron médicos."), Botones::Aceptar,
                                    Icono::Exclamacion, QStringLiteral("Aviso."));
        return;
    }
    abrirnuevoturno(*this, *fila, 0);
}

void agendas::menuduplicar_Click() {
    if (!core::verificarbase()) return;
    nuevo_Click();
    auto* turno = core::cargada<agendanuevoturno>();
    if (turno == nullptr || !turno->isVisible()) return;
    auto fila = filaactual();
    duplicarturno(*turno, fila->paciente(), fila->idTurno());
}

} // namespace agenda
