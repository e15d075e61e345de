#include "agenda/agendahorarios.h"

#include "core/globales.h"
#include "core/verificacion.h"
#include "users/medicos.h"

#include <QDate>

namespace agenda {

using core::ancho;
using core::centrarEncabezado;
using core::habilitar;
using core::meses;
using platform::controles::Combo;
using platform::controles::Grilla;
using platform::controles::Lista;

namespace {

// The number in column 0 of the users window's current row; 0 when there is none.
int profesional() {
    const auto* medicos = core::cargada<users::medicos>();
    if (!medicos) return 0;
    const platform::controles::Grilla& usuarios = *medicos->lista;
    if (usuarios.fila() < 1 || usuarios.fila() >= usuarios.filas()) return 0;
    return usuarios.texto(usuarios.fila(), 0).trimmed().toInt();
}

// The over-booking limit: "Ilimitados" for -1, empty when not a number.
QString limite(const platform::db::Valor& valor) {
    if (!valor.esNumero()) return {};
    return valor.aEntero() == -1 ? QStringLiteral("Ilimitados") : QString::number(valor.aEntero());
}

// Current templates green; expired red, future yellow (future wins); without dates uncoloured.
QColor colorPlantilla(const platform::db::Valor& desde, const platform::db::Valor& hasta) {
    if (desde.esNulo() || hasta.esNulo()) return {};
    const QDate hoy = QDate::currentDate();
    const QDate inicio = desde.aFecha().date();
    const QDate fin = hasta.aFecha().date();
    if (inicio <= hoy && hoy <= fin) return QColor(0xCF, 0xFB, 0xCF);
    if (inicio > hoy) return QColor(0xFF, 0xFF, 0xC0);
    return QColor(0xFF, 0x80, 0x80);
}

QString lineaFeriado(const platform::db::Registros& rs) {
    const int dia = static_cast<int>(rs.valor("dia").aEntero());
    const int mes = static_cast<int>(rs.valor("mes").aEntero());
    const int anio = static_cast<int>(rs.valor("anio").aEntero());
    const QString textoDia =
        dia == 0 ? QStringLiteral("Todos los días") : QStringLiteral("El día %1").arg(dia);
    const QString textoMes = mes < 1 || mes > 12 ? QStringLiteral("de cada mes") : "de " + meses()[mes - 1];
    const QString textoAnio = anio == 0 ? QStringLiteral("de cada año.") : QStringLiteral("de %1.").arg(anio);
    return textoDia + " " + textoMes + " " + textoAnio;
}

} // namespace

agendahorarios::agendahorarios()
    : VentanaTrabajo(QStringLiteral("Plantillas de Horarios")), lista(nuevo<Grilla>(QStringLiteral("lista"))),
      feriados(nuevo<Lista>(QStringLiteral("feriados"))) {
    lista->asignarFormato(QStringList{ancho({}, 4), ancho(QStringLiteral("Plantillas de Horarios"), 55),
                                      ancho(QStringLiteral("Sobreturnos / turno"), 22),
                                      ancho(QStringLiteral("Sobreturnos / día"), 20)}
                              .join(u'|'));
}

void agendahorarios::Form_Unload() {
    habilitar<users::medicos>();
}

void agendahorarios::lishorarios() {
    if (!core::verificarbase()) return;
    lista->limpiarFilas();
    centrarEncabezado(*lista);
    platform::db::Registros rs(core::conexion,
                               QStringLiteral("SELECT id,fechadesde,fechahasta,cantidadsobreturnos,"
                                              "cantidadsobreturnoshora FROM [Agenda Turnos Horarios] WHERE "
                                              "iddoctor = ? ORDER BY id"),
                               {profesional()});
    for (int k = 1; !rs.fin(); rs.moverSiguiente(), ++k) {
        const platform::db::Valor desde = rs.valor("fechadesde");
        const platform::db::Valor hasta = rs.valor("fechahasta");
        const auto fecha = [](const platform::db::Valor& v) {
            return v.esNulo() ? QString() : v.aFecha().toString(QStringLiteral("dd/MM/yyyy"));
        };
        lista->agregarFila(QStringList{
            QString(), QStringLiteral("Nº %1 (Del %2 al %3)").arg(k).arg(fecha(desde), fecha(hasta)),
            limite(rs.valor("cantidadsobreturnoshora")), limite(rs.valor("cantidadsobreturnos"))}
                               .join(u'\t'));
        lista->asignarDatoFila(k, static_cast<int>(rs.valor("id").aEntero()));
        if (const QColor color = colorPlantilla(desde, hasta); color.isValid())
            for (int c = 0; c < lista->columnas(); ++c)
                lista->asignarFondoCelda(k, c, color);
    }
    if (lista->filas() > 1) {
        lista->asignarFila(1);
        lista->asignarColumna(0);
        lista->asignarFilaSel(1);
        lista->asignarColumnaSel(3);
    }
}

void agendahorarios::lisferiados() {
    feriados->limpiar();
    platform::db::Registros rs(
        core::conexion,
        QStringLiteral("SELECT * FROM [Agenda Turnos No Se Atiende] WHERE iddoctor = ? "
                       "ORDER BY anio DESC, mes DESC, dia DESC"),
        {profesional()});
    for (; !rs.fin(); rs.moverSiguiente())
        feriados->asignarDatoItem(feriados->agregar(lineaFeriado(rs)),
                                  static_cast<int>(rs.valor("id").aEntero()));
    if (feriados->cantidad() > 0) feriados->asignarIndice(0);
}

} // namespace agenda
