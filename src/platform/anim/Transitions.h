#pragma once

#include <QEasingCurve>
#include <QString>
#include <optional>

namespace platform::anim {

// Easing of a tween. EaseIn/EaseOut/EaseInOut are quadratic.
enum class Transition {
  Linear,
  EaseIn,
  EaseOut,
  EaseInOut,
  EaseInCubic,
  EaseOutCubic,
  EaseInOutCubic,
  EaseInBack,
  EaseOutBack,
  EaseInOutBack,
  EaseInElastic,
  EaseOutElastic,
  EaseInOutElastic,
  EaseOutBounce,
};

// Names and curves of the transitions. Curves start exactly at 0 and end exactly at 1.
class Transitions {
 public:
  static QEasingCurve curve(Transition transition);
  // A back curve with its own overshoot (the default is about 1.70158).
  static QEasingCurve back(Transition transition, double overshoot);

  // "linear", "easeIn", "easeOut", "easeInOut", "easeInCubic", ..., "easeOutBounce".
  static std::optional<Transition> fromName(const QString& name);
  static QString name(Transition transition);

  // The eased value of `ratio` (clamped to 0..1) with the end points pinned to 0 and 1.
  static double apply(const QEasingCurve& curve, double ratio);
  static double apply(Transition transition, double ratio);
};

}  // namespace platform::anim
