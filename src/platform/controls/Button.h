#pragma once

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/controls/ITextRenderer.h"
#include "platform/display/ClassName.h"
#include "platform/display/TextField.h"

namespace platform::display {
class TouchEvent;
class Touch;
}  // namespace platform::display

namespace platform::controls {

enum class ButtonState { Up = 0, Down = 1, Hover = 2, Disabled = 3 };
enum class IconPosition { Top, Right, Bottom, Left, Manual };

// A push button. Its look is a skin per state (any display object, falling back to the default
// skin), an optional icon per state and a label drawn by a text renderer. Without an explicit
// size it measures the larger of its skin's own size and its content plus padding; skins are
// stretched to the button's size.
//
// It dispatches "triggered" when a touch that began on it ends while it is still over it (the
// topmost object there is the button or one of its children), and "stateChange" whenever the
// state changes. A disabled button shows its disabled look and ignores every touch. A touch that
// another control claims (a scroller that starts dragging) releases the button untriggered.
class Button : public Control {
  LAB_CLASS_NAME("platform.controls", Button)
 public:
  static inline const QString STATE_CHANGE = QStringLiteral("stateChange");
  static constexpr int STATE_COUNT = 4;

  using LabelFactory = std::function<std::shared_ptr<ITextRenderer>()>;
  using Skin = std::shared_ptr<display::DisplayObject>;

  Button();
  ~Button() override;

  const QString& label() const { return label_; }
  void setLabel(const QString& label);
  ButtonState currentState() const { return state_; }

  const Skin& defaultSkin() const { return defaultSkin_; }
  void setDefaultSkin(Skin skin);
  const Skin& skinForState(ButtonState state) const { return stateSkins_[index(state)]; }
  void setSkinForState(ButtonState state, Skin skin);
  void setUpSkin(Skin skin) { setSkinForState(ButtonState::Up, std::move(skin)); }
  void setDownSkin(Skin skin) { setSkinForState(ButtonState::Down, std::move(skin)); }
  void setHoverSkin(Skin skin) { setSkinForState(ButtonState::Hover, std::move(skin)); }
  void setDisabledSkin(Skin skin) { setSkinForState(ButtonState::Disabled, std::move(skin)); }

  const Skin& defaultIcon() const { return defaultIcon_; }
  void setDefaultIcon(Skin icon);
  const Skin& iconForState(ButtonState state) const { return stateIcons_[index(state)]; }
  void setIconForState(ButtonState state, Skin icon);
  void setUpIcon(Skin icon) { setIconForState(ButtonState::Up, std::move(icon)); }
  void setDownIcon(Skin icon) { setIconForState(ButtonState::Down, std::move(icon)); }
  void setHoverIcon(Skin icon) { setIconForState(ButtonState::Hover, std::move(icon)); }
  void setDisabledIcon(Skin icon) { setIconForState(ButtonState::Disabled, std::move(icon)); }

  // The renderer of the label comes from this factory (the global default when empty). A
  // format set below replaces the renderer's own; with none the renderer keeps the format its
  // factory gave it.
  void setLabelFactory(LabelFactory factory);
  // The label's renderer (made on first validation).
  std::shared_ptr<ITextRenderer> labelTextRenderer();
  const std::shared_ptr<TextFormat>& defaultLabelFormat() const { return defaultLabelFormat_; }
  void setDefaultLabelFormat(std::shared_ptr<TextFormat> format);
  const std::shared_ptr<TextFormat>& labelFormatForState(ButtonState state) const {
    return stateLabelFormats_[index(state)];
  }
  void setLabelFormatForState(ButtonState state, std::shared_ptr<TextFormat> format);

