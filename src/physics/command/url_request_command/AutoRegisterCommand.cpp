#include "physics/command/url_request_command/AutoRegisterCommand.h"

#include "physics/LogCategories.h"
#include "physics/data/UserData.h"
#include "physics/mediator/HeaderMediator.h"
#include "physics/model/UserDataProxy.h"
#include "physics/view/HeaderView.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::command::url_request_command {

void AutoRegisterCommand::execute(const platform::mvc::Notification& note) {
  qCDebug(physics::lcPlaceholder).noquote() << "AutoRegisterCommand" << note.name() << note.type();
  // Stand-in for the guest quick login of the account server: a local guest account, which
  // also stays the road when the server cannot be reached.
  if (data::UserData::isLogin) return;
  model::UserDataProxy::signInLocalGuest();
  const auto header =
      facade().retrieveMediatorAs<mediator::HeaderMediator>(mediator::HeaderMediator::NAME);
  if (const auto view = header ? header->viewComponentAs<view::HeaderView>() : nullptr) {
    view->changeState(data::UserData::getInstance(), true);
  }
}

}  // namespace physics::command::url_request_command
