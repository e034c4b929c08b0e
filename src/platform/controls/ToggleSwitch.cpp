/*
 * Runs a two-state switch: a thumb moves between two end positions over one or two tracks, with a
 * label for each state. The setters for parts, texts and padding store a value and invalidate;
 * draw() then rebuilds what a new factory made stale, measures, and places everything. Touches
 * reach handleTouch(), which turns a tap or a finished drag into setIsSelected() or slides the
 * thumb back with slideThumb(). A drag and a running tween each own the thumb's x, so draw()
 * leaves it alone while either is active.
 */
#include "platform/controls/ToggleSwitch.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/controls/ExclusiveTouch.h"
#include "platform/controls/TextRendererFactory.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace platform::controls {

namespace {
// Movement (units) after which a touch on the thumb drags it instead of tapping.
constexpr double kDragDistance = 8.0;

std::shared_ptr<Button> plainButton(double w, double h, const QColor& color) {
  auto b = std::make_shared<Button>();
  b->setDefaultSkin(std::make_shared<display::Quad>(w, h, color));
  return b;
}
}  // namespace

ToggleSwitch::ToggleSwitch() {
  addTouchListener([this](display::TouchEvent& e) { handleTouch(e); });
}

ToggleSwitch::~ToggleSwitch() = default;

// A write of the current value returns early, so listeners hear of real flips only. The state is
// stored and the slide begun before the event goes out, so a listener already reads the new value.
void ToggleSwitch::setIsSelected(bool value) {
  if (isSelected_ == value) return;
  isSelected_ = value;
  // During a drag the finger owns the thumb; the release later compares the thumb's side with
  // whatever state was set meanwhile.
  if (!dragging_) slideThumb();
  invalidate(InvalidSelected);
  dispatchEventWith(display::Event::CHANGE);
}

// The three buttons share one flag, so replacing any factory rebuilds them all; pointers fetched
// earlier from thumb() or the track getters then refer to discarded buttons.
void ToggleSwitch::setThumbFactory(ButtonFactory factory) {
  thumbFactory_ = std::move(factory);
  buttonsInvalid_ = true;
  invalidate(InvalidStyles);
}

void ToggleSwitch::setOnTrackFactory(ButtonFactory factory) {
  onTrackFactory_ = std::move(factory);
  buttonsInvalid_ = true;
  invalidate(InvalidStyles);
}

void ToggleSwitch::setOffTrackFactory(ButtonFactory factory) {
  offTrackFactory_ = std::move(factory);
  buttonsInvalid_ = true;
  invalidate(InvalidStyles);
}

std::shared_ptr<Button> ToggleSwitch::thumb() {
  validateIfInvalid();
  return thumb_;
}

std::shared_ptr<Button> ToggleSwitch::onTrack() {
  validateIfInvalid();
  return onTrack_;
}

// Null when no off-track factory is set or it returned null; the thumb and on track fall back to
// plain buttons instead.
std::shared_ptr<Button> ToggleSwitch::offTrack() {
  validateIfInvalid();
  return offTrack_;
}

void ToggleSwitch::setShowLabels(bool value) {
  showLabels_ = value;
  invalidate(InvalidStyles);
}

void ToggleSwitch::setOnText(const QString& text) {
  onText_ = text;
  invalidate(InvalidData);
}

void ToggleSwitch::setOffText(const QString& text) {
  offText_ = text;
  invalidate(InvalidData);
}

void ToggleSwitch::setLabelFactory(LabelFactory factory) {
  labelFactory_ = std::move(factory);
  labelsInvalid_ = true;
  invalidate(InvalidStyles);
}

void ToggleSwitch::setOnLabelFormat(std::shared_ptr<TextFormat> format) {
  onLabelFormat_ = std::move(format);
  invalidate(InvalidStyles);
}

void ToggleSwitch::setOffLabelFormat(std::shared_ptr<TextFormat> format) {
  offLabelFormat_ = std::move(format);
  invalidate(InvalidStyles);
}

void ToggleSwitch::setPaddingLeft(double value) {
  padLeft_ = value;
  invalidate(InvalidLayout);
}

void ToggleSwitch::setPaddingRight(double value) {
  padRight_ = value;
  invalidate(InvalidLayout);
}

// Forgets the touch being followed: a finger still down when the switch is enabled again cannot
// finish the old gesture, since handleTouch() then waits for a new touch to begin.
void ToggleSwitch::setIsEnabled(bool value) {
  if (value == isEnabled()) return;
  Control::setIsEnabled(value);
  touchId_ = -1;
  dragging_ = false;
}

// Buttons come first because createLabels() inserts the labels just below an existing thumb.
void ToggleSwitch::initialize() {
  createButtons();
  createLabels();
}

