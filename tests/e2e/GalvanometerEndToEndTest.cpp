// The galvanometer on the whole application: two of them in one loop, wired opposite ways, read
// the same current either side of zero; the stage picture is written under the build tree.

#include <QDir>

#include "LabEndToEnd.h"
#include "experimentalApparatus/ElecMagnetTool/CathodeRayTube.h"
#include "experimentalApparatus/ElecMagnetTool/HighVoltagePower.h"
#include "experimentalApparatus/ElecMagnetTool/SensitivityGalvanometer.h"
#include "experimentalApparatus/Electricity/DryBattery.h"
#include "experimentalApparatus/Electricity/ElecResistance.h"
#include "experimentalApparatus/Electricity/ElecWire.h"
#include "physics/base/KvLabel.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"

namespace {

using experimentalApparatus::ElecMagnetTool::CathodeRayTube;
using experimentalApparatus::ElecMagnetTool::HighVoltagePower;
using experimentalApparatus::ElecMagnetTool::SensitivityGalvanometer;
using namespace experimentalApparatus::Electricity;

// Both tests drag apparatus from the toolbox, join terminals with wires into one closed loop,
// wait, then compare the meters' text with a current worked out by Ohm's law. The fixture adds
// only the picture output; dragging, wiring and the clock come from the base class.
class GalvanometerEndToEndTest : public e2e::LabEndToEndTest {
 protected:
  void savePicture(const QString& name) {
    const QString dir = QStringLiteral(LAB_APP_DIR) + QStringLiteral("/e2e-pictures");
    // QImage saving does not create folders, so the directory has to exist first; mkpath also
    // succeeds when it is already there.
    QDir().mkpath(dir);
    EXPECT_TRUE(stage_->drawToImage(1.0).save(dir + "/" + name + ".png"));
  }
};

TEST_F(GalvanometerEndToEndTest, TwoGalvanometersReadOneLoopEitherWay) {
  const QString g = QStringLiteral("experimentalApparatus.ElecMagnetTool::SensitivityGalvanometer");
  const auto cell = dragOut<DryBattery>(QStringLiteral("DryBattery"), {300, 1250});
  const auto load = dragOut<ElecResistance>(QStringLiteral("ElecResistance"), {1250, 1200});
  const auto right = dragOutQualified<SensitivityGalvanometer>(g, {450, 550});
  const auto left = dragOutQualified<SensitivityGalvanometer>(g, {1100, 550});
  ASSERT_TRUE(cell && load && right && left);
  EXPECT_EQ(right->rangeLabel->text(), "0~50mA");
  // 1.5 V on 50 ohms: 30 mA.
  load->deassignData({50});
  // Each wire is dropped well apart from the apparatus and the other wires, then its ends are
  // taken to the terminals.
  const QPointF parks[4] = {{150, 900}, {760, 250}, {1300, 850}, {800, 1000}};
  std::shared_ptr<ElecWire> w[4];
  for (int i = 0; i < 4; ++i) {
    w[i] = dragOut<ElecWire>(QStringLiteral("ElecWire"), parks[i]);
    ASSERT_NE(w[i], nullptr) << i;
  }
  // The loop enters the right meter at bposter0 but the left one at bposter1. That swap alone
  // gives the two readings opposite signs; joining bposter1 to bposter0 here would make them
  // equal.
  connect(*w[0], terminal(*cell, "bposter0"), terminal(*right, "bposter0"));
  connect(*w[1], terminal(*right, "bposter1"), terminal(*left, "bposter1"));
  connect(*w[2], terminal(*left, "bposter0"), terminal(*load, "bposter0"));
  connect(*w[3], terminal(*load, "bposter1"), terminal(*cell, "bposter1"));
  wait(0.6);

  EXPECT_EQ(right->title->text(), "30 mA");
  EXPECT_EQ(left->title->text(), "-30 mA");
  // The needle turns in proportion to the range: 30 mA of 50 mA is 0.6 of maxAngle, negative for
  // the meter wired backwards.
  EXPECT_NEAR(right->line->rotation(), 0.6 * right->maxAngle, 1e-6);
  EXPECT_NEAR(left->line->rotation(), -0.6 * left->maxAngle, 1e-6);
  EXPECT_FALSE(right->isDamage || left->isDamage);
  savePicture(QStringLiteral("galvanometers-both-ways"));
}

TEST_F(GalvanometerEndToEndTest, TheHighVoltageSwitchTurnsTheTubeOnByATap) {
  // The tile's name says vdrMagnetic although the C++ class lives in ElecMagnetTool, so the string
  // cannot be derived from the namespace.
  const auto supply = dragOutQualified<HighVoltagePower>(
      QStringLiteral("experimentalApparatus.vdrMagnetic::HighVoltagePower"), {400, 1150});
  const auto tube = dragOutQualified<CathodeRayTube>(
      QStringLiteral("experimentalApparatus.ElecMagnetTool::CathodeRayTube"), {700, 350});
  const auto meter = dragOutQualified<SensitivityGalvanometer>(
      QStringLiteral("experimentalApparatus.ElecMagnetTool::SensitivityGalvanometer"),
      {1200, 900});
  ASSERT_TRUE(supply && tube && meter);
  meter->deassignData({3});
  const QPointF parks[3] = {{150, 700}, {1300, 500}, {900, 1250}};
  std::shared_ptr<ElecWire> w[3];
  for (int i = 0; i < 3; ++i) {
    w[i] = dragOut<ElecWire>(QStringLiteral("ElecWire"), parks[i]);
    ASSERT_NE(w[i], nullptr) << i;
  }
  connect(*w[0], terminal(*supply, "bposter0"), terminal(*tube, "bposter0"));
  connect(*w[1], terminal(*tube, "bposter1"), terminal(*meter, "bposter0"));
  connect(*w[2], terminal(*meter, "bposter1"), terminal(*supply, "bposter1"));
  wait(0.6);
  // The loop is already closed here, so a zero reading shows that the supply starts switched off
  // and that the later current comes from the tap.
  EXPECT_EQ(meter->title->text(), "0 mA");
  // The switch's centre is computed in its own coordinates and converted, because touches are
  // given in stage coordinates.
  const QPointF sw = supply->kaiguan->localToGlobal(
      QPointF(supply->kaiguan->width() / 2.0, supply->kaiguan->height() / 2.0));
  down(sw);
  up(sw);
  wait(0.6);
  EXPECT_TRUE(supply->isOn());
  // With one ohm in each of the two, 1.5 V / 2 ohms = 0.75 A.
  EXPECT_TRUE(supply->dianya->visible());
  // 1.5 V over the supply's ohm and the tube's.
  EXPECT_EQ(meter->title->text(), "750 mA");
  savePicture(QStringLiteral("high-voltage-tube"));
}

}  // namespace
