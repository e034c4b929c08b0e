#pragma once

#include <memory>

#include "physics/view/popup_view/StandInPopup.h"
#include "platform/display/ClassName.h"

namespace physics::base {
class BaseButton;
}

namespace physics::view::popup_view {

// Stand-in until the account popups are built: the title, a not-ready message and the two
// account rows the router shows or hides, which do nothing yet.
class SettingPopup : public StandInPopup {
  LAB_CLASS_NAME("physics.view.popup_view", SettingPopup)
 public:
  std::shared_ptr<base::BaseButton> changePasswordButton;
  std::shared_ptr<base::BaseButton> logOutButton;

 protected:
  void fill(const QString& titleKey) override;
};

}  // namespace physics::view::popup_view
