#pragma once

#include <memory>

#include "physics/view/popup_view/StandInPopup.h"

namespace physics::base {
class BaseButton;
}

namespace physics::view::popup_view {

// Stand-in until the account popups are built: the title, a not-ready message and the two
// account rows the router shows or hides, which do nothing yet.
class SettingPopup : public StandInPopup {
 public:
  std::shared_ptr<base::BaseButton> changePasswordButton;
  std::shared_ptr<base::BaseButton> logOutButton;

 protected:
  void fill(const QString& titleKey) override;
};

}  // namespace physics::view::popup_view
