#pragma once

#include <QPointF>
#include <memory>

#include "tixaGesture/gestures/GestureRecognizerPlugin.h"

namespace tixaGesture::gestures {

// Tap: recognised on a release while still possible. By default a finger that strays more than
// max_dist outside the target's stage bounds makes it impossible until it comes back; in point
// mode a movement beyond pointDistance from the press fails it for the rest of the touch; with
// longFailed a press held that long is no tap.
class TapGestureRecognizer : public GestureRecognizerPlugin {
 public:
  TapGestureRecognizer();
  ~TapGestureRecognizer() override;

  bool _onInitGesture(std::shared_ptr<data::Gesture> callback, const QVariantMap& config,
                      const std::shared_ptr<GestureManager>& manager) override;
  bool checkGesture(const TouchList& touches) override;
  void cancelPending() override;

  double maxDist() const { return maxDist_; }
  bool pointMode() const { return pointMode_; }
  double longFailed() const { return longFailed_; }
  double pointDistance() const { return pointDistance_; }

 private:
  void onLongPress();
  void stopTimeout();

  double maxDist_ = 80.0;
  bool pointMode_ = false;
  double longFailed_ = 0.0;
  double pointDistance_ = 10.0;
  QPointF press_;
  std::shared_ptr<platform::anim::Timer> timeout_;
};

}  // namespace tixaGesture::gestures
