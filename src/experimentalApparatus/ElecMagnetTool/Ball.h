#pragma once

#include "platform/display/ClassName.h"

#include <memory>

#include "experimentalApparatus/ElecMagnetTool/StaticElectriBC.h"
#include "physics/interfaces/ICustomPropertySet.h"

namespace platform::display {
class Image;
}

namespace experimentalApparatus::ElecMagnetTool {

// A pith ball on a thread. Its origin is the suspension point at the thread's top. Hung on a
// stand's hook, a charged ball swings in the horizontal field at its bob, up to 20 degrees.
class Ball : public StaticElectriBC, public physics::interfaces::ICustomPropertySet {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", Ball)
 public:
  static constexpr double MAX_ANGLE = 20.0;

  Ball();
  ~Ball() override;

  // The hook it hangs on (held weakly: a deleted stand frees the ball) and its number 1 ... 3;
  // 0 while free.
  std::weak_ptr<platform::display::DisplayObject> host;
  int hostFlag = 0;
  // From the end of a touch on the ball until the next one begins: it may hang and swing.
  bool canabso = false;
  ElecVFunc getElecVFunc;

  // Hanging on a hook that is still on the stage.
  bool isHanging() const;
  // Lets go of the hook and hangs straight.
  void setFree();
  void setElectricField(const QPointF& field) override;
  void setGetElecVFunc(ElecVFunc probe) override;
  QString getPropertySetClassName() const override;

  std::optional<QPointF> dragDropPoint() const override { return QPointF(0, -117); }
  std::optional<QPointF> delBtnPoint() const override { return QPointF(0, -10); }

  // The swing in degrees for a horizontal force number F (shown charge x E.x / 10^7): its size
  // held at 50 and floored to one decimal, scaled to at most 20, with F's sign.
  static double swingAngle(double force);

  std::shared_ptr<platform::display::Image> picture;
};

}  // namespace experimentalApparatus::ElecMagnetTool
