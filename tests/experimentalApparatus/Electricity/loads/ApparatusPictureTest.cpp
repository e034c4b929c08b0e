// A picture of the apparatus side by side, drawn from the build's atlases, for a look by eye
// (<build>/test-pictures/apparatus_check.png) and checked where each picture must show.

#include <gtest/gtest.h>

#include <QImage>

#include "experimentalApparatus/Electricity/DryBattery.h"
#include "experimentalApparatus/Electricity/ElecLampAndHolder.h"
#include "experimentalApparatus/Electricity/ElecPower.h"
#include "experimentalApparatus/Electricity/ElecResistance.h"
#include "experimentalApparatus/Electricity/ElecSinglePloeSingleThrowSwitch.h"
#include "experimentalApparatus/Electricity/ElecSlideRheostat.h"
#include "experimentalApparatus/Electricity/ElecTestKit.h"
#include "platform/display/Quad.h"
#include "support/PicturePath.h"

namespace {

using namespace experimentalApparatus::Electricity;

using ApparatusPictureTest = electest::ElecBench;

// Sets the apparatus up in telling states, renders the stage once, then probes single pixels. The
// probe points come from the live objects, so a picture that drifts away from its terminal shows
// up as bare background.
TEST_F(ApparatusPictureTest, EveryApparatusDrawsItsPicturesWhereItsTerminalsAre) {
  // Child index 0 puts the plain quad behind everything else.
  bench->addChildAt(std::make_shared<platform::display::Quad>(2048, 1536, QColor(0x3A, 0x5F, 0x7A)),
                    0);
  const auto cell = std::make_shared<DryBattery>();
  const auto source = std::make_shared<ElecPower>();
  const auto knife = std::make_shared<ElecSinglePloeSingleThrowSwitch>();
  const auto rheostat = std::make_shared<ElecSlideRheostat>();
  const auto resistor = std::make_shared<ElecResistance>();
  const auto lamp = std::make_shared<ElecLampAndHolder>();
  const auto burnt = std::make_shared<ElecLampAndHolder>();
  add(cell, 80, 300);
  add(source, 380, 290);
  add(knife, 680, 240);
  add(rheostat, 1020, 240);
  add(resistor, 80, 700);
  add(lamp, 420, 760);
  add(burnt, 760, 760);
  lamp->setWorkPower(2.5);
  // Twice the value given to the other lamp, enough to burn this one; the wait below gives its
  // hint time to appear, which the ASSERT further down confirms.
  burnt->setWorkPower(5.0);
  wait(0.5);
  // Blade and slider are set after the wait, directly before the render.
  knife->ganMc->setRotation(-0.2);
  rheostat->setPer(0.4);
  ASSERT_TRUE(burnt->tisi()->parent());

  // The picture has to match the stage one to one, because the probes use stage points as pixel
  // coordinates.
  const QImage picture = stage->drawToImage(1.0);
  ASSERT_FALSE(picture.isNull());
  EXPECT_TRUE(picture.save(testsupport::picturePath("apparatus_check.png")));

  // Something other than the background is drawn at the middle of every terminal and of the
  // pictures around them.
  const QRgb background = picture.pixel(1900, 1400);
  const struct {
    const char* what;
    QPointF at;
  } spots[] = {
      {"cell +", electest::stagePointOf(*cell, "bposter0")},
      {"cell -", electest::stagePointOf(*cell, "bposter1")},
      {"source +", electest::stagePointOf(*source, "bposter0")},
      {"knife hinge", knife->ganMc->localToGlobal({14, 14})},
      {"knife post", electest::stagePointOf(*knife, "bposter1")},
      {"rheostat slider", rheostat->drager->localToGlobal({28, 40})},
      {"rheostat coil end", electest::stagePointOf(*rheostat, "slidPoster1")},
      {"resistor", electest::stagePointOf(*resistor, "bposter0")},
      {"lamp holder", electest::stagePointOf(*lamp, "bposter1")},
      {"glowing bulb", lamp->lamp->localToGlobal({90, 60})},
      {"hint", burnt->tisi()->localToGlobal({burnt->tisi()->width() / 2, 40})},
  };
  for (const auto& spot : spots) {
    // toPoint() rounds to the nearest pixel, so each probe rests on one pixel differing from the
    // background.
    EXPECT_NE(picture.pixel(spot.at.toPoint()), background) << spot.what;
  }
}

}  // namespace
