#pragma once

#include <QPointF>
#include <memory>
#include <optional>

#include "experimentalApparatus/ElecMagnetTool/ThreePhaseApparatus.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class Image;
class TouchEvent;
}  // namespace platform::display

namespace experimentalApparatus::ElecMagnetTool {

// The three-phase supply: to the circuit a 3 V source behind 1 ohm from bposter0 (+) to
// bposter1, and a 1-ohm part from bposter1 to bposter2, live from creation. Its switch only
// swaps its picture; a tap on it opens no panel.
class ThreePhaseSupply : public ThreePhaseApparatus {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", ThreePhaseSupply)
 public:
  inline static const QString ATLAS = QStringLiteral("THREE_PHASESUPPLY");
  static constexpr double EMF = 3.0;

  ThreePhaseSupply();
  ~ThreePhaseSupply() override;

  std::optional<QPointF> delBtnPoint() const override { return QPointF(114.0, 74.0); }
  std::optional<QPointF> dragDropPoint() const override { return QPointF(-114.0, -194.0); }

  // The switch shows "on.png" (true) or "off.png".
  bool switchShowsOn() const { return switchOn_; }

  std::shared_ptr<platform::display::Image> body;
  std::shared_ptr<platform::display::Image> kaiguan;

 private:
  void switchTouched(platform::display::TouchEvent& event);

  bool switchOn_ = false;
  bool switchTouchBegan_ = false;
};

}  // namespace experimentalApparatus::ElecMagnetTool
