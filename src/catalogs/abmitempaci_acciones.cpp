#include "catalogs/abmitempaci.h"
#include "catalogs/comun.h"
#include "catalogs/ranuras.h"
#include "catalogs/saveitempaci.h"
#include "catalogs/tipos_lista.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "platform/controles/arbol.h"
#include "platform/controles/comun.h"
#include "platform/controles/limite_texto.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace catalogs {

namespace {

namespace dialogos = platform::dialogos;
using platform::controles::Nodo;
using platform::db::Registros;
using platform::db::Valor;

constexpr int kAnchoEditor = 6105;       // twips
constexpr int kAnchoEditorDoble = 12105; // with the medication or vaccine frame

const char* const kDerechoConfiguracion = "accesoconfiguracion";
const char* const kDerechoEliminar = "accesoeliminaritems";

void debeSeleccionar() {
    avisar(QStringLiteral("Debe seleccionar un ítem de la lista."), QStringLiteral("Atención"), false);
}

bool confirmar(const QString& pregunta) {
    return dialogos::mensaje(pregunta, dialogos::Botones::SiNo, dialogos::Icono::Critico,
                             QStringLiteral("Atención..."), 2) == dialogos::Respuesta::Si;
}

Registros filaDe(const TipoLista& tipo, int id) {
    return Registros(core::conexion,
                     QStringLiteral("SELECT * FROM [%1] WHERE id = %2").arg(tipo.nombreTabla()).arg(id));
}

// A column's value as the editor's boxes show it: empty for a null.
QString texto(const Valor& valor) {
    return valor.esNulo() ? QString() : valor.aTexto();
}

// An amount or percentage: a number in the regional format, "0" for anything else.
QString numero(const Valor& valor, int digitos) {
    return !valor.esNulo() && valor.esNumero() ? textoRegional(valor.aDoble(), digitos) : QStringLiteral("0");
}

// The secondary-item box offering the parent `padre`.
void ofrecerPadre(saveitempaci& editor, const Nodo& padre, bool marcado) {
    editor.secun->setText(QStringLiteral(" Item secundario de ") + padre.texto());
    editor.secun->Tag = padre.clave();
    editor.secun->setChecked(marcado);
    if (editor.fraespe->isVisibleTo(&editor)) editor.tipoespecialidad->setEnabled(!marcado);
}

// Places the editor by the openers' rule and shows it; the list window stays disabled until the
// editor unloads.
void mostrarEditor(abmitempaci& lista, saveitempaci& editor, int ancho) {
    editor.resize(std::max(platform::controles::aPixeles(ancho), editor.minimumSizeHint().width()),
                  editor.minimumSizeHint().height());
    core::centrarventana(editor);
    editor.Tag = lista.Tag;
    editor.abmformu = lista.abmformu;
    core::mostrarDeshabilitando(lista, editor);
}

int anchoEditor(const TipoLista& tipo, int indiceTipo) {
    if (tipo.grupo == Grupo::Medicamento) return kAnchoEditorDoble;
    if (tipo.grupo == Grupo::Vacuna && indiceTipo != 1) return kAnchoEditorDoble;
    return kAnchoEditor;
}

} // namespace

saveitempaci& abmitempaci::prepararEditor(const TipoLista& tipoLista, const QString& titulo) {
    saveitempaci& editor = ventanassaveitempaci(Tag.toInt() - 1);
    editor.frameinfo->setVisible(tipoLista.conInformacion());
    editor.setWindowTitle(titulo);
    platform::controles::limitarTexto(editor.nombre, tipoLista.largoNombre());
    editor.frameporcen->setVisible(tipoLista.grupo == Grupo::Cobertura);
    editor.framevade->setVisible(tipoLista.grupo == Grupo::Medicamento);
    editor.frameimporte->setVisible(tipoLista.grupo == Grupo::Motivo);
    editor.framehonor->setVisible(tipoLista.grupo == Grupo::Motivo);
    editor.framevacu->setVisible(tipoLista.grupo == Grupo::Vacuna && tipo->indice() != 1);
    if (fraespe->isVisibleTo(this)) {
        editor.fraespe->show();
        editor.tipoespecialidad->asignarIndice(tipoespecialidad->indice());
    }
    return editor;
}

