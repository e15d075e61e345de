#include "entorno_listas.h"
