// Must not build: the solver cannot see the lab.
#include "experimentalApparatus/EABase.h"
