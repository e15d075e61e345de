// Step 3.

#include "schema/jet/etapas_jet.h"

namespace schema {

const std::vector<Etapa>& etapasPaso3() {
    static const std::vector<Etapa> etapas;
    return etapas;
}

} // namespace schema
