#pragma once

#include <memory>

#include "experimentalApparatus/ElecMagnetTool/TwoPoleDemonstrator.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class MovieClip;
class TouchEvent;
}  // namespace platform::display

namespace experimentalApparatus::ElecMagnetTool {

// A direct-current motor model: driven by any voltage its coil turns forwards and comes to rest
// on its balance picture, 7 for a positive voltage and 21 for a negative one. The coil can also
// be turned by hand, one picture per move of the finger.
class ElectriMotorElectri : public TwoPoleDemonstrator {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", ElectriMotorElectri)

 public:
  inline static const QString ATLAS = QStringLiteral("ElectriMotorElectri");
  static constexpr double FPS = 60.0;
  static constexpr int POSITIVE_REST = 7;
  static constexpr int NEGATIVE_REST = 21;

  ElectriMotorElectri();
  ~ElectriMotorElectri() override;

  void setWorkPower(double volts) override;

  // The coil, shown one picture at a time.
  std::shared_ptr<platform::display::MovieClip> center;
  // The turning area.
  std::shared_ptr<utils::DynamicSprite> btn;
  // 0 not driven, 1 driven by a positive voltage, 2 by a negative one.
  int index = 0;
  // False while a hand turning is in progress.
  bool stat = true;
  // The turning touch's stage x at its last event, as a whole number.
  int frame = 0;

  bool coilPlaying() const { return playing_; }
  int shownPicture() const;
  int pictureCount() const;

 private:
  void step(double seconds);
  bool atBalance() const;
  // One picture on (forwards) or back, wrapping round.
  void turnCoil(int by);
  void onTurn(platform::display::TouchEvent& event);

  bool playing_ = false;
  // Pictures due but not yet shown.
  double due_ = 0.0;
};

}  // namespace experimentalApparatus::ElecMagnetTool
