// The chooser's search: the condition from the visible set of fields, the statement of each dialect
// with the balances, and the grid.

#include "core/config_consultas.h"
#include "core/errores_ui.h"
#include "core/fechas.h"
#include "core/globales.h"
#include "core/importes.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "core/ventana_trabajo.h"
#include "patients/elecpaci.h"
#include "platform/db/registros.h"
#include "platform/db/texto_sql.h"
#include "platform/dialogos.h"
#include "platform/error.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace patients {

namespace {

namespace dialogos = platform::dialogos;
using platform::db::comillas;
using platform::db::Registros;

constexpr int kMaximoFilas = 50000;
const QString kMascara = QStringLiteral("**********");

bool esServidor() {
    return core::dialectosql == 1;
}

// " And <columna> LIKE '%<texto>%'": the text as a literal, its own % and _ still wildcards.
QString contiene(const char* columna, const QString& texto) {
    return QStringLiteral(" And %1 LIKE %2")
        .arg(QString::fromUtf8(columna), comillas(QStringLiteral("%") + texto + QStringLiteral("%")));
}

// The number a text starts with, as the original read it: optional sign and digits; 0 without.
QString numeroinicial(const QString& texto) {
    static const QRegularExpression inicio(QStringLiteral("^[+-]?\\d+"));
    const QRegularExpressionMatch m = inicio.match(texto);
    if (!m.hasMatch()) return QStringLiteral("0");
    QString cifras = m.captured();
    const bool negativo = cifras.startsWith(u'-');
    if (cifras.startsWith(u'-') || cifras.startsWith(u'+')) cifras.remove(0, 1);
    while (cifras.size() > 1 && cifras.startsWith(u'0'))
        cifras.remove(0, 1);
    // Digits beyond any stored key find nothing, and stay a number on both engines.
    if (cifras.size() > 15) cifras = QStringLiteral("999999999999999");
    return (negativo && cifras != QStringLiteral("0") ? QStringLiteral("-") : QString()) + cifras;
}

QString numerohistoria(const QString& texto, bool historia) {
    if (historia) return contiene("numehistoria", texto);
    return QStringLiteral(" And NroHC = ") + numeroinicial(texto);
}

QString recorte(const QLineEdit* campo) {
    return campo->text().trimmed();
}

QString saldoregional(const QString& texto) {
    return esServidor() ? core::importes::deServidor(texto) : texto;
}

QString sumas(int anio, bool anioactual) {
    const QString ordenes = QStringLiteral("[Pacientes Ordenes].NroPaci = [Pacientes].NroHC");
    const QString pagos =
        QStringLiteral("[Pacientes Pagos].quien = 'P' and [Pacientes Pagos].NroPaci = [Pacientes].NroHC");
    QString desdeOrdenes;
    QString desdePagos;
    if (anioactual) {
        const QString anioTexto = QString::number(anio).rightJustified(4, u'0');
        const QString limite = esServidor()
                                   ? QStringLiteral("'") + anioTexto + QStringLiteral("0101 00:00:00'")
                                   : QStringLiteral("#01/01/") + anioTexto + QStringLiteral(" 00:00:00#");
        desdeOrdenes = QStringLiteral(" and [Pacientes Ordenes].fecha >= ") + limite;
        desdePagos = QStringLiteral(" and [Pacientes Pagos].fecha >= ") + limite;
    }
    if (esServidor())
        return QStringLiteral("(SELECT isnull(sum(costo),0) FROM [Pacientes Ordenes] WHERE ") + ordenes +
               desdeOrdenes + QStringLiteral(")") +
               QStringLiteral(" - (SELECT isnull(sum(importe),0) FROM [Pacientes Pagos] WHERE ") + pagos +
               desdePagos + QStringLiteral(")");
    return QStringLiteral("(SELECT iif(isnull(sum(costo))<>0,0,sum(costo)) FROM [Pacientes Ordenes] WHERE ") +
           ordenes + desdeOrdenes + QStringLiteral(")") +
           QStringLiteral(
               " - (SELECT iif(isnull(sum(importe))<>0,0,sum(importe)) FROM [Pacientes Pagos] WHERE ") +
           pagos + desdePagos + QStringLiteral(")");
}

QString sentencia(const QString& condicion, bool historia, bool anioactual, bool oculta, int anio) {
    const QString op = core::concatenadorsql;
    QString sql = historia ? QStringLiteral("SELECT NroHC,numehistoria,Apellido ")
                           : QStringLiteral("SELECT NroHC,NroHC,Apellido ");
    sql += op;
    if (esServidor())
        sql += QStringLiteral(" CASE WHEN apellido2 is null OR apellido2 = '' THEN '' ELSE ' ' ") + op +
               QStringLiteral(" apellido2 END ");
    else
        sql += QStringLiteral(" iif(apellido2 = '' OR isnull(apellido2)<>0, '', ' ' ") + op +
               QStringLiteral(" apellido2) ");
    sql += op + QStringLiteral(" ', ' ") + op + QStringLiteral(" Nombres,");
    sql += QStringLiteral("DNI,") + (oculta ? comillas(kMascara) : QStringLiteral("TelCelular")) +
           QStringLiteral(",");
    sql += QStringLiteral("format(") + sumas(anio, anioactual) + QStringLiteral(", '#,0.00') AS saldo ");
    sql += QStringLiteral(" FROM [Pacientes] WHERE NroHC <> 0 ");
    sql += condicion;
    sql += QStringLiteral(" ORDER BY Apellido,apellido2,Nombres");
    return sql;
}

QString textoCelda(const platform::db::Valor& valor) {
    return valor.esNulo() ? QString() : valor.aTexto();
}

} // namespace

