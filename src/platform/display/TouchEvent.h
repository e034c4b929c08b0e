#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Event.h"
#include "platform/display/Touch.h"

namespace platform::display {

// The bubbling "touch" event. It carries every touch currently on the stage, so a handler sees
// all fingers; getTouch/getTouches pick those that lie on a given object.
class TouchEvent : public Event {
 public:
  using TouchList = std::vector<std::shared_ptr<Touch>>;

  explicit TouchEvent(TouchList touches, double timestamp = 0.0);

  const TouchList& touches() const { return touches_; }
  double timestamp() const { return timestamp_; }

  // The touches on `target` (its own or in its subtree; every touch when target is null),
  // optionally only of one phase.
  TouchList getTouches(const DisplayObject* target,
                       std::optional<TouchPhase> phase = std::nullopt) const;
  // The first of those, or none; `id` >= 0 picks one finger.
  std::shared_ptr<Touch> getTouch(const DisplayObject* target,
                                  std::optional<TouchPhase> phase = std::nullopt,
                                  int id = -1) const;
  template <class T>
  std::shared_ptr<Touch> getTouch(const std::shared_ptr<T>& target,
                                  std::optional<TouchPhase> phase = std::nullopt,
                                  int id = -1) const {
    return getTouch(target.get(), phase, id);
  }
  template <class T>
  TouchList getTouches(const std::shared_ptr<T>& target,
                       std::optional<TouchPhase> phase = std::nullopt) const {
    return getTouches(target.get(), phase);
  }
  // True when a touch on `target` changed (any phase but stationary).
  bool interactsWith(const DisplayObject* target) const;

 private:
  TouchList touches_;
  double timestamp_;
};

}  // namespace platform::display
