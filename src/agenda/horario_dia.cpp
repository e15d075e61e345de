#include "agenda/horario_dia.h"

#include "core/globales.h"
#include "platform/error.h"

#include <array>

namespace agenda {

namespace {

constexpr std::array<const char*, 7> kPrefijos = {"Do", "Lu", "Ma", "Mi", "Ju", "Vi", "Sa"};
constexpr int kMinutosDia = 24 * 60;

} // namespace

QString textoMinuto(int minuto) {
    return QStringLiteral("%1:%2")
        .arg(minuto / 60, 2, 10, QLatin1Char('0'))
        .arg(minuto % 60, 2, 10, QLatin1Char('0'));
}

int minutoDe(const QTime& hora) {
    return hora.hour() * 60 + hora.minute();
}

std::optional<QTime> horaDe(const platform::db::Valor& valor) {
    using platform::db::TipoValor;
    if (valor.tipo() == TipoValor::FechaHora) {
        const platform::db::FechaReloj f = valor.aFechaReloj();
        if (!f.dia.isValid()) return std::nullopt;
        return QTime::fromMSecsSinceStartOfDay(f.ms % (kMinutosDia * 60 * 1000));
    }
    if (valor.tipo() != TipoValor::Texto) return std::nullopt;
    const QString texto = valor.aTexto().trimmed();
    if (const auto f = platform::db::fechaIso(texto.toStdString()))
        return QTime::fromMSecsSinceStartOfDay(f->ms);
    for (const char* patron : {"H:mm:ss", "H:mm"})
        if (const QTime hora = QTime::fromString(texto, QString::fromLatin1(patron)); hora.isValid())
            return hora;
    return std::nullopt;
}

std::vector<int> turnosDeVentana(const std::optional<QTime>& desde, const std::optional<QTime>& hasta,
                                 int duracion) {
    std::vector<int> minutos;
    if (!desde || !hasta) return minutos;
    if (duracion <= 0) duracion = kDuracionPorOmision;
    // Both ends lie within one day, so the walk ends after at most a day's minutes.
    const int fin = minutoDe(*hasta);
    for (int m = minutoDe(*desde); fin - m > 0; m += duracion)
        minutos.push_back(m);
    return minutos;
}

HorarioDia horarioDe(const platform::db::Registros* plantilla, const QDate& fecha) {
    HorarioDia h;
    if (!plantilla || plantilla->fin()) return h;
    const int dia = fecha.dayOfWeek() % 7; // 0 Sunday
    const platform::db::Valor& duracion = plantilla->valor(QStringLiteral("durtur%1").arg(dia + 1));
    h.duracion = duracion.esNumero() ? static_cast<int>(duracion.aEntero()) : 0;
    if (h.duracion <= 0) h.duracion = kDuracionPorOmision;
    const QString prefijo = QString::fromLatin1(kPrefijos[dia]);
    h.mananadesde = horaDe(plantilla->valor(prefijo + QStringLiteral("MaDesde")));
    h.mananahasta = horaDe(plantilla->valor(prefijo + QStringLiteral("MaHasta")));
    h.tardedesde = horaDe(plantilla->valor(prefijo + QStringLiteral("TaDesde")));
    h.tardehasta = horaDe(plantilla->valor(prefijo + QStringLiteral("TaHasta")));
    h.minutos = turnosDeVentana(h.mananadesde, h.mananahasta, h.duracion);
    const std::vector<int> tarde = turnosDeVentana(h.tardedesde, h.tardehasta, h.duracion);
    h.minutos.insert(h.minutos.end(), tarde.begin(), tarde.end());
    return h;
}

std::int16_t numeroPlantilla(const platform::db::Registros& plantilla, const char* columna,
                             std::int16_t porOmision) {
    if (plantilla.fin()) return porOmision;
    const platform::db::Valor& valor = plantilla.valor(columna);
    if (valor.esNulo()) throw platform::Error(94, QStringLiteral("Uso no válido de Null"));
    return static_cast<std::int16_t>(valor.aEntero());
}

std::int16_t banderaPlantilla(const platform::db::Registros& plantilla, const char* columna) {
    if (plantilla.fin()) return 0;
    const platform::db::Valor& valor = plantilla.valor(columna);
    return !valor.esNulo() && valor.esNumero() && valor.aEntero() == core::valorverdadero ? -1 : 0;
}

} // namespace agenda
