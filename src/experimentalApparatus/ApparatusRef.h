#pragma once

#include <memory>

namespace experimentalApparatus {

class BASEElectricity;

// A non-owning reference to an apparatus that can be taken inside the apparatus' own
// constructor (terminals and composite parts are made there, before any shared pointer to it
// exists). It reads as none once the apparatus is gone or while it is being destroyed.
class ApparatusRef {
 public:
  ApparatusRef() = default;
  // From the apparatus itself; valid in its constructor.
  explicit ApparatusRef(const BASEElectricity* apparatus);
  ApparatusRef(const std::shared_ptr<BASEElectricity>& apparatus)  // NOLINT: a plain reference
      : ApparatusRef(apparatus.get()) {}

  std::shared_ptr<BASEElectricity> lock() const;
  bool expired() const { return life_.expired(); }
  // Identity only; never dereferenced without lock().
  bool refersTo(const BASEElectricity* apparatus) const {
    return apparatus && apparatus == target_ && !expired();
  }
  void reset() { *this = ApparatusRef(); }

 private:
  const BASEElectricity* target_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace experimentalApparatus
