#include "physics/command/url_request_command/AccountRoad.h"

#include <QLibraryInfo>
#include <QRandomGenerator>

#include "physics/Locale.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/data/UserData.h"
#include "physics/mediator/HeaderMediator.h"
#include "physics/model/URLRequestProxy.h"
#include "physics/model/UrlPathStr.h"
#include "physics/model/UserDataProxy.h"
#include "physics/view/alert/AlertIconAssets.h"
#include "platform/io/AppSettings.h"
#include "platform/mvc/Facade.h"

namespace physics::command::url_request_command::AccountRoad {

std::shared_ptr<model::URLRequestProxy> client() {
  return platform::mvc::Facade::getInstance().retrieveProxyAs<model::URLRequestProxy>(
      model::URLRequestProxy::NAME);
}

std::shared_ptr<model::UserDataProxy> store() {
  return platform::mvc::Facade::getInstance().retrieveProxyAs<model::UserDataProxy>(
      model::UserDataProxy::NAME);
}

std::shared_ptr<mediator::HeaderMediator> header() {
  return platform::mvc::Facade::getInstance().retrieveMediatorAs<mediator::HeaderMediator>(
      mediator::HeaderMediator::NAME);
}

QString guestPassword() {
  return platform::io::AppSettings::text(QString::fromLatin1(kGuestPasswordKey)).trimmed();
}

QString guestMailDomain() {
  return platform::io::AppSettings::text(QString::fromLatin1(kGuestMailDomainKey)).trimmed();
}

QString makeGuestAddress() {
  const quint32 number = QRandomGenerator::system()->bounded(99999999u);
  const QString prefix =
      QLibraryInfo::isDebugBuild() ? QStringLiteral("KVGuest") : QStringLiteral("visitor");
  return prefix + QString::number(number) + QLatin1Char('@') + guestMailDomain();
}

bool guestAccountConfigured() {
  return model::UrlPathStr::getInstance().isConfigured() && !guestPassword().isEmpty() &&
         !guestMailDomain().isEmpty();
}

bool isGuestSignIn(const QVariantMap& body) {
  const auto users = store();
  if (!users) return false;
  const auto guest = users->getGuestID();
  if (!guest || guest->isEmpty()) return false;
  const QString account = body.contains(QStringLiteral("email"))
                              ? body.value(QStringLiteral("email")).toString()
                              : body.value(QStringLiteral("username")).toString();
  return account == *guest && body.value(QStringLiteral("password")).toString() == guestPassword();
}

void fallBackToLocalGuest() {
  if (const auto bar = header()) bar->signInLocalGuest();
}

void dropUnregisteredGuest(const QString& address) {
  const auto users = store();
  if (!users || users->getDBGuestID()) return;
  if (users->getGuestID() == address) users->removeGuestInfo();
}

bool checkVerified() {
  const auto users = store();
  if (users && users->isVerified()) return true;
  failurePrompt(text(QStringLiteral("net_error")));
  return false;
}

void send(const QString& name, const QVariant& body, const QString& type) {
  platform::mvc::Facade::getInstance().sendNotification(name, body, type);
}

QVariantMap bodyOf(const std::shared_ptr<data::UserData>& record) {
  QVariantMap out;
  if (!record) return out;
  for (const QString& field : data::UserData::fieldNames()) {
    if (field == data::UserData::USERKEY) continue;
    const QVariant value = record->field(field);
    if (value.isValid()) out.insert(field, value);
  }
  return out;
}

QString text(const QString& key) {
  return Locale::getInstance().getProperty(key);
}

void failurePrompt(const QString& message) {
  AlertViewCommand::popUpPrompts(message, 1000, view::alert::AlertIconAssets::failureFace());
}

void plainPrompt(const QString& message) {
  AlertViewCommand::popUpPrompts(message, 1000);
}

void waitingPrompt(const QString& message, int time) {
  AlertViewCommand::popUpPrompts(message, time, view::alert::AlertIconAssets::loading());
}

}  // namespace physics::command::url_request_command::AccountRoad
