#pragma once

namespace platform::anim {

class Juggler;

// Anything the juggler advances once per frame (tweens, delayed calls, frame clips).
class IAnimatable {
 public:
  virtual ~IAnimatable() = default;
  virtual void advanceTime(double seconds) = 0;

  // Once this answers true the juggler drops the object after the current advance.
  virtual bool isFinished() const { return false; }

  // Membership notices, so an object can tell whether a juggler drives it and which one.
  virtual void addedToJuggler(Juggler&) {}
  virtual void removedFromJuggler(Juggler&) {}
};

}  // namespace platform::anim
