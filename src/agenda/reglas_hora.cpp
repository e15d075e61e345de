#include "agenda/reglas_hora.h"

#include "agenda/agendas.h"
#include "platform/dialogos.h"

namespace agenda {

namespace dialogos = platform::dialogos;

namespace {

void rechazo(const QString& texto, const QString& titulo) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico, titulo);
}

} // namespace

bool diaYHoraDePlantilla(agendas& dia, const QDate& fecha, std::int32_t doctor, const QString& horaMinuto) {
    dia.horariosparaturnillos(fecha, doctor);
    if (dia.dianolaborable(fecha, doctor) != 0) {
        rechazo(QStringLiteral("La fecha seleccionada NO corresponde a un día laborable."),
                QStringLiteral("Aviso..."));
        return false;
    }
    if (dia.PermitirSoloSobreturnosHoraPlantilla(fecha, doctor) != 0) {
        const QString buscada = horaMinuto.trimmed();
        bool hallada = false;
        for (const QString& h : agendas::horasturnos)
            if (h.trimmed() == buscada) hallada = true;
        if (!hallada) {
            rechazo(
                QStringLiteral("La hora seleccionada NO corresponde a un horario de la plantilla de turnos."),
                QStringLiteral("Aviso..."));
            return false;
        }
    }
    return true;
}

Limite pasarlimite(const QDateTime& momento, bool conDerecho, const QString& sinDerecho) {
    const QString atencion = QStringLiteral("Atención...");
    if (!conDerecho) {
        rechazo(sinDerecho, atencion);
        return Limite::Rechazado;
    }
    if (dialogos::mensaje(
            QStringLiteral("Se llegó al límite de sobreturnos. ¿Desea continuar con la asignación "
                           "del turno de todos modos?"),
            dialogos::Botones::SiNo, dialogos::Icono::Exclamacion, atencion, 2) == dialogos::Respuesta::Si)
        return Limite::Pasado;
    rechazo(QStringLiteral("El turno ") + momento.toString(QStringLiteral("dd/MM/yyyy HH:mm")) +
                QStringLiteral(" NO fue asignado."),
            atencion);
    return Limite::Rechazado;
}

Limite limitesobreturnos(agendas& dia, const QDateTime& momento, std::int32_t doctor, std::int32_t idturno,
                         bool conDerecho, const QString& sinDerecho) {
    if (dia.permitirsobreturno(momento, doctor, idturno) != 0) return Limite::Libre;
    return pasarlimite(momento, conDerecho, sinDerecho);
}

void elegirnumero(platform::controles::Combo& lista, int valor) {
    for (int i = 0; i < lista.cantidad(); ++i)
        if (lista.texto(i).trimmed().toInt() == valor) {
            lista.asignarIndice(i);
            return;
        }
}

} // namespace agenda
