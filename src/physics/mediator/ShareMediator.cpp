/*
 * Turns notifications into calls on the social-platform extension and its answers into prompts,
 * usage events and a login command. A share goes down one of two roads, a local JPEG or an upload,
 * and both end in shareContent. A sign-in runs from startAuthor, through authorize where that is
 * needed, to getUserInfo, whose profile answer readProfile packs for the account login. The steps
 * share shareSDK_str, accessToken_ and isStartAuthor, so they describe one sign-in at a time.
 * Callbacks and delayed calls test the life_ token before they touch the mediator.
 */
#include "physics/mediator/ShareMediator.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "physics/AppStr.h"
#include "physics/Locale.h"
#include "physics/LogCategories.h"
#include "physics/OS.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/extension/sharesdk/ShareSDKExtension.h"
#include "physics/extension/umeng/UMeng.h"
#include "physics/mediator/UMengMediator.h"
#include "physics/model/ShareSP.h"
#include "physics/model/ThridPartyProxy.h"
#include "physics/model/vo/UMengEventVO.h"
#include "physics/utils/PictureFile.h"
#include "physics/view/alert/AlertIconAssets.h"
#include "platform/anim/Juggler.h"
#include "platform/device/AppActivity.h"
#include "platform/io/AppPaths.h"
#include "platform/io/AppSettings.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::mediator {

using command::AlertViewCommand;
using platform::io::AppSettings;
using view::alert::AlertIconAssets;

namespace {

// Trimming makes a setting of blanks count as empty, which the test of the iOS app key in
// onRegister relies on.
QString setting(const char* key) {
  return AppSettings::text(QString::fromLatin1(key)).trimmed();
}

// Ids 22, 23 and 1 get the picture as a local file, other ids by the address of an upload. share
// picks the road and shareParams picks type 5 by this one test, which keeps the two in step.
bool isFileRoad(int platform) {
  return platform == 22 || platform == 23 || platform == 1;
}

// The profile's kind by platform id: Android reads it by the platform asked for, iOS by the
// answer's platform, where QQ answers as QZone (6).
QString profileKind(int platform, bool ios) {
  switch (platform) {
    case 1:
      return QStringLiteral("weibo");
    case 22:
      return QStringLiteral("wechat");
    case 11:
      return QStringLiteral("twitter");
    case 10:
      return QStringLiteral("facebook");
    case 24:
      return ios ? QString() : QStringLiteral("qq");
    case 6:
      return ios ? QStringLiteral("qq") : QString();
    default:
      return {};
  }
}

// A missing key and a null value both give an empty string, so callers need only one isEmpty test.
QString textOf(const QVariantMap& record, const QString& key) {
  const QVariant value = record.value(key);
  if (!value.isValid() || value.isNull()) return {};
  return value.toString();
}

}  // namespace

ShareMediator::ShareMediator() : Mediator(NAME), uploader_(std::make_unique<model::ShareSP>()) {}

// Covers a mediator destroyed without being removed first. After a normal removal the listener id
// is 0 and the second run does nothing. Inside a destructor the call binds to this class's
// onRemove, not to an override in a derived class.
ShareMediator::~ShareMediator() {
  onRemove();
}

QString ShareMediator::text(const QString& key) const {
  return Locale::getInstance().getProperty(key);
}

