#pragma once

#include <QString>
#include <memory>

#include "physics/base/BaseScale9Image.h"
#include "physics/base/BaseSprite.h"
#include "platform/display/ClassName.h"

namespace platform::display {
class Image;
class TextField;
}  // namespace platform::display

namespace physics::base {
class BaseButton;
class BaseToggleButton;
}  // namespace physics::base

namespace physics::data {
class UserData;
}

namespace physics::view {

// The header bar across the top of the stage: the logo toggle that shows and hides the circuit
// blackboard, the software title, the account button with the user's name and avatar, the mute
// toggle and the settings button. Building it sets AppStr::HEADER_VIEW_HEIGHT to the height of
// its background, which the bench and the toolbox lay themselves out by. The bar only sends
// notifications; the header mediator drives its account state through changeState and
// changeHeader.
class HeaderView : public base::BaseSprite {
  LAB_CLASS_NAME("physics.view", HeaderView)
 public:
  static constexpr double DIVIDER_X = 2048.0 - 474.0;
  // Gaps of the layout.
  static constexpr double LOGO_X = 10.0;
  static constexpr double LOGO_MARGIN = 30.0;
  static constexpr double TITLE_GAP = 60.0;
  static constexpr double BUTTON_GAP = 60.0;
  static constexpr double ACCOUNT_GAP = 30.0;
  static constexpr double AVATAR_SHARE = 0.75;
  // The avatar download's bounds: a picture, not a film.
  static constexpr int AVATAR_WAIT_MS = 10000;
  static constexpr int AVATAR_TOTAL_MS = 20000;
  static constexpr qint64 AVATAR_MAX_BYTES = 2 * 1024 * 1024;

  // Builds the bar and wires its controls.
  static std::shared_ptr<HeaderView> create();
  HeaderView();
  ~HeaderView() override;

  // Shows the signed-in user (name, then avatar or gender picture), or the signed-out state
  // when isLogin is false (record may then be none).
  void changeState(const std::shared_ptr<data::UserData>& record, bool isLogin = true);
  // The default avatar of a gender as the account button's icon: "header_man" for 1,
  // "header_lady" for any other value.
  void changeHeader(int gender);

  // The account button.
  std::shared_ptr<base::BaseButton> headButton;

  const std::shared_ptr<base::BaseScale9Image>& background() const { return background_; }
  const std::shared_ptr<base::BaseScale9Image>& logoBackground() const { return logoBg_; }
  const std::shared_ptr<base::BaseToggleButton>& logoToggle() const { return logoToggle_; }
  const std::shared_ptr<platform::display::TextField>& title() const { return title_; }
  const std::shared_ptr<base::BaseToggleButton>& muteToggle() const { return muteToggle_; }
  const std::shared_ptr<base::BaseButton>& setButton() const { return setButton_; }
  const std::shared_ptr<platform::display::Image>& divider() const { return divider_; }
  const std::shared_ptr<platform::display::Image>& manPicture() const { return man_; }
  const std::shared_ptr<platform::display::Image>& ladyPicture() const { return lady_; }
  // The avatar holder: the picture shown through the mask; none before the first avatar.
  const std::shared_ptr<platform::display::Sprite>& avatarHolder() const { return holder_; }
  const std::shared_ptr<platform::display::Image>& avatar() const { return avatar_; }
  // True while an avatar download runs that may still be shown.
  bool isLoadingAvatar() const { return loadingAvatar_; }

  // Reruns the layout (also on every size change of the account button).
  void layout();

 private:
  void listen();
  void signedOutIcons();
  void loadAvatar(const std::shared_ptr<data::UserData>& record, const QString& address);
  void updateIcon(const std::shared_ptr<data::UserData>& record);
  void setAccountIcons(std::shared_ptr<platform::display::DisplayObject> up,
                       std::shared_ptr<platform::display::DisplayObject> down);
  std::shared_ptr<platform::display::Image> atlasImage(const QString& region) const;

  std::shared_ptr<base::BaseScale9Image> background_;
  std::shared_ptr<base::BaseScale9Image> logoBg_;
  std::shared_ptr<base::BaseToggleButton> logoToggle_;
  std::shared_ptr<platform::display::TextField> title_;
  std::shared_ptr<base::BaseToggleButton> muteToggle_;
  std::shared_ptr<base::BaseButton> setButton_;
  std::shared_ptr<platform::display::Image> divider_;
  std::shared_ptr<platform::display::Image> headUp_;
  std::shared_ptr<platform::display::Image> headDown_;
  std::shared_ptr<platform::display::Image> man_;
  std::shared_ptr<platform::display::Image> lady_;
  std::shared_ptr<platform::display::Image> avatar_;
  std::shared_ptr<platform::display::Image> mask_;
  std::shared_ptr<platform::display::Sprite> holder_;
  // Bumped by every changeState: a download started before answers to nobody.
  quint64 avatarRequest_ = 0;
  bool loadingAvatar_ = false;
  bool layingOut_ = false;
  bool built_ = false;
};

}  // namespace physics::view
