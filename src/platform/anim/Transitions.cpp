/*
 * Maps each transition to its name and Qt easing curve through one constant table, which the
 * lookups in both directions scan from the front. curve builds a fresh QEasingCurve from the
 * matching row. apply evaluates a curve at a time ratio and fixes the result at both ends.
 */
#include "platform/anim/Transitions.h"

#include <array>

namespace platform::anim {

namespace {

struct TransitionInfo {
  Transition transition;
  const char* name;
  QEasingCurve::Type type;
};

// A new enumerator needs a row here and a larger array size; without a row, info treats it as
// linear.
constexpr std::array<TransitionInfo, 14> kTransitions{{
    {Transition::Linear, "linear", QEasingCurve::Linear},
    {Transition::EaseIn, "easeIn", QEasingCurve::InQuad},
    {Transition::EaseOut, "easeOut", QEasingCurve::OutQuad},
    {Transition::EaseInOut, "easeInOut", QEasingCurve::InOutQuad},
    {Transition::EaseInCubic, "easeInCubic", QEasingCurve::InCubic},
    {Transition::EaseOutCubic, "easeOutCubic", QEasingCurve::OutCubic},
    {Transition::EaseInOutCubic, "easeInOutCubic", QEasingCurve::InOutCubic},
    {Transition::EaseInBack, "easeInBack", QEasingCurve::InBack},
    {Transition::EaseOutBack, "easeOutBack", QEasingCurve::OutBack},
    {Transition::EaseInOutBack, "easeInOutBack", QEasingCurve::InOutBack},
    {Transition::EaseInElastic, "easeInElastic", QEasingCurve::InElastic},
    {Transition::EaseOutElastic, "easeOutElastic", QEasingCurve::OutElastic},
    {Transition::EaseInOutElastic, "easeInOutElastic", QEasingCurve::InOutElastic},
    {Transition::EaseOutBounce, "easeOutBounce", QEasingCurve::OutBounce},
}};

const TransitionInfo& info(Transition transition) {
  for (const auto& entry : kTransitions) {
    if (entry.transition == transition) {
      return entry;
    }
  }
  return kTransitions.front();
}

}  // namespace

QEasingCurve Transitions::curve(Transition transition) {
  return QEasingCurve(info(transition).type);
}

QEasingCurve Transitions::back(Transition transition, double overshoot) {
  QEasingCurve result = curve(transition);
  result.setOvershoot(overshoot);
  return result;
}

// Matching is exact and case-sensitive, so "easein" gives nullopt rather than EaseIn.
std::optional<Transition> Transitions::fromName(const QString& name) {
  for (const auto& entry : kTransitions) {
    if (name == QLatin1String(entry.name)) {
      return entry.transition;
    }
  }
  return std::nullopt;
}

QString Transitions::name(Transition transition) {
  return QString::fromLatin1(info(transition).name);
}

// The negated test also sends a NaN ratio to 0. Between the ends the result may leave 0..1, as
// back and elastic curves overshoot.
double Transitions::apply(const QEasingCurve& curve, double ratio) {
  // Pinned so a finished tween lands exactly on its end value, whatever the curve's rounding.
  if (!(ratio > 0.0)) {
    return 0.0;
  }
  if (ratio >= 1.0) {
    return 1.0;
  }
  return curve.valueForProgress(ratio);
}

// Builds the curve anew on each call; Tween keeps its own curve and uses the other overload.
double Transitions::apply(Transition transition, double ratio) {
  return apply(curve(transition), ratio);
}

}  // namespace platform::anim
