#pragma once

#include <memory>

#include "physics/base/BaseSprite.h"
#include "platform/display/ClassName.h"

namespace physics::view::popup_view {

class TextInputPassWord;

// The change-password form of the settings popup: old and new password, both masked with a
// show/hide switch each; OK asks the account commands to change it.
class ChangePasswordView : public base::BaseSprite {
  LAB_CLASS_NAME("physics.view.popup_view", ChangePasswordView)
 public:
  ChangePasswordView();
  ~ChangePasswordView() override;

  const std::shared_ptr<TextInputPassWord>& form() const { return form_; }

 private:
  std::shared_ptr<TextInputPassWord> form_;
};

}  // namespace physics::view::popup_view
