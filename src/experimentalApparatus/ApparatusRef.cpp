#include "experimentalApparatus/ApparatusRef.h"

#include "experimentalApparatus/BASEElectricity.h"

namespace experimentalApparatus {

ApparatusRef::ApparatusRef(const BASEElectricity* apparatus) : target_(apparatus) {
  if (apparatus) life_ = apparatus->lifetime();
}

std::shared_ptr<BASEElectricity> ApparatusRef::lock() const {
  if (!target_ || life_.expired()) return nullptr;
  // Null until the apparatus is owned by a shared pointer, and again once its owners are gone.
  const auto self = const_cast<BASEElectricity*>(target_)->weak_from_this().lock();
  return std::dynamic_pointer_cast<BASEElectricity>(self);
}

}  // namespace experimentalApparatus
