/*
 * Scrolls a view port inside a clipper by placing it at the negative scroll position. Drags,
 * throws, wheel notches, bars and setters feed applyScroll(), which stores the position,
 * invalidates InvalidScroll and dispatches SCROLL; draw() then moves the view port and brings the
 * bars into line. A full draw() also measures the content and derives maxH_ and maxV_, so other
 * code either validates first or works with the limits of the last layout. beginScrolling() and
 * finishScrolling() pair SCROLL_START with SCROLL_COMPLETE through scrolling_, and the state
 * behind isScrolling() must be cleared before finishing.
 */
#include "platform/controls/Scroller.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/controls/ExclusiveTouch.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace platform::controls {

namespace {
// Throw speeds (units per millisecond) below this end the throw.
constexpr double kMinimumVelocity = 0.02;
// Longest throw, in seconds.
constexpr double kMaxThrowDuration = 3.0;
// Touch history used for the throw speed, in milliseconds.
constexpr double kVelocityWindowMs = 100.0;
}  // namespace

// The match is exact and case-sensitive; an unknown name gives nullopt, so the caller picks the
// fallback.
std::optional<ScrollPolicy> Scroller::scrollPolicyFromName(const QString& name) {
  if (name == QLatin1String("auto")) return ScrollPolicy::Auto;
  if (name == QLatin1String("on")) return ScrollPolicy::On;
  if (name == QLatin1String("off")) return ScrollPolicy::Off;
  return std::nullopt;
}

std::optional<ScrollInteractionMode> Scroller::interactionModeFromName(const QString& name) {
  if (name == QLatin1String("touch")) return ScrollInteractionMode::Touch;
  if (name == QLatin1String("mouse")) return ScrollInteractionMode::Mouse;
  if (name == QLatin1String("touchAndScrollBars")) return ScrollInteractionMode::TouchAndScrollBars;
  return std::nullopt;
}

std::optional<ScrollBarDisplayMode> Scroller::scrollBarDisplayModeFromName(const QString& name) {
  if (name == QLatin1String("float")) return ScrollBarDisplayMode::Float;
  if (name == QLatin1String("fixed")) return ScrollBarDisplayMode::Fixed;
  if (name == QLatin1String("none")) return ScrollBarDisplayMode::None;
  return std::nullopt;
}

Scroller::Scroller()
    : clipper_(std::make_shared<display::Sprite>()),
      viewPort_(std::make_shared<display::Sprite>()) {
  clipper_->addChild(viewPort_);
  addChild(clipper_);
  addTouchListener([this](display::TouchEvent& e) { handleTouch(e); });
  addEventListener(display::Event::REMOVED_FROM_STAGE, [this](display::Event&) {
    // Leaving the stage in mid-drag ends the drag here. Both fields are reset first because
    // finishScrolling() does nothing while dragging_ is set.
    if (touchId_ >= 0 || dragging_) {
      touchId_ = -1;
      dragging_ = false;
      finishScrolling();
    }
  });
}

Scroller::~Scroller() = default;

void Scroller::setHorizontalScrollPolicy(ScrollPolicy value) {
  hPolicy_ = value;
  // A bar exists only for an axis whose policy is not Off, so a new policy means building the bars
  // again.
  barsInvalid_ = true;
  invalidate(InvalidStyles);
}

void Scroller::setVerticalScrollPolicy(ScrollPolicy value) {
  vPolicy_ = value;
  barsInvalid_ = true;
  invalidate(InvalidStyles);
}

void Scroller::setInteractionMode(ScrollInteractionMode value) {
  // The bars can stay: draw() sets whether they are touchable from this mode on each full pass.
  interaction_ = value;
  invalidate(InvalidStyles);
}

void Scroller::setScrollBarDisplayMode(ScrollBarDisplayMode value) {
  barMode_ = value;
  barsInvalid_ = true;
  invalidate(InvalidStyles);
}

void Scroller::setVerticalScrollBarPosition(VerticalScrollBarPosition value) {
  vBarPosition_ = value;
  invalidate(InvalidLayout);
}

void Scroller::setClipContent(bool value) {
  clipContent_ = value;
  invalidate(InvalidLayout);
}

