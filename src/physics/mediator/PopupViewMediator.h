#pragma once

#include <QString>
#include <memory>

#include "platform/mvc/Mediator.h"

namespace physics::mediator {

// The popup router: opens the cached popups on the header's and tool bar's requests.
// Placeholder for now: registered under its final name, with no interests yet.
class PopupViewMediator : public platform::mvc::Mediator {
 public:
  inline static const QString NAME = QStringLiteral("PopupViewMediator");

  PopupViewMediator();

  void onRegister() override;
};

}  // namespace physics::mediator
