/*
 * Turns a value within a range into the length and place of a single thumb, and touches on the bar
 * back into values. Setters store their value and invalidate; draw() then sizes and places the
 * thumb, while handleTouch() runs the same geometry backwards and hands the result to setValue().
 * Both directions share trackLength() and thumbLength(), so a change to one side of the mapping
 * has to be matched on the other.
 */
#include "platform/controls/SimpleScrollBar.h"

#include <algorithm>

#include "platform/controls/ExclusiveTouch.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

namespace platform::controls {

SimpleScrollBar::SimpleScrollBar() {
  addTouchListener([this](display::TouchEvent& e) { handleTouch(e); });
}

SimpleScrollBar::~SimpleScrollBar() = default;

void SimpleScrollBar::setDirection(ScrollBarDirection value) {
  direction_ = value;
  invalidate(InvalidLayout);
}

void SimpleScrollBar::setMinimum(double value) {
  minimum_ = value;
  invalidate(InvalidData);
}

void SimpleScrollBar::setMaximum(double value) {
  maximum_ = value;
  invalidate(InvalidData);
}

void SimpleScrollBar::setValue(double value) {
  // The inner max keeps the upper bound at or above the lower one, as std::clamp requires; with
  // minimum 0 and maximum -5 the value becomes 0.
  const double v = std::clamp(value, minimum_, std::max(minimum_, maximum_));
  if (v == value_) return;
  value_ = v;
  invalidate(InvalidData);
  dispatchEventWith(display::Event::CHANGE);
}

void SimpleScrollBar::setPage(double value) {
  page_ = std::max(0.0, value);
  invalidate(InvalidData);
}

void SimpleScrollBar::setThumbFactory(ThumbFactory factory) {
  thumbFactory_ = std::move(factory);
  thumbInvalid_ = true;
  invalidate(InvalidStyles);
}

std::shared_ptr<Button> SimpleScrollBar::thumb() {
  validateIfInvalid();
  return thumb_;
}

void SimpleScrollBar::setMinimumThumbLength(double value) {
  minThumb_ = value;
  invalidate(InvalidLayout);
}

void SimpleScrollBar::setPadding(double value) {
  padding_ = value;
  invalidate(InvalidLayout);
}

void SimpleScrollBar::initialize() {
  createThumb();
}

void SimpleScrollBar::createThumb() {
  thumbInvalid_ = false;
  if (thumb_ && thumb_->parentObject() == this) removeChild(thumb_);
  thumb_ = thumbFactory_ ? thumbFactory_() : nullptr;
  if (!thumb_) {
    thumb_ = std::make_shared<Button>();
    thumb_->setDefaultSkin(std::make_shared<display::Quad>(10, 40, QColor(0x2e, 0x34, 0x40, 200)));
  }
  // The bar takes the thumb's touches itself.
  thumb_->setTouchable(false);
  addChild(thumb_);
  thumb_->setSize(NaN, NaN);
  // The natural size is read after validation and before draw() stretches the thumb; it later
  // gives the bar's thickness and a lower limit for the thumb's length.
  thumb_->validate();
  thumbNatural_ = QSizeF(thumb_->width(), thumb_->height());
}

double SimpleScrollBar::trackLength() const {
  const double len = direction_ == ScrollBarDirection::Vertical ? actualHeight() : actualWidth();
  return std::max(0.0, len - 2 * padding_);
}

double SimpleScrollBar::thumbLength() const {
  const double track = trackLength();
  const double range = std::max(0.0, maximum_ - minimum_);
  // With page 50 and range 150 the share is 0.25; with neither a page nor a range the thumb fills
  // the track.
  const double share = (range + page_) > 0 ? page_ / (range + page_) : 1.0;
  const double natural =
      direction_ == ScrollBarDirection::Vertical ? thumbNatural_.height() : thumbNatural_.width();
  // Both limits are capped at the track, so the clamp below keeps its bounds in order. On a track
  // of 100 with minimum 20 and natural length 40, a share of 0.25 gives 25, raised to 40.
  const double least = std::min(track, std::max(minThumb_, std::min(natural, track)));
  return std::clamp(track * share, least, track);
}

void SimpleScrollBar::draw() {
  if (thumbInvalid_) createThumb();
  const bool vertical = direction_ == ScrollBarDirection::Vertical;
  const double across = vertical ? thumbNatural_.width() : thumbNatural_.height();
  const double along = vertical ? thumbNatural_.height() : thumbNatural_.width();
  const double w = pickWidth(vertical ? across + 2 * padding_ : along + 2 * padding_);
  const double h = pickHeight(vertical ? along + 2 * padding_ : across + 2 * padding_);
  // trackLength() reads the actual size, so this has to come before thumbLength().
  setSizeInternal(w, h);

  const double len = thumbLength();
  const double range = maximum_ - minimum_;
  const double ratio = range > 0 ? (value_ - minimum_) / range : 0.0;
  // A range narrowed after the value was set can push the ratio past 1: value 80 with maximum 50
  // gives 1.6, drawn as 1.
  const double pos = padding_ + (trackLength() - len) * std::clamp(ratio, 0.0, 1.0);
  if (vertical) {
    thumb_->setSize(across, len);
    thumb_->setPosition((w - across) / 2.0, pos);
  } else {
    thumb_->setSize(len, across);
    thumb_->setPosition(pos, (h - across) / 2.0);
  }
}

std::shared_ptr<display::DisplayObject> SimpleScrollBar::hitTest(const QPointF& localPoint,
                                                                 bool forTouch) {
  if (forTouch && (!visible() || !touchable())) return {};
  validateIfInvalid();
  if (localPoint.x() >= 0 && localPoint.y() >= 0 && localPoint.x() < actualWidth() &&
      localPoint.y() < actualHeight()) {
    return self();
  }
  return {};
}

void SimpleScrollBar::handleTouch(display::TouchEvent& event) {
  if (!isEnabled()) {
    touchId_ = -1;
    return;
  }
  const bool vertical = direction_ == ScrollBarDirection::Vertical;
  auto along = [vertical](const QPointF& p) { return vertical ? p.y() : p.x(); };
  if (touchId_ < 0) {
    const auto touch = event.getTouch(this, display::TouchPhase::Began);
    if (!touch) return;
    touchId_ = touch->id();
    ExclusiveTouch::claimTouch(touch, ownerToken());
    const double p = along(touch->getLocation(*this));
    const double thumbStart = vertical ? thumb_->y() : thumb_->x();
    const double len = thumbLength();
    // Holds the bar while listeners run, since members are used after the dispatch.
    auto keep = ownerToken().lock();
    dispatchEventWith(BEGIN_INTERACTION);
    if (p >= thumbStart && p < thumbStart + len) {
      draggingThumb_ = true;
      grabOffset_ = p - thumbStart;
    } else {
      draggingThumb_ = false;
      // One page towards the tap.
      setValue(value_ + (p < thumbStart ? -page_ : page_));
    }
    return;
  }
  const auto touch = event.getTouch(this, std::nullopt, touchId_);
  if (!touch) return;
  if (touch->phase() == display::TouchPhase::Moved && draggingThumb_) {
    // Inverse of the placement in draw(). With no padding, track 100 and thumb 25 there is room
    // for 75; a thumb grabbed 7 from its start and now touched at 37 starts at 30, so the ratio is
    // 0.4 and a range of 0 to 150 gives 60.
    const double room = trackLength() - thumbLength();
    const double p = along(touch->getLocation(*this)) - grabOffset_ - padding_;
    const double ratio = room > 0 ? std::clamp(p / room, 0.0, 1.0) : 0.0;
    setValue(minimum_ + ratio * (maximum_ - minimum_));
  } else if (touch->phase() == display::TouchPhase::Ended) {
    // Cleared before the dispatch, so isInteracting() already answers false to listeners.
    touchId_ = -1;
    draggingThumb_ = false;
    dispatchEventWith(END_INTERACTION);
  }
}

}  // namespace platform::controls
