#pragma once

#include <QString>

#include "platform/mvc/Proxy.h"

namespace physics::model {

// The stored login: the users file and the current user.
// Stand-in for now: registered under its final name; it stores nothing yet, so it knows no
// guest identifier and answers isGuest from the current record alone. Until the account
// services exist, the guest quick login signs in a local guest account, so that experiments can
// be saved offline.
class UserDataProxy : public platform::mvc::Proxy {
 public:
  inline static const QString NAME = QStringLiteral("UserDataProxy");
  // The number of the local guest account, and so the name of its experiments' folder.
  static constexpr int LOCAL_GUEST_USERID = 1;

  UserDataProxy();

  void onRegister() override;

  // The automatic guest is signed in: with no guest identifier stored, true when the current
  // record has no e-mail.
  virtual bool isGuest() const;
  // Signs the local guest in (a fixed number, named as a visitor of this computer) unless
  // someone is signed in already.
  static void signInLocalGuest();
};

}  // namespace physics::model