void ToggleSwitch::createButtons() {
  buttonsInvalid_ = false;
  for (auto* b : {&offTrack_, &onTrack_, &thumb_}) {
    // A button that has since been moved to another parent is left there.
    if (*b && (*b)->parentObject() == this) removeChild(*b);
    b->reset();
  }
  onTrack_ = onTrackFactory_ ? onTrackFactory_() : nullptr;
  if (!onTrack_) onTrack_ = plainButton(100, 40, QColor(0x3f, 0xa7, 0xd6));
  offTrack_ = offTrackFactory_ ? offTrackFactory_() : nullptr;
  thumb_ = thumbFactory_ ? thumbFactory_() : nullptr;
  if (!thumb_) thumb_ = plainButton(40, 40, QColor(0xee, 0xf1, 0xf4));
  if (offTrack_) addChild(offTrack_);
  addChild(onTrack_);
  addChild(thumb_);
  // On a rebuild the labels are older than the new tracks and would be covered by them, so they
  // are raised first and the thumb after them.
  if (onLabel_) setChildIndex(onLabel_->displayObject(), numChildren() - 1);
  if (offLabel_) setChildIndex(offLabel_->displayObject(), numChildren() - 1);
  // The labels lie between track and thumb.
  if (onLabel_ || offLabel_) setChildIndex(thumb_, numChildren() - 1);
}

void ToggleSwitch::createLabels() {
  labelsInvalid_ = false;
  for (auto* l : {&onLabel_, &offLabel_}) {
    if (*l) {
      if (auto o = (*l)->displayObject(); o && o->parentObject() == this) removeChild(o);
    }
    *l = labelFactory_ ? labelFactory_() : nullptr;
    if (!*l) *l = TextRendererFactory::create();
    if (auto o = (*l)->displayObject()) {
      // Touches pass through the text to the button or switch beneath it.
      o->setTouchable(false);
      // Inserting at the thumb's own index pushes the thumb up by one, which leaves the label
      // directly under it.
      addChildAt(o, thumb_ ? getChildIndex(thumb_) : numChildren());
    }
  }
}

double ToggleSwitch::thumbMinX() const {
  return padLeft_;
}

// With width 100, no padding and a 40 wide thumb this is 60. At width 30 the difference is -10 and
// the left padding wins, so the maximum never drops below thumbMinX(), as std::clamp in
// handleTouch() requires.
double ToggleSwitch::thumbMaxX() const {
  const double thumbW = thumb_ ? thumb_->width() : 0.0;
  return std::max(padLeft_, actualWidth() - padRight_ - thumbW);
}

// Replaces any running slide. When it returns without a new tween (off stage, not initialized,
// zero duration), the invalidation in setIsSelected() leaves it to draw() to put the thumb at its
// end.
void ToggleSwitch::slideThumb() {
  if (thumbTween_) {
    thumbTween_->stop();
    thumbTween_.reset();
  }
  if (!thumb_ || !isInitialized() || stageObject() == nullptr || toggleDuration_ <= 0) return;
  const double target = isSelected_ ? thumbMaxX() : thumbMinX();
  // The closures hold weak pointers: the switch owns the tween, so strong ones back to the switch
  // would form a cycle.
  std::weak_ptr<Button> weakThumb = thumb_;
  auto tween =
      std::make_shared<anim::Tween>(ownerToken(), toggleDuration_, anim::Transition::EaseOut);
  tween->animate(
      [weakThumb] {
        auto t = weakThumb.lock();
        return t ? t->x() : 0.0;
      },
      [weakThumb](double v) {
        if (auto t = weakThumb.lock()) t->setX(v);
      },
      target);
  std::weak_ptr<ToggleSwitch> weakSelf = std::static_pointer_cast<ToggleSwitch>(self());
  tween->onComplete([weakSelf] {
    if (auto s = weakSelf.lock()) {
      // Dropping the tween first lets the following draw() set the thumb's final x from the
      // current width and padding.
      s->thumbTween_.reset();
      s->invalidate(InvalidLayout);
    }
  });
  thumbTween_ = tween;
  anim::Juggler::main().addOwned(tween, ownerToken());
}

