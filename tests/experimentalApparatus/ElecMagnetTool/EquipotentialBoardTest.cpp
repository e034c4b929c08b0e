// The equipotential board on a real bench with the real circuit engine and the registered
// apparatus: its set-up, the needle loop's readings, marks, deletion and restores.

#include <gtest/gtest.h>

#include <QLineF>
#include <QPointF>
#include <QStringList>
#include <cmath>
#include <limits>
#include <memory>

#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/ElecMagnetTool/BlackNeedle.h"
#include "experimentalApparatus/ElecMagnetTool/DengBan.h"
#include "experimentalApparatus/ElecMagnetTool/RedNeedle.h"
#include "experimentalApparatus/Electricity/ElecAmpereMeter.h"
#include "experimentalApparatus/Electricity/ElecPower.h"
#include "experimentalApparatus/Electricity/ElecWire.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/utils/DynamicFrameClip.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/AppStr.h"
#include "physics/base/KvLabel.h"
#include "physics/manager/RManager.h"
#include "physics/manager/RManagerImpl.h"
#include "physics/utils/ClassRegister.h"
#include "physics/utils/ClassRegisterManager.h"
#include "physics/view/BodyView.h"
#include "physics/view/EquipmentShell.h"
#include "platform/anim/Clock.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/ManualClock.h"
#include "platform/display/ClassName.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/io/AppPaths.h"
#include "platform/mvc/Facade.h"
#include "simulation/Elect_Update.h"
#include "simulation/ICircuitRoot.h"
#include "support/ExpectUncaughtError.h"

