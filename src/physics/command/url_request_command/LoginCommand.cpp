#include "physics/command/url_request_command/LoginCommand.h"

#include "physics/AppStr.h"
#include "physics/command/url_request_command/AccountRoad.h"
#include "physics/model/URLRequestProxy.h"
#include "platform/mvc/Notification.h"

namespace physics::command::url_request_command {

using model::URLRequestProxy;

void LoginCommand::execute(const platform::mvc::Notification& note) {
  const auto client = AccountRoad::client();
  if (!client) return;
  const QVariantMap body = note.body().toMap();
  const bool guest = AccountRoad::isGuestSignIn(body);
  const std::weak_ptr<URLRequestProxy> weakClient = client;
  client->login(
      body,
      [body, guest, weakClient](const QVariantMap& reply) {
        const auto owner = weakClient.lock();
        if (!owner) return;
        owner->userLoginCompleteFunc(reply);
        const bool accepted = URLRequestProxy::isZero(reply.value(QStringLiteral("errcode")));
        if (accepted && URLRequestProxy::userRecordOf(reply)) {
          AccountRoad::send(AppStr::USER_DATA_MERGE_COMMAND, body);
        } else if (accepted) {
          // An acceptance without the account is no answer: the waiting prompt goes.
          AccountRoad::failurePrompt(AccountRoad::text(QStringLiteral("net_error")));
          if (guest) AccountRoad::fallBackToLocalGuest();
        }
      },
      [guest](const URLRequestProxy::Failure&) {
        AccountRoad::plainPrompt(AccountRoad::text(QStringLiteral("net_error")));
        if (guest) AccountRoad::fallBackToLocalGuest();
      });
}

}  // namespace physics::command::url_request_command
