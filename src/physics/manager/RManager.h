#pragma once

#include <memory>

#include "physics/manager/IRManager.h"

namespace physics::manager {

// The accessor of the one resource manager. The first getInstance() makes it, and it starts
// loading the frame atlases at once.
class RManager {
 public:
  RManager() = delete;

  static std::shared_ptr<IRManager> getInstance();

  // Installs a manager of the test's own (null: the next getInstance makes a new one).
  static void setInstanceForTests(std::shared_ptr<IRManager> manager);

 private:
  static std::shared_ptr<IRManager>& slot();
};

}  // namespace physics::manager