namespace {

using experimentalApparatus::BASEElectricity;
using experimentalApparatus::ElecMagnetTool::BaseNeedle;
using experimentalApparatus::ElecMagnetTool::BlackNeedle;
using experimentalApparatus::ElecMagnetTool::DengBan;
using experimentalApparatus::ElecMagnetTool::RedNeedle;
using experimentalApparatus::Electricity::ElecAmpereMeter;
using experimentalApparatus::Electricity::ElecPower;
using experimentalApparatus::Electricity::ElecWire;
using physics::view::BodyView;
using physics::view::EquipmentShell;

// Root sprite that doubles as the circuit root: VDR_elec() hands out the one engine it owns.
// SetUp() makes a new root for each test, so no circuit state carries over.
class BoardRoot : public platform::display::Sprite, public simulation::ICircuitRoot {
  LAB_CLASS_NAME("boardtest", BoardRoot)
 public:
  std::shared_ptr<simulation::ICircuitService> VDR_elec() const override { return engine; }
  std::shared_ptr<simulation::Elect_Update> engine = std::make_shared<simulation::Elect_Update>();
};

// What stands on the bench, by simple class name.
struct Census {
  // Tests fill the fields in this order in braces: {1, 1, 1, 1, 1, 4, 0} is a complete set with
  // four wires. Because other is compared too, an item of an unexpected class fails the check
  // instead of passing unseen.
  int boards = 0, red = 0, black = 0, power = 0, meter = 0, wires = 0, other = 0;
  bool operator==(const Census&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Census. It makes a failed comparison print counts instead of raw bytes.
void PrintTo(const Census& c, std::ostream* os) {
  *os << "{boards " << c.boards << ", red " << c.red << ", black " << c.black << ", power "
      << c.power << ", meter " << c.meter << ", wires " << c.wires << ", other " << c.other << "}";
}

// Fixture that runs a whole bench on hand-driven time. Tests place a board, let wait() carry it
// past its delayed set-up, move the needle tips with putTips() and then read the loop's EMF, the
// meter or census().
class EquipotentialBoardTest : public ::testing::Test {
 protected:
  // Facade, clock, juggler, paths, resource manager and volume are process-wide, so they are
  // replaced before the bench exists, and TearDown() resets them. The class register has to be
  // filled before place(), which asks for the board by its class name.
  void SetUp() override {
    platform::mvc::Facade::reset();
    clock = std::make_shared<platform::anim::ManualClock>(100000);
    platform::anim::Clock::setCurrent(clock);
    platform::anim::Juggler::main().purge();
    platform::io::AppPaths::setAppDir(QStringLiteral(LAB_APP_DIR));
    resources = physics::manager::RManagerImpl::create();
    resources->loadNowForTests();
    physics::manager::RManager::setInstanceForTests(resources);
    physics::AppStr::H = 1536;
    physics::AppStr::VOLUME = 0;
    physics::utils::ClassRegisterManager::registerClasses(
        physics::utils::ClassRegister::instance());
    stage = std::make_shared<platform::display::Stage>(2048, 1536);
    root = std::make_shared<BoardRoot>();
    stage->addChild(root);
    bench = std::make_shared<BodyView>();
    root->addChild(bench);
  }
  void TearDown() override {
    // Touches and bodies go first, while the resource manager and the clock are still installed.
    // The juggler is purged after that, so that no pending call reaches the next test.
    stage->cancelTouches();
    root->removeChildren();
    platform::mvc::Facade::reset();
    platform::anim::Juggler::main().purge();
    physics::manager::RManager::setInstanceForTests(nullptr);
    platform::anim::Clock::setCurrent(nullptr);
    platform::io::AppPaths::resetOverrides();
    physics::AppStr::VOLUME = 1;
  }

  // Moves time in steps of 10 ms, at least one. The clock counts milliseconds and the juggler
  // seconds, and both must advance together. wait(0.25) makes 25 steps; rounding keeps a quotient
  // a hair under a whole number from losing one.
  void wait(double seconds) {
    const int steps = std::max(1, int(std::lround(seconds / 0.01)));
    for (int i = 0; i < steps; ++i) {
      clock->advance(10);
      platform::anim::Juggler::main().advanceTime(0.01);
    }
  }
  // Adds a board by its registered class name. The result is null if no shell came or it holds
  // something else. The board returned is not yet set up, since that waits for 200 ms of bench
  // time.
  std::shared_ptr<DengBan> place(QPointF at) {
    const auto shell = bench->addEquipmentShell(DengBan::staticQualifiedClassName(), at, 200);
    return shell ? std::dynamic_pointer_cast<DengBan>(shell->apparatus()) : nullptr;
  }
  // A board placed and set up.
  std::shared_ptr<DengBan> setUpBoard(QPointF at = {700, 800}) {
    auto board = place(at);
    wait(0.25);
    EXPECT_TRUE(board && board->initialised());
    return board;
  }
  Census census() const {
    Census c;
    for (const auto& shell : bench->getEquipmentShellArray()) {
      const auto a = shell->apparatus();
      const QString name = a ? a->className() : QString();
      if (name == "DengBan")
        ++c.boards;
      else if (name == "RedNeedle")
        ++c.red;
      else if (name == "BlackNeedle")
        ++c.black;
      else if (name == "ElecPower")
        ++c.power;
      else if (name == "ElecAmpereMeter")
        ++c.meter;
      else if (name == "ElecWire")
        ++c.wires;
      else
        ++c.other;
    }
    return c;
  }
  // Returns the bodies of type T in the order of the bench's shells. The list is a copy, so a test
  // may delete equipment while walking it.
  template <class T>
  std::vector<std::shared_ptr<T>> all() const {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& shell : bench->getEquipmentShellArray()) {
      if (auto a = std::dynamic_pointer_cast<T>(shell->apparatus())) out.push_back(a);
    }
    return out;
  }
  // Moves a needle (with its wire heads) so that its tip lies at a point of the board, as a
  // drag ends.
  static void putTip(const DengBan& board, BaseNeedle& needle, QPointF boardPoint) {
    // Both points are taken in global coordinates and the shell is shifted by their difference, so
    // it does not matter where the tip sits within the needle.
    const QPointF want = board.localToGlobal(boardPoint);
    const QPointF tip = needle.tipGlobalPoint().value();
    const auto shell = needle.realer.lock();
    ASSERT_NE(shell, nullptr);
    shell->setPosition(shell->x() + want.x() - tip.x(), shell->y() + want.y() - tip.y());
    needle.dragIng();
  }
  static void putTips(DengBan& board, QPointF red, QPointF black) {
    putTip(board, *board.redNeedle(), red);
    putTip(board, *board.blackNeedle(), black);
    // This comes after both needles are in place, so that the loop is worked out from the final
    // pair of tips.
    board.needleMoves();
  }
  std::shared_ptr<ElecAmpereMeter> meter() const {
    const auto meters = all<ElecAmpereMeter>();
    return meters.empty() ? nullptr : meters.front();
  }

  std::shared_ptr<platform::anim::ManualClock> clock;
  std::shared_ptr<physics::manager::RManagerImpl> resources;
  std::shared_ptr<platform::display::Stage> stage;
  std::shared_ptr<BoardRoot> root;
  std::shared_ptr<BodyView> bench;
  // The sounds are not loaded here: each one asked for reports itself by name.
  testsupport::ExpectUncaughtError soundSpy{
      QRegularExpression(QStringLiteral("^no sound stored as ")), 0};
};

TEST_F(EquipotentialBoardTest, APlacedBoardSetsUpItsNeedlesSourceMeterAndWires200MsLater) {
  const auto board = place({700, 800});
  ASSERT_NE(board, nullptr);
  // 150 ms is short of the 200 ms delay and the further 100 ms pass it, so the two counts bracket
  // the moment of set-up.
  wait(0.15);
  EXPECT_EQ(census(), (Census{.boards = 1}));
  EXPECT_FALSE(board->initialised());
  wait(0.1);
  // Two needles, a source, a meter and four wires are the eight items added.
  EXPECT_EQ(census(), (Census{1, 1, 1, 1, 1, 4, 0}));
  ASSERT_TRUE(board->initialised());
  // The board's own drop and each of its eight adds play the drop sound.
  EXPECT_EQ(soundSpy.texts().filter("tuo_chu_dong_xi").size(), 9);
  // A tap on its toolbox tile puts it below the middle of the stage.
  EXPECT_EQ(board->footholdGlobalPoint(), QPointF(874, 1536 / 2.0 + 150));
  const auto red = board->redNeedle();
  const auto black = board->blackNeedle();
  ASSERT_TRUE(red && black);
  EXPECT_EQ(red->dengBan(), board);
  EXPECT_EQ(black->dengBan(), board);
  // Every wire head sits joined on a terminal.
  for (const auto& wire : all<ElecWire>()) {
    for (const auto& head : {wire->h1_mc, wire->h2_mc}) {
      EXPECT_TRUE(experimentalApparatus::_BindingPoster::of(head)->hasFriends());
    }
  }
  // The source drives the electrodes: the solver hands bar1_ the 3 V.
  EXPECT_NEAR(board->un(), 3.0, 1e-3);
  const QVariantMap record = board->getData();
  EXPECT_EQ(record.value("redNeedle_uid").toString(), red->uid);
  EXPECT_EQ(record.value("blackNeedle_uid").toString(), black->uid);
  EXPECT_EQ(record.value("classType").toString(), "experimentalApparatus.ElecMagnetTool::DengBan");
  // The needles stand over the board's ends, tips on the board; the meter above its middle.
  const QPointF redTip = board->globalToLocal(red->tipGlobalPoint().value());
  const QPointF blackTip = board->globalToLocal(black->tipGlobalPoint().value());
  EXPECT_NEAR(redTip.x(), DengBan::RED_PLACE.x(), 20);
  EXPECT_NEAR(blackTip.x(), DengBan::BLACK_PLACE.x(), 20);
  EXPECT_TRUE(redTip.y() > 0 && redTip.y() < 300 && blackTip.y() > 0 && blackTip.y() < 300);
  const QPointF meterAt = board->globalToLocal(meter()->localToGlobal(QPointF(0, 0)));
  EXPECT_LT(meterAt.y(), -100);
}

TEST_F(EquipotentialBoardTest, TheMeterReadsThreeTimesTheElectrodeVoltageTimesThePotentialGap) {
  const auto board = setUpBoard();
  ASSERT_TRUE(board);
  // The electrodes lie at x = 106 and x = 537 on y = 133, so 321.5 is midway. A tip at x = 421.5
  // is 115.5 from the right one and 315.5 from the left one, and its potential is the difference
  // of the reciprocals, about 0.00549. With 3 V on the electrodes the EMF is 3 * 3 * 0.00549 =
  // 0.0494 V.
  const double worked = 1.0 / 115.5 - 1.0 / 315.5;  // 100 right of the midpoint
  struct Case {
    const char* what;
    QPointF red, black;
    double volts;  // the EMF; the meter's current through 1 ohm
    const char* reading;
  } cases[] = {
      {"both on the bisector", {321.5, 60}, {321.5, 240}, 0.0, "0 A"},
      {"the worked value", {421.5, 133}, {321.5, 133}, 9.0 * worked, "0.049 A"},
      {"the needles swapped", {321.5, 133}, {421.5, 133}, -9.0 * worked, "-0.049 A"},
      {"mirror points",
       {221.5, 90},
       {421.5, 90},
       -2.0 * 9.0 * DengBan::potentialAt({421.5, 90}),
       nullptr},
      {"equal potential off the bisector", {421.5, 60}, {421.5, 206}, 0.0, "0 A"},
  };
  // The EMF follows red minus black, so swapping the needles flips its sign. Mirror points have
  // opposite potentials, which gives twice one of them. The points 73 above and 73 below y = 133
  // are equally far from both electrodes, which gives 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    putTips(*board, c.red, c.black);
    EXPECT_NEAR(board->bar2_->Power, c.volts, 1e-6);
    // The meter carries bar2_'s current: the EMF over its 1 ohm.
    EXPECT_NEAR(std::fabs(board->bar2_->tempElec), std::fabs(c.volts), 1e-4);
    if (c.reading) {
      EXPECT_EQ(meter()->title->text(), c.reading);
    }
  }
  EXPECT_NEAR(9.0 * worked, 0.049, 5e-4);
  EXPECT_FALSE(meter()->isDamage);
}

TEST_F(EquipotentialBoardTest, PotentialStaysFiniteOnTheElectrodesAndForPointsThatAreNoNumber) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    QPointF p;
    double v;
  } cases[] = {
      {{537, 133}, 1.0 - 1.0 / 431.0},
      {{106, 133}, 1.0 / 431.0 - 1.0},
      {{537.5, 133}, 1.0 - 1.0 / 431.5},
      {{321.5, 133}, 0.0},
      {{nan, 133}, 0.0},
      {{inf, inf}, 0.0},
  };
  // A distance below 1 counts as 1, which caps the potential: on the right electrode it is 1 -
  // 1/431, and half a unit beyond it 1 - 1/431.5. Coordinates that are not finite give 0, so no
  // NaN gets into the EMF.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p.x());
    const double v = DengBan::potentialAt(c.p);
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_NEAR(v, c.v, 1e-12);
  }
}