  // Placement of the label and icon inside the padded area.
  display::HAlign horizontalAlign() const { return hAlign_; }
  void setHorizontalAlign(display::HAlign value);
  display::VAlign verticalAlign() const { return vAlign_; }
  void setVerticalAlign(display::VAlign value);
  void setPadding(double value);
  double paddingTop() const { return padTop_; }
  double paddingRight() const { return padRight_; }
  double paddingBottom() const { return padBottom_; }
  double paddingLeft() const { return padLeft_; }
  void setPaddingTop(double value);
  void setPaddingRight(double value);
  void setPaddingBottom(double value);
  void setPaddingLeft(double value);
  // Space between icon and label.
  double gap() const { return gap_; }
  void setGap(double value);
  // Where the icon stands relative to the label; Manual puts it at the icon offset.
  IconPosition iconPosition() const { return iconPosition_; }
  void setIconPosition(IconPosition value);
  double labelOffsetX() const { return labelOffsetX_; }
  double labelOffsetY() const { return labelOffsetY_; }
  void setLabelOffsetX(double value);
  void setLabelOffsetY(double value);
  double iconOffsetX() const { return iconOffsetX_; }
  double iconOffsetY() const { return iconOffsetY_; }
  void setIconOffsetX(double value);
  void setIconOffsetY(double value);
  // When on, a pressed button stays down while the finger wanders off it.
  bool keepDownStateOnRollOut() const { return keepDown_; }
  void setKeepDownStateOnRollOut(bool value) { keepDown_ = value; }

  void setIsEnabled(bool value) override;

  // The skin and icon shown now (after validation).
  const Skin& currentSkin() const { return currentSkin_; }
  const Skin& currentIcon() const { return currentIcon_; }

  std::shared_ptr<display::DisplayObject> hitTest(const QPointF& localPoint,
                                                  bool forTouch = false) override;

 protected:
  static int index(ButtonState s) { return static_cast<int>(s); }

  void initialize() override;
  void draw() override;

  // Which skin, icon and label format the button shows in a state; toggle buttons add their
  // selected looks.
  virtual Skin skinFor(ButtonState state) const;
  virtual Skin iconFor(ButtonState state) const;
  virtual std::shared_ptr<TextFormat> labelFormatFor(ButtonState state) const;
  // A release inside: dispatches "triggered".
  virtual void onTriggered();
  void setCurrentState(ButtonState state);
  // Remembers a skin's own size the first time it is seen; it is measured at that size later.
  void rememberOriginalSize(const Skin& skin);
  QSizeF originalSize(const Skin& skin) const;

 private:
  void handleTouch(display::TouchEvent& event);
  bool isTouchInside(const display::Touch& touch) const;
  void resetTouch();
  void refreshLabelRenderer();
  void swapChild(Skin& current, const Skin& next, int index);

  QString label_;
  ButtonState state_ = ButtonState::Up;
  Skin defaultSkin_;
  std::array<Skin, STATE_COUNT> stateSkins_;
  Skin defaultIcon_;
  std::array<Skin, STATE_COUNT> stateIcons_;
  Skin currentSkin_;
  Skin currentIcon_;
  LabelFactory labelFactory_;
  bool labelFactoryChanged_ = true;
  std::shared_ptr<ITextRenderer> labelRenderer_;
  std::shared_ptr<TextFormat> factoryFormat_;
  std::shared_ptr<TextFormat> defaultLabelFormat_;
  std::array<std::shared_ptr<TextFormat>, STATE_COUNT> stateLabelFormats_;
  display::HAlign hAlign_ = display::HAlign::Center;
  display::VAlign vAlign_ = display::VAlign::Center;
  double padTop_ = 0.0;
  double padRight_ = 0.0;
  double padBottom_ = 0.0;
  double padLeft_ = 0.0;
  double gap_ = 0.0;
  IconPosition iconPosition_ = IconPosition::Left;
  double labelOffsetX_ = 0.0;
  double labelOffsetY_ = 0.0;
  double iconOffsetX_ = 0.0;
  double iconOffsetY_ = 0.0;
  bool keepDown_ = false;
  int touchId_ = -1;
  std::vector<std::pair<std::weak_ptr<display::DisplayObject>, QSizeF>> originals_;
};

}  // namespace platform::controls
