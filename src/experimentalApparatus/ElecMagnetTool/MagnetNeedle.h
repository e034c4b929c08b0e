#pragma once

#include <memory>

#include "experimentalApparatus/ElecMagnetTool/StaticMagBC.h"

namespace platform::display {
class Image;
class Sprite;
}  // namespace platform::display

namespace experimentalApparatus::ElecMagnetTool {

// The compass: its needle lies along the field at its centre; where no pole acts on it, it
// follows the device's compass readings.
class MagnetNeedle : public StaticMagBC {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", MagnetNeedle)

 public:
  // Readings ignored after each accepted one (and at first).
  static constexpr int SKIPPED_READINGS = 5;

  MagnetNeedle();

  std::shared_ptr<platform::display::Image> dial;
  std::shared_ptr<platform::display::Image> needle;
  // Carries the needle's rotation.
  std::shared_ptr<platform::display::Sprite> needleHolder;

  bool takesFieldAtOrigin() const override { return true; }
  void freshRotation(const QPointF& field) override;
  void freshMag(double reading) override;
  bool canFreshMag() const { return canFreshMag_; }
  double needleRotation() const;

  std::optional<QPointF> delBtnPoint() const override { return QPointF(4, -87); }

 private:
  bool canFreshMag_ = true;
  int readings_ = 0;
  double lastReading_ = 0.0;
};

}  // namespace experimentalApparatus::ElecMagnetTool
