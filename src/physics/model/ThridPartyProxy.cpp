/*
 * Builds the login buttons and share targets from fixed tables and turns a button press into a
 * login notification. Registration looks up the sharing extension and fills the lists by language
 * and operating system; later, onComplete adds entries when the extension answers that an app is
 * installed, and then sends a notification. addLogin and addShareTarget append one table row to
 * the parallel lists, and getLoginPlatsData joins the login lists into button records whose
 * callbacks lead to loginButtonTriggered.
 */
#include "physics/model/ThridPartyProxy.h"

#include "physics/AppStr.h"
#include "physics/Locale.h"
#include "physics/OS.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/extension/sharesdk/ShareSDKExtension.h"
#include "physics/view/popup_view/LoginPopup.h"
#include "platform/device/INativeExtension.h"
#include "platform/device/NativeExtensions.h"
#include "platform/io/AppSettings.h"

namespace physics::model {

namespace {

// The label identifies the button: loginNotificationOf compares against the same texts, so a label
// must be changed in both places.
struct LoginEntry {
  const char* defaultSkin;
  const char* downSkin;
  const char* label;
};

// Indexed by ThridPartyProxy::Login.
const LoginEntry kLogins[] = {
    {"qq_icon_up", "qq_icon_down", "QQ"},
    {"weixin_icon_up", "weixin_icon_down", "微信"},
    {"weibo_icon_up", "weibo_icon_down", "新浪微博"},
    {"twitter_up_login", "twitter_down_login", "twitter"},
};

struct ShareTarget {
  const char* type;
  const char* defaultSkin;
  const char* downSkin;
};

// Searched by type, so the row order does not matter; the display order comes from the
// addShareTarget calls.
const ShareTarget kShareTargets[] = {
    {"QQ", "qq_icon_up(share)", "qq_icon_down(share)"},
    {"QZone", "qq_kongjia_icon_up(share)", "qq_kongjia_icon_down(share)"},
    {"SinaWeibo", "weibo_icon_up(share)", "weibo_icon_down(share)"},
    {"WeChatTimeline", "weixin_friends_icon_up(share)", "weixin_friends_icon_down(share)"},
    {"WeChatSession", "weixing_icon_up(share)", "weixing_icon_down(share)"},
    {"twitter", "twitter_icon_up", "twitter_icon_down"},
};

// The notification each login button sends, by the button's name.
QString loginNotificationOf(const QString& label) {
  if (label == QLatin1String("QQ")) return AppStr::LOGIN_BY_QQ;
  if (label == QStringLiteral("微信")) return AppStr::LOGIN_BY_WEIXIN;
  if (label == QStringLiteral("新浪微博")) return AppStr::LOGIN_BY_SINA;
  if (label == QLatin1String("twitter")) return AppStr::LOGIN_BY_TWITTER;
  // An unknown label gives an empty name, which loginButtonTriggered takes as nothing to send.
  return {};
}

// Counts as installed only for a map whose "end" is a real boolean true; a number 1 or the text
// "true" is refused.
bool isInstalledAnswer(const QVariant& res) {
  if (res.typeId() != QMetaType::QVariantMap) return false;
  const QVariant end = res.toMap().value(QStringLiteral("end"));
  return end.typeId() == QMetaType::Bool && end.toBool();
}

}  // namespace

ThridPartyProxy::ThridPartyProxy() : Proxy(NAME) {}
ThridPartyProxy::~ThridPartyProxy() = default;

void ThridPartyProxy::onRegister() {
  const QString id = platform::io::AppSettings::text(QString::fromLatin1(kSharingExtensionKey),
                                                     DEFAULT_SHARING_EXTENSION);
  // A build without the extension keeps none; the lists are made all the same.
  auto extension = platform::device::NativeExtensions::get(id);
  // An extension that exists but is not available is dropped as well.
  shareSDK = extension && extension->isAvailable() ? std::move(extension) : nullptr;
  if (shareSDK) shareSDKExtension = extension::ShareSDKExtension::create();

  // en_US starts with one login and one target, zh_CN on Android with three logins and five
  // targets, and other combinations with empty lists.
  if (Locale::TYPE == QLatin1String("en_US")) {
    addLogin(Login::Twitter);
    addShareTarget(QStringLiteral("twitter"));
  } else if (Locale::TYPE == QLatin1String("zh_CN") && OS::osType() == OS::ANDROID) {
    addLogin(Login::QQ);
    addLogin(Login::WeChat);
    addLogin(Login::Weibo);
    for (const char* type : {"QQ", "QZone", "SinaWeibo", "WeChatTimeline", "WeChatSession"}) {
      addShareTarget(QString::fromLatin1(type));
    }
  }
}

void ThridPartyProxy::addLogin(Login platform) {
  // The enum value is the row index: Login::Weibo, the third enumerator, reads row 2. Enum and
  // table must keep the same order.
  const LoginEntry& entry = kLogins[int(platform)];
  groupDefaultSkin << QString::fromUtf8(entry.defaultSkin);
  groupDownSkin << QString::fromUtf8(entry.downSkin);
  groupLabel << QString::fromUtf8(entry.label);
}

void ThridPartyProxy::addShareTarget(const QString& type) {
  // A type without a row adds nothing, which keeps the three share lists equally long.
  for (const ShareTarget& target : kShareTargets) {
    if (type != QLatin1String(target.type)) continue;
    shareSetting_->shareType << type;
    shareSetting_->shareDefaultSkinArray << QString::fromLatin1(target.defaultSkin);
    shareSetting_->shareDownSkinArray << QString::fromLatin1(target.downSkin);
    return;
  }
}

std::vector<vo::ThridPartyLoginButtonVO> ThridPartyProxy::getLoginPlatsData() {
  std::vector<vo::ThridPartyLoginButtonVO> list;
  // The buttons act only while the proxy lives.
  const std::weak_ptr<const int> alive = life_;
  for (int i = 0; i < groupLabel.size(); ++i) {
    vo::ThridPartyLoginButtonVO entry;
    entry.label = groupLabel[i];
    entry.defaultSkin = groupDefaultSkin.value(i);
    entry.downSkin = groupDownSkin.value(i);
    entry.touchAble = true;
    entry.triggered = [this, alive](const QString& label) {
      if (alive.lock()) loginButtonTriggered(label);
    };
    list.push_back(std::move(entry));
  }
  return list;
}

void ThridPartyProxy::onComplete(int platform, const QString& action, const QVariant& res) {
  if (Locale::TYPE != QLatin1String("zh_CN") || action != ACTION_INSTALLED) return;
  if (!isInstalledAnswer(res)) return;
  if (platform == PLATFORM_QQ_ZONE) {
    addLogin(Login::QQ);
    addShareTarget(QStringLiteral("QQ"));
    addShareTarget(QStringLiteral("QZone"));
  } else if (platform == PLATFORM_WECHAT) {
    addLogin(Login::WeChat);
    addShareTarget(QStringLiteral("WeChatTimeline"));
    addShareTarget(QStringLiteral("WeChatSession"));
  } else {
    return;
  }
  // Sent after the lists have grown, so a listener that reads them now sees the new entries.
  sendNotification(AppStr::CONTIANS_SHARE_INFO);
}

void ThridPartyProxy::loginButtonTriggered(const QString& label) {
  // Without a network (Android) the prompt has been shown and the popup stays open.
  if (!command::AlertViewCommand::checklinkNetAndAlert()) return;
  const QString name = loginNotificationOf(label);
  if (!name.isEmpty()) sendNotification(name);
  // The popup closes for an unknown label too, although nothing was sent.
  view::popup_view::LoginPopup::hideLoginPopup();
}

}  // namespace physics::model
