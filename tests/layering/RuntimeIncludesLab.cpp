// Must not build: the runtime layer cannot see the lab.
#include "physics/AppStr.h"
