#pragma once

#include <QString>
#include <memory>

#include "physics/model/vo/ShareSettingVO.h"
#include "platform/mvc/Proxy.h"

namespace physics::model {

// The social-platform logins and share targets.
// Placeholder for now: registered under its final name, holding nothing yet.
class ThridPartyProxy : public platform::mvc::Proxy {
 public:
  inline static const QString NAME = QStringLiteral("thridPartyProxy");

  ThridPartyProxy();

  void onRegister() override;

  // The share targets available; none where no social platform can be reached (desktop
  // builds), which leaves the tool bar without a share fan.
  std::shared_ptr<vo::ShareSettingVO> getShareSettingVO() const { return shareSetting_; }

 private:
  std::shared_ptr<vo::ShareSettingVO> shareSetting_;
};

}  // namespace physics::model