void ShareMediator::onRegister() {
  const auto proxy = facade().retrieveProxyAs<model::ThridPartyProxy>(model::ThridPartyProxy::NAME);
  // The proxy has to be registered before this mediator: the wrapper is fetched once, here, and
  // the other methods only test the pointer for null.
  shareSDK = proxy ? proxy->shareSDKExtension : nullptr;
  if (!shareSDK) {
    qCDebug(lcShare) << "no social-platform extension: sharing and platform sign-in are off";
    return;
  }
  // The callbacks below capture a plain this, which does not keep the mediator alive. The token
  // expires when life_ is destroyed with the mediator, so a late answer is dropped before this is
  // used.
  const std::weak_ptr<const int> alive = life_;
  // The listeners are set before open and getAnyInstalled, so that an answer given during those
  // calls already has a receiver.
  shareSDK->setPlatformActionListener(
      [this, alive](int platform, const QString& action, const QVariant& res) {
        if (!alive.expired()) onComplete(platform, action, res);
      },
      [this, alive](int platform, const QString& action, const QVariant& err) {
        if (!alive.expired()) onError(platform, action, err);
      },
      [this, alive](int platform, const QString& action) {
        if (!alive.expired()) onCancel(platform, action);
      });
  if (OS::osType() == OS::IOS) {
    const QString appKey = setting(kIosAppKeyKey);
    // An empty key is passed as an invalid QVariant, which tells "no key" apart from an empty
    // text.
    shareSDK->open(appKey.isEmpty() ? QVariant() : QVariant(appKey));
    const QVariantMap weibo{
        {QStringLiteral("app_key"), setting("share/sinaWeiboAppKey")},
        {QStringLiteral("app_secret"), setting("share/sinaWeiboAppSecret")},
        {QStringLiteral("redirect_url"), setting("share/sinaWeiboRedirectUrl")}};
    const QVariantMap qq{{QStringLiteral("app_id"), setting("share/qqAppId")},
                         {QStringLiteral("app_key"), setting("share/qqAppKey")}};
    const QVariantMap qzone{{QStringLiteral("app_id"), setting("share/qzoneAppId")},
                            {QStringLiteral("app_key"), setting("share/qzoneAppKey")}};
    // The app secret travels under the name app_key here, and the same record configures both 22
    // and 23 below.
    const QVariantMap wechat{{QStringLiteral("app_id"), setting("share/wechatAppId")},
                             {QStringLiteral("app_key"), setting("share/wechatAppSecret")}};
    shareSDK->setPlatformConfig(1, weibo);
    shareSDK->setPlatformConfig(24, qq);
    shareSDK->setPlatformConfig(6, qzone);
    shareSDK->setPlatformConfig(22, wechat);
    shareSDK->setPlatformConfig(23, wechat);
    shareSDK->getAnyInstalled(6);
    shareSDK->getAnyInstalled(22);
  } else {
    shareSDK->open();
  }
  activityListener_ =
      platform::device::AppActivity::addActivityListener(life_, [this, alive](bool active) {
        if (!alive.expired()) activated(active);
      });
}

void ShareMediator::onRemove() {
  // The id 0 stands for "no listener", as when registration stopped early for want of an
  // extension.
  if (activityListener_ != 0) platform::device::AppActivity::removeListener(activityListener_);
  activityListener_ = 0;
}

QStringList ShareMediator::listNotificationInterests() const {
  return {AppStr::SHARE_TO_OTHERS,   AppStr::LOGIN_BY_QQ,      AppStr::LOGIN_BY_SINA,
          AppStr::LOGIN_BY_WEIXIN,   AppStr::LOGIN_BY_TWITTER, AppStr::LOGIN_BY_FACEBOOK,
          AppStr::LOGIN_OUT_BY_OTHER};
}

void ShareMediator::handleNotification(const platform::mvc::Notification& note) {
  const QString& name = note.name();
  if (name == AppStr::SHARE_TO_OTHERS) {
    share(note.body().toMap());
  } else if (name == AppStr::LOGIN_BY_QQ) {
    // QQ is asked for as 6 on iOS and as 24 elsewhere. profileKind maps the same pair back to
    // "qq", so a change here needs one there.
    startAuthor(OS::osType() == OS::IOS ? 6 : 24);
  } else if (name == AppStr::LOGIN_BY_SINA) {
    startAuthor(1);
  } else if (name == AppStr::LOGIN_BY_WEIXIN) {
    startAuthor(22);
  } else if (name == AppStr::LOGIN_BY_TWITTER) {
    startAuthor(11);
  } else if (name == AppStr::LOGIN_BY_FACEBOOK) {
    startAuthor(10);
  } else if (name == AppStr::LOGIN_OUT_BY_OTHER) {
    // Signs out of the platform last passed to startAuthor, which is why shareSDK_str is not reset
    // when a sign-in ends.
    if (shareSDK) shareSDK->cancelAuthorie(shareSDK_str);
  }
}

// --- sharing ---------------------------------------------------------------------------------

