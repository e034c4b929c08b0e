#pragma once

#include <QString>
#include <QVariantMap>
#include <memory>

#include "tixaGesture/data/Gesture.h"
#include "tixaGesture/events/TixaGestureEvent.h"

namespace platform::anim {
class Timer;
}

namespace platform::display {
class DisplayObject;
}

namespace tixaGesture {
class GestureManager;
}

namespace tixaGesture::gestures {

// The base of the recognisers. A manager makes one per attached gesture, feeds it every touch
// event of its target through checkGesture and, while a continuous gesture is in progress,
// updateValue, and decides between recognisers.
class GestureRecognizerPlugin : public std::enable_shared_from_this<GestureRecognizerPlugin> {
 public:
  using TouchList = data::TouchList;

  virtual ~GestureRecognizerPlugin();
  GestureRecognizerPlugin(const GestureRecognizerPlugin&) = delete;
  GestureRecognizerPlugin& operator=(const GestureRecognizerPlugin&) = delete;

  // Keeps the description, its config and the manager and makes the reused event; the manager
  // attaches only recognisers that answer true.
  virtual bool _onInitGesture(std::shared_ptr<data::Gesture> callback, const QVariantMap& config,
                              const std::shared_ptr<GestureManager>& manager);
  // Looks at one touch event: true means recognised, or for a continuous gesture begun or still
  // going.
  virtual bool checkGesture(const TouchList& touches);
  // A continuous gesture in progress reports its change; false means it has ended.
  virtual bool updateValue(const TouchList& touches);
  virtual void executeGesturRecognizedCallback();
  // Stops pending timers and forgets a half-seen gesture (the target left the stage, or the
  // recogniser was taken off its manager), so nothing is decided later on its behalf.
  virtual void cancelPending() {}

  const QString& gestureType() const { return _gestureType; }
  bool continuous() const { return _continuous; }
  int numTouchesRequired() const { return _numTouchesRequired; }
  bool failed() const { return _failed; }
  bool isPossible() const { return _possible; }
  bool requireGestureRecognizerToFail() const { return _requireGestureRecognizerToFail; }
  void setRequireGestureRecognizerToFail(bool value) { _requireGestureRecognizerToFail = value; }
  const data::ShouldReceiveTouch& shouldReceiveTouch() const { return _shouldReceiveTouch; }
  const std::shared_ptr<data::Gesture>& description() const { return _callBack; }

 protected:
  GestureRecognizerPlugin(QString gestureType, bool continuous, int numTouchesRequired);

  void gesturePossible(bool value);
  void gestureBegan();
  void gestureEnded();
  // Runs a callback of the description with the reused event in the given state.
  void call(const data::GestureCallback& fn, const QString& state);

  // The manager while it is alive and still attached to its target.
  std::shared_ptr<GestureManager> manager() const;
  std::shared_ptr<platform::display::DisplayObject> target() const;
  // A one-shot timer of `ms` on the main juggler. It is tied to the target, so it never fires
  // once the target is gone or disposed, and it reaches this recogniser only while the
  // recogniser lives and its manager is still attached.
  template <class R>
  std::shared_ptr<platform::anim::Timer> makeTimer(double ms, void (R::*handler)());

  QString _gestureType;
  bool _continuous;
  int _numTouchesRequired;
  bool _failed = false;
  bool _requireGestureRecognizerToFail = false;
  std::weak_ptr<GestureManager> _g;
  QVariantMap _config;
  std::shared_ptr<data::Gesture> _callBack;
  bool _possible = true;
  std::unique_ptr<events::TixaGestureEvent> _result;
  data::ShouldReceiveTouch _shouldReceiveTouch;

 private:
  std::shared_ptr<platform::anim::Timer> newTimer(double ms, std::function<void()> fire);
};

template <class R>
std::shared_ptr<platform::anim::Timer> GestureRecognizerPlugin::makeTimer(double ms,
                                                                          void (R::*handler)()) {
  const std::weak_ptr<GestureRecognizerPlugin> weak = weak_from_this();
  return newTimer(ms, [weak, handler] {
    const auto self = weak.lock();
    if (!self || !self->manager()) return;
    (static_cast<R*>(self.get())->*handler)();
  });
}

}  // namespace tixaGesture::gestures
