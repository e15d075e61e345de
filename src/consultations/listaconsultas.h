#pragma once

#include "core/ventana_trabajo.h"

#include <QPushButton>
#include <cstdint>

class QCheckBox;
class QLabel;

namespace consultations {

// "Consultas": the consultations of the patient open in the record window, newest first, under the
// doctor filter and the privacy rule; from here a consultation is started, followed up, viewed,
// deleted or printed.
class listaconsultas : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "listaconsultas";

    listaconsultas();

    void Form_Unload() override;

    // Fills the doctor filter: every doctor, none, then the professionals the active user may see;
    // the effective doctor chosen, else none (listaconsultas_carga.cpp).
    virtual void listardoctoresficha();
    // Loads the grid for the open patient, the filter and the option, with the count and buttons.
    virtual void cargaconsultas();

    void lisdocto_Click();
    void itemprincipal_Click();
    void consultas_DblClick();
    void infoconsul_Click();
    // The consultation of the grid's current row: removed whole after the right and the question
    // (listaconsultas_acciones.cpp).
    void eliconsul_Click();
    void nuevaconsul_Click();
    void verconsul_Click();

    // The id in hidden column 0 of the grid's current row.
    std::int32_t consultaSeleccionada() const;

    QLabel* titulo;
    Combo* lisdocto;
    QCheckBox* itemprincipal;
    Grilla* consultas;
    QLabel* totconsultas;
    QPushButton* nuevaconsul;
    QPushButton* controlconsul;
    QPushButton* verconsul;
    QPushButton* eliconsul;
    QPushButton* imprimir;
    QPushButton* imprimirpagos;
    QPushButton* infoconsul;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void agregarConsulta(const platform::db::Registros& rs);
    void mostrarBotones(int listadas);
};

} // namespace consultations