TEST_F(EquipotentialBoardTest, ATipOnAnElectrodeDrivesTheMeterPastItsRangeAndBurnsIt) {
  const auto board = setUpBoard();
  ASSERT_TRUE(board);
  putTips(*board, {537, 133}, {321.5, 133});
  EXPECT_TRUE(std::isfinite(board->bar2_->Power));
  // On the electrode the potential is 1 - 1/431 = 0.9977 and at the midpoint it is 0, so the EMF
  // is 9 * 0.9977 = 8.98 V, which drives almost 9 A through 1 ohm.
  EXPECT_GT(board->bar2_->Power, 8.9);
  EXPECT_TRUE(meter()->isDamage);
}

TEST_F(EquipotentialBoardTest, BeforeTheSetUpAndWithTheElectrodeLoopOpenTheNeedleLoopIsDead) {
  const auto board = place({700, 800});
  ASSERT_NE(board, nullptr);
  // The board has its 3 V here but no needles yet, so needleMoves() must cope with their absence
  // and leave the EMF at 0.
  board->setWorkPowerFunc(3.0);
  board->needleMoves();
  EXPECT_EQ(board->bar2_->Power, 0.0);
  wait(0.25);
  putTips(*board, {421.5, 133}, {321.5, 133});
  // The loop has to be live first, or the zeros below would prove nothing.
  ASSERT_GT(board->bar2_->Power, 0.04);
  // The wire from the source to an electrode goes: the next full solve gives bar1_ 0 V.
  for (const auto& wire : all<ElecWire>()) {
    const auto ends = experimentalApparatus::_BindingPoster::of(wire->h1_mc)->friends();
    if (!ends.empty() && ends.front()->body.lock() == board->bar1_) {
      bench->deleteEquipment(wire, false);
      break;
    }
  }
  EXPECT_EQ(census().wires, 3);
  // The tips still lie at different potentials; the EMF is 0 because it is scaled by the electrode
  // voltage, which is now 0.
  EXPECT_EQ(board->un(), 0.0);
  EXPECT_EQ(board->bar2_->Power, 0.0);
  EXPECT_EQ(meter()->title->text(), "0 A");
}

