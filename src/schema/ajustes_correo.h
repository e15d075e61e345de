#pragma once

#include <QString>
#include <vector>

namespace schema {

// The WhatsApp and mail settings that move from `Config` to each branch, with the value a branch
// starts with when `Config` no longer holds them: the same on the embedded file and on the server.
struct AjusteCorreo {
    QString columna;
    QString predeterminado; // as an SQL literal, valid in both dialects
};

const std::vector<AjusteCorreo>& ajustesCorreo();

} // namespace schema
