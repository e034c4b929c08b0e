#pragma once

#include <memory>

#include "experimentalApparatus/ElecMagnetTool/TwoPoleDemonstrator.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class MovieClip;
}

namespace experimentalApparatus::ElecMagnetTool {

// A rectangular coil between two poles that turns while current flows through it, with an
// arrow that shows the direction of the current.
class RectCoidElectri : public TwoPoleDemonstrator {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", RectCoidElectri)

 public:
  inline static const QString ATLAS = QStringLiteral("RECT_COID_ELECTRI");
  static constexpr double FPS = 60.0;
  // Arrow pictures.
  static constexpr int ARROW_POSITIVE = 0;
  static constexpr int ARROW_NEGATIVE = 1;
  static constexpr int ARROW_NONE = 2;

  RectCoidElectri();
  ~RectCoidElectri() override;

  void setWorkPower(double volts) override;

  std::shared_ptr<platform::display::MovieClip> cen;
  // A state display: one picture per direction of the current, never animated.
  std::shared_ptr<platform::display::MovieClip> jiantou;
  std::shared_ptr<BaseMagLR> left;
  std::shared_ptr<BaseMagLR> right;
};

}  // namespace experimentalApparatus::ElecMagnetTool