QString elecpaci::condicionbusqueda(bool historia, bool& fechamala) const {
    fechamala = false;
    QString c;
    if (opcionredu->isChecked()) {
        if (!recorte(apellidoredu).isEmpty()) c += contiene("Apellido", recorte(apellidoredu));
        if (!recorte(nombresredu).isEmpty()) c += contiene("Nombres", recorte(nombresredu));
        if (!recorte(numehistoriaredu).isEmpty()) c += numerohistoria(recorte(numehistoriaredu), historia);
        if (!recorte(dniredu).isEmpty()) c += contiene("DNI", recorte(dniredu));
        return c;
    }
    if (activos->isChecked()) c += QStringLiteral(" And pacienteinactivo = 0");
    if (inactivos->isChecked()) c += QStringLiteral(" And pacienteinactivo <> 0");
    if (!recorte(numehistoria).isEmpty()) c += numerohistoria(recorte(numehistoria), historia);
    if (!recorte(apellido).isEmpty()) c += contiene("Apellido", recorte(apellido));
    if (!recorte(apellido2).isEmpty()) c += contiene("apellido2", recorte(apellido2));
    if (!recorte(nombres).isEmpty()) c += contiene("Nombres", recorte(nombres));
    if (!recorte(dni).isEmpty()) c += contiene("DNI", recorte(dni));
    if (!recorte(telcel).isEmpty()) c += contiene("TelCelular", recorte(telcel));
    if (!recorte(nroos).isEmpty()) c += contiene("NroOS", recorte(nroos));
    if (!recorte(fecnac).isEmpty()) {
        const QDate fecha = core::textoafecha(recorte(fecnac));
        if (!fecha.isValid()) {
            fechamala = true;
            return {};
        }
        c += esServidor() ? QStringLiteral(" And FeNac = '") + fecha.toString(QStringLiteral("yyyyMMdd")) +
                                QStringLiteral("'")
                          : QStringLiteral(" And FeNac = #") + fecha.toString(QStringLiteral("MM/dd/yyyy")) +
                                QStringLiteral("#");
    }
    if (sexo->indice() > 0) c += QStringLiteral(" And sexo = ") + QString::number(sexo->indice() - 1);
    const bool aseguradora = coberfiltro->indice() > 0;
    const QString idaseguradora =
        aseguradora ? QString::number(coberfiltro->datoItem(coberfiltro->indice())) : QString();
    if (todascober->isChecked() && aseguradora) c += QStringLiteral(" And idcobertura = ") + idaseguradora;
    if (nosabecober->isChecked()) c += QStringLiteral(" And cobertura = 0");
    if (nocober->isChecked()) c += QStringLiteral(" And cobertura = 2");
    if (sicober->isChecked()) {
        c += QStringLiteral(" And cobertura = 1");
        if (aseguradora) c += QStringLiteral(" And idcobertura = ") + idaseguradora;
    }
    if (ciudad->indice() > 0)
        c += QStringLiteral(" And idciudad = ") + QString::number(ciudad->datoItem(ciudad->indice()));
    const QDate hoy = reloj().date();
    const QString diferencia = esServidor()
                                   ? QStringLiteral(" And DateDiff(yyyy, FeNac, '") +
                                         hoy.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("') ")
                                   : QStringLiteral(" And DateDiff('yyyy', FeNac, #") +
                                         hoy.toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral("#) ");
    if (edad1->indice() > 0) c += diferencia + QStringLiteral(">= ") + QString::number(edad1->indice());
    if (edad2->indice() > 0) c += diferencia + QStringLiteral("<= ") + QString::number(edad2->indice());
    return c;
}

