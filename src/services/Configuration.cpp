#include "services/Configuration.h"
