// The rope: six points, quadratic pieces between midpoints, settling after a change.

#include <gtest/gtest.h>

#include <cmath>

#include "WireTestKit.h"
#include "experimentalApparatus/utils/DynamicFrameClip.h"

namespace {

using namespace wiretest;

class RopeTest : public WireBench {};

// The rope step as the wire is meant to take it, on a plain copy of the six points.
struct Rope {
  QPointF p[6];
  QPointF s[6];
  void step() {
    for (int i = 1; i <= 4; ++i) {
      const double tx = (p[i - 1].x() + p[i + 1].x()) / 2;
      const double ty = (p[i - 1].y() + p[i + 1].y() + 5) / 2;
      s[i] = (s[i] + (QPointF(tx, ty) - p[i]) / 5) * 0.5;
      p[i] += s[i];
    }
  }
};

void expectNear(QPointF a, QPointF b, const char* what, int i) {
  EXPECT_NEAR(a.x(), b.x(), 1e-9) << what << " " << i;
  EXPECT_NEAR(a.y(), b.y(), 1e-9) << what << " " << i;
}

TEST_F(RopeTest, ANewWireIs190LongNearlyStraightAndAsksForNoSolve) {
  const auto wire = addWire(500, 400);
  EXPECT_EQ(wire->classTypeId, "ELEC_WIRE");
  EXPECT_EQ(wire->category(), "conductor");
  EXPECT_TRUE(wire->isWrie());
  EXPECT_DOUBLE_EQ(wire->Resistance, 0.000001);
  EXPECT_EQ(wire->dragDropPoint(), QPointF(-92, 0));
  EXPECT_EQ(solves(wire.get()), 0);

  // Heads laid out at (0, 0) and (190, 0) with the pivot on the ring; h1 free frame 1, h2 0.
  EXPECT_EQ(QPointF(wire->h1_mc->x(), wire->h1_mc->y()), QPointF(0, 0));
  EXPECT_EQ(QPointF(wire->h2_mc->x(), wire->h2_mc->y()), QPointF(190, 0));
  EXPECT_DOUBLE_EQ(wire->h1_mc->pivotX(), 46);
  EXPECT_DOUBLE_EQ(wire->h1_mc->pivotY(), 34.9);
  EXPECT_EQ(wire->h1_mc->numFrames(), 10);
  EXPECT_EQ(wire->h1_mc->currentFrame(), 1);
  EXPECT_EQ(wire->h2_mc->currentFrame(), 0);
  // The line is below the heads and takes no touches.
  EXPECT_FALSE(wire->getChildAt(0)->touchable());
  EXPECT_EQ(wire->getChildIndex(wire->h1_mc), 1);

  // Two rope steps from rest at the origin, then nothing until something restarts it.
  Rope expected{};
  expected.p[5] = QPointF(190, 0);
  expected.step();
  expected.step();
  const auto points = wire->ropePoints();
  for (int i = 0; i < 6; ++i) expectNear(points[i], expected.p[i], "point", i);
  for (int i = 1; i <= 4; ++i) EXPECT_LT(std::fabs(points[i].y()), 1.0) << i;
  EXPECT_FALSE(wire->isSettling());
  frames(5);
  for (int i = 0; i < 6; ++i) expectNear(wire->ropePoints()[i], expected.p[i], "still", i);
}

TEST_F(RopeTest, LineIsQuadraticPiecesBetweenMidpointsEndingStraight) {
  const auto wire = addWire();
  wire->h2_mc->setPosition(300, 120);
  wire->followLinkObj();
  frames(3);
  const auto p = wire->ropePoints();
  const auto& pieces = wire->linePieces();
  ASSERT_EQ(pieces.size(), 6u);
  for (int i = 1; i <= 5; ++i) {
    const auto& piece = pieces[static_cast<size_t>(i - 1)];
    EXPECT_TRUE(piece.curve) << i;
    expectNear(piece.control, p[i - 1], "control", i);
    expectNear(piece.end, (p[i - 1] + p[i]) / 2, "end", i);
  }
  // The first piece bends towards h1_mc itself, so it comes out straight; then a line to h2_mc.
  expectNear(pieces[0].control, p[0], "first control is h1", 0);
  EXPECT_FALSE(pieces[5].curve);
  expectNear(pieces[5].end, p[5], "closing line ends at h2", 5);
  EXPECT_FALSE(wire->dotsShown());
  EXPECT_EQ(wire->lineTexture(), resources->getTexture(ElecWire::LINE_ATLAS, "ElecWireLineStyle"));
}

TEST_F(RopeTest, SettlingDraws21FramesAfterTheLastRestartThenStops) {
  const auto wire = addWire();
  // A fresh wire has taken two steps from rest at the origin.
  Rope expected{};
  expected.p[5] = QPointF(190, 0);
  expected.step();
  expected.step();

  wire->h2_mc->setPosition(250, 80);
  expected.p[5] = QPointF(250, 80);
  wire->followLinkObj();
  EXPECT_TRUE(wire->isSettling());
  frames(10);
  wire->followLinkObj();  // a restart counts again from 0
  frames(20);
  EXPECT_TRUE(wire->isSettling());
  frames(1);
  EXPECT_FALSE(wire->isSettling());
  for (int i = 0; i < 31; ++i) expected.step();
  for (int i = 0; i < 6; ++i) expectNear(wire->ropePoints()[i], expected.p[i], "after 31", i);
  // Settled and without current: nothing is drawn per frame.
  frames(10);
  for (int i = 0; i < 6; ++i) expectNear(wire->ropePoints()[i], expected.p[i], "idle", i);
}

TEST_F(RopeTest, TheRopeSagsBelowTheStraightLine) {
  const auto wire = addWire();
  wire->h2_mc->setPosition(400, 0);
  for (int i = 0; i < 12; ++i) {
    wire->followLinkObj();
    frames(21);
  }
  const auto p = wire->ropePoints();
  for (int i = 1; i <= 4; ++i) {
    EXPECT_GT(p[i].y(), 1.0) << i;  // y grows downwards
    EXPECT_GT(p[i].x(), p[i - 1].x()) << i;
  }
  // Symmetric heads give a symmetric sag, deepest in the middle.
  EXPECT_NEAR(p[2].y(), p[3].y(), 0.5);
  EXPECT_GT(p[2].y(), p[1].y());
}

TEST_F(RopeTest, OnlyTheHeadsCountInAHitTestOutsideTouchHandling) {
  const auto wire = addWire(300, 300);
  wire->h2_mc->setPosition(400, 0);
  for (int i = 0; i < 3; ++i) {
    wire->followLinkObj();
    frames(21);
  }
  using platform::display::DisplayObject;
  EXPECT_EQ(wire->hitTest({0, 0}, false).get(), static_cast<DisplayObject*>(wire.get()));
  EXPECT_EQ(wire->hitTest({400, 10}, false).get(), static_cast<DisplayObject*>(wire.get()));
  // The middle of the line is no hit, with or without touch handling.
  const QPointF middle = wire->ropePoints()[3];
  EXPECT_EQ(wire->hitTest(middle, false), nullptr);
  EXPECT_EQ(wire->hitTest(middle, true), nullptr);
  // In touch handling the head itself answers.
  EXPECT_EQ(wire->hitTest({0, 0}, true).get(), static_cast<DisplayObject*>(wire->h1_mc.get()));
}

TEST_F(RopeTest, ARedWireIsAWireWithRedPictures) {
  const auto red = addWire<ElecWireRed>();
  EXPECT_EQ(red->className(), "ElecWireRed");
  EXPECT_EQ(red->qualifiedClassName(), "experimentalApparatus.Electricity::ElecWireRed");
  EXPECT_EQ(red->classTypeId, "ELEC_WIRE");
  EXPECT_NE(dynamic_cast<experimentalApparatus::IElecWire*>(red.get()), nullptr);
  EXPECT_EQ(red->lineTexture(),
            resources->getTexture(ElecWire::LINE_ATLAS, "ElecWireLineStyleRed"));
  ElecWire::setShowElecLine(true);
  red->setWorkElec(1);
  frames(1);
  EXPECT_EQ(red->lineTexture(),
            resources->getTexture(ElecWire::LINE_ATLAS, "ElecWireLineStyleRed1"));
}

TEST_F(RopeTest, WorkingTimeCountsFromTheMaking) {
  const auto wire = addWire();
  EXPECT_DOUBLE_EQ(wire->getWorkingTime(), 0);
  clock->advance(250);
  EXPECT_DOUBLE_EQ(wire->getWorkingTime(), 250);
}

}  // namespace
