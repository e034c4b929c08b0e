#include "physics/services/FieldServicePlaceholder.h"

namespace physics::services {

void FieldServicePlaceholder::checkAllChanged(
    const std::shared_ptr<experimentalApparatus::BASEElectricity>&) {
  ++requests_;
}

}  // namespace physics::services
