#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

#include "physics/extension/sharesdk/ShareSDKExtension.h"
#include "physics/model/vo/ShareSettingVO.h"
#include "physics/model/vo/ThridPartyLoginButtonVO.h"
#include "platform/mvc/Proxy.h"

namespace platform::device {
class INativeExtension;
}

namespace physics::model {

// Which social platforms the lab offers: the login buttons of the login popup and the share
// targets of the tool bar's share fan. Both depend on the language and the platform, and grow
// when the sharing extension reports a platform's app as installed; they never shrink.
// A desktop has no sharing extension, so it offers neither.
class ThridPartyProxy : public platform::mvc::Proxy {
 public:
  inline static const QString NAME = QStringLiteral("thridPartyProxy");
  // Setting naming the sharing extension, and the name used when no setting gives one.
  static constexpr const char* kSharingExtensionKey =
      extension::ShareSDKExtension::kIdentifierKey;
  inline static const QString DEFAULT_SHARING_EXTENSION =
      extension::ShareSDKExtension::DEFAULT_IDENTIFIER;
  // The extension's answer whether a platform's app is installed.
  inline static const QString ACTION_INSTALLED = QStringLiteral("100");
  // Platform ids of the sharing service.
  static constexpr int PLATFORM_QQ_ZONE = 6;
  static constexpr int PLATFORM_WECHAT = 22;

  ThridPartyProxy();
  ~ThridPartyProxy() override;

  void onRegister() override;

  // One entry per login button, in display order; a press runs loginButtonTriggered.
  std::vector<vo::ThridPartyLoginButtonVO> getLoginPlatsData();
  // The share targets available; none where no social platform can be reached (desktop
  // builds), which leaves the tool bar without a share fan.
  std::shared_ptr<vo::ShareSettingVO> getShareSettingVO() const { return shareSetting_; }
  // A successful answer of the sharing extension: the platform id, the action as text and the
  // result record.
  void onComplete(int platform, const QString& action, const QVariant& res);
  // A login button was pressed: the platform's login notification, then the popup closes.
  void loginButtonTriggered(const QString& label);

  // The sharing extension; none where this build has none (every desktop build).
  std::shared_ptr<platform::device::INativeExtension> shareSDK;
  // The wrapper through which the rest of the lab speaks to that extension; none without it.
  std::shared_ptr<extension::ShareSDKExtension> shareSDKExtension;

  // The login entries, parallel lists in display order.
  QStringList groupDefaultSkin;
  QStringList groupDownSkin;
  QStringList groupLabel;

 private:
  enum class Login { QQ, WeChat, Weibo, Twitter };
  void addLogin(Login platform);
  void addShareTarget(const QString& type);

  std::shared_ptr<vo::ShareSettingVO> shareSetting_ = std::make_shared<vo::ShareSettingVO>();
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

}  // namespace physics::model
