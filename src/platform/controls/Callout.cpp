/*
 * Places a bubble beside an origin object and keeps it there. The setters store and invalidate,
 * while draw() measures the content, picks a side, positions the callout in stage coordinates and
 * then arranges background, content and arrow inside it. Joining the stage installs a touch
 * listener that may close the callout and a frame listener that repeats the layout once the
 * origin's bounds differ from those draw() last used; leaving the stage removes both.
 */
#include "platform/controls/Callout.h"

#include <algorithm>

#include "platform/display/Canvas.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace platform::controls {

namespace {
const QColor kPanel(0x2e, 0x34, 0x40, 235);

// The enumerator's value is the slot in arrows_, and initialize() casts the other way, so the four
// values must keep counting from zero.
int sideIndex(ArrowPosition side) {
  return static_cast<int>(side);
}
}  // namespace

// With no container and no origin on a stage, the callout is returned without a parent. It is
// added before validation so that draw() can use the real stage size.
std::shared_ptr<Callout> Callout::show(std::shared_ptr<display::DisplayObject> content,
                                       const std::shared_ptr<display::DisplayObject>& origin,
                                       CalloutDirection direction,
                                       std::shared_ptr<display::DisplayObjectContainer> container) {
  auto callout = std::make_shared<Callout>();
  callout->setContent(std::move(content));
  callout->setOrigin(origin);
  callout->setSupportedDirection(direction);
  if (!container && origin) container = origin->stage();
  if (container) container->addChild(callout);
  callout->validate();
  return callout;
}

Callout::Callout() {
  addEventListener(display::Event::ADDED_TO_STAGE, [this](display::Event&) { watchStage(true); });
  addEventListener(display::Event::REMOVED_FROM_STAGE,
                   [this](display::Event&) { watchStage(false); });
}

Callout::~Callout() {
  watchStage(false);
}

void Callout::setContent(std::shared_ptr<display::DisplayObject> content) {
  if (content_ == content) return;
  // Content that has since moved to another parent is left there.
  if (content_ && content_->parentObject() == this) removeChild(content_);
  content_ = std::move(content);
  if (content_) addChild(content_);
  invalidate(InvalidData);
}

void Callout::setOrigin(const std::shared_ptr<display::DisplayObject>& origin) {
  origin_ = origin;
  invalidate(InvalidLayout);
}

void Callout::setSupportedDirection(CalloutDirection value) {
  direction_ = value;
  invalidate(InvalidLayout);
}

void Callout::setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin) {
  if (background_ && background_->parentObject() == this) removeChild(background_);
  background_ = std::move(skin);
  // Index 0 keeps the background beneath the content and the arrow.
  if (background_) addChildAt(background_, 0);
  invalidate(InvalidSkin);
}

void Callout::setArrowSkin(ArrowPosition side, std::shared_ptr<display::DisplayObject> skin) {
  auto& slot = arrows_[sideIndex(side)];
  // Takes the shown arrow down before its slot is overwritten; the next draw() then sees a
  // difference and adds the new one.
  if (slot == shownArrow_ && shownArrow_ && shownArrow_->parentObject() == this) {
    removeChild(shownArrow_);
    shownArrow_.reset();
  }
  slot = std::move(skin);
  invalidate(InvalidSkin);
}

void Callout::setPadding(double value) {
  padding_ = value;
  invalidate(InvalidLayout);
}

// Draws a triangle 2 * arrowSize_ along the side and arrowSize_ deep. That depth is what draw()
// reserves beside the body: at size 20 the Top arrow is 40 by 20 with its tip at (20, 0).
std::shared_ptr<display::DisplayObject> Callout::defaultArrow(ArrowPosition side) const {
  auto c = std::make_shared<display::Canvas>();
  const double s = arrowSize_;
  c->beginFill(kPanel);
  switch (side) {
    case ArrowPosition::Top:  // pointing up
      c->moveTo(0, s);
      c->lineTo(s, 0);
      c->lineTo(2 * s, s);
      break;
    case ArrowPosition::Bottom:
      c->moveTo(0, 0);
      c->lineTo(s, s);
      c->lineTo(2 * s, 0);
      break;
    case ArrowPosition::Left:
      c->moveTo(s, 0);
      c->lineTo(0, s);
      c->lineTo(s, 2 * s);
      break;
    case ArrowPosition::Right:
      c->moveTo(0, 0);
      c->lineTo(s, s);
      c->lineTo(0, 2 * s);
      break;
  }
  c->endFill();
  return c;
}

