// Must build: the runtime layer sees its own headers.
#include "platform/display/DisplayObject.h"
