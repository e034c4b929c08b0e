#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

#include "physics/extension/ExtensionChannel.h"

namespace physics::extension {

// The social-platform extension of phones: authorisation and profiles of social platforms,
// sharing a picture, toasts and joining the users' chat group. Every operation is one call of
// "ShareSDKUtils"; its "SSDK_PA" events come back through the three callbacks, chosen by their
// status (1 complete, 2 error, 3 cancel; others, such as 0 for a beginning, call nothing), with
// the platform id, the action as text ("1" authorised, "8" profile, "9" share, "100" installed
// app) and the result or error record.
class ShareSDKExtension {
 public:
  // The setting that names the extension, and the name without one.
  static constexpr const char* kIdentifierKey = "device/sharingExtension";
  inline static const QString DEFAULT_IDENTIFIER = QStringLiteral("shareSDK");
  inline static const QString FUNCTION = QStringLiteral("ShareSDKUtils");
  inline static const QString STATUS_CODE = QStringLiteral("SSDK_PA");

  using Complete = std::function<void(int platform, const QString& action, const QVariant& res)>;
  using Error = std::function<void(int platform, const QString& action, const QVariant& err)>;
  using Cancel = std::function<void(int platform, const QString& action)>;

  // None where the extension is missing (every desktop build); the caller keeps no wrapper.
  static std::shared_ptr<ShareSDKExtension> create();
  ShareSDKExtension();

  void setPlatformActionListener(Complete onComplete, Error onError, Cancel onCancel);

  // `appkey` unset travels as null.
  void open(const QVariant& appkey = {}, bool enableStatistics = true);
  void setPlatformConfig(int platform, const QVariantMap& config);
  void authorize(int platform);
  void cancelAuthorie(int platform);
  // False when the extension answers nothing or no boolean isValid.
  bool hasAuthorized(int platform);
  void getUserInfo(int platform);
  void shareContent(int platform, const QVariantMap& shareParams);
  void toast(const QString& message);
  // "ok" when joined, otherwise a text for the user; none when the extension answers nothing.
  std::optional<QString> joinQQGroup(const QString& url);
  // Answered by an event of action "100" whose res.end is true when the platform's app is
  // installed.
  void getAnyInstalled(int platform);

  bool isAvailable() const { return channel_.isAvailable(); }

 private:
  void onStatus(const QString& code, const QString& level);
  void callWithPlatform(const QString& action, int platform);

  ExtensionChannel channel_;
  Complete onComplete_;
  Error onError_;
  Cancel onCancel_;
};

}  // namespace physics::extension
