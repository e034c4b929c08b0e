/*
 * Draws a clickable control from a background skin, an optional icon and a text label, and turns
 * touches into states and a trigger event. Setters store a value and invalidate; draw later picks
 * the skin, icon and text format for the current state, sizes the button and places the parts.
 * handleTouch follows one touch at a time by its id and moves the state through setCurrentState,
 * which invalidates and dispatches STATE_CHANGE. A release inside the button calls onTriggered.
 * Skins are stretched to the button, so their sizes are recorded when they are set and read back
 * when the button is measured.
 */
#include "platform/controls/Button.h"

#include <algorithm>

#include "platform/controls/ExclusiveTouch.h"
#include "platform/controls/TextRendererFactory.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace platform::controls {

namespace {
// Moves an object so that its bounds' top-left corner lies at (x, y) of its parent.
void placeAt(display::DisplayObject& object, double x, double y) {
  // The position is shifted by the distance between where the bounds lie and where they should:
  // with x at 8 and a left edge at 5, a target of 0 gives 3.
  const QRectF b = object.bounds();
  object.setPosition(object.x() + x - b.left(), object.y() + y - b.top());
}

// With a start of 10, room of 100 and size of 40, this gives 10, 40 or 70. A size larger than the
// room begins before `start` when centered or right-aligned.
double aligned(double start, double room, double size, display::HAlign align) {
  switch (align) {
    case display::HAlign::Left:
      return start;
    case display::HAlign::Center:
      return start + (room - size) / 2.0;
    case display::HAlign::Right:
      return start + room - size;
  }
  return start;
}

double aligned(double start, double room, double size, display::VAlign align) {
  switch (align) {
    case display::VAlign::Top:
      return start;
    case display::VAlign::Center:
      return start + (room - size) / 2.0;
    case display::VAlign::Bottom:
      return start + room - size;
  }
  return start;
}
}  // namespace

Button::Button() {
  addTouchListener([this](display::TouchEvent& e) { handleTouch(e); });
  // Off the stage the followed touch is dropped, so the button does not come back still pressed.
  addEventListener(display::Event::REMOVED_FROM_STAGE, [this](display::Event&) { resetTouch(); });
}

Button::~Button() = default;

void Button::setLabel(const QString& label) {
  if (label_ == label) return;
  label_ = label;
  invalidate(InvalidData);
}

// Must run before draw stretches the skin. The first size wins: a skin 100 wide that was stretched
// to 200 and is then set for another state still counts as 100. Entries of expired skins are
// cleared out on the way.
void Button::rememberOriginalSize(const Skin& skin) {
  if (!skin) return;
  originals_.erase(std::remove_if(originals_.begin(), originals_.end(),
                                  [](const auto& e) { return e.first.expired(); }),
                   originals_.end());
  for (const auto& e : originals_) {
    if (e.first.lock() == skin) return;
  }
  Control::validateChild(skin.get());
  originals_.emplace_back(skin, QSizeF(skin->width(), skin->height()));
}

QSizeF Button::originalSize(const Skin& skin) const {
  for (const auto& e : originals_) {
    if (e.first.lock() == skin) return e.second;
  }
  return skin ? QSizeF(skin->width(), skin->height()) : QSizeF(0, 0);
}

void Button::setDefaultSkin(Skin skin) {
  if (defaultSkin_ == skin) return;
  rememberOriginalSize(skin);
  defaultSkin_ = std::move(skin);
  invalidate(InvalidSkin);
}

void Button::setSkinForState(ButtonState state, Skin skin) {
  auto& slot = stateSkins_[index(state)];
  if (slot == skin) return;
  rememberOriginalSize(skin);
  slot = std::move(skin);
  invalidate(InvalidSkin);
}

// Icons are placed but not resized by draw, so unlike skins they need no recorded size.
void Button::setDefaultIcon(Skin icon) {
  if (defaultIcon_ == icon) return;
  defaultIcon_ = std::move(icon);
  invalidate(InvalidSkin);
}

void Button::setIconForState(ButtonState state, Skin icon) {
  auto& slot = stateIcons_[index(state)];
  if (slot == icon) return;
  slot = std::move(icon);
  invalidate(InvalidSkin);
}

void Button::setLabelFactory(LabelFactory factory) {
  labelFactory_ = std::move(factory);
  labelFactoryChanged_ = true;
  invalidate(InvalidStyles);
}

