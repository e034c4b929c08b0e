#pragma once

#include <QString>
#include <memory>

#include "platform/mvc/Mediator.h"

namespace physics::mediator {

// Usage analytics and the device bridge (Android and iOS only).
// Placeholder for now: registered under its final name, with no interests yet.
class UMengMediator : public platform::mvc::Mediator {
 public:
  inline static const QString NAME = QStringLiteral("UMengMediator");

  UMengMediator();

  void onRegister() override;
};

}  // namespace physics::mediator
