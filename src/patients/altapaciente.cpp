#include "patients/altapaciente.h"

#include "core/config_consultas.h"
#include "core/globales.h"
#include "platform/db/registros.h"

namespace patients {

namespace {

using platform::db::Conexion;
using platform::db::Registros;
using platform::db::Valor;

bool activo(const Valor& valor) {
    return !valor.esNulo() && valor.esNumero() && valor.aDoble() == 1;
}

QString sinSaltos(QString texto) {
    texto.remove(u'\n');
    texto.remove(u'\r');
    return texto;
}

bool hayFila(Conexion& cn, const QString& sql, const std::vector<Valor>& valores) {
    Registros rs(cn, sql, valores);
    return rs.cantidad() > 0;
}

QString excluyendo(std::int32_t excluido, std::vector<Valor>& valores) {
    if (excluido == 0) return {};
    valores.emplace_back(excluido);
    return QStringLiteral(" AND NroHC <> ?");
}

// The next patient number: `UltimoPaci` is advanced only from the value just read, so two
// workstations taking at once never get the same one.
std::int32_t tomarnumeropaciente(Conexion& cn) {
    for (;;) {
        Registros rs(cn, QStringLiteral("SELECT UltimoPaci FROM [Config]"));
        rs.moverUltimo();
        const Valor ultimo = rs["UltimoPaci"];
        const std::int32_t siguiente = static_cast<std::int32_t>(ultimo.esNulo() ? 0 : ultimo.aEntero()) + 1;
        const long long cambiadas =
            ultimo.esNulo()
                ? cn.ejecutar(QStringLiteral("UPDATE [Config] SET UltimoPaci = ? WHERE UltimoPaci IS NULL"),
                              {siguiente})
                : cn.ejecutar(QStringLiteral("UPDATE [Config] SET UltimoPaci = ? WHERE UltimoPaci = ?"),
                              {siguiente, ultimo.aEntero()});
        if (cambiadas > 0) return siguiente;
    }
}

} // namespace

ReglasPaciente leerreglaspaciente(Conexion& cn) {
    Registros rs(cn, QStringLiteral("SELECT forzarguardarpaci, forzarguion, forzarnopuntos FROM [Config]"));
    rs.moverUltimo();
    return {activo(rs["forzarguardarpaci"]), activo(rs["forzarguion"]), activo(rs["forzarnopuntos"])};
}

ReglasPaciente leerreglaspaciente() {
    return leerreglaspaciente(core::conexion);
}

QString limpiardocumento(const QString& dni) {
    return sinSaltos(dni.trimmed());
}

QString fallodocumento(const QString& dni, bool forzarguion) {
    const QString documento = limpiardocumento(dni);
    if (!forzarguion || documento.isEmpty()) return {};
    if (documento.size() < 2 || documento.at(documento.size() - 2) != u'-') return kMensajeGuion;
    const qsizetype largo = QString(documento).remove(u'.').size();
    if (largo != 9 && largo != 10) return kMensajeLargo;
    if (!core::validarrut(documento)) return kMensajeDigito;
    return {};
}

bool tienepuntos(const QString& dni) {
    return dni.trimmed().contains(u'.');
}

bool existenombre(Conexion& cn, const QString& apellido, const QString& nombres) {
    const QString mayusculas = cn.dialecto() == platform::db::Dialecto::SqlServer ? QStringLiteral("UPPER")
                                                                                  : QStringLiteral("ucase");
    return hayFila(cn,
                   QStringLiteral("SELECT id FROM [Pacientes] WHERE %1(Apellido) = ? AND %1(Nombres) = ?")
                       .arg(mayusculas),
                   {sinSaltos(apellido.trimmed().toUpper()), sinSaltos(nombres.trimmed().toUpper())});
}

bool existenumerohistoria(Conexion& cn, const QString& numehistoria, std::int32_t excluido) {
    const QString numero = numehistoria.trimmed().toUpper();
    if (numero.isEmpty()) return false;
    std::vector<Valor> valores{numero};
    const QString resto = excluyendo(excluido, valores);
    return hayFila(cn, QStringLiteral("SELECT id FROM [Pacientes] WHERE numehistoria = ?") + resto, valores);
}

bool existedocumento(Conexion& cn, const QString& dni, std::int32_t excluido) {
    const QString documento = dni.trimmed().toUpper();
    if (documento.isEmpty()) return false;
    const QString otro = documento.startsWith(u'0') ? documento.mid(1) : QStringLiteral("0") + documento;
    std::vector<Valor> valores{documento, otro};
    const QString resto = excluyendo(excluido, valores);
    return hayFila(cn, QStringLiteral("SELECT id FROM [Pacientes] WHERE (DNI = ? OR DNI = ?)") + resto,
                   valores);
}

bool existenombre(const QString& apellido, const QString& nombres) {
    return existenombre(core::conexion, apellido, nombres);
}

bool existenumerohistoria(const QString& numehistoria, std::int32_t excluido) {
    return existenumerohistoria(core::conexion, numehistoria, excluido);
}

bool existedocumento(const QString& dni, std::int32_t excluido) {
    return existedocumento(core::conexion, dni, excluido);
}

std::int32_t altapaciente(Conexion& cn,
                          const std::function<void(Registros& fila, const QString& numerohc)>& completar,
                          int semgesta) {
    std::int32_t nrohc = 0;
    platform::db::enTransaccion(cn, [&] {
        nrohc = tomarnumeropaciente(cn);
        const QString numerohc = core::tomarnumerohc(cn);
        Registros fila(cn, QStringLiteral("SELECT * FROM [Pacientes] WHERE id = 0"));
        fila.agregarNuevo();
        fila.asignar(QStringLiteral("NroHC"), nrohc);
        completar(fila, numerohc);
        fila.actualizar();
        Registros perinatal(cn, QStringLiteral("SELECT * FROM [Antecedentes Perinatologicos] WHERE id = 0"));
        perinatal.agregarNuevo();
        perinatal.asignar(QStringLiteral("NroPaci"), nrohc);
        perinatal.asignar(QStringLiteral("semgesta"), semgesta);
        perinatal.actualizar();
    });
    return nrohc;
}

std::int32_t altapaciente(Conexion& cn, const std::function<void(Registros& fila)>& completar, int semgesta) {
    return altapaciente(
        cn, [&completar](Registros& fila, const QString&) { completar(fila); }, semgesta);
}

std::int32_t altapaciente(const std::function<void(Registros& fila)>& completar, int semgesta) {
    return altapaciente(core::conexion, completar, semgesta);
}

std::int32_t altapaciente(const std::function<void(Registros& fila, const QString& numerohc)>& completar,
                          int semgesta) {
    return altapaciente(core::conexion, completar, semgesta);
}

} // namespace patients
