#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "tixaGesture/data/Gesture.h"

namespace tixaGesture::data {

// Builds the vars object that GestureManager::add takes. Setters chain; a null argument
// removes the key.
class GestureVars {
 public:
  // The vars object itself. Gestures are kept under their keys in the order first set; the
  // manager visits them in that order.
  struct Object {
    std::vector<std::pair<QString, std::shared_ptr<Gesture>>> gestures;
    // "onTouch": called with the target's touches after every touch event on it.
    std::function<void(const TouchList&)> onTouch;
    // "dispatchEvent" and "onTrigger": kept for callers; the manager never reads them.
    std::optional<bool> dispatchEvent;
    std::function<void()> onTrigger;
    // Any other key set through prop().
    QVariantMap props;

    std::shared_ptr<Gesture> gesture(const QString& key) const;
    void setGesture(const QString& key, std::shared_ptr<Gesture> gesture);
  };

  GestureVars() = default;
  // A builder holding a copy of `object`'s keys.
  explicit GestureVars(const Object& object) : vars_(object) {}

  GestureVars& onTap(std::shared_ptr<Gesture> gesture);
  GestureVars& onDoubleTap(std::shared_ptr<Gesture> gesture);
  GestureVars& onHold(std::shared_ptr<Gesture> gesture);
  GestureVars& onSwipe(std::shared_ptr<Gesture> gesture);
  GestureVars& onPan(std::shared_ptr<Gesture> gesture);
  GestureVars& onPinch(std::shared_ptr<Gesture> gesture);
  GestureVars& onRotation(std::shared_ptr<Gesture> gesture);
  GestureVars& onTouch(std::function<void(const TouchList&)> fn);
  GestureVars& dispatchEvent(std::optional<bool> value);
  GestureVars& onTrigger(std::function<void()> fn);
  // A gesture under any key (a gesture type, normally).
  GestureVars& prop(const QString& key, std::shared_ptr<Gesture> gesture);
  // A plain value under any other key.
  GestureVars& prop(const QString& key, const QVariant& value);

  const Object& vars() const { return vars_; }

 private:
  Object vars_;
};

}  // namespace tixaGesture::data
