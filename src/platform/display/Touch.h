#pragma once

#include <QPointF>
#include <memory>
#include <vector>

#include "platform/display/TouchPhase.h"

namespace platform::display {

class DisplayObject;

// One finger (or the mouse) on the stage, in stage coordinates. The object stays the same for
// the whole life of the finger, from "began" (or "hover") to "ended", and keeps the target it
// first touched.
class Touch {
 public:
  explicit Touch(int id);

  int id() const { return id_; }
  TouchPhase phase() const { return phase_; }
  double globalX() const { return global_.x(); }
  double globalY() const { return global_.y(); }
  double previousGlobalX() const { return previous_.x(); }
  double previousGlobalY() const { return previous_.y(); }
  QPointF globalPosition() const { return global_; }
  QPointF previousGlobalPosition() const { return previous_; }
  int tapCount() const { return tapCount_; }
  // Seconds on the application clock at the last change.
  double timestamp() const { return timestamp_; }

  std::shared_ptr<DisplayObject> target() const;
  // The position in the coordinates of `space`.
  QPointF getLocation(const DisplayObject& space) const;
  QPointF getPreviousLocation(const DisplayObject& space) const;
  QPointF getMovement(const DisplayObject& space) const;
  // True when `object` is the target or one of the ancestors the target had when touched.
  bool isTouching(const DisplayObject& object) const;

 private:
  friend class TouchProcessor;
  void setTarget(const std::shared_ptr<DisplayObject>& target);

  int id_;
  TouchPhase phase_ = TouchPhase::Began;
  QPointF global_;
  QPointF previous_;
  int tapCount_ = 0;
  double timestamp_ = 0.0;
  bool updated_ = false;
  // The target and its ancestors when the target was set, nearest first. The raw pointers only
  // identify objects while their weak reference is alive.
  std::vector<std::weak_ptr<DisplayObject>> chain_;
  std::vector<const DisplayObject*> chainIds_;
};

}  // namespace platform::display
