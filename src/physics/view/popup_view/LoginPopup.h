#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "physics/view/popup_view/PopupViewAbstract.h"
#include "platform/display/ClassName.h"

namespace platform::controls {
class ButtonGroup;
}
namespace platform::display {
class Image;
class TextField;
}  // namespace platform::display

namespace physics::view::popup_view {

class RegisterView;
class TextInputPassWord;

// The sign-in popup: account and password, a lost-password link and a register page that
// slides in from the right. Its forms only check their input and send the account requests;
// the replies are handled elsewhere. It always reopens on its login page.
class LoginPopup : public PopupViewAbstract {
  LAB_CLASS_NAME("physics.view.popup_view", LoginPopup)
 public:
  static constexpr double SLIDE_SECONDS = 0.4;
  static constexpr double ENGLISH_LEFT_BUTTON_WIDTH = 150.0;
  static constexpr int PROMPT_MS = 1000;

  // The popup built last.
  static std::weak_ptr<LoginPopup> LOGIN_POPUP;
  // Opens a web page in the user's browser; tests replace it.
  static std::function<void(const QUrl&)> openInBrowser;

  LoginPopup();
  ~LoginPopup() override;

  // A built popup with its login page; it becomes LOGIN_POPUP.
  static std::shared_ptr<LoginPopup> make();

  // The message refusing this account and password, empty when they are accepted.
  static QString validate(const QString& account, const QString& password);
  // Takes the last built popup off the stage when it is shown.
  static void hideLoginPopup();

  const std::shared_ptr<platform::controls::ButtonGroup>& buttonGroupView() const {
    return buttonGroup_;
  }
  // Shows the caption and line over the social-platform buttons and centres the row of them.
  void showThridPartyLoginInfo();
  void knockDoor(const QVariant& data = {}) override;

  const std::shared_ptr<TextInputPassWord>& loginForm() const { return form_; }
  const std::shared_ptr<RegisterView>& registerView() const { return registerView_; }
  const std::shared_ptr<base::BaseButton>& forgotPasswordButton() const { return forgot_; }
  const std::shared_ptr<platform::display::TextField>& otherLoginCaption() const {
    return caption_;
  }
  const std::shared_ptr<platform::display::Image>& separatorLine() const { return line_; }
  // The register button's action (also reachable for tests).
  void registerButtonTriggered() { showRegister(); }
  // Times the popup was refreshed before being shown again.
  int refreshCount() const { return refreshCount_; }

 private:
  void fill();
  void placePlatformRow();
  void showRegister();
  void backToLogin();
  void loginTriggered(const QString& account, const QString& password);
  void slide(const std::shared_ptr<platform::display::DisplayObject>& object, double toX);

  std::shared_ptr<TextInputPassWord> form_;
  std::shared_ptr<RegisterView> registerView_;
  std::shared_ptr<base::BaseButton> forgot_;
  std::shared_ptr<platform::controls::ButtonGroup> buttonGroup_;
  std::shared_ptr<platform::display::TextField> caption_;
  std::shared_ptr<platform::display::Image> line_;
  int refreshCount_ = 0;
};

}  // namespace physics::view::popup_view
