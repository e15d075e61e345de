#include "config/ventana_encabezado.h"

#include "platform/controles/texto_enriquecido.h"
#include "platform/db/registros.h"

#include <QEvent>
#include <algorithm>

namespace config {

using platform::controles::TextoEnriquecido;

void VentanaEncabezado::crearBarra() {
    barra = new platform::controles::BarraFormato(cajaencabezadoactiva);
    barra->setObjectName(QStringLiteral("barra"));
}

void VentanaEncabezado::seguirFoco(TextoEnriquecido* caja) {
    cajas_.push_back(caja);
}

void VentanaEncabezado::anulartabs() {
    platform::controles::anularTabs(*this);
}

void VentanaEncabezado::activartabs() {
    platform::controles::activarTabs(*this);
}

bool VentanaEncabezado::eventFilter(QObject* objeto, QEvent* evento) {
    const bool foco = evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut;
    if (foco && std::find(cajas_.begin(), cajas_.end(), objeto) != cajas_.end()) {
        if (evento->type() == QEvent::FocusIn) {
            cajaencabezadoactiva = static_cast<TextoEnriquecido*>(objeto);
            anulartabs();
        } else {
            activartabs();
        }
    }
    return VentanaSucursal::eventFilter(objeto, evento);
}

void VentanaEncabezado::mostrarRtf(TextoEnriquecido& caja, const platform::db::Valor& valor) {
    if (valor.esNulo()) return;
    const QString texto = valor.aTexto();
    if (!texto.isEmpty()) caja.asignarTextoRtf(texto.toUtf8());
}

QString VentanaEncabezado::rtfDe(const TextoEnriquecido& caja) {
    return QString::fromUtf8(caja.textoRtf());
}

TextoEnriquecido* cajaEncabezado(const QString& nombre) {
    auto* caja = new TextoEnriquecido;
    caja->setObjectName(nombre);
    caja->setTabChangesFocus(false);
    return caja;
}

const std::vector<Etiqueta>& etiquetasMedico() {
    static const std::vector<Etiqueta> etiquetas{{"Médico: ", "<medico>"},
                                                 {"Especialidad: ", "<especialidad>"},
                                                 {"Matrícula: ", "<matricula>"},
                                                 {"DNI Médico: ", "<dnimedico>"}};
    return etiquetas;
}

} // namespace config
