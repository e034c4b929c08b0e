// Terminals: snapping of wire heads, junction symmetry, leaving and releasing, following.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "ApparatusTestKit.h"
#include "experimentalApparatus/BaseElecResistance.h"
#include "platform/display/ClassName.h"

namespace {

using namespace kit;
using Terminals = std::vector<std::shared_ptr<_BindingPoster>>;

// The student supply as the terminals see it: four posts in two groups, one head each.
class ElecPowerStudent : public MiniLamp {
  LAB_CLASS_NAME("bindingtest", ElecPowerStudent)
 public:
  ElecPowerStudent() : MiniLamp({0, 50}, {60, 50}) {
    for (int i = 2; i < 4; ++i) {
      auto marker = create_bposter_skin();
      marker->setName(QStringLiteral("bposter%1").arg(i));
      marker->setPosition(60.0 * i, 50);
      addChild(marker);
      addBinPoster(marker, marker->name());
    }
    setCategory("power");
  }
  QString get_group(const std::shared_ptr<_BindingPoster>& t) override {
    return t->name == "bposter0" || t->name == "bposter1" ? "left" : "right";
  }
  std::shared_ptr<_BindingPoster> qie(const QString& side,
                                      const std::shared_ptr<_BindingPoster>& t) override {
    sides << side;
    return t;
  }
  bool lHave() const override { return left; }
  bool rHave() const override { return right; }
  bool isFan() const override { return fan; }
  bool left = false;
  bool right = false;
  bool fan = false;
  QStringList sides;
};

class BindingTest : public BenchFixture {
 protected:
  // A lamp whose bposter0 stands at (400, 350) and bposter1 at (500, 350) on the stage.
  std::shared_ptr<MiniLamp> lampAt(double x = 400, double y = 300) {
    auto lamp = std::make_shared<MiniLamp>();
    add(lamp, x, y);
    return lamp;
  }
  std::shared_ptr<MiniElecWire> wire() {
    auto w = std::make_shared<MiniElecWire>();
    add(w);
    return w;
  }
};

TEST_F(BindingTest, AHeadSnapsWithinReachOnlyTheDistanceTable) {
  struct Case {
    double distance;
    bool snaps;
  } cases[] = {{0, true}, {99.9, true}, {100, true}, {100.5, false}, {250, false}};
  for (const Case& c : cases) {
    const auto lamp = lampAt();
    const auto w = wire();
    const bool joined = w->drop(w->h1_mc, {400 - c.distance * 0.6, 350 - c.distance * 0.8});
    EXPECT_EQ(joined, c.snaps) << c.distance;
    EXPECT_EQ(w->t1()->isFriend(lamp->bPsArr[0].get()), c.snaps) << c.distance;
    EXPECT_EQ(lamp->bPsArr[0]->isFriend(w->t1().get()), c.snaps) << c.distance;
    if (c.snaps) {
      // The head moved onto the terminal, hides, and the wire re-settled.
      EXPECT_NEAR(w->h1_mc->x(), 400, 1e-9) << c.distance;
      EXPECT_NEAR(w->h1_mc->y(), 350, 1e-9) << c.distance;
      EXPECT_DOUBLE_EQ(w->h1_mc->alpha(), 0.0) << c.distance;
      EXPECT_EQ(w->settles, 1) << c.distance;
      EXPECT_EQ(lamp->bound, QStringList{"bposter0<-h1_mc"}) << c.distance;
    } else {
      EXPECT_DOUBLE_EQ(w->h1_mc->alpha(), 1.0) << c.distance;
      EXPECT_TRUE(lamp->bound.isEmpty()) << c.distance;
    }
    bench->equipment->removeChildren();
  }
}

TEST_F(BindingTest, TheNearestTerminalWinsAndOnlyItIsTried) {
  const auto lamp = lampAt();           // posts at (400, 350) and (500, 350)
  const auto other = lampAt(420, 300);  // posts at (420, 350) and (520, 350)
  const auto w = wire();
  ASSERT_TRUE(w->drop(w->h1_mc, {470, 350}));  // 30 from lamp's bposter1, 50 from other's
  EXPECT_TRUE(isJunction({w->t1(), lamp->bPsArr[1]}));
  EXPECT_TRUE(other->bPsArr[0]->friends().empty());
  ASSERT_TRUE(w->drop(w->h2_mc, {512, 350}));  // 12 from lamp's bposter1, 8 from other's
  EXPECT_TRUE(isJunction({w->t2(), other->bPsArr[1]}));
}

TEST_F(BindingTest, OnlyApparatusBelowTheWireAreCandidates) {
  const auto below = lampAt();
  const auto w = wire();
  const auto above = lampAt(-90, 300);         // posts at (-90, 350) and (10, 350), above the wire
  EXPECT_FALSE(w->drop(w->h1_mc, {10, 350}));  // exactly on a terminal of the shell above
  EXPECT_TRUE(above->bPsArr[1]->friends().empty());
  EXPECT_TRUE(w->drop(w->h1_mc, {450, 350}));  // 50 from below's bposter0 and bposter1
  EXPECT_TRUE(w->t1()->isFriend(below->bPsArr[0].get()));

  // Hardware comes before every shell.
  const auto hardware = std::make_shared<MiniLamp>();
  auto wrapper = std::make_shared<DynamicSprite>();
  wrapper->component = hardware;
  wrapper->addChild(hardware);
  wrapper->setPosition(1000, 300);
  bench->hardware->addChild(wrapper);
  EXPECT_TRUE(w->drop(w->h2_mc, {1000, 360}));
  EXPECT_TRUE(w->t2()->isFriend(hardware->bPsArr[0].get()));
  // A bench without a hardware container offers its shells alone.
  bench->withHardware = false;
  EXPECT_FALSE(w->drop(w->h2_mc, {1000, 360}));
}

TEST_F(BindingTest, LockedOtherSubjectCompositeHiddenAndWireTerminalsAreNeverCandidates) {
  struct Case {
    const char* label;
    std::function<void(MiniLamp&)> spoil;
  } cases[] = {
      {"locked", [](MiniLamp& l) { l.isLock = true; }},
      {"another subject", [](MiniLamp& l) { l.subject = "optics"; }},
      {"a composite's own terminal", [](MiniLamp& l) { l.isZuHe = true; }},
      {"marker at its parent's origin", [](MiniLamp& l) { l.bposter0->setPosition(0, 0); }},
  };
  for (const Case& c : cases) {
    const auto lamp = lampAt();
    c.spoil(*lamp);
    const auto w = wire();
    const QPointF post = *lamp->bPsArr[0]->stagePosition();
    EXPECT_FALSE(w->drop(w->h1_mc, post)) << c.label;
    EXPECT_TRUE(lamp->bPsArr[0]->friends().empty()) << c.label;
    bench->equipment->removeChildren();
  }
  // Heads never snap to heads.
  const auto first = wire();
  first->h1_mc->setPosition(700, 700);
  const auto second = wire();
  EXPECT_FALSE(second->drop(second->h1_mc, {700, 700}));
}

TEST_F(BindingTest, TerminalsOfACompositesPartsAreCandidates) {
  const auto composite = lampAt();
  composite->isZuHe = true;
  auto part = std::make_shared<experimentalApparatus::BaseElecResistance>(composite.get());
  composite->zuheCompArr.push_back(part);
  auto marker = composite->create_bposter_skin();
  marker->setName("bposter2");
  marker->setPosition(50, 80);
  composite->addChild(marker);
  composite->addBinPoster(marker, "bposter2", part.get());
  const auto w = wire();
  ASSERT_TRUE(w->drop(w->h1_mc, {450, 380}));
  EXPECT_TRUE(isJunction({w->t1(), composite->bPsArr[2]}));
  EXPECT_EQ(composite->bPsArr[2]->body.lock(), part);
}

TEST_F(BindingTest, AWireOffTheBenchNeverSnaps) {
  const auto lamp = lampAt();
  const auto w = wire();
  w->container.reset();
  EXPECT_FALSE(w->drop(w->h1_mc, {400, 350}));
  EXPECT_TRUE(lamp->bPsArr[0]->friends().empty());
}

TEST_F(BindingTest, JunctionsOfTwoThreeAndFourStaySymmetricWhenOneHeadLeaves) {
  for (int heads = 1; heads <= 3; ++heads) {
    const auto lamp = lampAt();
    Terminals members{lamp->bPsArr[0]};
    std::vector<std::shared_ptr<MiniElecWire>> wires;
    for (int i = 0; i < heads; ++i) {
      wires.push_back(wire());
      ASSERT_TRUE(wires.back()->drop(wires.back()->h1_mc, {405, 352}));
      members.push_back(wires.back()->t1());
      EXPECT_TRUE(isJunction(members)) << members.size() << " members";
    }
    // The first head is picked up: the rest stay joined with each other.
    wires.front()->t1()->breakBinding();
    EXPECT_TRUE(wires.front()->t1()->friends().empty());
    EXPECT_DOUBLE_EQ(wires.front()->h1_mc->alpha(), 1.0);
    members.erase(members.begin() + 1);
    if (members.size() > 1) {
      EXPECT_TRUE(isJunction(members)) << members.size() << " members left";
    } else {
      EXPECT_TRUE(members.front()->friends().empty());
    }
    for (const auto& m : members) EXPECT_FALSE(m->isFriend(wires.front()->t1().get()));
    bench->equipment->removeChildren();
  }
}

TEST_F(BindingTest, TwoThousandHeadsJoinOneTerminalInLinearTime) {
  constexpr int kWires = 1000;  // two heads each
  const auto lamp = lampAt();
  const auto post = lamp->bPsArr[0];
  std::vector<std::shared_ptr<MiniElecWire>> wires;
  for (int i = 0; i < kWires; ++i) {
    wires.push_back(wire());
    wires.back()->workingTime = 0;  // silent
  }
  Terminals heads;
  // Rewriting every member's list on each join takes hours here; appending takes well under a
  // second, even under the sanitizers.
  const auto start = std::chrono::steady_clock::now();
  const auto budget = std::chrono::seconds(60);
  for (const auto& w : wires) {
    for (const auto& head : {w->h1_mc, w->h2_mc}) {
      ASSERT_TRUE(w->drop(head, {403, 352}));
      heads.push_back(_BindingPoster::of(head));
    }
    ASSERT_LT(std::chrono::steady_clock::now() - start, budget)
        << "after " << heads.size() << " joins";
  }

  // The terminal lists every head once, in the order they came.
  EXPECT_EQ(post->friends(), heads);
  // Every head lists the terminal and every other head, once each.
  std::vector<const _BindingPoster*> all{post.get()};
  for (const auto& h : heads) all.push_back(h.get());
  std::sort(all.begin(), all.end());
  for (const auto& h : heads) {
    std::vector<const _BindingPoster*> listed{h.get()};
    for (const auto& f : h->friendPostersArr) listed.push_back(f.lock().get());
    std::sort(listed.begin(), listed.end());
    ASSERT_EQ(listed, all) << "a head misses a member or lists one twice";
  }
  // One head leaves: nobody lists it, and the others stay joined.
  heads.front()->breakBinding();
  EXPECT_EQ(post->friends(), Terminals(heads.begin() + 1, heads.end()));
  EXPECT_EQ(heads.back()->friends().size(), heads.size() - 1);
  EXPECT_FALSE(heads.back()->isFriend(heads.front().get()));
}

TEST_F(BindingTest, AOneSidedLinkIsMendedWhenTheHeadJoins) {
  const auto lamp = lampAt();
  const auto a = wire();
  const auto b = wire();
  ASSERT_TRUE(b->drop(b->h1_mc, {400, 350}));
  // The post lists a's head twice and the head knows nothing of it.
  const auto post = lamp->bPsArr[0];
  post->friendPostersArr.push_back(a->t1());
  post->friendPostersArr.push_back(a->t1());
  ASSERT_TRUE(a->drop(a->h1_mc, {400, 350}));
  EXPECT_TRUE(isJunction({post, b->t1(), a->t1()}));
}

TEST_F(BindingTest, ReSnappingABoundHeadLeavesItsOldJunctionFirst) {
  const auto lamp = lampAt();
  const auto a = wire();
  const auto b = wire();
  ASSERT_TRUE(a->drop(a->h1_mc, {400, 350}));
  ASSERT_TRUE(b->drop(b->h1_mc, {400, 350}));
  ASSERT_TRUE(isJunction({lamp->bPsArr[0], a->t1(), b->t1()}));
  // Placed by code onto the other post without being picked up.
  ASSERT_TRUE(a->drop(a->h1_mc, {500, 350}));
  EXPECT_TRUE(isJunction({lamp->bPsArr[1], a->t1()}));
  EXPECT_TRUE(isJunction({lamp->bPsArr[0], b->t1()}));
  // Dropped where nothing is in reach: free, and listed nowhere.
  ASSERT_FALSE(a->drop(a->h1_mc, {900, 900}));
  EXPECT_TRUE(a->t1()->friends().empty());
  EXPECT_TRUE(lamp->bPsArr[1]->friends().empty());
  EXPECT_DOUBLE_EQ(a->h1_mc->alpha(), 1.0);
  // Re-snapping onto the same post gives the same junction once.
  ASSERT_TRUE(b->drop(b->h1_mc, {401, 351}));
  EXPECT_TRUE(isJunction({lamp->bPsArr[0], b->t1()}));
}

TEST_F(BindingTest, ReleasingATerminalShowsTheHeadsAndKeepsThemJoined) {
  const auto lamp = lampAt();
  const auto a = wire();
  const auto b = wire();
  ASSERT_TRUE(a->drop(a->h1_mc, {400, 350}));
  ASSERT_TRUE(b->drop(b->h1_mc, {400, 350}));
  lamp->break_wai();
  EXPECT_TRUE(lamp->bPsArr[0]->friends().empty());
  EXPECT_TRUE(isJunction({a->t1(), b->t1()}));
  EXPECT_DOUBLE_EQ(a->h1_mc->alpha(), 1.0);
  EXPECT_DOUBLE_EQ(b->h1_mc->alpha(), 1.0);
  EXPECT_EQ(QPointF(a->h1_mc->x(), a->h1_mc->y()), QPointF(400, 350));
}

TEST_F(BindingTest, MultiPostersListsEveryOtherMemberOnceInOrder) {
  const auto lamp = std::make_shared<MiniLamp>();
  const auto w = std::make_shared<MiniElecWire>();
  const auto t = lamp->bPsArr[0];
  t->bindingMultiPosters({w->t1(), t, w->t2(), w->t1(), nullptr});
  const Terminals got = t->friends();
  EXPECT_EQ(got, (Terminals{w->t1(), w->t2()}));
}

TEST_F(BindingTest, BoundHeadsFollowADraggedApparatusButNotAWire) {
  const auto lamp = lampAt();
  const auto w = wire();
  ASSERT_TRUE(w->drop(w->h1_mc, {400, 350}));
  ASSERT_TRUE(w->drop(w->h2_mc, {500, 350}));
  const int settled = w->settles;
  lamp->realer.lock()->setPosition(460, 330);
  lamp->dragIng();
  EXPECT_NEAR(w->h1_mc->x(), 460, 1e-9);
  EXPECT_NEAR(w->h1_mc->y(), 380, 1e-9);
  EXPECT_NEAR(w->h2_mc->x(), 560, 1e-9);
  EXPECT_EQ(w->settles, settled + 2);
  // A wire's own drag moves nothing; updateBinds always follows.
  const auto other = std::make_shared<MiniLamp>();
  add(other);
  w->dragIng();
  EXPECT_EQ(w->settles, settled + 2);
  lamp->realer.lock()->setPosition(400, 300);
  lamp->updateBinds();
  EXPECT_NEAR(w->h1_mc->x(), 400, 1e-9);
}

TEST_F(BindingTest, TheConnectSoundPlaysForOlderWiresWhileSoundIsOn) {
  struct Case {
    const char* label;
    double volume;
    double workingTime;
    bool plays;
  } cases[] = {{"sound on, old wire", 1, 150, true},
               {"sound off", 0, 150, false},
               {"young wire", 1, 100, false}};
  for (const Case& c : cases) {
    const auto lamp = lampAt();
    const auto w = wire();
    w->workingTime = c.workingTime;
    physics::AppStr::VOLUME = c.volume;
    resources->sounds.clear();
    ASSERT_TRUE(w->drop(w->h1_mc, {400, 350})) << c.label;
    EXPECT_EQ(resources->sounds.contains("dao_xian_lian_jie"), c.plays) << c.label;
    bench->equipment->removeChildren();
  }
}

TEST_F(BindingTest, LinkWirePlacesTheHeadAndMarksItBoundEvenOutOfReach) {
  const auto lamp = lampAt();
  const auto w = wire();
  lamp->linkWire(w->h1_mc, lamp->bposter1);
  EXPECT_TRUE(isJunction({w->t1(), lamp->bPsArr[1]}));
  EXPECT_EQ(w->h1_mc->isNearToBinding, std::optional<bool>(true));
  // A marker of an apparatus above the wire is no target, yet the head counts as bound.
  const auto above = lampAt(1200, 300);
  lamp->linkWire(w->h2_mc, above->bposter0);
  EXPECT_TRUE(w->t2()->friends().empty());
  EXPECT_EQ(w->h2_mc->isNearToBinding, std::optional<bool>(true));
  EXPECT_NEAR(w->h2_mc->x(), 1200, 1e-9);
}

TEST_F(BindingTest, TheStudentSupplyTakesOneHeadPerPostAndHonoursItsGroups) {
  const auto supply = std::make_shared<ElecPowerStudent>();
  add(supply, 400, 300);  // posts at x 400, 460, 520, 580 (y 350)
  const auto a = wire();
  const auto b = wire();
  ASSERT_TRUE(a->drop(a->h1_mc, {400, 350}));
  EXPECT_EQ(supply->sides, QStringList{"left"});
  // Nearest to the taken post, another post in reach: stays free.
  EXPECT_FALSE(b->drop(b->h1_mc, {420, 350}));
  EXPECT_TRUE(b->t1()->friends().empty());
  // A right post while the left group is in use refuses unless the supply says otherwise.
  supply->left = true;
  EXPECT_FALSE(b->drop(b->h1_mc, {520, 350}));
  supply->fan = true;
  EXPECT_TRUE(b->drop(b->h1_mc, {520, 350}));
  // A left post while the right group is in use refuses.
  supply->right = true;
  EXPECT_FALSE(b->drop(b->h2_mc, {460, 350}));
  EXPECT_EQ(supply->sides, (QStringList{"left", "right"}));
}

}  // namespace
