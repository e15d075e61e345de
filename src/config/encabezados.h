#pragma once

#include "config/ventana_encabezado.h"

class QFrame;
class QLabel;
class QRadioButton;

namespace config {

// "Encabezados de Reportes de Impresión": per branch, the general header of every report (formatted
// text with doctor tags, or a picture file) and the patient header of the patient-record reports.
class encabezados : public VentanaEncabezado {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "encabezados";

    encabezados();

    // Text or picture: shows the frame of the chosen option. Nothing is stored until "Guardar".
    void encaimagen_Click();
    // Copies a chosen picture to the branch's picture file at once, silently.
    void insertarimagen_Click();
    void borrarimagen_Click();

    // The branch's picture file: "/Imagenes/encabezado", then "encabezado2" to "encabezado10".
    static QString rutaImagen(int sucursal);

    QRadioButton* encaimagen;
    QRadioButton* encatexto;
    QFrame* fratexto;
    platform::controles::TextoEnriquecido* encabezadogeneral;
    QFrame* fraimagen;
    QLabel* imagenenca;
    QPushButton* insertarimagen;
    QPushButton* borrarimagen;
    platform::controles::TextoEnriquecido* encabezadopaciente;

protected:
    void vaciar() override;
    void llenar(const platform::db::Registros& fila) override;
    void escribir(platform::db::Registros& fila) override;

private:
    QWidget* crearTexto();
    QWidget* crearImagen();
    QWidget* crearPaciente();
    void cargarImagen();
};

} // namespace config
