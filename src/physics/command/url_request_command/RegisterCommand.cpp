#include "physics/command/url_request_command/RegisterCommand.h"

#include "physics/AppStr.h"
#include "physics/command/url_request_command/AccountRoad.h"
#include "physics/model/URLRequestProxy.h"
#include "platform/mvc/Notification.h"

namespace physics::command::url_request_command {

using model::URLRequestProxy;

void RegisterCommand::execute(const platform::mvc::Notification& note) {
  const auto client = AccountRoad::client();
  if (!client) return;
  const QVariantMap body = note.body().toMap();
  const bool guest = AccountRoad::isGuestSignIn(body);
  const QString address = body.value(QStringLiteral("email")).toString();
  client->register_(
      body,
      [body, guest, address](const QVariantMap& reply) {
        const bool accepted = URLRequestProxy::isZero(reply.value(QStringLiteral("errcode")));
        const auto record = URLRequestProxy::userRecordOf(reply);
        if (accepted && record) {
          // The new account's address is the one just registered, also when the reply leaves
          // it out (the guest test compares it with the stored guest address).
          QVariantMap account = *record;
          if (account.value(QStringLiteral("email")).toString().isEmpty()) {
            account.insert(QStringLiteral("email"), address);
          }
          AccountRoad::send(AppStr::REGISTER_SUCCESSFULLY, account);
          QVariantMap merge = body;
          merge.insert(QStringLiteral("userid"), record->value(QStringLiteral("userid")));
          AccountRoad::send(AppStr::USER_DATA_MERGE_COMMAND, merge);
          return;
        }
        if (accepted) {
          // An acceptance without the new account is no answer: the waiting prompt goes.
          AccountRoad::failurePrompt(AccountRoad::text(QStringLiteral("net_error")));
          if (guest) {
            AccountRoad::dropUnregisteredGuest(address);
            AccountRoad::fallBackToLocalGuest();
          }
          return;
        }
        if (guest) AccountRoad::dropUnregisteredGuest(address);
        AccountRoad::send(AppStr::REGISTER_FAILURE, reply);
      },
      [guest, address](const URLRequestProxy::Failure& failure) {
        // An unreadable reply hides the waiting prompt like any other answer.
        if (failure.kind == URLRequestProxy::Failure::Kind::ParseError) {
          AccountRoad::failurePrompt(AccountRoad::text(QStringLiteral("net_error")));
        }
        if (guest) {
          AccountRoad::dropUnregisteredGuest(address);
          AccountRoad::fallBackToLocalGuest();
        }
      });
}

}  // namespace physics::command::url_request_command
