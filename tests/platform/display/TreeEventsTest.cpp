/*
 * Checks the events that display objects send when they join or leave a tree, and the child list
 * operations behind them. Most cases run from a table: a setup brings the tree into its starting
 * state, the log is cleared, one action runs, and the complete log must match line by line, so
 * extra events fail as well as missing ones. The tests after the table cover what the log cannot
 * show, such as child order, refused cycles, parent links, and handlers that change the tree
 * during a removal.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace platform::display;

namespace {

// A stage with a subtree a(b(c)) and two spare containers p1 and p2, every object logging the
// tree events it hears as "who:type" ("who:type<target" for a bubbled event) and, for removal
// events, whether it was still attached ("+attached").
struct Tree {
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  std::shared_ptr<Sprite> p1 = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> p2 = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> a = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> b = std::make_shared<Sprite>();
  std::shared_ptr<Quad> c = std::make_shared<Quad>(10, 10);
  std::vector<std::string> log;

  Tree() {
    stage->setName("stage");
    p1->setName("p1");
    p2->setName("p2");
    a->setName("a");
    b->setName("b");
    c->setName("c");
    // The subtree is joined before any listener is added, so building it logs nothing.
    a->addChild(b);
    b->addChild(c);
    for (DisplayObject* o :
         std::vector<DisplayObject*>{stage.get(), p1.get(), p2.get(), a.get(), b.get(), c.get()}) {
      listen(*o);
    }
  }

  void listen(DisplayObject& o) {
    for (const QString& type :
         {Event::ADDED, Event::ADDED_TO_STAGE, Event::REMOVED, Event::REMOVED_FROM_STAGE}) {
      // The handler keeps the addresses of this Tree and of the object, so a Tree must stay where
      // it was built; the cases take it by reference for that reason.
      o.addEventListener(type, [this, &o](Event& e) {
        auto* target = dynamic_cast<DisplayObject*>(e.target());
        QString line = o.name() + ":" + e.type();
        // A target other than the listener means that the event bubbled up from below.
        if (target != &o) line += "<" + target->name();
        // Only the removed object's own events are checked for attachment. A parent link still in
        // place shows that the event came before the detaching.
        if (target == &o && (e.type() == Event::REMOVED || e.type() == Event::REMOVED_FROM_STAGE)) {
          if (o.parentObject() != nullptr) line += "+attached";
        }
        log.push_back(line.toStdString());
      });
    }
  }
};

struct TreeCase {
  // The setup may be null, for cases that start with the tree as it was built.
  const char* name;
  std::function<void(Tree&)> setup;
  std::function<void(Tree&)> act;
  std::vector<std::string> expected;
};

class TreeEvents : public ::testing::TestWithParam<TreeCase> {};

TEST_P(TreeEvents, FireInOrder) {
  const TreeCase& tc = GetParam();
  Tree t;
  // Calling an empty std::function would throw, so a null setup is skipped.
  if (tc.setup) tc.setup(t);
  // Drops the events of the setup, so the expected lists hold those of the action alone.
  t.log.clear();
  tc.act(t);
  EXPECT_EQ(t.log, tc.expected);
}

// Being added is reported first and bubbles to every ancestor. Reaching the stage is reported
// next, to each object of the subtree in turn, parents before children, and does not bubble.
// Removal keeps the same order, with all its events sent before the link is cut. Without a stage
// above, only the first kind appears.
const TreeCase kTreeCases[] = {
    {"AddSubtreeToStage",
     nullptr,
     [](Tree& t) { t.stage->addChild(t.a); },
     {"a:added", "stage:added<a", "a:addedToStage", "b:addedToStage", "c:addedToStage"}},
    {"AddToDetachedContainer",
     nullptr,
     [](Tree& t) { t.p1->addChild(t.a); },
     {"a:added", "p1:added<a"}},
    {"AttachContainerHoldingSubtree",
     [](Tree& t) { t.p1->addChild(t.a); },
     [](Tree& t) { t.stage->addChild(t.p1); },
     {"p1:added", "stage:added<p1", "p1:addedToStage", "a:addedToStage", "b:addedToStage",
      "c:addedToStage"}},
    {"RemoveFromStageReportsBeforeDetaching",
     [](Tree& t) { t.stage->addChild(t.a); },
     [](Tree& t) { t.stage->removeChild(t.a); },
     {"a:removed+attached", "stage:removed<a", "a:removedFromStage+attached",
      "b:removedFromStage+attached", "c:removedFromStage+attached"}},
    {"RemoveInnerLeaf",
     [](Tree& t) { t.stage->addChild(t.a); },
     [](Tree& t) { t.c->removeFromParent(); },
     {"c:removed+attached", "b:removed<c", "a:removed<c", "stage:removed<c",
      "c:removedFromStage+attached"}},
    {"MoveBetweenParentsRemovesFirst",
     [](Tree& t) {
       // Both parents are on the stage, so the move leaves the stage and enters it again. The
       // whole removal sequence must be over before the first "added".
       t.stage->addChild(t.p1);
       t.stage->addChild(t.p2);
       t.p1->addChild(t.a);
     },
     [](Tree& t) { t.p2->addChild(t.a); },
     {"a:removed+attached", "p1:removed<a", "stage:removed<a", "a:removedFromStage+attached",
      "b:removedFromStage+attached", "c:removedFromStage+attached", "a:added", "p2:added<a",
      "stage:added<a", "a:addedToStage", "b:addedToStage", "c:addedToStage"}},
    {"ReorderingFiresNothing",
     [](Tree& t) {
       t.stage->addChild(t.p1);
       t.stage->addChild(t.p2);
       t.stage->addChild(t.a);
     },
     [](Tree& t) {
       // The children start as p1, p2, a. The calls give a p1 p2, then a p2 p1, then p1 p2 a, then
       // p2 a p1, then a p2 p1, and the sort ends with a p1 p2. Every step really changes the
       // order, and still none may send an event.
       t.stage->setChildIndex(t.a, 0);
       t.stage->swapChildren(t.p1, t.p2);
       t.stage->swapChildrenAt(0, 2);
       t.stage->addChild(t.p1);  // same parent: moves to the top
       t.stage->addChildAt(t.a, 0);
       t.stage->sortChildren([](const auto& x, const auto& y) { return x->name() < y->name(); });
     },
     {}},
    {"RemoveChildrenRange",
     [](Tree& t) {
       // Removing all children finishes one before it starts the next: p1 is reported as removed
       // and as off the stage before p2 is touched.
       t.stage->addChild(t.p1);
       t.stage->addChild(t.p2);
     },
     [](Tree& t) { t.stage->removeChildren(); },
     {"p1:removed+attached", "stage:removed<p1", "p1:removedFromStage+attached",
      "p2:removed+attached", "stage:removed<p2", "p2:removedFromStage+attached"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, TreeEvents, ::testing::ValuesIn(kTreeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TreeEvents, ReorderKeepsOrderAsAsked) {
  auto s = std::make_shared<Sprite>();
  std::vector<std::shared_ptr<Quad>> q;
  for (int i = 0; i < 4; ++i) {
    q.push_back(std::make_shared<Quad>(1, 1));
    // Each name is the child's first index, so the joined names show the current order from bottom
    // to top.
    q.back()->setName(QString::number(i));
    s->addChild(q.back());
  }
  auto names = [&] {
    std::string out;
    for (const auto& c : s->children()) out += c->name().toStdString();
    return out;
  };
  // The other children close up when one is taken out, so moving child 0 to index 3 puts it last:
  // 0123 becomes 1230.
  s->setChildIndex(q[0], 3);
  EXPECT_EQ(names(), "1230");
  s->swapChildrenAt(0, 3);
  EXPECT_EQ(names(), "0231");
  // Adding a child that is already here moves it to the top instead of listing it twice: 0231
  // becomes 0312.
  s->addChild(q[2]);
  EXPECT_EQ(names(), "0312");
  s->sortChildren([](const auto& x, const auto& y) { return x->name() < y->name(); });
  EXPECT_EQ(names(), "0123");
  EXPECT_EQ(s->getChildIndex(q[2]), 2);
  // A negative index counts from the end, so -1 is the last child, while an index past the end
  // gives null.
  EXPECT_EQ(s->getChildAt(-1), q[3]);
  EXPECT_EQ(s->getChildAt(4), nullptr);
  EXPECT_EQ(s->getChildByName("1"), q[1]);
  EXPECT_EQ(s->getChildByName("x"), nullptr);
  // Removing an object that is not a child returns null and is no error.
  EXPECT_EQ(s->removeChild(std::make_shared<Quad>(1, 1)), nullptr);
}

TEST(TreeEvents, RefusesCycles) {
  auto a = std::make_shared<Sprite>();
  auto b = std::make_shared<Sprite>();
  a->addChild(b);
  // b is already below a, so taking a in would close a loop, and a climb through the parents would
  // never end. A refusal returns null and leaves the existing links as they were.
  EXPECT_EQ(b->addChild(a), nullptr);
  EXPECT_EQ(a->addChild(a), nullptr);
  EXPECT_EQ(a->parentObject(), nullptr);
  EXPECT_EQ(b->parent(), a);
}

TEST(TreeEvents, ChildOutlivingParentForgetsIt) {
  auto child = std::make_shared<Quad>(1, 1);
  {
    auto parent = std::make_shared<Sprite>();
    parent->addChild(child);
    EXPECT_EQ(child->parent(), parent);
  }
  // The parent died with the block above while the child lived on, so the child's link must have
  // been cleared by then.
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_EQ(child->parentObject(), nullptr);
  EXPECT_EQ(child->stage(), nullptr);
}

TEST(TreeEvents, RemovedHandlerMayReparentTheChild) {
  auto stage = std::make_shared<Stage>();
  auto a = std::make_shared<Sprite>();
  auto elsewhere = std::make_shared<Sprite>();
  stage->addChild(a);
  // The handler moves the object away while it is being removed; the removal must not undo it.
  a->addEventListener(Event::REMOVED, [&](Event&) { elsewhere->addChild(a); });
  stage->removeChild(a);
  EXPECT_EQ(a->parent(), elsewhere);
  EXPECT_EQ(stage->numChildren(), 0);
}

TEST(TreeEvents, DisposeOnRemovalReleasesListenersOfTheSubtree) {
  auto stage = std::make_shared<Stage>();
  auto a = std::make_shared<Sprite>();
  auto b = std::make_shared<Quad>(1, 1);
  a->addChild(b);
  stage->addChild(a);
  b->addEventListener(Event::ENTER_FRAME, [](Event&) {});
  // Passing true disposes the removed object and everything below it, which is why b loses its
  // listener although only a was named.
  stage->removeChild(a, true);
  EXPECT_TRUE(a->isDisposed());
  EXPECT_TRUE(b->isDisposed());
  EXPECT_FALSE(b->hasEventListener(Event::ENTER_FRAME));
  EXPECT_EQ(b->parent(), a);  // disposing does not take the tree apart
}

}  // namespace

namespace {
// Builds its picture in its constructor, before it has an owner, as apparatus do.
class BuildsInConstructor : public platform::display::Sprite {
 public:
  BuildsInConstructor() : child(std::make_shared<platform::display::Quad>(10, 10, Qt::red)) {
    // No shared pointer owns this object while its constructor runs, so the child's parent() can
    // hand one out only after make_shared has returned.
    addChild(child);
  }
  // This second reference keeps the child alive after its removal, so that the test can still ask
  // for its parent.
  std::shared_ptr<platform::display::Quad> child;
};
}  // namespace

TEST(TreeParent, ChildAddedInParentConstructorKnowsItsParent) {
  auto parent = std::make_shared<BuildsInConstructor>();
  EXPECT_EQ(parent->child->parent(), parent);
  parent->removeChild(parent->child);
  EXPECT_EQ(parent->child->parent(), nullptr);
}
