#pragma once

#include <QPointF>
#include <memory>

#include "tixaGesture/gestures/GestureRecognizerPlugin.h"

namespace tixaGesture::gestures {

// Double tap: two releases less than 300 ms apart and less than 80 units apart on each axis.
// Only releases are timed; the timer runs from the first release.
class DoubleTapGestureRecognizer : public GestureRecognizerPlugin {
 public:
  static constexpr double INTERVAL_MS = 300.0;
  static constexpr double MAX_AXIS_DISTANCE = 80.0;

  DoubleTapGestureRecognizer();
  ~DoubleTapGestureRecognizer() override;

  bool _onInitGesture(std::shared_ptr<data::Gesture> callback, const QVariantMap& config,
                      const std::shared_ptr<GestureManager>& manager) override;
  bool checkGesture(const TouchList& touches) override;
  void cancelPending() override;

  unsigned tapCount() const { return count_; }

 private:
  void onTimer();

  unsigned count_ = 0;
  bool valid_ = false;
  QPointF firstRelease_;
  std::shared_ptr<platform::anim::Timer> timer_;
};

}  // namespace tixaGesture::gestures
