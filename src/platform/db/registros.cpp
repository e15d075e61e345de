#include "platform/db/registros.h"
