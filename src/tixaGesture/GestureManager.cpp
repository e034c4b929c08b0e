/*
 * Routes a display object's touch events through an ordered list of recognisers and decides which
 * of them fire. The static add builds a manager, attaches it and records it in the registry; a
 * touch event then runs through handleTouch, pass and fire, while recognisers that decide by timer
 * come in through gestureRecognizerStateChange. Both routes share the node flags r, f and h and
 * the links _f and _o, which hold one gesture back until another has failed. List order is
 * priority: the head is asked first.
 */
#include "tixaGesture/GestureManager.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"
#include "platform/display/Event.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "tixaGesture/gestures/DoubleTapGestureRecognizer.h"
#include "tixaGesture/gestures/GestureRecognizerPlugin.h"
#include "tixaGesture/gestures/HoldGestureRecognizer.h"
#include "tixaGesture/gestures/PanGestureRecognizer.h"
#include "tixaGesture/gestures/PinchGestureRecognizer.h"
#include "tixaGesture/gestures/RotationGestureRecognizer.h"
#include "tixaGesture/gestures/SwipeGestureRecognizer.h"
#include "tixaGesture/gestures/TapGestureRecognizer.h"
#include "tixaGesture/utils/GestureType.h"

namespace tixaGesture {

using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using utils::GestureType;

// One target with its managers in the order added. A new object may be allocated at the address of
// a dead one, so is() accepts a matching key only while the weak pointer is alive.
struct GestureManager::RegistryEntry {
  // Identifies the target only while `target` is alive; never dereferenced.
  const DisplayObject* key = nullptr;
  std::weak_ptr<DisplayObject> target;
  std::vector<std::shared_ptr<GestureManager>> managers;

