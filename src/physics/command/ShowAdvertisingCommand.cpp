#include "physics/command/ShowAdvertisingCommand.h"

#include "physics/LogCategories.h"
#include "physics/model/AdvertisingProxy.h"
#include "physics/model/URLRequestProxy.h"
#include "physics/model/UrlPathStr.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::command {

void ShowAdvertisingCommand::execute(const platform::mvc::Notification& note) {
  qCDebug(lcStartUp).noquote() << "ShowAdvertisingCommand" << note.name();
  // No web site is set: there is nobody to ask, and no failure to report.
  if (model::UrlPathStr::getInstance().AD_PIC_URL.isEmpty()) return;
  auto& facade = platform::mvc::Facade::getInstance();
  const auto client = facade.retrieveProxyAs<model::URLRequestProxy>(model::URLRequestProxy::NAME);
  const std::weak_ptr<model::AdvertisingProxy> adverts =
      facade.retrieveProxyAs<model::AdvertisingProxy>(model::AdvertisingProxy::NAME);
  if (!client) return;
  // The reply is not judged; a failure has been reported by the client and ends it here.
  client->adPicReq({}, [adverts](const QVariantMap& reply) {
    if (const auto proxy = adverts.lock()) proxy->showpic(reply);
  });
}

}  // namespace physics::command
