/*
 * Moves a ring of display items under a finger and then tweens the current one to the window's
 * centre. Touches on the surface reach touched, which shifts the current item by the finger's
 * step, may hand over to a neighbour and lines up the items on both sides. The end of a touch goes
 * to buttonTriggered, which starts the snap; each tween update lines up the neighbours again. A
 * new touch stops a running snap, so finger and tween do not both move the item.
 */
#include "physics/view/property/LoopDrag.h"

#include <cmath>

#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace physics::view::property {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

LoopDrag::LoopDrag(std::shared_ptr<platform::display::DisplayObject> surface, Item current,
                   std::vector<Item> items, double gap, CompleteFunction complete,
                   UpdateFunction update)
    : surface_(surface),
      items_(std::move(items)),
      current_(std::move(current)),
      gap_(gap),
      complete_(std::move(complete)),
      update_(std::move(update)) {
  // An item outside the ring has index -1, from which front and back would pick arbitrary
  // neighbours, so the first item takes its place. With an empty ring the item passed in is kept.
  if (indexOf(current_) < 0 && !items_.empty()) current_ = items_.front();
  startDrag();
}

LoopDrag::~LoopDrag() {
  stopDrag();
  stopSnap();
}

int LoopDrag::indexOf(const Item& item) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i] == item) return int(i);
  }
  return -1;
}

// Needs a non-empty ring, since n is the divisor. In a ring of five, index 4 gives (4 + 1) % 5 =
// 0.
const LoopDrag::Item& LoopDrag::front(const Item& item) const {
  const int n = int(items_.size());
  return items_[std::size_t((indexOf(item) + 1) % n)];
}

const LoopDrag::Item& LoopDrag::back(const Item& item) const {
  const int n = int(items_.size());
  // Adding n keeps the dividend from going negative, as % keeps the sign in C++: index 0 of five
  // gives (0 - 1 + 5) % 5 = 4.
  return items_[std::size_t((indexOf(item) - 1 + n) % n)];
}

double LoopDrag::centreX() const {
  const auto surface = surface_.lock();
  return surface ? surface->width() / 2 : 0.0;
}

bool LoopDrag::isSnapping() const {
  return tween_ && tween_->isRunning();
}

void LoopDrag::placeNeighbours(bool backLast) {
  if (!current_ || items_.size() < 2) return;
  const Item& b = back(current_);
  const Item& f = front(current_);
  const auto placeBack = [&] { b->setX(current_->x() - b->width() - gap_); };
  const auto placeFront = [&] { f->setX(current_->x() + current_->width() + gap_); };
  if (backLast) {
    placeFront();
    placeBack();
  } else {
    placeBack();
    placeFront();
  }
}

void LoopDrag::stopSnap() {
  if (tween_) tween_->stop();
}

void LoopDrag::startDrag() {
  // Drops an earlier listener first, so calling startDrag twice does not handle each touch twice.
  stopDrag();
  const auto surface = surface_.lock();
  if (!surface) return;
  const std::weak_ptr<const int> alive = lifeToken_;
  listener_ = surface->addTouchListener([this, alive](TouchEvent& event) {
    if (!alive.expired()) touched(event);
  });
}

void LoopDrag::stopDrag() {
  touching_ = false;
  if (!listener_) return;
  if (const auto surface = surface_.lock()) {
    surface->removeEventListener(platform::display::Event::TOUCH, listener_);
  }
  listener_ = 0;
}

void LoopDrag::touched(TouchEvent& event) {
  const auto surface = surface_.lock();
  if (!surface || !current_) return;
  const auto touch = event.getTouch(surface.get());
  if (!touch) return;
  const QPointF p = touch->getLocation(*surface);
  switch (touch->phase()) {
    case TouchPhase::Began:
      start_ = last_ = p;
      touching_ = true;
      stopSnap();
      break;
    case TouchPhase::Moved: {
      if (!touching_) return;
      // Measured from where the touch began, not from the last point. last_ stays put inside the
      // zone, so the first step beyond it covers the whole distance: moves to 3 and then 6 give
      // one step of 6.
      if (std::abs(p.x() - start_.x()) < DEAD_ZONE) return;
      const double step = p.x() - last_.x();
      const double centre = current_->x() + current_->width() / 2;
      if (step > 0) {
        // The swap comes before the shift, so the new current item takes this step. With the
        // centre at 200, an item 100 wide at x 175 has its centre at 225; 25 reaches 22, so the
        // back neighbour takes over from its place on the left.
        if (centre - centreX() >= SWAP_DISTANCE) current_ = back(current_);
      } else if (centreX() - centre >= SWAP_DISTANCE) {
        current_ = front(current_);
      }
      current_->setX(current_->x() + step);
      placeNeighbours(step > 0);
      last_ = p;
      break;
    }
    case TouchPhase::Ended:
      if (!touching_) return;
      touching_ = false;
      buttonTriggered(QString());
      break;
    default:
      break;
  }
}

void LoopDrag::buttonTriggered(const QString& direction) {
  if (!current_ || items_.empty()) return;
  const Item previous = current_;
  if (direction == LEFT) {
    current_ = front(previous);
    // Moves the incoming item only if it is not already on the right side, for example after the
    // ring has wrapped round.
    if (current_->x() <= previous->x()) current_->setX(previous->x() + previous->width() + gap_);
  } else if (direction == RIGHT) {
    current_ = back(previous);
    if (current_->x() >= previous->x()) current_->setX(previous->x() - current_->width() - gap_);
  }
  const auto surface = surface_.lock();
  if (tween_) {
    tween_->stop();
    // Items beyond the neighbours wait just outside the window, on the side they come from.
    const int n = int(items_.size());
    const int at = indexOf(current_);
    // Five items are the least for which the two outer ones differ: in a ring of four, two ahead
    // and two behind are the same item.
    if (n > 4) {
      const Item& after = items_[std::size_t((at + 2) % n)];
      const Item& before = items_[std::size_t((at - 2 + n) % n)];
      after->setX(surface ? surface->width() : 0.0);
      before->setX((surface ? surface->x() : 0.0) - before->width());
    }
  }
  const double target = centreX() - current_->width() / 2;
  // Taken once before the tween moves anything, so the side that wins in a ring of two stays the
  // same for the whole snap.
  const bool fromRight = current_->x() > target;
  const std::weak_ptr<const int> alive = lifeToken_;
  const std::weak_ptr<platform::display::DisplayObject> item = current_;
  tween_ = platform::anim::Juggler::main().tween(
      lifeToken_, SNAP_SECONDS,
      [item] {
        const auto i = item.lock();
        return i ? i->x() : 0.0;
      },
      [item](double x) {
        if (const auto i = item.lock()) i->setX(x);
      },
      target);
  tween_->setTransition(platform::anim::Transition::EaseOut);
  // A plain pointer, because a shared one held in the tween's own callback would keep the tween
  // alive through itself.
  platform::anim::Tween* raw = tween_.get();
  tween_->onUpdate([this, alive, raw, fromRight] {
    if (alive.expired()) return;
    placeNeighbours(fromRight);
    if (update_) update_(current_, raw->progress());
  });
  tween_->onComplete([this, alive] {
    if (alive.expired()) return;
    if (complete_) complete_(current_);
  });
}

}  // namespace physics::view::property
