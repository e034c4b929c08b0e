#pragma once

#include "physics/view/popup_view/StandInPopup.h"
#include "platform/display/ClassName.h"

namespace physics::view::popup_view {

// Stand-in until the account popups are built: the title and a not-ready message.
class PersonalCenterPopup : public StandInPopup {
  LAB_CLASS_NAME("physics.view.popup_view", PersonalCenterPopup)
};

}  // namespace physics::view::popup_view
