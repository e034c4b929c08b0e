#pragma once

#include <memory>

namespace platform::display {
class Touch;
}

namespace platform::controls {

// Lets one control take a touch for itself: a scroller that starts dragging claims the touch,
// and the buttons under the finger then let it go instead of triggering on release. A claim
// lasts as long as the touch (the Touch object) does.
class ExclusiveTouch {
 public:
  // False when someone else holds the touch already (a second claim by the same owner is true).
  static bool claimTouch(const std::shared_ptr<display::Touch>& touch,
                         std::weak_ptr<const void> owner);
  static void removeClaim(const display::Touch& touch);
  // The owner of the claim, or none.
  static std::shared_ptr<const void> claimant(const display::Touch& touch);
  // True when the touch is claimed by an owner other than `self`.
  static bool isClaimedByOther(const display::Touch& touch, const void* self);
};

}  // namespace platform::controls
