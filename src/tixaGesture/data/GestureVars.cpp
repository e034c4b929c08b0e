/*
 * Each gesture setter goes through the shared-pointer overload of prop into Object::setGesture,
 * which keeps one entry per key in a vector. The other setters write straight into their field of
 * vars_, and plain values go into the separate QVariantMap. Setters change the builder's own
 * Object, so a later call for the same key overrides an earlier one.
 */
#include "tixaGesture/data/GestureVars.h"

#include <algorithm>

#include "tixaGesture/utils/GestureType.h"

namespace tixaGesture::data {

using utils::GestureType;

// A linear search by key. An empty result means the key has no entry, since setGesture never
// stores a null gesture.
std::shared_ptr<Gesture> GestureVars::Object::gesture(const QString& key) const {
  for (const auto& [k, g] : gestures) {
    if (k == key) return g;
  }
  return {};
}

void GestureVars::Object::setGesture(const QString& key, std::shared_ptr<Gesture> gesture) {
  auto it = std::find_if(gestures.begin(), gestures.end(),
                         [&](const auto& entry) { return entry.first == key; });
  // A null gesture erases the entry, and an absent key is left as it is. Setting tap and pan,
  // removing tap and setting it again gives the order pan, tap.
  if (!gesture) {
    if (it != gestures.end()) gestures.erase(it);
    return;
  }
  if (it != gestures.end()) {
    // Replacing in place keeps the key's position, and with it the visiting order.
    it->second = std::move(gesture);
  } else {
    gestures.emplace_back(key, std::move(gesture));
  }
}

GestureVars& GestureVars::onTap(std::shared_ptr<Gesture> gesture) {
  return prop(GestureType::TAP, std::move(gesture));
}

GestureVars& GestureVars::onDoubleTap(std::shared_ptr<Gesture> gesture) {
  return prop(GestureType::DOUBLE_TAP, std::move(gesture));
}

GestureVars& GestureVars::onHold(std::shared_ptr<Gesture> gesture) {
  return prop(GestureType::HOLD, std::move(gesture));
}

GestureVars& GestureVars::onSwipe(std::shared_ptr<Gesture> gesture) {
  return prop(GestureType::SWIPE, std::move(gesture));
}

GestureVars& GestureVars::onPan(std::shared_ptr<Gesture> gesture) {
  return prop(GestureType::PAN, std::move(gesture));
}

GestureVars& GestureVars::onPinch(std::shared_ptr<Gesture> gesture) {
  return prop(GestureType::PINCH, std::move(gesture));
}

GestureVars& GestureVars::onRotation(std::shared_ptr<Gesture> gesture) {
  return prop(GestureType::ROTATE, std::move(gesture));
}

GestureVars& GestureVars::onTouch(std::function<void(const TouchList&)> fn) {
  vars_.onTouch = std::move(fn);
  return *this;
}

GestureVars& GestureVars::dispatchEvent(std::optional<bool> value) {
  vars_.dispatchEvent = value;
  return *this;
}

GestureVars& GestureVars::onTrigger(std::function<void()> fn) {
  vars_.onTrigger = std::move(fn);
  return *this;
}

GestureVars& GestureVars::prop(const QString& key, std::shared_ptr<Gesture> gesture) {
  vars_.setGesture(key, std::move(gesture));
  return *this;
}

GestureVars& GestureVars::prop(const QString& key, const QVariant& value) {
  // Only an invalid QVariant removes the key; one holding an empty QString is still valid and is
  // stored.
  if (value.isValid()) {
    vars_.props.insert(key, value);
  } else {
    vars_.props.remove(key);
  }
  return *this;
}

}  // namespace tixaGesture::data
