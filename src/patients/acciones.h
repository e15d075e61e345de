#pragma once

#include <QString>

// What the record window's small side actions compute.
namespace patients {

// The mobile number as the clean-up leaves it: trimmed, without "+", blanks, "(", ")" and "-", at
// most two leading zeros dropped, at most 30 characters (the width of its column).
QString quitarespacioscelular(const QString& telcel);

// The caption the coded-list window gets for the upkeep button of that index (1 to 12).
QString tituloabmsitem(int indice);

} // namespace patients
