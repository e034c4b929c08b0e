#include "physics/command/url_request_command/AutoLoginCommand.h"

#include "physics/AppStr.h"
#include "physics/command/url_request_command/AccountRoad.h"
#include "physics/command/url_request_command/URLRequestResultsTheJudgmentCommand.h"
#include "physics/data/UserData.h"
#include "physics/mediator/HeaderMediator.h"
#include "physics/model/URLRequestProxy.h"
#include "physics/model/UrlPathStr.h"
#include "physics/model/UserDataProxy.h"

namespace physics::command::url_request_command {

using data::UserData;
using model::URLRequestProxy;

namespace {

// The record in memory stays signed in, not confirmed by the server.
void keepStoredUser() {
  AccountRoad::send(AppStr::LOGIN_SUCCESSFULLY, AccountRoad::bodyOf(UserData::getInstance()),
                    mediator::HeaderMediator::STORED_RECORD);
}

}  // namespace

void AutoLoginCommand::execute(const platform::mvc::Notification&) {
  keepStoredUser();
  const auto client = AccountRoad::client();
  const auto users = AccountRoad::store();
  if (!client || !users || !model::UrlPathStr::getInstance().isConfigured()) return;
  const auto record = UserData::getInstance();
  const std::weak_ptr<URLRequestProxy> weakClient = client;
  const auto request = [weakClient] {
    const auto owner = weakClient.lock();
    if (!owner) return;
    owner->autoLogin(
        {},
        [weakClient](const QVariantMap& reply) {
          bool answered = false;
          const int ret = URLRequestResultsTheJudgmentCommand().resultsTheJudgment(
              reply, [&](const QVariantMap& judged) {
                const auto handler = weakClient.lock();
                if (!handler) return;
                const bool accepted =
                    URLRequestProxy::isZero(judged.value(QStringLiteral("errcode")));
                // An acceptance without the user record answers nothing.
                answered = !accepted || URLRequestProxy::userRecordOf(judged).has_value();
                handler->userLoginCompleteFunc(judged);
              });
          // Every other reply takes the waiting prompt away with the stored user kept.
          if ((ret == 0 && !answered) || ret < 0 || ret > 5) keepStoredUser();
        },
        [](const URLRequestProxy::Failure&) { keepStoredUser(); });
  };
  if (!record->userkey().isEmpty()) {
    request();
    return;
  }
  // A resumed user's key is in the credential store.
  users->readUserkey(record->userid(), client->lifetime(), [record, request](const QString& key) {
    if (record->userkey().isEmpty() && !key.isEmpty()) record->setUserkey(key);
    request();
  });
}

}  // namespace physics::command::url_request_command
