// Step 5.

#include "schema/jet/etapas_jet.h"

namespace schema {

const std::vector<Etapa>& etapasPaso5() {
    static const std::vector<Etapa> etapas;
    return etapas;
}

} // namespace schema
