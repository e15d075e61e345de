#pragma once

#include "config/ventana_sucursal.h"
#include "platform/controles/barra_formato.h"

#include <QPointer>
#include <vector>

namespace config {

// The box the format toolbar of the two header windows acts on: the box that last took the focus,
// or the window's first box after its load. Only one header window is open at a time.
inline QPointer<platform::controles::TextoEnriquecido> cajaencabezadoactiva;

// A branch window with rich-text header boxes and their format toolbar. While one of its boxes
// has the focus, Tab types a tab character into it.
class VentanaEncabezado : public VentanaSucursal {
    Q_OBJECT

public:
    // Every tab stop of the window off / on.
    void anulartabs();
    void activartabs();

    platform::controles::BarraFormato* barra;

protected:
    using VentanaSucursal::VentanaSucursal;

    // Builds the toolbar; each box that the toolbar serves is registered with seguirFoco.
    void crearBarra();
    void seguirFoco(platform::controles::TextoEnriquecido* caja);

    bool eventFilter(QObject* objeto, QEvent* evento) override;

    // A header stored as its box's complete RTF; the RTF of an empty document for an empty box.
    static void mostrarRtf(platform::controles::TextoEnriquecido& caja, const platform::db::Valor& valor);
    static QString rtfDe(const platform::controles::TextoEnriquecido& caja);

private:
    std::vector<platform::controles::TextoEnriquecido*> cajas_;
};

// A rich-text box as the header windows use it.
platform::controles::TextoEnriquecido* cajaEncabezado(const QString& nombre);

// The doctor tags of the headers, each with the label the windows list it under.
const std::vector<Etiqueta>& etiquetasMedico();

} // namespace config
