#pragma once

#include <memory>

#include "physics/base/BaseSprite.h"
#include "platform/display/ClassName.h"

namespace physics::view::popup_view {

class TextInputPassWord;

// The register page of the login popup: the credential form whose OK asks for a new account.
class RegisterView : public base::BaseSprite {
  LAB_CLASS_NAME("physics.view.popup_view", RegisterView)
 public:
  RegisterView();
  ~RegisterView() override;

  const std::shared_ptr<TextInputPassWord>& form() const { return form_; }

 private:
  void registerTriggered(const QString& account, const QString& password);

  std::shared_ptr<TextInputPassWord> form_;
};

}  // namespace physics::view::popup_view