QString elecpaci::sentenciabusqueda() const {
    const bool historia = core::numeroConfig("nuidhc") != 0;
    bool fechamala = false;
    const QString condicion = condicionbusqueda(historia, fechamala);
    return sentencia(condicion, historia, core::numeroConfig("versaldoanioactual") == 1,
                     core::ocultatelemail(), reloj().date().year());
}

void elecpaci::abrir() {
    core::PunteroOcupado ocupado;
    try {
        const bool historia = core::numeroConfig("nuidhc") != 0;
        const bool anioactual = core::numeroConfig("versaldoanioactual") == 1;
        const Registros total(core::conexion, QStringLiteral("SELECT count(NroHC) FROM [Pacientes]"));
        const QString cantidadTotal = total.cantidad() > 0
                                          ? QString::number(total.valor(total.nombreCampo(0)).aEntero())
                                          : QStringLiteral("0");
        const QString titulo =
            historia ? QStringLiteral("Nº Historia Clínica: ") : core::tituloid() + QStringLiteral(": ");
        titulonumehistoriaredu->setText(titulo);
        titulonumehistoria->setText(titulo);

        bool fechamala = false;
        const QString condicion = condicionbusqueda(historia, fechamala);
        if (fechamala) {
            dialogos::mensaje(
                QStringLiteral(
                    "La fecha de nacimiento ingresada es incorrecta, debe ser del tipo ' dd/mm/aaaa'."),
                dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Error..."));
            fecnac->setFocus();
            return;
        }
        const bool oculta = core::ocultatelemail();
        const QString sql = sentencia(condicion, historia, anioactual, oculta, reloj().date().year());

        const QString numero =
            historia ? QStringLiteral("Nº Hist. Clínica   ") : core::tituloid() + QString(14, u' ');
        core::encabezar(*listapaci,
                        "|>" + numero + "|<" + core::ancho(QStringLiteral("Pacientes"), historia ? 82 : 86) +
                            "|>Nº Doc. Identidad   |>" + core::ancho(QStringLiteral("Tel. Celular"), 31) +
                            "|>" + core::ancho(QStringLiteral("Saldo $"), 16),
                        {0});
        vaciarlista();
        resulbus->show();
        if (!condicion.isEmpty()) {
            resulbus->hide();
            platform::controles::SinRedibujar sinRedibujar(*listapaci);
            Registros rs(core::conexion, sql);
            if (rs.cantidad() > kMaximoFilas) {
                dialogos::mensaje(
                    QStringLiteral("Sólo se pueden visualizar hasta 50 mil registros. Filtre el "
                                   "listado aplicando algunos parámetros de búsqueda."),
                    dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Atención..."));
                return;
            }
            // Cell by cell: a tab or line break inside a stored value stays in its own cell.
            listapaci->asignarFilas(rs.cantidad() + 1);
            const QString nombre = rs.nombreCampo(2);
            for (int fila = 1; !rs.fin(); rs.moverSiguiente(), ++fila) {
                listapaci->asignarTexto(fila, 0, textoCelda(rs.valor("NroHC")));
                listapaci->asignarTexto(fila, 1, textoCelda(rs.valor(historia ? "numehistoria" : "NroHC")));
                listapaci->asignarTexto(fila, 2, textoCelda(rs.valor(nombre)));
                listapaci->asignarTexto(fila, 3, textoCelda(rs.valor("DNI")));
                listapaci->asignarTexto(fila, 4, oculta ? kMascara : textoCelda(rs.valor("TelCelular")));
                listapaci->asignarTexto(fila, 5, saldoregional(textoCelda(rs.valor("saldo"))));
            }
        }
        if (listapaci->filas() > 1) {
            listapaci->asignarFila(1);
            listapaci->asignarColumna(0);
            listapaci->asignarFilaSel(1);
            listapaci->asignarColumnaSel(5);
            habilitarbotones(true);
        }
        verordenpendientepaci();
        totpacenc->setText(QString::number(listapaci->filas() - 1) + QStringLiteral(" de ") + cantidadTotal);
    } catch (...) {
        const platform::Error error = core::comoError(std::current_exception());
        vaciarlista();
        core::mostrarError(error);
    }
}

} // namespace patients