QVariantMap ShareMediator::shareParams(const QVariantMap& record) {
  const Locale& locale = Locale::getInstance();
  const int platform = record.value(QStringLiteral("platform")).toInt();
  QString message = textOf(record, QStringLiteral("text"));
  // A missing, null or empty text is replaced by the default wording of the current locale.
  if (message.isEmpty()) message = locale.getProperty(QStringLiteral("shareconf_defaltstr"));
  const QString webPage = setting(kWebPageKey);
  // The type follows from the platform: 23 takes the file road and gives 5, 6 gives 2, and 10
  // matches neither test and keeps 1.
  int type = 1;
  if (isFileRoad(platform)) {
    type = 5;
  } else if (platform == 24 || platform == 6) {
    type = 2;
  }
  return {
      {QStringLiteral("title"), locale.getProperty(QStringLiteral("shareconf_title"))},
      {QStringLiteral("titleUrl"), webPage},
      {QStringLiteral("text"), message},
      {QStringLiteral("site"), locale.getProperty(QStringLiteral("shareconf_site"))},
      {QStringLiteral("siteUrl"), webPage},
      {QStringLiteral("description"), locale.getProperty(QStringLiteral("shareconf_description"))},
      {QStringLiteral("type"), type},
      {QStringLiteral("shareType"), 1}};
}

QString ShareMediator::shareFilePath() {
  return QDir::toNativeSeparators(QDir(platform::io::AppPaths::storageDir()).filePath(SHARE_FILE));
}

void ShareMediator::share(const QVariantMap& record) {
  if (!shareSDK) return;
  const int platform = record.value(QStringLiteral("platform")).toInt();
  const QImage picture = record.value(QStringLiteral("bitmapData")).value<QImage>();
  QVariantMap params = shareParams(record);
  // The time is in milliseconds, so this prompt would stand for about 100 seconds. The roads are
  // expected to end it themselves, on success as well as on failure.
  AlertViewCommand::popUpPrompts(text(QStringLiteral("prepare_share")), 99999,
                                 AlertIconAssets::loading());
  if (isFileRoad(platform)) {
    fileRoad(picture, platform, std::move(params));
  } else {
    uploadRoad(picture, platform, std::move(params));
  }
}

void ShareMediator::fileRoad(const QImage& picture, int platform, QVariantMap params) {
  const std::weak_ptr<const int> alive = life_;
  // The short delay moves the encoding out of the current call, so share can return and the prompt
  // can be drawn before the JPEG work occupies the thread. The picture is captured by value, a
  // cheap shared copy in QImage, and outlives the notification's record. The lambda is mutable
  // because it completes its own copy of params.
  platform::anim::Juggler::main().delayCall(
      life_, ENCODE_DELAY_SECONDS, [this, alive, picture, platform, params]() mutable {
        if (alive.expired()) return;
        const QString path = shareFilePath();
        if (!utils::PictureFile::save(picture, path, "JPG", SHARE_JPEG_QUALITY)) {
          // Nothing to hand on: the pupil is told instead of waiting for the prompt to run out.
          qCWarning(lcShare) << "the share picture could not be written";
          AlertViewCommand::popUpPrompts(text(QStringLiteral("share_failed")), 1000,
                                         AlertIconAssets::failureFace());
          return;
        }
        UMengMediator::log(QStringLiteral("***path：") + path);
        params.insert(QStringLiteral("imagePath"), path);
        // Platform 1 gets the file through imagePath alone and an empty imageUrl; 22 and 23 get
        // the path in both fields.
        params.insert(QStringLiteral("imageUrl"), platform == 1 ? QString() : path);
        if (shareSDK) shareSDK->shareContent(platform, params);
        // Only the waiting prompt ends here. The outcome of the share arrives later in onComplete
        // or onError, which show their own prompts.
        AlertViewCommand::hide();
      });
}