void abmitempaci::nuevo_Click() {
    const TipoLista* tipoLista = tipoActual();
    if (!tipoLista || !core::verificarbase()) return;
    if (!permitido({kDerechoConfiguracion})) return;
    const std::optional<Nodo> seleccionado = tree->seleccionado();
    saveitempaci& editor = prepararEditor(*tipoLista, QString::fromUtf8(tipoLista->agregar));
    editor.secun->hide();
    if (tipoLista->dosNiveles()) {
        if (seleccionado) {
            Registros rs = filaDe(*tipoLista, idDeClave(seleccionado->clave()));
            if (rs.cantidad() > 0) {
                rs.moverUltimo();
                const std::optional<Nodo> padre = seleccionado->padre();
                if (rs["nivel"].aEntero() == 0) {
                    editor.secun->show();
                    ofrecerPadre(editor, *seleccionado, false);
                } else if (padre) {
                    editor.secun->show();
                    ofrecerPadre(editor, *padre, true);
                }
            }
        }
        if (tipoLista->grupo == Grupo::Medicamento) editor.presentacion->asignarIndice(0);
    }
    editor.newmodi = QStringLiteral("1");
    if (tipoLista->grupo == Grupo::Estudio && tipo->indice() == 1) editor.plantilla->show();
    mostrarEditor(*this, editor, anchoEditor(*tipoLista, tipo->indice()));
}

void abmitempaci::modificar_Click() {
    const TipoLista* tipoLista = tipoActual();
    if (!tipoLista || !core::verificarbase()) return;
    if (!permitido({kDerechoConfiguracion})) return;
    const std::optional<Nodo> seleccionado = tree->seleccionado();
    if (!seleccionado) return debeSeleccionar();
    core::claveitemeditado = seleccionado->clave();
    Registros rs = filaDe(*tipoLista, idDeClave(seleccionado->clave()));
    if (rs.cantidad() == 0) {
        avisar(QStringLiteral("Este Registro ya No existe, debe haber sido eliminado por otro usuario."),
               QStringLiteral("Atención..."));
        return;
    }
    rs.moverUltimo();
    saveitempaci& editor = prepararEditor(*tipoLista, QString::fromUtf8(tipoLista->modificar));
    editor.nombre->setText(recortado(rs[tipoLista->nombreColumna()]));
    editor.orden->setText(texto(rs["prioridad"]));
    editor.secun->hide();
    if (tipoLista->dosNiveles()) {
        const std::optional<Nodo> padre = seleccionado->padre();
        if (rs["nivel"].aEntero() > 0 && padre) {
            editor.secun->show();
            ofrecerPadre(editor, *padre, true);
        }
        if (tipoLista->grupo == Grupo::Medicamento) {
            const Valor& indice = rs["presentacion"];
            const int entrada = indice.esNumero() ? static_cast<int>(indice.aEntero()) : 0;
            editor.presentacion->asignarIndice(
                entrada >= 0 && entrada < editor.presentacion->cantidad() ? entrada : 0);
            editor.dosisminima->setText(recortado(rs["dosisminima"]));
            editor.dosismaxima->setText(recortado(rs["dosismaxima"]));
            for (int k = 1; k <= 7; ++k)
                editor.concen[static_cast<std::size_t>(k)]->setText(
                    recortado(rs[QStringLiteral("concen%1").arg(k)]));
        }
        if (tipoLista->grupo == Grupo::Motivo) {
            editor.importemotivo->setText(numero(rs["importemotivo"], 7));
            editor.honormotivo->setText(numero(rs["honormotivo"], 7));
        }
        editor.descri->setPlainText(texto(rs["Descripcion"]));
    }
    if (tipoLista->grupo == Grupo::Cobertura) {
        editor.porcentaje->setText(numero(rs["Porcentaje_Cobertura"], 15));
        editor.plancober->setText(recortado(rs["plancober"]));
    }
    if (tipoLista->grupo == Grupo::Vacuna) {
        editor.dosis->setText(recortado(rs["NroDosis"]));
        const auto edades = editor.edades();
        for (int k = 1; k <= 5; ++k)
            edades.at(static_cast<std::size_t>(k))->setText(recortado(rs[QStringLiteral("Edad%1").arg(k)]));
        editor.descri->setPlainText(texto(rs["Descripcion"]));
    }
    editor.newmodi = QStringLiteral("2");
    if (tipoLista->grupo == Grupo::Estudio && tipo->indice() == 1) {
        editor.plantilla->show();
        editor.plantilla->setEnabled(true);
    }
    editor.Tag = Tag;
    if (tipoLista->grupo == Grupo::Cobertura) editor.listarplanes();
    mostrarEditor(*this, editor, anchoEditor(*tipoLista, tipo->indice()));
}

