#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace physics::services {

// Where device compass headings (degrees, as the device reports them) come from. A source
// hands each reading to the receiver it was given; the root hands them to the magnetic engine.
class IHeadingSource {
 public:
  using Receiver = std::function<void(double)>;
  virtual ~IHeadingSource() = default;
  virtual void setReceiver(Receiver receiver) = 0;
};

// A desktop has no compass: it never reports a heading.
class NullHeadingSource : public IHeadingSource {
 public:
  void setReceiver(Receiver) override {}
};

// Hands on the readings it is told to, one by one, as a device would.
class ScriptedHeadingSource : public IHeadingSource {
 public:
  void setReceiver(Receiver receiver) override { receiver_ = std::move(receiver); }
  void push(double reading) {
    if (receiver_) receiver_(reading);
  }
  void pushAll(const std::vector<double>& readings) {
    for (double r : readings) push(r);
  }

 private:
  Receiver receiver_;
};

}  // namespace physics::services
