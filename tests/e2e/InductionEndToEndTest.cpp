// The induction and current-in-field demonstrators on the whole application, as a pupil uses
// them: the rod between two poles swept to and fro drives the sensitive galvanometer either way,
// a motor model wired to a cell turns to its balance and back when the wires are swapped, and the
// conductors on rails and on a stand move the way the current flows through them.
// Stage pictures go under the build tree.

#include "LabEndToEnd.h"
#include "experimentalApparatus/ElecMagnetTool/ElectriMotorElectri.h"
#include "experimentalApparatus/ElecMagnetTool/ElectromagneticMode.h"
#include "experimentalApparatus/ElecMagnetTool/HandGenerator.h"
#include "experimentalApparatus/ElecMagnetTool/MagnetHSBoardElectri.h"
#include "experimentalApparatus/ElecMagnetTool/RectCoidElectri.h"
#include "experimentalApparatus/ElecMagnetTool/SensitivityGalvanometer.h"
#include "experimentalApparatus/ElecMagnetTool/SupportHaveMagnet.h"
#include "experimentalApparatus/ElecMagnetTool/TwoPoles.h"
#include "experimentalApparatus/Electricity/DryBattery.h"
#include "experimentalApparatus/Electricity/ElecWire.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/base/KvLabel.h"
#include "platform/display/Canvas.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "physics/AppStr.h"
#include "platform/device/DeviceInfo.h"
#include "support/NotificationRecorder.h"
#include "support/PicturePath.h"

