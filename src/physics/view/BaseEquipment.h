#pragma once

#include <QHash>
#include <QPointF>
#include <memory>

#include "platform/display/ClassName.h"
#include "platform/display/Sprite.h"

namespace platform::display {
class Stage;
class TouchEvent;
}  // namespace platform::display

namespace physics::view {

// One of the bench's two containers (hardware, apparatus). Once it has been on the stage it
// watches every touch of the stage and reports a short touch that did not land inside it as a
// blank-area tap ("clickBlankArea" through PhysicsBridge).
class BaseEquipment : public platform::display::Sprite {
  LAB_CLASS_NAME("physics.view", BaseEquipment)
 public:
  // A touch that ends closer than this to where it began counts as a tap.
  static constexpr double BLANK_TAP_DISTANCE = 10.0;

  BaseEquipment();
  ~BaseEquipment() override;

 private:
  void firstOnStage();
  void stageTouch(platform::display::TouchEvent& event);

  platform::display::ListenerId addedListener_ = 0;
  std::weak_ptr<platform::display::Stage> stage_;
  platform::display::ListenerId stageListener_ = 0;
  // Where each finger began, by touch id.
  QHash<int, QPointF> began_;
};

}  // namespace physics::view
