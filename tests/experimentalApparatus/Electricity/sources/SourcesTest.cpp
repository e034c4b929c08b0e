// The dry cell, the fixed source, the hardware power source and the show-current switch.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "experimentalApparatus/Electricity/DryBattery.h"
#include "experimentalApparatus/Electricity/ElecPower.h"
#include "experimentalApparatus/Electricity/ElecTestKit.h"
#include "experimentalApparatus/Electricity/HardPower.h"
#include "physics/AppStr.h"
#include "physics/base/KvLabel.h"
#include "physics/core/MagCore.h"
#include "physics/utils/ClassRegister.h"
#include "platform/display/Image.h"
#include "platform/mvc/Facade.h"

namespace {

using experimentalApparatus::BASEElectricity;
using experimentalApparatus::Electricity::DryBattery;
using experimentalApparatus::Electricity::ElecPower;
using experimentalApparatus::Electricity::HardPower;
using physics::core::MagCore;
using platform::mvc::Facade;

using SourcesTest = electest::ElecBench;

// One row of the table test below. The two posts are offsets from the apparatus' own origin, and
// dropOffset is left empty for a source that must report no drop point of its own.
struct SourceCase {
  const char* name;
  std::function<std::shared_ptr<BASEElectricity>()> make;
  double power;
  QPointF post0, post1;
  std::optional<QPointF> dropOffset;
};

TEST_F(SourcesTest, CellAndFixedSourceAreOneBranchOfTheirEmfWithBaseRecordsOnly) {
  const SourceCase cases[] = {
      {"experimentalApparatus.Electricity::DryBattery",
       [] { return std::make_shared<DryBattery>(); },
       1.5,
       {8, 45},
       {211, 45},
       QPointF(-60, -24)},
      {"experimentalApparatus.Electricity::ElecPower",
       [] { return std::make_shared<ElecPower>(); },
       3.0,
       {44, 30},
       {166, 30},
       std::nullopt},
  };
  // Both rows go through the same checks, so a new plain source needs only a row, provided it has
  // two terminals and saves nothing beyond the base fields.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto source = c.make();
    add(source, 300, 400);
    EXPECT_EQ(source->Power, c.power);
    EXPECT_EQ(source->Resistance, 0.000001);
    EXPECT_EQ(source->category(), "power");
    EXPECT_FALSE(source->numerical);
    // Both sides are optionals: an empty one equals only another empty one, so the fixed source
    // fails here if it returns any point at all, even (0, 0).
    EXPECT_EQ(source->dragDropPoint(), c.dropOffset);
    ASSERT_EQ(source->bPsArr.size(), 2u);
    EXPECT_EQ(source->bPsArr[0]->name, "bposter0");
    EXPECT_EQ(source->bPsArr[1]->name, "bposter1");
    // The source stands at (300, 400), so the cell's first post at (8, 45) must come out at stage
    // point (308, 445) and its second at (511, 445).
    EXPECT_EQ(electest::stagePointOf(*source, "bposter0"), QPointF(300, 400) + c.post0);
    EXPECT_EQ(electest::stagePointOf(*source, "bposter1"), QPointF(300, 400) + c.post1);
    // The markers are invisible; the apparatus' picture shows its terminals.
    EXPECT_EQ(source->member("bposter0")->alpha(), 0.0);
    EXPECT_EQ(source->member("bposter1")->alpha(), 0.0);

    // Records carry the base fields only, and the class registry makes the same class again.
    const QVariantMap record = source->getData();
    // QVariantMap returns its keys sorted, hence the alphabetical list. The comparison is exact: a
    // source that starts saving another field, such as its Power, fails here.
    EXPECT_EQ(record.keys(), (QStringList{"classType", "isDamage", "uid"}));
    EXPECT_EQ(record.value("classType"), c.name);
    const auto made = physics::utils::ClassRegister::instance().createApparatus(c.name);
    const auto rebuilt = std::dynamic_pointer_cast<BASEElectricity>(made);
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->classText(), source->classText());
    // The record brings back the uid. It holds no Power, so the value checked afterwards is the
    // one the rebuilt source had from its construction.
    rebuilt->setData(record);
    EXPECT_EQ(rebuilt->uid, source->uid);
    EXPECT_EQ(rebuilt->Power, c.power);

    // Results of a solve change nothing on a source.
    source->setWorkPower(-7);
    // The values are negative and match neither source's EMF, so a setter that wrote its argument
    // into Power would be noticed.
    source->setWorkElec(-2);
    EXPECT_EQ(source->Power, c.power);
  }
}

