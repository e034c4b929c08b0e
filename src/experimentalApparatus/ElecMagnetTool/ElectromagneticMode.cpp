#include "experimentalApparatus/ElecMagnetTool/ElectromagneticMode.h"

#include "experimentalApparatus/ElecMagnetTool/base/BaseMagLR.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace experimentalApparatus::ElecMagnetTool {

ElectromagneticMode::ElectromagneticMode()
    : TwoPoleDemonstrator(ATLAS, {168, -15}, {-168, -149}) {
  Resistance = 1.0;
  addChild(picture(QStringLiteral("bg")));
  yaobaii = std::make_shared<platform::display::Sprite>();
  yaobaii->setName(QStringLiteral("yaobaii"));
  auto swing = picture(QStringLiteral("yaobaii"));
  swing->setPosition(-37, -207);
  yaobaii->addChild(swing);
  yaobaii->setPosition(180, 224);
  addChild(yaobaii);
  declareMember(yaobaii->name(), yaobaii);

  addTerminal(0, QStringLiteral("lightPoster0"), {40, 265});
  addTerminal(1, QStringLiteral("lightPoster1"), {322, 265});
  magLR1 = addPole(QStringLiteral("magLR1"), {-30, 26, 26, 13, 26, {53, 232}});
  magLR2 = addPole(QStringLiteral("magLR2"), {30, 26, 26, 13, 26, {243, 232}});
  initFirst();
}

ElectromagneticMode::~ElectromagneticMode() = default;

void ElectromagneticMode::setWorkPower(double volts) {
  // Held at the bounds as it goes, so a large voltage never turns the swing past a half turn,
  // where the display would wrap it round to the other side.
  tweenPart(swing_, yaobaii, PartProperty::Rotation, RADIANS_PER_VOLT * volts, SWING_SECONDS,
            -MAX_SWING, MAX_SWING);
}

}  // namespace experimentalApparatus::ElecMagnetTool