std::shared_ptr<ITextRenderer> Button::labelTextRenderer() {
  validateIfInvalid();
  return labelRenderer_;
}

void Button::setDefaultLabelFormat(std::shared_ptr<TextFormat> format) {
  defaultLabelFormat_ = std::move(format);
  invalidate(InvalidStyles);
}

void Button::setLabelFormatForState(ButtonState state, std::shared_ptr<TextFormat> format) {
  stateLabelFormats_[index(state)] = std::move(format);
  invalidate(InvalidStyles);
}

void Button::setHorizontalAlign(display::HAlign value) {
  hAlign_ = value;
  invalidate(InvalidLayout);
}

void Button::setVerticalAlign(display::VAlign value) {
  vAlign_ = value;
  invalidate(InvalidLayout);
}

void Button::setPadding(double value) {
  padTop_ = padRight_ = padBottom_ = padLeft_ = value;
  invalidate(InvalidLayout);
}

void Button::setPaddingTop(double value) {
  padTop_ = value;
  invalidate(InvalidLayout);
}

void Button::setPaddingRight(double value) {
  padRight_ = value;
  invalidate(InvalidLayout);
}

void Button::setPaddingBottom(double value) {
  padBottom_ = value;
  invalidate(InvalidLayout);
}

void Button::setPaddingLeft(double value) {
  padLeft_ = value;
  invalidate(InvalidLayout);
}

void Button::setGap(double value) {
  gap_ = value;
  invalidate(InvalidLayout);
}

void Button::setIconPosition(IconPosition value) {
  iconPosition_ = value;
  invalidate(InvalidLayout);
}

void Button::setLabelOffsetX(double value) {
  labelOffsetX_ = value;
  invalidate(InvalidLayout);
}

void Button::setLabelOffsetY(double value) {
  labelOffsetY_ = value;
  invalidate(InvalidLayout);
}

void Button::setIconOffsetX(double value) {
  iconOffsetX_ = value;
  invalidate(InvalidLayout);
}

void Button::setIconOffsetY(double value) {
  iconOffsetY_ = value;
  invalidate(InvalidLayout);
}

void Button::setIsEnabled(bool value) {
  if (value == isEnabled()) return;
  // The base flag changes first because setCurrentState consults it: while disabled it turns any
  // requested state into Disabled, and on enabling it must already let Up through.
  Control::setIsEnabled(value);
  resetTouch();
  setCurrentState(value ? ButtonState::Up : ButtonState::Disabled);
}

void Button::setCurrentState(ButtonState state) {
  if (!isEnabled()) state = ButtonState::Disabled;
  if (state_ == state) return;
  state_ = state;
  invalidate(InvalidState);
  dispatchEventWith(STATE_CHANGE);
}

Button::Skin Button::skinFor(ButtonState state) const {
  if (const auto& s = stateSkins_[index(state)]) return s;
  return defaultSkin_;
}

Button::Skin Button::iconFor(ButtonState state) const {
  if (const auto& s = stateIcons_[index(state)]) return s;
  return defaultIcon_;
}

// Null when neither format is set; draw then falls back to the renderer's own.
std::shared_ptr<TextFormat> Button::labelFormatFor(ButtonState state) const {
  if (const auto& f = stateLabelFormats_[index(state)]) return f;
  return defaultLabelFormat_;
}

void Button::onTriggered() {
  dispatchEventWith(display::Event::TRIGGERED);
}

void Button::initialize() {
  if (!labelRenderer_) refreshLabelRenderer();
}

void Button::refreshLabelRenderer() {
  labelFactoryChanged_ = false;
  if (labelRenderer_) {
    if (auto old = labelRenderer_->displayObject()) removeChild(old);
  }
  labelRenderer_ = labelFactory_ ? labelFactory_() : nullptr;
  if (!labelRenderer_) labelRenderer_ = TextRendererFactory::create();
  // Taken before draw overwrites it, so a state without a format can return to the renderer's
  // initial one.
  factoryFormat_ = labelRenderer_->textFormat();
  if (auto object = labelRenderer_->displayObject()) {
    object->setTouchable(false);
    addChild(object);
  }
}

