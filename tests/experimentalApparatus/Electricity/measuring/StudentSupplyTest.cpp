// The student supply: knob stops and steps, the voltage it sets in each mode, the mode chosen by
// where the first wire goes and the terminals the rows then take, the alternating tick that
// flips a lamp's voltage every frame, one tick however often it is started, and power off.

#include <QtMath>
#include <cmath>

#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/Electricity/ElecLampAndHolder.h"
#include "experimentalApparatus/Electricity/ElecPowerStudent.h"
#include "experimentalApparatus/Electricity/UniversalMetre.h"
#include "experimentalApparatus/Electricity/VariableElecTransformator.h"
#include "experimentalApparatus/Electricity/measuring/MeasuringKit.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "physics/base/KvLabel.h"
#include "platform/display/MovieClip.h"

namespace {

using namespace experimentalApparatus::Electricity;
using measuretest::MeasuringBench;

class StudentSupplyTest : public MeasuringBench {
 protected:
  void SetUp() override {
    MeasuringBench::SetUp();
    supply = std::make_shared<ElecPowerStudent>();
    add(supply, 100, 100);
    frames(1);
  }
  // A free wire with one head dropped at a stage point; true when it bound.
  bool dropHead(QPointF at, std::shared_ptr<electest::FramedElecWire>* made = nullptr) {
    auto w = std::make_shared<electest::FramedElecWire>();
    add(w);
    if (made) *made = w;
    return w->drop(w->h1_mc, at);
  }
  QPointF defaultPlace(int post) const {
    return supply->localToGlobal(supply->def_x_arr[static_cast<size_t>(post)]);
  }
  std::shared_ptr<kit::_BindingPoster> post(int i) const {
    return supply->terminalOf(QStringLiteral("bposter%1").arg(i));
  }
  // A "100W,220V" lamp (484 ohms) on the live pair, and a multimeter across it.
  void lampWithMeter(int meterPosition) {
    lamp = std::make_shared<ElecLampAndHolder>();
    add(lamp, 900, 200);
    lamp->deassignData(lamp->numerical->items.at(6).data);
    meter = std::make_shared<UniversalMetre>();
    add(meter, 1300, 500);
    wire(*supply, "bposter0", *lamp, "bposter0");
    wire(*lamp, "bposter1", *supply, "bposter1");
    wire(*meter, "bposter0", *lamp, "bposter0");
    wire(*lamp, "bposter1", *meter, "bposter1");
    meter->angle = std::remainder(UniversalMetre::DIAL[meterPosition].angle + 90.0, 360.0);
    meter->change_type();
  }

