#pragma once

#include <QPointF>
#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "experimentalApparatus/ElecMagnetTool/TwoPoleDemonstrator.h"
#include "platform/display/ClassName.h"

namespace experimentalApparatus {
class BaseElecResistance;
class BaseElecWire;
}  // namespace experimentalApparatus

namespace platform::anim {
class Tween;
}
namespace platform::display {
class Canvas;
class Image;
}  // namespace platform::display

namespace experimentalApparatus::ElecMagnetTool {

class BaseMagLR;

// A stand with three magnets side by side and one conductor hanging through them on four
// leads. The conductor is three 1-ohm segments in series with taps between them:
// bposter0 - bar1_ - bposter1 - bar2_ - bposter2 - bar3_ - bposter3, so a source across bposter0
// and bposter1, bposter2 or bposter3 drives one, two or all three segments. The conductor swings
// sideways by 60 units per volt of the segments' voltages together, held between x 200 and 300.
class SupportHaveMagnets : public TwoPoleDemonstrator {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", SupportHaveMagnets)
 public:
  inline static const QString ATLAS = QStringLiteral("SUPPORT_HAVE_MAGNETS");
  static constexpr double REST_X = 260.0;
  static constexpr double MIN_X = 200.0;
  static constexpr double MAX_X = 300.0;
  static constexpr double UNITS_PER_VOLT = 60.0;
  static constexpr double SWING_SECONDS = 0.5;
  static constexpr unsigned LEAD_COLOUR = 0xC0A460;
  static constexpr double LEAD_WIDTH = 3.0;

  SupportHaveMagnets();
  ~SupportHaveMagnets() override;

  // Swings the conductor towards the place the segments' voltages give.
  void caculateBranchOver() override;

  // Where the running (or last) swing ends.
  double swingTarget() const { return swingTarget_; }

  const std::shared_ptr<BaseElecResistance> bar1_;
  const std::shared_ptr<BaseElecResistance> bar2_;
  const std::shared_ptr<BaseElecResistance> bar3_;
  const std::shared_ptr<BaseElecWire> link1_;
  const std::shared_ptr<BaseElecWire> link2_;
  // The hidden posts of bar2_ and bar3_, kept off the display so no wire head reaches them.
  const std::shared_ptr<utils::DynamicSprite> bposterX1;
  const std::shared_ptr<utils::DynamicSprite> bposterX2;
  std::shared_ptr<utils::DynamicSprite> bposter2;
  std::shared_ptr<utils::DynamicSprite> bposter3;
  std::shared_ptr<platform::display::Image> conductor;
  std::array<std::shared_ptr<platform::display::Canvas>, 4> ropes;
  std::shared_ptr<BaseMagLR> magLR1;
  std::shared_ptr<BaseMagLR> magLR2;

 protected:
  void removed(platform::display::Event& event) override;

 private:
  // Holds the conductor in its range and redraws the leads when it moved.
  void followConductor();

  double swingTarget_ = REST_X;
  std::shared_ptr<platform::anim::Tween> swing_;
  std::optional<QPointF> drawnAt_;
};

}  // namespace experimentalApparatus::ElecMagnetTool