TEST_F(SourcesTest, TheCellsLabelIsCentredUnderItAndABoundHeadHides) {
  const auto cell = std::make_shared<DryBattery>();
  ASSERT_TRUE(cell->power && cell->label);
  EXPECT_EQ(cell->power->width(), 220.0);
  EXPECT_EQ(cell->power->height(), 90.0);
  EXPECT_EQ(cell->label->text(), "1.5V");
  // The label starts at the picture's lower edge, y = 90, and spans its full width of 220 from x =
  // 0; centred text therefore sits under the middle of the cell.
  EXPECT_EQ(cell->label->y(), 90.0);
  EXPECT_EQ(cell->label->x(), 0.0);
  EXPECT_EQ(cell->label->width(), 220.0);

  add(cell, 500, 500);
  const auto wire = std::make_shared<electest::FramedElecWire>();
  add(wire);
  // The head is let go 20 units to the right of the post, at (731, 545) instead of (711, 545), so
  // binding must work within a reach and not just on the exact point.
  ASSERT_TRUE(wire->drop(wire->h1_mc, electest::stagePointOf(*cell, "bposter1") + QPointF(20, 0)));
  EXPECT_TRUE(wire->t1()->isFriend(cell->terminalOf("bposter1").get()));
  // The cell picks no head picture: the head stays hidden on its terminal.
  EXPECT_EQ(wire->h1_mc->alpha(), 0.0);
  EXPECT_EQ(wire->h1_mc->currentFrame(), 0);
}

// The hardware source and MagCore's commands, through the facade.
class HardwareSourceTest : public electest::ElecBench {
 protected:
  // The singletons outlive a single test, so each test starts by clearing them. The core is
  // created last, after the facade has been reset, so that the notifications sent by the tests
  // find its commands; the returned pointer itself is not needed.
  void SetUp() override {
    electest::ElecBench::SetUp();
    Facade::reset();
    MagCore::resetForTests();
    HardPower::resetForTests();
    // The finder reads benchShown on every call, so a test can flip the flag midway and the next
    // lookup sees the change.
    HardPower::setBenchFinder([this]() -> std::shared_ptr<experimentalApparatus::IBenchView> {
      return benchShown ? bench : nullptr;
    });
    MagCore::getInstance();
  }
  void TearDown() override {
    HardPower::resetForTests();
    // The installed finder captures this fixture by pointer, so it must be replaced before the
    // fixture is destroyed.
    HardPower::setBenchFinder({});
    MagCore::resetForTests();
    Facade::reset();
    electest::ElecBench::TearDown();
  }
  void report(const QVariant& state) {
    Facade::getInstance().sendNotification(MagCore::ON_BATTERY_CHANGED, state);
  }

  bool benchShown = true;
};

TEST_F(HardwareSourceTest, TheShowCurrentSwitchFollowsTheDisplayOption) {
  EXPECT_TRUE(MagCore::getInstance()->showElecLine());
  // The repeated false tells setting from toggling: a command that flipped the switch would be
  // back at true on the second pass.
  for (bool state : {false, false, true, false}) {
    Facade::getInstance().sendNotification(MagCore::SHOW_ELEC_LINE, state);
    EXPECT_EQ(MagCore::getInstance()->showElecLine(), state);
  }
}

TEST_F(HardwareSourceTest, TheFirstReportMakesTheSourceOnceInTheHardwareContainer) {
  EXPECT_FALSE(HardPower::hasInstance());
  report(QStringLiteral("2"));
  ASSERT_TRUE(HardPower::hasInstance());
  const auto source = HardPower::getInstance();
  ASSERT_EQ(bench->hardware->numChildren(), 1);
  // The container holds a wrapper sprite, not the source itself. The wrapper refers to its source
  // weakly, hence the lock() before comparing.
  const auto wrapper =
      std::dynamic_pointer_cast<kit::DynamicSprite>(bench->hardware->getChildAt(0));
  ASSERT_TRUE(wrapper);
  EXPECT_EQ(wrapper->component.lock(), source);
  EXPECT_EQ(bench->equipment->numChildren(), 0);
  // At the bench's left edge, halfway down, in state 2.
  EXPECT_EQ(source->x(), 0.0);
  // Half the stage height less half of 122 puts the middle of a box 122 high at mid-stage.
  EXPECT_EQ(source->y(), physics::AppStr::H / 2.0 - 122.0 / 2.0);
  EXPECT_EQ(source->mc->numFrames(), 3);
  EXPECT_EQ(source->mc->currentFrame(), 2);
  EXPECT_TRUE(source->visible());
  EXPECT_EQ(source->Power, 5.0);
  EXPECT_EQ(source->category(), "HardPower");
  // Here the first terminal is the lower one: y grows downwards, and 92 lies below 30.
  EXPECT_EQ(electest::stagePointOf(*source, "bposter0"), source->localToGlobal({106, 92}));
  EXPECT_EQ(electest::stagePointOf(*source, "bposter1"), source->localToGlobal({106, 30}));
  EXPECT_EQ(source->powerText->text(), "5V");

  // Later reports reach the same source; nothing is added again.
  report(QStringLiteral("1"));
  report(1);  // the body is read as text
  EXPECT_EQ(HardPower::getInstance(), source);
  EXPECT_EQ(bench->hardware->numChildren(), 1);
  EXPECT_EQ(source->mc->currentFrame(), 1);
}

