// The new-patient form's save: the checks of the layout in use, the document rules and duplicate
// searches of the patient-creation service, the patient created in one transaction, and the
// hand-back to the window that was choosing a patient.

#include "agenda/agendanuevoturno.h"
#include "core/conversiones.h"
#include "core/fechas.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/ventana_trabajo.h"
#include "core/verificacion.h"
#include "icu/utipaciente.h"
#include "patients/altapaciente.h"
#include "patients/elecpaci.h"
#include "patients/nuevopaci.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace patients {

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;

const QDateTime kSinFecha(QDate(9999, 12, 31), QTime(0, 0));

QString recortado(const QLineEdit* caja) {
    return caja->text().trimmed();
}

// Trimmed, in capitals and without line breaks, as names and documents are stored.
QString normalizado(const QLineEdit* caja) {
    return core::quitarsaltos(caja->text().trimmed().toUpper());
}

// Refuses with `mensaje` and puts the focus on `foco` (when given); false so that the caller stops.
bool rechazar(const QString& mensaje, QWidget* foco) {
    dialogos::mensaje(mensaje, dialogos::Botones::Aceptar, dialogos::Icono::Critico,
                      QStringLiteral("Aviso..."));
    if (foco) foco->setFocus();
    return false;
}

bool requerido(const QLineEdit* caja, const QString& mensaje, QWidget* foco) {
    return !recortado(caja).isEmpty() || rechazar(mensaje, foco);
}

const QString kApellido = QStringLiteral("Debe ingresar el Apellido del Paciente");
const QString kNombre = QStringLiteral("Debe ingresar el Nombre del Paciente");
const QString kDocumento = QStringLiteral("Debe ingresar el Documento de Identidad del Paciente");
const QString kTelefono = QStringLiteral("Debe ingresar el Teléfono del Paciente");
const QString kCobertura = QStringLiteral("Debe seleccionar la Cobertura Médica del Paciente");
const QString kAfiliado = QStringLiteral("Debe ingresar el Nº de Afiliado del Paciente");
const QString kDireccion = QStringLiteral("Debe ingresar la Dirección del Paciente");
const QString kEmail = QStringLiteral("Debe ingresar el Email del Paciente");

} // namespace

bool nuevopaci::verificarreducido(const ReglasPaciente& reglas) {
    if (!requerido(apellidor, kApellido, apellidor) || !requerido(nombresr, kNombre, nombresr)) return false;
    fecnac->setText(QStringLiteral("31/12/9999"));
    if (!reglas.forzarguardarpaci) return true;
    if (!requerido(dnir, kDocumento, dnir)) return false;
    if (recortado(telcelr).isEmpty() && recortado(telr).isEmpty()) return rechazar(kTelefono, telcelr);
    if (coberturar->indice() <= 0) return rechazar(kCobertura, coberturar);
    return requerido(nroosr, kAfiliado, nroosr) && requerido(domicilior, kDireccion, domicilior) &&
           requerido(emailr, kEmail, emailr);
}

bool nuevopaci::verificaramplio(const ReglasPaciente& reglas) {
    if (!requerido(apellido, kApellido, apellido) || !requerido(nombres, kNombre, nombres)) return false;
    if (!recortado(fecnac).isEmpty()) {
        if (core::validarfecha(recortado(fecnac), QStringLiteral("ERROR en la Fecha de Nacimiento\n")) != 0) {
            fecnac->setFocus();
            return false;
        }
    } else if (reglas.forzarguardarpaci) {
        return rechazar(QStringLiteral("Debe ingresar la Fecha de Nacimiento del Paciente"), fecnac);
    } else {
        fecnac->setText(QStringLiteral("31/12/9999"));
    }
    if (sexo->indice() < 0) return rechazar(QStringLiteral("Debe indicar el Sexo del Paciente"), sexo);
    if (!reglas.forzarguardarpaci) return true;
    if (!requerido(dni, kDocumento, dni)) return false;
    if (recortado(telcel).isEmpty() && recortado(tel).isEmpty()) return rechazar(kTelefono, telcel);
    if (!requerido(domicilio, kDireccion, domicilio) || !requerido(email, kEmail, email)) return false;
    if (!sicober->isChecked() && !nocober->isChecked())
        return rechazar(QStringLiteral("Debe indicar si el Paciente tiene Cobertura Médica"), nullptr);
    if (!sicober->isChecked()) return true;
    if (cobertura->indice() <= 0) return rechazar(kCobertura, cobertura);
    return requerido(nroos, kAfiliado, nroos);
}

