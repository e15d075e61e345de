// Step 4.

#include "schema/jet/etapas_jet.h"

namespace schema {

const std::vector<Etapa>& etapasPaso4() {
    static const std::vector<Etapa> etapas;
    return etapas;
}

} // namespace schema
