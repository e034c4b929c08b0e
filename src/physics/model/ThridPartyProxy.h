#pragma once

#include <QString>

#include "platform/mvc/Proxy.h"

namespace physics::model {

// The social-platform logins and share targets.
// Placeholder for now: registered under its final name, holding nothing yet.
class ThridPartyProxy : public platform::mvc::Proxy {
 public:
  inline static const QString NAME = QStringLiteral("thridPartyProxy");

  ThridPartyProxy();

  void onRegister() override;
};

}  // namespace physics::model
