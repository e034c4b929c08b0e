// Pinch and rotate with two fingers on the target; each finger's sample is its own event.
#include <QLineF>
#include <cmath>
#include <numbers>

#include "GestureTestSupport.h"
#include "tixaGesture/utils/GestureType.h"

namespace {

using namespace gesturetest;
using tixaGesture::utils::GestureType;

struct Changed {
  double dx, dy, dScale, rotation;
  QPointF local;
};

class TwoFinger : public GestureFixture {
 protected:
  std::shared_ptr<Gesture> recording(const QString& type) {
    auto g = std::make_shared<Gesture>(type);
    g->onBegan(logAs("began")).onEnded(logAs("ended")).onChanged([this](TixaGestureEvent& e) {
      EXPECT_EQ(e.state, "changed");
      changed.push_back({e.dx, e.dy, e.dScale, e.rotation, e.localLocation});
    });
    return g;
  }
  std::vector<Changed> changed;
};

TEST_F(TwoFinger, PinchStartsNeutralAndReportsIncrementalScale) {
  GestureManager::add(target, GestureVars().onPinch(recording(GestureType::PINCH)));
  down(150, 200, 1);
  EXPECT_TRUE(changed.empty());  // one finger: no pinch
  down(250, 200, 2);
  ASSERT_EQ(changed.size(), 2u);  // from the check and from the update right after it
  for (const auto& c : changed) {
    EXPECT_DOUBLE_EQ(c.dScale, 1.0);
    EXPECT_DOUBLE_EQ(c.dx, 0.0);
    EXPECT_DOUBLE_EQ(c.dy, 0.0);
    EXPECT_EQ(c.local, QPointF(100, 100));  // the midpoint in the target's coordinates
  }
  changed.clear();
  // Twice the distance within one event.
  move(350, 200, 2);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_DOUBLE_EQ(changed[0].dScale, 2.0);
  EXPECT_DOUBLE_EQ(changed[0].dx, 50.0);
  EXPECT_DOUBLE_EQ(changed[0].dy, 0.0);
  EXPECT_EQ(changed[0].local, QPointF(150, 100));

  // The factors multiply to the whole pinch.
  move(120, 180, 1);
  move(300, 260, 2);
  move(160, 210, 1);
  double product = 1.0;
  for (const auto& c : changed) product *= c.dScale;
  EXPECT_NEAR(product, QLineF(160, 210, 300, 260).length() / 100.0, 1e-12);

  up(300, 260, 2);
  EXPECT_EQ(count("ended"), 1);
  const size_t before = changed.size();
  move(170, 220, 1);  // one finger left: nothing more
  EXPECT_EQ(changed.size(), before);
}

double totalRotation(const std::vector<Changed>& changed) {
  double sum = 0.0;
  for (const auto& c : changed) sum += c.rotation;
  return sum;
}

// Positions on a circle around `centre`, measured clockwise on the screen from the right.
QPointF onCircle(QPointF centre, double radius, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0;
  return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
}

TEST_F(TwoFinger, RotateAroundAStillFirstFinger) {
  GestureManager::add(target, GestureVars().onRotation(recording(GestureType::ROTATE)));
  const QPointF pivot(200, 200);
  down(pivot.x(), pivot.y(), 1);
  QPointF p = onCircle(pivot, 60, 0);
  down(p.x(), p.y(), 2);
  EXPECT_EQ(count("began"), 1);
  for (int deg = 10; deg <= 90; deg += 10) {
    p = onCircle(pivot, 60, deg);
    move(p.x(), p.y(), 2);
  }
  ASSERT_EQ(changed.size(), 9u);
  // A quarter turn clockwise on the screen, with the still finger as the pivot.
  EXPECT_NEAR(totalRotation(changed), std::numbers::pi / 2, 1e-9);
  for (const auto& c : changed) {
    EXPECT_NEAR(c.rotation, std::numbers::pi / 18, 1e-9);
    EXPECT_NEAR(c.local.x(), 100, 1e-9);
    EXPECT_NEAR(c.local.y(), 100, 1e-9);
  }
  up(p.x(), p.y(), 2);
  EXPECT_EQ(count("ended"), 1);
}

TEST_F(TwoFinger, RotateWithBothFingersMovingCrossesStraightUpWithoutAJump) {
  GestureManager::add(target, GestureVars().onRotation(recording(GestureType::ROTATE)));
  const QPointF centre(200, 200);
  // Finger 1 starts just right of straight up and turns counter-clockwise across it.
  const double start = -80;
  QPointF a = onCircle(centre, 50, start);
  QPointF b = onCircle(centre, 50, start + 180);
  down(a.x(), a.y(), 1);
  down(b.x(), b.y(), 2);
  for (int step = 1; step <= 6; ++step) {
    a = onCircle(centre, 50, start - 5 * step);
    move(a.x(), a.y(), 1);
    b = onCircle(centre, 50, start + 180 - 5 * step);
    move(b.x(), b.y(), 2);
  }
  ASSERT_FALSE(changed.empty());
  for (const auto& c : changed) EXPECT_LT(std::abs(c.rotation), 0.2);
  // 30 degrees counter-clockwise in all.
  EXPECT_NEAR(totalRotation(changed), -std::numbers::pi / 6, 1e-9);
}

TEST_F(TwoFinger, RotateReportsPivotMovementWhenTheFingersShift) {
  GestureManager::add(target, GestureVars().onRotation(recording(GestureType::ROTATE)));
  down(150, 200, 1);
  down(250, 200, 2);
  move(160, 200, 1);  // finger 2 still: the pivot is finger 2
  move(260, 200, 2);  // finger 1 still now: the pivot is finger 1
  ASSERT_EQ(changed.size(), 2u);
  EXPECT_DOUBLE_EQ(changed[0].dx, 0.0);  // no previous pivot yet
  EXPECT_EQ(changed[0].local, QPointF(150, 100));
  EXPECT_DOUBLE_EQ(changed[1].dx, 160 - 250);
  EXPECT_EQ(changed[1].local, QPointF(60, 100));
  EXPECT_NEAR(totalRotation(changed), 0.0, 1e-12);  // a shift is no turn
}

}  // namespace
