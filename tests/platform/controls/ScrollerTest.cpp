#include <gtest/gtest.h>

#include <set>

#include "ControlsTestSupport.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/Event.h"

using namespace platform::controls;
using namespace platform::display;
using controlstest::quad;

namespace {

// A 400 x 300 scroll container at (100, 100) over content 400 x 1300 (max position 1000).
class ScrollFixture : public ::testing::Test, public controlstest::StageFixture {
 protected:
  // Before the members the handlers write to go away.
  void TearDown() override { stage->removeChildren(); }
  void SetUp() override {
    scroller = std::make_shared<ScrollContainer>();
    scroller->setSize(400, 300);
    scroller->setPosition(100, 100);
    scroller->setHorizontalScrollPolicy(ScrollPolicy::Off);
    scroller->setInteractionMode(ScrollInteractionMode::TouchAndScrollBars);
    scroller->addContent(quad(400, 1300, Qt::white));
    stage->addChild(scroller);
    scroller->addEventListener(Scroller::SCROLL_COMPLETE, [this](Event&) { ++completes; });
    scroller->validate();
  }
  std::shared_ptr<ScrollContainer> scroller;
  int completes = 0;
};

TEST_F(ScrollFixture, PositionsClampToTheRange) {
  EXPECT_DOUBLE_EQ(scroller->maxVerticalScrollPosition(), 1000);
  EXPECT_DOUBLE_EQ(scroller->maxHorizontalScrollPosition(), 0);
  struct Case {
    double set;
    double expected;
  };
  for (const Case c :
       {Case{-50, 0}, Case{0, 0}, Case{420, 420}, Case{1000, 1000}, Case{5000, 1000}}) {
    scroller->setVerticalScrollPosition(c.set);
    EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), c.expected) << c.set;
  }
  scroller->setHorizontalScrollPosition(30);
  EXPECT_DOUBLE_EQ(scroller->horizontalScrollPosition(), 0);
  // Content that shrinks pulls the position back in range (a plain object's change is told
  // with invalidate(); controls tell by themselves).
  scroller->setVerticalScrollPosition(1000);
  scroller->contentAt(0)->setHeight(500);
  scroller->invalidate();
  scroller->validate();
  EXPECT_DOUBLE_EQ(scroller->maxVerticalScrollPosition(), 200);
  EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), 200);
}

TEST_F(ScrollFixture, OneWheelNotchScrolls88UnitsOverHalfASecond) {
  EXPECT_TRUE(scroller->onMouseWheel(-1, QPointF(200, 200)));
  EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), 0);
  advance(0.25);
  const double halfway = scroller->verticalScrollPosition();
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 88);
  advance(0.25);
  EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), 88);
  EXPECT_EQ(completes, 1);
  // Towards the start, and clamped there.
  scroller->onMouseWheel(3, QPointF(200, 200));
  advance(0.5);
  EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), 0);
}

TEST_F(ScrollFixture, WheelNotchesDuringTheAnimationAddUp) {
  scroller->onMouseWheel(-1, QPointF(200, 200));
  advance(0.1);
  scroller->onMouseWheel(-1, QPointF(200, 200));
  advance(0.5);
  EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), 176);
}

TEST_F(ScrollFixture, WheelOutsideOrWithNothingToScrollIsNotTaken) {
  EXPECT_FALSE(scroller->onMouseWheel(-1, QPointF(50, 50)));
  auto small = std::make_shared<ScrollContainer>();
  small->setSize(100, 100);
  small->addContent(quad(50, 50));
  stage->addChild(small);
  EXPECT_FALSE(small->onMouseWheel(-1, QPointF(20, 20)));
  // The stage hands the turn to the scroller under the point.
  EXPECT_TRUE(Scroller::dispatchMouseWheel(*stage, QPointF(300, 300), -1));
  advance(0.5);
  EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), 88);
}

TEST_F(ScrollFixture, ScrollBarAppearsWhileScrollingAndFadesOutOneSecondAfter) {
  auto bar = scroller->verticalScrollBar();
  ASSERT_TRUE(bar);
  EXPECT_DOUBLE_EQ(bar->alpha(), 0);  // floating bars start hidden
  scroller->onMouseWheel(-2, QPointF(200, 200));
  advance(0.1);
  EXPECT_DOUBLE_EQ(bar->alpha(), 1);
  advance(0.4);  // the animation has just ended
  EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), 176);
  EXPECT_DOUBLE_EQ(bar->alpha(), 1);
  advance(0.5);
  EXPECT_GT(bar->alpha(), 0.2);
  EXPECT_LT(bar->alpha(), 0.8);
  advance(0.5);
  EXPECT_DOUBLE_EQ(bar->alpha(), 0);
  // The bar shows where the content is.
  scroller->validate();
  EXPECT_DOUBLE_EQ(bar->value(), 176);
  EXPECT_DOUBLE_EQ(bar->maximum(), 1000);
  EXPECT_GT(bar->x(), 300);  // at the right edge, over the content
}

