/*
 * Checks how position, pivot, scale and rotation combine into an object's matrix, and how points
 * and bounds pass between an object, its parent, the stage and a sibling branch. A table of
 * transforms runs through one test body that maps a point up to the stage and back down again. The
 * remaining tests cover what that chain of parents does not: bounds in another branch, matrices
 * after a change, and setting sizes.
 */
#include <gtest/gtest.h>

#include <QtMath>
#include <memory>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace platform::display;

namespace {

void expectPoint(const QPointF& actual, const QPointF& expected, const char* what) {
  // The tolerance absorbs rounding from sines and cosines, as a quarter turn by M_PI / 2 does not
  // give an exact zero.
  EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << what;
  EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << what;
}

void expectRect(const QRectF& actual, const QRectF& expected, const char* what) {
  EXPECT_NEAR(actual.left(), expected.left(), 1e-9) << what;
  EXPECT_NEAR(actual.top(), expected.top(), 1e-9) << what;
  EXPECT_NEAR(actual.width(), expected.width(), 1e-9) << what;
  EXPECT_NEAR(actual.height(), expected.height(), 1e-9) << what;
}

// One 100 x 50 quad under a parent at (1000, 500) scaled 2, both on the stage.
struct TransformCase {
  const char* name;
  // The table below fills these by position, so their order must match its rows. The rotation is
  // in radians.
  double x, y, pivotX, pivotY, scaleX, scaleY, rotation;
  QPointF local;          // a point of the quad...
  QPointF inParent;       // ...in the parent's coordinates
  QRectF boundsInParent;  // the quad's bounds in the parent's coordinates
};

class Transforms : public ::testing::TestWithParam<TransformCase> {};

TEST_P(Transforms, MapPointsAndBounds) {
  const TransformCase& tc = GetParam();
  auto stage = std::make_shared<Stage>();
  auto parent = std::make_shared<Sprite>();
  parent->setPosition(1000, 500);
  parent->setScale(2);
  stage->addChild(parent);
  auto q = std::make_shared<Quad>(100, 50);
  q->setPosition(tc.x, tc.y);
  q->setPivot(tc.pivotX, tc.pivotY);
  q->setScaleX(tc.scaleX);
  q->setScaleY(tc.scaleY);
  q->setRotation(tc.rotation);
  parent->addChild(q);

  expectPoint(q->transformationMatrix().map(tc.local), tc.inParent, "to parent");
  expectRect(q->bounds(), tc.boundsInParent, "bounds in parent");
  // The parent doubles and then shifts: for "Plain", (15, 25) in the parent becomes (1030, 550) on
  // the stage.
  const QPointF global = q->localToGlobal(tc.local);
  expectPoint(global, QPointF(1000, 500) + 2 * tc.inParent, "to stage");
  expectPoint(q->globalToLocal(global), tc.local, "back");
  const QRectF b = tc.boundsInParent;
  expectRect(q->getBounds(stage.get()),
             QRectF(1000 + 2 * b.x(), 500 + 2 * b.y(), 2 * b.width(), 2 * b.height()), "on stage");
  // In its own space an object has its plain size, whatever its transform.
  expectRect(q->getBounds(q.get()), QRectF(0, 0, 100, 50), "own space");
  // Width and height are those of the bounds in the parent, so "RotateQuarter" reports 50 x 100
  // for a 100 x 50 quad.
  EXPECT_NEAR(q->width(), b.width(), 1e-9);
  EXPECT_NEAR(q->height(), b.height(), 1e-9);
}

// A point has the pivot subtracted, is scaled, then rotated, then moved to the position. In
// "RotateAroundPivot", (0, 0) less (50, 25) is (-50, -25), half a turn makes it (50, 25), and
// adding (300, 300) gives (350, 325). Scaling before rotating is what makes the last row's bounds
// 50 x 200.
const TransformCase kTransformCases[] = {
    {"Plain", 10, 20, 0, 0, 1, 1, 0, {5, 5}, {15, 25}, {10, 20, 100, 50}},
    {"Pivot", 200, 100, 50, 25, 1, 1, 0, {50, 25}, {200, 100}, {150, 75, 100, 50}},
    {"Scale", 0, 0, 0, 0, 2, 0.5, 0, {10, 10}, {20, 5}, {0, 0, 200, 25}},
    {"NegativeScaleX", 100, 0, 0, 0, -1, 1, 0, {10, 0}, {90, 0}, {0, 0, 100, 50}},
    {"NegativeScaleBoth", 0, 0, 0, 0, -1, -2, 0, {10, 10}, {-10, -20}, {-100, -100, 100, 100}},
    {"RotateQuarter", 0, 0, 0, 0, 1, 1, M_PI / 2, {10, 0}, {0, 10}, {-50, 0, 50, 100}},
    {"RotateAroundPivot", 300, 300, 50, 25, 1, 1, M_PI, {0, 0}, {350, 325}, {250, 275, 100, 50}},
    {"PivotScaleRotate", 0, 0, 100, 0, 2, 1, -M_PI / 2, {100, 50}, {50, 0}, {0, 0, 50, 200}},
};

// The row's name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Transforms, ::testing::ValuesIn(kTransformCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Transforms, BoundsInAnotherBranch) {
  auto stage = std::make_shared<Stage>();
  auto left = std::make_shared<Sprite>();
  auto right = std::make_shared<Sprite>();
  left->setPosition(100, 0);
  right->setPosition(0, 100);
  right->setRotation(M_PI / 2);  // right's x axis points down the stage
  stage->addChild(left);
  stage->addChild(right);
  auto q = std::make_shared<Quad>(10, 20);
  left->addChild(q);
  // Stage rect (100, 0)-(110, 20); in right's space: x = stageY - 100, y = 0 - (stageX - 0).
  expectRect(q->getBounds(right.get()), QRectF(-100, -110, 20, 10), "in sibling");
  expectPoint(q->getTransformationMatrix(right.get()).map(QPointF(0, 0)), QPointF(-100, -100),
              "corner");
  // The parent's bounds unite its children.
  auto q2 = std::make_shared<Quad>(5, 5);
  q2->setPosition(-20, 30);
  left->addChild(q2);
  // In left's space the children span x from -20 to 10 and y from 0 to 35; left's own position of
  // 100 moves that to x = 80.
  expectRect(left->bounds(), QRectF(80, 0, 30, 35), "union");
  // An empty container is a point at its origin.
  auto empty = std::make_shared<Sprite>();
  empty->setPosition(7, 9);
  left->addChild(empty);
  expectRect(empty->getBounds(stage.get()), QRectF(107, 9, 0, 0), "empty");
}

