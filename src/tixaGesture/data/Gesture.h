#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <vector>

namespace platform::display {
class Touch;
}

namespace tixaGesture::events {
class TixaGestureEvent;
}

namespace tixaGesture::data {

using TouchList = std::vector<std::shared_ptr<platform::display::Touch>>;
using GestureCallback = std::function<void(events::TixaGestureEvent&)>;
// Asked before a recogniser looks at a touch event; false passes the recogniser over.
using ShouldReceiveTouch = std::function<bool(const TouchList&)>;

// One gesture a caller wants on a target: its type, settings and callbacks. Held by
// std::shared_ptr: the recogniser keeps the description it was attached with.
class Gesture {
 public:
  Gesture() = default;
  explicit Gesture(QString gestureType) : type(std::move(gestureType)) {}
  virtual ~Gesture() = default;

  // A gesture type (GestureType), "" until set.
  QString type;
  // Plain settings (GestureConfigKey), read once when the recogniser is attached.
  QVariantMap config;
  // Another gesture of the same manager that must fail before this one may be recognised.
  std::shared_ptr<Gesture> requireGestureToFail;

  GestureCallback recognized;
  GestureCallback possible;
  GestureCallback began;
  GestureCallback changed;
  GestureCallback ended;
  // Stored for callers; no recogniser calls them.
  GestureCallback failed;
  GestureCallback cancelled;
  // The "shouldReceiveTouch" setting. A predicate is no plain value, so it has its own slot
  // instead of living in config.
  ShouldReceiveTouch shouldReceiveTouch;
  // Values callers attach for themselves; nothing here reads them.
  QVariantMap props;

  // Fluent setters; an empty function leaves the callback absent.
  Gesture& onRecognized(GestureCallback fn);
  Gesture& onPossible(GestureCallback fn);
  Gesture& onBegan(GestureCallback fn);
  Gesture& onChanged(GestureCallback fn);
  Gesture& onEnded(GestureCallback fn);
  Gesture& onFailed(GestureCallback fn);
  Gesture& onCancelled(GestureCallback fn);
  Gesture& requireGestureRecognizerToFail(std::shared_ptr<Gesture> gesture);
  Gesture& setConfig(const QString& key, const QVariant& value);
  Gesture& gestureRecognizerShouldReceiveTouch(ShouldReceiveTouch predicate);
  Gesture& prop(const QString& key, const QVariant& value);
};

}  // namespace tixaGesture::data
