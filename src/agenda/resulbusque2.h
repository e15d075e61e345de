#pragma once

#include "agenda/resulbusque.h"

namespace agenda {

// Stand-in of the second appointment history window, which shows the same list.
class resulbusque2 : public resulbusque {
public:
    static constexpr char nombreVentana[] = "resulbusque2";

    QString Tag; // "1": opened from the patient record window for its patient
};

} // namespace agenda
