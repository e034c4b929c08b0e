#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <utility>

#include "physics/base/BaseSprite.h"
#include "platform/display/ClassName.h"

namespace platform::anim {
class Tween;
}

namespace platform::display {
class DisplayObject;
class Quad;
class TextField;
}  // namespace platform::display

namespace physics::base {
class BaseButton;
class BasePanelScreen;
}  // namespace physics::base

namespace physics::view::popup_view {

// The base of the large popups: a body skin under a title bar with a title, left, right and
// back buttons, and a clipped content area holding a scrolling body. Popups are made once by
// their owner, kept for the run and refreshed through knockDoor when shown again.
//
// Virtual hooks cannot run from a C++ constructor, so popups are made with create<T>(...),
// which builds the popup once it is owned; addToDisplayList builds one that was made otherwise.
// The body's height follows the stage height at build time and stays so afterwards.
class PopupViewAbstract : public base::BaseSprite {
  LAB_CLASS_NAME("physics.view.popup_view", PopupViewAbstract)
 public:
  // Rows inside popup bodies: BUTTON_WIDTH wide, BUTTON_HEIGHT x H / 1536 high.
  static double BUTTON_WIDTH;
  static double BUTTON_HEIGHT;

  static constexpr double DEFAULT_WIDTH = 1080.0;
  // Of a 1536-high stage; the body is DEFAULT_HEIGHT / 1536 x H high.
  static constexpr double DEFAULT_HEIGHT = 1155.0;
  static constexpr double DEFAULT_TITLE_WIDTH = 550.0;
  static constexpr double DEFAULT_TITLE_HEIGHT = 111.0;
  static constexpr double TITLE_FONT_SIZE = 40.0;
  static constexpr double TITLE_BUTTON_FONT_SIZE = 28.0;
  static constexpr unsigned TITLE_BUTTON_COLOR = 0xA3A3A3;
  // Title-bar buttons stand this far in from the popup's sides.
  static constexpr double TITLE_BUTTON_INSET = 30.0;
  static constexpr double DIMMING_ALPHA = 0.45;
  static constexpr double FADE_SECONDS = 0.5;

  template <class T = PopupViewAbstract, class... Args>
  static std::shared_ptr<T> create(Args&&... args) {
    auto popup = std::make_shared<T>(std::forward<Args>(args)...);
    popup->build();
    return popup;
  }

  PopupViewAbstract();
  ~PopupViewAbstract() override;

  // Runs the hooks and lays the popup out; later calls do nothing.
  void build();
  bool isBuilt() const { return built_; }

  // Full width (the body skin's) and full height (body plus title bar).
  double bgW = 0.0;
  double bgH = 0.0;
  std::function<void()> rightButtonTriggeredCallback;
  std::function<void()> leftButtonTriggeredCallback;
  std::function<void()> backButtonTriggeredCallback;

  // The scrolling body and the clipped content area that holds it; sub-views slide inside the
  // content area.
  const std::shared_ptr<base::BasePanelScreen>& bodyScrollContainer() const {
    return bodyScrollContainer_;
  }
  const std::shared_ptr<platform::display::Sprite>& contentDisplayObjectContainer() const {
    return contentDisplayObjectContainer_;
  }
  const std::shared_ptr<platform::display::TextField>& titleTextField() const {
    return titleTextField_;
  }
  const std::shared_ptr<platform::display::DisplayObject>& bodySkin() const { return bodySkin_; }
  const std::shared_ptr<platform::display::DisplayObject>& titleSkin() const { return titleSkin_; }
  double titleBgHeight() const { return titleBgHeight_; }

  // Sets the title, centred on the title bar and 7 below its middle.
  void setTitleTextFieldText(const QString& text);
  // A non-empty label shows the button and lets it take touches; an empty one hides it.
  void setLeftButtonLabel(const QString& label);
  void setRightButtonLabel(const QString& label);

  // Each made on first use and added on top of the popup. Left: calls its callback. Right: calls
  // its callback, then closes the popup. Back: calls its callback.
  const std::shared_ptr<base::BaseButton>& leftButton();
  const std::shared_ptr<base::BaseButton>& rightButton();
  const std::shared_ptr<base::BaseButton>& backButton();
  bool hasLeftButton() const { return leftButton_ != nullptr; }
  bool hasRightButton() const { return rightButton_ != nullptr; }
  bool hasBackButton() const { return backButton_ != nullptr; }

  // Back button in, left and right out (over 0.5 s with tween); hideBackButton the reverse.
  // Touchability does not change.
  void showBackButton(bool tween = true);
  void hideBackButton(bool tween = true);

  // Centres the popup on the stage, puts it on top of the top layer (over a 45 % black backdrop
  // with showTopBg) and keeps the layer beneath from taking touches.
  void addToDisplayList(bool showTopBg = false);
  // Takes the popup and its backdrop off the stage; the layer beneath takes touches again once
  // no alert or popup is left on the top layer.
  void removeFromDisplayList();

  // The refresh hook, empty here; the popup router calls it before showing again a popup that
  // is off the stage.
  virtual void knockDoor(const QVariant& data = {});

  // The backdrop, once made.
  const std::shared_ptr<platform::display::Quad>& dimmingQuad() const { return dimmingQuad_; }

 protected:
  // The hooks, in the order build() calls them.
  virtual std::shared_ptr<platform::display::DisplayObject> alertBackgroundSkin();
  virtual std::shared_ptr<platform::display::DisplayObject> alertBackgroundTitleSkin();

  // What the default hooks read; an empty name or a 0 size picks the default.
  QString alertBackgroundSkinBgString;
  double alertBackgroundSkinWidth = 0.0;
  double alertBackgroundSkinHeight = 0.0;
  QString alertBackgroundTitleSkinBgString;
  double alertBackgroundTitleSkinWidth = 0.0;
  double alertBackgroundTitleSkinHeight = 0.0;

  std::shared_ptr<platform::display::DisplayObject> bodySkin_;
  std::shared_ptr<platform::display::DisplayObject> titleSkin_;
  double titleBgHeight_ = 0.0;
  std::shared_ptr<platform::display::TextField> titleTextField_;

 private:
  std::shared_ptr<base::BaseButton> makeTitleButton(const QString& up, const QString& down);
  void placeLabelledButton(const std::shared_ptr<base::BaseButton>& button, const QString& label,
                           bool atRight);
  // Fades a button in (shown first) or out (hidden at the end), replacing its running fade.
  void fade(const std::shared_ptr<base::BaseButton>& button,
            std::shared_ptr<platform::anim::Tween>& running, bool in, bool tween);
  static bool hasLabel(const std::shared_ptr<base::BaseButton>& button);

  bool built_ = false;
  std::shared_ptr<base::BasePanelScreen> bodyScrollContainer_;
  std::shared_ptr<platform::display::Sprite> contentDisplayObjectContainer_;
  std::shared_ptr<base::BaseButton> leftButton_;
  std::shared_ptr<base::BaseButton> rightButton_;
  std::shared_ptr<base::BaseButton> backButton_;
  std::shared_ptr<platform::display::Quad> dimmingQuad_;
  std::shared_ptr<platform::anim::Tween> leftFade_;
  std::shared_ptr<platform::anim::Tween> rightFade_;
  std::shared_ptr<platform::anim::Tween> backFade_;
};

}  // namespace physics::view::popup_view
