#pragma once

#include <memory>
#include <vector>

#include "platform/anim/IAnimatable.h"

namespace platform::controls {

class Control;

// Validates invalidated controls once per frame, on the main juggler, parents before their
// children. Controls are held weakly; one that is gone by then is skipped.
class ValidationQueue : public anim::IAnimatable {
 public:
  static ValidationQueue& instance();

  void enqueue(const std::shared_ptr<Control>& control);
  // Validates everything queued now (also what gets queued while doing so).
  void flush();
  bool isEmpty() const { return queue_.empty(); }

  void advanceTime(double seconds) override;
  void addedToJuggler(anim::Juggler& juggler) override;
  void removedFromJuggler(anim::Juggler& juggler) override;

 private:
  std::vector<std::weak_ptr<Control>> queue_;
  bool inMainJuggler_ = false;
  const anim::Juggler* mainJuggler_ = nullptr;  // only compared, never used
  bool flushing_ = false;
};

}  // namespace platform::controls
