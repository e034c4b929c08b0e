// Must not build: the solver uses Qt Core only, not the runtime layer.
#include "platform/display/DisplayObject.h"