TEST_F(EquipotentialBoardTest, AWireJoinedToANeedleAgainStaysOnItWhenTheBoardIsDragged) {
  const auto board = setUpBoard();
  ASSERT_TRUE(board);
  const auto red = board->redNeedle();
  const auto redPost = red->terminalOf("bposter0");
  std::shared_ptr<ElecWire> lead;
  for (const auto& wire : all<ElecWire>()) {
    if (experimentalApparatus::_BindingPoster::of(wire->h1_mc)->isFriend(redPost.get()))
      lead = wire;
  }
  ASSERT_NE(lead, nullptr);
  // Every member of the needle terminal's junction lists all the others, so the terminal keeps
  // its inner link when the head leaves.
  const auto head = experimentalApparatus::_BindingPoster::of(lead->h1_mc);
  // Gathered afresh at each call, with the terminal itself added because friends() leaves it out.
  // The three members are the needle's terminal, its inner link and the wire head.
  const auto junction = [&] {
    auto members = redPost->friends();
    members.push_back(redPost);
    return members;
  };
  ASSERT_EQ(junction().size(), 3u);
  for (const auto& a : junction()) {
    for (const auto& b : junction()) EXPECT_TRUE(a == b || a->isFriend(b.get()));
  }
  // The head taken off and put back on the needle's terminal, as a pupil re-wires it.
  head->breakBinding();
  ASSERT_FALSE(head->hasFriends());
  EXPECT_EQ(redPost->friends().size(), 1u);
  board->linkWire(lead->h1_mc, red->bposter0);
  ASSERT_TRUE(head->isFriend(redPost.get()));
  EXPECT_EQ(head->friends().size(), 2u);
  // The bench drags the board: its terminals take their heads along, and only theirs.
  const auto shell = std::dynamic_pointer_cast<EquipmentShell>(board->realer.lock());
  shell->setPosition(shell->x() + 40, shell->y() + 30);
  shell->updateWireXY(40, 30);
  EXPECT_LT(QLineF(*head->stagePosition(), *redPost->stagePosition()).length(), 1e-6);
  // The board has moved by (40, 30) and putTips() measures from its new place, so the same board
  // points give the same reading as long as the re-wired loop is whole.
  putTips(*board, {421.5, 133}, {321.5, 133});
  EXPECT_EQ(meter()->title->text(), "0.049 A");
}