void ShareMediator::uploadRoad(const QImage& picture, int platform, QVariantMap params) {
  const std::weak_ptr<const int> alive = life_;
  // One uploader serves all uploads, so both callbacks are set again for each share, carrying its
  // platform and parameters. They must be in place before startUpload, or the result could reach
  // those of an earlier share.
  uploader_->completeFunc = [this, alive, platform, params](const QString& address) mutable {
    if (alive.expired()) return;
    UMengMediator::log(QStringLiteral("***path：") + address);
    params.insert(QStringLiteral("imagePath"), address);
    params.insert(QStringLiteral("imageUrl"), address);
    if (shareSDK) shareSDK->shareContent(platform, params);
    // The prompt stays for six seconds after the hand-over, whereas fileRoad hides its prompt at
    // once. The inner lambda uses no member, so it captures the token alone.
    platform::anim::Juggler::main().delayCall(life_, UPLOAD_PROMPT_SECONDS, [alive] {
      if (!alive.expired()) AlertViewCommand::hide();
    });
  };
  uploader_->errorFunc = [this, alive] {
    if (alive.expired()) return;
    // The long waiting prompt is taken down first, then the failure is shown for one second.
    AlertViewCommand::hide();
    AlertViewCommand::popUpPrompts(text(QStringLiteral("share_failed")), 1000,
                                   AlertIconAssets::failureFace());
  };
  uploader_->startUpload(picture);
}

// --- answers ---------------------------------------------------------------------------------

void ShareMediator::onComplete(int platform, const QString& action, const QVariant& res) {
  // An answer of whatever kind ends the waiting state, so a later return to the app no longer
  // raises the prompt in activated.
  isStartAuthor = false;
  // The installed-app answers grow the login buttons and share targets.
  if (const auto proxy =
          facade().retrieveProxyAs<model::ThridPartyProxy>(model::ThridPartyProxy::NAME)) {
    proxy->onComplete(platform, action, res);
  }
  // The action tells which request is answered: "1" the authorisation, "8" the user information,
  // "9" a share. For a sign-in through authorize, "1" therefore comes first and its branch asks
  // for the "8".
  if (action == QLatin1String("1")) {
    // On iOS startAuthor has already asked for the user information, so going on would ask a
    // second time.
    if (OS::osType() == OS::IOS) return;
    // Kept for readProfile, because the profile answer that follows may carry no token of its own.
    accessToken_ = accessTokenOf(res);
    AlertViewCommand::popUpPrompts(QStringLiteral("正在登录，请勿操作..."), 10000,
                                   AlertIconAssets::loading());
    if (shareSDK) shareSDK->getUserInfo(shareSDK_str);
  } else if (action == QLatin1String("8")) {
    readProfile(OS::osType() == OS::IOS ? platform : shareSDK_str, res);
  } else if (action == QLatin1String("9")) {
    // A platform without a label sends no usage event, but the success prompt below appears all
    // the same.
    const QString label = extension::UMeng::shareLabel(platform);
    if (!label.isEmpty()) {
      sendNotification(AppStr::SEND_UMENG,
                       model::vo::UMengEventVO{extension::UMeng::SHARE_ELEC, label}.toMap());
    }
    AlertViewCommand::popUpPrompts(QStringLiteral("分享成功"), 1000,
                                   AlertIconAssets::successfulFace());
  }
}

void ShareMediator::onError(int /*platform*/, const QString& action, const QVariant& err) {
  isStartAuthor = false;
  if (action == QLatin1String("9")) {
    AlertViewCommand::popUpPrompts(text(QStringLiteral("share_failed")), 1000,
                                   AlertIconAssets::failureFace());
    // An invalid or null error gives an empty text, so the log line is still written, with nothing
    // after its prefix.
    const QString json =
        err.isValid() && !err.isNull()
            ? QString::fromUtf8(QJsonDocument::fromVariant(err).toJson(QJsonDocument::Compact))
            : QString();
    UMengMediator::log(QStringLiteral("********************分享失败"));
    UMengMediator::log(QStringLiteral("***json:") + json);
  } else if (action == QLatin1String("1")) {
    const bool android = OS::osType() == OS::ANDROID;
    // The test uses the platform that startAuthor stored, not the one in the answer, whose
    // parameter is unused here.
    if (android && shareSDK_str == 22) {
      const QByteArray json = QJsonDocument::fromVariant(err).toJson(QJsonDocument::Compact);
      // WeChat's own answer to a cancelled sign-in: nothing more to say.
      if (json.contains("40029")) return;
      AlertViewCommand::popUpPrompts(text(QStringLiteral("wechat_client_inavailable")), 2000,
                                     AlertIconAssets::failureFace());
      // Leaving here keeps the general login_failed prompt from following WeChat's own message.
      return;
    }
    AlertViewCommand::popUpPrompts(text(QStringLiteral("login_failed")), 1000,
                                   AlertIconAssets::failureFace());
  }
}

