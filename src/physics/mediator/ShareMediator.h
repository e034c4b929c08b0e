#pragma once

#include <QString>
#include <memory>

#include "platform/mvc/Mediator.h"

namespace physics::mediator {

// Screenshot sharing and the social-platform extension (Android and iOS only).
// Placeholder for now: registered under its final name, with no interests yet.
class ShareMediator : public platform::mvc::Mediator {
 public:
  inline static const QString NAME = QStringLiteral("ShareMediator");

  ShareMediator();

  void onRegister() override;

  // The sharing service's id of the platform the user signed in through; 0 for none.
  int shareSDK_str = 0;
  // Takes away the waiting prompt of a social-platform sign-in.
  virtual void hideLoading() {}
};

}  // namespace physics::mediator
