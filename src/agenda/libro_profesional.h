#pragma once

#include <cstdint>

namespace agenda::turnos {

// Inside an open transaction: holds one professional's book until the commit, so that the tests and
// the inserts of a booking, a move or a quick booking on that book never interleave with another
// workstation's. Later reads of the transaction see every row committed before the book was taken.
void tomarlibro(std::int32_t doctor);

} // namespace agenda::turnos