void abmitempaci::eliminar_Click() {
    const TipoLista* tipoLista = tipoActual();
    if (!tipoLista || !core::verificarbase()) return;
    if (!permitido({kDerechoConfiguracion, kDerechoEliminar})) return;
    const std::optional<Nodo> seleccionado = tree->seleccionado();
    if (!seleccionado) return debeSeleccionar();
    if (!confirmar(QStringLiteral("¿Seguro que desea Eliminar el item seleccionado?"))) return;
    const QString clave = seleccionado->clave();
    const int id = idDeClave(clave);
    const QString tabla = tipoLista->nombreTabla();
    const bool laboratorio = tipoLista->grupo == Grupo::Estudio && tipo->indice() == 1;
    // The item goes with all that hangs on it, or nothing goes.
    enTransaccion([&] {
        core::conexion.ejecutar(
            tipoLista->dosNiveles()
                ? QStringLiteral("DELETE FROM [%1] WHERE id = %2 OR nivel = %2").arg(tabla).arg(id)
                : QStringLiteral("DELETE FROM [%1] WHERE id = %2").arg(tabla).arg(id));
        if (laboratorio)
            core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Analisis] WHERE idestu = %1").arg(id));
        if (tipoLista->grupo == Grupo::Cobertura) {
            core::conexion.ejecutar(
                QStringLiteral("DELETE FROM [Lista Planes] WHERE idcobertura = %1").arg(id));
            core::conexion.ejecutar(
                QStringLiteral("DELETE FROM [Lista Precios] WHERE idobrasocial = %1").arg(id));
        }
    });
    sicambios = QStringLiteral("1");
    tree->quitar(clave);
    tree->setFocus();
    if (const std::optional<Nodo> ahora = tree->seleccionado()) {
        nom->setText(u' ' + ahora->texto());
        orden->setText(ahora->etiqueta());
    }
    core::registrarhistorial(QStringLiteral("Ventana: ") + windowTitle(),
                             QStringLiteral("Se presionó el botón Eliminar."));
}

void abmitempaci::eliminartodo_Click() {
    const TipoLista* tipoLista = tipoActual();
    if (!tipoLista || !core::verificarbase()) return;
    if (!permitido({kDerechoConfiguracion, kDerechoEliminar})) return;
    if (!confirmar(
            QStringLiteral("PRESTE MUCHA ATENCIÓN!!\r\n\r\n¿Está absolutamente seguro que desea ELIMINAR "
                           "TODOS los ítems de la lista?")))
        return;
    QString sql = QStringLiteral("DELETE FROM [%1] WHERE id >= 0").arg(tipoLista->nombreTabla());
    if (const char* columna = tipoLista->columnaFiltro())
        sql += QStringLiteral(" and %1 = %2").arg(QString::fromUtf8(columna)).arg(indiceFiltro());
    enTransaccion([&] {
        core::conexion.ejecutar(sql);
        if (tipoLista->grupo == Grupo::Cobertura) {
            core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Planes] WHERE id >= 0"));
            core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Precios] WHERE id >= 0"));
        }
    });
    sicambios = QStringLiteral("1");
    listarabm();
    tree->setFocus();
    core::registrarhistorial(QStringLiteral("Ventana: ") + windowTitle(),
                             QStringLiteral("Se presionó el botón Eliminar Todos."));
}

} // namespace catalogs