  std::shared_ptr<ElecPowerStudent> supply;
  std::shared_ptr<ElecLampAndHolder> lamp;
  std::shared_ptr<UniversalMetre> meter;
};

TEST_F(StudentSupplyTest, KnobStopsPointAtTheScalePlatesCorners) {
  EXPECT_NEAR(qRadiansToDegrees(supply->lowerStop()), -133.04, 0.005);
  EXPECT_NEAR(qRadiansToDegrees(supply->upperStop()), 132.72, 0.005);
  EXPECT_NEAR(supply->knobRotation(), supply->lowerStop(), 1e-12);
  // Unwired: the alternating scale from the first frame on.
  EXPECT_EQ(supply->power_mode(), 1);
  EXPECT_EQ(supply->fullScaleText(), "240V");
  EXPECT_FALSE(supply->displayShown());
}

TEST_F(StudentSupplyTest, KnobStepsTakeTheVoltageUpAndOpenJiaoTakesTheNearest) {
  struct Case {
    double share;  // of the span
    int mode;
    const char* stepped;
    const char* opened;
  } cases[] = {{0.5, 0, "10V", "10V"},   {0.5, 1, "120V", "120V"}, {0.401, 1, "97V", "96V"},
               {0.0, 1, "0V", "0V"},     {1.0, 1, "240V", "240V"}, {1.0, 0, "20V", "20V"},
               {0.999, 0, "20V", "20V"}, {0.02, 0, "1V", "0V"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.share);
    supply->turnKnob(-10.0);  // back to the lower stop
    supply->power_mode_ = c.mode;
    supply->turnKnob(c.share * supply->span());
    EXPECT_EQ(supply->displayText(), QString::fromLatin1(c.stepped));
    supply->open_jiao();
    EXPECT_EQ(supply->displayText(), QString::fromLatin1(c.opened));
  }
}

TEST_F(StudentSupplyTest, TurningPastAStopHoldsTheKnobAtIt) {
  supply->turnKnob(10.0);
  EXPECT_NEAR(supply->knobRotation(), supply->upperStop(), 1e-12);
  EXPECT_NEAR(supply->now_ro, supply->span(), 1e-12);
  EXPECT_EQ(supply->displayText(), "240V");
  supply->turnKnob(-10.0);
  EXPECT_NEAR(supply->knobRotation(), supply->lowerStop(), 1e-12);
  EXPECT_EQ(supply->displayText(), "0V");
}

TEST_F(StudentSupplyTest, AFingerCrossingTheLeftOfTheKnobTurnsItAShortWay) {
  // Touch angles about the knob centre run 174 ... 190 degrees: across the +-180 seam, 16
  // degrees clockwise. Read raw, the step across the seam would be a turn of -356 degrees.
  const QPointF centre = supply->button_ros->localToGlobal(QPointF(0, 0));
  const auto at = [&](double degrees) {
    const double a = qDegreesToRadians(degrees);
    return centre + QPointF(38 * std::cos(a), 38 * std::sin(a));
  };
  down(at(170));
  for (double d = 174; d <= 190; d += 4) move(at(d));
  EXPECT_TRUE(supply->cannotSystemDrag());
  up(at(190));
  EXPECT_FALSE(supply->cannotSystemDrag());
  EXPECT_NEAR(supply->knobRotation(), supply->lowerStop() + qDegreesToRadians(16.0), 1e-9);
}

TEST_F(StudentSupplyTest, UnwiredWithThePowerOnAtTheUpperStopItShows240V) {
  supply->turnKnob(10.0);
  tap(supply->button1->localToGlobal(QPointF(32, 32)));
  EXPECT_TRUE(supply->power_open);
  EXPECT_TRUE(supply->displayShown());
  EXPECT_EQ(supply->button1->currentFrame(), 1);
  frames(1);
  EXPECT_EQ(supply->fullScaleText(), "240V");
  EXPECT_EQ(supply->displayText(), "240V");
  tap(supply->button1->localToGlobal(QPointF(32, 32)));
  EXPECT_FALSE(supply->power_open);
  EXPECT_FALSE(supply->displayShown());
  EXPECT_TRUE(supply->bar1_->isBreak);
}

TEST_F(StudentSupplyTest, TheFirstWireOnTheUpperRowGivesDirectCurrentFromTheLiveTerminals) {
  supply->turnKnob(10.0);
  const QPointF upperLeft = defaultPlace(2);
  std::shared_ptr<electest::FramedElecWire> w;
  ASSERT_TRUE(dropHead(upperLeft, &w));
  EXPECT_EQ(supply->power_mode(), 0);
  EXPECT_EQ(supply->fullScaleText(), "20V");
  EXPECT_EQ(supply->displayText(), "20V");
  EXPECT_TRUE(supply->lHave());
  EXPECT_TRUE(supply->isFan());
  EXPECT_FALSE(supply->send_AC);
  // The live pair moved up; the head joined the live terminal now standing where it fell.
  EXPECT_EQ(supply->localToGlobal(QPointF(supply->posts[0]->x(), supply->posts[0]->y())),
            upperLeft);
  EXPECT_TRUE(w->t1()->isFriend(post(0).get()));
  EXPECT_EQ(supply->bar1_->Power, 20.0);

  // A head on the lower row (where bar2_'s posts now stand) goes to the live terminal above.
  std::shared_ptr<electest::FramedElecWire> lower;
  ASSERT_TRUE(dropHead(defaultPlace(0), &lower));
  EXPECT_TRUE(lower->t1()->isFriend(post(0).get()));
  EXPECT_FALSE(post(2)->hasFriends());
  ASSERT_TRUE(dropHead(defaultPlace(1), &lower));
  EXPECT_TRUE(lower->t1()->isFriend(post(1).get()));
  frames(2);
  EXPECT_EQ(supply->power_mode(), 0);
}

TEST_F(StudentSupplyTest, TheLowerPairGivesAlternatingCurrentAndThenTheUpperRowRefusesWires) {
  std::shared_ptr<electest::FramedElecWire> first;
  ASSERT_TRUE(dropHead(defaultPlace(0), &first));
  EXPECT_EQ(supply->power_mode(), 1);
  EXPECT_TRUE(supply->rHave());
  EXPECT_TRUE(supply->send_AC);
  EXPECT_FALSE(dropHead(defaultPlace(2)));
  EXPECT_FALSE(dropHead(defaultPlace(3)));
  // A taken terminal takes no second head.
  EXPECT_FALSE(dropHead(defaultPlace(0)));
}

TEST_F(StudentSupplyTest, AfterItsWiresGoASupplyUsedForDirectCurrentStartsAfresh) {
  std::shared_ptr<electest::FramedElecWire> w;
  ASSERT_TRUE(dropHead(defaultPlace(2), &w));
  ASSERT_TRUE(supply->isFan());
  w->removeFromParent();
  frames(1);
  EXPECT_FALSE(supply->isFan());
  EXPECT_FALSE(supply->lHave());
  EXPECT_EQ(supply->power_mode(), 1);
  EXPECT_EQ(supply->posts[0]->y(), supply->def_x_arr[0].y());
  ASSERT_TRUE(dropHead(defaultPlace(1)));
  EXPECT_EQ(supply->power_mode(), 1);
  EXPECT_FALSE(dropHead(defaultPlace(2)));
}

TEST_F(StudentSupplyTest, AlternatingCurrentFlipsALampsVoltageEveryFrameAtASteadyGlow) {
  supply->turnKnob(10.0);  // 240 V
  lampWithMeter(7);        // the 200 V alternating position
  supply->togglePower();
  ASSERT_TRUE(lamp->valid);
  ASSERT_TRUE(supply->ticking());
  frames(1);
  const QString first = meter->readingText();
  const int glow = lamp->brightnessFrame();
  EXPECT_GT(glow, 0);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    frames(1);
    const QString now = meter->readingText();
    // 240 V less a few millionths across the wires and the supply.
    EXPECT_TRUE(now == "240.0000" || now == "-240.0000") << now.toStdString();
    EXPECT_NE(now, i % 2 == 0 ? first : (first.startsWith('-') ? first.mid(1) : "-" + first));
    EXPECT_EQ(lamp->brightnessFrame(), glow);
    EXPECT_FALSE(lamp->isDamage);
  }

