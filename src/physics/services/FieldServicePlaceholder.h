#pragma once

#include "physics/services/IFieldService.h"

namespace physics::services {

// Stands in a field engine (VDR_static_elec, VDR_mag_field) until the field engines are built:
// it takes every request and solves nothing.
class FieldServicePlaceholder : public IFieldService {
 public:
  void checkAllChanged(
      const std::shared_ptr<experimentalApparatus::BASEElectricity>& component) override;

  int requestCount() const { return requests_; }

 private:
  int requests_ = 0;
};

}  // namespace physics::services
