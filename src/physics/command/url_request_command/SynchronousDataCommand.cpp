#include "physics/command/url_request_command/SynchronousDataCommand.h"

#include "physics/command/url_request_command/AccountRoad.h"
#include "physics/model/URLRequestProxy.h"
#include "physics/model/UrlPathStr.h"

namespace physics::command::url_request_command {

void SynchronousDataCommand::execute(const platform::mvc::Notification&) {
  const auto client = AccountRoad::client();
  if (!client || !model::UrlPathStr::getInstance().isConfigured()) return;
  client->autoLogin({}, {});
}

}  // namespace physics::command::url_request_command