void ShareMediator::onCancel(int /*platform*/, const QString& action) {
  isStartAuthor = false;
  // A cancelled share passes without a message; only a cancelled sign-in goes on.
  if (action != QLatin1String("1")) return;
  // hideLoading clears the login flags but does nothing unless both are set. The separate hide
  // after it removes the prompt in that case too, before the cancel message is shown.
  hideLoading();
  AlertViewCommand::hide();
  AlertViewCommand::popUpPrompts(QStringLiteral("登录取消"), 1000);
}

// --- sign-in ---------------------------------------------------------------------------------

void ShareMediator::startAuthor(int platform) {
  if (!shareSDK) return;
  // Stored before the extension is called, because the answers use it to ask for the profile and
  // to choose the error text.
  shareSDK_str = platform;
  // readProfile falls back on this member, so a token left from an earlier sign-in, perhaps on
  // another platform, could otherwise be sent with the new user's id.
  accessToken_.clear();
  isStartAuthor = true;
  const bool authorised = shareSDK->hasAuthorized(platform);
  AlertViewCommand::popUpPrompts(text(QStringLiteral("is_authorizing")), 99999,
                                 AlertIconAssets::loading());
  AppStr::threeLoginObj.isLogin = true;
  AppStr::threeLoginObj.showLoading = true;
  // These cases skip authorize and ask for the profile directly. Unless an action "1" answer comes
  // as well, accessToken_ stays empty and the token has to be in the profile; without one
  // readProfile reports a failed login.
  if (authorised || OS::osType() == OS::IOS || platform == 10 || platform == 11) {
    shareSDK->getUserInfo(platform);
  } else {
    shareSDK->authorize(platform);
  }
}

void ShareMediator::hideLoading() {
  // Both flags must be set, so the call leaves the prompts of other work alone when no sign-in is
  // waiting.
  if (!AppStr::threeLoginObj.isLogin || !AppStr::threeLoginObj.showLoading) return;
  AppStr::threeLoginObj.isLogin = false;
  AppStr::threeLoginObj.showLoading = false;
  AlertViewCommand::hide();
}

QString ShareMediator::qqUserId(const QString& figureurl) {
  // The pattern is tied to the end of the address: ".../1105/AB12/100" gives "AB12", the part
  // before the closing number. An address with a query after that number does not match and gives
  // an empty id. Being static, the expression is built once.
  static const QRegularExpression ascii(QStringLiteral("/([A-Za-z0-9_]+)/[0-9]+$"));
  const auto match = ascii.match(figureurl);
  return match.hasMatch() ? match.captured(1) : QString();
}

QString ShareMediator::accessTokenOf(const QVariant& res) {
  const QVariantMap record = res.toMap();
  // The first name with a non-empty value wins. With token "" and access_token "abc" the result is
  // "abc"; the nested credential is read only when all three are missing or empty.
  for (const char* key : {"token", "access_token", "accessToken"}) {
    const QString value = textOf(record, QString::fromLatin1(key));
    if (!value.isEmpty()) return value;
  }
  const QVariantMap credential = record.value(QStringLiteral("credential")).toMap();
  return textOf(credential, QStringLiteral("token"));
}

