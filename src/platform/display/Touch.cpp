/*
 * Records a finger's positions and the chain of objects from its target up to the root. The chain
 * is a snapshot taken by setTarget, so later reparenting does not change what isTouching answers.
 */
#include "platform/display/Touch.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {

Touch::Touch(int id) : id_(id) {}

std::shared_ptr<DisplayObject> Touch::target() const {
  if (chain_.empty()) return {};
  return chain_.front().lock();
}

QPointF Touch::getLocation(const DisplayObject& space) const {
  return space.globalToLocal(global_);
}

QPointF Touch::getPreviousLocation(const DisplayObject& space) const {
  return space.globalToLocal(previous_);
}

QPointF Touch::getMovement(const DisplayObject& space) const {
  // Both points are converted at the time of the call, so the difference is expressed in the
  // object's current coordinates.
  return getLocation(space) - getPreviousLocation(space);
}

bool Touch::isTouching(const DisplayObject& object) const {
  for (size_t i = 0; i < chainIds_.size(); ++i) {
    // The expiry check matters because a new object may be allocated at the address of a destroyed
    // one.
    if (chainIds_[i] == &object && !chain_[i].expired()) return true;
  }
  return false;
}

void Touch::setTarget(const std::shared_ptr<DisplayObject>& target) {
  chain_.clear();
  chainIds_.clear();
  for (DisplayObject* d = target.get(); d != nullptr; d = d->parentObject()) {
    // An object not owned by a shared_ptr gives an empty weak reference, which isTouching treats
    // as expired. Both vectors grow together, since they are read by the same index.
    chain_.push_back(std::static_pointer_cast<DisplayObject>(d->weak_from_this().lock()));
    chainIds_.push_back(d);
  }
}

}  // namespace platform::display
