#pragma once

#include <QPointF>
#include <memory>

#include "experimentalApparatus/ElecMagnetTool/TwoPoleDemonstrator.h"
#include "platform/display/ClassName.h"

namespace platform::anim {
class Tween;
}
namespace platform::display {
class Canvas;
}

namespace experimentalApparatus::ElecMagnetTool {

// A stand with a magnet lying at its foot and a conductor hanging from two flexible leads
// between the magnet's poles: the conductor swings sideways by 100 units per volt of the voltage
// across it, held between x 200 and 300 (its rest is 268).
class SupportHaveMagnet : public TwoPoleDemonstrator {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", SupportHaveMagnet)

 public:
  inline static const QString ATLAS = QStringLiteral("SupportHaveMagnet");
  static constexpr double REST_X = 268.0;
  static constexpr double REST_Y = 335.0;
  static constexpr double UNITS_PER_VOLT = 100.0;
  static constexpr double MIN_X = 200.0;
  static constexpr double MAX_X = 300.0;
  static constexpr double SWING_SECONDS = 0.5;
  static constexpr double LEAD_WIDTH = 3.0;
  static constexpr quint32 LEAD_COLOUR = 0xC0A460;
  // Where the leads hold the conductor, from its position (the middle of its top edge).
  inline static const QPointF LEAD1_END{-30, 80};
  inline static const QPointF LEAD2_END{28, 10};

  SupportHaveMagnet();
  ~SupportHaveMagnet() override;

  void setWorkPower(double volts) override;

  // Positioned by the middle of its width.
  std::shared_ptr<platform::display::Image> conductor;
  std::shared_ptr<platform::display::Canvas> rope1;
  std::shared_ptr<platform::display::Canvas> rope2;
  std::shared_ptr<BaseMagLR> left;
  std::shared_ptr<BaseMagLR> right;

 private:
  void hold();
  void drawLeads();

  std::shared_ptr<platform::anim::Tween> swing_;
  QPointF drawnAt_{-1e9, -1e9};
};

}  // namespace experimentalApparatus::ElecMagnetTool
