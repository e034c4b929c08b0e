/*
 * Checks how a ScreenNavigator swaps full-stage screens and how a Callout places itself beside its
 * origin. The navigator tests register screens under an ID, show them and move the clock with
 * advance() to look into the middle and past the end of a slide. The fixture logs the navigator's
 * events in order. Screens given as objects are kept for later showings, while those given as
 * factories are made anew for a showing and given up when left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlsTestSupport.h"
#include "platform/controls/Callout.h"
#include "platform/controls/PanelScreen.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Event.h"
#include "platform/display/Sprite.h"

using namespace platform::controls;
using namespace platform::display;
using controlstest::quad;

namespace {

std::shared_ptr<Sprite> screenOf(const QColor& c) {
  auto s = std::make_shared<Sprite>();
  s->addChild(quad(2048, 1536, c));
  return s;
}

// The fixture holds bench and other itself, so a test can still look at a screen after the
// navigator has removed it. The listeners are in place before a screen is added, so tests clear
// the log when they care about a later step.
class NavigatorFixture : public ::testing::Test, public controlstest::StageFixture {
 protected:
  // Before the members the handlers write to go away.
  void TearDown() override { stage->removeChildren(); }
  void SetUp() override {
    navigator = std::make_shared<ScreenNavigator>();
    navigator->setClipRectangle(QRectF(0, 0, 2048, 1536));
    stage->addChild(navigator);
    for (const QString& type :
         {Event::CHANGE, ScreenNavigator::TRANSITION_START, ScreenNavigator::TRANSITION_COMPLETE}) {
      navigator->addEventListener(type,
                                  [this, type](Event&) { log.push_back(type.toStdString()); });
    }
  }
  std::shared_ptr<ScreenNavigator> navigator;
  std::shared_ptr<Sprite> bench = screenOf(Qt::white);
  std::shared_ptr<Sprite> other = screenOf(Qt::blue);
  std::vector<std::string> log;
};

// With no earlier screen to slide out, all three events come within showScreen() and no time has
// to pass. An unknown ID returns null and leaves the active screen as it was.
TEST_F(NavigatorFixture, FirstScreenShowsAtOnce) {
  navigator->addScreen(QStringLiteral("COME_BODY_SCREEN"), bench);
  EXPECT_TRUE(navigator->hasScreen(QStringLiteral("COME_BODY_SCREEN")));
  EXPECT_FALSE(navigator->hasScreen(QStringLiteral("x")));
  EXPECT_EQ(navigator->showScreen(QStringLiteral("COME_BODY_SCREEN")), bench);
  EXPECT_EQ(bench->parent(), navigator);
  EXPECT_DOUBLE_EQ(bench->x(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"change", "transitionStart", "transitionComplete"}));
  // Sized to its content.
  EXPECT_DOUBLE_EQ(navigator->width(), 2048);
  // Showing it again changes nothing.
  log.clear();
  EXPECT_EQ(navigator->showScreen(QStringLiteral("COME_BODY_SCREEN")), bench);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(navigator->showScreen(QStringLiteral("unknown")), nullptr);
  EXPECT_EQ(navigator->activeScreenID(), QStringLiteral("COME_BODY_SCREEN"));
}

// The active ID changes as soon as showScreen() is called, while both screens remain children
// until the slide ends. The slide is still running after 0.2 s and over by 0.4 s.
TEST_F(NavigatorFixture, SlideEndsOnTheNewScreenWithTheOldOneRemoved) {
  navigator->addScreen(QStringLiteral("a"), bench);
  navigator->addScreen(QStringLiteral("b"), other);
  navigator->showScreen(QStringLiteral("a"));
  log.clear();
  navigator->showScreen(QStringLiteral("b"));
  EXPECT_EQ(navigator->activeScreenID(), QStringLiteral("b"));
  EXPECT_TRUE(navigator->isTransitionActive());
  EXPECT_DOUBLE_EQ(other->x(), 2048);  // comes in from the right
  advance(0.2);
  EXPECT_GT(other->x(), 0);
  EXPECT_LT(other->x(), 2048);
  // The old screen is pushed out to the left: with the new one at 500, it stands at -1548.
  EXPECT_DOUBLE_EQ(bench->x(), other->x() - 2048);  // side by side
  EXPECT_EQ(bench->parent(), navigator);
  advance(0.2);
  EXPECT_FALSE(navigator->isTransitionActive());
  EXPECT_DOUBLE_EQ(other->x(), 0);
  EXPECT_EQ(bench->parent(), nullptr);
  EXPECT_EQ(navigator->numChildren(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"change", "transitionStart", "transitionComplete"}));
  // A kept screen comes back whole.
  navigator->showScreen(QStringLiteral("a"));
  advance(0.4);
  EXPECT_EQ(bench->parent(), navigator);
  EXPECT_DOUBLE_EQ(bench->x(), 0);
  EXPECT_FALSE(bench->isDisposed());
}

// The test keeps the first panel through a weak pointer, so it doesn't hold it alive itself. The
// factory never sets a screen ID, so the one read back comes from the navigator.
TEST_F(NavigatorFixture, FactoryScreensAreMadeFreshAndDisposedWhenLeft) {
  int made = 0;
  std::weak_ptr<DisplayObject> first;
  navigator->addScreen(QStringLiteral("panel"), [&made]() -> std::shared_ptr<DisplayObject> {
    ++made;
    auto p = std::make_shared<PanelScreen>();
    p->setSize(2048, 1536);
    return p;
  });
  navigator->addScreen(QStringLiteral("b"), other);
  first = navigator->showScreen(QStringLiteral("panel"));
  EXPECT_EQ(std::dynamic_pointer_cast<PanelScreen>(first.lock())->screenID(),
            QStringLiteral("panel"));
  // No time passes after this call, so the slide is still under way when the next request comes.
  navigator->showScreen(QStringLiteral("b"));
  // A new request during the slide finishes it first.
  navigator->showScreen(QStringLiteral("panel"));
  // Gone or disposed both count, as something else may still hold the object for a while.
  EXPECT_TRUE(first.expired() || first.lock()->isDisposed());
  EXPECT_EQ(made, 2);
  advance(0.5);
  EXPECT_EQ(other->parent(), nullptr);
  EXPECT_EQ(navigator->numChildren(), 1);
}

// At a scale of 0.1 the clip edge of 1000 falls on pixel 100. Pixel 150 stands for x = 1500, which
// the screen of 2048 would cover if it weren't clipped.
TEST_F(NavigatorFixture, ClipsToItsRectangle) {
  navigator->setClipRectangle(QRectF(0, 0, 1000, 1000));
  navigator->addScreen(QStringLiteral("a"), bench);
  navigator->showScreen(QStringLiteral("a"));
  const QImage image = stage->drawToImage(0.1, QColor(Qt::black));
  EXPECT_EQ(QColor(image.pixel(50, 50)), QColor(Qt::white));
  EXPECT_EQ(QColor(image.pixel(150, 50)), QColor(Qt::black));
}

// Has no members for handlers to write to, so it needs no TearDown() of its own.
class CalloutFixture : public ::testing::Test, public controlstest::StageFixture {};

// The origin spans 500 to 600 across and ends at y = 250, so the callout starts at 250 and is
// centred on 550. The outside tap must give one CLOSE event and take the callout off its parent.
TEST_F(CalloutFixture, StandsBelowTheOriginWithTheArrowFacingItAndClosesOnOutsideTouch) {
  auto origin = quad(100, 50);
  origin->setPosition(500, 200);
  stage->addChild(origin);
  auto callout = Callout::show(quad(300, 200, Qt::white), origin);
  int closes = 0;
  callout->addEventListener(Callout::CLOSE, [&](Event&) { ++closes; });
  EXPECT_EQ(callout->arrowPosition(), ArrowPosition::Top);
  EXPECT_DOUBLE_EQ(callout->y(), 250);  // right under the origin
  EXPECT_NEAR(callout->x() + callout->width() / 2.0, 550, 1e-9);
  tap(600, 350);  // on the callout
  EXPECT_EQ(closes, 0);
  tap(1500, 1200);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(callout->parent(), nullptr);
}

// Below the origin, which ends at 1500, just 36 units of the 1536 high stage are left, too few for
// content 200 high. Centred on 2040 the callout would also run off the right edge, so it has to
// shift left.
TEST_F(CalloutFixture, GoesAboveAnOriginNearTheBottomAndStaysOnTheStage) {
  auto origin = quad(100, 50);
  origin->setPosition(1990, 1450);
  stage->addChild(origin);
  auto callout = Callout::show(quad(300, 200), origin);
  EXPECT_EQ(callout->arrowPosition(), ArrowPosition::Bottom);
  EXPECT_DOUBLE_EQ(callout->y() + callout->height(), 1450);
  EXPECT_LE(callout->x() + callout->width(), 2048 - callout->stagePadding + 1e-9);
  // It follows the origin, below it now that there is room.
  origin->setPosition(500, 700);
  // One frame is enough for the callout to follow; the origin now ends at 700 + 50 = 750.
  advance(1.0 / 60);
  EXPECT_EQ(callout->arrowPosition(), ArrowPosition::Top);
  EXPECT_DOUBLE_EQ(callout->y(), 750);
}

}  // namespace
