/*
 * Runs a small state machine per finger and delivers the resulting events up the display tree. The
 * four sample methods feed process, which drops or rewrites samples that do not fit the finger's
 * state, updates the Touch, then dispatches. touches_ holds the live fingers and taps_ the recent
 * releases used for counting multi-taps. State is fully updated before handlers run, and a
 * finished touch is removed only afterwards, so handlers still find it in the event.
 * dispatchStationary relies on the updated_ flags that process sets.
 */
#include "platform/display/TouchProcessor.h"

#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

#include "platform/anim/Clock.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace platform::display {

TouchProcessor::TouchProcessor(Stage& stage) : stage_(stage) {}

double TouchProcessor::now() {
  // The clock gives milliseconds; touch times and multiTapTime are in seconds, so 1500 becomes
  // 1.5.
  return static_cast<double>(anim::Clock::current().nowMs()) / 1000.0;
}

std::shared_ptr<Touch> TouchProcessor::touch(int id) const {
  for (const auto& t : touches_) {
    if (t->id() == id) return t;
  }
  return {};
}

std::shared_ptr<DisplayObject> TouchProcessor::hitTest(const QPointF& p) {
  return stage_.hitTest(p, true);
}

void TouchProcessor::began(int id, const QPointF& p) {
  process(id, TouchPhase::Began, p);
}
void TouchProcessor::moved(int id, const QPointF& p) {
  process(id, TouchPhase::Moved, p);
}
void TouchProcessor::ended(int id, const QPointF& p) {
  process(id, TouchPhase::Ended, p);
}
void TouchProcessor::hover(int id, const QPointF& p) {
  process(id, TouchPhase::Hover, p);
}

void TouchProcessor::process(int id, TouchPhase phase, const QPointF& sample) {
  std::shared_ptr<Touch> current = touch(id);
  // A known touch is either hovering or pressed; an unknown id counts as not pressed.
  const bool pressed = current && current->phase_ != TouchPhase::Hover;

  QPointF p = sample;
  // A position that is no finite number moves nothing; a finger lifted there ends where it
  // last stood, so it does not stay pressed.
  if (!std::isfinite(p.x()) || !std::isfinite(p.y())) {
    if (phase != TouchPhase::Ended || !pressed) return;
    p = current->global_;
  }

  // Samples that make no sense for the touch's state are dropped (a move without a press, a
  // hover while pressed); a second press of a pressed finger is a move.
  if (phase == TouchPhase::Began && pressed) phase = TouchPhase::Moved;
  if ((phase == TouchPhase::Moved || phase == TouchPhase::Ended) && !pressed) return;
  if (phase == TouchPhase::Hover && pressed) return;

  const double t = now();
  // Fingers that are not part of this sample stand still within it.
  for (auto& other : touches_) {
    // Hovering touches keep their phase, since stationary would make them count as pressed.
    if (other->id_ != id &&
        (other->phase_ == TouchPhase::Began || other->phase_ == TouchPhase::Moved)) {
      other->phase_ = TouchPhase::Stationary;
      // A finger that stands still has no movement within this sample.
      other->previous_ = other->global_;
    }
  }

  Chain previousChain;
  bool notifyPrevious = false;
  if (!current) {
    current = std::make_shared<Touch>(id);
    // Sets the position before the switch, so that a first hover copies it into previous_ and
    // reports no movement.
    current->global_ = p;
    touches_.push_back(current);
  }
  Touch& touch = *current;
  switch (phase) {
    case TouchPhase::Began: {
      // A pressed mouse was usually hovering before, so its hover chain is saved before setTarget
      // overwrites it.
      previousChain = touch.chain_;
      touch.phase_ = TouchPhase::Began;
      touch.previous_ = p;
      touch.global_ = p;
      // Ages are measured from the release of the earlier tap to this press, not from press to
      // press.
      taps_.erase(std::remove_if(taps_.begin(), taps_.end(),
                                 [&](const Tap& tap) { return t - tap.time > multiTapTime; }),
                  taps_.end());
      touch.tapCount_ = 1;
      for (auto it = taps_.begin(); it != taps_.end(); ++it) {
        // The matching record is used up and its count carried on. A tap released at (100, 100)
        // followed 0.2 s later by a press at (110, 100) is 10 units away, so under the default
        // limits its count goes from 1 to 2.
        if (std::hypot(it->position.x() - p.x(), it->position.y() - p.y()) <= multiTapDistance) {
          touch.tapCount_ = it->count + 1;
          taps_.erase(it);
          break;
        }
      }
      touch.setTarget(hitTest(p));
      // A dead former target also differs from the new one, so its surviving ancestors are still
      // told.
      notifyPrevious = !previousChain.empty() &&
                       (touch.chain_.empty() || previousChain.front().lock() != touch.target());
      break;
    }
    case TouchPhase::Moved:
    case TouchPhase::Ended:
      touch.phase_ = phase;
      // No hit test here: a dragged finger keeps its target even when it leaves that object's
      // bounds.
      touch.previous_ = touch.global_;
      touch.global_ = p;
      break;
    case TouchPhase::Hover: {
      previousChain = touch.chain_;
      touch.phase_ = TouchPhase::Hover;
      touch.previous_ = touch.global_;
      touch.global_ = p;
      // The new chain is in place before the old one is notified, so an object the pointer has
      // left finds no touch on itself and can drop its hover state.
      touch.setTarget(hitTest(p));
      const auto before = previousChain.empty() ? nullptr : previousChain.front().lock();
      notifyPrevious = before != nullptr && before != touch.target();
      break;
    }
    case TouchPhase::Stationary:
      break;
  }
  touch.timestamp_ = t;
  // Keeps the next dispatchStationary call from reporting this touch as still.
  touch.updated_ = true;

  // The event copies the list of touches, so a handler that triggers further samples does not
  // disturb it.
  TouchEvent event(touches_, t);
  std::vector<const DisplayObject*> visited;
  // The former chain goes first. The shared visited list keeps common ancestors from receiving the
  // event twice.
  if (notifyPrevious) dispatch(event, previousChain, visited);
  dispatch(event, touch.chain_, visited);

  if (phase == TouchPhase::Ended) {
    // The release is stored with its count, so a third quick tap continues from 2 to 3.
    taps_.push_back({touch.global_, t, touch.tapCount_});
    // Removal goes by pointer, not by index, because handlers may have changed the list during the
    // dispatch.
    touches_.erase(std::remove(touches_.begin(), touches_.end(), current), touches_.end());
  }
}

