/*
 * Shows a compass needle driven from two sources. freshRotation turns it along the field of the
 * poles and notes whether there was any; freshMag uses the device's readings only when there was
 * none. Both write the rotation of the needle's holder.
 */
#include "experimentalApparatus/ElecMagnetTool/MagnetNeedle.h"

#include <cmath>

#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace experimentalApparatus::ElecMagnetTool {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {
const QString kAtlas = QStringLiteral("MagnetNeedle");
}

MagnetNeedle::MagnetNeedle() {
  isYuan = false;
  registerPackedAtlas(kAtlas, kAtlas);
  dial = Electricity::ElecPictures::image(*this, kAtlas, QStringLiteral("bg"));
  dial->setName(QStringLiteral("dial"));
  dial->setPosition(-dial->width() / 2.0, -dial->height() / 2.0);
  compnent->addChild(dial);
  needleHolder = std::make_shared<platform::display::Sprite>();
  needleHolder->setName(QStringLiteral("needleHolder"));
  needleHolder->setTouchable(false);
  needle = Electricity::ElecPictures::image(*this, kAtlas, QStringLiteral("needle"));
  needle->setName(QStringLiteral("needle"));
  // Centred in the holder, so that rotating the holder spins the needle about its middle.
  needle->setPosition(-needle->width() / 2.0, -needle->height() / 2.0);
  needleHolder->addChild(needle);
  compnent->addChild(needleHolder);
  initFirst();
  addTouchListener([this](TouchEvent& e) {
    const auto touch = e.getTouch(this);
    if (!touch) return;
    // Moving the compass changes the field at its centre, so each move and the lift report a
    // magnetic change.
    if (touch->phase() == TouchPhase::Moved || touch->phase() == TouchPhase::Ended) {
      diyChangedMag();
    }
  });
}

double MagnetNeedle::needleRotation() const {
  return needleHolder->rotation();
}

void MagnetNeedle::freshRotation(const QPointF& field) {
  // Only an exactly zero field hands the needle to the device; the next non-zero field takes it
  // back.
  canFreshMag_ = field.x() == 0.0 && field.y() == 0.0;
  // The needle's upper end points along the field; no field leaves it pointing right.
  needleHolder->setRotation(std::atan2(field.y(), field.x()) + M_PI / 2.0);
}

void MagnetNeedle::freshMag(double reading) {
  if (!std::isfinite(reading)) return;
  // Thins out the readings: the first five are only counted, and the sixth is the first to be
  // examined.
  if (readings_ < SKIPPED_READINGS) {
    ++readings_;
    return;
  }
  // A change in size of less than 1 is remembered but does not turn the needle, which keeps it
  // from trembling.
  if (std::fabs(std::fabs(reading) - std::fabs(lastReading_)) < 1.0) {
    lastReading_ = reading;
    return;
  }
  lastReading_ = reading;
  // The count restarts even while a pole holds the needle and the rotation below is skipped.
  readings_ = 0;
  if (canFreshMag_) {
    // Rounds to whole degrees before offsetting: a reading of 30.4 becomes 30 and turns the holder
    // to -120 degrees.
    const double degrees = -90.0 - std::floor(reading + 0.5);
    needleHolder->setRotation(degrees * M_PI / 180.0);
  }
  ++readings_;
}

}  // namespace experimentalApparatus::ElecMagnetTool
