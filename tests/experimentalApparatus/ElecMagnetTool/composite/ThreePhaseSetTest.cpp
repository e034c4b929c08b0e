// The three-phase supply and coil: which wirings make the rotor turn (one bench wire per
// same-named pair, more than 1.4 V across the coil), the rotor's start and stop, the supply's
// switch that opens no panel, and what their records keep.

#include <functional>

#include "CompositeKit.h"
#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/ElecMagnetTool/ThreePhaseCoil.h"
#include "experimentalApparatus/ElecMagnetTool/ThreePhaseSupply.h"
#include "experimentalApparatus/Electricity/ElecResistance.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/utils/DynamicFrameClip.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace {

using compositekit::ElecWire;
using experimentalApparatus::BASEElectricity;
using experimentalApparatus::ElecMagnetTool::ThreePhaseApparatus;
using experimentalApparatus::ElecMagnetTool::ThreePhaseCoil;
using experimentalApparatus::ElecMagnetTool::ThreePhaseSupply;
using experimentalApparatus::Electricity::ElecResistance;
using experimentalApparatus::utils::DynamicSprite;

// An apparatus of its own with terminals named like the coil's, none of them owned by a part.
class ThreePosts : public BASEElectricity {
  LAB_CLASS_NAME("compositetest", ThreePosts)
 public:
  // The markers sit at x = 40, 120 and 200 and take the names bposter0 to bposter2, so a wire can
  // pair them with the coil by name although no composite stands behind them.
  ThreePosts() {
    for (int i = 0; i < 3; ++i) {
      auto marker = create_bposter_skin();
      marker->setName(QStringLiteral("bposter%1").arg(i));
      marker->setPosition(40.0 + 80.0 * i, 40.0);
      addChild(marker);
      addBinPoster(marker, marker->name());
    }
    Resistance = 5.0;
  }
};

// Each test starts with one supply and one coil on the bench and no wire between them. Tests lay
// wires with pair(), then call solve(), and read the outcome from the coil's flag, its rotor clip
// zhuanMC and the voltage on bar1_.
class ThreePhaseSetTest : public compositekit::CompositeBench {
 public:
  void SetUp() override {
    CompositeBench::SetUp();
    supply = std::make_shared<ThreePhaseSupply>();
    add(supply, 100, 100);
    coil = std::make_shared<ThreePhaseCoil>();
    add(coil, 800, 100);
  }
  // Coil terminal i to the same-named terminal of `to`.
  std::shared_ptr<ElecWire> pair(ThreePhaseCoil& from, int i, BASEElectricity& to, int j = -1) {
    // A negative j means the same index on both ends; giving j crosses the wires, so pair(coil, 0,
    // supply, 1) joins bposter0 to bposter1.
    return lead(from, name(i), to, name(j < 0 ? i : j));
  }
  static QString name(int i) { return QStringLiteral("bposter%1").arg(i); }
  template <class T>
  std::shared_ptr<T> place(double x, double y) {
    auto a = std::make_shared<T>();
    add(a, x, y);
    return a;
  }

  std::shared_ptr<ThreePhaseSupply> supply;
  std::shared_ptr<ThreePhaseCoil> coil;
  // Stays null unless a case puts a second coil here, and the parameterized test checks it just
  // when it is set.
  std::shared_ptr<ThreePhaseCoil> second;
};

// Declared ahead because Wiring's callback takes a WiringTest, while WiringTest itself is built on
// Wiring as its parameter type.
class WiringTest;
struct Wiring {
  const char* what;
  std::function<void(WiringTest&)> wire;
  bool turns;
  // Signed voltage expected on bar1_, so a coil fed the wrong way round shows as a negative
  // number.
  double coilVolts;
};

class WiringTest : public ThreePhaseSetTest, public ::testing::WithParamInterface<Wiring> {
 public:
  // The accessors hand out references to the fixture's pointers; a case can therefore assign
  // through theSecond() and have its coil checked along with the first.
  std::shared_ptr<ThreePhaseSupply>& theSupply() { return supply; }
  std::shared_ptr<ThreePhaseCoil>& theCoil() { return coil; }
  std::shared_ptr<ThreePhaseCoil>& theSecond() { return second; }
  // Takes any two apparatuses, which pair() cannot do because it starts from a coil; the detours
  // through a resistor need it.
  void wireLead(BASEElectricity& a, int ta, BASEElectricity& b, int tb) {
    lead(a, name(ta), b, name(tb));
  }
};

