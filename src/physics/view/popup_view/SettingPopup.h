#pragma once

#include <memory>

#include "physics/view/popup_view/PopupViewAbstract.h"
#include "platform/display/ClassName.h"

namespace physics::view::popup_view {

class AboutUsView;
class ChangePasswordView;
class UserFeedbackView;

// The settings popup: version, feedback, change password, about, the follow-us codes and the
// switch-account button. The three forms slide in over the list inside the same window; the
// popup always reopens on its list.
class SettingPopup : public PopupViewAbstract {
  LAB_CLASS_NAME("physics.view.popup_view", SettingPopup)
 public:
  static constexpr double ROW_LABEL_SIZE = 30.0;
  static constexpr double ROW_LABEL_LEFT = 50.0;
  static constexpr double FOLLOW_US_HEIGHT = 200.0;
  static constexpr double SLIDE_SECONDS = 0.4;

  // A built popup with its list.
  static std::shared_ptr<SettingPopup> make();

  SettingPopup();
  ~SettingPopup() override;

  std::shared_ptr<base::BaseButton> checkUpdateButton;
  std::shared_ptr<base::BaseButton> userFeedbackButton;
  std::shared_ptr<base::BaseButton> changePasswordButton;
  std::shared_ptr<base::BaseButton> aboutUsButton;
  std::shared_ptr<platform::display::Sprite> attentionUsSprite;
  std::shared_ptr<base::BaseButton> logOutButton;

  std::shared_ptr<UserFeedbackView> userFeedbackView;
  std::shared_ptr<ChangePasswordView> changePasswordView;
  std::shared_ptr<AboutUsView> aboutUsView;

  // Stacks the shown rows in the middle of the body; hidden rows take no place.
  void positionCoordinates();
  void knockDoor(const QVariant& data = {}) override;
  int refreshCount() const { return refreshCount_; }

 private:
  void fill();
  std::shared_ptr<base::BaseButton> row(const QString& key, bool arrow);
  void rowTriggered(const std::shared_ptr<base::BaseButton>& button);
  void openSubView(const std::shared_ptr<platform::display::DisplayObject>& view,
                   const QString& titleKey, double topOffset);
  void slide(const std::shared_ptr<platform::display::DisplayObject>& object, double toX);
  double centredBodyX() const;

  int refreshCount_ = 0;
};

}  // namespace physics::view::popup_view
