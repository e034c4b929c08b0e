#pragma once

#include <QPointF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/EventDispatcher.h"

namespace platform::anim {
class Tween;
}
namespace platform::display {
class DisplayObject;
class TouchEvent;
}  // namespace platform::display

namespace physics::view::property {

// Drags a row of equally placed items as a ring across a window: the current item follows the
// finger with its two neighbours beside it, and on release the current item snaps to the
// window's centre. Items are in ring order: each item's front neighbour is the next one (the
// last item's front is the first), its back neighbour the previous one. Item and surface x are
// taken in the same coordinates (siblings at the same origin).
class LoopDrag {
 public:
  using Item = std::shared_ptr<platform::display::DisplayObject>;
  using CompleteFunction = std::function<void(const Item&)>;
  using UpdateFunction = std::function<void(const Item&, double progress)>;

  inline static const QString RIGHT = QStringLiteral("right");
  inline static const QString LEFT = QStringLiteral("left");
  inline static const QString FRONT = QStringLiteral("front");
  inline static const QString BACK = QStringLiteral("back");

  static constexpr double SNAP_SECONDS = 0.3;
  // A finger must move this far from where it began before the ring follows it.
  static constexpr double DEAD_ZONE = 5.0;
  // The current item hands over to its neighbour once its centre is this far off the centre.
  static constexpr double SWAP_DISTANCE = 22.0;

  // Starts listening to the surface at once.
  LoopDrag(std::shared_ptr<platform::display::DisplayObject> surface, Item current,
           std::vector<Item> items, double gap, CompleteFunction complete = {},
           UpdateFunction update = {});
  ~LoopDrag();
  LoopDrag(const LoopDrag&) = delete;
  LoopDrag& operator=(const LoopDrag&) = delete;

  // One step ("left": the front neighbour comes in from the right; "right": the back neighbour
  // from the left) and a snap; an empty direction snaps without a step.
  void buttonTriggered(const QString& direction = RIGHT);
  void startDrag();
  void stopDrag();

  const Item& current() const { return current_; }
  const std::vector<Item>& items() const { return items_; }
  bool isSnapping() const;

 private:
  int indexOf(const Item& item) const;
  const Item& front(const Item& item) const;
  const Item& back(const Item& item) const;
  double centreX() const;
  // Puts the neighbours against the current item; `backLast` decides which one wins when the
  // ring holds two items (both neighbours are then the same item).
  void placeNeighbours(bool backLast);
  void stopSnap();
  void touched(platform::display::TouchEvent& event);

  std::weak_ptr<platform::display::DisplayObject> surface_;
  std::vector<Item> items_;
  Item current_;
  double gap_;
  CompleteFunction complete_;
  UpdateFunction update_;
  std::shared_ptr<platform::anim::Tween> tween_;
  platform::display::ListenerId listener_ = 0;
  QPointF start_;
  QPointF last_;
  bool touching_ = false;
  const std::shared_ptr<const int> lifeToken_ = std::make_shared<const int>(0);
};

}  // namespace physics::view::property