TEST_P(WiringTest, TheRotorTurnsOnlyWithOneWirePerSameNamedPair) {
  const Wiring& w = GetParam();
  // The wires have to lie before the solve, because the checks below read what that solve leaves
  // on the coil.
  w.wire(*this);
  solve(*supply);
  EXPECT_EQ(coil->flag, w.turns) << w.what;
  EXPECT_EQ(coil->zhuanMC->isPlaying(), w.turns) << w.what;
  // Voltage and rotor are checked separately, since several cases have the full 1.5 V on bar1_ and
  // still must not turn.
  EXPECT_NEAR(coil->bar1_->tempPower, w.coilVolts, 1e-4) << w.what;
  // With two coils the expectation holds for both: neither may turn, and each has to get the same
  // share of the voltage.
  if (second) {
    EXPECT_EQ(second->flag, w.turns) << w.what;
    EXPECT_NEAR(second->bar1_->tempPower, w.coilVolts, 1e-4) << w.what;
  }
}

void allThree(WiringTest& t) {
  for (int i = 0; i < 3; ++i) t.pair(*t.theCoil(), i, *t.theSupply());
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, WiringTest,
    ::testing::Values(
        Wiring{"three same-named wires", allThree, true, 1.5},
        Wiring{"no wire at bposter2",
               [](WiringTest& t) {
                 // Wires 0 and 1 alone already give bar1_ its 1.5 V, so what holds the rotor still
                 // here is the missing third wire, not a lack of voltage.
                 t.pair(*t.theCoil(), 0, *t.theSupply());
                 t.pair(*t.theCoil(), 1, *t.theSupply());
               },
               false, 1.5},
        Wiring{"bposter0 and bposter1 crossed",
               [](WiringTest& t) {
                 // The source now feeds the coil in reverse. Of the 3 V, the 2/3 ohm part gets 3 *
                 // (2/3) / (5/3) = 1.2 V, and the swap makes it negative.
                 t.pair(*t.theCoil(), 0, *t.theSupply(), 1);
                 t.pair(*t.theCoil(), 1, *t.theSupply(), 0);
                 t.pair(*t.theCoil(), 2, *t.theSupply());
               },
               // Both bar2_ now lie in series across the coil's bar1_: 3 V into 1 + 2/3 ohm.
               false, -1.2},
        Wiring{"two coils in parallel on one supply",
               [](WiringTest& t) {
                 // The wiring is right for both coils, but they share the source. The figures fit
                 // 3 V behind 1 ohm: one 1 ohm coil gets 1.5 V, two in parallel make 0.5 ohm and
                 // get 3 * 0.5 / 1.5 = 1.0 V, which is under the 1.4 V limit.
                 t.theSecond() = t.place<ThreePhaseCoil>(800, 600);
                 allThree(t);
                 for (int i = 0; i < 3; ++i) t.pair(*t.theSecond(), i, *t.theSupply());
               },
               false, 1.0},
        Wiring{"bposter2 through two wires meeting at a resistor's post",
               [](WiringTest& t) {
                 const auto r = t.place<ElecResistance>(400, 700);
                 t.pair(*t.theCoil(), 0, *t.theSupply());
                 t.pair(*t.theCoil(), 1, *t.theSupply());
                 // Both wires end on the resistor's terminal 0, so the path joins the right posts
                 // without passing through the resistor. It still fails, because the pair is
                 // linked by two wires instead of one.
                 t.wireLead(*t.theCoil(), 2, *r, 0);
                 t.wireLead(*r, 0, *t.theSupply(), 2);
               },
               false, 1.5},
        Wiring{"bposter2 through a resistor",
               [](WiringTest& t) {
                 const auto r = t.place<ElecResistance>(400, 700);
                 t.pair(*t.theCoil(), 0, *t.theSupply());
                 t.pair(*t.theCoil(), 1, *t.theSupply());
                 // Here the path enters at terminal 0 and leaves at terminal 1, so the resistor
                 // itself lies between the two posts.
                 t.wireLead(*t.theCoil(), 2, *r, 0);
                 t.wireLead(*r, 1, *t.theSupply(), 2);
               },
               false, 1.5},
        Wiring{"bposter2 to the same-named post of a second supply",
               [](WiringTest& t) {
                 // The three wires need not end on one and the same supply: a bposter2 of another
                 // ThreePhaseSupply completes the set, and this case expects the rotor to turn.
                 const auto other = t.place<ThreePhaseSupply>(100, 700);
                 t.pair(*t.theCoil(), 0, *t.theSupply());
                 t.pair(*t.theCoil(), 1, *t.theSupply());
                 t.pair(*t.theCoil(), 2, *other);
               },
               true, 1.5},
        Wiring{"bposter2 to a same-named post that no composite owns",
               [](WiringTest& t) {
                 // A matching terminal name is not enough; ThreePosts offers a bposter2, but the
                 // rotor has to stay still.
                 const auto plain = t.place<ThreePosts>(400, 700);
                 t.pair(*t.theCoil(), 0, *t.theSupply());
                 t.pair(*t.theCoil(), 1, *t.theSupply());
                 t.pair(*t.theCoil(), 2, *plain);
               },
               false, 1.5},
        Wiring{"bposter2 to the same-named post of another coil",
               [](WiringTest& t) {
                 // Kept in a local and not in theSecond(), so the test makes no claim about this
                 // coil's own flag or voltage.
                 const auto other = t.place<ThreePhaseCoil>(800, 600);
                 t.pair(*t.theCoil(), 0, *t.theSupply());
                 t.pair(*t.theCoil(), 1, *t.theSupply());
                 t.pair(*t.theCoil(), 2, *other);
               },
               false, 1.5}),
    [](const ::testing::TestParamInfo<Wiring>& info) {
      // Test names may hold only letters, digits and underscores, so the index names the case and
      // the readable text in `what` goes into the failure messages.
      return "case" + std::to_string(info.index);
    });

