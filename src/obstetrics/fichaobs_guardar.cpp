// Saving the selected pregnancy and the patient's blood group.

#include "core/fechas.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "obstetrics/fichaobs.h"
#include "patients/pacientes.h"
#include "platform/controles/lista.h"
#include "platform/db/conexion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

namespace obstetrics {

using platform::controles::Combo;
using platform::db::Registros;
namespace dialogos = platform::dialogos;

namespace {

// A date field's check: true when it passes; a refused date has its message and the focus.
bool fechaValida(QLineEdit& caja, const QString& encabezado) {
    if (core::validarfecha(caja.text(), encabezado + QStringLiteral("\r\n")) == 0) return true;
    caja.setFocus();
    return false;
}

bool enBlanco(const QLineEdit& caja) {
    return caja.text().trimmed().isEmpty();
}

// A number field's check, only when it holds something.
bool numeroValido(QLineEdit& caja, const QString& rotulo) {
    if (enBlanco(caja)) return true;
    bool ok = false;
    QLocale().toFloat(caja.text().trimmed(), &ok);
    if (ok) return true;
    dialogos::mensaje(QStringLiteral("El valor ingresado en '%1' no es un número válido.").arg(rotulo),
                      dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("ERROR..."));
    caja.setFocus();
    return false;
}

} // namespace

QString fichaobs::textoDeCaja(const QPlainTextEdit& caja) {
    return caja.toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

bool fichaobs::revisar() {
    if (!fechaValida(*fum, QStringLiteral("ERROR en F.U.M."))) return false;
    if (!enBlanco(*fppeco) &&
        !fechaValida(*fppeco, QStringLiteral("ERROR en la Fecha Probable de Parto según Ecografía.")))
        return false;
    if (!enBlanco(*fechaultiemba) &&
        !fechaValida(*fechaultiemba, QStringLiteral("ERROR en la Fecha de Término del Último Embarazo.")))
        return false;
    return numeroValido(*pesohabi, QStringLiteral(" Peso Habitual ")) &&
           numeroValido(*talla, QStringLiteral(" Talla ")) &&
           numeroValido(*imc, QStringLiteral(" IMC anterior "));
}

void fichaobs::guardar_Click() {
    if (!core::verificarbase()) return;
    if (!core::ventana<patients::pacientes>().verificarpaciente()) return;
    if (!revisar()) return;
    const core::PunteroOcupado reloj;
    calcuedadgestacontroles();
    bool sinPaciente = false;
    platform::db::enTransaccion(core::conexion, [&] {
        Registros paciente(core::conexion,
                           QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = %1").arg(nropaci()));
        if (paciente.cantidad() == 0) {
            sinPaciente = true;
            return;
        }
        paciente.moverUltimo();
        paciente.asignar(QStringLiteral("GrupoSanguineo"), gruposangui->indice());
        paciente.asignar(QStringLiteral("FactorSanguineo"), factorsangui->indice());
        paciente.actualizar();
        Registros rs(core::conexion,
                     QStringLiteral("SELECT * FROM [Pacientes Embarazos] WHERE NroPaci = %1 And NroEmba = %2")
                         .arg(nropaci())
                         .arg(nroemba()));
        rs.moverUltimo();
        for (const Campo& campo : campos_)
            escribirCampo(campo, rs);
        rs.actualizar();
    });
    if (sinPaciente)
        dialogos::mensaje(QStringLiteral("Este paciente no Existe, probablemente a sido eliminado."),
                          dialogos::Botones::Aceptar, dialogos::Icono::Critico,
                          QStringLiteral("Atención..."));
}

void fichaobs::escribirCampo(const Campo& campo, Registros& rs) const {
    const QString columna = QString::fromUtf8(campo.columna);
    switch (campo.clase) {
    case Clase::Opcion:
    case Clase::OpcionNumerica:
        if (const int codigo = opcionElegida(*std::get<Opciones*>(campo.control)); codigo > 0)
            rs.asignar(columna, codigo);
        break;
    case Clase::Casilla:
        rs.asignar(columna, std::get<QCheckBox*>(campo.control)->isChecked() ? core::valorverdadero : 0);
        break;
    case Clase::Texto:
        rs.asignar(columna, std::get<QLineEdit*>(campo.control)->text().trimmed());
        break;
    case Clase::TextoRecortado:
        rs.asignar(columna, textoDeCaja(*std::get<QPlainTextEdit*>(campo.control)).trimmed());
        break;
    case Clase::TextoLibre:
        rs.asignar(columna, textoDeCaja(*std::get<QPlainTextEdit*>(campo.control)));
        break;
    case Clase::Numero: {
        const QString texto = std::get<QLineEdit*>(campo.control)->text().trimmed();
        rs.asignar(columna, texto.isEmpty() ? 0.0 : static_cast<double>(QLocale().toFloat(texto)));
        break;
    }
    case Clase::Fecha:
        if (const QString texto = std::get<QLineEdit*>(campo.control)->text(); !texto.trimmed().isEmpty())
            rs.asignar(columna, core::textoafecha(texto));
        break;
    case Clase::Lista:
        rs.asignar(columna, std::get<Combo*>(campo.control)->indice());
        break;
    case Clase::ListaDesdeUno:
        rs.asignar(columna, std::get<Combo*>(campo.control)->indice() + 1);
        break;
    }
}

} // namespace obstetrics
