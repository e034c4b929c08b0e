#pragma once

namespace platform::anim {

// Anything the juggler advances once per frame (tweens, delayed calls, frame clips).
class IAnimatable {
 public:
  virtual ~IAnimatable() = default;
  virtual void advanceTime(double seconds) = 0;
};

}  // namespace platform::anim