TEST_F(ThreePhaseSetTest, TheRotorRunsOnAcrossSolvesAndStopsOnFrameZeroWhenAWireGoes) {
  // With a single frame the later checks that the rotor has left frame 0 and come back to it would
  // mean nothing.
  ASSERT_GT(coil->zhuanMC->numFrames(), 1);
  EXPECT_FALSE(coil->zhuanMC->isPlaying());
  EXPECT_EQ(coil->zhuanMC->currentFrame(), 0);
  // The wires are kept so that one of them can be taken away later.
  std::shared_ptr<ElecWire> w[3];
  for (int i = 0; i < 3; ++i) w[i] = pair(*coil, i, *supply);
  solve(*supply);
  ASSERT_TRUE(coil->flag);
  frames(10);
  const int running = coil->zhuanMC->currentFrame();
  EXPECT_GT(running, 0);
  // A later solve with the same result does not restart the rotor.
  solve(*coil);
  EXPECT_EQ(coil->zhuanMC->currentFrame(), running);
  EXPECT_TRUE(coil->zhuanMC->isPlaying());

  // What leaves the bench is the wire's display shell, reached through its weak realer. No solve()
  // follows, so the removal itself has to bring the coil up to date.
  remove(std::dynamic_pointer_cast<DynamicSprite>(w[2]->realer.lock()));
  EXPECT_FALSE(coil->flag);
  EXPECT_FALSE(coil->zhuanMC->isPlaying());
  EXPECT_EQ(coil->zhuanMC->currentFrame(), 0);
  // Ten more frames tell a stopped clip from one that was only rewound and would run on.
  frames(10);
  EXPECT_EQ(coil->zhuanMC->currentFrame(), 0);
}

TEST_F(ThreePhaseSetTest, ATurningCoilTakenOffTheBenchLeavesNoFrameWorkBehind) {
  for (int i = 0; i < 3; ++i) pair(*coil, i, *supply);
  solve(*supply);
  ASSERT_TRUE(coil->flag);
  // Checked before the removal, so that the rotor's absence from the juggler afterwards proves it
  // was taken out. The fixture's own pointer keeps the coil readable once its shell is gone.
  ASSERT_TRUE(platform::anim::Juggler::main().contains(coil->zhuanMC.get()));
  remove(std::dynamic_pointer_cast<DynamicSprite>(coil->realer.lock()));
  EXPECT_FALSE(coil->zhuanMC->isPlaying());
  EXPECT_FALSE(platform::anim::Juggler::main().contains(coil->zhuanMC.get()));
}

