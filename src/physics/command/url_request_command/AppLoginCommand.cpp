#include "physics/command/url_request_command/AppLoginCommand.h"

#include "physics/AppStr.h"
#include "physics/VersionData.h"
#include "physics/command/AlertViewCommand.h"
#include "physics/command/url_request_command/AccountRoad.h"
#include "physics/mediator/ShareMediator.h"
#include "physics/model/URLRequestProxy.h"
#include "physics/model/UrlPathStr.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::command::url_request_command {

using model::URLRequestProxy;

QString AppLoginCommand::platformName(int shareSDK_str) {
  switch (shareSDK_str) {
    case 1:
      return QStringLiteral("weibo");
    case 22:
    case 23:
      return QStringLiteral("weixin");
    case 10:
      return QStringLiteral("facebook");
    case 11:
      return QStringLiteral("twitter");
    default:
      return QStringLiteral("qq");
  }
}

void AppLoginCommand::execute(const platform::mvc::Notification& note) {
  const auto client = AccountRoad::client();
  if (!client) return;
  const auto share =
      facade().retrieveMediatorAs<mediator::ShareMediator>(mediator::ShareMediator::NAME);
  AccountRoad::waitingPrompt(QStringLiteral("正在读取信息，请勿操作..."), 99999);
  const QVariantMap request{
      {QStringLiteral("softid"), VersionData::getInstance().cateid()},
      {QStringLiteral("platform"), platformName(share ? share->shareSDK_str : 0)},
      {QStringLiteral("uinfo"), note.body().toMap().value(QStringLiteral("uinfo"))}};
  client->appLogin(
      request,
      [](const QVariantMap& reply) {
        const auto record = URLRequestProxy::userRecordOf(reply);
        if (!record) {
          // No account came: the waiting prompt goes with this answer.
          AlertViewCommand::hide();
          return;
        }
        AccountRoad::send(AppStr::LOGIN_SUCCESSFULLY, *record);
        AppStr::IS_LOGIN_BY_OTHER = true;
        AccountRoad::send(
            AppStr::USER_DATA_MERGE_COMMAND,
            QVariantMap{{QStringLiteral("email"), record->value(QStringLiteral("email"))},
                        {QStringLiteral("userid"), record->value(QStringLiteral("userid"))}});
      },
      [](const URLRequestProxy::Failure&) { AlertViewCommand::hide(); });
}

}  // namespace physics::command::url_request_command
