#include "physics/command/url_request_command/ChangePasswordCommand.h"

#include "physics/Locale.h"
#include "physics/command/url_request_command/AccountRoad.h"
#include "physics/model/URLRequestProxy.h"
#include "platform/mvc/Notification.h"

namespace physics::command::url_request_command {

using model::URLRequestProxy;

void ChangePasswordCommand::execute(const platform::mvc::Notification& note) {
  const auto client = AccountRoad::client();
  if (!client || !AccountRoad::checkVerified()) return;
  client->changePassword(
      note.body().toMap(),
      [](const QVariantMap& reply) {
        const QVariant code = reply.value(QStringLiteral("errcode"));
        if (URLRequestProxy::isZero(code)) {
          AccountRoad::plainPrompt(AccountRoad::text(QStringLiteral("change_password_success")));
        } else {
          AccountRoad::failurePrompt(Locale::getInstance().getErrorCode(code.toString()));
        }
      },
      [](const URLRequestProxy::Failure& failure) {
        // The user learns that the change was not made.
        if (failure.kind == URLRequestProxy::Failure::Kind::ParseError) {
          AccountRoad::failurePrompt(AccountRoad::text(QStringLiteral("net_error")));
        }
      });
}

}  // namespace physics::command::url_request_command
