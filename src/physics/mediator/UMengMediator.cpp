/*
 * Passes usage events, aliases and error reports to the analytics extension and keeps its session
 * in step with the app's activity. In the other direction, sensor readings go to the field engine
 * and battery readings out as a notification. For one category a timer looks for the engine until
 * the main scene has it, and only then is the magnetic sensor started. Without the extension,
 * registration stops early and the forwarding calls are skipped.
 */
#include "physics/mediator/UMengMediator.h"

#include "physics/AppStr.h"
#include "physics/LogCategories.h"
#include "physics/OS.h"
#include "physics/SceneMain.h"
#include "physics/VersionData.h"
#include "physics/core/MagCore.h"
#include "physics/extension/sharesdk/ShareSDKExtension.h"
#include "physics/extension/umeng/UMengExtension.h"
#include "physics/mediator/SceneMainMediator.h"
#include "physics/model/ThridPartyProxy.h"
#include "physics/model/vo/UMengEventVO.h"
#include "platform/anim/Timer.h"
#include "platform/device/AppActivity.h"
#include "platform/io/AppSettings.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "simulation/MagneticField_Update.h"

namespace physics::mediator {

using platform::device::AppActivity;

namespace {

// The wrapper of the registered mediator, for the class-wide log.
std::weak_ptr<extension::UMengExtension>& current() {
  // A weak pointer, so the class-wide log does not prolong the wrapper's life; once the wrapper is
  // gone, log does nothing.
  static std::weak_ptr<extension::UMengExtension> slot;
  return slot;
}

}  // namespace

UMengMediator::UMengMediator() : Mediator(NAME), um_(extension::UMengExtension::create()) {}

UMengMediator::~UMengMediator() {
  onRemove();
}

void UMengMediator::onRegister() {
  // Also done when um_ is null, which empties the slot and silences log.
  current() = um_;
  if (!um_) {
    qCDebug(lcAnalytics) << "no analytics extension: usage events stay on this machine";
    return;
  }
  um_->initUMeng();
  um_->update();
  const std::weak_ptr<const int> alive = life_;
  activityListener_ = AppActivity::addActivityListener(life_, [this, alive](bool active) {
    if (!alive.expired()) activated(active);
  });
  // Registration counts as an activation, so the session does not wait for the first report of the
  // listener.
  activated(true);
  um_->setPlatformActionListener([this, alive](const QString& type, const QVariantMap& record) {
    if (!alive.expired()) onStatus(type, record);
  });

  const QString cateid = VersionData::getInstance().cateid();
  if (cateid == QLatin1String("6")) {
    // searchEngine runs at each tick and stops this timer itself as soon as it finds the engine.
    searchTimer_ = std::make_shared<platform::anim::Timer>(life_, SEARCH_MS);
    searchTimer_->onTimer([this, alive] {
      if (!alive.expired()) searchEngine();
    });
    searchTimer_->start();
  }
  if ((cateid == QLatin1String("1") || cateid == QLatin1String("6")) &&
      OS::osType() == OS::ANDROID) {
    um_->powerInit();
  }
}

void UMengMediator::onRemove() {
  if (searchTimer_) searchTimer_->stop();
  if (activityListener_ != 0) AppActivity::removeListener(activityListener_);
  activityListener_ = 0;
  // The slot is cleared only while it still holds this mediator's wrapper; one registered later
  // keeps its place.
  if (um_ && current().lock() == um_) current().reset();
}

bool UMengMediator::isSearching() const {
  return searchTimer_ && searchTimer_->running();
}

QStringList UMengMediator::listNotificationInterests() const {
  return {AppStr::SEND_UMENG, AppStr::ADD_ALIAS, AppStr::REMOVE_ALIAS, AppStr::REPORT_ERROR,
          AppStr::JOIN_QQ_GROUP};
}

void UMengMediator::handleNotification(const platform::mvc::Notification& note) {
  const QVariantMap body = note.body().toMap();
  const QString& name = note.name();
  if (name == AppStr::SEND_UMENG) {
    const QString command = body.value(model::vo::UMengEventVO::COMMAND).toString();
    const QVariant label = body.value(model::vo::UMengEventVO::LABEL);
    // Logged before um_ is tested, so events can be followed on machines without the extension.
    qCDebug(lcAnalytics).noquote() << "usage event" << command << label.toString();
    if (um_) um_->onGroupEvent(command, label);
  } else if (name == AppStr::ADD_ALIAS) {
    if (um_) um_->addAlias(body.value(QStringLiteral("id")).toString());
  } else if (name == AppStr::REMOVE_ALIAS) {
    if (um_) um_->removeAlias(body.value(QStringLiteral("id")).toString());
  } else if (name == AppStr::REPORT_ERROR) {
    if (um_ && OS::osType() == OS::ANDROID) {
      um_->reportError(body.value(QStringLiteral("error")).toString());
    }
  } else if (name == AppStr::JOIN_QQ_GROUP) {
    joinGroup();
  }
}

void UMengMediator::log(const QString& text) {
  if (const auto um = current().lock()) um->log(text);
}

void UMengMediator::activated(bool active) {
  // A repeated state is dropped, so resume and pause alternate even when the same state is
  // reported twice.
  if (!um_ || active == isStart_) return;
  isStart_ = active;
  if (active) {
    um_->resume();
  } else {
    um_->pause();
  }
}

void UMengMediator::searchEngine() {
  const auto root = facade().retrieveMediatorAs<SceneMainMediator>(SceneMainMediator::NAME);
  const auto view = root ? root->view() : nullptr;
  const auto engine = view ? view->VDR_mag_field() : nullptr;
  // Any missing link, from the mediator to its view to the engine, leaves the timer running for
  // another try.
  if (!engine) return;
  // Stored before the sensor starts, so the first readings already find their engine.
  engine_ = engine;
  if (OS::osType() == OS::ANDROID && um_) {
    um_->magInit();
    um_->magStart();
  }
  searchTimer_->stop();
}

void UMengMediator::onStatus(const QString& type, const QVariantMap& record) {
  if (type == QLatin1String("onSensorChanged")) {
    bool ok = false;
    // The value goes through text: "87.5" gives 87.5, while a missing x becomes an empty text and
    // leaves ok false.
    const double x = record.value(QStringLiteral("x")).toString().toDouble(&ok);
    const auto engine = engine_.lock();
    // A reading without a number in x is not a heading.
    if (ok && engine) engine->freshMag(x);
  } else if (type == QLatin1String("onBatteryChanged")) {
    sendNotification(core::MagCore::ON_BATTERY_CHANGED,
                     record.value(QStringLiteral("lian")).toString());
  }
}

void UMengMediator::joinGroup() {
  if (OS::osType() != OS::ANDROID) {
    // iOS has no join operation in either extension.
    qCDebug(lcAnalytics) << "joining the users' group is not offered on this platform";
    return;
  }
  const auto proxy = facade().retrieveProxyAs<model::ThridPartyProxy>(model::ThridPartyProxy::NAME);
  // The join runs through the sharing extension, not um_, so it works without analytics.
  const auto share = proxy ? proxy->shareSDKExtension : nullptr;
  if (!share) return;
  const QString link = platform::io::AppSettings::text(QString::fromLatin1(kGroupLinkKey));
  if (link.isEmpty()) {
    qCDebug(lcAnalytics) << "no group-join link is set";
    return;
  }
  const auto reply = share->joinQQGroup(link);
  // No reply means no message. Otherwise "ok" shows the success text, and any other reply is shown
  // to the user as it came.
  if (!reply) return;
  share->toast(*reply == QLatin1String("ok") ? QStringLiteral("加群成功") : *reply);
}

}  // namespace physics::mediator
