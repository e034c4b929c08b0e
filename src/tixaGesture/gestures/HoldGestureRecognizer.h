#pragma once

#include <QPointF>
#include <memory>

#include "tixaGesture/gestures/GestureRecognizerPlugin.h"

namespace tixaGesture::gestures {

// Hold: recognised by its timer when a press stays within 10 units of where it began for
// timeThreshold ms (1000 by default). Its check never recognises on a touch event.
class HoldGestureRecognizer : public GestureRecognizerPlugin {
 public:
  static constexpr double MAX_MOVEMENT = 10.0;

  HoldGestureRecognizer();
  ~HoldGestureRecognizer() override;

  bool _onInitGesture(std::shared_ptr<data::Gesture> callback, const QVariantMap& config,
                      const std::shared_ptr<GestureManager>& manager) override;
  bool checkGesture(const TouchList& touches) override;
  void cancelPending() override;

  double threshold() const { return threshold_; }
  bool isArmed() const;

 private:
  void onTimer();

  double threshold_ = 1000.0;
  QPointF press_;
  std::shared_ptr<platform::anim::Timer> timer_;
};

}  // namespace tixaGesture::gestures
