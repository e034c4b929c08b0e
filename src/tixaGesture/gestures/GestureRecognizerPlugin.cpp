/*
 * Supplies what recognisers share: initialisation, callback delivery and timers. Derived classes
 * judge the touches and report through the helpers here, which end in call, where the single
 * reused event gets its state before it is handed out. The manager is held weakly and looked up at
 * each use, so a recogniser does not keep it alive. _onInitGesture has to come first: until it has
 * made the event, call does nothing.
 */
#include "tixaGesture/gestures/GestureRecognizerPlugin.h"

#include "platform/anim/Timer.h"
#include "platform/display/DisplayObject.h"
#include "tixaGesture/GestureManager.h"
#include "tixaGesture/utils/GestureState.h"

namespace tixaGesture::gestures {

using utils::GestureState;

GestureRecognizerPlugin::GestureRecognizerPlugin(QString gestureType, bool continuous,
                                                 int numTouchesRequired)
    : _gestureType(std::move(gestureType)),
      _continuous(continuous),
      _numTouchesRequired(numTouchesRequired) {}

GestureRecognizerPlugin::~GestureRecognizerPlugin() = default;

bool GestureRecognizerPlugin::_onInitGesture(std::shared_ptr<data::Gesture> callback,
                                             const QVariantMap& config,
                                             const std::shared_ptr<GestureManager>& manager) {
  _callBack = std::move(callback);
  _config = config;
  _g = manager;
  // A description without its own filter leaves the current one in place.
  if (_callBack && _callBack->shouldReceiveTouch)
    _shouldReceiveTouch = _callBack->shouldReceiveTouch;
  _result = std::make_unique<events::TixaGestureEvent>(manager);
  return true;
}

bool GestureRecognizerPlugin::checkGesture(const TouchList&) {
  return false;
}

// By default a continuous gesture stays in progress; a derived class overrides this to report
// changes and to end.
bool GestureRecognizerPlugin::updateValue(const TouchList&) {
  return true;
}

void GestureRecognizerPlugin::executeGesturRecognizedCallback() {
  if (_callBack) call(_callBack->recognized, GestureState::RECOGNIZED);
}

void GestureRecognizerPlugin::gesturePossible(bool value) {
  // Stored before the callback test, so isPossible() is right even when nobody listens.
  _possible = value;
  if (_callBack && _callBack->possible && _result) {
    _result->possible = value;
    call(_callBack->possible, GestureState::POSSIBLE);
  }
}

void GestureRecognizerPlugin::gestureBegan() {
  if (_callBack) call(_callBack->began, GestureState::BEGAN);
}

void GestureRecognizerPlugin::gestureEnded() {
  if (_callBack) call(_callBack->ended, GestureState::ENDED);
}

// An empty callback is skipped, so descriptions may leave any of them out. The recogniser must be
// owned by a shared_ptr, or shared_from_this throws std::bad_weak_ptr.
void GestureRecognizerPlugin::call(const data::GestureCallback& fn, const QString& state) {
  if (!fn || !_result) return;
  _result->state = state;
  // The callback may drop the description or this recogniser's manager; keep both for the call.
  const auto keepSelf = shared_from_this();
  const auto keepDescription = _callBack;
  // fn refers to a field of the description, which the callback could reassign while it runs; the
  // copy keeps the running function alive.
  const data::GestureCallback keepFn = fn;
  keepFn(*_result);
}

std::shared_ptr<GestureManager> GestureRecognizerPlugin::manager() const {
  auto manager = _g.lock();
  // A detached manager counts as none, which is how makeTimer drops a timer that fires after
  // detachment.
  if (!manager || !manager->isAttached()) return {};
  return manager;
}

// Unlike manager(), this asks only that the manager is alive, not that it is attached.
std::shared_ptr<platform::display::DisplayObject> GestureRecognizerPlugin::target() const {
  const auto manager = _g.lock();
  return manager ? manager->target() : nullptr;
}

std::shared_ptr<platform::anim::Timer> GestureRecognizerPlugin::newTimer(
    double ms, std::function<void()> fire) {
  // Without a target the timer gets an owner that has already expired, so it never runs.
  const auto owner = target();
  // The temporary shared_ptr is destroyed at the end of this statement, which is what leaves the
  // owner expired.
  platform::anim::Owner tie =
      owner ? owner->asOwner() : platform::anim::Owner(std::make_shared<const int>(0));
  auto timer = std::make_shared<platform::anim::Timer>(std::move(tie), ms, 1);
  timer->onTimer(std::move(fire));
  return timer;
}

}  // namespace tixaGesture::gestures
