#pragma once

namespace platform {

// Keeps freed memory in the process instead of handing it back at once: record lists read whole
// result sets and drop them again, and returning those pages to the system only to fault them in
// on the next read costs more than the read itself.
void ajustarMemoria();

} // namespace platform
