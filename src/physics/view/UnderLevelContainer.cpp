/*
 * Gives the layer its fixed name; Sprite supplies the rest.
 */
#include "physics/view/UnderLevelContainer.h"

namespace physics::view {

UnderLevelContainer::UnderLevelContainer() {
  setName(QStringLiteral("underLevelContainer"));
}

}  // namespace physics::view
