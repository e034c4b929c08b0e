#pragma once

#include <QString>
#include <QVariantMap>
#include <array>
#include <memory>
#include <optional>

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/display/ClassName.h"

namespace physics::base {
class KvLabel;
}
namespace platform::anim {
class IAnimatable;
class Tween;
}  // namespace platform::anim
namespace platform::display {
class Image;
class TextField;
class TouchEvent;
}  // namespace platform::display

namespace experimentalApparatus::Electricity {

// The digital multimeter: a 20-position dial picks what the two terminals measure (direct or
// alternating voltage, current, resistance) and the range the reading is scaled to. The engine
// solves it by `mode`: 0 a 10 GOhm branch, 1 a 0.000001 ohm branch, 2 a 1 mV source behind
// 1 mOhm; the reading shows the matching value times the position's multiplier with four
// decimals. It never burns out.
class UniversalMetre : public BASEElectricity {
  LAB_CLASS_NAME("experimentalApparatus.Electricity", UniversalMetre)
 public:
  struct Position {
    double angle;       // degrees
    double fullScale;   // SI units; only the bubble shows it
    double multiplier;  // SI to the shown unit
    const char* kind;   // "voltage", "交流voltage", "electricity", "resistance"
    int mode;
    const char* unit;
  };
  static const std::array<Position, 20> DIAL;
  // Colours of the reading by the unit's last character.
  static constexpr unsigned AMPERE_COLOUR = 0x8AF831;
  static constexpr unsigned VOLT_COLOUR = 0xFFFF00;
  static constexpr unsigned OHM_COLOUR = 0x88C6FF;
  inline static const QString READING_FONT = QStringLiteral("UniversalMetreWorld");

  UniversalMetre();
  ~UniversalMetre() override;

  int mode() const override { return mode_; }
  // The position a dial rotation of `degrees` snaps to (an index into DIAL).
  static int positionFor(double degrees);
  // The bubble text of a position: full scale times multiplier, a line break, the unit.
  static QString bubbleText(const Position& position);

  void setWorkPower(double volts) override;
  void setWorkElec(double amperes) override;
  void setWorkRes(double ohms) override;
  void setDef() override;
  // Sets the mode and the category that goes with it, then a full re-solve.
  void change_mode(int value);
  // Snaps the dial from `angle` and takes the mode of the position.
  void change_type();

  // {rotation (radians), angle (degrees)} after the base record.
  QVariantMap getData() override;
  void setData(const QVariantMap& record) override;

  int positionIndex() const { return position_; }
  const Position& position() const { return DIAL[static_cast<size_t>(position_)]; }
  QString readingText() const;
  unsigned readingColour() const { return colour_; }
  // The dial's rotation in degrees, in (-180, 180], as the last touch left it.
  double angle = 0.0;

  std::shared_ptr<platform::display::Image> bg;
  std::shared_ptr<utils::DynamicSprite> rotationButton;
  std::shared_ptr<utils::DynamicSprite> bubble;
  std::shared_ptr<platform::display::TextField> mstext;
  std::shared_ptr<physics::base::KvLabel> reading;
  std::shared_ptr<utils::DynamicSprite> bposter0;
  std::shared_ptr<utils::DynamicSprite> bposter1;

 protected:
  void added(platform::display::Event& event) override;
  void removed(platform::display::Event& event) override;

 private:
  void dialTouched(platform::display::TouchEvent& event);
  std::optional<double> touchAngle(const QPointF& stagePoint) const;
  void fadeBubble(double alpha, double seconds);
  void show(double value);

  int mode_ = 0;
  int position_ = 0;
  unsigned colour_ = VOLT_COLOUR;
  double lastTouchAngle_ = 0.0;
  std::shared_ptr<platform::anim::Tween> bubbleTween_;
  std::shared_ptr<platform::anim::IAnimatable> pendingFadeOut_;
};

}  // namespace experimentalApparatus::Electricity
