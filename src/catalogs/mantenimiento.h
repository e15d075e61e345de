#pragma once

#include "core/ventana_trabajo.h"

#include <QPushButton>
#include <array>

class QGroupBox;

namespace catalogs {

// The maintenance hub: a panel of buttons, one per coded list (opened in the lists' maintenance
// slot) and one per list editor of other subsystems. Disabled while a window it opened is open.
class mantenimiento : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "mantenimiento";

    static constexpr int kBotones = 37;

    mantenimiento();

    void boton_Click(int indice);
    void botplantillas_Click();
    void botnomenclador_Click();
    void preciosdeter_Click();
    void botarti_Click();
    void botstock_Click();
    void certifi_Click();
    void Form_KeyPress(int tecla);

    QGroupBox* Frame1;
    // Indexed by list kind; nullptr where no list has a button.
    std::array<QPushButton*, kBotones> boton{};
    QPushButton* botplantillas;
    QPushButton* botnomenclador;
    QPushButton* preciosdeter;
    QPushButton* botarti;
    QPushButton* botstock;
    QPushButton* certifi;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
};

} // namespace catalogs
