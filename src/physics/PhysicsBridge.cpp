/*
 * Gives static access to the bench and the facade, so callers need hold no reference to either.
 * Bench and mute queries look their object up on every call and fall back to an empty result, so
 * they can be made before the bench exists. Events take another path, through a dispatcher private
 * to this class.
 */
#include "physics/PhysicsBridge.h"

#include "physics/mediator/BodyMediator.h"
#include "physics/model/SoundChannelProxy.h"
#include "physics/view/BodyView.h"
#include "physics/view/EquipmentShell.h"
#include "platform/mvc/Facade.h"

namespace physics {

using platform::mvc::Facade;

std::vector<std::shared_ptr<view::EquipmentShell>> PhysicsBridge::getEquipmentShellArray() {
  const auto bench = getContainerView();
  // The test covers both an unregistered mediator and one whose view is null.
  return bench ? bench->getEquipmentShellArray()
               : std::vector<std::shared_ptr<view::EquipmentShell>>{};
}

std::shared_ptr<view::BodyView> PhysicsBridge::getContainerView() {
  const auto mediator = Facade::getInstance().retrieveMediatorAs<mediator::BodyMediator>(
      mediator::BodyMediator::NAME);
  return mediator ? mediator->view() : nullptr;
}

void PhysicsBridge::registerCommand(const QString& name, platform::mvc::CommandFactory factory) {
  Facade::getInstance().registerCommand(name, std::move(factory));
}

platform::display::EventDispatcher& PhysicsBridge::dispatcher() {
  // Being a function-local static, it outlives the bench, so a listener and what it captures stay
  // here unless removed by id.
  static const std::shared_ptr<platform::display::EventDispatcher> instance =
      std::make_shared<platform::display::EventDispatcher>();
  return *instance;
}

platform::display::ListenerId PhysicsBridge::addEventListener(
    const QString& type, platform::display::Listener listener) {
  return dispatcher().addEventListener(type, std::move(listener));
}

bool PhysicsBridge::removeEventListener(const QString& type, platform::display::ListenerId id) {
  return dispatcher().removeEventListener(type, id);
}

void PhysicsBridge::dispatchEvent(platform::display::Event& event) {
  dispatcher().dispatchEvent(event);
}

bool PhysicsBridge::getSoundMute() {
  const auto proxy = Facade::getInstance().retrieveProxyAs<model::SoundChannelProxy>(
      model::SoundChannelProxy::NAME);
  return proxy && proxy->mute();
}

}  // namespace physics
