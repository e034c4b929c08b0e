// Must not build: the runtime layer lies below the solver.
#include "simulation/ElecCore.h"