void ToggleSwitch::draw() {
  if (buttonsInvalid_) createButtons();
  if (labelsInvalid_) createLabels();
  for (auto* b : {&offTrack_, &onTrack_, &thumb_}) {
    if (*b) (*b)->setIsEnabled(isEnabled());
  }

  // The previous draw() gave the on track an explicit size, possibly just its part of a split. NaN
  // clears that, so the measurements below see the button's own size and not the last layout.
  onTrack_->setWidth(NaN);
  onTrack_->setHeight(NaN);
  onTrack_->validate();
  thumb_->validate();
  const double trackW = onTrack_->width();
  const double trackH = onTrack_->height();
  const double thumbW = thumb_->width();
  const double thumbH = thumb_->height();
  // Room for two thumbs guarantees a travel of at least one thumb width. The plain buttons give
  // max(100, 2 * 40) = 100.
  const double w = pickWidth(std::max(trackW, 2 * thumbW + padLeft_ + padRight_));
  const double h = pickHeight(std::max(trackH, thumbH));
  // Must precede the thumbMaxX() calls below, which read actualWidth().
  setSizeInternal(w, h);

  const bool animating = thumbTween_ && thumbTween_->isRunning();
  if (!animating && !dragging_) thumb_->setX(isSelected_ ? thumbMaxX() : thumbMinX());
  thumb_->setY((h - thumbH) / 2.0);

  if (offTrack_) {
    // In a switch 100 wide with a 40 wide thumb at x 60 the split is 80: the on track covers 0 to
    // 80, the off track 80 to 100.
    const double split = thumb_->x() + thumbW / 2.0;
    onTrack_->setSize(std::max(0.0, split), h);
    onTrack_->setPosition(0, 0);
    offTrack_->setSize(std::max(0.0, w - split), h);
    offTrack_->setPosition(split, 0);
  } else {
    onTrack_->setSize(w, h);
    onTrack_->setPosition(0, 0);
  }

  // Each label is centred in the space left free when the thumb rests at that label's end, not at
  // its current x, so text stays still during a slide. With the sizes above, ON gets 0 to 60 and
  // OFF 40 to 100.
  const struct {
    std::shared_ptr<ITextRenderer>* label;
    const QString* text;
    std::shared_ptr<TextFormat>* format;
    bool visible;
    double left;
    double right;
  } labels[] = {
      {&onLabel_, &onText_, &onLabelFormat_, isSelected_, padLeft_, thumbMaxX()},
      {&offLabel_, &offText_, &offLabelFormat_, !isSelected_, thumbMinX() + thumbW, w - padRight_},
  };
  for (const auto& l : labels) {
    ITextRenderer& r = **l.label;
    auto object = r.displayObject();
    if (!object) continue;
    object->setVisible(showLabels_ && l.visible && !l.text->isEmpty());
    if (!object->visible()) continue;
    r.setText(*l.text);
    if (*l.format) r.setTextFormat(*l.format);
    const QSizeF size = r.measureText();
    r.setTextBox(size.width(), size.height());
    object->setPosition(l.left + (l.right - l.left - size.width()) / 2.0,
                        (h - size.height()) / 2.0);
  }
}

std::shared_ptr<display::DisplayObject> ToggleSwitch::hitTest(const QPointF& localPoint,
                                                              bool forTouch) {
  if (forTouch && (!visible() || !touchable())) return {};
  if (auto hit = Control::hitTest(localPoint, forTouch)) return hit;
  if (localPoint.x() >= 0 && localPoint.y() >= 0 && localPoint.x() < actualWidth() &&
      localPoint.y() < actualHeight()) {
    // Areas no child covers still belong to the switch, so a tap there counts.
    return self();
  }
  return {};
}

void ToggleSwitch::handleTouch(display::TouchEvent& event) {
  if (!isEnabled()) {
    touchId_ = -1;
    return;
  }
  if (touchId_ < 0) {
    const auto touch = event.getTouch(this, display::TouchPhase::Began);
    if (!touch) return;
    touchId_ = touch->id();
    // Taken in the switch's own coordinates, so the distance stays right when the switch is
    // scaled.
    touchStartX_ = touch->getLocation(*this).x();
    thumbStartX_ = thumb_ ? thumb_->x() : 0.0;
    dragging_ = false;
    return;
  }
  const auto touch = event.getTouch(this, std::nullopt, touchId_);
  if (!touch) return;
  const void* me = ownerToken().lock().get();
  // Another control took this touch over. The gesture ends without a flip and the redraw returns
  // the thumb to its end.
  if (ExclusiveTouch::isClaimedByOther(*touch, me)) {
    touchId_ = -1;
    dragging_ = false;
    invalidate(InvalidLayout);
    return;
  }
  const double dx = touch->getLocation(*this).x() - touchStartX_;
  if (touch->phase() == display::TouchPhase::Moved) {
    // Until the threshold is reached the touch may still become a tap; at 8 units the thumb takes
    // up the whole distance moved.
    if (!dragging_ && thumbDrag_ && std::abs(dx) >= kDragDistance) {
      dragging_ = true;
      ExclusiveTouch::claimTouch(touch, ownerToken());
      if (thumbTween_) {
        thumbTween_->stop();
        thumbTween_.reset();
      }
    }
    if (dragging_ && thumb_) {
      thumb_->setX(std::clamp(thumbStartX_ + dx, thumbMinX(), thumbMaxX()));
      // The split follows the thumb; a single track does not depend on it.
      if (offTrack_) invalidate(InvalidLayout);
    }
  } else if (touch->phase() == display::TouchPhase::Ended) {
    touchId_ = -1;
    // A change listener may release the last outside reference; this one keeps the switch alive
    // until the function returns.
    auto keep = ownerToken().lock();
    if (dragging_) {
      // With a travel of 0 to 60 the middle is 30, and a thumb exactly there counts as selected.
      const double middle = (thumbMinX() + thumbMaxX()) / 2.0;
      const bool onSide = thumb_ && thumb_->x() >= middle;
      // Cleared before setIsSelected(), which starts no slide while a drag is on.
      dragging_ = false;
      if (onSide != isSelected_) {
        setIsSelected(onSide);
      } else {
        slideThumb();
      }
    } else {
      display::Stage* stage = stageObject();
      const auto hit = stage ? stage->hitTest(touch->globalPosition(), true) : nullptr;
      // Lifting the finger away from the switch cancels the tap.
      if (hit && contains(hit.get())) setIsSelected(!isSelected_);
    }
  }
}

}  // namespace platform::controls
