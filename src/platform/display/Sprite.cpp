/*
 * Defines only the default constructor; the container behaviour comes from the base class.
 */
#include "platform/display/Sprite.h"

namespace platform::display {

Sprite::Sprite() = default;

}  // namespace platform::display
