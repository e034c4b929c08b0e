#pragma once

#include <QString>

#include "platform/mvc/Proxy.h"

namespace physics::model {

// The stored login: the users file and the current user.
// Placeholder for now: registered under its final name, holding nothing yet.
class UserDataProxy : public platform::mvc::Proxy {
 public:
  inline static const QString NAME = QStringLiteral("UserDataProxy");

  UserDataProxy();

  void onRegister() override;
};

}  // namespace physics::model
