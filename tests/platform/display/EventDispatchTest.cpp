/*
 * Pins down how display objects dispatch events: which listeners run when the list changes midway,
 * how far a bubbling event climbs, and what happens when a handler lets go of its own object.
 * Several tests write names to a log, so that the order is checked along with the set of
 * listeners. Frame events start at the stage and reach the objects in its tree. The last test
 * covers the resize event and the stage height worked out from the window's shape.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DisplayTestSupport.h"
#include "platform/display/EnterFrameEvent.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace platform::display;

namespace {

TEST(EventDispatch, ListenersChangedDuringDispatch) {
  auto q = std::make_shared<Quad>(1, 1);
  std::vector<std::string> log;
  // Both ids are captured by reference and read during the dispatch, by which time the calls below
  // have set them.
  ListenerId second = 0;
  ListenerId first = q->addEventListener("ping", [&](Event&) {
    log.push_back("first");
    q->removeEventListener("ping", first);   // itself
    q->removeEventListener("ping", second);  // a later one: must not run any more
    q->addEventListener("ping", [&](Event&) { log.push_back("added"); });
  });
  second = q->addEventListener("ping", [&](Event&) { log.push_back("second"); });
  q->addEventListener("ping", [&](Event&) { log.push_back("third"); });

  // The first listener runs and takes out the second before its turn; the one it adds is not
  // called in this round, so third comes last.
  q->dispatchEventWith("ping");
  EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
  log.clear();
  // The list is now third and added. Since first is gone, nothing registers a further listener in
  // this round.
  q->dispatchEventWith("ping");
  EXPECT_EQ(log, (std::vector<std::string>{"third", "added"}));
  EXPECT_FALSE(q->removeEventListener("ping", first));
}

TEST(EventDispatch, BubblingStopsWhereAsked) {
  struct Case {
    // An empty name equals no listener's name, so that event climbs all the way to the top.
    const char* stopAt;
    // Chooses stopImmediatePropagation, which also skips the listeners left on the same object:
    // leaf2 stays silent, whereas stopPropagation still lets it run.
    bool immediate;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"", false, {"leaf", "leaf2", "mid", "top"}},
      {"leaf", false, {"leaf", "leaf2"}},
      {"leaf", true, {"leaf"}},
      {"mid", false, {"leaf", "leaf2", "mid"}},
  };
  for (const Case& c : cases) {
    auto top = std::make_shared<Sprite>();
    auto mid = std::make_shared<Sprite>();
    auto leaf = std::make_shared<Quad>(1, 1);
    top->addChild(mid);
    mid->addChild(leaf);
    std::vector<std::string> log;
    auto listener = [&](const char* who) {
      // who is taken by value because this parameter is gone when the listener runs; log and c
      // outlive the dispatch and are taken by reference.
      return [&log, &c, who](Event& e) {
        log.push_back(who);
        if (std::string(c.stopAt) == who) {
          c.immediate ? e.stopImmediatePropagation() : e.stopPropagation();
        }
      };
    };
    leaf->addEventListener("poke", listener("leaf"));
    leaf->addEventListener("poke", listener("leaf2"));
    mid->addEventListener("poke", listener("mid"));
    top->addEventListener("poke", listener("top"));
    leaf->dispatchEventWith("poke", true);
    EXPECT_EQ(log, c.expected) << "stop at " << c.stopAt;
    // A non-bubbling event stays on its target.
    log.clear();
    leaf->dispatchEventWith("poke", false);
    // The full list is not compared, because a case that stops at once on leaf leaves leaf2 out
    // here as well.
    EXPECT_EQ(log.front(), "leaf");
    EXPECT_EQ(std::count(log.begin(), log.end(), "mid"), 0);
  }
}

TEST(EventDispatch, TargetAndCurrentTarget) {
  auto top = std::make_shared<Sprite>();
  auto leaf = std::make_shared<Quad>(1, 1);
  top->addChild(leaf);
  std::shared_ptr<Quad> seenTarget;
  std::shared_ptr<Sprite> seenCurrent;
  top->addEventListener("poke", [&](Event& e) {
    // The target remains the leaf that sent the event, while the current target is the object
    // whose listener is running, here top.
    seenTarget = e.targetAs<Quad>();
    seenCurrent = e.currentTargetAs<Sprite>();
  });
  leaf->dispatchEventWith("poke", true, 42);
  EXPECT_EQ(seenTarget, leaf);
  EXPECT_EQ(seenCurrent, top);
}

TEST(EventDispatch, HandlerReleasingItsOwnObject) {
  // The only owner lets go of the object inside the object's own handler; the dispatch keeps
  // it alive to the end (this must be clean under AddressSanitizer).
  auto parent = std::make_shared<Sprite>();
  std::weak_ptr<Quad> weak;
  bool parentHeard = false;
  {
    auto q = std::make_shared<Quad>(1, 1);
    weak = q;
    parent->addChild(q);
    // Takes parent by reference and not q: a shared pointer to q inside q's own listener would be
    // a cycle, and weak could not expire.
    q->addEventListener("bye", [&parent](Event& e) {
      parent->removeChildren(0, -1, true);
      // Empties the listener list while a listener from that list is still running, so the
      // dispatch may not depend on the list staying as it was.
      e.currentTarget()->removeEventListeners();
    });
  }
  parent->addEventListener("bye", [&](Event&) { parentHeard = true; });
  weak.lock()->dispatchEventWith("bye", true);
  EXPECT_TRUE(weak.expired());
  EXPECT_TRUE(parentHeard);  // the chain was fixed before the handler ran
}

TEST(EventDispatch, EnterFrameReachesListenersOnStageOnly) {
  displaytest::ClockGuard guard;
  auto stage = std::make_shared<Stage>();
  auto onStage = std::make_shared<Sprite>();
  auto child = std::make_shared<Quad>(1, 1);
  auto offStage = std::make_shared<Quad>(1, 1);
  onStage->addChild(child);
  stage->addChild(onStage);
  std::vector<std::string> log;
  onStage->addEventListener(Event::ENTER_FRAME, [&](Event& e) {
    log.push_back("onStage");
    EXPECT_DOUBLE_EQ(static_cast<EnterFrameEvent&>(e).passedTime(), 0.25);
  });
  child->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("child"); });
  offStage->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("off"); });
  stage->advanceFrame(0.25);
  // The parent hears the frame before its child, and the object outside the tree hears nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"onStage", "child"}));

  // A handler that takes a later listener off the stage keeps it from running this frame.
  log.clear();
  // Runs after the first listener of onStage and before the child's turn, so the log gains a
  // single entry.
  onStage->addEventListener(Event::ENTER_FRAME, [&](Event&) { child->removeFromParent(); });
  stage->advanceFrame(0.25);
  EXPECT_EQ(log, (std::vector<std::string>{"onStage"}));
}

TEST(EventDispatch, ResizeRecomputesTheHeight) {
  auto stage = std::make_shared<Stage>(1024, 768);
  // The stage stays 2048 units wide and its height follows the window's shape: 2048 * 768 / 1024 =
  // 1536.
  EXPECT_DOUBLE_EQ(stage->stageWidth(), 2048);
  EXPECT_DOUBLE_EQ(stage->stageHeight(), 1536);
  int resizes = 0;
  QSizeF reported;
  stage->addEventListener(Event::RESIZE, [&](Event& e) {
    ++resizes;
    reported = e.data().toSizeF();
  });
  stage->setWindowSize(1280, 800);
  // 2048 * 800 / 1280 = 1280.
  EXPECT_DOUBLE_EQ(stage->stageHeight(), 1280);
  EXPECT_EQ(reported, QSizeF(2048, 1280));
  // 640 to 400 is the same ratio as 1280 to 800, so the height stays at 1280 and no event is sent;
  // the count below stays at 1.
  stage->setWindowSize(640, 400);  // same aspect
  stage->setWindowSize(0, 400);    // ignored
  EXPECT_EQ(resizes, 1);
}

}  // namespace
