// The high-voltage supply and the cathode-ray tube: the switch by touch, without the panel, and
// the loop's current worked out by hand.

#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/ElecMagnetTool/CathodeRayTube.h"
#include "experimentalApparatus/ElecMagnetTool/HighVoltagePower.h"
#include "experimentalApparatus/ElecMagnetTool/SensitivityGalvanometer.h"
#include "experimentalApparatus/Electricity/measuring/MeasuringKit.h"
#include "physics/base/KvLabel.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"

namespace {

using experimentalApparatus::ElecMagnetTool::CathodeRayTube;
using experimentalApparatus::ElecMagnetTool::HighVoltagePower;
using experimentalApparatus::ElecMagnetTool::SensitivityGalvanometer;
using measuretest::MeasuringBench;

// Follows the supply's switch from touch to current: a touch flips the state, the state sets Power
// to 1.5 or 0, and the circuit is solved again without the test asking for it. The first two tests
// look at the supply alone, the last one reads the effect on a galvanometer in series with the
// tube.
class HighVoltageTubeTest : public MeasuringBench {
 protected:
  // The middle of the switch, mapped to global coordinates because the touch helpers are given
  // points in them.
  QPointF switchPoint(const HighVoltagePower& supply) const {
    return supply.kaiguan->localToGlobal(
        QPointF(supply.kaiguan->width() / 2.0, supply.kaiguan->height() / 2.0));
  }
};

TEST_F(HighVoltageTubeTest, ANewOrRestoredSupplyIsOff) {
  auto supply = std::make_shared<HighVoltagePower>();
  add(supply, 300, 300);
  EXPECT_FALSE(supply->isOn());
  EXPECT_EQ(supply->kaiguan->currentFrame(), 0);
  EXPECT_FALSE(supply->dianya->visible());
  EXPECT_EQ(supply->Power, 0.0);
  EXPECT_EQ(supply->Resistance, 1.0);
  EXPECT_EQ(supply->getData().value("classType").toString(),
            "experimentalApparatus.vdrMagnetic::HighVoltagePower");
  // The record is taken while the supply is on, so the checks below show that the restored one
  // does not take over that state.
  supply->toggle();
  const QVariantMap record = supply->getData();
  auto restored = std::make_shared<HighVoltagePower>();
  add(restored, 900, 300);
  restored->setData(record);
  EXPECT_FALSE(restored->isOn());
  EXPECT_EQ(restored->Power, 0.0);
}

TEST_F(HighVoltageTubeTest, EachTouchBegunOnTheSwitchTogglesOnceWhenItEnds) {
  auto supply = std::make_shared<HighVoltagePower>();
  add(supply, 300, 300);
  const QPointF at = switchPoint(*supply);
  struct Case {
    QPointF end;
    bool on;
  } cases[] = {{at, true}, {at + QPointF(300, 200), false}, {at, true}};
  // The rows share one supply, so its state alternates on, off, on. The second touch is released
  // 300 to the right and 200 down from its start and still toggles: where the touch began decides,
  // not where it ends.
  for (const Case& c : cases) {
    down(at);
    move(c.end);
    up(c.end);
    EXPECT_EQ(supply->isOn(), c.on);
    EXPECT_EQ(supply->kaiguan->currentFrame(), c.on ? 1 : 0);
    EXPECT_EQ(supply->dianya->visible(), c.on);
    EXPECT_EQ(supply->Power, c.on ? 1.5 : 0.0);
  }
  // A touch that began elsewhere and ends on the switch does nothing.
  const QPointF off = supply->bg->localToGlobal(QPointF(20, 100));
  down(off);
  move(switchPoint(*supply));
  up(switchPoint(*supply));
  // Still on from the third row; a toggle by this touch would have turned it off.
  EXPECT_TRUE(supply->isOn());
  // The switch is a button to the bench: its tap opens no panel.
  EXPECT_TRUE(supply->kaiguan->name().contains("button"));
}

TEST_F(HighVoltageTubeTest, SupplyOnDrivesThreeQuartersOfAnAmpereThroughTheTube) {
  auto supply = std::make_shared<HighVoltagePower>();
  add(supply, 100, 100);
  auto tube = std::make_shared<CathodeRayTube>();
  add(tube, 300, 700);
  auto meter = std::make_shared<SensitivityGalvanometer>();
  add(meter, 900, 200);
  // On the starting 50 mA range the 750 mA would burn the meter; on 3 A it is a quarter of full
  // scale.
  meter->deassignData({3});
  wire(*supply, "bposter0", *meter, "bposter0");
  wire(*meter, "bposter1", *tube, "bposter0");
  wire(*tube, "bposter1", *supply, "bposter1");
  EXPECT_EQ(meter->title->text(), "0 mA");
  // The switch brings the new current to the meter by itself, so no solve() stands between this
  // call and the check.
  supply->toggle();
  // 1.5 V over its own ohm and the tube's: 0.75 A.
  EXPECT_EQ(meter->title->text(), "750 mA");
  supply->toggle();
  EXPECT_EQ(meter->title->text(), "0 mA");
}

}  // namespace
