#pragma once

#include "physics/view/popup_view/StandInPopup.h"

namespace physics::view::popup_view {

// Stand-in until the account popups are built: the title and a not-ready message.
class PersonalCenterPopup : public StandInPopup {};

}  // namespace physics::view::popup_view