TEST_F(ThreePhaseSetTest, AQuickTapOnTheSwitchSwapsItsPictureAndNeverReachesTheShell) {
  const auto shell = supply->realer.lock();
  ASSERT_NE(shell, nullptr);
  std::vector<platform::display::TouchPhase> seen;
  // The listener holds the shell as a raw pointer, so the shell does not end up owning itself
  // through its own listener.
  shell->addTouchListener([&seen, s = shell.get()](platform::display::TouchEvent& e) {
    if (const auto t = e.getTouch(s)) seen.push_back(t->phase());
  });
  const auto texture = [&] { return supply->kaiguan->texture(); };
  const auto offPicture = texture();
  // One stage point serves both taps, which works because the switch has to stay at its place.
  const QPointF at = supply->kaiguan->localToGlobal(QPointF(20, 20));
  down(at);
  // System dragging is blocked just while the finger is down on the switch, and is allowed again
  // after the touch ends.
  EXPECT_TRUE(supply->cannotSystemDrag());
  // The finger may wander off the switch: the end still counts.
  up(at + QPointF(200, 150));
  EXPECT_FALSE(supply->cannotSystemDrag());
  EXPECT_TRUE(supply->switchShowsOn());
  EXPECT_NE(texture(), offPicture);
  // The finger moved by (200, 150) before it lifted, yet the switch must not have followed it.
  EXPECT_EQ(supply->kaiguan->x(), 90.0);
  EXPECT_EQ(supply->kaiguan->y(), 160.0);
  // The shell sees the touch begin but gets no end for it; a tap that opens the panel has both, as
  // the last part of this test shows.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], platform::display::TouchPhase::Began);
  tap(at);
  EXPECT_FALSE(supply->switchShowsOn());
  EXPECT_EQ(texture(), offPicture);

  // A tap elsewhere on the supply reaches the shell, which opens the panel.
  seen.clear();
  // This point of the body lies off the switch, so both phases arrive and the switch keeps its
  // picture.
  tap(supply->body->localToGlobal(QPointF(120, 40)));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1], platform::display::TouchPhase::Ended);
  EXPECT_FALSE(supply->switchShowsOn());
}

TEST_F(ThreePhaseSetTest, TheSupplyIsLiveWhicheverWayItsSwitchShows) {
  for (int i = 0; i < 3; ++i) pair(*coil, i, *supply);
  // The first pass solves with the switch showing off. The tap at the end of the pass flips it, so
  // the second pass solves with it showing on, and both expect the same 1.5 V.
  for (int flip = 0; flip < 2; ++flip) {
    solve(*supply);
    EXPECT_TRUE(coil->flag) << flip;
    EXPECT_NEAR(coil->bar1_->tempPower, 1.5, 1e-4) << flip;
    tap(supply->kaiguan->localToGlobal(QPointF(20, 20)));
  }
}

TEST_F(ThreePhaseSetTest, NoWireHeadReachesTheHiddenPosts) {
  // The casts give both pointers the one type that the braced list needs.
  for (ThreePhaseApparatus* a : {static_cast<ThreePhaseApparatus*>(supply.get()),
                                 static_cast<ThreePhaseApparatus*>(coil.get())}) {
    auto w = std::make_shared<ElecWire>();
    add(w);
    // Where the hidden post would stand if it were on the display: the apparatus' origin.
    const QPointF origin = a->localToGlobal(QPointF(0, 0));
    // A head's position counts in its parent's coordinates, so the stage point is converted before
    // the head is put there.
    const QPointF local = w->h1_mc->parentObject()->globalToLocal(origin);
    w->h1_mc->setPosition(local.x(), local.y());
    // Asks the head to bind to whatever is near it, at the very spot where a reachable hidden post
    // would be found.
    w->terminalOf("h1_mc")->nearToBinding();
    const auto hidden = a->terminalOf("bposterX1");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isFriend(w->terminalOf("h1_mc").get()));
    // A count of one also rules out a bond to anything else, while showing that the inner link is
    // still in place.
    EXPECT_EQ(hidden->friends().size(), 1u) << "only the inner link";
  }
}

TEST_F(ThreePhaseSetTest, RecordsKeepOnlyTheBaseFieldsAndTheQualifiedNames) {
  struct Case {
    BASEElectricity* apparatus;
    const char* classType;
  } cases[] = {{supply.get(), "experimentalApparatus.ElecMagnetTool::ThreePhaseSupply"},
               {coil.get(), "experimentalApparatus.ElecMagnetTool::ThreePhaseCoil"}};
  for (const Case& c : cases) {
    const QVariantMap record = c.apparatus->getData();
    EXPECT_EQ(record.value("classType").toString(), c.classType);
    // QVariantMap returns its keys sorted, so the list is written in alphabetical order. Comparing
    // it whole makes the test fail as soon as a record gains or loses a field.
    EXPECT_EQ(QStringList(record.keys()), (QStringList{"classType", "isDamage", "uid"}));
    EXPECT_TRUE(c.apparatus->isZuHe);
    EXPECT_EQ(c.apparatus->zuheCompArr.size(), 3u);
  }
  EXPECT_EQ(supply->category(), "power");
  EXPECT_EQ(coil->category(), "worker");
  EXPECT_EQ(supply->dragDropPoint(), QPointF(-114, -194));
  // The optional is empty for the coil, unlike the supply, which gives a fixed point.
  EXPECT_FALSE(coil->dragDropPoint().has_value());
  EXPECT_FALSE(supply->footholdGlobalPoint().has_value());
}

}  // namespace
