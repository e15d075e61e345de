#include "core/globales.h"
#include "core/verificacion.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/db/texto_sql.h"
#include "users/medicos.h"
#include "users/medicos_permisos.h"

#include <QFrame>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

namespace users {

namespace {

using platform::controles::Grilla;
using platform::controles::SinRedibujar;
using platform::db::Registros;
using platform::db::Valor;

constexpr int kColumnasLista = 13;
constexpr int kSinSucursal = 11;

const QString kSeleccion = QStringLiteral(
    "SELECT id,NomDoc,Especialidad,idespecialidad,tipo,administrador,moduloweb,turnosweb,prioridad,sucursal1,"
    "sucursal2,sucursal3,sucursal4,sucursal5,sucursal6,sucursal7,sucursal8,sucursal9,sucursal10,"
    "detalleonline,"
    "fijohonor,porcenhonor FROM [Lista Doctores]");

QString condicionSucursal(int indice) {
    QStringList partes;
    if (indice >= 1 && indice <= 10) return QStringLiteral(" WHERE sucursal%1 = 1").arg(indice);
    const bool sinSucursal = indice == kSinSucursal;
    for (int n = 1; n <= 10; ++n)
        partes << QStringLiteral("sucursal%1 = %2").arg(n).arg(sinSucursal ? 0 : 1);
    return QStringLiteral(" WHERE (") +
           partes.join(sinSucursal ? QStringLiteral(" AND ") : QStringLiteral(" OR ")) + u')';
}

QColor colorDeTipo(std::int64_t tipo) {
    switch (tipo) {
    case 0:
        return {255, 255, 192};
    case 1:
        return {207, 251, 207};
    case 2:
        return {255, 224, 192};
    default:
        return {};
    }
}

QString textoRecortadoLista(const Valor& valor) {
    return valor.esNulo() ? QString() : valor.aTexto().trimmed();
}

bool esVerdaderoLista(const Valor& valor) {
    return !valor.esNulo() && valor.aEntero() == core::valorverdadero;
}

QString activado(const Valor& valor) {
    return esVerdaderoLista(valor) ? QStringLiteral("Activado") : QStringLiteral("Desactivado");
}

QString sucursales(const Registros& rs) {
    QStringList numeros;
    for (int n = 1; n <= 10; ++n) {
        const Valor valor = rs[QStringLiteral("sucursal%1").arg(n)];
        if (!valor.esNulo() && valor.aEntero() == 1) numeros << QString::number(n);
    }
    return numeros.isEmpty() ? QStringLiteral("Ninguna") : numeros.join(QStringLiteral(" - "));
}

QString importe(const Valor& valor) {
    if (valor.esNulo() || !valor.esNumero()) return {};
    return QLocale().toString(valor.aDoble(), 'f', 2);
}

QString numeroGeneral(const Valor& valor) {
    if (valor.esNulo() || !valor.esNumero()) return {};
    QLocale regional;
    regional.setNumberOptions(QLocale::OmitGroupSeparator);
    return regional.toString(valor.aDoble(), 'g', 15);
}

void seleccionarPrimeraFila(Grilla& grilla) {
    grilla.asignarFila(1);
    grilla.asignarColumna(0);
    grilla.asignarFilaSel(1);
    grilla.asignarColumnaSel(kColumnasLista - 1);
}

Grilla::Orden ordenDeColumna(int columna) {
    using O = Grilla::Orden;
    static const std::array<O, kColumnasLista> ordenes{O::TextoSinMayusculasAscendente,
                                                       O::TextoSinMayusculasAscendente,
                                                       O::TextoSinMayusculasAscendente,
                                                       O::TextoSinMayusculasAscendente,
                                                       O::NumeroAscendente,
                                                       O::TextoSinMayusculasDescendente,
                                                       O::TextoSinMayusculasDescendente,
                                                       O::TextoSinMayusculasAscendente,
                                                       O::TextoSinMayusculasAscendente,
                                                       O::NumeroDescendente,
                                                       O::TextoSinMayusculasAscendente,
                                                       O::NumeroDescendente,
                                                       O::NumeroDescendente};
    return ordenes.at(static_cast<std::size_t>(columna));
}

void llenarLista(platform::controles::Combo* combo, Registros& rs) {
    for (; !rs.fin(); rs.moverSiguiente()) {
        combo->agregar(textoRecortadoLista(rs["NomDoc"]));
        combo->asignarDatoItem(combo->nuevoIndice(), static_cast<int>(rs["id"].aEntero()));
    }
}

} // namespace

void medicos::listar() {
    if (!core::verificarbase()) return;
    lista->limpiarFilas();
    lista->asignarAnchoColumna(0, 0);
    for (int columna = 0; columna < kColumnasLista; ++columna)
        lista->asignarAlineacionCelda(0, columna, platform::controles::Alineacion::Centro);

    QString sql = kSeleccion + condicionSucursal(listasucursal->indice());
    if (vertipom->isChecked()) sql += QStringLiteral(" and Tipo = 0");
    if (vertipos->isChecked()) sql += QStringLiteral(" and Tipo = 1");
    if (vertipoa->isChecked()) sql += QStringLiteral(" and Tipo = 2");
    if (vertipoadmin->isChecked()) sql += QStringLiteral(" and administrador <> 0");
    std::vector<Valor> valores;
    const QString nombreBuscado = buscanombre->text().trimmed();
    if (!nombreBuscado.isEmpty()) {
        sql += QStringLiteral(" and NomDoc LIKE ?");
        valores.emplace_back(u'%' + platform::db::patronLike(nombreBuscado) + u'%');
    }
    const QString especialidadBuscada = buscaespecialidad->text().trimmed();
    if (!especialidadBuscada.isEmpty()) {
        sql += QStringLiteral(" and Especialidad LIKE ?");
        valores.emplace_back(u'%' + platform::db::patronLike(especialidadBuscada) + u'%');
    }
    sql += QStringLiteral(" ORDER BY NomDoc");

    {
        SinRedibujar sinRedibujar(*lista);
        for (Registros rs(core::conexion, sql, valores); !rs.fin(); rs.moverSiguiente())
            agregarFilaLista(rs);
        const bool hayFilas = lista->filas() > 1;
        if (hayFilas) {
            seleccionarPrimeraFila(*lista);
        } else {
            lista->asignarFila(0);
        }
        modificar->setEnabled(hayFilas);
        eliminar->setEnabled(hayFilas);
    }
    mostrarPanelLista();
}

void medicos::agregarFilaLista(const Registros& rs) {
    const std::int64_t tipo = rs["tipo"].esNulo() ? -1 : rs["tipo"].aEntero();
    const bool conAgenda = tipo == 0 || tipo == 2;
    const std::int64_t grupo = rs["idespecialidad"].esNulo() ? 0 : rs["idespecialidad"].aEntero();
    const QStringList& grupos = permisos::gruposEspecialidad();
    static const QStringList tipos{QStringLiteral("Médico"), QStringLiteral("Otros"),
                                   QStringLiteral("Agenda")};

    const QStringList celdas{
        rs["id"].aTexto(),
        rs["NomDoc"].aTexto(),
        textoRecortadoLista(rs["Especialidad"]),
        conAgenda && grupo > 0 && grupo < grupos.size() ? grupos.at(grupo) : QString(),
        sucursales(rs),
        tipo >= 0 && tipo <= 2 ? tipos.at(tipo) : QString(),
        esVerdaderoLista(rs["administrador"]) ? QStringLiteral("Sí") : QString(),
        conAgenda ? activado(rs["moduloweb"]) : QString(),
        conAgenda ? activado(rs["turnosweb"]) : QString(),
        numeroGeneral(rs["prioridad"]),
        textoRecortadoLista(rs["detalleonline"]),
        importe(rs["fijohonor"]),
        importe(rs["porcenhonor"]),
    };
    const int fila = lista->filas();
    lista->agregarFila();
    const QColor color = colorDeTipo(tipo);
    for (int columna = 0; columna < kColumnasLista; ++columna) {
        lista->asignarTexto(fila, columna, celdas.at(columna));
        if (color.isValid()) lista->asignarFondoCelda(fila, columna, color);
    }
}

void medicos::mostrarPanelLista() {
    frame1->show();
    frame2->hide();
}

void medicos::lista_Click() {
    if (lista->filaPuntero() != 0 || lista->filas() < 2) return;
    lista->asignarFilaSuperior(1);
    const int columna = lista->columnaPuntero();
    if (columna >= 1 && columna < kColumnasLista) lista->ordenar(columna, ordenDeColumna(columna));
    seleccionarPrimeraFila(*lista);
}

void medicos::lista_DblClick() {
    if (lista->filas() > 1) modificar_Click();
}

void medicos::lista_KeyPress(int tecla) {
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && lista->filas() > 1) modificar_Click();
}