void Scroller::setHorizontalScrollBarFactory(ScrollBarFactory factory) {
  hBarFactory_ = std::move(factory);
  barsInvalid_ = true;
  invalidate(InvalidStyles);
}

void Scroller::setVerticalScrollBarFactory(ScrollBarFactory factory) {
  vBarFactory_ = std::move(factory);
  barsInvalid_ = true;
  invalidate(InvalidStyles);
}

// Validates first so that pending bar changes are carried out. The result is null when the
// horizontal policy is Off or the display mode is None, and a later rebuild replaces the bar, so
// don't hold on to it.
std::shared_ptr<SimpleScrollBar> Scroller::horizontalScrollBar() {
  validateIfInvalid();
  return hBar_;
}

std::shared_ptr<SimpleScrollBar> Scroller::verticalScrollBar() {
  validateIfInvalid();
  return vBar_;
}

void Scroller::setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin) {
  if (background_ == skin) return;
  if (background_ && background_->parentObject() == this) removeChild(background_);
  background_ = std::move(skin);
  // Index 0 puts the skin behind the clipper and the bars.
  if (background_) addChildAt(background_, 0);
  invalidate(InvalidSkin);
}

void Scroller::setPadding(double value) {
  padTop_ = padRight_ = padBottom_ = padLeft_ = value;
  invalidate(InvalidLayout);
}

void Scroller::setPaddingTop(double value) {
  padTop_ = value;
  invalidate(InvalidLayout);
}

void Scroller::setPaddingRight(double value) {
  padRight_ = value;
  invalidate(InvalidLayout);
}

void Scroller::setPaddingBottom(double value) {
  padBottom_ = value;
  invalidate(InvalidLayout);
}

void Scroller::setPaddingLeft(double value) {
  padLeft_ = value;
  invalidate(InvalidLayout);
}

void Scroller::setChromeTop(double value) {
  if (chromeTop_ == value) return;
  chromeTop_ = value;
  invalidate(InvalidLayout);
}

// Validates first, since the limit is only worked out in a full draw().
double Scroller::maxHorizontalScrollPosition() const {
  validateIfInvalid();
  return maxH_;
}

double Scroller::maxVerticalScrollPosition() const {
  validateIfInvalid();
  return maxV_;
}

// Uses the limits of the last layout without validating, so callers that need fresh ones validate
// beforehand.
bool Scroller::canScrollH() const {
  return hPolicy_ != ScrollPolicy::Off && maxH_ > 0;
}

bool Scroller::canScrollV() const {
  return vPolicy_ != ScrollPolicy::Off && maxV_ > 0;
}

bool Scroller::isScrolling() const {
  return dragging_ || barInteracting_ || (scrollTween_ && scrollTween_->isRunning());
}

// Does not clamp, which lets a drag go past the ends; callers that must stay in range clamp first.
// An unchanged position returns early, without an event or a redraw.
void Scroller::applyScroll(double h, double v) {
  if (h == hPos_ && v == vPos_) return;
  hPos_ = h;
  vPos_ = v;
  invalidate(InvalidScroll);
  showScrollBars();
  dispatchEventWith(SCROLL);
}

void Scroller::setHorizontalScrollPosition(double value) {
  if (std::isnan(value)) return;
  // Must come before the clamp, or a position set right after adding content would be cut to the
  // old limit.
  validateIfInvalid();
  stopAnimation();
  applyScroll(std::clamp(value, 0.0, maxH_), vPos_);
  // Closes a scroll that the stopped animation had opened; during a drag it does nothing, because
  // isScrolling() is still true.
  finishScrolling();
}

void Scroller::setVerticalScrollPosition(double value) {
  if (std::isnan(value)) return;
  validateIfInvalid();
  stopAnimation();
  applyScroll(hPos_, std::clamp(value, 0.0, maxV_));
  finishScrolling();
}

void Scroller::scrollToPosition(double horizontal, double vertical, double duration) {
  validateIfInvalid();
  // NaN leaves this axis where it is, so one axis can be scrolled alone.
  const double h = std::isnan(horizontal) ? hPos_ : std::clamp(horizontal, 0.0, maxH_);
  const double v = std::isnan(vertical) ? vPos_ : std::clamp(vertical, 0.0, maxV_);
  animateTo(h, v, duration, false);
}

