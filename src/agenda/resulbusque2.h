#pragma once

#include "agenda/resulbusque.h"

namespace agenda {

// The appointment history of the patient record window (tag "1") and the reduced patient view (tag
// "2").
class resulbusque2 : public resulbusque {
public:
    static constexpr char nombreVentana[] = "resulbusque2";

    QString Tag;

protected:
    std::int32_t paciente() const override;
    int ranuramotivos() const override { return 6; }
    std::int16_t& motivoscambiados() const override;
    void habilitarabridor(bool habilitado) override;
};

} // namespace agenda
