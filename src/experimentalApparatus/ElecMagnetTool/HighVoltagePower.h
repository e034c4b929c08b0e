#pragma once

#include <memory>

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class Image;
class MovieClip;
class TouchEvent;
}  // namespace platform::display

namespace experimentalApparatus::ElecMagnetTool {

// The switched high-voltage supply: a source from bposter0 (+) to bposter1 of 1.5 V behind
// 1 ohm while on, nothing while off. It starts off, also when restored.
class HighVoltagePower : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.vdrMagnetic", HighVoltagePower)
 public:
  inline static const QString ATLAS = QStringLiteral("HIGH_VOLTAGE_POWER");
  static constexpr double ON_VOLTS = 1.5;

  HighVoltagePower();
  ~HighVoltagePower() override;

  bool isOn() const { return on_; }
  // Flips the supply and re-solves the bench's circuits.
  void toggle();

  std::shared_ptr<platform::display::Image> bg;
  std::shared_ptr<utils::DynamicSprite> bposter0;
  std::shared_ptr<utils::DynamicSprite> bposter1;
  // Named as a button so that a tap on it opens no panel.
  std::shared_ptr<platform::display::MovieClip> kaiguan;
  std::shared_ptr<platform::display::Image> dianya;

 private:
  void switchTouched(platform::display::TouchEvent& event);

  bool on_ = false;
  bool switchTouchBegan_ = false;
};

}  // namespace experimentalApparatus::ElecMagnetTool