void Scroller::stopAnimation() {
  if (scrollTween_) {
    scrollTween_->stop();
    scrollTween_.reset();
  }
  // Also makes the next wheel notch start from the current position instead of the old wheel
  // target.
  wheelAnimating_ = false;
}

void Scroller::stopScrolling() {
  stopAnimation();
  touchId_ = -1;
  dragging_ = false;
  // Clamping brings content that was dragged past an end back into range at once, without a snap
  // animation.
  applyScroll(std::clamp(hPos_, 0.0, maxH_), std::clamp(vPos_, 0.0, maxV_));
  finishScrolling();
}

// Replaces any running animation. Since scrolling_ stays true across the swap, listeners see one
// continuous scroll without a SCROLL_COMPLETE and a new SCROLL_START in between.
void Scroller::animateTo(double h, double v, double duration, bool cubic) {
  stopAnimation();
  auto self = std::dynamic_pointer_cast<Scroller>(weak_from_this().lock());
  // With no time to fill, or no shared owner for the tween's callbacks to refer to, the position
  // jumps. No SCROLL_START is sent on this path; SCROLL_COMPLETE goes out only if a scroll was
  // already under way.
  if (duration <= 0 || !self) {
    applyScroll(h, v);
    finishScrolling();
    return;
  }
  // The scroller owns the tween, so a strong pointer in its callbacks would form a cycle and keep
  // both alive.
  std::weak_ptr<Scroller> weakSelf = self;
  auto tween = std::make_shared<anim::Tween>(
      ownerToken(), duration, cubic ? anim::Transition::EaseOutCubic : anim::Transition::EaseOut);
  // Each axis has its own setter that reads the other axis afresh, so a diagonal step goes through
  // applyScroll() once per axis and can dispatch SCROLL twice.
  tween->animate(
      [weakSelf] {
        auto s = weakSelf.lock();
        return s ? s->hPos_ : 0.0;
      },
      [weakSelf](double x) {
        if (auto s = weakSelf.lock()) s->applyScroll(x, s->vPos_);
      },
      h);
  tween->animate(
      [weakSelf] {
        auto s = weakSelf.lock();
        return s ? s->vPos_ : 0.0;
      },
      [weakSelf](double y) {
        if (auto s = weakSelf.lock()) s->applyScroll(s->hPos_, y);
      },
      v);
  tween->onComplete([weakSelf] {
    if (auto s = weakSelf.lock()) {
      // Released before finishScrolling(), which would return early if isScrolling() still found a
      // running tween.
      s->scrollTween_.reset();
      s->wheelAnimating_ = false;
      s->finishScrolling();
    }
  });
  scrollTween_ = tween;
  anim::Juggler::main().addOwned(tween, ownerToken());
  beginScrolling();
}

void Scroller::beginScrolling() {
  showScrollBars();
  // Dragging, throwing and bar use can follow one another without a pause; the flag keeps
  // SCROLL_START to one per scroll.
  if (scrolling_) return;
  scrolling_ = true;
  dispatchEventWith(SCROLL_START);
}

void Scroller::finishScrolling() {
  // One source of scrolling may end while another goes on, such as a drag during a bar
  // interaction; completion waits for the last.
  if (isScrolling()) return;
  if (scrolling_) {
    scrolling_ = false;
    // A SCROLL_COMPLETE handler may drop the last outside reference; this one keeps the scroller
    // alive for the call that follows.
    auto keep = weak_from_this().lock();
    dispatchEventWith(SCROLL_COMPLETE);
  }
  scheduleHideScrollBars();
}

void Scroller::showScrollBars() {
  if (barMode_ != ScrollBarDisplayMode::Float) return;
  // A fade that is waiting or running must be stopped, or it would go on lowering the alpha set
  // below.
  if (hideTween_) {
    hideTween_->stop();
    hideTween_.reset();
  }
  if (hBar_) hBar_->setAlpha(1.0);
  if (vBar_) vBar_->setAlpha(1.0);
}