  // Switched off: the next re-solve stops the tick and the loop carries nothing (the lamp and
  // the meter still close a loop of their own, without a source).
  supply->togglePower();
  EXPECT_FALSE(supply->ticking());
  EXPECT_FALSE(supply->bar1_->valid);
  EXPECT_EQ(lamp->brightnessFrame(), 0);
  EXPECT_EQ(meter->readingText(), "0.0000");
  frames(3);
  EXPECT_EQ(meter->readingText(), "0.0000");
  EXPECT_EQ(lamp->brightnessFrame(), 0);
}

TEST_F(StudentSupplyTest, DirectCurrentDrivesALampSteadily) {
  supply->turnKnob(0.5 * supply->span());
  lamp = std::make_shared<ElecLampAndHolder>();
  add(lamp, 900, 200);
  lamp->deassignData(lamp->numerical->items.at(4).data);  // "25W,36V": 51.84 ohms
  meter = std::make_shared<UniversalMetre>();
  add(meter, 1300, 500);
  wire(*supply, "bposter2", *lamp, "bposter0");  // the upper row: 10 V direct
  wire(*lamp, "bposter1", *supply, "bposter3");
  wire(*meter, "bposter0", *lamp, "bposter0");
  wire(*lamp, "bposter1", *meter, "bposter1");
  meter->angle = std::remainder(306.0 + 90.0, 360.0);  // 20 V direct
  meter->change_type();
  supply->togglePower();
  EXPECT_EQ(supply->power_mode(), 0);
  EXPECT_EQ(supply->displayText(), "10V");
  EXPECT_FALSE(supply->ticking());
  for (int i = 0; i < 3; ++i) {
    frames(1);
    EXPECT_EQ(meter->readingText(), "10.0000");
  }
  EXPECT_TRUE(lamp->valid);
}

