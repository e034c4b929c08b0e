// The two-pole demonstrator: its terminals and branch, its poles in the magnetic pass, its EMF
// requests and its save record, on a small demonstrator of the test's own.

#include <QSet>

#include "MagKit.h"
#include "experimentalApparatus/ElecMagnetTool/TwoPoleDemonstrator.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/display/Sprite.h"

namespace {

using experimentalApparatus::_BindingPoster;
using experimentalApparatus::ElecMagnetTool::BaseMagLR;
using experimentalApparatus::ElecMagnetTool::TwoPoleDemonstrator;
using magkit::MagFixture;
using magkit::Probe;

// Terminals of its own names, the first inside a moving part; a north pole above a south pole.
class Demo : public TwoPoleDemonstrator {
  // These two arguments come back as the record's classType, "twopoletest::Demo", which the save
  // test compares literally.
  LAB_CLASS_NAME("twopoletest", Demo)
 public:
  Demo() : TwoPoleDemonstrator(QStringLiteral("DemoAtlas"), {203, 0}, {-200, -171}) {
    // The part has to exist before the first addTerminal call, which takes it as the terminal's
    // parent. The second terminal names no parent and so hangs on the demonstrator itself.
    part = std::make_shared<platform::display::Sprite>();
    part->setPosition(5, 0);
    addChild(part);
    addTerminal(0, QStringLiteral("lightPoster0"), {10, 261}, {}, part);
    addTerminal(1, QStringLiteral("lightPoster1"), {414, 66}, QStringLiteral("post"));
    // The first number is the pole's strength and the last pair its position inside the pole
    // container. The order of the two calls is the order in zuheCompArrMag, which the tests index.
    north = addPole(QStringLiteral("magLR1"), {30, 50, 21, 0, 0, {176, 23}});
    south = addPole(QStringLiteral("magLR2"), {-30, 50, 21, 0, 0, {176, 198}});
    Resistance = 1.0;
    initFirst();
  }
  using TwoPoleDemonstrator::startFrameStep;
  std::shared_ptr<platform::display::Sprite> part;
  std::shared_ptr<BaseMagLR> north;
  std::shared_ptr<BaseMagLR> south;
};

class TwoPoleDemonstratorTest : public MagFixture {
 protected:
  // Both counters filter the recorded calls by this body and run on from the start of the test, so
  // callers compare against a count taken earlier.
  int partial(const Demo& d) const { return engine->count("update_power", &d); }
  int full(const Demo& d) const { return engine->count("checkAllChanged", &d); }
};

TEST_F(TwoPoleDemonstratorTest, TerminalsCarryTheirPostsUnderTheirOwnNamesAndTheEngineFindsThem) {
  auto demo = place(std::make_shared<Demo>(), 600, 400);
  const std::shared_ptr<experimentalApparatus::utils::DynamicSprite> holders[2] = {demo->bposter0,
                                                                                  demo->bposter1};
  const char* names[2] = {"lightPoster0", "lightPoster1"};
  const char* fields[2] = {"bposter0", "bposter1"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(names[i]);
    ASSERT_NE(holders[i], nullptr);
    EXPECT_EQ(holders[i]->name(), names[i]);
    const auto post = _BindingPoster::of(holders[i]);
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->name, names[i]);
    // Two names lead to the same post: owenBindingers is keyed by the marker's name
    // (lightPoster0), while member and terminalOf take the field's name (bposter0).
    EXPECT_EQ(demo->owenBindingers.value(names[i]), post);
    // The circuit engine looks terminals up by the field's name.
    EXPECT_EQ(demo->member(fields[i]), holders[i]);
    EXPECT_EQ(demo->terminalOf(fields[i]), post);
    // The holders are fully transparent, yet they still carry the posts.
    EXPECT_EQ(holders[i]->alpha(), 0.0);
  }
  EXPECT_EQ(demo->bposter0->parent().get(), demo->part.get());
  EXPECT_EQ(demo->bposter1->parent().get(), demo.get());
  EXPECT_EQ(demo->bPsArr.size(), 2u);
  // A terminal inside a moving part moves with it.
  const QPointF before = demo->bposter0->localToGlobal({0, 0});
  demo->part->setX(demo->part->x() + 30);
  EXPECT_NEAR(demo->bposter0->localToGlobal({0, 0}).x(), before.x() + 30, 1e-9);
}