void Scroller::scheduleHideScrollBars() {
  if (barMode_ != ScrollBarDisplayMode::Float || isScrolling()) return;
  if (hideTween_) {
    hideTween_->stop();
    hideTween_.reset();
  }
  std::vector<std::weak_ptr<SimpleScrollBar>> bars;
  for (const auto& b : {hBar_, vBar_}) {
    // Bars that are already transparent need no fade; if both are, no tween is made.
    if (b && b->alpha() > 0) bars.push_back(b);
  }
  if (bars.empty()) return;
  // Both values must be nonpositive to hide at once; a zero duration with a positive delay still
  // goes through the tween, so the delay is kept.
  if (hideScrollBarAnimationDuration <= 0 && hideScrollBarAnimationDelay <= 0) {
    for (const auto& b : bars) b.lock()->setAlpha(0.0);
    return;
  }
  auto tween = std::make_shared<anim::Tween>(ownerToken(), hideScrollBarAnimationDuration,
                                             anim::Transition::Linear);
  tween->setDelay(hideScrollBarAnimationDelay);
  for (const auto& weak : bars) {
    tween->animate(
        [weak] {
          auto b = weak.lock();
          return b ? b->alpha() : 0.0;
        },
        [weak](double a) {
          if (auto b = weak.lock()) b->setAlpha(a);
        },
        0.0);
  }
  hideTween_ = tween;
  anim::Juggler::main().addOwned(tween, ownerToken());
}

void Scroller::createScrollBars() {
  barsInvalid_ = false;
  // Iterates over the addresses of the members, so that reset() clears the fields themselves and
  // not copies. An axis whose policy is now Off thus ends up without a bar.
  for (auto* bar : {&hBar_, &vBar_}) {
    if (*bar && (*bar)->parentObject() == this) removeChild(*bar);
    bar->reset();
  }
  if (barMode_ == ScrollBarDisplayMode::None) return;
  std::weak_ptr<Scroller> weakSelf = std::dynamic_pointer_cast<Scroller>(weak_from_this().lock());
  auto make = [&](bool vertical) {
    const ScrollBarFactory& factory = vertical ? vBarFactory_ : hBarFactory_;
    auto bar = factory ? factory() : nullptr;
    // A missing factory, or one that returns null, falls back to the plain bar.
    if (!bar) bar = std::make_shared<SimpleScrollBar>();
    bar->setDirection(vertical ? ScrollBarDirection::Vertical : ScrollBarDirection::Horizontal);
    bar->addEventListener(display::Event::CHANGE, [weakSelf, vertical](display::Event&) {
      if (auto s = weakSelf.lock()) s->barChanged(vertical);
    });
    bar->addEventListener(SimpleScrollBar::BEGIN_INTERACTION, [weakSelf](display::Event&) {
      if (auto s = weakSelf.lock()) {
        // Taking hold of a bar ends a throw first; otherwise the tween and the bar would both
        // write the position.
        s->stopAnimation();
        s->barInteracting_ = true;
        s->beginScrolling();
      }
    });
    bar->addEventListener(SimpleScrollBar::END_INTERACTION, [weakSelf](display::Event&) {
      if (auto s = weakSelf.lock()) {
        s->barInteracting_ = false;
        s->finishScrolling();
      }
    });
    // Floating bars start out transparent and appear when showScrollBars() runs.
    if (barMode_ == ScrollBarDisplayMode::Float) bar->setAlpha(0.0);
    addChild(bar);
    return bar;
  };
  if (hPolicy_ != ScrollPolicy::Off) hBar_ = make(false);
  if (vPolicy_ != ScrollPolicy::Off) vBar_ = make(true);
}

void Scroller::barChanged(bool vertical) {
  // updateScrollBars() writes to the bars itself. Without this guard, a CHANGE raised by that
  // would come back here and stop the very animation that moved the content.
  if (updatingBars_) return;
  const auto& bar = vertical ? vBar_ : hBar_;
  if (!bar) return;
  stopAnimation();
  if (vertical) {
    applyScroll(hPos_, bar->value());
  } else {
    applyScroll(bar->value(), vPos_);
  }
}

