#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/display/EventDispatcher.h"
#include "platform/mvc/ICommand.h"

namespace physics::view {
class BodyView;
class EquipmentShell;
}  // namespace physics::view

namespace physics {

// How apparatus reach the bench without knowing its mediator: the bench view and its shells,
// command registration, the mute flag and one event dispatcher of the bench's own.
class PhysicsBridge {
 public:
  PhysicsBridge() = delete;

  // The bench's shells, bottom to top; empty while no "BodyMediator" is registered.
  static std::vector<std::shared_ptr<view::EquipmentShell>> getEquipmentShellArray();
  // The view of the mediator "BodyMediator", or none.
  static std::shared_ptr<view::BodyView> getContainerView();

  static void registerCommand(const QString& name, platform::mvc::CommandFactory factory);
  template <class C>
  static void registerCommand(const QString& name) {
    registerCommand(name, platform::mvc::commandFactory<C>());
  }

  // On the bridge's own dispatcher, made on first use and kept for the run.
  static platform::display::ListenerId addEventListener(const QString& type,
                                                        platform::display::Listener listener);
  static bool removeEventListener(const QString& type, platform::display::ListenerId id);
  static void dispatchEvent(platform::display::Event& event);

  // The mute flag of "soundChannelProxy"; false without that proxy.
  static bool getSoundMute();

 private:
  static platform::display::EventDispatcher& dispatcher();
};

}  // namespace physics
