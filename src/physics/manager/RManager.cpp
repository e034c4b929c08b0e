/*
 * Keeps the shared manager in a function-local static, which getInstance fills on first use.
 */
#include "physics/manager/RManager.h"

#include "physics/manager/RManagerImpl.h"

namespace physics::manager {

std::shared_ptr<IRManager>& RManager::slot() {
  static std::shared_ptr<IRManager> instance;
  return instance;
}

std::shared_ptr<IRManager> RManager::getInstance() {
  auto& instance = slot();
  if (!instance) {
    auto made = RManagerImpl::create();
    // Stored before loading starts, so a getInstance call from within startLoading finds this
    // manager.
    instance = made;
    made->startLoading();
  }
  return instance;
}

void RManager::setInstanceForTests(std::shared_ptr<IRManager> manager) {
  slot() = std::move(manager);
}

}  // namespace physics::manager