std::optional<QVariantMap> ShareMediator::userInfo(const QString& kind, const QVariantMap& profile,
                                                   const QString& accessToken) {
  QString id;
  QString icon;
  QString name;
  if (kind == QLatin1String("qq")) {
    icon = textOf(profile, QStringLiteral("figureurl_qq_2"));
    // The QQ id is cut out of the picture address, not read from a field. A profile without
    // figureurl_qq_2 therefore has no id and gives no user information.
    id = qqUserId(icon);
    name = textOf(profile, QStringLiteral("nickname"));
  } else if (kind == QLatin1String("weibo")) {
    id = textOf(profile, QStringLiteral("id"));
    icon = textOf(profile, QStringLiteral("avatar_hd"));
    name = textOf(profile, QStringLiteral("name"));
  } else if (kind == QLatin1String("wechat")) {
    id = textOf(profile, QStringLiteral("openid"));
    icon = textOf(profile, QStringLiteral("headimgurl"));
    name = textOf(profile, QStringLiteral("nickname"));
  } else if (kind == QLatin1String("twitter")) {
    id = textOf(profile, QStringLiteral("id"));
    icon = textOf(profile, QStringLiteral("profile_image_url"));
    name = textOf(profile, QStringLiteral("name"));
  } else if (kind == QLatin1String("facebook")) {
    id = textOf(profile, QStringLiteral("id"));
    // A missing level of picture.data.url turns into an empty map, so the icon ends up empty and
    // the sign-in can still go on.
    icon = textOf(
        profile.value(QStringLiteral("picture")).toMap().value(QStringLiteral("data")).toMap(),
        QStringLiteral("url"));
    name = textOf(profile, QStringLiteral("bio"));
  } else {
    return std::nullopt;
  }
  // The id is the one required field; an empty icon, name or token is passed on, and readProfile
  // tests the token itself.
  if (id.isEmpty()) return std::nullopt;
  return QVariantMap{{QStringLiteral("userId"), id},
                     {QStringLiteral("userIcon"), icon},
                     {QStringLiteral("userName"), name},
                     {QStringLiteral("nickname"), name},
                     {QStringLiteral("token"), accessToken}};
}

void ShareMediator::readProfile(int platform, const QVariant& res) {
  const QString kind = profileKind(platform, OS::osType() == OS::IOS);
  if (kind.isEmpty()) return;
  const QVariantMap profile = res.toMap();
  const QString fromProfile = accessTokenOf(profile);
  // The profile's own token takes precedence; the one saved from the authorisation answer is used
  // only when the profile has none.
  const QString token = fromProfile.isEmpty() ? accessToken_ : fromProfile;
  const auto info = userInfo(kind, profile, token);
  if (!info) {
    qCDebug(lcShare) << "platform profile without a user id: no sign-in";
    return;
  }
  if (token.isEmpty()) {
    // Without the platform's access token the server cannot check who signs in.
    qCDebug(lcShare) << "platform answer without an access token: no sign-in";
    loginFailed(QStringLiteral("login_failed"), 1000);
    return;
  }
  // The login command receives the record as compact JSON text in one field, not as a nested map.
  const QString uinfo = QString::fromUtf8(
      QJsonDocument(QJsonObject::fromVariantMap(*info)).toJson(QJsonDocument::Compact));
  sendNotification(AppStr::APP_LOGIN_COMMAND, QVariantMap{{QStringLiteral("uinfo"), uinfo}});
}

void ShareMediator::loginFailed(const QString& key, int milliseconds) {
  // With the flags cleared, a later hideLoading returns early and does not take the failure prompt
  // away.
  AppStr::threeLoginObj.isLogin = false;
  AppStr::threeLoginObj.showLoading = false;
  AlertViewCommand::popUpPrompts(text(key), milliseconds, AlertIconAssets::failureFace());
}

void ShareMediator::activated(bool active) {
  // Acts only when the app comes to the front while a sign-in still waits, for example when the
  // user switches back from the platform's app without an answer.
  if (!active || !isStartAuthor) return;
  AlertViewCommand::popUpPrompts(QString(), 2000, AlertIconAssets::loading());
  const std::weak_ptr<const int> alive = life_;
  // After two seconds, as long as the prompt lasts, the waiting state is given up and further
  // returns raise no prompt. An answer that comes later is still handled, since the answer methods
  // do not test the flag.
  platform::anim::Juggler::main().delayCall(life_, RETURN_SECONDS, [this, alive] {
    if (!alive.expired()) isStartAuthor = false;
  });
}

}  // namespace physics::mediator