void Callout::initialize() {
  if (!background_) setBackgroundSkin(std::make_shared<display::Quad>(10, 10, kPanel));
  for (int i = 0; i < 4; ++i) {
    if (!arrows_[i]) arrows_[i] = defaultArrow(static_cast<ArrowPosition>(i));
  }
}

// Old listeners are dropped first, so repeated calls never leave two in place. The stage that
// received the listener is remembered, because removal must go to that same one; an id of 0 means
// none is registered.
void Callout::watchStage(bool on) {
  if (auto stage = watchedStage_.lock(); stage && stageListener_ != 0) {
    stage->removeEventListener(display::Event::TOUCH, stageListener_);
  }
  if (frameListener_ != 0) removeEventListener(display::Event::ENTER_FRAME, frameListener_);
  stageListener_ = 0;
  frameListener_ = 0;
  watchedStage_.reset();
  if (!on) return;
  auto stage = this->stage();
  if (!stage) return;
  // The stage can outlive the callout, so its listener holds only a weak reference, locked for the
  // duration of the call.
  std::weak_ptr<Callout> weakSelf = std::dynamic_pointer_cast<Callout>(weak_from_this().lock());
  stageListener_ = stage->addEventListener(display::Event::TOUCH, [weakSelf](display::Event& e) {
    auto self = weakSelf.lock();
    if (!self || !self->closeOnTouchBeganOutside) return;
    auto& te = static_cast<display::TouchEvent&>(e);
    for (const auto& t : te.getTouches(nullptr, display::TouchPhase::Began)) {
      const auto target = t->target();
      // A touch without a target counts as outside.
      if (!target || !self->contains(target.get())) {
        self->close();
        return;
      }
    }
  });
  watchedStage_ = stage;
  // Follow the origin when it moves.
  frameListener_ = addEventListener(display::Event::ENTER_FRAME, [this](display::Event&) {
    // draw() stores the bounds it used in lastOrigin_, so a resting origin costs one comparison
    // per frame. Once the origin is gone, the callout stays where it was.
    if (auto o = origin_.lock(); o && o->getBounds(nullptr) != lastOrigin_) {
      invalidate(InvalidLayout);
      validate();
    }
  });
}

// The flag stops a "close" listener that calls close() again from recursing. The local reference
// keeps the object alive until the flag is reset, even if the parent held the last one.
void Callout::close(bool dispose) {
  if (closing_) return;
  closing_ = true;
  auto keep = weak_from_this().lock();
  dispatchEventWith(CLOSE);
  removeFromParent(dispose);
  closing_ = false;
}

