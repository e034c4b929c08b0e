/*
 * Turns a meter's needle with one tween at a time and remembers the angle it is heading for. The
 * tween holds the picture weakly, so it never keeps a removed needle alive.
 */
#include "experimentalApparatus/Electricity/MeterNeedle.h"

#include "experimentalApparatus/BASEElectricity.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Image.h"

namespace experimentalApparatus::Electricity {

MeterNeedle::MeterNeedle(const BASEElectricity& owner,
                         const std::shared_ptr<platform::display::Image>& needle, double start)
    : owner_(owner), needle_(needle), target_(start) {}

MeterNeedle::~MeterNeedle() = default;

void MeterNeedle::turn(double radians, double seconds, std::function<void()> then) {
  stop();
  // Set before the tween starts, so target() gives the end angle while the needle is still on its
  // way.
  target_ = radians;
  const std::weak_ptr<platform::display::Image> needle = needle_;
  tween_ = platform::anim::Juggler::main().tween(
      owner_.owner(), seconds,
      [needle] {
        const auto n = needle.lock();
        return n ? n->rotation() : 0.0;
      },
      [needle](double value) {
        if (const auto n = needle.lock()) n->setRotation(value);
      },
      radians);
  if (then) tween_->onComplete(std::move(then));
}

void MeterNeedle::stop() {
  // The stopped tween is kept until the next turn replaces it.
  if (tween_) tween_->stop();
}

}  // namespace experimentalApparatus::Electricity
