#pragma once

#include <QString>
#include <memory>

#include "platform/mvc/Mediator.h"

namespace physics::view {
class HeaderView;
}

namespace physics::mediator {

// The header bar's account state: resumes the stored login or starts the guest login.
// Placeholder for now: registered under its final name, with no interests yet.
class HeaderMediator : public platform::mvc::Mediator {
 public:
  inline static const QString NAME = QStringLiteral("HeaderMediator");

  explicit HeaderMediator(std::shared_ptr<view::HeaderView> view);

  void onRegister() override;
};

}  // namespace physics::mediator
