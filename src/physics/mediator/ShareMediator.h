#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <optional>

#include "platform/mvc/Mediator.h"

namespace physics::extension {
class ShareSDKExtension;
}
namespace physics::model {
class ShareSP;
}

namespace physics::mediator {

// Screenshot sharing and social-platform sign-in through the social-platform extension
// (Android and iOS only). It hands the bench picture to the extension, as a JPEG file on the
// device or by the web address of an uploaded copy, and turns a platform's profile into the
// user information of the account server's platform login. Where the extension is missing it
// sets nothing up and shares nothing.
class ShareMediator : public platform::mvc::Mediator {
 public:
  inline static const QString NAME = QStringLiteral("ShareMediator");
  // Deployment settings of sharing.
  static constexpr const char* kWebPageKey = "share/webPage";
  static constexpr const char* kIosAppKeyKey = "share/iosAppKey";
  // The share picture of the file road, under the storage folder.
  inline static const QString SHARE_FILE = QStringLiteral("kv_elec/shareIma.jpg");
  static constexpr int SHARE_JPEG_QUALITY = 50;
  static constexpr double ENCODE_DELAY_SECONDS = 0.01;
  static constexpr double UPLOAD_PROMPT_SECONDS = 6.0;
  static constexpr double RETURN_SECONDS = 2.0;

  ShareMediator();
  ~ShareMediator() override;

  void onRegister() override;
  void onRemove() override;
  QStringList listNotificationInterests() const override;
  void handleNotification(const platform::mvc::Notification& note) override;

  // The sharing service's id of the platform of the current or last social sign-in; 0 for none.
  int shareSDK_str = 0;
  // A sign-in asked the platform for authorisation and no answer has come yet.
  bool isStartAuthor = false;
  // The sharing wrapper, taken from "thridPartyProxy" at registration; none without one.
  std::shared_ptr<extension::ShareSDKExtension> shareSDK;

  // Takes away the waiting prompt of a social-platform sign-in.
  virtual void hideLoading();

  // The extension's answers.
  void onComplete(int platform, const QString& action, const QVariant& res);
  void onError(int platform, const QString& action, const QVariant& err);
  void onCancel(int platform, const QString& action);

  model::ShareSP& uploader() { return *uploader_; }

  // The share parameters for a share record {type, bitmapData, platform, text}, without the
  // picture's location (imagePath, imageUrl).
  static QVariantMap shareParams(const QVariantMap& record);
  // The share picture's file path (storage folder).
  static QString shareFilePath();
  // The user information of a platform profile ("qq", "weibo", "wechat", "twitter",
  // "facebook"); none for another kind or a profile without the user's id. The token is the
  // platform's access token, for the account server to check with the platform; the user id
  // travels beside it.
  static std::optional<QVariantMap> userInfo(const QString& kind, const QVariantMap& profile,
                                             const QString& accessToken);
  // The QQ user id inside a picture address ".../<letters, digits, _>/<digits>"; empty when
  // the address does not end so.
  static QString qqUserId(const QString& figureurl);
  // The platform's access token in an authorisation or profile answer; empty when none.
  static QString accessTokenOf(const QVariant& res);

 private:
  void share(const QVariantMap& record);
  void fileRoad(const QImage& picture, int platform, QVariantMap params);
  void uploadRoad(const QImage& picture, int platform, QVariantMap params);
  void startAuthor(int platform);
  void readProfile(int platform, const QVariant& res);
  void loginFailed(const QString& key, int milliseconds);
  void activated(bool active);
  QString text(const QString& key) const;

  std::unique_ptr<model::ShareSP> uploader_;
  QString accessToken_;
  int activityListener_ = 0;
  const std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

}  // namespace physics::mediator
