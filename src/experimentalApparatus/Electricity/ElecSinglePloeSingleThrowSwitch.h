#pragma once

#include <QVariantMap>
#include <memory>
#include <optional>

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace platform::anim {
class Tween;
}
namespace platform::display {
class DisplayObject;
class Image;
}  // namespace platform::display
namespace tixaGesture::events {
class TixaGestureEvent;
}

namespace experimentalApparatus::Electricity {

// The knife switch: a blade turning about its hinge between shut (rotation 0) and open (-30°).
// A tap on its grip throws it over in 0.3 s; a pan turns it by hand, and it is shut while the
// blade stands above SHUT_ANGLE. Open, the engine leaves it out (isBreak); shut, it is a branch
// of 0.000001 ohms. It starts open.
class ElecSinglePloeSingleThrowSwitch : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.Electricity", ElecSinglePloeSingleThrowSwitch)
 public:
  static constexpr double OPEN_ANGLE = -0.5235987755982988;  // -30° in radians
  static constexpr double SHUT_ANGLE = -0.15;
  static constexpr double THROW_SECONDS = 0.3;

  ElecSinglePloeSingleThrowSwitch();
  ~ElecSinglePloeSingleThrowSwitch() override;

  std::optional<QPointF> dragDropPoint() const override { return QPointF(-125.0, -84.0); }
  // Head frame 5 on bposter0, 4 on bposter1; the head shows, and bound heads follow.
  void bindWire(const std::shared_ptr<_BindingPoster>& post,
                const std::shared_ptr<platform::display::DisplayObject>& head) override;
  // The base record with the blade's rotation (radians).
  QVariantMap getData() override;
  // The blade takes the recorded rotation and the state follows it, with a full re-solve.
  void setData(const QVariantMap& record) override;

  // True while the blade is being thrown by a tap.
  bool isThrowing() const;

  // The untouched copy of the base under the blade takes the touches that drag the switch; the
  // one above draws the cheeks over the blade's ends.
  std::shared_ptr<platform::display::Image> throwSwitch;
  std::shared_ptr<platform::display::Image> throwSwitchCover;
  // The blade, turning about its pivot at the hinge, with its grip area button_btn.
  std::shared_ptr<utils::DynamicSprite> ganMc;
  std::shared_ptr<utils::DynamicSprite> button_btn;
  std::shared_ptr<utils::DynamicSprite> bposter0;
  std::shared_ptr<utils::DynamicSprite> bposter1;

 protected:
  void removed(platform::display::Event& event) override;

 private:
  void onTap(tixaGesture::events::TixaGestureEvent& event);
  void onPanBegan(tixaGesture::events::TixaGestureEvent& event);
  void onPanChanged(tixaGesture::events::TixaGestureEvent& event);
  void onPanEnded(tixaGesture::events::TixaGestureEvent& event);
  // The touch's angle about the hinge, in the switch's own coordinates.
  std::optional<double> touchAngle(tixaGesture::events::TixaGestureEvent& event) const;
  // Sets the state the angle means: shut above SHUT_ANGLE.
  void stateFromAngle(double radians);

  std::shared_ptr<platform::anim::Tween> throw_;
  double panStartRotation_ = 0.0;
  double panStartAngle_ = 0.0;
};

}  // namespace experimentalApparatus::Electricity
