#include "entorno_acceso.h"

// The moc output of the recording main window is compiled here, once.
