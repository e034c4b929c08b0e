#pragma once

#include <QString>
#include <QVariantMap>
#include <memory>

#include "physics/view/popup_view/PopupViewAbstract.h"
#include "platform/display/ClassName.h"

namespace platform::controls {
class TextInput;
class ToggleGroup;
}  // namespace platform::controls
namespace platform::display {
class Image;
class TextField;
}  // namespace platform::display
namespace physics::base {
class BaseToggleButton;
}

namespace physics::view::popup_view {

// The signed-in user's profile: avatar, nickname, account, grade, gender, school and profession.
// Each showing fills it from the user record; closing it sends only what the user changed, so a
// value shown before the server's reply is never sent back over a newer one.
class PersonalCenterPopup : public PopupViewAbstract {
  LAB_CLASS_NAME("physics.view.popup_view", PersonalCenterPopup)
 public:
  inline static const QString CHANGE_HEADER = QStringLiteral("CHANGE_HEADER");
  static constexpr double textInputWidth = 350.0;
  static constexpr double textInputHeight = 60.0;
  static constexpr int NICKNAME_MAX_CHARS = 20;
  static constexpr int SCHOOL_MAX_CHARS = 40;

  // A built popup; it asks the server for fresh user data once.
  static std::shared_ptr<PersonalCenterPopup> make();

  PersonalCenterPopup();
  ~PersonalCenterPopup() override;

  void knockDoor(const QVariant& data = {}) override;
  // The server's user data arrived: fields the user has not touched take the new values.
  void userDataArrived();
  void hideJoinGroupButton();
  int refreshCount() const { return refreshCount_; }
  // The close button's action: the edit request of the changed fields.
  QVariantMap editedFields() const;

  std::shared_ptr<platform::display::Image> headButton;
  std::shared_ptr<platform::controls::TextInput> nicknameTextInput;
  std::shared_ptr<platform::display::TextField> accountContentTextField;
  std::shared_ptr<platform::display::TextField> levelContentTextField;
  std::shared_ptr<platform::controls::ToggleGroup> genderGroup;
  std::shared_ptr<platform::controls::TextInput> schoolTextInput;
  std::shared_ptr<platform::controls::ToggleGroup> tabBar;
  std::shared_ptr<base::BaseButton> joinGroupButton;
  int genderType = 1;
  QString zhiwei;

 private:
  void fill();
  void fillFromRecord(bool onlyUntouched);
  void showAvatar();
  void closed();
  void choiceChanged(bool gender);
  std::shared_ptr<platform::display::TextField> lineLabel(const QString& key, double y);
  std::shared_ptr<base::BaseToggleButton> option(const QString& key, const QString& up,
                                                 const QString& down);

  // What the last filling showed, to tell the user's changes from it.
  QVariantMap shown_;
  bool filling_ = false;
  int refreshCount_ = 0;
};

}  // namespace physics::view::popup_view
