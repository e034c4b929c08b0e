#pragma once

#include <QString>

#include "platform/mvc/Proxy.h"

namespace physics::model {

// The account-server client.
// Placeholder for now: registered under its final name, holding nothing yet.
class URLRequestProxy : public platform::mvc::Proxy {
 public:
  inline static const QString NAME = QStringLiteral("URLRequestProxy");

  URLRequestProxy();

  void onRegister() override;
};

}  // namespace physics::model
