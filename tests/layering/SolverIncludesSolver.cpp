// Must build: the solver sees its own headers.
#include "shared/MatrixMath.h"
#include "simulation/ElecCore.h"
