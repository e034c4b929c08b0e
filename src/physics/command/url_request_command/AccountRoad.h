#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>

namespace physics::data {
class UserData;
}
namespace physics::mediator {
class HeaderMediator;
}
namespace physics::model {
class URLRequestProxy;
class UserDataProxy;
}  // namespace physics::model

namespace physics::command::url_request_command {

// What the account commands share: their proxies, the guest account's settings and the
// prompts they show.
namespace AccountRoad {

inline constexpr const char* kGuestPasswordKey = "account/guestPassword";
inline constexpr const char* kGuestMailDomainKey = "account/guestMailDomain";

std::shared_ptr<model::URLRequestProxy> client();
std::shared_ptr<model::UserDataProxy> store();
std::shared_ptr<mediator::HeaderMediator> header();

QString guestPassword();
QString guestMailDomain();
// "visitor" (or "KVGuest" in a development run), a number below 99999999 from the system's
// cryptographic random source, "@" and the guest mail domain.
QString makeGuestAddress();
// The guest account can be used: a server, a guest password and a guest mail domain are set.
bool guestAccountConfigured();
// The request record is the device guest's sign-in (its stored address and the guest password).
bool isGuestSignIn(const QVariantMap& body);
// The server could not be reached for the guest: the local guest is signed in instead.
void fallBackToLocalGuest();
// A stored guest address whose registration never succeeded is dropped, so that the next quick
// login draws a new one.
void dropUnregisteredGuest(const QString& address);

// Nothing that needs the server runs on a session the server has not confirmed: false, after
// a prompt, when the signed-in user is not confirmed.
bool checkVerified();

// Through the application's facade (replies arrive after their command is gone).
void send(const QString& name, const QVariant& body = {}, const QString& type = {});
// A record as a notification body: its declared fields, the login key left out.
QVariantMap bodyOf(const std::shared_ptr<data::UserData>& record);

QString text(const QString& key);
// 1000 ms, the failure face.
void failurePrompt(const QString& message);
// 1000 ms, no icon.
void plainPrompt(const QString& message);
// -1: kept until hidden; the waiting icon.
void waitingPrompt(const QString& message, int time = -1);

}  // namespace AccountRoad

}  // namespace physics::command::url_request_command
