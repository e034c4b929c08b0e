/*
 * Builds a non-bubbling frame event whose elapsed time is stored both as a typed field and as the
 * generic event data, so listeners can read it through either.
 */
#include "platform/display/EnterFrameEvent.h"

namespace platform::display {

EnterFrameEvent::EnterFrameEvent(double passedTime)
    : Event(Event::ENTER_FRAME, false, passedTime), passedTime_(passedTime) {}

}  // namespace platform::display