namespace {

using experimentalApparatus::ElecMagnetTool::ElectriMotorElectri;
using experimentalApparatus::ElecMagnetTool::ElectromagneticMode;
using experimentalApparatus::ElecMagnetTool::HandGenerator;
using experimentalApparatus::ElecMagnetTool::MagnetHSBoardElectri;
using experimentalApparatus::ElecMagnetTool::RectCoidElectri;
using physics::AppStr;
using experimentalApparatus::ElecMagnetTool::SensitivityGalvanometer;
using experimentalApparatus::ElecMagnetTool::SupportHaveMagnet;
using experimentalApparatus::ElecMagnetTool::TwoPoles;
using namespace experimentalApparatus::Electricity;

const QString kMagnetism = QStringLiteral("experimentalApparatus.ElecMagnetTool::");

class InductionEndToEndTest : public e2e::LabEndToEndTest {
 protected:
  void SetUp() override {
    e2e::LabEndToEndTest::SetUp();
    ear_ = std::make_shared<testsupport::NotificationRecorder>(
        QStringList{AppStr::SHOW_PROPERTYSET, AppStr::SHOW_COMMON_PROPERTYSET},
        QStringLiteral("InductionEar"));
    physics::PhysicsFacade::getInstance().registerMediator(ear_);
  }
  void TearDown() override {
    physics::PhysicsFacade::getInstance().removeMediator(QStringLiteral("InductionEar"));
    platform::device::DeviceInfo::setScreenDpiOverride(0);
    e2e::LabEndToEndTest::TearDown();
  }
  size_t panels() const { return ear_->notes.size(); }
  void savePicture(const QString& name) {
    EXPECT_TRUE(stage_->drawToImage(0.5).save(testsupport::picturePath(name + ".png")));
  }
  void press(const std::shared_ptr<platform::display::Image>& button) {
    tap(button->localToGlobal({55, 28}));
    frames(1);
  }
  std::shared_ptr<ElecWire> wireAt(QPointF park) { return dragOut<ElecWire>("ElecWire", park); }
  std::shared_ptr<testsupport::NotificationRecorder> ear_;
};

TEST_F(InductionEndToEndTest, SweepingTheRodBetweenThePolesDrivesTheGalvanometerEitherWay) {
  const auto rod = dragOutQualified<TwoPoles>(kMagnetism + "TwoPoles", {500, 700});
  const auto meter =
      dragOutQualified<SensitivityGalvanometer>(kMagnetism + "SensitivityGalvanometer", {1150, 500});
  ASSERT_TRUE(rod && meter);
  // 0.1 V on the rod's 1 ohm is about 100 mA: the 3 A range.
  meter->deassignData({3});
  const auto w0 = wireAt({900, 1150});
  const auto w1 = wireAt({1200, 1000});
  ASSERT_TRUE(w0 && w1);
  connect(*w0, terminal(*rod, "bposter0"), terminal(*meter, "bposter0"));
  connect(*w1, terminal(*meter, "bposter1"), terminal(*rod, "bposter1"));
  EXPECT_EQ(meter->title->text(), "0 mA");

  const size_t before = panels();
  press(rod->button_xia);
  frames(10);
  EXPECT_EQ(meter->title->text(), "100 mA");
  // A tap on a button opens no panel.
  EXPECT_EQ(panels(), before);
  // The wire heads ride with the rod's terminals.
  EXPECT_LT(QLineF(stagePos(*w0->h1_mc), terminal(*rod, "bposter0")).length(), 1.0);
  EXPECT_LT(QLineF(stagePos(*w1->h2_mc), terminal(*rod, "bposter1")).length(), 1.0);
  savePicture("induction-rod-sweeping");
  frames(40);
  EXPECT_EQ(rod->bangSP->x(), TwoPoles::MAX_X);
  EXPECT_EQ(meter->title->text(), "0 mA");

  press(rod->button_shang);
  frames(10);
  EXPECT_EQ(meter->title->text(), "-100 mA");
  // Moving along the poles induces nothing.
  press(rod->button_zuo);
  frames(10);
  EXPECT_EQ(meter->title->text(), "0 mA");
  EXPECT_LT(QLineF(stagePos(*w1->h2_mc), terminal(*rod, "bposter1")).length(), 1.0);
  press(rod->button_you);
  wait(0.6);
  EXPECT_FALSE(meter->isDamage);
  savePicture("induction-rod-at-rest");
  // A tap on the magnet's base does.
  EXPECT_EQ(panels(), before);
  tap(rod->localToGlobal({40, 300}));
  frames(2);
  EXPECT_EQ(panels(), before + 1);
}

TEST_F(InductionEndToEndTest, TurningTheGeneratorsCrankDrivesTheGalvanometerByTheTurningDirection) {
  platform::device::DeviceInfo::setScreenDpiOverride(100);
  const auto gen = dragOutQualified<HandGenerator>(kMagnetism + "HandGenerator", {600, 800});
  const auto meter =
      dragOutQualified<SensitivityGalvanometer>(kMagnetism + "SensitivityGalvanometer", {1200, 500});
  ASSERT_TRUE(gen && meter);
  meter->deassignData({100});
  const auto w0 = wireAt({900, 1250});
  const auto w1 = wireAt({1250, 1100});
  ASSERT_TRUE(w0 && w1);
  connect(*w0, terminal(*gen, "bposter0"), terminal(*meter, "bposter0"));
  connect(*w1, terminal(*meter, "bposter1"), terminal(*gen, "bposter1"));
  const QPointF shellAt(gen->realer.lock()->x(), gen->realer.lock()->y());
  const size_t before = panels();

  const QPointF centre = gen->localToGlobal({150, 130});
  const QPointF grip = gen->grip->localToGlobal({25, 25});
  const double r = QLineF(centre, grip).length();
  double a = std::atan2(grip.y() - centre.y(), grip.x() - centre.x());
  const auto at = [&](double angle) {
    return QPointF(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
  };
  down(at(a));
  for (int i = 0; i < 4; ++i) {
    a += 0.15;
    move(at(a));
    frames(1);
  }
  EXPECT_GT(gen->Power, 0);
  EXPECT_FALSE(meter->title->text().startsWith('-'));
  EXPECT_NE(meter->title->text(), "0 mA");
  savePicture("generator-turning");
  for (int i = 0; i < 3; ++i) {
    a -= 0.15;
    move(at(a));
    frames(1);
  }
  EXPECT_LT(gen->Power, 0);
  EXPECT_TRUE(meter->title->text().startsWith('-'));
  up(at(a));
  frames(2);
  EXPECT_EQ(meter->title->text(), "0 mA");
  // The turning neither dragged the generator nor opened a panel.
  EXPECT_EQ(QPointF(gen->realer.lock()->x(), gen->realer.lock()->y()), shellAt);
  EXPECT_EQ(panels(), before);
  tap(grip);
  frames(2);
  EXPECT_EQ(panels(), before);
  EXPECT_FALSE(meter->isDamage);
}

TEST_F(InductionEndToEndTest, AMotorOnACellTurnsToItsBalanceAndBackWhenTheWiresAreSwapped) {
  const auto motor = dragOutQualified<ElectriMotorElectri>(kMagnetism + "ElectriMotorElectri",
                                                           {700, 550});
  const auto cell = dragOut<DryBattery>("DryBattery", {500, 1250});
  ASSERT_TRUE(motor && cell);
  const auto w0 = wireAt({200, 1000});
  const auto w1 = wireAt({1200, 1150});
  ASSERT_TRUE(w0 && w1);
  connect(*w0, terminal(*cell, "bposter0"), terminal(*motor, "bposter0"));
  connect(*w1, terminal(*motor, "bposter1"), terminal(*cell, "bposter1"));
  wait(1.0);
  EXPECT_EQ(motor->index, 1);
  EXPECT_EQ(motor->shownPicture(), ElectriMotorElectri::POSITIVE_REST);
  EXPECT_FALSE(motor->coilPlaying());
  savePicture("motor-positive-rest");

  // Swap the cell's ends: the coil turns on to the other balance picture.
  const QPointF plus = terminal(*cell, "bposter0");
  const QPointF minus = terminal(*cell, "bposter1");
  drag(plus, {300, 950});  // one head aside first, so that no two heads lie on one terminal
  wait(0.5);
  drag(minus, plus);
  wait(0.5);
  drag(stagePos(*w0->h1_mc), minus);
  wait(1.0);
  EXPECT_LT(QLineF(stagePos(*w0->h1_mc), minus).length(), 2.0);
  EXPECT_LT(QLineF(stagePos(*w1->h2_mc), plus).length(), 2.0);
  EXPECT_EQ(motor->index, 2);
  EXPECT_EQ(motor->shownPicture(), ElectriMotorElectri::NEGATIVE_REST);
  savePicture("motor-negative-rest");

  // Turning the coil by hand away from its balance: on release it turns on back to it.
  const QPointF at = motor->btn->localToGlobal({100, 75});
  const QPointF shellAt(motor->realer.lock()->x(), motor->realer.lock()->y());
  down(at);
  for (int i = 1; i <= 5; ++i) {
    move(at - QPointF(3 * i, 0));
    frames(1);
  }
  EXPECT_EQ(motor->shownPicture(), ElectriMotorElectri::NEGATIVE_REST + 5);
  up(at - QPointF(15, 0));
  wait(1.0);
  EXPECT_EQ(motor->shownPicture(), ElectriMotorElectri::NEGATIVE_REST);
  // The hand turning did not drag the motor.
  EXPECT_EQ(QPointF(motor->realer.lock()->x(), motor->realer.lock()->y()), shellAt);
}

TEST_F(InductionEndToEndTest, OneCellTurnsTheCoilAndSwingsTheConductorTheWayTheCurrentFlows) {
  const auto coil =
      dragOutQualified<RectCoidElectri>(kMagnetism + "RectCoidElectri", {450, 500});
  const auto swing =
      dragOutQualified<ElectromagneticMode>(kMagnetism + "ElectromagneticMode", {1050, 500});
  const auto cell = dragOut<DryBattery>("DryBattery", {750, 1200});
  ASSERT_TRUE(coil && swing && cell);
  const auto w0 = wireAt({200, 1000});
  const auto w1 = wireAt({750, 900});
  const auto w2 = wireAt({1300, 1000});
  ASSERT_TRUE(w0 && w1 && w2);
  connect(*w0, terminal(*cell, "bposter0"), terminal(*coil, "bposter0"));
  connect(*w1, terminal(*coil, "bposter1"), terminal(*swing, "bposter0"));
  connect(*w2, terminal(*swing, "bposter1"), terminal(*cell, "bposter1"));
  wait(1.0);
  EXPECT_TRUE(coil->cen->isPlaying());
  EXPECT_EQ(coil->jiantou->currentFrame(), RectCoidElectri::ARROW_POSITIVE);
  EXPECT_GT(swing->yaobaii->rotation(), 0.05);
  EXPECT_LE(swing->yaobaii->rotation(), ElectromagneticMode::MAX_SWING);
  savePicture("coil-and-swing-driven");

  // Open the loop at the cell: the coil stops, the swing comes back upright.
  drag(terminal(*cell, "bposter1"), {1300, 1350});
  wait(1.0);
  EXPECT_FALSE(coil->cen->isPlaying());
  EXPECT_EQ(coil->jiantou->currentFrame(), RectCoidElectri::ARROW_NONE);
  EXPECT_NEAR(swing->yaobaii->rotation(), 0.0, 1e-9);
}

TEST_F(InductionEndToEndTest, ACellRollsOneConductorAndSwingsTheOtherAndSwappingItsEndsReversesBoth) {
  const auto rails =
      dragOutQualified<MagnetHSBoardElectri>(kMagnetism + "MagnetHSBoardElectri", {550, 450});
  const auto stand =
      dragOutQualified<SupportHaveMagnet>(kMagnetism + "SupportHaveMagnet", {1250, 650});
  const auto cell = dragOut<DryBattery>("DryBattery", {700, 1250});
  ASSERT_TRUE(rails && stand && cell);
  // A tap on either opens its property panel: none of their parts is a button.
  const size_t before = panels();
  tap(rails->localToGlobal({200, 250}));
  frames(2);
  EXPECT_EQ(panels(), before + 1);
  tap(stand->conductor->localToGlobal({35, 45}));
  frames(2);
  EXPECT_EQ(panels(), before + 2);
  // Moved about the bench, both keep their frame work.
  const QPointF grip = rails->localToGlobal({200, 250});
  drag(grip, grip + QPointF(60, 40));
  wait(0.3);
  EXPECT_TRUE(rails->frameStepRunning());
  EXPECT_TRUE(stand->frameStepRunning());

  const auto w0 = wireAt({200, 1000});
  const auto w1 = wireAt({800, 900});
  const auto w2 = wireAt({1400, 1100});
  ASSERT_TRUE(w0 && w1 && w2);
  connect(*w0, terminal(*cell, "bposter0"), terminal(*rails, "bposter0"));
  connect(*w1, terminal(*rails, "bposter1"), terminal(*stand, "bposter0"));
  connect(*w2, terminal(*stand, "bposter1"), terminal(*cell, "bposter1"));
  wait(0.2);
  // The current runs from bposter0 to bposter1 through both.
  EXPECT_GT(rails->power, 0.3);
  const double start = rails->conductor->x();
  wait(2.0);
  EXPECT_NEAR(rails->conductor->x(), start - 12.0 * rails->power, 0.5);
  EXPECT_EQ(stand->conductor->x(), SupportHaveMagnet::MAX_X);
  // The leads follow the conductor.
  EXPECT_EQ(stand->rope1->penPosition(), QPointF(SupportHaveMagnet::MAX_X - 30, 415));
  savePicture("rails-and-stand-driven");

  // Swap the cell's ends: the rolling conductor turns back, the hanging one swings the other way.
  const QPointF plus = terminal(*cell, "bposter0");
  const QPointF minus = terminal(*cell, "bposter1");
  drag(plus, {300, 950});
  wait(0.5);
  drag(minus, plus);
  wait(0.5);
  drag(stagePos(*w0->h1_mc), minus);
  wait(0.2);
  EXPECT_LT(rails->power, -0.3);
  const double turned = rails->conductor->x();
  wait(2.0);
  EXPECT_GT(rails->conductor->x(), turned + 5.0);
  EXPECT_LT(stand->conductor->x(), SupportHaveMagnet::REST_X - 30);
  savePicture("rails-and-stand-reversed");

  // Open the loop: the rolling conductor stays where it is, the hanging one comes back to rest.
  drag(terminal(*cell, "bposter0"), {1300, 1350});
  wait(1.0);
  EXPECT_EQ(rails->power, 0.0);
  const double resting = rails->conductor->x();
  wait(1.0);
  EXPECT_EQ(rails->conductor->x(), resting);
  EXPECT_NEAR(stand->conductor->x(), SupportHaveMagnet::REST_X, 1e-9);
}

}  // namespace