void Scroller::initialize() {
  if (barsInvalid_) createScrollBars();
}

// Takes the furthest right and bottom edges, starting from 0: a child at x 20 with width 100 gives
// a width of 120, and parts at negative coordinates add nothing. Children are validated first so
// their bounds are current.
QSizeF Scroller::measureContent(double, double) {
  double w = 0.0;
  double h = 0.0;
  for (const auto& child : viewPort_->children()) {
    Control::validateChild(child.get());
    const QRectF b = child->bounds();
    w = std::max(w, b.right());
    h = std::max(h, b.bottom());
  }
  return {w, h};
}

void Scroller::draw() {
  if (barsInvalid_) createScrollBars();
  // Scrolling alone moves the content; sizes stay as they are.
  if (!isInvalid(~static_cast<unsigned>(InvalidScroll))) {
    // No measuring here: limits, bar sizes and the clip rectangle from the last full pass still
    // hold when only the position changed.
    viewPort_->setPosition(-hPos_, -vPos_);
    layoutContent();
    updateScrollBars();
    return;
  }
  const bool fixedBars = barMode_ == ScrollBarDisplayMode::Fixed;
  const double top = measureChromeTop(explicitWidth());
  chromeTop_ = top;
  double vBarW = 0.0;
  double hBarH = 0.0;
  if (vBar_) {
    vBar_->validate();
    vBarW = vBar_->width();
  }
  if (hBar_) {
    hBar_->validate();
    hBarH = hBar_->height();
  }

  // Room left for content on each axis, or NaN where the size is to follow the content. For
  // example, an explicit height of 300 with chrome 40, padding 10 above and below and a fixed
  // horizontal bar of 12 leaves 300 - 40 - 20 - 12 = 228.
  auto visibleFor = [&](bool withV, bool withH) {
    const double vw = hasExplicitWidth() ? std::max(0.0, explicitWidth() - padLeft_ - padRight_ -
                                                             (fixedBars && withV ? vBarW : 0.0))
                                         : NaN;
    const double vh = hasExplicitHeight()
                          ? std::max(0.0, explicitHeight() - top - padTop_ - padBottom_ -
                                              (fixedBars && withH ? hBarH : 0.0))
                          : NaN;
    return QSizeF(vw, vh);
  };
  QSizeF visible = visibleFor(false, false);
  QSizeF content = measureContent(visible.width(), visible.height());
  // On asks for a bar regardless of length. Auto asks only when the content is longer than a known
  // visible length; the tiny tolerance keeps rounding from bringing up a bar.
  auto needs = [&](ScrollPolicy p, double contentLen, double visibleLen) {
    return p == ScrollPolicy::On ||
           (p == ScrollPolicy::Auto && !std::isnan(visibleLen) && contentLen > visibleLen + 1e-9);
  };
  bool needV = vBar_ && needs(vPolicy_, content.height(), visible.height());
  bool needH = hBar_ && needs(hPolicy_, content.width(), visible.width());
  // Fixed bars take room from the content, and a layout may place children differently in the
  // smaller area, so it is measured again.
  if (fixedBars && (needV || needH)) {
    visible = visibleFor(needV, needH);
    content = measureContent(visible.width(), visible.height());
  }
  visibleW_ = std::isnan(visible.width()) ? content.width() : visible.width();
  visibleH_ = std::isnan(visible.height()) ? content.height() : visible.height();
  const double w = pickWidth(visibleW_ + padLeft_ + padRight_ + (fixedBars && needV ? vBarW : 0));
  const double h =
      pickHeight(top + visibleH_ + padTop_ + padBottom_ + (fixedBars && needH ? hBarH : 0));
  setSizeInternal(w, h);

  // The limit is the part of the content that does not fit: 500 of content in 228 visible gives
  // 272. Content that fits gives 0, not a negative limit.
  maxH_ = hPolicy_ == ScrollPolicy::Off ? 0.0 : std::max(0.0, content.width() - visibleW_);
  maxV_ = vPolicy_ == ScrollPolicy::Off ? 0.0 : std::max(0.0, content.height() - visibleH_);
  const bool animating = scrollTween_ && scrollTween_->isRunning();
  // Shrunken content can leave the position beyond the new limit. Drags and animations are left
  // alone, since they may be past an end on purpose and snap back later.
  if (!dragging_ && !animating) {
    const double ch = std::clamp(hPos_, 0.0, maxH_);
    const double cv = std::clamp(vPos_, 0.0, maxV_);
    if (ch != hPos_ || cv != vPos_) {
      // Written directly instead of through applyScroll(), so this pass does not invalidate itself
      // again or bring up floating bars.
      hPos_ = ch;
      vPos_ = cv;
      dispatchEventWith(SCROLL);
    }
  }

  clipper_->setPosition(padLeft_, top + padTop_);
  clipper_->setClipRect(clipContent_ ? std::optional<QRectF>(QRectF(0, 0, visibleW_, visibleH_))
                                     : std::nullopt);
  viewPort_->setPosition(-hPos_, -vPos_);
  layoutContent();

  const bool barsTouchable = interaction_ != ScrollInteractionMode::Touch;
  if (vBar_) {
    vBar_->setVisible(needV || (vPolicy_ == ScrollPolicy::Auto && maxV_ > 0));
    vBar_->setTouchable(barsTouchable);
    vBar_->setHeight(visibleH_);
    const double x = vBarPosition_ == VerticalScrollBarPosition::Left
                         ? padLeft_
                         : padLeft_ + visibleW_ - (fixedBars ? 0.0 : vBarW);
    vBar_->setPosition(x, top + padTop_);
  }
  if (hBar_) {
    hBar_->setVisible(needH || (hPolicy_ == ScrollPolicy::Auto && maxH_ > 0));
    hBar_->setTouchable(barsTouchable);
    hBar_->setWidth(visibleW_);
    // A fixed bar starts right below the visible area; a floating one covers the last hBarH units
    // of it.
    hBar_->setPosition(padLeft_, top + padTop_ + visibleH_ - (fixedBars ? 0.0 : hBarH));
  }
  updateScrollBars();

  if (background_ && w > 0 && h > 0) {
    background_->setWidth(w);
    background_->setHeight(h);
    background_->setPosition(0, 0);
  }
  // Runs last, with the final size, once content and bars are in place.
  layoutChrome(w, h);
}