void Button::swapChild(Skin& current, const Skin& next, int at) {
  if (current == next) return;
  if (current && current->parentObject() == this) removeChild(current);
  current = next;
  if (current) addChildAt(current, std::min(at, numChildren()));
}

void Button::draw() {
  if (labelFactoryChanged_ || !labelRenderer_) refreshLabelRenderer();

  swapChild(currentSkin_, skinFor(state_), 0);
  swapChild(currentIcon_, iconFor(state_), currentSkin_ ? 1 : 0);

  ITextRenderer& renderer = *labelRenderer_;
  const auto labelObject = renderer.displayObject();
  renderer.setText(label_);
  const auto format = labelFormatFor(state_);
  renderer.setTextFormat(format ? format : factoryFormat_);
  const bool hasLabel = !label_.isEmpty();
  if (labelObject) {
    labelObject->setVisible(hasLabel);
    if (labelObject->parentObject() == this) setChildIndex(labelObject, numChildren() - 1);
  }

  const Skin& icon = currentIcon_;
  QSizeF iconSize(0, 0);
  if (icon) {
    Control::validateChild(icon.get());
    iconSize = QSizeF(icon->width(), icon->height());
  }
  // A manually placed icon takes no part in the measured size or the gap.
  const bool iconInFlow = icon && iconPosition_ != IconPosition::Manual;
  const bool sideways = iconPosition_ == IconPosition::Left || iconPosition_ == IconPosition::Right;
  const double usedGap = (hasLabel && iconInFlow) ? gap_ : 0.0;
  const QSizeF labelNatural = hasLabel ? renderer.measureText() : QSizeF(0, 0);

  // Size of label and icon together for a given label width; called with the natural width to size
  // the button and again with the fitted one. A 60x20 label, a 16x16 icon and a gap of 4 give
  // 80x20 side by side and 60x40 stacked.
  auto contentSize = [&](double labelW) {
    if (!iconInFlow) return QSizeF(labelW, labelNatural.height());
    if (sideways) {
      return QSizeF(labelW + usedGap + iconSize.width(),
                    std::max(labelNatural.height(), iconSize.height()));
    }
    return QSizeF(std::max(labelW, iconSize.width()),
                  labelNatural.height() + usedGap + iconSize.height());
  };

  const QSizeF natural = contentSize(labelNatural.width());
  // The recorded size is used because the current one is the result of the last stretch, which
  // would keep the button from shrinking again.
  const QSizeF skinSize = currentSkin_ ? originalSize(currentSkin_) : QSizeF(0, 0);
  const double w = pickWidth(std::max(skinSize.width(), natural.width() + padLeft_ + padRight_));
  const double h = pickHeight(std::max(skinSize.height(), natural.height() + padTop_ + padBottom_));
  setSizeInternal(w, h);

  if (currentSkin_) {
    if (w > 0 && h > 0) {
      currentSkin_->setWidth(w);
      currentSkin_->setHeight(h);
    }
    placeAt(*currentSkin_, 0, 0);
  }

  const double innerW = std::max(0.0, w - padLeft_ - padRight_);
  const double innerH = std::max(0.0, h - padTop_ - padBottom_);
  double labelW = labelNatural.width();
  if (hasLabel) {
    // Only a sideways icon takes width from the label. With an inner width of 80, an icon of 16
    // and a gap of 4, a label of 70 is cut to 60, and the block fills the 80 exactly.
    const double room = innerW - ((iconInFlow && sideways) ? iconSize.width() + usedGap : 0.0);
    labelW = std::min(labelW, std::max(0.0, room));
    renderer.setTextBox(labelW, labelNatural.height());
  }
  const QSizeF block = contentSize(labelW);
  const double bx = aligned(padLeft_, innerW, block.width(), hAlign_);
  const double by = aligned(padTop_, innerH, block.height(), vAlign_);

  double labelX = bx;
  double labelY = by;
  // For a manual icon the offsets are the whole position; an icon in flow has them added to its
  // computed place below, without affecting the size.
  double iconX = iconOffsetX_;
  double iconY = iconOffsetY_;
  if (iconInFlow) {
    switch (iconPosition_) {
      case IconPosition::Left:
        iconX = bx;
        iconY = by + (block.height() - iconSize.height()) / 2.0;
        labelX = bx + iconSize.width() + usedGap;
        labelY = by + (block.height() - labelNatural.height()) / 2.0;
        break;
      case IconPosition::Right:
        labelX = bx;
        labelY = by + (block.height() - labelNatural.height()) / 2.0;
        iconX = bx + labelW + usedGap;
        iconY = by + (block.height() - iconSize.height()) / 2.0;
        break;
      case IconPosition::Top:
        // Stacked parts can differ in width, so each is aligned within the block by hAlign_, just
        // as the block is within the padding.
        iconX = aligned(bx, block.width(), iconSize.width(), hAlign_);
        iconY = by;
        labelX = aligned(bx, block.width(), labelW, hAlign_);
        labelY = by + iconSize.height() + usedGap;
        break;
      case IconPosition::Bottom:
        labelX = aligned(bx, block.width(), labelW, hAlign_);
        labelY = by;
        iconX = aligned(bx, block.width(), iconSize.width(), hAlign_);
        iconY = by + labelNatural.height() + usedGap;
        break;
      case IconPosition::Manual:
        break;
    }
    iconX += iconOffsetX_;
    iconY += iconOffsetY_;
  }
  if (icon) placeAt(*icon, iconX, iconY);
  if (labelObject) labelObject->setPosition(labelX + labelOffsetX_, labelY + labelOffsetY_);
}

