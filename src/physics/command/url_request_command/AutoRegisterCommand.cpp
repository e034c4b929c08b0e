#include "physics/command/url_request_command/AutoRegisterCommand.h"

#include "physics/AppStr.h"
#include "physics/command/url_request_command/AccountRoad.h"
#include "physics/model/UrlPathStr.h"
#include "physics/model/UserDataProxy.h"

namespace physics::command::url_request_command {

void AutoRegisterCommand::execute(const platform::mvc::Notification&) {
  const auto users = AccountRoad::store();
  if (!users || !AccountRoad::guestAccountConfigured()) {
    AccountRoad::fallBackToLocalGuest();
    return;
  }
  const auto& urls = model::UrlPathStr::getInstance();
  const auto guest = users->getGuestID();
  if (!guest || guest->isEmpty()) {
    const QString address = AccountRoad::makeGuestAddress();
    // Stored before anything is sent, so the address is known whatever the reply.
    users->saveGuestID(address);
    sendNotification(AppStr::REGISTER_COMMAND,
                     QVariantMap{{QStringLiteral("url"), urls.REGISTER_URL},
                                 {QStringLiteral("email"), address},
                                 {QStringLiteral("password"), AccountRoad::guestPassword()}});
    AccountRoad::waitingPrompt(AccountRoad::text(QStringLiteral("registering")));
    return;
  }
  sendNotification(AppStr::LOGIN_COMMAND,
                   QVariantMap{{QStringLiteral("url"), urls.LOGIN_URL},
                               {QStringLiteral("username"), *guest},
                               {QStringLiteral("password"), AccountRoad::guestPassword()}});
  AccountRoad::waitingPrompt(AccountRoad::text(QStringLiteral("loading")));
}

}  // namespace physics::command::url_request_command
