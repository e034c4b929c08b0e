#pragma once

#include <functional>
#include <memory>

#include "platform/display/EventDispatcher.h"

namespace platform::display {
class DisplayObject;
class Touch;
class TouchEvent;
}  // namespace platform::display

namespace physics::base {

// Hands the touch events of one display object to three callbacks by phase. Made with
// std::make_shared; it holds the bound object weakly and unsubscribes when it goes.
class BaseTouchMethods : public std::enable_shared_from_this<BaseTouchMethods> {
 public:
  using Callback = std::function<void(platform::display::TouchEvent&)>;

  BaseTouchMethods() = default;
  ~BaseTouchMethods();
  BaseTouchMethods(const BaseTouchMethods&) = delete;
  BaseTouchMethods& operator=(const BaseTouchMethods&) = delete;

  // Binds to `object` and listens to its touch events, never twice for the same object; the
  // touch looked at is the one on `touchTarget` when given, else the one on the object. A
  // subscription on a previously bound object is dropped.
  void addTouchEvent(const std::shared_ptr<platform::display::DisplayObject>& object,
                     const std::shared_ptr<platform::display::DisplayObject>& touchTarget = {});
  // Drops the subscription; nothing while unbound.
  void removeTouchEvent();

  Callback touchBeganFunction;
  Callback touchMovedFunction;
  Callback touchEndedFunction;
  // The touch of the last event handled.
  std::shared_ptr<platform::display::Touch> touch;

 private:
  void handle(platform::display::TouchEvent& event);

  std::weak_ptr<platform::display::DisplayObject> object_;
  std::weak_ptr<platform::display::DisplayObject> target_;
  bool hasTarget_ = false;
  platform::display::ListenerId listener_ = 0;
};

}  // namespace physics::base
