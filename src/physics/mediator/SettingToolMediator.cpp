/*
 * Connects the tool bar with data from two proxies when the mediator is registered. The eye data
 * is read and applied within onRegister, while the share targets are fetched in a delayed call. A
 * notification about share information later reveals the share button; with no bar set, both entry
 * points do nothing.
 */
#include "physics/mediator/SettingToolMediator.h"

#include "physics/AppStr.h"
#include "physics/model/ConfigProxy.h"
#include "physics/model/ThridPartyProxy.h"
#include "physics/view/SettingToolView.h"
#include "platform/anim/Juggler.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace physics::mediator {

SettingToolMediator::SettingToolMediator(std::shared_ptr<view::SettingToolView> view)
    : Mediator(NAME, std::move(view)) {}

std::shared_ptr<view::SettingToolView> SettingToolMediator::view() const {
  return viewComponentAs<view::SettingToolView>();
}

void SettingToolMediator::onRegister() {
  const auto bar = view();
  if (!bar) return;
  // Weak pointers keep the waiting call from holding the proxy or the bar alive. If the bar is
  // gone when the delay ends, the call stops; if only the proxy is gone, the share view is still
  // initialised, without targets from it.
  const std::weak_ptr<model::ThridPartyProxy> thirdParty =
      facade().retrieveProxyAs<model::ThridPartyProxy>(model::ThridPartyProxy::NAME);
  const std::weak_ptr<view::SettingToolView> weakBar = bar;
  platform::anim::Juggler::main().delayCall(bar->owner(), SHARE_DELAY_SECONDS,
                                            [weakBar, thirdParty] {
                                              const auto b = weakBar.lock();
                                              if (!b) return;
                                              if (const auto proxy = thirdParty.lock()) {
                                                b->set_ShareSettingVO(proxy->getShareSettingVO());
                                              }
                                              b->init_shareView();
                                            });
  const auto config = facade().retrieveProxyAs<model::ConfigProxy>(model::ConfigProxy::NAME);
  // A missing proxy and a proxy without eye data both end as null, so one test hides the button.
  const auto eyeData = config ? config->getEyeData() : nullptr;
  if (eyeData) {
    bar->setEyeDataProvider(eyeData);
  } else {
    bar->hideEyeButton();
  }
}

QStringList SettingToolMediator::listNotificationInterests() const {
  return {AppStr::CONTIANS_SHARE_INFO};
}

void SettingToolMediator::handleNotification(const platform::mvc::Notification& note) {
  const auto bar = view();
  if (bar && note.name() == AppStr::CONTIANS_SHARE_INFO) bar->showShareButton();
}

}  // namespace physics::mediator
