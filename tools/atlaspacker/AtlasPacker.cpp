#include "AtlasPacker.h"