TEST_F(EquipotentialBoardTest, DeletingTheBoardTakesItsNeedlesAndTheirWiresAndKeepsTheRest) {
  const auto board = setUpBoard();
  ASSERT_TRUE(board);
  std::weak_ptr<RedNeedle> red = board->redNeedle();
  std::weak_ptr<BlackNeedle> black = board->blackNeedle();
  std::weak_ptr<DengBan> weakBoard = board;
  // Of the four wires, the two on the needles go with them, while the two between the source and
  // the electrodes stay, each with one head free.
  bench->deleteEquipment(board);
  // At once, not at a later frame: an undo snapshot taken now is the bench the user sees.
  EXPECT_EQ(census(), (Census{0, 0, 0, 1, 1, 2, 0}));
  // The wires left are those of the source.
  for (const auto& wire : all<ElecWire>()) {
    const auto ends = experimentalApparatus::_BindingPoster::of(wire->h2_mc)->friends();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<ElecPower>(ends.front()->body.lock()));
  }
  EXPECT_EQ(bench->getEquipmentShellDataArray().size(), 4);
  wait(0.5);
  EXPECT_EQ(census(), (Census{0, 0, 0, 1, 1, 2, 0}));
}

TEST_F(EquipotentialBoardTest, ABoardDeletedBeforeItsSetUpAddsNothing) {
  const auto board = place({700, 800});
  // 100 ms is inside the 200 ms delay, and the longer wait below passes the moment at which the
  // set-up would have come. A deleted board must not act on it.
  wait(0.1);
  bench->deleteEquipment(board);
  wait(0.5);
  EXPECT_EQ(census(), Census{});
}