TEST(Transforms, MatrixFollowsChanges) {
  auto q = std::make_shared<Quad>(10, 10);
  const QTransform before = q->transformationMatrix();
  q->setX(5);
  // The matrix was already read once above, so one kept from that read without being renewed would
  // fail here.
  EXPECT_NE(q->transformationMatrix(), before);
  EXPECT_DOUBLE_EQ(q->transformationMatrix().dx(), 5);
  q->setRotation(M_PI / 2);
  // With x = 5 and a quarter turn, (5, 3) less the position is (0, 3), and turning it back gives
  // (3, 0).
  EXPECT_NEAR(q->inverseTransformationMatrix().map(QPointF(5, 3)).x(), 3, 1e-12);
  q->setRotation(3 * M_PI);  // kept within [-pi, pi]
  // Three half turns wrap to either pi or -pi, which are the same angle, so only the size is
  // compared.
  EXPECT_NEAR(std::abs(q->rotation()), M_PI, 1e-12);
  q->setScale(0);  // collapsed: nothing maps back into it
  EXPECT_EQ(q->hitTest(q->inverseTransformationMatrix().map(QPointF(5, 0))), nullptr);
}

TEST(Transforms, WidthSetterScalesEvenWhenRotated) {
  auto q = std::make_shared<Quad>(100, 50);
  q->setWidth(300);
  EXPECT_NEAR(q->scaleX(), 3, 1e-12);
  // The scale has to come from the unscaled width: 300 / 100 is 3 again, where multiplying onto
  // the current scale would give 9.
  q->setWidth(300);  // not compounded
  EXPECT_NEAR(q->scaleX(), 3, 1e-12);
  q->setHeight(25);
  EXPECT_NEAR(q->scaleY(), 0.5, 1e-12);
}

}  // namespace
