#include "physics/command/ExperimentCreatePopUpAddToStageCommand.h"

#include "physics/data/ExperimentData.h"
#include "physics/data/UserData.h"
#include "physics/model/PhysicsDataProxy.h"
#include "physics/view/popup_view/MyExperimentCreatePopup.h"
#include "platform/controls/TextInput.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::command {

void ExperimentCreatePopUpAddToStageCommand::execute(const platform::mvc::Notification& note) {
  const auto popup = note.objectAs<view::popup_view::MyExperimentCreatePopup>();
  const auto proxy =
      facade().retrieveProxyAs<model::PhysicsDataProxy>(model::PhysicsDataProxy::NAME);
  if (!popup || !proxy) return;
  // Without a signed-in user the folder of user 0 is read, which holds nothing.
  const int user = data::UserData::isLogin ? data::UserData::getInstance()->userid() : 0;
  const auto saved = proxy->getExperimentData(user, data::ExperimentData::NAME());
  // An experiment saved or opened before offers its texts again.
  popup->titleInputText()->setText(saved ? saved->title() : QString());
  popup->contextInputText()->setText(saved ? saved->content() : QString());
}

}  // namespace physics::command
