#pragma once

#include <QString>

#include "platform/mvc/Proxy.h"

namespace physics::model {

// The stored login: the users file and the current user.
// Stand-in for now: registered under its final name; it stores nothing yet, so it knows no
// guest identifier and answers isGuest from the current record alone.
class UserDataProxy : public platform::mvc::Proxy {
 public:
  inline static const QString NAME = QStringLiteral("UserDataProxy");

  UserDataProxy();

  void onRegister() override;

  // The automatic guest is signed in: with no guest identifier stored, true when the current
  // record has no e-mail.
  virtual bool isGuest() const;
};

}  // namespace physics::model