TEST_F(EquipotentialBoardTest, ANeedleDeletedByHandIsPutBackAndTheBoardKeepsWorking) {
  const auto board = setUpBoard();
  ASSERT_TRUE(board);
  // Holding the old needle keeps its memory in use, so the new one cannot get the same address and
  // pass for it.
  const auto old = board->redNeedle();
  bench->deleteEquipment(old);
  const auto red = board->redNeedle();
  ASSERT_NE(red, nullptr);
  EXPECT_NE(red, old);
  EXPECT_TRUE(red->onBench());
  EXPECT_EQ(red->dengBan(), board);
  // The wire that went to the old needle stays, its head free.
  EXPECT_EQ(census(), (Census{1, 1, 1, 1, 1, 4, 0}));
  // The new needle is in the loop; without a wire to the meter no current flows, and nothing
  // reads a needle that is gone.
  putTips(*board, {421.5, 133}, {321.5, 133});
  EXPECT_NEAR(board->bar2_->Power, 9.0 * (1.0 / 115.5 - 1.0 / 315.5), 1e-6);
  EXPECT_EQ(board->getData().value("redNeedle_uid").toString(), red->uid);
}

TEST_F(EquipotentialBoardTest, TwoRestoredBoardsFindTheirOwnNeedlesByUid) {
  const auto a = setUpBoard({500, 800});
  const auto b = setUpBoard({1400, 800});
  ASSERT_TRUE(a && b);
  putTips(*a, {421.5, 133}, {321.5, 133});
  const QVariantList snapshot = bench->getEquipmentShellDataArray();
  const QString aRed = a->redNeedle()->uid;
  const QString bBlack = b->blackNeedle()->uid;

  bench->updateEquipmentContainer(snapshot);
  wait(0.3);
  // Exactly twice a single set, so the restored boards found their saved needles and added no
  // second set.
  EXPECT_EQ(census(), (Census{2, 2, 2, 2, 2, 8, 0}));
  const auto boards = all<DengBan>();
  ASSERT_EQ(boards.size(), 2u);
  for (const auto& board : boards) {
    ASSERT_TRUE(board->initialised());
    ASSERT_TRUE(board->redNeedle() && board->blackNeedle());
    EXPECT_EQ(board->redNeedle()->dengBan(), board);
    EXPECT_EQ(board->blackNeedle()->dengBan(), board);
  }
  const auto& first = boards[0];
  const auto& second = boards[1];
  EXPECT_EQ(first->redNeedle()->uid, aRed);
  EXPECT_EQ(second->blackNeedle()->uid, bBlack);
  // The restored needles stand where they stood: the first board reads as before.
  EXPECT_NEAR(first->bar2_->Power, 9.0 * (1.0 / 115.5 - 1.0 / 315.5), 1e-4);
  // Each board answers its own needles only.
  const double secondBefore = second->bar2_->Power;
  // Both tips go to the bisector, which brings the first board's EMF to 0. The second board must
  // not change at all, hence the exact comparison.
  putTips(*first, {321.5, 60}, {321.5, 200});
  EXPECT_NEAR(first->bar2_->Power, 0.0, 1e-9);
  EXPECT_EQ(second->bar2_->Power, secondBefore);
  putTip(*second, *second->redNeedle(), {500, 133});
  second->needleMoves();
  EXPECT_GT(second->bar2_->Power, 0.01);
  EXPECT_NEAR(first->bar2_->Power, 0.0, 1e-9);
}

