#include "core/busqueda.h"

#include "core/globales.h"
#include "platform/controles/lista.h"
#include "platform/db/formato_vb.h"
#include "platform/db/registros.h"
#include "platform/db/texto_sql.h"

#include <QLocale>
#include <functional>

namespace core {

namespace {

constexpr char16_t kRetroceso = 8;

bool aceptada(char16_t tecla) {
    static const std::u16string otras = u" (),-.ñÑáéíóúÁÉÍÓÚ";
    return (tecla >= u'0' && tecla <= u'9') || (tecla >= u'A' && tecla <= u'Z') ||
           (tecla >= u'a' && tecla <= u'z') || otras.find(tecla) != std::u16string::npos;
}

// The first entry that contains the search text; an empty search text is in every non-empty entry.
int primeraCoincidencia(int cantidad, const std::function<QString(int)>& texto) {
    const QString buscado = textobusquedalista.trimmed();
    for (int i = 0; i < cantidad; ++i) {
        const QString entrada = texto(i);
        if (!entrada.isEmpty() && entrada.contains(buscado, Qt::CaseInsensitive)) return i;
    }
    return -1;
}

template <class ListaOCombo> void buscarEn(char16_t tecla, ListaOCombo& lista, const QDateTime& ahora) {
    const double lectura = ahora.toString(QStringLiteral("yyyyMMddHHmmss")).toDouble();
    if (lectura - horaultimatecla > 1 || tecla == kRetroceso) textobusquedalista.clear();
    horaultimatecla = lectura;
    if (!aceptada(tecla)) return;
    textobusquedalista += QChar(tecla);
    const int encontrada = primeraCoincidencia(lista.cantidad(), [&lista](int i) { return lista.texto(i); });
    if (encontrada >= 0) lista.asignarIndice(encontrada);
}

QString fechaLiteral(const QDateTime& fecha) {
    return dialectosql == 1 ? platform::db::fechaSqlServer(fecha) : platform::db::fechaJet(fecha);
}

QString consultaTurnos(std::int32_t nrohc, std::int32_t profesional, std::int16_t modo,
                       const QDateTime& ahora) {
    QString sql = QStringLiteral("SELECT Fecha, llegado");
    if (profesional <= 0)
        sql += QStringLiteral(", Doctor, (SELECT NomDoc FROM [Lista Doctores] WHERE [Lista Doctores].id = "
                              "[Agenda Turnos].Doctor) AS nomdoctor");
    sql += QStringLiteral(" FROM [Agenda Turnos] WHERE NroHC = ") + QString::number(nrohc);
    if (profesional != 0)
        sql += QStringLiteral(" and Doctor = ") + QString::number(profesional > 0 ? profesional : -1);
    const QDateTime desde = modo == -1 ? ahora.addDays(-60) : ahora;
    const QDateTime hasta(QDate(9999, 12, 31), QTime(23, 59, 59));
    sql += QStringLiteral(" and Fecha >= ") + fechaLiteral(desde) + QStringLiteral(" and Fecha <= ") +
           fechaLiteral(hasta);
    if (modo == 0)
        sql += dialectosql == 1 ? QStringLiteral(" and (Atendido = 0 or Atendido is null)")
                                : QStringLiteral(" and (Atendido = 0 or isnull(Atendido) <> 0)");
    return sql + QStringLiteral(" ORDER BY Fecha");
}

QString estadoTurno(const QDateTime& fecha, const platform::db::Valor& llegado, const QDateTime& ahora) {
    if (fecha >= ahora) return QStringLiteral(" (Pendiente)");
    if (llegado.esNulo()) return {};
    return llegado.esNumero() && llegado.aEntero() == valorverdadero ? QStringLiteral(" (Asistió)")
                                                                     : QStringLiteral(" (Faltó)");
}

QString lineaTurno(const platform::db::Registros& rs, std::int32_t profesional, std::int16_t modo,
                   const QDateTime& ahora) {
    const QDateTime fecha = rs.valor("Fecha").aFecha();
    QString linea = QLocale().dayName(fecha.date().dayOfWeek()).toUpper().trimmed().leftJustified(10);
    linea += platform::db::formatoVb(fecha, QStringLiteral("dd/mm/yyyy")) + QStringLiteral(" a las ") +
             platform::db::formatoVb(fecha, QStringLiteral("hh:nn"));
    if (profesional == 0) {
        const auto medico = rs.valor("nomdoctor");
        if (!medico.esNulo() && !medico.aTexto().isEmpty())
            linea += QStringLiteral(" con ") + medico.aTexto().trimmed();
    }
    if (modo == -1) linea += estadoTurno(fecha, rs.valor("llegado"), ahora);
    return linea;
}

} // namespace

void buscarenlista(char16_t tecla, platform::controles::Lista& lista, const QDateTime& ahora) {
    buscarEn(tecla, lista, ahora);
}

void buscarenlista(char16_t tecla, platform::controles::Combo& lista, const QDateTime& ahora) {
    buscarEn(tecla, lista, ahora);
}

QString listarturnospaciente(std::int32_t nrohc, std::int32_t profesional, std::int16_t modo) {
    return listarturnospaciente(nrohc, profesional, modo, QDateTime::currentDateTime());
}

QString listarturnospaciente(std::int32_t nrohc, std::int32_t profesional, std::int16_t modo,
                             const QDateTime& ahora) {
    platform::db::Registros rs(conexion, consultaTurnos(nrohc, profesional, modo, ahora));
    QStringList lineas;
    for (rs.moverPrimero(); !rs.fin(); rs.moverSiguiente())
        lineas << lineaTurno(rs, profesional, modo, ahora);
    return lineas.join(QStringLiteral("\r\n"));
}

} // namespace core
