/*
 * Names the layer and picks the popups out of its mixed children by their run-time type.
 */
#include "physics/view/TopLevelContainer.h"

#include "physics/view/popup_view/PopupViewAbstract.h"

namespace physics::view {

TopLevelContainer::TopLevelContainer() {
  setName(QStringLiteral("topLevelContainer"));
}

std::vector<std::shared_ptr<popup_view::PopupViewAbstract>>
TopLevelContainer::getPopupViewAbstractArray() const {
  std::vector<std::shared_ptr<popup_view::PopupViewAbstract>> popups;
  for (const auto& child : children()) {
    // The cast gives null for a child of another type, which is then left out.
    if (auto popup = std::dynamic_pointer_cast<popup_view::PopupViewAbstract>(child)) {
      popups.push_back(std::move(popup));
    }
  }
  return popups;
}

}  // namespace physics::view