// Children are asked first, then the mask, then the button's rectangle. The right and bottom edges
// are outside: at a width of 100, x = 100 misses.
std::shared_ptr<display::DisplayObject> Button::hitTest(const QPointF& localPoint, bool forTouch) {
  if (forTouch && (!visible() || !touchable())) return {};
  if (auto hit = Control::hitTest(localPoint, forTouch)) return hit;
  if (mask() && !hitsMask(localPoint)) return {};
  // The whole button area counts, also where its skin is transparent or missing.
  if (localPoint.x() >= 0 && localPoint.y() >= 0 && localPoint.x() < actualWidth() &&
      localPoint.y() < actualHeight()) {
    return self();
  }
  return {};
}

bool Button::isTouchInside(const display::Touch& touch) const {
  display::Stage* stage = stageObject();
  if (stage == nullptr) return false;
  // Asks the stage what is hit instead of comparing bounds, so a touch on something covering the
  // button counts as outside.
  const auto hit = stage->hitTest(touch.globalPosition(), true);
  return hit && contains(hit.get());
}

void Button::resetTouch() {
  touchId_ = -1;
  if (isEnabled()) setCurrentState(ButtonState::Up);
}

void Button::handleTouch(display::TouchEvent& event) {
  if (!isEnabled()) {
    touchId_ = -1;
    return;
  }
  const void* me = ownerToken().lock().get();
  if (touchId_ >= 0) {
    const auto touch = event.getTouch(this, std::nullopt, touchId_);
    // An event without the followed touch changes nothing, so other fingers cannot disturb a
    // press.
    if (!touch) return;
    // Once another object claims the touch, the press is cancelled and its release triggers
    // nothing here.
    if (ExclusiveTouch::isClaimedByOther(*touch, me)) {
      resetTouch();
      return;
    }
    if (touch->phase() == display::TouchPhase::Moved) {
      const bool inside = isTouchInside(*touch);
      // keepDown_ holds the pressed state while the touch is outside; a release there still does
      // not trigger.
      setCurrentState(inside || keepDown_ ? ButtonState::Down : ButtonState::Up);
    } else if (touch->phase() == display::TouchPhase::Ended) {
      // Cleared before the state change and trigger go out, so their listeners find no press in
      // progress.
      touchId_ = -1;
      const bool inside = isTouchInside(*touch);
      setCurrentState(ButtonState::Up);
      if (inside) {
        // A listener may release the last outside reference to the button, which has to survive
        // until onTriggered returns.
        auto keep = ownerToken().lock();
        onTriggered();
      }
    }
    return;
  }
  if (const auto touch = event.getTouch(this, display::TouchPhase::Began)) {
    if (ExclusiveTouch::isClaimedByOther(*touch, me)) return;
    touchId_ = touch->id();
    setCurrentState(ButtonState::Down);
    return;
  }
  if (event.getTouch(this, display::TouchPhase::Hover)) {
    setCurrentState(ButtonState::Hover);
    return;
  }
  // The hovering pointer left.
  setCurrentState(ButtonState::Up);
}

}  // namespace platform::controls
