// Asking the engine: arrival, removal, options, damage and repair with the deferred re-solve.

#include <gtest/gtest.h>

#include "ApparatusTestKit.h"
#include "platform/display/TouchEvent.h"

namespace {

using namespace kit;

using LifecycleTest = BenchFixture;

// Two objects are added but one call is recorded, so the wire's arrival asks the engine for
// nothing at all, not merely for no full solve. update_res() then raises the same request again,
// taking the lamp's count from 1 to 2.
TEST_F(LifecycleTest, ApparatusAsksForAFullSolveWhenItReachesTheStageButAWireDoesNot) {
  const auto lamp = std::make_shared<MiniLamp>();
  const auto wire = std::make_shared<MiniElecWire>();
  add(lamp);
  add(wire);
  ASSERT_EQ(engine->calls.size(), 1u);
  EXPECT_EQ(engine->count("checkAllChanged", lamp.get()), 1);
  lamp->update_res();
  EXPECT_EQ(engine->count("checkAllChanged", lamp.get()), 2);
}

TEST_F(LifecycleTest, WithoutAnEngineOrOffTheStageNothingIsAsked) {
  root->engine = nullptr;
  const auto lamp = std::make_shared<MiniLamp>();
  add(lamp);  // raises nothing
  lamp->diyChanged();
  lamp->update_power();
  // The engine is put back before the second half, so that the loose lamp's silence comes from
  // being off the stage and not from a missing engine.
  root->engine = engine;
  const auto loose = std::make_shared<MiniLamp>();
  loose->diyChanged();
  loose->update_power();
  loose->broken();
  // One second is far beyond the 10 ms delay of broken(), so a deferred request would have been
  // recorded by now.
  advance(1.0);
  EXPECT_TRUE(engine->calls.empty());
}

TEST_F(LifecycleTest, PartialReSolveNamesTheComponentOrTheApparatusItself) {
  const auto lamp = std::make_shared<MiniLamp>();
  add(lamp);
  const auto part = std::make_shared<MiniLamp>();
  // Arrival has already recorded a checkAllChanged; clearing it makes entries 0 and 1 the two
  // partial requests below.
  engine->calls.clear();
  lamp->update_power();
  // The part is never added to the bench. It is only handed on as the component to name, and the
  // second argument arrives as coil; without arguments the lamp names itself and coil is false.
  lamp->update_power(part, true);
  ASSERT_EQ(engine->calls.size(), 2u);
  EXPECT_EQ(engine->calls[0].op, "update_power");
  EXPECT_EQ(engine->calls[0].who.lock(), lamp);
  EXPECT_FALSE(engine->calls[0].coil);
  EXPECT_EQ(engine->calls[1].who.lock(), part);
  EXPECT_TRUE(engine->calls[1].coil);
}

TEST_F(LifecycleTest, BrokenDamagesAtOnceAndReSolvesTenMillisecondsLater) {
  const auto lamp = std::make_shared<MiniLamp>();
  add(lamp);
  engine->calls.clear();
  lamp->broken(QVariantList{56, 3});
  EXPECT_TRUE(lamp->isDamage);
  ASSERT_EQ(lamp->animations.size(), 1u);
  EXPECT_EQ(lamp->animations[0], (QVariantList{56, 3}));
  EXPECT_TRUE(engine->calls.empty());  // never inside the call
  // 9 ms falls short of the 10 ms delay and 9 + 2 = 11 ms is past it. Neither step lands on
  // exactly 10, where rounding of the summed time could decide the result.
  advance(0.009);
  EXPECT_TRUE(engine->calls.empty());
  advance(0.002);
  EXPECT_EQ(engine->count("checkAllChanged", lamp.get()), 1);
  // Without an animation the hook is skipped; a second burn-out re-solves again.
  lamp->broken();
  lamp->broken();
  EXPECT_EQ(lamp->animations.size(), 1u);
  advance(0.011);
  // One request from the first burn-out plus one for each of the two calls just made gives 3.
  // Pending requests are not merged, even though both were raised at the same moment on a lamp
  // already damaged.
  EXPECT_EQ(engine->count("checkAllChanged", lamp.get()), 3);
  advance(1.0);
  EXPECT_EQ(engine->count("checkAllChanged", lamp.get()), 3);
}

TEST_F(LifecycleTest, RepairClearsTheDamageReArmsAndReSolvesAtOnce) {
  const auto lamp = std::make_shared<MiniLamp>();
  add(lamp);
  lamp->broken();
  // 20 ms lets the request of broken() run before the log is cleared. The count of 1 below then
  // belongs to repairE() alone, and it is read without advancing time, which shows that repair
  // does not defer.
  advance(0.02);
  engine->calls.clear();
  lamp->repairE();
  EXPECT_FALSE(lamp->isDamage);
  EXPECT_EQ(lamp->reContents, 1);
  EXPECT_EQ(engine->count("checkAllChanged", lamp.get()), 1);
}

TEST_F(LifecycleTest, ARemovedApparatusNeverRunsItsDeferredReSolve) {
  struct Case {
    const char* label;
    bool keepAlive;  // someone still holds the removed apparatus
  } cases[] = {{"held after removal", true}, {"released after removal", false}};
  for (const Case& c : cases) {
    auto lamp = std::make_shared<MiniLamp>();
    const auto shell = add(lamp);
    int ownCalls = 0;
    // A second timer is tied to the lamp's owner handle, so two calls are pending at removal: this
    // one at 0.5 s and the re-solve of broken() at 10 ms. Removal has to silence both.
    platform::anim::Juggler::main().delayCall(lamp->owner(), 0.5, [&ownCalls] { ++ownCalls; });
    lamp->broken();
    engine->calls.clear();
    const BASEElectricity* address = lamp.get();
    remove(shell);
    // The removal's own re-solve ran while the apparatus was still in the bench.
    EXPECT_EQ(engine->count("checkAllChanged", address), 1) << c.label;
    // With a copy held the lamp is still alive, so silence must come from the removal cancelling
    // its calls. In the other case the test gives up its own reference before the calls fall due.
    std::shared_ptr<MiniLamp> held = c.keepAlive ? lamp : nullptr;
    lamp.reset();
    // One second passes both the 10 ms and the 0.5 s mark, so the total of 1 is the removal's own
    // request and nothing later.
    advance(1.0);
    EXPECT_EQ(engine->count("checkAllChanged"), 1) << c.label;
    EXPECT_EQ(ownCalls, 0) << c.label;
    // Both cases share the fixture's engine, so the log is emptied for the next one.
    engine->calls.clear();
  }
}

TEST_F(LifecycleTest, RemovalLeavesTheBenchAndReleasesPicturesButKeepsOthersReadable) {
  const auto lamp = std::make_shared<MiniLamp>();
  const auto shell = add(lamp, 400, 300);
  const auto wireA = std::make_shared<MiniElecWire>();
  const auto wireB = std::make_shared<MiniElecWire>();
  add(wireA);
  add(wireB);
  // Both heads are dropped on the same point, where they meet terminal 0 of the lamp. This makes
  // one junction of three terminals, needed below to show that removing one member leaves the
  // other two joined.
  ASSERT_TRUE(wireA->drop(wireA->h1_mc, {400, 350}));
  ASSERT_TRUE(wireB->drop(wireB->h1_mc, {400, 350}));
  ASSERT_TRUE(isJunction({lamp->bPsArr[0], wireA->t1(), wireB->t1()}));
  int touches = 0;
  lamp->addTouchListener([&touches](platform::display::TouchEvent&) { ++touches; });
  const auto picture = lamp->bposter1;

  // The engine sees the apparatus already cut off when the removal asks it.
  bool sawJoined = true;
  // The flag starts as true, so the later check also fails if the engine is never asked about the
  // lamp. The callback reads the terminal at the moment of the request, which pins the order:
  // links are cut first, then the engine is asked.
  engine->onCheck = [&](const std::shared_ptr<BASEElectricity>& who) {
    if (who == lamp) sawJoined = lamp->bPsArr[0]->hasFriends();
  };
  engine->calls.clear();
  remove(shell);
  EXPECT_EQ(engine->count("checkAllChanged", lamp.get()), 1);
  EXPECT_FALSE(sawJoined);
  EXPECT_TRUE(lamp->container.expired());
  EXPECT_TRUE(lamp->realer.expired());
  EXPECT_TRUE(picture->isDisposed());
  EXPECT_FALSE(lamp->isDisposed());  // the apparatus itself is not released
  EXPECT_FALSE(lamp->hasEventListener(Event::TOUCH));
  // Both heads stay where they were, shown, and joined with each other.
  for (const auto& wire : {wireA, wireB}) {
    EXPECT_EQ(QPointF(wire->h1_mc->x(), wire->h1_mc->y()), QPointF(400, 350));
    EXPECT_DOUBLE_EQ(wire->h1_mc->alpha(), 1.0);
  }
  EXPECT_TRUE(isJunction({wireA->t1(), wireB->t1()}));
  EXPECT_TRUE(lamp->bPsArr[0]->friends().empty());
}

TEST_F(LifecycleTest, ADestroyedApparatusLeavesOnlyExpiredReferences) {
  auto lamp = std::make_shared<MiniLamp>();
  const auto shell = add(lamp, 400, 300);
  const auto wire = std::make_shared<MiniElecWire>();
  add(wire);
  ASSERT_TRUE(wire->drop(wire->h1_mc, {400, 350}));
  // This reference is kept on purpose, so that the terminal outlives its lamp and can be
  // questioned afterwards.
  const std::shared_ptr<_BindingPoster> terminal = lamp->bPsArr[0];
  // Links taken out of the lists by hand would otherwise dangle; here they only expire.
  wire->t1()->friendPostersArr.push_back(lamp->bPsArr[1]);
  // Terminal 1 was pushed into the wire's list by hand and is otherwise only watched from here.
  // Its expiry below shows that an entry in friendPostersArr does not keep a terminal alive.
  const std::weak_ptr<_BindingPoster> other = lamp->bPsArr[1];
  bench->equipment->removeChild(shell);
  shell->removeChildren();
  lamp.reset();
  EXPECT_TRUE(other.expired());
  // Terminal 0 is still alive through the local above, so an empty list means its link is really
  // gone, not just expired.
  EXPECT_TRUE(wire->t1()->friends().empty());
  // A terminal someone still holds stays a valid object whose owner reads none.
  EXPECT_EQ(terminal->body.lock(), nullptr);
  EXPECT_TRUE(terminal->friends().empty());
  EXPECT_FALSE(terminal->nearToBinding());
  // Neither call has a result to compare; returning normally without an owner is what is tested.
  terminal->bindingFllowIng();
  terminal->breakBinding();
}

TEST_F(LifecycleTest, ReleasedMarkersLoseTheirTerminalOnRemoval) {
  const auto lamp = std::make_shared<MiniLamp>();
  // The null entry makes the removal pass over an empty slot in the marker list.
  lamp->bindPosterAry = {lamp->bposter0, nullptr};
  const auto shell = add(lamp, 400, 300);
  const auto wire = std::make_shared<MiniElecWire>();
  add(wire);
  ASSERT_TRUE(wire->drop(wire->h1_mc, {400, 350}));
  const auto terminal = lamp->bPsArr[0];
  remove(shell);
  // The marker itself still exists, held by the lamp, but looking up its terminal now gives null.
  EXPECT_EQ(_BindingPoster::of(lamp->bposter0), nullptr);
  EXPECT_TRUE(terminal->friends().empty());
  EXPECT_TRUE(wire->t1()->friends().empty());
  EXPECT_DOUBLE_EQ(wire->h1_mc->alpha(), 1.0);
}

}  // namespace