  bool is(const DisplayObject* object) const { return key == object && !target.expired(); }
};

namespace {

// Each call of the returned function makes a new recogniser, so managers using the table never
// share one.
template <class R>
GestureManager::RecognizerFactory factory() {
  return [] { return std::make_shared<R>(); };
}

}  // namespace

const std::map<QString, GestureManager::RecognizerFactory>& GestureManager::_gesturePlugins() {
  static const std::map<QString, RecognizerFactory> table = {
      {GestureType::TAP, factory<gestures::TapGestureRecognizer>()},
      {GestureType::DOUBLE_TAP, factory<gestures::DoubleTapGestureRecognizer>()},
      {GestureType::HOLD, factory<gestures::HoldGestureRecognizer>()},
      {GestureType::SWIPE, factory<gestures::SwipeGestureRecognizer>()},
      {GestureType::PAN, factory<gestures::PanGestureRecognizer>()},
      {GestureType::PINCH, factory<gestures::PinchGestureRecognizer>()},
      {GestureType::ROTATE, factory<gestures::RotationGestureRecognizer>()},
  };
  return table;
}

std::vector<GestureManager::RegistryEntry>& GestureManager::registry() {
  static std::vector<RegistryEntry> entries;
  return entries;
}

void GestureManager::prune() {
  auto& entries = registry();
  // Managers are collected here and detached after the loop, because detach runs recogniser code
  // that must not meet a half-walked registry.
  std::vector<std::shared_ptr<GestureManager>> gone;
  for (auto it = entries.begin(); it != entries.end();) {
    if (it->target.expired()) {
      for (auto& manager : it->managers) gone.push_back(std::move(manager));
      it = entries.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& manager : gone) manager->detach();
}

std::shared_ptr<GestureManager> GestureManager::add(const DisplayObjectPtr& target,
                                                    const data::GestureVars& vars,
                                                    bool allowSimultaneous) {
  if (!target) return {};
  prune();
  auto manager = std::make_shared<GestureManager>(Key(), target, vars.vars(), allowSimultaneous);
  // Cannot move into the constructor: attach needs shared_from_this and weak_from_this, which work
  // only once make_shared has finished.
  manager->attach();
  auto& entries = registry();
  auto it = std::find_if(entries.begin(), entries.end(),
                         [&](const RegistryEntry& e) { return e.is(target.get()); });
  if (it == entries.end()) {
    entries.push_back({target.get(), target, {}});
    it = entries.end() - 1;
  }
  it->managers.push_back(manager);
  return manager;
}

void GestureManager::removeAll(const DisplayObjectPtr& target) {
  if (!target) return;
  target->removeTouchListeners();
  auto& entries = registry();
  std::vector<std::shared_ptr<GestureManager>> gone;
  auto it = std::find_if(entries.begin(), entries.end(),
                         [&](const RegistryEntry& e) { return e.is(target.get()); });
  if (it != entries.end()) {
    // The entry leaves the registry before its managers are detached, so managersOf no longer
    // finds them while detach runs.
    gone = std::move(it->managers);
    entries.erase(it);
  }
  for (const auto& manager : gone) manager->detach();
  prune();
}

std::vector<std::shared_ptr<GestureManager>> GestureManager::managersOf(
    const DisplayObject* target) {
  prune();
  for (const auto& entry : registry()) {
    if (entry.is(target)) return entry.managers;
  }
  return {};
}

int GestureManager::registeredTargetCount() {
  prune();
  return static_cast<int>(registry().size());
}

GestureManager::GestureManager(Key, const DisplayObjectPtr& target,
                               const data::GestureVars::Object& vars, bool allowSimultaneous)
    : _target(target), _vars(vars), _allowSimultaneous(allowSimultaneous) {}

GestureManager::~GestureManager() {
  if (_attached) detach();
}

std::shared_ptr<platform::display::Touch> GestureManager::getTouch() const {
  return _ts.empty() ? nullptr : _ts.front();
}

GestureManager::NodePtr GestureManager::nodeOf(const QString& type) const {
  const auto it = _ref.find(type);
  return it == _ref.end() ? nullptr : it->second;
}

void GestureManager::attach() {
  attachGestures(_vars);
  linkFailureRequirements();
  const auto target = _target.lock();
  if (!target) return;
  // The listeners hold the manager weakly, so the target does not keep it alive and an event that
  // comes after its end does nothing.
  const std::weak_ptr<GestureManager> weak = weak_from_this();
  _touchListener = target->addTouchListener([weak](TouchEvent& event) {
    if (const auto self = weak.lock()) self->handleTouch(event);
  });
  // A target that leaves the stage must not have a hold or double tap decided for it later.
  _stageListener = target->addEventListener(Event::REMOVED_FROM_STAGE, [weak](Event&) {
    if (const auto self = weak.lock()) self->cancelPending();
  });
}

void GestureManager::attachGestures(const data::GestureVars::Object& vars) {
  const auto& table = _gesturePlugins();
  const auto self = shared_from_this();
  for (const auto& [key, gesture] : vars.gestures) {
    const auto found = table.find(key);
    if (found == table.end() || !gesture) continue;
    auto recognizer = found->second();
    // A recogniser that refuses its set-up gets no node and no entry in _ref.
    if (!recognizer->_onInitGesture(gesture, gesture->config, self)) continue;
    auto node = std::make_shared<core::PropGesture>();
    node->t = recognizer;
    node->c = recognizer->continuous();
    node->n = recognizer->numTouchesRequired();
    node->linked = true;
    // Inserting at the head reverses the order of the walk: gestures visited as A, B, C are listed
    // C, B, A, so C is asked first.
    _nodes.insert(_nodes.begin(), node);
    _ref[recognizer->gestureType()] = node;
  }
}

// Turns requirements into node links. If a tap requires a double tap to fail, the tap's _f points
// to the double tap and the double tap's _o points back to the tap. Runs after attachGestures,
// since both nodes must exist; a requirement on an absent type or on the gesture itself is
// ignored.
void GestureManager::linkFailureRequirements() {
  for (const auto& node : _nodes) {
    const auto& description = node->t->description();
    if (!description || !description->requireGestureToFail) continue;
    const auto required = nodeOf(description->requireGestureToFail->type);
    if (!required || required == node) continue;
    node->_f = required;
    required->_o = node;
    node->t->setRequireGestureRecognizerToFail(true);
    required->t->setRequireGestureRecognizerToFail(true);
  }
}

void GestureManager::add(const data::GestureVars& vars, bool replaceExist) {
  if (replaceExist || !_attached) return;
  attachGestures(vars.vars());
}

bool GestureManager::remove(const QString& type) {
  bool found = false;
  for (auto it = _nodes.begin(); it != _nodes.end();) {
    const NodePtr node = *it;
    if (node->t->gestureType() != type) {
      ++it;
      continue;
    }
    found = true;
    // A walk under way in pass works on a copy of the list and notices the removal only by this
    // flag.
    node->linked = false;
    node->t->cancelPending();
    // A waiter of a removed gesture would otherwise hold for a failure that never comes.
    if (const auto waiter = node->_o.lock()) {
      // Without _f the waiter fires as soon as it is recognised; clearing h drops a recognition it
      // was already holding.
      waiter->_f.reset();
      waiter->h = false;
    }
    if (const auto required = node->_f.lock()) required->_o.reset();
    node->_o.reset();
    node->_f.reset();
    it = _nodes.erase(it);
  }
  return found;
}

void GestureManager::detach() {
  if (!_attached) return;
  // Cleared first, so touches and timer reports arriving from here on return at once, and a second
  // detach does nothing.
  _attached = false;
  cancelPending();
  if (const auto target = _target.lock()) {
    // An id of 0 means the listener was never added, as when the target was already gone in
    // attach.
    if (_touchListener != 0) target->removeEventListener(Event::TOUCH, _touchListener);
    if (_stageListener != 0) target->removeEventListener(Event::REMOVED_FROM_STAGE, _stageListener);
  }
  _touchListener = 0;
  _stageListener = 0;
  _ts.clear();
}

void GestureManager::cancelPending() {
  for (const auto& [type, node] : _ref) {
    node->t->cancelPending();
    node->h = false;
    node->f = false;
    // A discrete mark is dropped so that it cannot swallow a later event; for a continuous gesture
    // r is left to the answer of updateValue in pass.
    if (!node->c) node->r = false;
  }
}

void GestureManager::handleTouch(TouchEvent& event) {
  if (!_attached) return;
  const auto target = _target.lock();
  if (!target) return;
  TouchList touches = event.getTouches(target.get());
  if (touches.empty()) return;
  // A callback may call removeAll, which gives up the registry's hold on this manager; this
  // reference keeps it alive until the function returns.
  const auto keepAlive = shared_from_this();
  // Stored before pass, so callbacks that call getTouches see the event being handled.
  _ts = touches;
  if (touches.front()->phase() == TouchPhase::Began) {
    startGlobalX = touches.front()->globalX();
    startGlobalY = touches.front()->globalY();
  }
  pass(touches);
  if (_attached && _vars.onTouch) {
    const auto onTouch = _vars.onTouch;
    onTouch(touches);
  }
}

void GestureManager::fire(core::PropGesture& node) {
  // Keep the recogniser through its callback, which may remove it.
  const auto recognizer = node.t;
  recognizer->executeGesturRecognizedCallback();
}

void GestureManager::moveToHead(const NodePtr& node) {
  if (!node->linked) return;
  const auto it = std::find(_nodes.begin(), _nodes.end(), node);
  if (it == _nodes.end() || it == _nodes.begin()) return;
  _nodes.erase(it);
  _nodes.insert(_nodes.begin(), node);
}

void GestureManager::pass(const TouchList& touches) {
  if (_nodes.empty()) return;
  const int n = static_cast<int>(touches.size());
  const bool simultaneous = _allowSimultaneous;
  const NodePtr head = _nodes.front();

  // A discrete gesture left at the head by its timer takes the next event away from everyone.
  if (head->r && !head->c) {
    // For example, a hold fired by its timer sets r and moves to the head; the next event only
    // clears r and returns, so a tap behind it never sees that event.
    head->r = false;
    if (!simultaneous) return;
  }
  // A continuous gesture in progress gets every event alone until it ends.
  if (head->r && head->c && !simultaneous) {
    // A false answer ends the gesture, and the next event is decided among all recognisers again;
    // the event that ended it is offered to nobody else.
    head->r = head->t->updateValue(touches);
    return;
  }

  NodePtr winner;
  // Callbacks may change the list; walk a copy and pass over nodes that were unlinked.
  const std::vector<NodePtr> walk = _nodes;
  for (const NodePtr& node : walk) {
    if (!_attached) return;
    if (!node->linked) continue;
    const auto& recognizer = node->t;
    if (const auto& predicate = recognizer->shouldReceiveTouch();
        predicate && !predicate(touches)) {
      continue;
    }
    // n works as an upper limit here: with two touches a node with n 1 is not even asked, while
    // with one touch a node with n 2 is asked and checkGesture decides.
    const bool recognizes = node->n >= n && recognizer->checkGesture(touches);
    const NodePtr waiter = node->_o.lock();
    if (recognizes) {
      // This gesture succeeded, so the one waiting for its failure loses what it held: a
      // recognised double tap discards the held tap.
      if (waiter) waiter->h = false;
      const NodePtr required = node->_f.lock();
      if (required) {
        // The required gesture has just been recognised: this one loses the event.
        if (required->r) {
          if (!required->c) required->r = false;
          continue;
        }
        // Not failed yet: hold the recognition until it does.
        if (!required->f) {
          node->h = true;
          continue;
        }
        // A failure is used up by one recognition; the next one needs a new failure.
        required->f = false;
      }
      fire(*node);
      if (required && waiter) node->r = true;
      if (node->c) {
        node->r = true;
        // The event that started the gesture also gives it its first value.
        recognizer->updateValue(touches);
        if (!simultaneous) winner = node;
      }
      // The first gesture to fire ends the walk, but nodes that were held or lost above used
      // continue, so those behind them still had their chance.
      if (!simultaneous) break;
      continue;
    }
    if (waiter) {
      // Failure matters only to a node with a waiter. If the waiter stood earlier in the list and
      // is already holding, it fires now, within the same event; if it comes later, it finds f set
      // and need not hold.
      node->f = recognizer->failed();
      if (node->f && waiter->h) {
        fire(*waiter);
        if (waiter->c) {
          waiter->t->updateValue(touches);
          waiter->r = true;
        }
        node->f = false;
        waiter->h = false;
        break;
      }
    }
  }
  // The exclusive route at the top of pass looks only at the head, so a continuous winner must
  // stand there to get the following events alone.
  if (winner && _attached) moveToHead(winner);
}

void GestureManager::gestureRecognizerStateChange(const QString& type, bool recognized) {
  if (!_attached) return;
  const NodePtr node = nodeOf(type);
  // nodeOf also returns nodes that remove has unlinked, hence the second test.
  if (!node || !node->linked) return;
  const auto keepAlive = shared_from_this();
  const NodePtr waiter = node->_o.lock();
  if (waiter) {
    if (recognized) {
      fire(*node);
      waiter->h = false;
      node->r = true;
      moveToHead(node);
    } else {
      // If the waiter holds nothing yet, f stays set and lets its next recognition in pass fire at
      // once. If it does hold, as a tap does when the double tap runs out of time, it fires here
      // and f is used up.
      node->f = true;
      if (waiter->h) {
        fire(*waiter);
        if (waiter->c) waiter->r = true;
        node->f = false;
        waiter->h = false;
      }
    }
    return;
  }
  // With no waiter a reported failure concerns nobody and is dropped.
  if (recognized) {
    fire(*node);
    node->r = true;
    moveToHead(node);
  }
}

}  // namespace tixaGesture
