#include "physics/command/url_request_command/GetUserDataCommand.h"

#include "physics/AppStr.h"
#include "physics/command/url_request_command/AccountRoad.h"
#include "physics/command/url_request_command/URLRequestResultsTheJudgmentCommand.h"
#include "physics/model/URLRequestProxy.h"

namespace physics::command::url_request_command {

using model::URLRequestProxy;

void GetUserDataCommand::execute(const platform::mvc::Notification&) {
  const auto client = AccountRoad::client();
  if (!client || !AccountRoad::checkVerified()) return;
  client->getInfo({}, [](const QVariantMap& reply) {
    URLRequestResultsTheJudgmentCommand().resultsTheJudgment(reply, [](const QVariantMap& judged) {
      if (!URLRequestProxy::isZero(judged.value(QStringLiteral("errcode")))) return;
      if (const auto record = URLRequestProxy::userRecordOf(judged)) {
        AccountRoad::send(AppStr::GET_USER_DATA_SUCCESSFULLY, *record);
      }
    });
  });
}

}  // namespace physics::command::url_request_command