TEST_F(HardwareSourceTest, AReportBeforeTheBenchExistsIsPlacedByTheNextOne) {
  benchShown = false;
  report(QStringLiteral("1"));
  ASSERT_TRUE(HardPower::hasInstance());
  EXPECT_EQ(HardPower::getInstance()->parent(), nullptr);
  EXPECT_TRUE(engine->calls.empty());  // off the stage nothing is solved
  benchShown = true;
  // The state is the same as in the first report, so placing the source must not depend on the
  // state having changed.
  report(QStringLiteral("1"));
  EXPECT_EQ(bench->hardware->numChildren(), 1);
  EXPECT_NE(HardPower::getInstance()->stage(), nullptr);
}

TEST_F(HardwareSourceTest, EachStateShowsHidesAndLocksAndEveryReportReSolves) {
  report(QStringLiteral("1"));
  const auto source = HardPower::getInstance();
  // The rows run in order on one source, so the expected frame carries over: hiding keeps the last
  // picture shown. After "2" the picture stays at 2 through "0" and "banana", and after "1" a
  // later "0" leaves it at 1.
  struct Case {
    const char* flag;
    bool visible;
    bool locked;
    int frame;
  } cases[] = {
      {"2", true, false, 2}, {"0", false, true, 2}, {"banana", false, true, 2},
      {"1", true, false, 1}, {"", true, false, 1},  {"0", false, true, 1},
      {"2", true, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    // Counting from just before each report asks for exactly one more solve per row, also where
    // nothing visible changes, as with "banana" straight after "0".
    const int before = solves(source.get());
    report(QString::fromLatin1(c.flag));
    EXPECT_EQ(source->visible(), c.visible);
    EXPECT_EQ(source->isLock, c.locked);
    EXPECT_EQ(source->mc->currentFrame(), c.frame);
    EXPECT_EQ(solves(source.get()), before + 1);
  }
}

TEST_F(HardwareSourceTest, UnpluggingLetsTheWiresGoAndALockedSourceTakesNoHead) {
  report(QStringLiteral("1"));
  const auto source = HardPower::getInstance();
  const auto wire = std::make_shared<electest::FramedElecWire>();
  add(wire);
  // Both points are taken while the source is plugged in; they serve below as the place where a
  // freed head must reappear and as the target for later drops.
  const QPointF post0 = electest::stagePointOf(*source, "bposter0");
  const QPointF post1 = electest::stagePointOf(*source, "bposter1");
  ASSERT_TRUE(wire->drop(wire->h1_mc, post0));
  ASSERT_TRUE(wire->drop(wire->h2_mc, post1));
  EXPECT_EQ(wire->h1_mc->alpha(), 0.0);

  report(QStringLiteral("0"));
  // A link is recorded on both ends, so the terminals here and the wire's own ends after the loop
  // are checked separately; a one-sided release would leave a stale friend behind.
  for (const QString& name : {QStringLiteral("bposter0"), QStringLiteral("bposter1")}) {
    EXPECT_TRUE(source->terminalOf(name)->friends().empty()) << name.toStdString();
  }
  EXPECT_TRUE(wire->t1()->friends().empty());
  EXPECT_TRUE(wire->t2()->friends().empty());
  // The heads show again where they were.
  EXPECT_EQ(wire->h1_mc->alpha(), 1.0);
  EXPECT_EQ(wire->h2_mc->alpha(), 1.0);
  EXPECT_EQ(wire->h1_mc->localToGlobal({0, 0}), post0);

  // Locked, its terminals are no candidates however near.
  EXPECT_FALSE(wire->drop(wire->h1_mc, post0));
  // Plugged in again it takes heads, none bound from before.
  report(QStringLiteral("2"));
  EXPECT_TRUE(source->terminalOf("bposter0")->friends().empty());
  // This is the same head and the same point that were refused while the source was locked, so
  // only the lock can have made the difference.
  EXPECT_TRUE(wire->drop(wire->h1_mc, post0));
}

}  // namespace
