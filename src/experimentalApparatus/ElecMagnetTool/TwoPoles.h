#pragma once

#include <memory>

#include "experimentalApparatus/ElecMagnetTool/TwoPoleDemonstrator.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class Image;
class Sprite;
class TouchEvent;
}  // namespace platform::display

namespace experimentalApparatus::ElecMagnetTool {

// A conductor rod between the poles of a magnet, moved by four buttons. Swept sideways it is a
// source of +0.1 V or -0.1 V; moving along the other axis, or at rest, it gives 0 V.
class TwoPoles : public TwoPoleDemonstrator {
  LAB_CLASS_NAME("experimentalApparatus.ElecMagnetTool", TwoPoles)

 public:
  inline static const QString ATLAS = QStringLiteral("TwoPoles");
  static constexpr double STEP = 3.0;
  static constexpr double EMF = 0.1;
  // Where the rod may travel, in the apparatus' own units.
  static constexpr double MIN_X = -90.0;
  static constexpr double MAX_X = 110.0;
  static constexpr double MIN_Y = -56.0;
  static constexpr double MAX_Y = 9.0;

  TwoPoles();
  ~TwoPoles() override;

  // Sets the EMF and re-solves the loop that holds the rod.
  void updateVolt(double volts);

  // The rod's step per display frame.
  double dx = 0.0;
  double dy = 0.0;
  // Holds the rod picture and both terminals, so that bound wires move with the rod.
  std::shared_ptr<platform::display::Sprite> bangSP;
  std::shared_ptr<platform::display::Image> bang;
  // The buttons are the pictures themselves: a tap opens no panel on a touch target whose
  // name holds "button".
  std::shared_ptr<platform::display::Image> button_shang;
  std::shared_ptr<platform::display::Image> button_xia;
  std::shared_ptr<platform::display::Image> button_zuo;
  std::shared_ptr<platform::display::Image> button_you;
  std::shared_ptr<BaseMagLR> magLR1;
  std::shared_ptr<BaseMagLR> magLR2;

 private:
  std::shared_ptr<platform::display::Image> makeButton(const QString& region, double x);
  void buttonTouch(const platform::display::Image* button, platform::display::TouchEvent& event);
  void step();
  void stop();
};

}  // namespace experimentalApparatus::ElecMagnetTool