void Callout::draw() {
  QSizeF contentSize(0, 0);
  if (content_) {
    Control::validateChild(content_.get());
    contentSize = QSizeF(content_->width(), content_->height());
  }
  const double bw = contentSize.width() + 2 * padding_;
  const double bh = contentSize.height() + 2 * padding_;
  const auto origin = origin_.lock();
  display::Stage* stage = stageObject();
  const QRectF o = origin ? origin->getBounds(nullptr) : QRectF();
  lastOrigin_ = o;
  const double sw = stage ? stage->stageWidth() : 2048.0;
  const double sh = stage ? stage->stageHeight() : 1536.0;

  const double below = sh - stagePadding - o.bottom();
  const double above = o.top() - stagePadding;
  const double right = sw - stagePadding - o.right();
  const double left = o.left() - stagePadding;
  CalloutDirection d = direction_;
  // A side fits when it has room for the body plus the arrow. With 290 free below, a body 200 high
  // and an arrow of 20 need 220, so it goes down; with 190 free the next side is tried. An
  // explicit direction skips this test.
  if (d == CalloutDirection::Any) {
    if (below >= bh + arrowSize_) {
      d = CalloutDirection::Down;
    } else if (above >= bh + arrowSize_) {
      d = CalloutDirection::Up;
    } else if (right >= bw + arrowSize_) {
      d = CalloutDirection::Right;
    } else if (left >= bw + arrowSize_) {
      d = CalloutDirection::Left;
    } else {
      const double most = std::max({below, above, right, left});
      // The comparisons are exact because max returns one of these four values; ties go to the
      // earlier side in this chain.
      d = most == below   ? CalloutDirection::Down
          : most == above ? CalloutDirection::Up
          : most == right ? CalloutDirection::Right
                          : CalloutDirection::Left;
    }
  }
  const bool vertical = d == CalloutDirection::Down || d == CalloutDirection::Up;
  arrowPosition_ = d == CalloutDirection::Down    ? ArrowPosition::Top
                   : d == CalloutDirection::Up    ? ArrowPosition::Bottom
                   : d == CalloutDirection::Right ? ArrowPosition::Left
                                                  : ArrowPosition::Right;
  const double w = vertical ? bw : bw + arrowSize_;
  const double h = vertical ? bh + arrowSize_ : bh;
  setSizeInternal(w, h);

  // The callout's place on the stage, kept inside it.
  double gx = 0.0;
  double gy = 0.0;
  if (vertical) {
    // On a stage 1000 wide with padding 10, a callout 300 wide may start between 10 and 690, so an
    // origin centred at 950 gives 690 instead of 800. The inner max keeps the upper limit from
    // falling below the lower one, which std::clamp requires; an oversized callout starts at the
    // padding.
    gx = std::clamp(o.center().x() - w / 2.0, stagePadding,
                    std::max(stagePadding, sw - stagePadding - w));
    gy = d == CalloutDirection::Down ? o.bottom() : o.top() - h;
  } else {
    gy = std::clamp(o.center().y() - h / 2.0, stagePadding,
                    std::max(stagePadding, sh - stagePadding - h));
    gx = d == CalloutDirection::Right ? o.right() : o.left() - w;
  }
  if (auto* parent = parentObject()) {
    // The place was worked out in stage coordinates, but a position is relative to the parent.
    const QPointF p = parent->globalToLocal(QPointF(gx, gy));
    setPosition(p.x(), p.y());
  } else {
    setPosition(gx, gy);
  }

  // An arrow on the left or top comes before the body and pushes it over by the arrow's depth; on
  // the other sides the body starts at 0.
  const double bgX = arrowPosition_ == ArrowPosition::Left ? arrowSize_ : 0.0;
  const double bgY = arrowPosition_ == ArrowPosition::Top ? arrowSize_ : 0.0;
  if (background_) {
    background_->setWidth(bw);
    background_->setHeight(bh);
    background_->setPosition(bgX, bgY);
  }
  if (content_) content_->setPosition(bgX + padding_, bgY + padding_);

  const auto& arrow = arrows_[sideIndex(arrowPosition_)];
  if (shownArrow_ != arrow) {
    if (shownArrow_ && shownArrow_->parentObject() == this) removeChild(shownArrow_);
    shownArrow_ = arrow;
    if (shownArrow_) addChild(shownArrow_);
  }
  if (shownArrow_) {
    const QRectF a = shownArrow_->bounds();
    // The arrow points at the origin's centre, within the straight part of its side.
    if (vertical) {
      const double cx = std::clamp(o.center().x() - gx, padding_ + a.width() / 2.0,
                                   bw - padding_ - a.width() / 2.0);
      const double ay = arrowPosition_ == ArrowPosition::Top ? 0.0 : bh;
      // Moves the arrow by the distance between its present bounds and the wanted ones, so a skin
      // whose drawing does not start at its own origin still lines up. With x 0, left -5, width 40
      // and cx 100, x becomes 85 and the bounds run from 80 to 120.
      shownArrow_->setPosition(shownArrow_->x() + cx - a.width() / 2.0 - a.left(),
                               shownArrow_->y() + ay - a.top());
    } else {
      const double cy = std::clamp(o.center().y() - gy, padding_ + a.height() / 2.0,
                                   bh - padding_ - a.height() / 2.0);
      const double ax = arrowPosition_ == ArrowPosition::Left ? 0.0 : bw;
      shownArrow_->setPosition(shownArrow_->x() + ax - a.left(),
                               shownArrow_->y() + cy - a.height() / 2.0 - a.top());
    }
  }
}

}  // namespace platform::controls
