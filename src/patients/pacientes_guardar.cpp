#include "patients/pacientes.h"

#include "catalogs/comun.h"
#include "core/fechas.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "patients/altapaciente.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace patients {

namespace {

using platform::controles::Combo;
using platform::db::Registros;
using platform::db::Valor;
namespace dialogos = platform::dialogos;

// The hourglass for as long as the save runs, however it ends.
class Reloj {
public:
    Reloj() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Reloj() { QApplication::restoreOverrideCursor(); }
    Reloj(const Reloj&) = delete;
    Reloj& operator=(const Reloj&) = delete;
};

QString sinSaltos(QString texto) {
    texto.remove(u'\n');
    texto.remove(u'\r');
    return texto;
}

QString mayusculas(const QLineEdit& caja) {
    return sinSaltos(caja.text().trimmed().toUpper());
}

Valor fechaONulo(const QLineEdit& caja) {
    const QDate d = core::textoafecha(caja.text().trimmed());
    return d.isValid() ? Valor(d) : Valor();
}

int dato(const Combo& combo) {
    return combo.indice() >= 0 ? combo.datoItem(combo.indice()) : -1;
}

const QString kLineaFecha = QStringLiteral("\r\n");

} // namespace

void pacientes::guardar_Click() {
    if (!core::verificarbase()) return;
    Reloj reloj;
    const bool esNuevo = core::pacientenuevo == -1;
    // Creating and changing a patient are guarded alike, whichever way the window got here.
    if (!catalogs::permitido({esNuevo ? "accesocrearpaciente" : "accesomodificarpaciente"})) return;
    const ReglasPaciente reglas = leerreglaspaciente();

    if (!ultcon->text().trimmed().isEmpty() &&
        core::validarfecha(ultcon->text().trimmed(),
                           QStringLiteral("ERROR en la Fecha de la Ultima Consulta del Paciente") +
                               kLineaFecha) != 0) {
        ultcon->setFocus();
        return;
    }
    if (apellido->text().trimmed().isEmpty()) {
        avisoPaciente(QStringLiteral("Debe ingresar el primer Apellido del Paciente"));
        apellido->setFocus();
        return;
    }
    if (nombres->text().trimmed().isEmpty()) {
        avisoPaciente(QStringLiteral("Debe ingresar el Nombre del Paciente"));
        nombres->setFocus();
        return;
    }
    if (!fecnac->text().trimmed().isEmpty()) {
        if (core::validarfecha(fecnac->text().trimmed(),
                               QStringLiteral("ERROR en la Fecha de Nacimiento del Paciente") +
                                   kLineaFecha) != 0) {
            if (fichapaci->isChecked())
                fichapaci_Click();
            else
                fichapaci->setChecked(true);
            fecnac->setFocus();
            return;
        }
    } else if (reglas.forzarguardarpaci) {
        avisoPaciente(QStringLiteral("Debe ingresar la Fecha de Nacimiento del Paciente"));
        fecnac->setFocus();
        return;
    } else {
        fecnac->setText(QStringLiteral("31/12/9999"));
    }
    if (reglas.forzarguardarpaci) {
        if (!sicober->isChecked() && !nocober->isChecked()) {
            avisoPaciente(QStringLiteral("Debe indicar si el Paciente tiene Cobertura Médica"));
            return;
        }
        if (sicober->isChecked() && cobertura->indice() <= 0) {
            avisoPaciente(QStringLiteral("Debe seleccionar la Cobertura Médica del Paciente"));
            cobertura->setFocus();
            return;
        }
        if (sicober->isChecked() && nuafiliado->text().trimmed().isEmpty()) {
            avisoPaciente(QStringLiteral("Debe ingresar el Nº de Afiliado del Paciente"));
            nuafiliado->setFocus();
            return;
        }
        if (dni->text().trimmed().isEmpty()) {
            avisoPaciente(QStringLiteral("Debe ingresar el Documento de Identidad del Paciente"));
            dni->setFocus();
            return;
        }
        if (telcel->text().trimmed().isEmpty() && tellab->text().trimmed().isEmpty() &&
            telpar->text().trimmed().isEmpty()) {
            avisoPaciente(QStringLiteral("Debe ingresar el Teléfono del Paciente"));
            telcel->setFocus();
            return;
        }
        if (domicilio->text().trimmed().isEmpty()) {
            avisoPaciente(QStringLiteral("Debe ingresar la Dirección del Paciente"));
            domicilio->setFocus();
            return;
        }
        if (email->text().trimmed().isEmpty()) {
            avisoPaciente(QStringLiteral("Debe ingresar el Email del Paciente"));
            email->setFocus();
            return;
        }
    }
    if (!noverif->isChecked() && reglas.forzarguion) {
        dni->setText(limpiardocumento(dni->text()));
        if (const QString falla = fallodocumento(dni->text(), true); !falla.isEmpty()) {
            avisoPaciente(falla);
            dni->setFocus();
            return;
        }
    }
    if (reglas.forzarnopuntos && tienepuntos(dni->text())) {
        avisoPaciente(kMensajePuntos);
        dni->setFocus();
        return;
    }
    if (!fenacpadre->text().trimmed().isEmpty() &&
        core::validarfecha(fenacpadre->text().trimmed(),
                           QStringLiteral("ERROR en la Fecha de Nacimiento del Padre del Paciente") +
                               kLineaFecha) != 0) {
        if (fichafami->isChecked())
            fichafami_Click();
        else
            fichafami->setChecked(true);
        fenacpadre->setFocus();
        return;
    }
    if (!fenacmadre->text().trimmed().isEmpty() &&
        core::validarfecha(fenacmadre->text().trimmed(),
                           QStringLiteral("ERROR en la Fecha de Nacimiento de la Madre del Paciente") +
                               kLineaFecha) != 0) {
        if (fichafami->isChecked())
            fichafami_Click();
        else
            fichafami->setChecked(true);
        fenacmadre->setFocus();
        return;
    }

    const std::int32_t propio = esNuevo ? 0 : HC->text().trimmed().toInt();
    if (esNuevo) {
        if (existenombre(apellido->text(), nombres->text()) &&
            dialogos::mensaje(kPreguntaMismoNombre, dialogos::Botones::SiNo, dialogos::Icono::Informacion,
                              QStringLiteral("Atención...")) == dialogos::Respuesta::No)
            return;
    } else if (!verificarpaciente()) {
        return;
    }
    if (existenumerohistoria(numehistoria->text(), propio)) {
        dialogos::mensaje(kMensajeHistoriaRepetida, dialogos::Botones::Aceptar, dialogos::Icono::Critico,
                          QStringLiteral("Aviso..."));
        numehistoria->setFocus();
        return;
    }
    if (existedocumento(dni->text(), propio)) {
        avisoPaciente(kMensajeDocumentoRepetido);
        dni->setFocus();
        return;
    }

    auto columnas = [this](Registros& fila) {
        auto poner = [&fila](const char* columna, const Valor& valor) {
            fila.asignar(QString::fromUtf8(columna), valor);
        };
        poner("UltimaCons", fechaONulo(*ultcon));
        poner("pacienteinactivo", pacienteinactivo->isChecked() ? core::valorverdadero : 0);
        poner("motivoinactividad",
              pacienteinactivo->isChecked() ? motivoinactividad->text().trimmed() : QString());
        if (sicober->isChecked()) {
            poner("cobertura", 1);
            poner("idcobertura", dato(*cobertura));
            poner("idplan", dato(*planes));
        } else if (nocober->isChecked()) {
            poner("cobertura", 2);
            poner("idcobertura", -1);
            poner("idplan", 0);
        }
        poner("pagaiva", pagaiva->isChecked() ? 1 : 0);
        poner("convenio", convenio->isChecked() ? 1 : 0);
        poner("NroOS", nuafiliado->text().trimmed());
        poner("numehistoria", numehistoria->text().trimmed().toUpper());
        poner("Apellido", mayusculas(*apellido));
        poner("apellido2", mayusculas(*apellido2));
        poner("Nombres", mayusculas(*nombres));
        poner("FeNac", fechaONulo(*fecnac));
        poner("sexo", sexo->indice());
        poner("identidadgen", identidadgen->indice());
        poner("orientacionsex", orientacionsex->indice());
        poner("DNI", mayusculas(*dni));
        poner("idtipodoc", dato(*tipodoc));
        poner("idocupacion", dato(*ocupacion));
        poner("detallesocupacion", descriocupacion->text().trimmed());
        poner("Tel", telpar->text().trimmed());
        poner("TelCelular", sinSaltos(telcel->text().trimmed()));
        poner("TelLaboral", tellab->text().trimmed());
        poner("nombrepadre", nompadre->text().trimmed());
        poner("nacipadre", fechaONulo(*fenacpadre));
        poner("idocupacionpadre", dato(*ocupacionpadre));
        poner("horashogarpadre", horashogarpadre->text().trimmed());
        poner("nombremadre", nommadre->text().trimmed());
        poner("nacimadre", fechaONulo(*fenacmadre));
        poner("idocupacionmadre", dato(*ocupacionmadre));
        poner("horashogarmadre", horashogarmadre->text().trimmed());
        poner("nrohermanos", nuhermanos->text().trimmed());
        poner("edadhermanos", edadhermanos->text().trimmed());
        poner("nrohermanas", nuhermanas->text().trimmed());
        poner("edadhermanas", edadhermanas->text().trimmed());
        poner("detallesfamilia", detasitufami->text().trimmed());
        poner("ape1contacto", ape1contacto->text().trimmed());
        poner("ape2contacto", ape2contacto->text().trimmed());
        poner("nombrecontacto", nomcontacto->text().trimmed());
        poner("idrelacion", dato(*relacion));
        poner("telparcontacto", telparcontacto->text().trimmed());
        poner("telcelcontacto", telcelcontacto->text().trimmed());
        poner("tellabcontacto", tellabcontacto->text().trimmed());
        poner("idestadocivil", dato(*estadocivil));
        poner("idetnia", dato(*etnia));
        poner("Domicilio", domicilio->text().trimmed());
        poner("idciudad", dato(*ciudad));
        poner("CP", cp->text().trimmed());
        poner("idprovincia", dato(*provincia));
        poner("idpais", dato(*pais));
        poner("idestatus", dato(*estatus));
        poner("Email", email->text().trimmed());
        poner("referente", referente->text().trimmed());
        poner("Notas", notas->toPlainText().trimmed());
    };

    if (esNuevo) {
        // The number, the row, its perinatal row and the history counter are one write: a failure
        // leaves the window new and no number used up.
        const std::int32_t nrohc = altapaciente(columnas);
        HC->setText(QString::number(nrohc));
        core::pacienteguardado = 1;
        activar();
        core::pacientenuevo = 0;
        return;
    }
    Registros fila(core::conexion, QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = %1").arg(propio));
    fila.moverUltimo();
    columnas(fila);
    fila.actualizar();
}

} // namespace patients