TEST_F(StudentSupplyTest, OnAlternatingCurrentATransformerRunsOneFullPassAFrame) {
  // 24 V across the first primary part: the secondary's E is 12 V, of either sign.
  supply->turnKnob(0.1 * supply->span());
  auto transformer = std::make_shared<VariableElecTransformator>();
  add(transformer, 700, 700);
  lamp = std::make_shared<ElecLampAndHolder>();
  add(lamp, 1400, 300);
  lamp->deassignData(lamp->numerical->items.at(4).data);  // "25W,36V"
  wire(*supply, "bposter0", *transformer, "bposter0");
  wire(*transformer, "bposter1", *supply, "bposter1");
  wire(*transformer, "bposter4", *lamp, "bposter0");
  wire(*lamp, "bposter1", *transformer, "bposter5");
  supply->togglePower();
  ASSERT_EQ(supply->validPower, 24.0);
  ASSERT_TRUE(supply->ticking());
  frames(1);
  const int glow = lamp->brightnessFrame();
  EXPECT_GT(glow, 0);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const long long passes = circuit->fullPassCount();
    const double before = transformer->secondaryEmf();
    frames(1);
    EXPECT_EQ(circuit->fullPassCount(), passes + 1);
    EXPECT_NEAR(transformer->secondaryEmf(), -before, 1e-6);
    EXPECT_NEAR(std::fabs(transformer->secondaryEmf()), 12.0, 1e-4);
    EXPECT_TRUE(supply->ticking());
    EXPECT_EQ(lamp->brightnessFrame(), glow);
  }
}

TEST_F(StudentSupplyTest, StartingTheTickTwiceStillTicksOncePerFrame) {
  root->engine = engine;  // the recording engine
  supply->start_jp();
  supply->start_jp();
  engine->calls.clear();
  frames(4);
  EXPECT_EQ(engine->count("update_power"), 4);
  supply->stop_jp();
  frames(2);
  EXPECT_EQ(engine->count("update_power"), 4);
}

TEST_F(StudentSupplyTest, ARecordBringsBackTheKnobThePowerAndTheMode) {
  supply->turnKnob(0.25 * supply->span());
  supply->togglePower();
  const auto record = supply->getData();
  EXPECT_EQ(record.value("validPower").toDouble(), 60.0);
  EXPECT_EQ(record.value("power_open").toBool(), true);
  auto copy = std::make_shared<ElecPowerStudent>();
  add(copy, 100, 700);
  copy->setData(record);
  EXPECT_NEAR(copy->knobRotation(), supply->knobRotation(), 1e-12);
  EXPECT_TRUE(copy->power_open);
  EXPECT_FALSE(copy->bar1_->isBreak);
  EXPECT_TRUE(copy->displayShown());
  EXPECT_EQ(copy->displayText(), "60V");
  EXPECT_EQ(copy->button1->currentFrame(), 1);
}

}  // namespace
