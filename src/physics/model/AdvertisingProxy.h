#pragma once

#include <QString>

#include "platform/mvc/Proxy.h"

namespace physics::model {

// The start-up advert and its picture cache.
// Placeholder for now: registered under its final name, holding nothing yet.
class AdvertisingProxy : public platform::mvc::Proxy {
 public:
  inline static const QString NAME = QStringLiteral("AdvertisingProxy");

  AdvertisingProxy();

  void onRegister() override;
};

}  // namespace physics::model