void Scroller::updateScrollBars() {
  updatingBars_ = true;
  if (vBar_) {
    vBar_->setMinimum(0);
    vBar_->setMaximum(maxV_);
    vBar_->setPage(visibleH_);
    vBar_->setValue(vPos_);
  }
  if (hBar_) {
    hBar_->setMinimum(0);
    hBar_->setMaximum(maxH_);
    hBar_->setPage(visibleW_);
    hBar_->setValue(hPos_);
  }
  updatingBars_ = false;
}

std::shared_ptr<display::DisplayObject> Scroller::hitTest(const QPointF& localPoint,
                                                          bool forTouch) {
  // Checked here as well, because the fallback below would otherwise return a hidden or
  // untouchable scroller as the target.
  if (forTouch && (!visible() || !touchable())) return {};
  if (auto hit = Control::hitTest(localPoint, forTouch)) return hit;
  // Empty parts of the view port still take the touch, so the content can be dragged there.
  if (localPoint.x() >= 0 && localPoint.y() >= 0 && localPoint.x() < actualWidth() &&
      localPoint.y() < actualHeight()) {
    return self();
  }
  return {};
}

void Scroller::handleTouch(display::TouchEvent& event) {
  if (!isEnabled() || interaction_ == ScrollInteractionMode::Mouse) {
    touchId_ = -1;
    return;
  }
  if (touchId_ < 0) {
    const auto touch = event.getTouch(this, display::TouchPhase::Began);
    if (!touch) return;
    const auto target = touch->target();
    for (const auto& bar : {hBar_, vBar_}) {
      // A touch that begins on a bar belongs to that bar and must not drag the content as well.
      if (bar && target && bar->contains(target.get())) return;
    }
    touchId_ = touch->id();
    touchStart_ = touch->getLocation(*this);
    startH_ = hPos_;
    startV_ = vPos_;
    samples_.clear();
    // Timestamps are in seconds; samples are kept in milliseconds to match the units of the throw
    // speeds.
    samples_.push_back({touch->timestamp() * 1000.0, touchStart_});
    // A touch stops a throw or an animation where it is.
    if (scrollTween_) {
      stopAnimation();
      finishScrolling();
    }
    return;
  }
  // From here on only the touch that began the gesture counts; further fingers are ignored until
  // touchId_ is reset.
  const auto touch = event.getTouch(this, std::nullopt, touchId_);
  if (!touch) return;
  const void* me = ownerToken().lock().get();
  // Another control has taken this touch, so it is given up for good; a drag already going is
  // ended and its position clamped.
  if (ExclusiveTouch::isClaimedByOther(*touch, me)) {
    touchId_ = -1;
    if (dragging_) {
      dragging_ = false;
      stopScrolling();
    }
    return;
  }
  const QPointF p = touch->getLocation(*this);
  const double nowMs = touch->timestamp() * 1000.0;
  if (touch->phase() == display::TouchPhase::Moved) {
    if (!dragging_) {
      const double dx = p.x() - touchStart_.x();
      const double dy = p.y() - touchStart_.y();
      // Movement counts only along an axis that can scroll, so a sideways swipe over a purely
      // vertical list stays free for other controls.
      const bool h = canScrollH() && std::abs(dx) >= minimumDragDistance;
      const bool v = canScrollV() && std::abs(dy) >= minimumDragDistance;
      if (!h && !v) return;
      // The claim waits until the finger has really moved, which leaves plain taps to the content.
      // If it fails, the touch is dropped.
      if (!ExclusiveTouch::claimTouch(touch, ownerToken())) {
        touchId_ = -1;
        return;
      }
      dragging_ = true;
      // Scrolling starts from here, so the content does not jump by the drag distance.
      touchStart_ = p;
      startH_ = hPos_;
      startV_ = vPos_;
      beginScrolling();
    }
    // The content follows the finger, so the position falls as the finger moves right or down.
    // Past an end, the excess is scaled: start 10, delta 50 and elasticity 0.5 give -40, then -20.
    // Without elastic_ it stops at the end.
    auto follow = [this](double start, double delta, double max) {
      double pos = start - delta;
      if (pos < 0) pos = elastic_ ? pos * elasticity : 0.0;
      if (pos > max) pos = elastic_ ? max + (pos - max) * elasticity : max;
      return pos;
    };
    const double nh = canScrollH() ? follow(startH_, p.x() - touchStart_.x(), maxH_) : hPos_;
    const double nv = canScrollV() ? follow(startV_, p.y() - touchStart_.y(), maxV_) : vPos_;
    applyScroll(nh, nv);
    samples_.push_back({nowMs, p});
    // Old samples are trimmed as they age, but two are kept so that slow event delivery still
    // leaves a pair.
    while (samples_.size() > 2 && samples_.front().timeMs < nowMs - kVelocityWindowMs) {
      samples_.pop_front();
    }
  } else if (touch->phase() == display::TouchPhase::Ended) {
    touchId_ = -1;
    if (!dragging_) return;
    dragging_ = false;
    double vx = 0.0;
    double vy = 0.0;
    // Here one sample is enough, as the lift itself is the second point. A finger that rested
    // before lifting leaves just an old sample at about the same place, so the speed comes out
    // near zero.
    while (samples_.size() > 1 && samples_.front().timeMs < nowMs - kVelocityWindowMs) {
      samples_.pop_front();
    }
    if (!samples_.empty()) {
      const double dt = nowMs - samples_.front().timeMs;
      if (dt > 0) {
        // Negated because the position grows as the finger moves left: 60 units to the left in 100
        // ms gives +0.6.
        vx = -(p.x() - samples_.front().point.x()) / dt;
        vy = -(p.y() - samples_.front().point.y()) / dt;
      }
    }
    throwOrSnap(canScrollH() ? vx : 0.0, canScrollV() ? vy : 0.0);
  }
}

