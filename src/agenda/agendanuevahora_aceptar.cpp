// The chooser's accept: the chosen mode checked against the professional's schedule and turned into
// the booking dialog's appointment lines; the interleaved list's "Agregar" and "Quitar".

#include "agenda/agendanuevahora.h"
#include "agenda/agendanuevoturno.h"
#include "agenda/agendas.h"
#include "agenda/turnos_sentencias.h"
#include "core/fechas.h"
#include "core/ubicacion.h"
#include "platform/dialogos.h"
#include "platform/error.h"

namespace agenda {

namespace {

using platform::dialogos::Botones;
using platform::dialogos::Icono;

const QString kAvisoNuevaHora = QStringLiteral("Aviso...");
const QString kNoLaborable = QStringLiteral("La fecha seleccionada NO corresponde a un día laborable.");
const QString kFueraDePlantilla =
    QStringLiteral("La hora seleccionada NO corresponde a un horario de la plantilla de turnos.");
// The last day the stored dates can hold.
const QDate kUltimoDia(9999, 12, 31);
// The days of a "Hasta:" period are counted in 16 bits.
constexpr qint64 kMaximoDias = 32767;
// A "Durante:" period looks this many days past its first one.
constexpr int kDiasBuscados = 1500;

void avisar(const QString& texto, const QString& titulo = kAvisoNuevaHora) {
    platform::dialogos::mensaje(texto, Botones::Aceptar, Icono::Critico, titulo);
}

[[noreturn]] void desbordamiento() {
    throw platform::Error(6, QStringLiteral("Desbordamiento"));
}

QDateTime mas(const QDateTime& momento, int minutos) {
    const QDateTime siguiente = momento.addSecs(60LL * minutos);
    if (siguiente.date() > kUltimoDia) desbordamiento();
    return siguiente;
}

QTime horaElegida(const platform::controles::Combo& hora, const platform::controles::Combo& minuto) {
    return QTime::fromString(hora.texto() + u':' + minuto.texto(), QStringLiteral("HH:mm"));
}

QString lineaDe(const QDateTime& momento) {
    return momento.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a las ") +
           momento.toString(QStringLiteral("HH:mm"));
}

// The day test: false for a non-working day or one without slots. It leaves the day's schedule in
// the day view's values for the tests that follow.
bool laborable(agendas& v, const QDate& dia, std::int32_t doctor) {
    v.horariosparaturnillos(dia, doctor);
    return v.dianolaborable(dia, doctor) == 0;
}

// After the day test of `dia`: a template that takes only its slot times takes `hora` only at one.
bool horaDePlantilla(agendas& v, const QDate& dia, const QTime& hora, std::int32_t doctor) {
    if (v.PermitirSoloSobreturnosHoraPlantilla(dia, doctor) == 0) return true;
    const QString texto = hora.toString(QStringLiteral("HH:mm"));
    for (const QString& turno : std::as_const(agendas::horasturnos))
        if (turno.trimmed() == texto) return true;
    return false;
}

bool dentro(const std::optional<QTime>& desde, const std::optional<QTime>& hasta, const QTime& hora) {
    return desde && hasta && hora >= *desde && hora <= *hasta;
}

} // namespace

bool agendanuevahora::validar() {
    agendas& v = core::ventana<agendas>();
    const std::int32_t doctor = profesional();
    const auto fechaValida = [](QLineEdit* campo, const QString& vacia, const QString& invalida) {
        if (campo->text().trimmed().isEmpty()) {
            avisar(vacia);
            campo->setFocus();
            return false;
        }
        if (core::validarfecha(campo->text(), invalida + u'\r') == 1) {
            campo->setFocus();
            return false;
        }
        return true;
    };
    switch (modo_) {
    case 0: {
        if (!fechaValida(diaunico, QStringLiteral("Debe ingresar la Fecha del Turno."),
                         QStringLiteral("ERROR en la Fecha del Turno.")))
            return false;
        const QDate dia = core::textoafecha(diaunico->text());
        if (!laborable(v, dia, doctor)) {
            avisar(kNoLaborable);
            return false;
        }
        if (!horaDePlantilla(v, dia, horaElegida(*horaunico, *minutounico), doctor)) {
            avisar(kFueraDePlantilla);
            return false;
        }
        return true;
    }
    case 1:
        if (listaturnosintercalados->cantidad() == 0) {
            avisar(QStringLiteral("Debe seleccionar la fecha y hora de al menos un turno."),
                   QStringLiteral("ERROR..."));
            return false;
        }
        return true;
    default:
        if (!fechaValida(desde, QStringLiteral("Debe ingresar la Fecha Inicial del Turno."),
                         QStringLiteral("ERROR en la Fecha Inicial del Turno.")) ||
            !fechaValida(hasta, QStringLiteral("Debe ingresar la Fecha Final del Turno."),
                         QStringLiteral("ERROR en la Fecha Final del Turno.")))
            return false;
        if (hasta1->isChecked() && core::textoafecha(hasta->text()) < core::textoafecha(desde->text())) {
            avisar(QStringLiteral("La Fecha Final del Turno no puede ser anterior a la Fecha Inicial."));
            hasta->setFocus();
            return false;
        }
        return true;
    }
}

std::vector<QDateTime> agendanuevahora::expandir() {
    std::vector<QDateTime> tiempos;
    if (modo_ == 0) {
        tiempos.emplace_back(core::textoafecha(diaunico->text()), horaElegida(*horaunico, *minutounico));
        return tiempos;
    }
    if (modo_ == 1) {
        for (int i = 0; i < listaturnosintercalados->cantidad(); ++i) {
            const QString linea = listaturnosintercalados->texto(i);
            const QDateTime momento = QDateTime::fromString(linea.left(10) + u' ' + linea.right(5),
                                                            QStringLiteral("dd/MM/yyyy HH:mm"));
            if (!momento.isValid()) throw platform::Error(13, QStringLiteral("No coinciden los tipos"));
            tiempos.push_back(momento);
        }
        return tiempos;
    }
    agendas& v = core::ventana<agendas>();
    const std::int32_t doctor = profesional();
    const QTime hora = horaElegida(*this->hora, *minu);
    const auto aceptado = [&](const QDate& dia) {
        if (!laborable(v, dia, doctor)) return false;
        if (!diasperiodo[dia.dayOfWeek() % 7 + 1]->isChecked()) return false;
        if (soloasignar->isChecked()) {
            if (!dentro(agendas::mananadesde, agendas::mananahasta, hora) &&
                !dentro(agendas::tardedesde, agendas::tardehasta, hora))
                return false;
            if (turnos::bloqueado(QDateTime(dia, hora), doctor)) return false;
        }
        return horaDePlantilla(v, dia, hora, doctor);
    };
    const QDate inicio = core::textoafecha(desde->text());
    if (hasta1->isChecked()) {
        const qint64 dias = inicio.daysTo(core::textoafecha(hasta->text())) + 1;
        if (dias > kMaximoDias) desbordamiento();
        for (qint64 k = 0; k < dias; ++k)
            if (const QDate dia = inicio.addDays(k); aceptado(dia)) tiempos.emplace_back(dia, hora);
        return tiempos;
    }
    const int buscados = diasconsecutivos->indice() + 1;
    for (int k = 0; k <= kDiasBuscados && static_cast<int>(tiempos.size()) < buscados; ++k) {
        const QDate dia = inicio.addDays(k);
        if (dia > kUltimoDia) desbordamiento();
        if (aceptado(dia)) tiempos.emplace_back(dia, hora);
    }
    return tiempos;
}

void agendanuevahora::guardar_Click() {
    if (!validar()) return;
    core::PunteroOcupado ocupado;
    const std::vector<QDateTime> tiempos = expandir();
    agendas& v = core::ventana<agendas>();
    const std::int32_t doctor = profesional();
    const int veces = std::max(repetir->indice(), 0) + 1;
    // Written to the booking dialog only once every line is made, so that a failure leaves its list
    // as it was.
    QStringList lineas;
    for (QDateTime t : tiempos)
        for (int k = 0; k < veces; ++k) {
            if (!laborable(v, t.date(), doctor)) continue;
            lineas << lineaDe(t);
            if (k + 1 < veces) t = mas(t, agendas::duracionturno);
        }
    if (auto* turno = core::cargada<agendanuevoturno>()) {
        turno->listaturnos->limpiar();
        for (const QString& linea : std::as_const(lineas))
            turno->listaturnos->agregar(linea);
    }
    descargar();
}

void agendanuevahora::agregar_Click() {
    const QDate dia = QDate::fromString(fechaactiva->text(), QStringLiteral("dd/MM/yyyy"));
    if (!dia.isValid()) return;
    agendas& v = core::ventana<agendas>();
    const std::int32_t doctor = profesional();
    if (!laborable(v, dia, doctor)) {
        avisar(kNoLaborable);
        return;
    }
    if (!horaDePlantilla(v, dia, horaElegida(*horainter, *minuinter), doctor)) {
        avisar(kFueraDePlantilla);
        return;
    }
    listaturnosintercalados->agregar(fechaactiva->text() + QStringLiteral(" a las ") + horainter->texto() +
                                     u':' + minuinter->texto());
    listaturnosintercalados->asignarIndice(listaturnosintercalados->cantidad() - 1);
}

void agendanuevahora::quitar_Click() {
    const int elegida = listaturnosintercalados->indice();
    if (elegida >= 0) listaturnosintercalados->quitar(elegida);
}

void agendanuevahora::cancelar_Click() {
    descargar();
}

} // namespace agenda
