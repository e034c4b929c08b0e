/*
 * Offers sharing and sign-in operations as methods, each sent as a named action with JSON
 * parameters through an ExtensionChannel. Two of them use the direct reply: hasAuthorized()
 * interprets it and joinQQGroup() returns it raw. Status events take another path: onStatus()
 * decodes the JSON text and picks one of three callbacks by its status number. Until
 * setPlatformActionListener() has supplied callbacks, such events are dropped.
 */
#include "physics/extension/sharesdk/ShareSDKExtension.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace physics::extension {

// Availability can be asked only once the channel exists, so a wrapper is built first and
// discarded if the extension is unavailable; its destruction removes the listeners it had
// registered. Callers have to expect null.
std::shared_ptr<ShareSDKExtension> ShareSDKExtension::create() {
  auto wrapper = std::make_shared<ShareSDKExtension>();
  if (!wrapper->isAvailable()) return nullptr;
  return wrapper;
}

ShareSDKExtension::ShareSDKExtension()
    : channel_(QString::fromLatin1(kIdentifierKey), DEFAULT_IDENTIFIER, FUNCTION) {
  // Capturing this is sound because the channel is a member and removes the listener when it is
  // destroyed. The channel cannot be copied, so neither can the wrapper, and the captured address
  // stays right.
  channel_.listen([this](const QString& code, const QString& level) { onStatus(code, level); });
}

// Replaces all three at once; an empty function switches that outcome off.
void ShareSDKExtension::setPlatformActionListener(Complete onComplete, Error onError,
                                                  Cancel onCancel) {
  onComplete_ = std::move(onComplete);
  onError_ = std::move(onError);
  onCancel_ = std::move(onCancel);
}

void ShareSDKExtension::callWithPlatform(const QString& action, int platform) {
  channel_.call(action, QJsonObject{{QStringLiteral("platform"), platform}});
}

void ShareSDKExtension::open(const QVariant& appkey, bool enableStatistics) {
  // A missing app key is sent as null, so the field is present in the message either way.
  channel_.call(QStringLiteral("initSDK"),
                QJsonObject{{QStringLiteral("appkey"), ExtensionChannel::textOrNull(appkey)},
                            {QStringLiteral("enableStatistics"), enableStatistics}});
}

void ShareSDKExtension::setPlatformConfig(int platform, const QVariantMap& config) {
  channel_.call(QStringLiteral("setPlatformConfig"),
                QJsonObject{{QStringLiteral("platform"), platform},
                            {QStringLiteral("config"), QJsonObject::fromVariantMap(config)}});
}

void ShareSDKExtension::authorize(int platform) {
  callWithPlatform(QStringLiteral("authorize"), platform);
}

void ShareSDKExtension::cancelAuthorie(int platform) {
  // The action's name differs from the method's; the text sent is what the extension receives.
  callWithPlatform(QStringLiteral("removeAuthorization"), platform);
}

bool ShareSDKExtension::hasAuthorized(int platform) {
  const auto reply =
      channel_.call(QStringLiteral("isVAlid"), QJsonObject{{QStringLiteral("platform"), platform}});
  if (!reply) return false;
  const QJsonDocument doc = QJsonDocument::fromJson(reply->toUtf8());
  const QJsonValue valid =
      doc.isObject() ? doc.object().value(QStringLiteral("isValid")) : QJsonValue();
  // Only a JSON true counts. {"isValid":1}, {"isValid":"true"}, a reply that is no object and a
  // missing key all give false.
  return valid.isBool() && valid.toBool();
}

void ShareSDKExtension::getUserInfo(int platform) {
  callWithPlatform(QStringLiteral("getUserInfo"), platform);
}

void ShareSDKExtension::shareContent(int platform, const QVariantMap& shareParams) {
  channel_.call(QStringLiteral("share"), QJsonObject{{QStringLiteral("platform"), platform},
                                                     {QStringLiteral("shareParams"),
                                                      QJsonObject::fromVariantMap(shareParams)}});
}

void ShareSDKExtension::toast(const QString& message) {
  channel_.call(QStringLiteral("toast"), QJsonObject{{QStringLiteral("message"), message}});
}

std::optional<QString> ShareSDKExtension::joinQQGroup(const QString& url) {
  return channel_.call(QStringLiteral("joinQQGroup"), QJsonObject{{QStringLiteral("url"), url}});
}

void ShareSDKExtension::getAnyInstalled(int platform) {
  callWithPlatform(QStringLiteral("getAnyInstalled"), platform);
}

void ShareSDKExtension::onStatus(const QString& code, const QString& level) {
  // Events with another code are ignored before their text is parsed.
  if (code != STATUS_CODE) return;
  const QJsonDocument doc = QJsonDocument::fromJson(level.toUtf8());
  if (!doc.isObject()) return;
  const QJsonObject fields = doc.object();
  // Going through a variant accepts a number or numeric text: 22 and "22" both give 22. A missing
  // field gives 0.
  const int platform = fields.value(QStringLiteral("platform")).toVariant().toInt();
  // A numeric action is turned into text, 9 into "9"; a missing one becomes an empty text.
  const QString action =
      ExtensionChannel::asText(fields.value(QStringLiteral("action"))).value_or(QString());
  const int status = fields.value(QStringLiteral("status")).toVariant().toInt();
  const QJsonValue resValue = fields.value(QStringLiteral("res"));
  // An absent res reaches the callback as an invalid variant.
  const QVariant res = resValue.isUndefined() ? QVariant() : resValue.toVariant();
  // Copies: a callback may replace the listeners.
  switch (status) {
    // For {"platform":1,"action":9,"status":1} this calls onComplete_ with 1, "9" and an invalid
    // res.
    case 1:
      if (const auto f = onComplete_) f(platform, action, res);
      break;
    case 2:
      if (const auto f = onError_) f(platform, action, res);
      break;
    case 3:
      if (const auto f = onCancel_) f(platform, action);
      break;
    // A missing or unreadable status reads as 0 and ends here, so no callback runs.
    default:
      break;
  }
}

}  // namespace physics::extension
