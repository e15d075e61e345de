#include "core/config_consultas.h"
#include "core/construccion.h"
#include "core/errores_ui.h"
#include "core/fechas.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "patients/filtros_pacientes.h"
#include "patients/listados.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "platform/error.h"

namespace patients {

using core::ancho;
using core::centrarEncabezado;
using core::encabezar;
using core::numeroConfig;
using platform::controles::Grilla;
using platform::controles::SinRedibujar;

namespace {

namespace dialogos = platform::dialogos;
using Orden = Grilla::Orden;

constexpr int kColumnasListado = 21;
constexpr long kErrorCapacidad = 30006;

// The sort key column and order of each clicked column; -1: the rows stay as they are.
struct Clave {
    int columna;
    Orden orden;
};

Clave claveDeOrden(int columna) {
    switch (columna) {
    case 1:
    case 2:
    case 5:
        return {columna, Orden::NumeroAscendente};
    case 4:
        return {16, Orden::NumeroDescendente};
    case 12:
        return {17, Orden::NumeroDescendente};
    case 14:
        return {18, Orden::NumeroDescendente};
    case 3:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 13:
    case 15:
        return {columna, Orden::TextoSinMayusculasAscendente};
    default:
        return {-1, Orden::NumeroAscendente};
    }
}

// Today in a statement of the dialect: 'yyyymmdd' on the server, #mm/dd/yyyy# on the file.
struct Hoy {
    QString sqlserver;
    QString jet;
};

QString condicion(const FiltrosListado& f, bool servidor, const Hoy& hoy) {
    using F = FiltrosListado;
    QString c = QStringLiteral("[Pacientes].NroHC <> 0");
    if (f.actividad == F::Actividad::Activos) c += QStringLiteral(" And [Pacientes].pacienteinactivo=0");
    if (f.actividad == F::Actividad::Inactivos) c += QStringLiteral(" And [Pacientes].pacienteinactivo<>0");
    if (f.embarazo == F::Embarazo::Si) c += QStringLiteral(" And [Pacientes].embarazo<>0");
    if (f.embarazo == F::Embarazo::No) c += QStringLiteral(" And [Pacientes].embarazo=0");
    if (f.mesconsulta > 0)
        c +=
            QStringLiteral(" and (IsDate([Pacientes].UltimaCons)<>0 and Month([Pacientes].UltimaCons)=%1 and "
                           "Year([Pacientes].UltimaCons)=%2)")
                .arg(f.mesconsulta)
                .arg(f.anioconsulta);
    if (f.diacumple > 0)
        c += QStringLiteral(" and (IsDate([Pacientes].FeNac)<>0 and Day([Pacientes].FeNac)=%1)")
                 .arg(f.diacumple);
    if (f.mescumple > 0)
        c += QStringLiteral(" and (IsDate([Pacientes].FeNac)<>0 and Month([Pacientes].FeNac)=%1)")
                 .arg(f.mescumple);
    if (f.sexo > 0) c += QStringLiteral(" And [Pacientes].sexo = %1").arg(f.sexo - 1);
    if (f.cobertura == F::Cobertura::NoSabe) c += QStringLiteral(" And [Pacientes].cobertura = 0");
    if (f.cobertura == F::Cobertura::No) c += QStringLiteral(" And [Pacientes].cobertura = 2");
    if (f.cobertura == F::Cobertura::Si) {
        c += QStringLiteral(" And [Pacientes].cobertura = 1");
        if (f.idcobertura != 0) c += QStringLiteral(" And [Pacientes].idcobertura = %1").arg(f.idcobertura);
    }
    if (f.idciudad != 0) c += QStringLiteral(" And [Pacientes].idciudad = %1").arg(f.idciudad);
    const auto edad = [&](int anios, const char* comparacion) {
        const QString cmp = QString::fromLatin1(comparacion);
        if (servidor)
            c += QStringLiteral(" And DateDiff(yyyy, [Pacientes].FeNac, '%1') %2 %3")
                     .arg(hoy.sqlserver, cmp)
                     .arg(anios);
        else
            c += QStringLiteral(" And DateDiff('yyyy', [Pacientes].FeNac, #%1#) %2 %3")
                     .arg(hoy.jet, cmp)
                     .arg(anios);
    };
    if (f.edad1 > 0) edad(f.edad1, ">=");
    if (f.edad2 > 0) edad(f.edad2, "<=");
    if (f.fechaturno.isValid())
        c += QStringLiteral(
                 " And (SELECT count([Agenda Turnos].id) FROM [Agenda Turnos] WHERE [Agenda Turnos].NroHC = "
                 "[Pacientes].NroHC and format([Agenda Turnos].Fecha,'%1') = '%2') > 0 ")
                 .arg(servidor ? QStringLiteral("ddMMyyyy") : QStringLiteral("ddmmyyyy"),
                      f.fechaturno.toString(QStringLiteral("ddMMyyyy")));
    if (f.solopaciweb) c += QStringLiteral(" and [Pacientes].altapaciweb = 1 ");
    return c;
}

} // namespace

QString sentencialistado(const FiltrosListado& filtros, std::int16_t dialecto, const QString& concatenador,
                         bool ocultar, const QDate& hoy) {
    const bool servidor = dialecto == 1;
    const Hoy fechas{hoy.toString(QStringLiteral("yyyyMMdd")), hoy.toString(QStringLiteral("MM/dd/yyyy"))};
    const QString oculto = QStringLiteral("'**********',");
    // datediff in days to today, in the dialect's form.
    const auto dias = [&](const QString& columna) {
        return servidor ? QStringLiteral("datediff(d,%1,'%2')").arg(columna, fechas.sqlserver)
                        : QStringLiteral("datediff('d',%1,#%2#)").arg(columna, fechas.jet);
    };
    const auto diasOSinFecha = [&](const QString& columna) {
        return servidor ? QStringLiteral("CASE WHEN isdate(%1)<>0 THEN %2 ELSE 90000 END,")
                              .arg(columna, dias(columna))
                        : QStringLiteral("iif(isdate(%1),%2,90000),").arg(columna, dias(columna));
    };
    QString sql =
        QStringLiteral("SELECT '',[Pacientes].NroHC,[Pacientes].numehistoria,[Pacientes].Apellido ") +
        concatenador + QStringLiteral(" ', ' ") + concatenador +
        QStringLiteral(" [Pacientes].Nombres,format([Pacientes].FeNac,'dd/MM/yyyy'),");
    sql += servidor ? QStringLiteral("datediff(yyyy,[Pacientes].FeNac,'%1'),").arg(fechas.sqlserver)
                    : QStringLiteral("datediff('yyyy',[Pacientes].FeNac,#%1#),").arg(fechas.jet);
    sql += QStringLiteral("[Pacientes].DNI,[Pacientes].Domicilio,");
    sql += ocultar ? oculto : QStringLiteral("[Pacientes].Tel,");
    sql += ocultar ? oculto : QStringLiteral("[Pacientes].TelCelular,");
    sql += QStringLiteral(
        "(SELECT [Lista Coberturas].nombre FROM [Lista Coberturas] WHERE [Lista Coberturas].id = "
        "[Pacientes].idcobertura) AS nomcober,");
    sql += QStringLiteral("[Pacientes].NroOS,format([Pacientes].UltimaCons,'dd/MM/yyyy'),");
    sql += servidor ? QStringLiteral("CASE WHEN [Pacientes].Embarazo<>0 THEN 'Si' ELSE 'No' END,")
                    : QStringLiteral("iif([Pacientes].Embarazo,'Si','No'),");
    sql += QStringLiteral("[Pacientes Embarazos].fppeco,");
    sql += ocultar ? oculto : QStringLiteral("Email,");
    sql += dias(QStringLiteral("[Pacientes].FeNac")) + u',';
    sql += diasOSinFecha(QStringLiteral("[Pacientes].UltimaCons"));
    sql += diasOSinFecha(QStringLiteral("[Pacientes Embarazos].fppeco"));
    sql += QStringLiteral("'',[Pacientes Embarazos].FUM ");
    sql += QStringLiteral("FROM [Pacientes] ");
    sql += QStringLiteral(
        "LEFT JOIN [Pacientes Embarazos] ON ([Pacientes].NroHC = [Pacientes Embarazos].NroPaci and "
        "[Pacientes Embarazos].FinEmba=0) ");
    sql += QStringLiteral("WHERE ") + condicion(filtros, servidor, fechas);
    return sql;
}

namespace {

// dd/MM/yyyy written digit by digit: the listing writes two dates a row, and a format text is
// read anew on every call.
QString diaComoTexto(const QDate& dia) {
    int anio = 0, mes = 0, d = 0;
    dia.getDate(&anio, &mes, &d);
    if (anio < 1000 || anio > 9999) return dia.toString(QStringLiteral("dd/MM/yyyy"));
    QString texto(10, u'/');
    const auto cifras = [&](int desde, int numero, int cuantas) {
        for (int i = desde + cuantas - 1; i >= desde; --i, numero /= 10)
            texto[i] = QChar(u'0' + numero % 10);
    };
    cifras(0, d, 2);
    cifras(3, mes, 2);
    cifras(6, anio, 4);
    return texto;
}

} // namespace

QString textocelda(const platform::db::Valor& valor) {
    using platform::db::TipoValor;
    if (valor.esNulo()) return {};
    if (valor.tipo() != TipoValor::FechaHora) return valor.aTexto();
    // As the wall clock reads it: no time-zone lookup per date.
    const platform::db::FechaReloj fecha = valor.aFechaReloj();
    if (!fecha.dia.isValid()) return {};
    const QString dia = diaComoTexto(fecha.dia);
    return fecha.ms == 0
               ? dia
               : dia + u' ' + QTime::fromMSecsSinceStartOfDay(fecha.ms).toString(QStringLiteral("HH:mm:ss"));
}

void listados::listarlistado() {
    core::PunteroOcupado ocupado;
    FiltrosListado f = filtros();
    if (!fechaturno->text().trimmed().isEmpty()) {
        if (core::validarfecha(fechaturno->text(), QStringLiteral("ERROR en la Fecha del Turno.\n")) != 0) {
            fechaturno->setFocus();
            return;
        }
        f.fechaturno = core::textoafecha(fechaturno->text());
    }
    SinRedibujar sinRedibujar(*lista);
    try {
        const bool historia = numeroConfig("nuidhc") != 0;
        platform::db::Registros total(
            core::conexion,
            QStringLiteral("SELECT count(NroHC) FROM [Pacientes] WHERE [Pacientes].NroHC <> 0"));
        const auto todosLosPacientes = total.valorEn(0).aEntero();
        total.cerrar();
        const QString sql = sentencialistado(f, core::dialectosql, core::concatenadorsql,
                                             core::ocultatelemail(), QDate::currentDate());
        const QString formato = QStringList{QString(),
                                            ">" + core::tituloid() + QString(7, u' '),
                                            ">" + ancho(QStringLiteral("Nº H.C."), 11),
                                            "<" + ancho(QStringLiteral("Apellido y Nombres"), 33),
                                            "^" + ancho(QStringLiteral("Fec. Nac."), 14),
                                            "^" + ancho(QStringLiteral("Edad"), 5),
                                            ">" + ancho(QStringLiteral("DNI"), 18),
                                            "<" + ancho(QStringLiteral("Dirección"), 31),
                                            ">" + ancho(QStringLiteral("Tel. Particular"), 21),
                                            ">" + ancho(QStringLiteral("Tel. Celular"), 26),
                                            "<" + ancho(QStringLiteral("Cob. Med."), 26),
                                            ">" + ancho(QStringLiteral("Nº Afiliado"), 26),
                                            "^" + ancho(QStringLiteral("Ultima Cons."), 13),
                                            "^" + ancho(QStringLiteral("Emb."), 5),
                                            "^" + ancho(QStringLiteral("FPP / Eco"), 12),
                                            "<" + ancho(QStringLiteral("E-mail"), 70),
                                            QString(),
                                            QString(),
                                            QString(),
                                            QString(),
                                            QString()}
                                    .join(u'|');
        encabezar(*lista, formato, {0, historia ? 1 : 2, 16, 17, 18, 19, 20});
        centrarEncabezado(*lista);
        platform::db::Registros rs(core::conexion, sql);
        if (rs.cantidad() > kFilasMaximas) throw platform::Error(kErrorCapacidad, QString());
        llenarGrilla(rs);
        const int filas = lista->filas() - 1;
        if (filas > 0) {
            lista->asignarFila(1);
            lista->asignarColumna(0);
            lista->asignarFilaSel(1);
            lista->asignarColumnaSel(lista->columnas() - 1);
        }
        imprimir->setEnabled(filas > 0);
        imprimirhistorial->setEnabled(filas > 0);
        totpacenc->setText(QStringLiteral("%1 de %2").arg(filas).arg(todosLosPacientes));
    } catch (const platform::Error& error) {
        if (error.numero() == kErrorCapacidad)
            dialogos::mensaje(
                QStringLiteral("Sólo se pueden visualizar hasta 18 mil registros. Filtre el listado "
                               "aplicando algunos parámetros de búsqueda."),
                dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Atención..."));
        else
            core::mostrarError(error);
    } catch (const std::exception& error) {
        core::mostrarError(core::comoError(error));
    }
}

// Cell by cell: a value holding a tab or a line break stays in its own cell, where pasting the
// rows as one block of text would shift the rest of the row or start a new one.
void listados::llenarGrilla(platform::db::Registros& rs) {
    const int cantidad = rs.cantidad();
    if (cantidad == 0) return;
    const int campos = std::min(rs.cantidadCampos(), kColumnasListado);
    lista->asignarFilas(cantidad + 1);
    QStringList textos(campos);
    int fila = 1;
    for (rs.moverPrimero(); !rs.fin(); rs.moverSiguiente(), ++fila) {
        for (int c = 0; c < campos; ++c)
            textos[c] = textocelda(rs.valorEn(c));
        lista->asignarTextosFila(fila, textos);
    }
}

void listados::listarlistaslistado(std::int16_t tipolista) {
    llenarFiltroPacientes(tipolista, *coberfiltro, *ciudad);
}

void listados::ordenarlistado() {
    if (lista->filas() < 2) return;
    const Clave clave = claveDeOrden(columnaordenlistado);
    if (clave.columna >= 0 && clave.columna < lista->columnas()) lista->ordenar(clave.columna, clave.orden);
    lista->asignarFilaSuperior(1);
    lista->asignarFila(1);
    lista->asignarColumna(0);
    lista->asignarFilaSel(1);
    lista->asignarColumnaSel(lista->columnas() - 1);
}

} // namespace patients
