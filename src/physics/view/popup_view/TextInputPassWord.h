#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "physics/base/BaseSprite.h"
#include "platform/display/ClassName.h"

namespace platform::controls {
class TextInput;
}
namespace platform::display {
class Image;
}
namespace physics::base {
class BaseButton;
}

namespace physics::view::popup_view {

class ShowPasswordToggleButton;

// Two one-line fields over an OK button: account and password on the login and register
// pages, old and new password when the password is changed. Either field may mask its text and
// carry a show/hide switch. Both fields are emptied when the widget leaves the stage, so no
// typed password stays behind in a closed popup.
class TextInputPassWord : public base::BaseSprite {
  LAB_CLASS_NAME("physics.view.popup_view", TextInputPassWord)
 public:
  static constexpr int FIELD1_MAX_CHARS = 30;
  static constexpr int FIELD2_MAX_CHARS = 16;
  // Letters, digits and . ` ~ ! @ # $ % ^ & * ( ) _ /
  static inline const QString FIELD1_RESTRICT = QStringLiteral("A-Za-z0-9.`~!@#$%\\^&*()_/");
  static constexpr double FONT_SIZE = 30.0;

  TextInputPassWord(const QString& str1, const QString& str2,
                    const QString& okLabel = QStringLiteral("确定"),
                    bool textInput1DisplayAsPassword = false,
                    bool textInput2DisplayAsPassword = false,
                    bool textInput1DisplayAsPasswordButton = false,
                    bool textInput2DisplayAsPasswordButton = false);
  ~TextInputPassWord() override;

  std::shared_ptr<platform::controls::TextInput> textInput1;
  std::shared_ptr<platform::controls::TextInput> textInput2;
  std::shared_ptr<base::BaseButton> okButton;
  std::function<void(const QString&, const QString&)> okButtonTriggered;
  double ww = 0.0;
  double hh = 0.0;

  // The switches, when the fields have them.
  const std::shared_ptr<ShowPasswordToggleButton>& switch1() const { return switch1_; }
  const std::shared_ptr<ShowPasswordToggleButton>& switch2() const { return switch2_; }

 private:
  std::shared_ptr<platform::controls::TextInput> makeField(const QString& prompt, bool masked,
                                                           bool withSwitch, double y,
                                                           std::shared_ptr<ShowPasswordToggleButton>& sw);

  std::shared_ptr<ShowPasswordToggleButton> switch1_;
  std::shared_ptr<ShowPasswordToggleButton> switch2_;
};

}  // namespace physics::view::popup_view