TEST_F(ScrollFixture, DragScrollsThrowDecaysAndStaysInRange) {
  // A slow drag: the content follows the finger from where the drag began (after the first 12
  // units), and hardly moves on after the release.
  drag({300, 350}, {300, 250}, 10, 300);
  EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), 80);
  advance(3.5);
  EXPECT_NEAR(scroller->verticalScrollPosition(), 80, 10.0);
  // A fast flick keeps going after the release, then stops.
  drag({300, 350}, {300, 250}, 5, 10);
  const double released = scroller->verticalScrollPosition();
  advance(0.5);
  const double during = scroller->verticalScrollPosition();
  EXPECT_GT(during, released + 50);
  advance(3.5);
  const double settled = scroller->verticalScrollPosition();
  EXPECT_GE(settled, during);
  advance(1.0);
  EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), settled);
  EXPECT_LE(settled, 1000);
  // A hard flick towards the end ends exactly at the end.
  drag({300, 390}, {300, 110}, 4, 5);
  advance(4.0);
  EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), 1000);
}

TEST_F(ScrollFixture, ElasticPullPastTheStartSpringsBack) {
  stage->touchBegan(0, 300, 150);
  for (int i = 1; i <= 10; ++i) {
    clock->advance(50);
    stage->touchMoved(0, 300, 150 + i * 20.0);
  }
  // 200 units of pull past the start show as a third of that.
  EXPECT_LT(scroller->verticalScrollPosition(), -40);
  EXPECT_GT(scroller->verticalScrollPosition(), -80);
  stage->touchEnded(0, 300, 350);
  advance(0.6);
  EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), 0);
}

TEST_F(ScrollFixture, ADragDoesNotTriggerAButtonInTheContent) {
  auto button = std::make_shared<Button>();
  button->setDefaultSkin(quad(400, 100, Qt::blue));
  int triggered = 0;
  button->addEventListener(Event::TRIGGERED, [&](Event&) { ++triggered; });
  scroller->addContent(button);
  scroller->validate();
  drag({300, 150}, {300, 140}, 2, 16);  // below the drag distance: a tap
  EXPECT_EQ(triggered, 1);
  drag({300, 180}, {300, 130}, 5, 16);  // a drag that ends over the button again
  EXPECT_EQ(triggered, 1);
  EXPECT_GT(scroller->verticalScrollPosition(), 0);
}

TEST_F(ScrollFixture, ScrollToPositionAnimatesAndPolicyOffPreventsScrolling) {
  scroller->scrollToPosition(Control::NaN, 600, 0.5);
  advance(0.2);
  EXPECT_GT(scroller->verticalScrollPosition(), 0);
  EXPECT_LT(scroller->verticalScrollPosition(), 600);
  advance(0.4);
  EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), 600);
  scroller->setVerticalScrollPolicy(ScrollPolicy::Off);
  scroller->validate();
  EXPECT_DOUBLE_EQ(scroller->maxVerticalScrollPosition(), 0);
  EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), 0);
  EXPECT_FALSE(scroller->onMouseWheel(-1, QPointF(200, 200)));
  EXPECT_FALSE(scroller->verticalScrollBar());
}

TEST_F(ScrollFixture, ContentIsClippedToTheVisibleArea) {
  const QImage image = stage->drawToImage(0.25, QColor(Qt::black));
  // Inside the scroller the white content shows, below it the black background.
  EXPECT_EQ(QColor(image.pixel(75, 75)), QColor(Qt::white));
  EXPECT_EQ(QColor(image.pixel(75, 110)), QColor(Qt::black));
}

TEST(ScrollContainerLayout, VerticalLayoutCentresRowsAcrossTheVisibleWidth) {
  controlstest::StageFixture f;
  auto container = std::make_shared<ScrollContainer>();
  container->setSize(500, 200);
  container->setHorizontalScrollPolicy(ScrollPolicy::Off);
  auto layout = std::make_shared<VerticalLayout>();
  layout->gap = 10;
  layout->horizontalAlign = LayoutHAlign::Center;
  container->setLayout(layout);
  auto a = quad(100, 80);
  auto b = quad(300, 80);
  container->addContent(a);
  container->addContent(b);
  container->validate();
  EXPECT_DOUBLE_EQ(a->x(), 200);
  EXPECT_DOUBLE_EQ(b->x(), 100);
  EXPECT_DOUBLE_EQ(b->y(), 90);
  EXPECT_DOUBLE_EQ(container->maxVerticalScrollPosition(), 0);
  container->addContent(quad(50, 80));
  container->validate();
  EXPECT_DOUBLE_EQ(container->maxVerticalScrollPosition(), 60);
}

}  // namespace
