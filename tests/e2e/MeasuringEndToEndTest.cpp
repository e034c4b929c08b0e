// Measuring on the whole application: meters, the student supply and a lamp dragged out of the
// toolbox and wired by touch. Each reading is one worked out by hand; the stage pictures are
// written under the build tree (e2e-pictures/).

#include <QDir>
#include <QLineF>
#include <QtMath>
#include <cmath>

#include "LabEndToEnd.h"
#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/Electricity/DryBattery.h"
#include "experimentalApparatus/Electricity/ElecAmpereMeter.h"
#include "experimentalApparatus/Electricity/ElecLampAndHolder.h"
#include "experimentalApparatus/Electricity/ElecPowerStudent.h"
#include "experimentalApparatus/Electricity/ElecWire.h"
#include "experimentalApparatus/Electricity/InlandAmpereMeter.h"
#include "experimentalApparatus/Electricity/UniversalMetre.h"
#include "experimentalApparatus/utils/DynamicFrameClip.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/AppStr.h"
#include "physics/base/KvLabel.h"
#include "platform/display/MovieClip.h"
#include "support/NotificationRecorder.h"

namespace {

using namespace experimentalApparatus::Electricity;

class MeasuringEndToEndTest : public e2e::LabEndToEndTest {
 protected:
  void savePicture(const QString& name) {
    const QString dir = QStringLiteral(LAB_APP_DIR) + QStringLiteral("/e2e-pictures");
    QDir().mkpath(dir);
    EXPECT_TRUE(stage_->drawToImage(1.0).save(dir + "/" + name + ".png"));
  }
  std::shared_ptr<ElecWire> newWire(QPointF park) {
    auto w = dragOut<ElecWire>(QStringLiteral("ElecWire"), park);
    EXPECT_NE(w, nullptr);
    return w;
  }
  // A finger that turns a dial or knob about `centre` from `fromDeg` by `byDeg` (clockwise).
  void turn(QPointF centre, double radius, double fromDeg, double byDeg) {
    const auto at = [&](double d) {
      const double a = qDegreesToRadians(d);
      return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
    };
    down(at(fromDeg));
    // A pan begins with the first movement: make that one a hair.
    clock_->advance(16);
    move(at(fromDeg + (byDeg > 0 ? 0.01 : -0.01)));
    frames(1);
    const int steps = std::max(2, int(std::fabs(byDeg) / 4.0));
    for (int i = 1; i <= steps; ++i) {
      clock_->advance(16);
      move(at(fromDeg + byDeg * i / steps));
      frames(1);
    }
    up(at(fromDeg + byDeg));
    wait(0.3);
  }
};

TEST_F(MeasuringEndToEndTest, ThreeMetersReadALampCircuit) {
  // A cell drives a "0.75W,2.5V" lamp (25/3 ohms) through the needle ammeter and the school
  // ammeter's 0.6 A terminal (0.01 ohm); the multimeter stands across the lamp.
  const auto cell = dragOut<DryBattery>(QStringLiteral("DryBattery"), {260, 1300});
  const auto needle = dragOut<ElecAmpereMeter>(QStringLiteral("ElecAmpereMeter"), {300, 500});
  const auto school = dragOut<InlandAmpereMeter>(QStringLiteral("InlandAmpereMeter"), {800, 500});
  const auto lamp = dragOut<ElecLampAndHolder>(QStringLiteral("ElecLampAndHolder"), {1250, 600});
  const auto multi = dragOut<UniversalMetre>(QStringLiteral("UniversalMetre"), {1250, 1150});
  ASSERT_TRUE(cell && needle && school && lamp && multi);

  const QPointF parks[6] = {{150, 900},  {560, 300},  {1000, 350},
                            {800, 1250}, {1000, 950}, {1300, 850}};
  std::shared_ptr<ElecWire> w[6];
  for (int i = 0; i < 6; ++i) {
    w[i] = newWire(parks[i]);
    ASSERT_NE(w[i], nullptr) << i;
  }
  connect(*w[0], terminal(*cell, "bposter0"), terminal(*needle, "bposter0"));
  connect(*w[1], terminal(*needle, "bposter1"), terminal(*school, "bposter0"));
  connect(*w[2], terminal(*school, "bposter1"), terminal(*lamp, "bposter0"));
  connect(*w[3], terminal(*lamp, "bposter1"), terminal(*cell, "bposter1"));
  connect(*w[4], terminal(*multi, "bposter0"), terminal(*lamp, "bposter0"));
  connect(*w[5], terminal(*multi, "bposter1"), terminal(*lamp, "bposter1"));

  // The dial starts at the 200 mV position; a finger turns it 54 degrees to 20 V.
  const QPointF dial = multi->rotationButton->localToGlobal(QPointF(0, 0));
  turn(dial, 45, -108, 54);
  ASSERT_EQ(multi->position().angle, 306.0);
  wait(0.6);

  const double amperes = 1.5 / (25.0 / 3.0 + 0.01 + 6 * 0.000001);  // 0.17978 A
  const double lampVolts = amperes * 25.0 / 3.0;                    // 1.4982 V
  EXPECT_NEAR(amperes, 0.17978, 1e-5);
  EXPECT_EQ(needle->title->text(), "0.18 A");
  EXPECT_NEAR(needle->line->rotation(), 0.18 / 0.6 * needle->maxAngle, 1e-6);
  EXPECT_EQ(school->title->text(), "0.17 A");
  EXPECT_NEAR(school->zhen->rotation(), amperes / 0.46 - M_PI / 7.5, 1e-6);
  EXPECT_EQ(multi->readingText(), QString::number(lampVolts, 'f', 4));
  EXPECT_EQ(multi->readingText(), "1.4982");
  EXPECT_EQ(multi->readingColour(), UniversalMetre::VOLT_COLOUR);
  EXPECT_GT(lamp->brightnessFrame(), 0);
  EXPECT_FALSE(needle->isDamage || school->isDamage || lamp->isDamage);
  savePicture(QStringLiteral("three-meters"));
}

TEST_F(MeasuringEndToEndTest, TheStudentSupplyLightsALampOnDirectAndAlternatingCurrent) {
  const auto supply = dragOut<ElecPowerStudent>(QStringLiteral("ElecPowerStudent"), {400, 1150});
  const auto lamp = dragOut<ElecLampAndHolder>(QStringLiteral("ElecLampAndHolder"), {1150, 500});
  const auto multi = dragOut<UniversalMetre>(QStringLiteral("UniversalMetre"), {1300, 1150});
  ASSERT_TRUE(supply && lamp && multi);
  // Its rating comes from the property panel; "25W,36V" is 51.84 ohms.
  lamp->deassignData(lamp->numerical->items.at(4).data);
  std::shared_ptr<ElecWire> w[4];
  const QPointF parks[4] = {{300, 700}, {800, 700}, {900, 900}, {1300, 850}};
  for (int i = 0; i < 4; ++i) {
    w[i] = newWire(parks[i]);
    ASSERT_NE(w[i], nullptr) << i;
  }
  const QPointF knob = supply->button_ros->localToGlobal(QPointF(0, 0));
  const QPointF button = supply->button1->localToGlobal(QPointF(32, 32));

  // Direct current: the upper row, the knob right round to 20 V, the meter at 20 V direct.
  connect(*w[0], terminal(*supply, "bposter2"), terminal(*lamp, "bposter0"));
  EXPECT_EQ(supply->power_mode(), 0);
  // The live pair now stands in the upper row.
  connect(*w[1], terminal(*supply, "bposter1"), terminal(*lamp, "bposter1"));
  connect(*w[2], terminal(*multi, "bposter0"), terminal(*lamp, "bposter0"));
  connect(*w[3], terminal(*multi, "bposter1"), terminal(*lamp, "bposter1"));
  turn(multi->rotationButton->localToGlobal(QPointF(0, 0)), 45, -108, 54);
  ASSERT_EQ(multi->position().angle, 306.0);
  turn(knob, 38, 140, 280);  // from lower left, over the top, past the upper stop
  tap(button);
  wait(0.3);
  ASSERT_TRUE(supply->power_open);
  EXPECT_EQ(supply->fullScaleText(), "20V");
  EXPECT_EQ(supply->displayText(), "20V");
  EXPECT_EQ(multi->readingText(), "20.0000");
  const int dcGlow = lamp->brightnessFrame();
  EXPECT_GT(dcGlow, 0);
  savePicture(QStringLiteral("supply-direct"));

  // Alternating current: both supply wires off, then onto the lower pair; the knob back to 36 V,
  // the meter at 200 V alternating.
  tap(button);
  wait(0.3);
  drag(stagePos(*w[0]->h1_mc), {300, 800});
  drag(stagePos(*w[1]->h1_mc), {600, 800});
  wait(0.3);
  EXPECT_EQ(supply->power_mode(), 1);
  EXPECT_EQ(supply->fullScaleText(), "240V");
  connect(*w[0], terminal(*supply, "bposter0"), terminal(*lamp, "bposter0"));
  connect(*w[1], terminal(*supply, "bposter1"), terminal(*lamp, "bposter1"));
  EXPECT_EQ(supply->power_mode(), 1);
  turn(multi->rotationButton->localToGlobal(QPointF(0, 0)), 45, -54, 72);
  ASSERT_EQ(multi->position().angle, 18.0);
  // From the upper stop back by 265.76 * (240 - 36) / 240 degrees, to 36 V.
  turn(knob, 38, 40, -(supply->span() * 204.0 / 240.0) * 180.0 / M_PI);
  tap(button);
  wait(0.3);
  ASSERT_TRUE(supply->power_open);
  const double volts = supply->validPower;
  EXPECT_NEAR(volts, 36.0, 1.0);
  EXPECT_EQ(supply->displayText(), QString::number(volts) + "V");
  ASSERT_TRUE(supply->ticking());
  // The reading flips sign every frame; the glow holds.
  const QString expect = QString::number(volts, 'f', 4);
  frames(1);
  const QString a = multi->readingText();
  frames(1);
  const QString b = multi->readingText();
  EXPECT_TRUE((a == expect && b == "-" + expect) || (b == expect && a == "-" + expect))
      << a.toStdString() << " " << b.toStdString();
  const int acGlow = lamp->brightnessFrame();
  EXPECT_GT(acGlow, dcGlow);
  frames(1);
  EXPECT_EQ(lamp->brightnessFrame(), acGlow);
  EXPECT_FALSE(lamp->isDamage);
  savePicture(QStringLiteral("supply-alternating"));
}

TEST_F(MeasuringEndToEndTest, TheStudentSupplysKnobTurnsWithoutOpeningThePanelAndItsCaseOpensIt) {
  const auto supply = dragOut<ElecPowerStudent>(QStringLiteral("ElecPowerStudent"), {700, 700});
  ASSERT_TRUE(supply);
  const auto ear = std::make_shared<testsupport::NotificationRecorder>(
      QStringList{physics::AppStr::SHOW_PROPERTYSET, physics::AppStr::SHOW_COMMON_PROPERTYSET},
      QStringLiteral("SupplyEar"));
  physics::PhysicsFacade::getInstance().registerMediator(ear);
  const QPointF knob = supply->button_ros->localToGlobal(QPointF(0, 0));
  // A quick tap on the knob's face, then a turn of it.
  tap(knob + QPointF(5, 5));
  wait(0.3);
  EXPECT_TRUE(ear->notes.empty());
  const double before = supply->button_ros->rotation();
  turn(knob, 38, 140, 90);
  EXPECT_NE(supply->button_ros->rotation(), before);
  EXPECT_TRUE(ear->notes.empty());
  // A tap on the case does open it.
  tap(supply->localToGlobal(QPointF(250, 250)));
  wait(0.3);
  EXPECT_EQ(ear->notes.size(), 1u);
  physics::PhysicsFacade::getInstance().removeMediator(QStringLiteral("SupplyEar"));
}

}  // namespace
