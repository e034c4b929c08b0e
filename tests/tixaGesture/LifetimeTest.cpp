// Pending gesture timers and the registry never outlive, or keep alive, a target that went.
#include "GestureTestSupport.h"
#include "tixaGesture/gestures/HoldGestureRecognizer.h"
#include "tixaGesture/utils/GestureType.h"

namespace {

using namespace gesturetest;
using tixaGesture::utils::GestureType;

class Lifetime : public GestureFixture {
 protected:
  std::shared_ptr<Gesture> named(const QString& type) {
    auto g = std::make_shared<Gesture>(type);
    g->onRecognized(logAs(type.toStdString()));
    return g;
  }
  // A hold pending on the target: pressed, 500 of its 1000 ms gone.
  std::shared_ptr<GestureManager> pendingHold() {
    auto manager = GestureManager::add(target, GestureVars().onHold(named(GestureType::HOLD)));
    down(200, 200);
    wait(500);
    return manager;
  }
  // A tap waiting for a double tap's 300 ms timer to report failure.
  std::shared_ptr<GestureManager> pendingDoubleTap() {
    auto doubleTap = named(GestureType::DOUBLE_TAP);
    auto tap = named(GestureType::TAP);
    tap->requireGestureRecognizerToFail(doubleTap);
    auto manager = GestureManager::add(target, GestureVars().onTap(tap).onDoubleTap(doubleTap));
    tapAt(200, 200);
    wait(100);
    return manager;
  }
};

TEST_F(Lifetime, HoldOfATargetTakenOffTheStageNeverFires) {
  pendingHold();
  stage->removeChild(target);
  wait(2000);
  stage->addChild(target);  // back again: the old press is forgotten
  wait(2000);
  EXPECT_TRUE(log.empty());
  up(200, 200);
  // The gestures themselves still work on the stage.
  down(200, 200);
  wait(1000);
  EXPECT_EQ(log, (std::vector<std::string>{"hold"}));
}

TEST_F(Lifetime, DoubleTapOfATargetTakenOffTheStageNeverDecides) {
  pendingDoubleTap();
  stage->removeChild(target);
  wait(1000);
  EXPECT_TRUE(log.empty());
}

TEST_F(Lifetime, ReleasedTargetLeavesNoTimerAndNoRegistryEntry) {
  const int before = GestureManager::registeredTargetCount();
  std::weak_ptr<Quad> weakTarget = target;
  std::weak_ptr<GestureManager> weakManager = pendingDoubleTap();
  EXPECT_EQ(GestureManager::registeredTargetCount(), before + 1);
  stage->removeChild(target);
  target.reset();
  EXPECT_TRUE(weakTarget.expired());  // the registry does not keep it alive
  wait(1000);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(GestureManager::registeredTargetCount(), before);
  EXPECT_TRUE(weakManager.expired());
}

TEST_F(Lifetime, ReleasedTargetWithAPendingHold) {
  std::weak_ptr<Quad> weakTarget = target;
  pendingHold();
  // Released while still on the stage's touch: the touch only knows it weakly.
  stage->removeChild(target);
  target.reset();
  EXPECT_TRUE(weakTarget.expired());
  wait(2000);
  EXPECT_TRUE(log.empty());
}

TEST_F(Lifetime, RemoveAllStopsAPendingHoldOnTheStage) {
  auto manager = pendingHold();
  const int before = GestureManager::registeredTargetCount();
  GestureManager::removeAll(target);
  EXPECT_EQ(GestureManager::registeredTargetCount(), before - 1);
  EXPECT_FALSE(manager->isAttached());
  wait(2000);
  up(200, 200);
  tapAt(200, 200);
  down(200, 200);
  wait(2000);
  EXPECT_TRUE(log.empty());  // the caller's handle is inert
}

TEST_F(Lifetime, RemoveAllStopsAPendingDoubleTap) {
  pendingDoubleTap();
  GestureManager::removeAll(target);
  wait(1000);
  EXPECT_TRUE(log.empty());
}

TEST_F(Lifetime, DisposedTargetNeverFires) {
  pendingHold();
  target->dispose();
  wait(2000);
  EXPECT_TRUE(log.empty());
}

TEST_F(Lifetime, RemovedHoldIsNotBroughtBackByItsTimer) {
  auto manager = pendingHold();
  ASSERT_TRUE(manager->remove(GestureType::HOLD));
  wait(2000);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(manager->nodes().empty());
  const auto hold = std::dynamic_pointer_cast<tixaGesture::gestures::HoldGestureRecognizer>(
      manager->nodeOf(GestureType::HOLD)->t);
  ASSERT_TRUE(hold);
  EXPECT_FALSE(hold->isArmed());
}

TEST_F(Lifetime, RemovedDoubleTapFreesItsWaiter) {
  auto manager = pendingDoubleTap();
  ASSERT_TRUE(manager->remove(GestureType::DOUBLE_TAP));
  wait(1000);
  EXPECT_TRUE(log.empty());  // the held tap is dropped with the requirement
  tapAt(200, 200);
  EXPECT_EQ(log, (std::vector<std::string>{"tap"}));  // and taps alone from now on
}

TEST_F(Lifetime, ACallbackMayRemoveItsOwnTarget) {
  auto tap = std::make_shared<Gesture>(GestureType::TAP);
  tap->onRecognized([this](TixaGestureEvent& e) {
    log.push_back("tap");
    ASSERT_TRUE(e.gm());
    GestureManager::removeAll(target);
    stage->removeChild(target);
    target.reset();
  });
  int touches = 0;
  GestureManager::add(target, GestureVars().onTap(tap).onTouch([&](const auto&) { ++touches; }));
  tapAt(200, 200);
  EXPECT_EQ(log, (std::vector<std::string>{"tap"}));
  EXPECT_EQ(touches, 1);  // nothing runs for a manager that was removed mid-event
  wait(1000);
}

}  // namespace
