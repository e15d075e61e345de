// The bulk clean-ups of the patients' document and mobile numbers.

#include "config/configuracion.h"
#include "config/limpieza.h"

#include "core/globales.h"
#include "core/historial.h"
#include "core/ubicacion.h"
#include "platform/db/conexion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

namespace config {

namespace {

namespace dialogos = platform::dialogos;

QString sinCeroInicial(const QString& texto, int largo) {
    return texto.startsWith(u'0') ? texto.mid(1, largo) : texto;
}

QString quitar(QString texto, const QString& caracteres) {
    texto.removeIf([&caracteres](QChar c) { return caracteres.contains(c); });
    return texto;
}

} // namespace

QString sinpuntos(const QString& texto) {
    return quitar(texto, QStringLiteral("."));
}

QString sinceros(const QString& texto, int largo) {
    return sinCeroInicial(sinCeroInicial(texto, largo), largo);
}

QString sinletrasniguiones(const QString& texto) {
    QString resultado = texto;
    resultado.removeIf([](QChar c) {
        const QChar minuscula = c.toLower();
        return (minuscula >= u'a' && minuscula <= u'z') || minuscula == u'ñ';
    });
    return quitar(resultado, QStringLiteral("-"));
}

QString sin549(const QString& texto) {
    return texto.startsWith(QStringLiteral("549")) ? texto.mid(3, 30) : texto;
}

QString sinsignoscelular(const QString& texto) {
    return sinceros(quitar(texto, QStringLiteral("+ ()-'")), 30);
}

void limpiarpacientes(platform::db::Conexion& conexion, const QString& sql, const QString& columna,
                      const std::function<QString(const QString&)>& cambio) {
    const QString actualizar = QStringLiteral("UPDATE [Pacientes] SET [%1] = ? WHERE id = ?").arg(columna);
    platform::db::enTransaccion(conexion, [&] {
        for (platform::db::Registros rs(conexion, sql); !rs.fin(); rs.moverSiguiente()) {
            const platform::db::Valor& valor = rs.valor(columna);
            if (valor.esNulo() || valor.aTexto().isEmpty()) continue;
            conexion.ejecutar(actualizar, {cambio(valor.aTexto().trimmed()), rs.valor("id")});
        }
    });
}

void configuracion::limpiar(const QString& pregunta, const QString& sql, const QString& columna,
                            const std::function<QString(const QString&)>& cambio, const QString& accion) {
    if (dialogos::mensaje(pregunta, dialogos::Botones::SiNo, dialogos::Icono::Critico,
                          QStringLiteral("Atención..."), 2) == dialogos::Respuesta::No)
        return;
    {
        core::PunteroOcupado ocupado;
        limpiarpacientes(core::conexion, sql, columna, cambio);
    }
    dialogos::mensaje(QStringLiteral("Proceso finalizado con éxito!"), dialogos::Botones::Aceptar,
                      dialogos::Icono::Informacion, QStringLiteral("Aviso"));
    core::registrarhistorial(QStringLiteral("Configuración del Sistema"), accion);
}

void configuracion::quitarpuntosdni_Click() {
    limpiar(QStringLiteral("¿Seguro que desea Eliminar los puntos (.) del DNI de todos los pacientes?"),
            QStringLiteral("SELECT id,DNI FROM [Pacientes]"), QStringLiteral("DNI"), sinpuntos,
            QStringLiteral("Se eliminaron los puntos (.) de los DNI de todos los pacientes."));
}

void configuracion::quitarcerosdni_Click() {
    limpiar(
        QStringLiteral("¿Seguro que desea Eliminar el cero inicial del DNI de todos los pacientes?"),
        QStringLiteral("SELECT id,DNI FROM [Pacientes]"), QStringLiteral("DNI"),
        [](const QString& t) { return sinceros(t, 15); },
        QStringLiteral("Se eliminó el cero inicial de los DNI de todos los pacientes."));
}

void configuracion::quitarletrasdni_Click() {
    limpiar(QStringLiteral("¿Seguro que desea Eliminar las letras y guiones del DNI de todos los pacientes?"),
            QStringLiteral("SELECT id,DNI FROM [Pacientes]"), QStringLiteral("DNI"), sinletrasniguiones,
            QStringLiteral("Se eliminaron las letras y guiones de los DNI de todos los pacientes."));
}

void configuracion::quitar549_Click() {
    limpiar(
        QStringLiteral("¿Seguro que desea Eliminar el número 549 inicial del Teléfono Celular de todos los "
                       "pacientes?"),
        QStringLiteral("SELECT id,TelCelular FROM [Pacientes]"), QStringLiteral("TelCelular"), sin549,
        QStringLiteral("Se eliminó el número 549 inicial del Teléfono Celular de todos los pacientes."));
}

void configuracion::quitarespacioscel_Click() {
    limpiar(
        QStringLiteral("¿Seguro que desea Eliminar los espacios, paréntesis, guiones y el cero inicial del "
                       "Teléfono Celular de todos los pacientes?"),
        QStringLiteral("SELECT id,TelCelular FROM [Pacientes] ORDER BY NroHC"), QStringLiteral("TelCelular"),
        sinsignoscelular,
        QStringLiteral(
            "Se eliminaron los espacios, paréntesis, guiones y el cero inicial del Teléfono Celular "
            "de todos los pacientes."));
}

} // namespace config