void nuevopaci::guardar_Click() {
    if (!core::verificarbase()) return;
    const ReglasPaciente reglas = leerreglaspaciente();
    const bool nuidhc = core::numeroConfig("nuidhc") != 0;
    const bool reducido = opcionredu->isChecked();
    if (!(reducido ? verificarreducido(reglas) : verificaramplio(reglas))) return;

    QLineEdit* documento = reducido ? dnir : dni;
    const QCheckBox* sinverificar = reducido ? noverifr : noverif;
    if (reglas.forzarguion && !sinverificar->isChecked()) {
        documento->setText(limpiardocumento(documento->text()));
        const QString falla = fallodocumento(documento->text(), true);
        if (!falla.isEmpty()) return (void)rechazar(falla, documento);
    }
    if (reglas.forzarnopuntos && tienepuntos(documento->text()))
        return (void)rechazar(kMensajePuntos, documento);

    QLineEdit* cajaApellido = reducido ? apellidor : apellido;
    QLineEdit* cajaNombres = reducido ? nombresr : nombres;
    if (existenombre(normalizado(cajaApellido), normalizado(cajaNombres)) &&
        dialogos::mensaje(kPreguntaMismoNombre, dialogos::Botones::SiNo, dialogos::Icono::Informacion,
                          QStringLiteral("Atención...")) != dialogos::Respuesta::Si)
        return;
    if (!reducido && !recortado(numehistoria).isEmpty() &&
        existenumerohistoria(recortado(numehistoria).toUpper()))
        return (void)rechazar(kMensajeHistoriaRepetida, numehistoria);
    if (!recortado(documento).isEmpty() && existedocumento(recortado(documento).toUpper()))
        return (void)rechazar(kMensajeDocumentoRepetido, documento);

    core::PunteroOcupado ocupado;
    QString historia = recortado(numehistoria);
    const std::int32_t nrohc = altapaciente([&](Registros& fila, const QString& numerotomado) {
        const auto texto = [&fila](const char* columna, const QString& valor) {
            fila.asignar(QString::fromUtf8(columna), valor);
        };
        if (reducido) {
            // The number this save took, so that two front desks never share one.
            historia = numerotomado;
            texto("numehistoria", historia);
            texto("Apellido", normalizado(apellidor));
            texto("Nombres", normalizado(nombresr));
            texto("DNI", normalizado(dnir));
            texto("TelCelular", core::quitarsaltos(recortado(telcelr)));
            texto("Tel", recortado(telr));
            if (coberturar->indice() > 0) {
                fila.asignar(QStringLiteral("cobertura"), 1);
                fila.asignar(QStringLiteral("idcobertura"), coberturar->datoItem(coberturar->indice()));
                fila.asignar(QStringLiteral("idplan"),
                             planesr->indice() >= 0 ? planesr->datoItem(planesr->indice()) : 0);
            }
            fila.asignar(QStringLiteral("pagaiva"), pagaivar->isChecked() ? 1 : 0);
            fila.asignar(QStringLiteral("convenio"), convenior->isChecked() ? 1 : 0);
            texto("NroOS", recortado(nroosr));
            texto("Domicilio", recortado(domicilior));
            texto("Email", recortado(emailr));
            fila.asignar(QStringLiteral("FeNac"), kSinFecha);
        } else {
            texto("numehistoria", historia);
            texto("Apellido", normalizado(apellido));
            texto("apellido2", normalizado(apellido2));
            texto("Nombres", normalizado(nombres));
            texto("DNI", normalizado(dni));
            fila.asignar(QStringLiteral("sexo"), sexo->indice());
            texto("TelCelular", core::quitarsaltos(recortado(telcel)));
            texto("Tel", recortado(tel));
            if (sicober->isChecked()) {
                fila.asignar(QStringLiteral("cobertura"), 1);
                fila.asignar(QStringLiteral("idcobertura"),
                             cobertura->indice() >= 0 ? cobertura->datoItem(cobertura->indice()) : -1);
                fila.asignar(QStringLiteral("idplan"),
                             planes->indice() >= 0 ? planes->datoItem(planes->indice()) : 0);
            } else if (nocober->isChecked()) {
                fila.asignar(QStringLiteral("cobertura"), 2);
                fila.asignar(QStringLiteral("idcobertura"), -1);
                fila.asignar(QStringLiteral("idplan"), 0);
            }
            fila.asignar(QStringLiteral("pagaiva"), pagaiva->isChecked() ? 1 : 0);
            fila.asignar(QStringLiteral("convenio"), convenio->isChecked() ? 1 : 0);
            texto("NroOS", recortado(nroos));
            texto("Domicilio", recortado(domicilio));
            texto("Email", recortado(email));
            const QDate nacimiento = core::textoafecha(recortado(fecnac));
            fila.asignar(QStringLiteral("FeNac"),
                         nacimiento.isValid() ? QDateTime(nacimiento, QTime(0, 0)) : kSinFecha);
        }
        fila.asignar(QStringLiteral("pacienteinactivo"), 0);
    });

    const QString clave = QString::number(nrohc);
    const QString mostrado = nuidhc ? historia : clave;
    const QString nombre = normalizado(cajaApellido) + QStringLiteral(", ") + normalizado(cajaNombres);
    const QString doc = recortado(documento).toUpper();
    if (elecpaci::modoelecpaci == 2) {
        auto& turno = core::ventana<agenda::agendanuevoturno>();
        turno.nrohc->setText(mostrado);
        turno.nrohc->Tag = clave;
        turno.nompaci->setText(nombre);
        turno.dnipaci->setText(doc);
    } else if (elecpaci::modoelecpaci == 5) {
        auto& cama = core::ventana<icu::utipaciente>();
        cama.nrohc->setText(mostrado);
        cama.nrohc->Tag = clave;
        cama.nompaci->setText(nombre);
        cama.dnipaci->setText(doc);
    }
    descargar();
    core::descargarVentanas<elecpaci>();
}

} // namespace patients
