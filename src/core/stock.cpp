#include "core/stock.h"

#include "core/globales.h"
#include "platform/db/registros.h"

namespace core {

namespace {

using platform::db::Registros;

// Lowers the article's stock for the professional by the practice's use; the message, if any.
QString usarstock(const QString& articulo, double cantidad, std::int32_t medico) {
    Registros stock(conexion, QStringLiteral("SELECT * FROM [Lista Stock] WHERE codigo = ? AND doctorid = ?"),
                    {articulo, medico});
    if (stock.fin()) return {};
    const double existente = stock.valor("existente").aDoble();
    const auto id = stock.valor("id").aEntero();
    stock.cerrar();
    if (existente == 0)
        return QStringLiteral("No Hay unidades existentes del Artículo ") + articulo +
               QStringLiteral(" que necesita la Prestación, igualmente quedará registrada la operación.");
    // Relative to the stored value, so that two workstations using the article both count.
    const QString nuevo = dialectosql == 1
                              ? QStringLiteral("CASE WHEN existente > ? THEN existente - ? ELSE 0 END")
                              : QStringLiteral("iif(existente > ?, existente - ?, 0)");
    conexion.ejecutar(QStringLiteral("UPDATE [Lista Stock] SET existente = ") + nuevo +
                          QStringLiteral(" WHERE id = ?"),
                      {cantidad, cantidad, static_cast<std::int32_t>(id)});
    if (cantidad > existente)
        return QStringLiteral("Las unidades existentes del Artículo ") + articulo +
               QStringLiteral(
                   " no alcanzan la cantidad necesaria que necesita la Prestación, igualmente quedará "
                   "registrada la operación.");
    return {};
}

} // namespace

std::vector<QString> descontarstock(const QString& codigo, std::int32_t medico) {
    std::vector<QString> avisos;
    Registros usos(conexion, QStringLiteral("SELECT * FROM [Lista Usos] WHERE nomencla = ? ORDER BY id"),
                   {codigo});
    for (; !usos.fin(); usos.moverSiguiente()) {
        const QString aviso =
            usarstock(usos.valor("producto").aTexto().trimmed(), usos.valor("cantidad").aDoble(), medico);
        if (!aviso.isEmpty()) avisos.push_back(aviso);
    }
    return avisos;
}

} // namespace core
