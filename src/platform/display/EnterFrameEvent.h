#pragma once

#include "platform/display/Event.h"

namespace platform::display {

// Sent once per frame to every object on the stage that listens for "enterFrame".
class EnterFrameEvent : public Event {
 public:
  explicit EnterFrameEvent(double passedTime);
  double passedTime() const { return passedTime_; }

 private:
  double passedTime_;
};

}  // namespace platform::display
