#pragma once

#include <memory>

namespace platform::io {

// The object a deferred callback belongs to. A callback tied to an owner never runs once the owner
// has expired. An empty owner (never assigned) stands for something that lives for the whole run.
using Owner = std::weak_ptr<const void>;

// True when the owner was never set or is still alive.
inline bool isOwnerAlive(const Owner& owner) {
  const Owner none;
  const bool isEmpty = !owner.owner_before(none) && !none.owner_before(owner);
  return isEmpty || !owner.expired();
}

}  // namespace platform::io