TEST_F(TwoPoleDemonstratorTest, ItsTwoPolesInOrderTakePartInTheMagneticPassInItsPlace) {
  auto demo = place(std::make_shared<Demo>(), 600, 400);
  EXPECT_TRUE(demo->isZuHeMag);
  EXPECT_FALSE(demo->isYuan);
  ASSERT_EQ(demo->zuheCompArrMag.size(), 2u);
  EXPECT_EQ(demo->zuheCompArrMag[0], demo->north);
  EXPECT_EQ(demo->zuheCompArrMag[1], demo->south);
  for (const auto& pole : demo->zuheCompArrMag) {
    // The poles are children of the container compnent, not of the demonstrator, so each needs
    // thisObj to lead back to its owner.
    EXPECT_EQ(pole->parent().get(), demo->compnent.get());
    EXPECT_EQ(pole->thisObj.lock(), demo);
  }
  EXPECT_EQ(demo->north->magNum(), 30);
  EXPECT_EQ(demo->south->magNum(), -30);
  EXPECT_EQ(QPointF(demo->north->x(), demo->north->y()), QPointF(176, 23));
  EXPECT_EQ(demo->member("magLR2"), demo->south);
  // The poles are the last thing drawn.
  EXPECT_EQ(demo->getChildIndex(demo->compnent.get()), demo->numChildren() - 1);

  // A probe beside the north pole is pushed away from it, as by a magnet's north pole.
  const QPointF pole = demo->north->magPoint;
  // The probe goes to the left of the north pole, so being pushed away shows as a negative x in
  // the force.
  auto probe = place(std::make_shared<Probe>(5), pole.x() - 80 - 20, pole.y() - 20);
  pass(demo);
  EXPECT_GT(probe->calls, 0);
  EXPECT_LT(probe->last.x, 0.0);
  // The south pole sits 175 units below the north one (198 - 23), which makes the north pole the
  // nearer of the two.
  EXPECT_EQ(probe->lastNear.lock(), demo->north);
}

TEST_F(TwoPoleDemonstratorTest, AnEmfAsksForThePartialOrTheFullSolveAndOffTheStageOnlySetsPower) {
  auto demo = place(std::make_shared<Demo>(), 600, 400);
  // The counts are taken after placing, so only requests made by applyEmf enter the comparison.
  const int p0 = partial(*demo);
  const int f0 = full(*demo);
  // The flag picks the solve: true adds one update_power call, false one checkAllChanged call, and
  // neither touches the other's count.
  demo->applyEmf(0.1, true);
  EXPECT_EQ(demo->Power, 0.1);
  EXPECT_EQ(partial(*demo), p0 + 1);
  EXPECT_EQ(full(*demo), f0);
  demo->applyEmf(-3, false);
  EXPECT_EQ(demo->Power, -3);
  EXPECT_EQ(partial(*demo), p0 + 1);
  EXPECT_EQ(full(*demo), f0 + 1);

  drop(demo);
  // The total number of calls is compared here, so a request of any kind from a body off the stage
  // would fail the test.
  const auto calls = engine->calls.size();
  demo->applyEmf(2, true);
  demo->applyEmf(4, false);
  EXPECT_EQ(demo->Power, 4);
  EXPECT_EQ(engine->calls.size(), calls);
}

TEST_F(TwoPoleDemonstratorTest, TheRecordHoldsOnlyTheBaseFieldsAndTheBenchOffsetsAreItsOwn) {
  auto demo = place(std::make_shared<Demo>(), 600, 400);
  // A value other than the default is needed here: the copy reading 0.0 at the end then shows that
  // the EMF did not travel with the record.
  demo->Power = 0.1;
  const QVariantMap record = demo->getData();
  const QStringList keys = record.keys();
  // Comparing whole sets ignores key order but fails on an extra key as well as on a lost one.
  EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()),
            (QSet<QString>{"uid", "isDamage", "classType", "rotation"}));
  EXPECT_EQ(record.value("classType").toString(), "twopoletest::Demo");
  EXPECT_EQ(demo->delBtnPoint(), QPointF(203, 0));
  EXPECT_EQ(demo->dragDropPoint(), QPointF(-200, -171));

  auto copy = place(std::make_shared<Demo>(), 900, 400);
  copy->setData(record);
  // setData takes over the recorded uid, so the original and the copy now share one.
  EXPECT_EQ(copy->uid, demo->uid);
  EXPECT_EQ(copy->Power, 0.0);
}

TEST_F(TwoPoleDemonstratorTest, TheFrameStepRunsOnlyOnTheStageAndOnlyOnce) {
  auto demo = place(std::make_shared<Demo>(), 600, 400);
  int steps = 0;
  demo->startFrameStep([&](double) { ++steps; });
  // The second step adds 100 to make it visible: two frames give 2 if it is ignored, 200 if it
  // replaced the first and 202 if both ran.
  demo->startFrameStep([&](double) { steps += 100; });
  EXPECT_TRUE(demo->frameStepRunning());
  stage->advanceFrame(1.0 / 60.0);
  stage->advanceFrame(1.0 / 60.0);
  EXPECT_EQ(steps, 2);
  // Leaving the stage ends the frame step without a separate stop call.
  drop(demo);
  EXPECT_FALSE(demo->frameStepRunning());
}

}  // namespace
