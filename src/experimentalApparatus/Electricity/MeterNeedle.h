#pragma once

#include <functional>
#include <memory>

namespace platform::anim {
class Tween;
}
namespace platform::display {
class Image;
}

namespace experimentalApparatus {
class BASEElectricity;
}

namespace experimentalApparatus::Electricity {

// The needle of a pointer meter: one eased turn at a time on the main juggler, tied to the
// owner, and the angle the needle is heading for. The owner keeps this beside its pictures.
class MeterNeedle {
 public:
  // `start` is the target until the first turn.
  MeterNeedle(const BASEElectricity& owner, const std::shared_ptr<platform::display::Image>& needle,
              double start = 0.0);
  MeterNeedle(const MeterNeedle&) = delete;
  MeterNeedle& operator=(const MeterNeedle&) = delete;
  ~MeterNeedle();

  // Stops a running turn and turns from where the needle stands to `radians`; `then` runs when
  // the turn ends (not when it is stopped).
  void turn(double radians, double seconds, std::function<void()> then = {});
  // Stops a running turn where it is.
  void stop();
  // Where the running (or last) turn ends.
  double target() const { return target_; }

 private:
  const BASEElectricity& owner_;
  const std::weak_ptr<platform::display::Image> needle_;
  double target_ = 0.0;
  std::shared_ptr<platform::anim::Tween> tween_;
};

}  // namespace experimentalApparatus::Electricity
