#include "agenda/atencion_turno.h"
#include "config/ventana_sucursal.h"
#include "consultations/consultapaci.h"
#include "consultations/listaconsultas.h"
#include "consultations/registros_consulta.h"
#include "core/fechas.h"
#include "core/fechaselec.h"
#include "core/globales.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "patients/pacientes.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace consultations {

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;

void aviso(const QString& texto, QWidget* foco = nullptr) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico,
                      QStringLiteral("Aviso..."));
    if (foco) foco->setFocus();
}

int datoElegido(const platform::controles::Combo& combo) {
    return combo.indice() < 0 ? 0 : combo.datoItem(combo.indice());
}

QString textoDe(const QPlainTextEdit& caja) {
    return config::textoMultilinea(caja).trimmed();
}

// The checks before anything is written, in their order; false ends the save.
bool revisar(consultapaci& c) {
    const int doctor = datoElegido(*c.lisdocto);
    if (doctor > 0 && !core::perteneceasucursal(doctor) &&
        dialogos::mensaje(
            QStringLiteral("El usuario o profesional seleccionado no corresponde a ninguna sucursal. "
                           "¿Desea continuar con el proceso?"),
            dialogos::Botones::SiNo, dialogos::Icono::Exclamacion, QStringLiteral("Atención..."),
            2) != dialogos::Respuesta::Si)
        return false;
    if (c.fechaactual->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Debe ingresar la Fecha de la Consulta."), c.fechaactual);
        return false;
    }
    if (core::validarfecha(c.fechaactual->text(), QStringLiteral("ERROR en la Fecha de la Consulta.\r\n")) ==
        1) {
        c.fechaactual->setFocus();
        return false;
    }
    if (c.horaactual->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Debe ingresar la Hora de la Consulta."), c.horaactual);
        return false;
    }
    if (core::validarhora(c.horaactual->text()) == 1) {
        c.horaactual->setFocus();
        return false;
    }
    if (c.listamoticonsul->cantidad() == 0 && textoDe(*c.detallemotivo).isEmpty()) {
        aviso(QStringLiteral("Debe ingresar el Motivo de la Consulta."));
        return false;
    }
    return true;
}

QDateTime momento(const consultapaci& c) {
    const QStringList partes = c.horaactual->text().trimmed().split(u':');
    return QDateTime(core::textoafecha(c.fechaactual->text()),
                     QTime(partes.value(0).trimmed().toInt(), partes.value(1).trimmed().toInt()));
}

void escribir(const consultapaci& c, Registros& rs) {
    rs.asignar(QStringLiteral("iddoctor"), datoElegido(*c.lisdocto));
    rs.asignar(QStringLiteral("Fecha"), momento(c));
    rs.asignar(QStringLiteral("histoenferactu"), textoDe(*c.histoenferactu));
    const QRadioButton* const opciones[] = {c.control1, c.control2, c.control3};
    for (int i = 0; i < 3; ++i) {
        if (!opciones[i]->isChecked()) continue;
        rs.asignar(QStringLiteral("control"), i + 1);
        rs.asignar(QStringLiteral("controldias"), i == 2 ? c.controldias->text().trimmed() : QString());
    }
    rs.asignar(QStringLiteral("observaciones"), textoDe(*c.observaciones));
    for (int tipo : {1, 4, 3, 5, 2})
        rs.asignar(QString::fromUtf8(tipoItem(tipo).columnaLibre), textoDe(c.detalle(tipo)));
    rs.asignar(QStringLiteral("idordenconsulta"), datoElegido(*c.listaordenes));
}

void ultimaConsulta(const QDate& fecha) {
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = ") +
                                     QString::number(pacienteabierto()));
    if (rs.fin()) return;
    rs.asignar(QStringLiteral("UltimaCons"), QDateTime(fecha, QTime(0, 0)));
    rs.actualizar();
}

} // namespace

void consultapaci::fechaactual_KeyPress(int& tecla) {
    const bool digito = tecla >= '0' && tecla <= '9';
    if (!digito && tecla != '/' && tecla != 8) tecla = 0;
}

void consultapaci::modiffechaactual_Click() {
    auto& picker = core::ventana<core::fechaselec>();
    picker.ubicarJuntoA(*modiffechaactual);
    picker.Tag = QString::fromUtf8(nombreVentana);
    picker.destino = fechaactual;
    picker.cargar();
}

void consultapaci::guardar_Click() {
    if (!core::verificarbase()) return;
    auto& ficha = core::ventana<patients::pacientes>();
    if (!ficha.verificarpaciente() || !revisar(*this)) return;
    const bool nueva = core::consultaeditable == -1;
    const QDate fecha = core::textoafecha(fechaactual->text());
    bool existe = true;
    bool atendido = false;
    platform::db::enTransaccion(core::conexion, [&] {
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Consultas] WHERE id = ") +
                                         QString::number(core::consultaactual));
        existe = !rs.fin();
        if (!existe) return;
        escribir(*this, rs);
        rs.actualizar();
        if (!nueva) return;
        ultimaConsulta(fecha);
        if (const int turno = ficha.idturnohc->text().trimmed().toInt(); turno > 0)
            atendido = agenda::marcaratendido(turno);
    });
    if (!existe) {
        dialogos::mensaje(
            QStringLiteral("Este Registro ya No existe, debe haber sido eliminado por otro usuario."),
            dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Atención..."));
        return;
    }
    core::consultamodificada = 1;
    if (nueva) ficha.ultcon->setText(fecha.toString(QStringLiteral("dd/MM/yyyy")));
    if (atendido)
        dialogos::mensaje(agenda::kAvisoAtendido, dialogos::Botones::Aceptar, dialogos::Icono::Informacion,
                          QStringLiteral("Aviso"));
    descargar();
    auto& lista = core::ventana<listaconsultas>();
    lista.setEnabled(true);
    lista.cargaconsultas();
    lista.consultas->setFocus();
}

void consultapaci::cerrar_Click() {
    if (!core::verificarbase()) return;
    if (core::consultaeditable == -1) {
        if (dialogos::mensaje(
                QStringLiteral("Si cierra la ventana no se guardará la información ingresada en la "
                               "consulta. ¿Seguro que desea Cerrar la ventana?"),
                dialogos::Botones::SiNo, dialogos::Icono::Critico, QStringLiteral("Atención"),
                2) != dialogos::Respuesta::Si)
            return;
        eliminarconsulta(core::consultaactual);
    }
    auto& lista = core::ventana<listaconsultas>();
    lista.setEnabled(true);
    if (core::consultamodificada == 1) lista.cargaconsultas();
    lista.consultas->setFocus();
    descargar();
}

bool consultapaci::Form_QueryUnload() {
    cerrar_Click();
    return false;
}

} // namespace consultations