// Chooses how a drag ends. Content beyond an end snaps back and its speed is dropped; otherwise it
// is thrown, or the scroll finishes at once when too slow or already at the end it is heading for.
void Scroller::throwOrSnap(double vx, double vy) {
  const double ch = std::clamp(hPos_, 0.0, maxH_);
  const double cv = std::clamp(vPos_, 0.0, maxV_);
  if (ch != hPos_ || cv != vPos_) {
    animateTo(ch, cv, elasticSnapDuration, false);
    return;
  }
  // The speed is multiplied by decelerationRate each millisecond. The clamp keeps the rate below
  // 1, so the logarithm stays negative and can be divided by.
  const double logRate = std::log(std::clamp(decelerationRate, 0.5, 0.99999));
  double duration = 0.0;
  auto target = [&](double pos, double v, double max) {
    if (std::abs(v) <= kMinimumVelocity) return pos;
    // Time until the speed decays to the minimum. At rate 0.998 and speed 1, ln(0.02) / ln(0.998)
    // is about 1954 ms, and the distance below is (0.02 - 1) / ln(0.998), about 490 units. The cap
    // shortens the time, not the distance.
    const double ms = std::log(kMinimumVelocity / std::abs(v)) / logRate;
    // Both axes share one tween, so the longer of the two times is used.
    duration = std::max(duration, std::min(kMaxThrowDuration, ms / 1000.0));
    const double distance = (std::copysign(kMinimumVelocity, v) - v) / logRate;
    return std::clamp(pos + distance, 0.0, max);
  };
  const double th = target(hPos_, vx, maxH_);
  const double tv = target(vPos_, vy, maxV_);
  if (duration > 0 && (th != hPos_ || tv != vPos_)) {
    animateTo(th, tv, duration, true);
  } else {
    finishScrolling();
  }
}

