/*
 * Checks how BaseTouchMethods hands touch phases to its callbacks, and how the loading spinner
 * turns. The touch tests bind a dispatcher to an object on the stage, send raw touches through the
 * stage and compare per-phase counters. The spinner tests step frames by hand and read the
 * rotation, which must advance only while the spinner is on the stage.
 */
#include <memory>

#include "BaseFixture.h"
#include "physics/base/BaseTouchMethods.h"
#include "physics/view/loading/Loading.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace {

using physics::base::BaseTouchMethods;
using physics::view::loading::Loading;

class TouchMethodsTest : public basetest::BaseTest {
 protected:
  // The area covers 100 to 200 on both axes. The dispatcher gets its callbacks but is not bound
  // yet; each test binds it in its own way.
  void SetUp() override {
    BaseTest::SetUp();
    area_ = std::make_shared<platform::display::Quad>(100, 100);
    area_->setPosition(100, 100);
    stage_->addChild(area_);
    methods_ = std::make_shared<BaseTouchMethods>();
    methods_->touchBeganFunction = [this](platform::display::TouchEvent&) { ++began_; };
    methods_->touchMovedFunction = [this](platform::display::TouchEvent&) { ++moved_; };
    methods_->touchEndedFunction = [this](platform::display::TouchEvent&) { ++ended_; };
  }
  // One touch through all three phases. It moves only 10 and ends inside the area.
  void drag(int id = 0) {
    stage_->touchBegan(id, 150, 150);
    stage_->touchMoved(id, 160, 150);
    stage_->touchEnded(id, 160, 150);
  }

  std::shared_ptr<platform::display::Quad> area_;
  std::shared_ptr<BaseTouchMethods> methods_;
  int began_ = 0;
  int moved_ = 0;
  int ended_ = 0;
};

TEST_F(TouchMethodsTest, BindingTwiceStillCallsEachPhaseOnce) {
  methods_->addTouchEvent(area_);
  // A second listener on the same object would raise each counter to 2.
  methods_->addTouchEvent(area_);
  drag();
  EXPECT_EQ(began_, 1);
  EXPECT_EQ(moved_, 1);
  EXPECT_EQ(ended_, 1);
  // The last touch stays readable after its end; its phase tells how it finished.
  ASSERT_NE(methods_->touch, nullptr);
  EXPECT_EQ(methods_->touch->phase(), platform::display::TouchPhase::Ended);
}

TEST_F(TouchMethodsTest, OtherPhasesAndUnboundObjectsCallNothing) {
  methods_->addTouchEvent(area_);
  // A hover reaches the bound object as a touch event too, but none of the three callbacks stands
  // for that phase.
  stage_->hover(0, 150, 150);
  EXPECT_EQ(began_ + moved_ + ended_, 0);
  stage_->hoverLeft(0);
  stage_->touchBegan(1, 150, 150);
  stage_->dispatchStationaryTouches();
  EXPECT_EQ(began_, 1);
  EXPECT_EQ(moved_ + ended_, 0);
  // Ends the touch while still bound, which brings ended_ to 1. The drag after unbinding must
  // leave both counters at 1.
  stage_->touchEnded(1, 150, 150);

  methods_->removeTouchEvent();
  methods_->removeTouchEvent();  // unbound: nothing
  drag(2);
  EXPECT_EQ(began_, 1);
  EXPECT_EQ(ended_, 1);
}

TEST_F(TouchMethodsTest, TouchTargetPicksTheTouchOnThatChild) {
  auto panel = std::make_shared<platform::display::Sprite>();
  auto button = std::make_shared<platform::display::Quad>(50, 50);
  auto other = std::make_shared<platform::display::Quad>(50, 50);
  other->setX(100);
  panel->addChild(button);
  panel->addChild(other);
  panel->setPosition(500, 500);
  stage_->addChild(panel);
  methods_->addTouchEvent(panel, button);
  // The panel stands at 500, so the other child covers 600 to 650 and the target 500 to 550. The
  // event reaches the panel for both, and only the touch on the target may count.
  tap(620, 520);  // on the other child
  EXPECT_EQ(began_ + ended_, 0);
  tap(520, 520);
  EXPECT_EQ(began_, 1);
  EXPECT_EQ(ended_, 1);
}

TEST_F(TouchMethodsTest, ACallbackMayDropItsDispatcher) {
  methods_->addTouchEvent(area_);
  methods_->touchBeganFunction = [this](platform::display::TouchEvent&) {
    ++began_;
    // Lets go of the fixture's handle from inside the dispatcher's own callback. The rest of the
    // drag must neither crash nor call anything, so ended_ stays 0.
    methods_.reset();
  };
  drag();
  EXPECT_EQ(began_, 1);
  EXPECT_EQ(ended_, 0);
}

class LoadingTest : public basetest::BaseTest {};

TEST_F(LoadingTest, TurnsOnlyOnTheStageAndRestartsFromZero) {
  auto spinner = std::make_shared<Loading>();
  const auto& image = *spinner->image();
  // Pivoted on its centre, the box from the origin.
  EXPECT_DOUBLE_EQ(image.pivotX(), image.width() / 2);
  // With the pivot at the centre, x of half the width puts the left edge at 0.
  EXPECT_DOUBLE_EQ(image.x(), image.width() / 2);
  EXPECT_NEAR(spinner->getBounds(spinner.get()).left(), 0, 1e-9);

  stage_->advanceFrame(1.0 / 60);
  EXPECT_DOUBLE_EQ(image.rotation(), 0);  // off the stage
  stage_->addChild(spinner);
  for (int i = 0; i < 3; ++i) stage_->advanceFrame(1.0 / 60);
  // The spinner turns 0.1 per frame, so three frames give 0.3.
  EXPECT_NEAR(image.rotation(), 0.3, 1e-9);

  stage_->removeChild(spinner);
  // Leaving the stage also sets the rotation back, so the next showing starts from zero.
  EXPECT_DOUBLE_EQ(image.rotation(), 0);
  EXPECT_FALSE(spinner->isTurning());

  // Moved between containers on the stage: still one turn per frame.
  auto holder = std::make_shared<platform::display::Sprite>();
  stage_->addChild(holder);
  stage_->addChild(spinner);
  // Moves the spinner without taking it off first. If the old frame handler survived beside a new
  // one, a single frame would turn it by 0.2.
  holder->addChild(spinner);
  stage_->advanceFrame(1.0 / 60);
  EXPECT_NEAR(image.rotation(), 0.1, 1e-9);
}

}  // namespace
