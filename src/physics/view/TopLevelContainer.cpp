#include "physics/view/TopLevelContainer.h"

namespace physics::view {

TopLevelContainer::TopLevelContainer() {
  setName(QStringLiteral("topLevelContainer"));
}

}  // namespace physics::view
