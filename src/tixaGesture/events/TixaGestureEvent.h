#pragma once

#include <QPointF>
#include <QString>
#include <memory>

#include "platform/display/Event.h"

namespace tixaGesture {
class GestureManager;
}

namespace tixaGesture::events {

// What every gesture callback receives. Only handed to callbacks, never dispatched. A recogniser
// reuses one event for all its callbacks and overwrites only the fields a callback concerns, so
// callbacks must not keep it.
class TixaGestureEvent : public platform::display::Event {
 public:
  inline static const QString TIXA_GESTURE = QStringLiteral("tixaGesture");

  explicit TixaGestureEvent(std::weak_ptr<GestureManager> manager);

  // The manager that raised the event (none once it is gone); callbacks read the finger from
  // gm()->getTouch().
  std::shared_ptr<GestureManager> gm() const { return gm_.lock(); }

  // The GestureState of the callback receiving the event.
  QString state;
  // Pan: the touch's movement since the previous touch event; pinch and rotate: the movement of
  // the gesture's centre; swipe: the last movement step before the release.
  double dx = 0.0;
  double dy = 0.0;
  // Pinch and rotate: the gesture's centre in the target's own coordinates.
  QPointF localLocation;
  // Pinch: finger distance now divided by that at the previous event.
  double dScale = 1.0;
  // Rotate: the turn since the previous event in radians, clockwise on the screen positive.
  double rotation = 0.0;
  // Swipe: seconds between the last two movement events.
  double interval = 0.0;
  // Possible callbacks: whether the tap is still possible.
  bool possible = true;

 private:
  std::weak_ptr<GestureManager> gm_;
};

}  // namespace tixaGesture::events
