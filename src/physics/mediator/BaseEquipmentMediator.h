#pragma once

#include <QString>
#include <memory>

#include "platform/mvc/Mediator.h"

namespace physics::view {
class BaseEquipment;
}

namespace physics::mediator {

// Registered by the bench mediator on the apparatus container; it hears nothing and does
// nothing, keeping the name taken as the registry has always had it.
class BaseEquipmentMediator : public platform::mvc::Mediator {
 public:
  inline static const QString NAME = QStringLiteral("baseEquipmentMediator");

  explicit BaseEquipmentMediator(std::shared_ptr<view::BaseEquipment> view);

  std::shared_ptr<view::BaseEquipment> view() const;
};

}  // namespace physics::mediator
