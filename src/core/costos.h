#pragma once

#include <QString>
#include <cstdint>

class QLineEdit;
class QTimer;

namespace core {

// While 1, the windows are filling their lists from a stored order or budget: no lookup runs.
inline std::int16_t pausarcostos = 0;
// The blink's tick count, one for all the order windows.
inline std::int16_t tickscostos = 0;

// What the price lookup reads and writes in an order window; each of the five implements it.
class VentanaCostos {
public:
    virtual ~VentanaCostos() = default;

    virtual QString tagpractica() const = 0;    // the practice's id, or empty
    virtual std::int32_t cobertura() const = 0; // the selected insurer's item data; 0 with none
    virtual std::int32_t planes() const = 0;    // the selected plan's item data; 0 with none
    virtual int sesiones() const = 0;           // position of the selected entry; -1 with none
    virtual QLineEdit& costo() = 0;             // what the patient pays
    virtual QLineEdit& costo_os() = 0;          // what the insurer pays
    virtual QTimer& timercostos() = 0;

    // One tick of the amounts' blink: the windows connect their `timercostos` to it.
    void timercostos_Timer();
};

// Fills the amounts of the order window with the given number (1 ordenes, 2 pacientesredu,
// 3 agendaorden, 4 ordenmodificar, 6 presupuestos) from the price list and starts their blink.
// A failing statement is shown in the standard error box and changes nothing.
void calcularcostos(std::int16_t numeroventana);

// The price list's statement for a practice, insurer and plan in the active dialect: per row, what
// the patient pays (`costopaci`) and what the insurer pays (`costocober`); the last row holds.
QString consultaPrecios(std::int32_t practica, std::int32_t cobertura, std::int32_t plan);

} // namespace core
