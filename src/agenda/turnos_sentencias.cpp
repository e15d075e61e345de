#include "agenda/turnos_sentencias.h"

#include "core/globales.h"

#include <QTime>

namespace agenda::turnos {

namespace {

bool servidor() {
    return core::dialectosql == 1;
}

QString diaConHora(const QDate& dia, const char* hora) {
    const QString h = QString::fromLatin1(hora);
    return servidor() ? u'\'' + dia.toString(QStringLiteral("yyyyMMdd")) + u' ' + h + u'\''
                      : u'#' + dia.toString(QStringLiteral("MM/dd/yyyy")) + u' ' + h + u'#';
}

} // namespace

void verCambiosDeOtros() {
    core::conexion.ejecutar(kSinFilas);
}

QString minuto(const QDateTime& momento) {
    return servidor() ? momento.toString(QStringLiteral("''yyyyMMdd HH:mm''"))
                      : momento.toString(QStringLiteral("#MM/dd/yyyy HH:mm#"));
}

QString inicioDia(const QDate& dia) {
    return diaConHora(dia, "00:00:00");
}

QString finDia(const QDate& dia) {
    return diaConHora(dia, "23:59:59");
}

QString fecha(const QDate& dia) {
    return servidor() ? dia.toString(QStringLiteral("''yyyyMMdd''"))
                      : dia.toString(QStringLiteral("#MM/dd/yyyy#"));
}

QString periodo(const QDate& desde, const QDate& hasta) {
    return QStringLiteral("(Fecha >= ") + inicioDia(desde) + QStringLiteral(" and Fecha <= ") +
           finDia(hasta) + u')';
}

QString deProfesional(const QDate& desde, const QDate& hasta, std::int32_t doctor) {
    return periodo(desde, hasta) + QStringLiteral(" And Doctor = ") + QString::number(doctor) +
           QStringLiteral(" ORDER BY id");
}

QString plantillaVigente(const QDate& dia) {
    const QString d = fecha(dia);
    return QStringLiteral("fechadesde <= ") + d + QStringLiteral(" and fechahasta >= ") + d;
}

QString noLaborable(const QDate& dia) {
    return QStringLiteral("(dia = %1 Or dia = 0) and (mes = %2 Or mes = 0) and (anio = %3 Or anio = 0)")
        .arg(dia.day())
        .arg(dia.month())
        .arg(dia.year());
}

QString banderaPuesta(const QString& columna) {
    return QStringLiteral("[Agenda Turnos].") + columna + QStringLiteral(" <> 0");
}

QString banderaSinPoner(const QString& columna) {
    const QString c = QStringLiteral("[Agenda Turnos].") + columna;
    return servidor() ? u'(' + c + QStringLiteral(" = 0 or ") + c + QStringLiteral(" is null)")
                      : u'(' + c + QStringLiteral(" = 0 or isnull(") + c + QStringLiteral(") <> 0)");
}

bool puesta(const platform::db::Valor& bandera) {
    return !bandera.esNulo() && bandera.esNumero() && bandera.aDoble() != 0;
}

platform::db::Valor valorFecha(const QDateTime& momento) {
    return QDateTime(momento.date(), QTime(momento.time().hour(), momento.time().minute()));
}

platform::db::Registros nuevo() {
    platform::db::Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Agenda Turnos] WHERE id = 0"));
    rs.agregarNuevo();
    return rs;
}

platform::db::Registros leer(std::int32_t id) {
    return platform::db::Registros(
        core::conexion, QStringLiteral("SELECT * FROM [Agenda Turnos] WHERE id = ") + QString::number(id));
}

void eliminar(std::int32_t id) {
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos] WHERE id = ") + QString::number(id));
}

bool bloqueado(const QDateTime& momento, std::int32_t doctor) {
    const platform::db::Registros rs(
        core::conexion, QStringLiteral("SELECT id FROM [Agenda Turnos] WHERE Fecha = ") + minuto(momento) +
                            QStringLiteral(" and NroHC = -111 and Doctor = ") + QString::number(doctor));
    return rs.cantidad() > 0;
}

platform::db::Registros pendientes(std::int32_t nrohc, const QDateTime& ahora) {
    return platform::db::Registros(
        core::conexion, QStringLiteral("SELECT * FROM [Agenda Turnos] WHERE NroHC = ") +
                            QString::number(nrohc) + QStringLiteral(" AND Fecha > ") + minuto(ahora) +
                            QStringLiteral(" AND ") + banderaSinPoner(QStringLiteral("Atendido")) +
                            QStringLiteral(" ORDER BY Fecha"));
}

} // namespace agenda::turnos
