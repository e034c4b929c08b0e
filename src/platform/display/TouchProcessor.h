#pragma once

#include <QPointF>
#include <memory>
#include <vector>

#include "platform/display/Touch.h"

namespace platform::display {

class Stage;
class TouchEvent;
class DisplayObject;

// Turns touch samples in stage coordinates into Touch objects and "touch" events. A touch is
// hit-tested when it begins (and while it hovers) and then stays with that target and its
// ancestors of that moment until it ends. Each sample dispatches one event, carrying all
// current touches, to the chain of the touch that changed (and, when a hovering mouse left an
// object, to that object's chain as well); no object receives one event twice.
class TouchProcessor {
 public:
  explicit TouchProcessor(Stage& stage);

  void began(int id, const QPointF& p);
  void moved(int id, const QPointF& p);
  void ended(int id, const QPointF& p);
  void hover(int id, const QPointF& p);
  // The hovering pointer left the stage: its last target hears of it, then it is gone.
  void hoverLeft(int id);
  // Ends every pressed touch where it is (a cancelled gesture, the window losing focus).
  void cancelAll();
  // Re-dispatches touches that have not changed since the last call as "stationary".
  void dispatchStationary();

  const std::vector<std::shared_ptr<Touch>>& touches() const { return touches_; }
  std::shared_ptr<Touch> touch(int id) const;

  // Two taps count as one multi-tap when this close in time (s) and space (units).
  double multiTapTime = 0.3;
  double multiTapDistance = 25.0;

 private:
  struct Tap {
    QPointF position;
    double time;
    int count;
  };
  using Chain = std::vector<std::weak_ptr<DisplayObject>>;

  void process(int id, TouchPhase phase, const QPointF& sample);
  void dispatch(TouchEvent& event, const Chain& chain, std::vector<const DisplayObject*>& visited);
  std::shared_ptr<DisplayObject> hitTest(const QPointF& p);
  static double now();

  Stage& stage_;
  std::vector<std::shared_ptr<Touch>> touches_;
  std::vector<Tap> taps_;
};

}  // namespace platform::display
