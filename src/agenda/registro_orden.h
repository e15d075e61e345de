#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace agenda {

class agendanuevoturno;

// What the recording of a booking's order leaves for after the commit.
struct OrdenRegistrada {
    std::vector<QString> avisos; // the stock messages, in the order they arose
    bool recibo = false;         // a payment above 0 with "Imprimir Recibo" ticked
    QString detalle;             // the receipt's item
    double importe = 0;
};

// Inside the booking save's transaction: the order kept in the booking dialog's hidden frame (none
// while `fecha1` is empty), its use of stock and its payment. A value that is not a number, a list
// without a chosen entry or a database failure throws, so the whole save is rolled back.
OrdenRegistrada registrarorden(const agendanuevoturno& turno, std::int32_t paciente);

// After the commit, once the save's own messages are shown: the receipt of the payment.
void imprimirreciboorden(const OrdenRegistrada& orden, std::int32_t paciente);

} // namespace agenda