void TouchProcessor::hoverLeft(int id) {
  std::shared_ptr<Touch> current = touch(id);
  if (!current || current->phase_ != TouchPhase::Hover) return;
  const Chain previousChain = current->chain_;
  // Clearing the target first makes isTouching false for the objects about to be notified, which
  // is how they learn that the pointer is gone; the phase stays hover.
  current->setTarget(nullptr);
  current->timestamp_ = now();
  TouchEvent event(touches_, current->timestamp_);
  std::vector<const DisplayObject*> visited;
  dispatch(event, previousChain, visited);
  touches_.erase(std::remove(touches_.begin(), touches_.end(), current), touches_.end());
}

void TouchProcessor::cancelAll() {
  // Ids and positions are copied first because ended removes entries from touches_. A finger that
  // a handler has ended meanwhile is dropped by process as not pressed.
  std::vector<std::pair<int, QPointF>> pressed;
  for (const auto& t : touches_) {
    if (t->phase_ != TouchPhase::Hover) pressed.emplace_back(t->id_, t->global_);
  }
  for (const auto& [id, p] : pressed) ended(id, p);
}

void TouchProcessor::dispatchStationary() {
  std::vector<std::shared_ptr<Touch>> still;
  for (const auto& t : touches_) {
    // A touch changed since the last call is skipped once: its flag is cleared below, and it is
    // reported on the following call if it stays still. An ended touch is in the list only while
    // its own event is being dispatched.
    if (!t->updated_ && t->phase_ != TouchPhase::Hover && t->phase_ != TouchPhase::Ended) {
      t->phase_ = TouchPhase::Stationary;
      t->previous_ = t->global_;
      still.push_back(t);
    }
  }
  for (const auto& t : touches_) t->updated_ = false;
  if (still.empty()) return;
  TouchEvent event(touches_, now());
  std::vector<const DisplayObject*> visited;
  for (const auto& t : still) {
    // A copy of the chain, and the separate still list, keep this loop valid if handlers change
    // the touches.
    const Chain chain = t->chain_;
    dispatch(event, chain, visited);
  }
}

void TouchProcessor::dispatch(TouchEvent& event, const Chain& chain,
                              std::vector<const DisplayObject*>& visited) {
  // Strong references for the whole walk: handlers may remove or release these objects.
  QVarLengthArray<std::shared_ptr<DisplayObject>, 16> live;
  for (const auto& weak : chain) {
    if (auto object = weak.lock()) live.push_back(std::move(object));
  }
  if (live.isEmpty()) return;
  // The target is the nearest object still alive, which may be an ancestor of the one originally
  // hit. The stop flags are reset because one event may walk several chains.
  event.target_ = live.front().get();
  event.stopsPropagation_ = false;
  event.stopsImmediatePropagation_ = false;
  for (const auto& object : live) {
    // Skipping a visited object does not end the walk, so its unvisited ancestors are still
    // reached.
    if (std::find(visited.begin(), visited.end(), object.get()) != visited.end()) continue;
    visited.push_back(object.get());
    // Stopping ends this chain only. Ancestors not reached are not marked visited, so a later
    // chain can still deliver to them.
    if (static_cast<EventDispatcher&>(*object).invokeEvent(event)) break;
  }
}

}  // namespace platform::display
