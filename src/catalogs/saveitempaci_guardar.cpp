#include "catalogs/abmitempaci.h"
#include "catalogs/comun.h"
#include "catalogs/saveitempaci.h"
#include "catalogs/tipos_lista.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "platform/controles/arbol.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

namespace catalogs {

namespace {

using platform::controles::Nodo;
using platform::db::Registros;

const QString kAviso = QStringLiteral("Aviso...");

// A number typed with the regional settings; empty when it is none.
std::optional<double> numeroRegional(const QString& texto) {
    bool valido = false;
    const double numero = QLocale().toDouble(texto.trimmed(), &valido);
    return valido ? std::optional<double>(numero) : std::nullopt;
}

} // namespace

bool saveitempaci::revisarImporte(QLineEdit& caja, const QString& noNumero, const QString& negativo) {
    if (caja.text().trimmed().isEmpty()) {
        caja.setText(QStringLiteral("0"));
        return true;
    }
    const std::optional<double> numero = numeroRegional(caja.text());
    if (numero && *numero >= 0) return true;
    avisar(numero ? negativo : noNumero, numero ? QStringLiteral("ERROR...") : kAviso);
    caja.setFocus();
    return false;
}

bool saveitempaci::revisar() {
    if (nombre->text().trimmed().isEmpty()) {
        avisar(QStringLiteral("Debe ingresar el nombre del Ítem."), kAviso);
        nombre->setFocus();
        return false;
    }
    const TipoLista* tipo = tipoLista(abmformu);
    if (!tipo) return false;
    if (tipo->grupo == Grupo::Vacuna && lista().tipo->indice() != 1) {
        const double dosisValor = valor(dosis->text());
        if (dosisValor < 1 || dosisValor > 5) {
            avisar(QStringLiteral("El número de Dosis debe estar entre 1 y 5"), kAviso);
            dosis->setFocus();
            return false;
        }
    }
    if (tipo->grupo == Grupo::Cobertura) {
        if (porcentaje->text().trimmed().isEmpty()) {
            porcentaje->setText(QStringLiteral("0"));
        } else if (!numeroRegional(porcentaje->text())) {
            avisar(
                QStringLiteral("El valor ingresado en el Porcentaje de la Cobertura NO es un número válido."),
                kAviso);
            porcentaje->setFocus();
            return false;
        }
    }
    if (tipo->grupo == Grupo::Motivo)
        return revisarImporte(
                   *importemotivo, QStringLiteral("El valor ingresado en el Importe NO es un número válido."),
                   QStringLiteral("El valor ingresado en el Importe debe ser mayor o igual a cero.")) &&
               revisarImporte(
                   *honormotivo, QStringLiteral("El valor ingresado como Honorario NO es un número válido."),
                   QStringLiteral("El valor ingresado como Honorario debe ser mayor o igual a cero."));
    return true;
}

void saveitempaci::escribir(Registros& rs) {
    const TipoLista& tipo = *tipoLista(abmformu);
    abmitempaci& ventanaLista = lista();
    if (fraespe->isVisibleTo(this))
        rs.asignar(QStringLiteral("tipoespecialidad"), tipoespecialidad->isEnabled()
                                                           ? tipoespecialidad->indice()
                                                           : ventanaLista.tipoespecialidad->indice());
    if (tipo.dosNiveles()) {
        const bool secundario = secun->isVisibleTo(this) && secun->isChecked();
        rs.asignar(QStringLiteral("nivel"), secundario ? idDeClave(secun->Tag) : 0);
        rs.asignar(QStringLiteral("Descripcion"), descri->toPlainText());
    }
    if (tipo.grupo == Grupo::Medicamento) {
        rs.asignar(QStringLiteral("presentacion"), presentacion->indice());
        rs.asignar(QStringLiteral("dosisminima"), dosisminima->text().trimmed());
        rs.asignar(QStringLiteral("dosismaxima"), dosismaxima->text().trimmed());
        for (int k = 1; k <= 7; ++k)
            rs.asignar(QStringLiteral("concen%1").arg(k),
                       concen[static_cast<std::size_t>(k)]->text().trimmed());
    }
    if (tipo.grupo == Grupo::Estudio) rs.asignar(QStringLiteral("tipo"), ventanaLista.tipo->indice());
    if (tipo.grupo == Grupo::Vacuna) {
        const int tipoVacuna = ventanaLista.tipo->indice();
        rs.asignar(QStringLiteral("Tipo"), tipoVacuna);
        rs.asignar(QStringLiteral("Descripcion"), descri->toPlainText());
        if (tipoVacuna != 1) {
            rs.asignar(QStringLiteral("NroDosis"), entero(dosis->text()));
            const auto cajasEdad = edades();
            for (int k = 1; k <= 5; ++k)
                rs.asignar(QStringLiteral("Edad%1").arg(k),
                           entero(cajasEdad.at(static_cast<std::size_t>(k))->text()));
        }
    }
    if (tipo.grupo == Grupo::Cobertura) {
        rs.asignar(QStringLiteral("Porcentaje_Cobertura"), numeroRegional(porcentaje->text()).value_or(0));
        rs.asignar(QStringLiteral("plancober"), plancober->text().trimmed());
    }
    if (tipo.grupo == Grupo::Motivo) {
        rs.asignar(QStringLiteral("importemotivo"), numeroRegional(importemotivo->text()).value_or(0));
        rs.asignar(QStringLiteral("honormotivo"), numeroRegional(honormotivo->text()).value_or(0));
    }
    rs.asignar(tipo.nombreColumna(), nombre->text().trimmed());
    rs.asignar(QStringLiteral("prioridad"), entero(orden->text()));
}

void saveitempaci::guardar_Click() {
    if (!core::verificarbase()) return;
    if (!revisar()) return;
    const TipoLista& tipo = *tipoLista(abmformu);
    abmitempaci& ventanaLista = lista();
    const QString tabla = tipo.nombreTabla();
    const bool nuevo = newmodi == QStringLiteral("1");
    const std::optional<Nodo> seleccionado = ventanaLista.tree->seleccionado();
    const int idSeleccionado = seleccionado ? idDeClave(seleccionado->clave()) : 0;
    bool existe = true;
    // The item and the specialty its children follow are written together, or not at all.
    enTransaccion([&] {
        Registros rs(
            core::conexion,
            QStringLiteral("SELECT * FROM [%1] WHERE id = %2").arg(tabla).arg(nuevo ? 0 : idSeleccionado));
        if (nuevo) {
            rs.agregarNuevo();
        } else if (rs.cantidad() == 0) {
            existe = false;
            return;
        }
        escribir(rs);
        rs.actualizar();
        const int id = static_cast<int>(rs["id"].aEntero());
        const bool primerNivel = !secun->isVisibleTo(this) || !secun->isChecked();
        if (!nuevo && fraespe->isVisibleTo(this) && primerNivel) {
            Registros hijos(core::conexion,
                            QStringLiteral("SELECT * FROM [%1] WHERE nivel = %2").arg(tabla).arg(id));
            for (; !hijos.fin(); hijos.moverSiguiente()) {
                hijos.asignar(QStringLiteral("tipoespecialidad"), tipoespecialidad->indice());
                hijos.actualizar();
            }
        }
        core::claveitemeditado = u'*' + QString::number(id);
    });
    if (!existe) {
        avisar(QStringLiteral("Este Registro ya No existe, debe haber sido eliminado por otro usuario."),
               QStringLiteral("Atención..."));
        return;
    }
    ventanaLista.sicambios = QStringLiteral("1");
    ventanaLista.listarabm();
    const QString clave = core::claveitemeditado.trimmed();
    for (int i = 1; i <= ventanaLista.tree->cantidad(); ++i) {
        Nodo nodo = ventanaLista.tree->nodo(i);
        if (nodo.clave().trimmed() != clave) continue;
        nodo.asegurarVisible();
        nodo.seleccionar();
        ventanaLista.nom->setText(u' ' + nodo.texto());
        ventanaLista.orden->setText(nodo.etiqueta());
        break;
    }
    if (nuevo && plantilla->isVisibleTo(this)) {
        newmodi = QStringLiteral("2");
        plantilla->setEnabled(true);
        return;
    }
    descargar();
    ventanaLista.tree->setFocus();
    if (tipo.detalleMedicamento()) ventanaLista.detallemedicamento();
}

void saveitempaci::cancelar_Click() {
    descargar();
}

} // namespace catalogs
