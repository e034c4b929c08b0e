#pragma once

#include <QPointF>
#include <memory>

#include "platform/display/EventDispatcher.h"

namespace platform::anim {
class Tween;
}
namespace platform::display {
class DisplayObject;
class TouchEvent;
}  // namespace platform::display
namespace physics::view {
class EquipmentToolView;
}

namespace physics::control {

// Hides and shows the toolbox: slides it off the right edge of the stage and back, and turns
// a horizontal swipe that starts on the empty bench or on the toolbox background into a hide
// (rightwards) or a show (leftwards), at most once per touch. It listens to the display root's
// under layer, which every bench and toolbox touch reaches.
class EquipmentToolViewDragDropControl
    : public std::enable_shared_from_this<EquipmentToolViewDragDropControl> {
 public:
  static constexpr double SHOWN_X = 2048.0 - 474.0;
  static constexpr double HIDDEN_X = 2048.0;
  static constexpr double SLIDE_SECONDS = 0.4;
  // A swipe step within this many degrees of due right hides, of due left shows.
  static constexpr double SWIPE_ANGLE = 15.0;

  EquipmentToolViewDragDropControl();
  ~EquipmentToolViewDragDropControl();

  // Attaches the control to the view and to the under layer of the view's display root (at
  // once, or when the view reaches the stage).
  void addDragDrop(const std::shared_ptr<view::EquipmentToolView>& view);
  // Stops listening.
  void removeDragDrop();

  // Only when hidden: the hide tab shows its shown state at once and the view slides in.
  void showToolScrollContainer();
  // Only when shown: the view slides out, then the hide tab shows its hidden state.
  void hideToolScrollContainer();

  // True while the toolbox is shown.
  bool toolScrollContainerIsShow = true;

 private:
  bool attachToUnderLayer();
  void onUnderLayerTouch(platform::display::TouchEvent& event);
  void slideTo(double x, bool hideTabWhenDone);

  std::weak_ptr<view::EquipmentToolView> view_;
  std::weak_ptr<platform::display::DisplayObject> underLayer_;
  platform::display::ListenerId touchListener_ = 0;
  platform::display::ListenerId stageListener_ = 0;
  std::shared_ptr<platform::anim::Tween> slide_;
  // The swipe of the present touch.
  int touchId_ = -1;
  bool allowed_ = false;
  bool toggled_ = false;
  QPointF last_;
};

}  // namespace physics::control
