#include "platform/db/valor.h"
