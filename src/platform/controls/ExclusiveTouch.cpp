/*
 * Keeps one static list that ties a touch to at most one owner. Each lookup goes through claims(),
 * which first sweeps out entries whose touch or owner is gone, so a claim ends even if nobody
 * removes it. The list has no lock, so calls must come from one thread.
 */
#include "platform/controls/ExclusiveTouch.h"

#include <algorithm>
#include <vector>

#include "platform/display/Touch.h"

namespace platform::controls {

namespace {
struct Claim {
  std::weak_ptr<display::Touch> touch;
  const display::Touch* id;
  std::weak_ptr<const void> owner;
};

std::vector<Claim>& claims() {
  static std::vector<Claim> list;
  // Ended touches and gone owners drop out.
  list.erase(std::remove_if(list.begin(), list.end(),
                            [](const Claim& c) { return c.touch.expired() || c.owner.expired(); }),
             list.end());
  return list;
}

// The result points into the list and holds only until the next claims() call, which may erase or
// move entries.
Claim* find(const display::Touch& touch) {
  for (auto& c : claims()) {
    if (c.id == &touch && !c.touch.expired()) return &c;
  }
  return nullptr;
}
}  // namespace

bool ExclusiveTouch::claimTouch(const std::shared_ptr<display::Touch>& touch,
                                std::weak_ptr<const void> owner) {
  if (!touch || owner.expired()) return false;
  if (Claim* existing = find(*touch)) {
    return existing->owner.lock() == owner.lock();
  }
  claims().push_back({touch, touch.get(), std::move(owner)});
  return true;
}

void ExclusiveTouch::removeClaim(const display::Touch& touch) {
  auto& list = claims();
  list.erase(
      std::remove_if(list.begin(), list.end(), [&](const Claim& c) { return c.id == &touch; }),
      list.end());
}

std::shared_ptr<const void> ExclusiveTouch::claimant(const display::Touch& touch) {
  if (Claim* c = find(touch)) return c->owner.lock();
  return {};
}

bool ExclusiveTouch::isClaimedByOther(const display::Touch& touch, const void* self) {
  auto owner = claimant(touch);
  // Compares plain addresses, so self must be the very address the owner token holds.
  return owner && owner.get() != self;
}

}  // namespace platform::controls
