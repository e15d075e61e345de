#include "catalogs/abmitempaci.h"
#include "catalogs/ranuras.h"
#include "config/ventana_sucursal.h"
#include "consultations/cie10.h"
#include "consultations/consultapaci.h"
#include "consultations/registros_consulta.h"
#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "platform/controles/arbol.h"
#include "platform/controles/comun.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <initializer_list>

namespace consultations {

namespace {

namespace dialogos = platform::dialogos;
using catalogs::abmitempaci;
using platform::db::Registros;

const QString kReferenciaEliminada =
    QStringLiteral("REFERENCIA ELIMINADA DEL SISTEMA (Elimine este registro)");
const QString kSalto = QStringLiteral("\r\n");

// What an add button opens in the coded-list window.
struct Selector {
    const char* boton;
    int alto; // twips
    const char* titulo;
    int codigo;
    std::function<void(abmitempaci&)> preparar;
};

void tipoEstudio(abmitempaci& lista) {
    catalogs::configurarTipoEstudio(lista, 0);
}

// The user's default specialty, or the first when it is none of the picker's.
void especialidad(abmitempaci& lista) {
    const int indice = core::leertipoespecialidad();
    catalogs::configurarEspecialidad(lista,
                                     indice >= 0 && indice < lista.tipoespecialidad->cantidad() ? indice : 0);
}

void medicamento(abmitempaci& lista) {
    lista.tree->asignarCasillas(false);
    catalogs::configurarDetalleTratamiento(lista);
    catalogs::configurarMedicamento(lista);
}

const Selector kSelectores[] = {
    {"agremoticonsul", catalogs::kAltoLista, "Motivos de Consulta", 25, {}},
    {"agreesturecien", catalogs::kAltoLista, "Estudios", 26, tipoEstudio},
    {"agretratamedi", catalogs::kAltoListaDetalle, "Tratamiento Médico", 27, medicamento},
    {"agretratacomple", catalogs::kAltoLista, "Otros Tratamientos y Recomendaciones", 28, {}},
    {"agrediag", catalogs::kAltoLista, "Patologías", 29, especialidad},
    {"agreestusoli", catalogs::kAltoLista, "Estudios", 30, tipoEstudio},
};

} // namespace

void consultapaci::listarconsulta(int tipoconsulta, int paciente, int consulta) {
    core::ejecutarManejador([&] {
        const TipoItem& tipo = tipoItem(tipoconsulta);
        auto& caja = lista(tipoconsulta);
        const QString sql =
            QStringLiteral("SELECT [Consultas Items].id,") + columnaTextoItem(tipo) +
            QStringLiteral(" as textoitem FROM [Consultas Items] WHERE [Consultas Items].NroPaci = ") +
            QString::number(paciente) + QStringLiteral(" and [Consultas Items].idconsulta = ") +
            QString::number(consulta) + QStringLiteral(" and tipoconsulta = ") + QString::number(tipo.tipo) +
            QStringLiteral(" ORDER BY [Consultas Items].id");
        Registros rs(core::conexion, sql);
        caja.limpiar();
        if (tipo.tipo == 3) listatrata2->limpiar();
        for (; !rs.fin(); rs.moverSiguiente()) {
            const int id = static_cast<int>(rs.valorEn(0).aEntero());
            const platform::db::Valor valor = rs.valorEn(1);
            QString texto =
                valor.esNulo() || valor.aTexto().isEmpty() ? kReferenciaEliminada : valor.aTexto().trimmed();
            if (tipo.tipo == 3) {
                listatrata2->asignarDatoItem(listatrata2->agregar(texto), id);
                texto.replace(kSalto, QStringLiteral("  "));
            }
            caja.asignarDatoItem(caja.agregar(texto), id);
        }
        const bool hay = caja.cantidad() > 0;
        eliminador(tipoconsulta).setEnabled(hay);
        if (hay) caja.asignarIndice(0);
    });
}

void consultapaci::agregar_Click(QPushButton* boton) {
    if (!core::verificarbase()) return;
    if (boton == agrediag && core::leercie10()) {
        abrircie10(*this, 29);
        return;
    }
    for (const Selector& s : kSelectores) {
        if (boton->objectName() != QString::fromUtf8(s.boton)) continue;
        catalogs::Apertura apertura;
        apertura.ranura = 1;
        apertura.tipo = s.codigo;
        apertura.titulo = QString::fromUtf8(s.titulo);
        apertura.abridor = this;
        apertura.alto = s.alto;
        apertura.preparar = s.preparar;
        catalogs::abrirabmitempaci(apertura);
    }
}

void consultapaci::eliminar_Click(int tipoconsulta) {
    if (!core::verificarbase()) return;
    const auto& caja = lista(tipoconsulta);
    if (caja.indice() < 0) return;
    if (dialogos::mensaje(QStringLiteral("¿Seguro que desea Eliminar este registro?"),
                          dialogos::Botones::SiNo, dialogos::Icono::Critico, QStringLiteral("Atención..."),
                          2) != dialogos::Respuesta::Si)
        return;
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Consultas Items] WHERE id = ") +
                            QString::number(caja.datoItem(caja.indice())));
    listarconsulta(tipoconsulta, pacienteabierto(), core::consultaactual);
    core::consultamodificada = 1;
}

void consultapaci::lista_MouseMove(int tipoconsulta) {
    auto& caja = lista(tipoconsulta);
    caja.setToolTip(caja.indice() < 0 ? QString() : u' ' + caja.texto() + u' ');
}

void consultapaci::plantilla_Click() {
    if (!observaciones->toPlainText().trimmed().isEmpty() &&
        dialogos::mensaje(
            QStringLiteral("¿Seguro que desea reemplazar los datos actuales del campo 'Observaciones' "
                           "por la plantilla definida en la ventana 'Mantenimiento'?"),
            dialogos::Botones::SiNo, dialogos::Icono::Pregunta, QStringLiteral("Atención"),
            2) != dialogos::Respuesta::Si)
        return;
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Plantillas Consulta]"));
    if (rs.cantidad() > 0) {
        rs.moverUltimo();
        const platform::db::Valor texto = rs.valor("plantillaobser");
        if (!texto.esNulo() && !texto.aTexto().isEmpty())
            config::mostrarMultilinea(*observaciones, texto.aTexto());
    }
    observaciones->setFocus();
}

void consultapaci::verdetalles_Click(int Index) {
    for (const TipoItem& tipo : kTiposItem) {
        if (tipo.verdetalles != Index) continue;
        const bool libre = verdetalles.at(static_cast<std::size_t>(Index))->isChecked();
        lista(tipo.tipo).parentWidget()->setVisible(!libre);
        detalle(tipo.tipo).parentWidget()->setVisible(libre);
        core::escribirsetup([&](core::RegistroSetup& r) {
            r.*tipo.campoSetup = libre ? QStringLiteral("1") : QStringLiteral("0");
        });
    }
}

void consultapaci::ocultarapartados_Click() {
    const bool ocultar = ocultarapartados->isChecked();
    for (QWidget* control :
         std::initializer_list<QWidget*>{Frame2, Frame3, observaciones, plantilla, infoalertas})
        control->setVisible(!ocultar);
    const int alto = platform::controles::aPixeles(ocultar ? 6015 : 9255);
    core::marcoDe(*this).resize(core::marcoDe(*this).width(), std::max(alto, minimumSizeHint().height()));
    core::escribirsetup([&](core::RegistroSetup& r) {
        r.ocultarapartados = ocultar ? QStringLiteral("1") : QStringLiteral("0");
    });
    if (!ocultar) core::centrarventana(*this);
}

} // namespace consultations