void medicos::lisdocsecre() {
    lisdocto->limpiar();
    lisdocto->agregar(QStringLiteral("<Médico sin Identificar>"));
    lisdocto->asignarDatoItem(0, 0);
    Registros rs(
        core::conexion,
        QStringLiteral("SELECT id,NomDoc FROM [Lista Doctores] WHERE tipo = 0 OR tipo = 2 ORDER BY prioridad "
                       "DESC, NomDoc"));
    llenarLista(lisdocto, rs);
    lisdocto->asignarIndice(0);
}

void medicos::lisdocexcepto() {
    listadoctoresexcepto->limpiar();
    Registros rs;
    if (users::medicos::modousuario == 1) {
        rs.abrir(
            core::conexion,
            QStringLiteral(
                "SELECT id,NomDoc FROM [Lista Doctores] WHERE tipo = 0 ORDER BY prioridad DESC, NomDoc"));
    } else {
        rs.abrir(core::conexion,
                 QStringLiteral(
                     "SELECT id,NomDoc FROM [Lista Doctores] WHERE tipo = 0 and id <> ? ORDER BY prioridad "
                     "DESC, NomDoc"),
                 {idSeleccionado()});
    }
    for (; !rs.fin(); rs.moverSiguiente()) {
        listadoctoresexcepto->agregar(textoRecortadoLista(rs["NomDoc"]));
        listadoctoresexcepto->asignarDatoItem(listadoctoresexcepto->nuevoIndice(),
                                              static_cast<int>(rs["id"].aEntero()));
    }
    if (listadoctoresexcepto->cantidad() > 0) {
        listadoctoresexcepto->asignarIndice(0);
        listadoctoresexcepto->asignarSeleccionado(0, false);
    }
}

} // namespace users