TEST_F(EquipotentialBoardTest, ARecordWithoutItsNeedlesSetsTheBoardUpAgain) {
  struct Case {
    const char* what;
    bool keepRed, keepBlack;
    Census after;
  } cases[] = {
      {"taken before the set-up: no needles at all", false, false, {1, 1, 1, 1, 1, 4, 0}},
      {"the red needle gone", false, true, {1, 1, 1, 1, 1, 4, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QVariantList snapshot;
    // The first case records the board straight after placing it, when it is alone on the bench.
    // The second records a full set without the red needle. The count afterwards shows that this
    // needle is replaced while the black one, the source, the meter and the wires are not doubled.
    if (!c.keepRed && !c.keepBlack) {
      const auto board = place({700, 800});
      snapshot = bench->getEquipmentShellDataArray();
      ASSERT_EQ(snapshot.size(), 1);
    } else {
      setUpBoard();
      // Everything but the red needle.
      for (const QVariant& record : bench->getEquipmentShellDataArray()) {
        if (!record.toMap().value("classType").toString().endsWith("::RedNeedle")) {
          snapshot << record;
        }
      }
    }
    bench->updateEquipmentContainer(snapshot);
    wait(0.3);
    EXPECT_EQ(census(), c.after);
    const auto board = all<DengBan>().at(0);
    ASSERT_TRUE(board->initialised());
    ASSERT_TRUE(board->redNeedle() && board->blackNeedle());
    EXPECT_EQ(board->redNeedle()->dengBan(), board);
    putTips(*board, {421.5, 133}, {321.5, 133});
    EXPECT_NEAR(board->bar2_->Power, 9.0 * (1.0 / 115.5 - 1.0 / 315.5), 1e-4);
    bench->updateEquipmentContainer(QVariantList{});
  }
}

TEST_F(EquipotentialBoardTest, ARecordTakenBeforeTheRestoredSetUpStillNamesTheNeedles) {
  setUpBoard();
  // The restore starts the 200 ms delay again, and the next record is taken at once, before it
  // ends. The final count shows that the second restore found its needles and added none.
  bench->updateEquipmentContainer(bench->getEquipmentShellDataArray());
  // Within the 200 ms after the restore the needles are not yet found, and still saved.
  const QVariantList early = bench->getEquipmentShellDataArray();
  bench->updateEquipmentContainer(early);
  wait(0.3);
  EXPECT_EQ(census(), (Census{1, 1, 1, 1, 1, 4, 0}));
}

TEST_F(EquipotentialBoardTest, MarksOnlyInsideTheMarkingAreaLeftAndTopEdgesIncluded) {
  const auto board = setUpBoard();
  ASSERT_TRUE(board);
  const auto red = board->redNeedle();
  // The area runs from 50 up to but not including 600 in x, and from 16 up to but not including
  // 279 in y. The rows test the limits themselves and points half a unit off them.
  struct Case {
    QPointF tip;
    bool marks;
  } cases[] = {
      {{50, 100}, true},      {{49.5, 100}, false}, {{300, 16}, true},   {{300, 15.5}, false},
      {{599.5, 278.5}, true}, {{600, 100}, false},  {{300, 279}, false}, {{321.5, 133}, true},
  };
  int marks = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tip.x());
    putTip(*board, *red, c.tip);
    board->addBiaoJi(*red);
    if (c.marks) ++marks;
    EXPECT_EQ(board->markCount(), marks);
  }
  // A mark is a white dot centred on the tip, and stays when the needle moves on.
  const auto dot = board->biaoJiLayer->getChildAt(-1);
  EXPECT_NEAR(dot->x(), 321.5, 1e-6);
  EXPECT_NEAR(dot->y(), 133, 1e-6);
  EXPECT_FALSE(board->getData().contains("marks"));
}

}  // namespace
