#include "physics/command/url_request_command/MergeUserCommand.h"

#include "physics/AppStr.h"
#include "physics/command/url_request_command/AccountRoad.h"
#include "physics/model/URLRequestProxy.h"
#include "physics/model/UserDataProxy.h"
#include "platform/mvc/Notification.h"

namespace physics::command::url_request_command {

using model::URLRequestProxy;

void MergeUserCommand::execute(const platform::mvc::Notification& note) {
  const auto users = AccountRoad::store();
  const auto client = AccountRoad::client();
  if (!users || !client) return;
  QVariantMap body = note.body().toMap();
  const auto guest = users->getGuestID();
  if (guest && *guest == body.value(QStringLiteral("email")).toString()) {
    // The new account is the device's guest itself.
    users->saveDBGuestID(body.value(QStringLiteral("userid")));
    return;
  }
  if (!guest) return;
  const auto guestServerId = users->getDBGuestID();
  body.insert(QStringLiteral("olduid"), guestServerId ? QVariant(*guestServerId) : QVariant());
  client->mergeUser(body, [](const QVariantMap& reply) {
    if (!URLRequestProxy::isZero(reply.value(QStringLiteral("errcode")))) return;
    if (const auto store = AccountRoad::store(); store && !store->isGuest()) {
      store->removeGuestInfo();
    }
    AccountRoad::send(AppStr::AUTO_LOGIN_COMMAND);
  });
}

}  // namespace physics::command::url_request_command
