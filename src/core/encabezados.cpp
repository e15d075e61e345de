#include "core/encabezados.h"

#include "core/ajustes.h"
#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "core/impresion.h"
#include "core/usuarios_consultas.h"
#include "platform/db/registros.h"
#include "platform/rtf/rtf.h"

#include <QPointer>
#include <QTextDocument>
#include <QTextEdit>
#include <utility>
#include <vector>

namespace core {

namespace {

using platform::db::Registros;
using platform::db::Valor;
using Reemplazos = std::vector<std::pair<QString, QString>>;

std::function<PacienteEncabezado()>& fuentePaciente() {
    static std::function<PacienteEncabezado()> fuente;
    return fuente;
}

Registros filaSucursal() {
    Registros rs(conexion, QStringLiteral("SELECT * FROM [Sucursales] WHERE id = ") +
                               QString::number(sucursalactiva()));
    rs.moverUltimo();
    return rs;
}

QString recortado(const Valor& valor) {
    return valor.esNulo() ? QString() : recortarespacios(valor.aTexto());
}

// In the order the placeholders are replaced: a value holding a later placeholder gets it filled.
Reemplazos valoresMedico() {
    Registros rs(conexion, QStringLiteral("SELECT * FROM [Lista Doctores] WHERE id = ") +
                               QString::number(medicoefectivo()));
    const bool hay = rs.cantidad() > 0;
    if (hay) rs.moverUltimo();
    const auto columna = [&](const char* nombre) {
        return hay ? recortado(rs.valor(QString::fromLatin1(nombre))) : QString();
    };
    return {{QStringLiteral("<medico>"), columna("NomDoc")},
            {QStringLiteral("<especialidad>"), columna("Especialidad")},
            {QStringLiteral("<matricula>"), columna("Matricula")},
            {QStringLiteral("<dnimedico>"), columna("dnimedico")}};
}

Reemplazos valoresPaciente() {
    const PacienteEncabezado p = fuentePaciente() ? fuentePaciente()() : PacienteEncabezado{};
    const QString celular = recortarespacios(p.telcel);
    return {
        {QStringLiteral("<apellido>"), recortarespacios(p.apellido) + u' ' + recortarespacios(p.apellido2)},
        {QStringLiteral("<nombre>"), recortarespacios(p.nombres)},
        {QStringLiteral("<sexo>"), p.sexo},
        {QStringLiteral("<dni>"), recortarespacios(p.dni)},
        {QStringLiteral("<fechanac>"), recortarespacios(p.fecnac)},
        {QStringLiteral("<id>"), recortarespacios(p.hc)},
        {QStringLiteral("<hc>"), recortarespacios(p.numehistoria)},
        {QStringLiteral("<telefono>"), celular.isEmpty() ? recortarespacios(p.telpar) : celular},
        {QStringLiteral("<domicilio>"), recortarespacios(p.domicilio)},
        {QStringLiteral("<cobertura>"), recortarespacios(p.cobertura)},
        {QStringLiteral("<afiliado>"), recortarespacios(p.nuafiliado)}};
}

QByteArray plantilla(const QString& columna) {
    const Valor valor = filaSucursal().valor(columna);
    return valor.esNulo() ? QByteArray() : valor.aTexto().toUtf8();
}

// The template with its placeholders filled, as the box holds it; an empty template gives the RTF
// of an empty box.
QByteArray llenar(const QByteArray& rtf, const Reemplazos& reemplazos) {
    QTextDocument& documento = *campoetiqueta().document();
    if (rtf.isEmpty()) {
        documento.clear();
        return platform::rtf::escribir(documento);
    }
    QByteArray lleno = rtf;
    for (const auto& [marcador, valor] : reemplazos)
        lleno = platform::rtf::reemplazarMarcador(lleno, marcador, valor);
    platform::rtf::leer(lleno, documento);
    return lleno;
}

void armar(const QString& columnaPlantilla, const QString& columnaResultado, const Reemplazos& reemplazos) {
    const QByteArray rtf = llenar(plantilla(columnaPlantilla), reemplazos);
    escribirimprimir([&](Registros& rs) { rs.asignar(columnaResultado, QString::fromUtf8(rtf)); });
    conexion.ejecutar(QStringLiteral("DELETE FROM [Imprimir] WHERE nrohc = -99"));
}

} // namespace

std::int16_t usaencabezadoimagen() {
    const Valor valor = filaSucursal().valor(QStringLiteral("encabezadoimagen"));
    return !valor.esNulo() && valor.esNumero() && valor.aEntero() == valorverdadero ? 1 : 0;
}

void armarencabezadogeneral() {
    armar(QStringLiteral("encabezadogeneral"), QStringLiteral("impriencabezadogeneral"), valoresMedico());
}

void armarencabezadoticket() {
    armar(QStringLiteral("encabezadoticket"), QStringLiteral("impriencabezadogeneral"), valoresMedico());
}

void armarencabezadopaciente() {
    Reemplazos reemplazos = valoresMedico();
    const Reemplazos paciente = valoresPaciente();
    reemplazos.insert(reemplazos.end(), paciente.begin(), paciente.end());
    armar(QStringLiteral("encabezadopaciente"), QStringLiteral("impriencabezadopaciente"), reemplazos);
}

void fijarpacienteencabezado(std::function<PacienteEncabezado()> fuente) {
    fuentePaciente() = std::move(fuente);
}

QTextEdit& campoetiqueta() {
    static QPointer<QTextEdit> caja;
    if (!caja) {
        caja = new QTextEdit;
        caja->setObjectName(QStringLiteral("campoetiqueta"));
        caja->hide();
    }
    return *caja;
}

} // namespace core
