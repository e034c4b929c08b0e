/*
 * Fluent setters that store one callback, requirement or setting each and return the same object
 * for chaining; a later call for the same slot or key replaces the earlier value.
 */
#include "tixaGesture/data/Gesture.h"

namespace tixaGesture::data {

Gesture& Gesture::onRecognized(GestureCallback fn) {
  recognized = std::move(fn);
  return *this;
}

Gesture& Gesture::onPossible(GestureCallback fn) {
  possible = std::move(fn);
  return *this;
}

Gesture& Gesture::onBegan(GestureCallback fn) {
  began = std::move(fn);
  return *this;
}

Gesture& Gesture::onChanged(GestureCallback fn) {
  changed = std::move(fn);
  return *this;
}

Gesture& Gesture::onEnded(GestureCallback fn) {
  ended = std::move(fn);
  return *this;
}

Gesture& Gesture::onFailed(GestureCallback fn) {
  failed = std::move(fn);
  return *this;
}

Gesture& Gesture::onCancelled(GestureCallback fn) {
  cancelled = std::move(fn);
  return *this;
}

// GestureManager links requirements once, while it attaches, and finds the other node by this
// gesture's type.
Gesture& Gesture::requireGestureRecognizerToFail(std::shared_ptr<Gesture> gesture) {
  requireGestureToFail = std::move(gesture);
  return *this;
}

Gesture& Gesture::setConfig(const QString& key, const QVariant& value) {
  // An invalid QVariant takes the key out again, while 0, false or an empty string is valid and is
  // stored.
  if (value.isValid()) {
    config.insert(key, value);
  } else {
    config.remove(key);
  }
  return *this;
}

Gesture& Gesture::gestureRecognizerShouldReceiveTouch(ShouldReceiveTouch predicate) {
  shouldReceiveTouch = std::move(predicate);
  return *this;
}

Gesture& Gesture::prop(const QString& key, const QVariant& value) {
  // Follows the same rule as setConfig.
  if (value.isValid()) {
    props.insert(key, value);
  } else {
    props.remove(key);
  }
  return *this;
}

}  // namespace tixaGesture::data
