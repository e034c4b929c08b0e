#include "physics/command/url_request_command/ChangeEdituserCommand.h"

#include "physics/command/url_request_command/AccountRoad.h"
#include "physics/command/url_request_command/URLRequestResultsTheJudgmentCommand.h"
#include "physics/data/UserData.h"
#include "physics/mediator/HeaderMediator.h"
#include "physics/model/URLRequestProxy.h"
#include "platform/mvc/Notification.h"

namespace physics::command::url_request_command {

using model::URLRequestProxy;

void ChangeEdituserCommand::execute(const platform::mvc::Notification& note) {
  const auto client = AccountRoad::client();
  if (!client || !AccountRoad::checkVerified()) return;
  client->changeEdituser(note.body().toMap(), [](const QVariantMap& reply) {
    URLRequestResultsTheJudgmentCommand().resultsTheJudgment(reply, [](const QVariantMap& judged) {
      if (!URLRequestProxy::isZero(judged.value(QStringLiteral("errcode")))) return;
      const QVariant sent = judged.value(QStringLiteral("obj"));
      if (sent.typeId() != QMetaType::QVariantMap) return;
      const QVariantMap fields = sent.toMap();
      const auto record = data::UserData::getInstance();
      for (const char* name : {"nickname", "gender", "schoolname", "zhiwei"}) {
        if (!fields.contains(QString::fromLatin1(name))) continue;
        record->setField(QString::fromLatin1(name), fields.value(QString::fromLatin1(name)));
      }
      if (const auto bar = AccountRoad::header()) bar->changePersonalViewState(record);
    });
  });
}

}  // namespace physics::command::url_request_command
