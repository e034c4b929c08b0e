#pragma once

#include <memory>

#include "platform/mvc/Facade.h"

namespace physics {

class PhysicsMain;
class SceneMain;

// The application's one facade. Its creation registers the command table; the entry object
// makes it before anything else touches the facade, so every notifier reaches this one.
class PhysicsFacade : public platform::mvc::Facade {
 public:
  // The first call creates it (and installs it as the framework's facade).
  static PhysicsFacade& getInstance();

  // The entry object, set while it starts.
  std::weak_ptr<PhysicsMain> main;
  // The display root, set just before "START_UP" is sent; views reach the layers through it.
  std::weak_ptr<SceneMain> sceneMain;

 protected:
  void initializeFacade() override;
};

}  // namespace physics