// Returns whether the notch was used. Vertical scrolling has priority; the wheel moves the content
// sideways only when there is nothing to scroll vertically.
bool Scroller::onMouseWheel(double notches, const QPointF& globalPoint) {
  if (!isEnabled() || notches == 0 || std::isnan(notches)) return false;
  validateIfInvalid();
  const QPointF local = globalToLocal(globalPoint);
  if (local.x() < 0 || local.y() < 0 || local.x() >= actualWidth() || local.y() >= actualHeight()) {
    return false;
  }
  const bool vertical = canScrollV();
  if (!vertical && !canScrollH()) return false;
  const bool continuing = wheelAnimating_ && scrollTween_ && scrollTween_->isRunning();
  const double step = -notches * mouseWheelScrollStep;
  double th = hPos_;
  double tv = vPos_;
  if (vertical) {
    // Quick notches add up from the last target, not from the position reached so far. With a step
    // of 30, a second notch of -1 at position 12 aims for 60 instead of 42.
    tv = std::clamp((continuing ? wheelTargetV_ : vPos_) + step, 0.0, maxV_);
    th = continuing ? wheelTargetH_ : hPos_;
  } else {
    th = std::clamp((continuing ? wheelTargetH_ : hPos_) + step, 0.0, maxH_);
    tv = continuing ? wheelTargetV_ : vPos_;
  }
  wheelTargetH_ = th;
  wheelTargetV_ = tv;
  animateTo(th, tv, mouseWheelScrollDuration, false);
  // Set after animateTo(), whose stopAnimation() call clears the flag.
  wheelAnimating_ = mouseWheelScrollDuration > 0;
  return true;
}

bool Scroller::dispatchMouseWheel(display::Stage& stage, const QPointF& globalPoint,
                                  double notches) {
  const auto hit = stage.hitTest(globalPoint, true);
  // Walks outward from the object under the pointer, so the innermost scroller that can scroll
  // takes the notch. It does so even at its end, and outer scrollers then stay still.
  for (display::DisplayObject* o = hit.get(); o != nullptr; o = o->parentObject()) {
    if (auto* scroller = dynamic_cast<Scroller*>(o)) {
      // Holds the scroller while handlers of its scroll events run, in case one of them releases
      // it.
      auto keep = scroller->weak_from_this().lock();
      if (scroller->onMouseWheel(notches, globalPoint)) return true;
    }
  }
  return false;
}

}  // namespace platform::controls
