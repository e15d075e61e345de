#include "core/config_consultas.h"

#include "core/globales.h"
#include "platform/db/registros.h"
#include "platform/error.h"

#include <QRegularExpression>

namespace core {

namespace {

using platform::db::Registros;
using platform::db::Valor;

constexpr long kErrorUsoNulo = 94;

Valor leerConfigConsulta(const QString& columna) {
    Registros rs(conexion, QStringLiteral("SELECT * FROM [Config]"));
    rs.moverUltimo();
    return rs.valor(columna);
}

bool vacio(const Valor& valor) {
    return valor.esNulo() || valor.aTexto().isEmpty();
}

QString textoODefecto(const QString& columna, const QString& predeterminado) {
    const Valor valor = leerConfigConsulta(columna);
    return vacio(valor) ? predeterminado : valor.aTexto().trimmed();
}

// The number at the start of the text, as the counter has always been read: leading blanks
// skipped, reading stops at the first character that cannot continue it, none reads as 0.
qlonglong numeroInicial(const QString& texto) {
    static const QRegularExpression numero(QStringLiteral("^\\s*([+-]?\\d+)"));
    const auto encontrado = numero.match(texto);
    return encontrado.hasMatch() ? encontrado.captured(1).toLongLong() : 0;
}

QString numeroHistoria(const Valor& prefijo, const Valor& contador) {
    QString resultado = vacio(prefijo) ? QString() : prefijo.aTexto().trimmed();
    if (vacio(contador)) return resultado;
    const QString numero = contador.aTexto().trimmed();
    bool esNumero = false;
    const qlonglong valor = numero.toLongLong(&esNumero);
    return resultado + (esNumero ? QStringLiteral("%1").arg(valor, 6, 10, QLatin1Char('0')) : numero);
}

} // namespace

QString tituloid() {
    return textoODefecto(QStringLiteral("reemplazoid"), QStringLiteral("Nº ID"));
}

QString leertitulomatricula() {
    return textoODefecto(QStringLiteral("titulomatricula"), QStringLiteral("Matrícula"));
}

QString proximonumerohc() {
    Registros rs(conexion, QStringLiteral("SELECT * FROM [Config]"));
    rs.moverUltimo();
    return numeroHistoria(rs.valor(QStringLiteral("prefijohc")), rs.valor(QStringLiteral("numerohc")));
}

// Compare-and-set: the counter moves only from the value this call read, so of two workstations
// that read the same value one wins and the other reads again.
QString tomarnumerohc(platform::db::Conexion& cn) {
    for (;;) {
        Registros rs(cn, QStringLiteral("SELECT prefijohc, numerohc FROM [Config]"));
        rs.moverUltimo();
        const Valor contador = rs.valor(QStringLiteral("numerohc"));
        const QString tomado = numeroHistoria(rs.valor(QStringLiteral("prefijohc")), contador);
        if (vacio(contador)) return tomado;
        const QString siguiente = QString::number(numeroInicial(contador.aTexto()) + 1);
        const long long cambiadas =
            cn.ejecutar(QStringLiteral("UPDATE [Config] SET numerohc = ? WHERE numerohc = ?"),
                        {siguiente, contador.aTexto()});
        if (cambiadas > 0) return tomado;
    }
}

QString tomarnumerohc() {
    return tomarnumerohc(conexion);
}

void incrementarnumerohc() {
    tomarnumerohc();
}

std::int16_t leerunidadtalla() {
    const Valor valor = leerConfigConsulta(QStringLiteral("unidadtalla"));
    return valor.esNumero() ? static_cast<std::int16_t>(valor.aEntero()) : 0;
}

bool permitepuntos() {
    const Valor valor = leerConfigConsulta(QStringLiteral("forzarnopuntos"));
    return !(valor.esNumero() && valor.aDoble() == 1);
}

bool leerforzarsucursalcaja() {
    const Valor valor = leerConfigConsulta(QStringLiteral("forzarsucursalcaja"));
    if (valor.esNulo()) throw platform::Error(kErrorUsoNulo, QStringLiteral("Uso no válido de Null"));
    return valor.aBooleano();
}

bool validarrut(const QString& documento) {
    static const QString pesos = QStringLiteral("32765432");
    const QString tecleado = documento.right(1).toLower();
    QString cuerpo = QStringLiteral("0000") + documento;
    cuerpo.remove(u'.');
    if (const qsizetype guion = cuerpo.indexOf(u'-'); guion >= 0) cuerpo.truncate(guion);
    cuerpo = cuerpo.right(8);
    int suma = 0;
    for (qsizetype i = 0; i < cuerpo.size(); ++i)
        if (cuerpo[i].isDigit()) suma += cuerpo[i].digitValue() * pesos[i].digitValue();
    const int resto = 11 - suma % 11;
    const QString esperado = resto == 11   ? QStringLiteral("0")
                             : resto == 10 ? QStringLiteral("k")
                                           : QString::number(resto);
    return esperado == tecleado;
}

} // namespace core
