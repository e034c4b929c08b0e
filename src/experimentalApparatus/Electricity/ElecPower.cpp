/*
 * Assembles a source with a constant voltage and two terminals; all its state is set in the
 * constructor, and both solver callbacks are empty, so no result alters it.
 */
#include "experimentalApparatus/Electricity/ElecPower.h"

#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/_DataType.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/TextureStr.h"
#include "platform/display/Image.h"

namespace experimentalApparatus::Electricity {

namespace {
const QString& atlas() {
  return physics::TextureStr::ELEC_POWER;
}
}  // namespace

ElecPower::ElecPower() {
  registerPackedAtlas(atlas(), atlas());
  power = ElecPictures::image(*this, atlas(), QStringLiteral("power0000"));
  addChild(power);
  declareMember(QStringLiteral("power"), power);
  // The atlas region and the marker name differ here: the layout below finds the marker by the
  // short name.
  bposter0 = ElecPictures::marker(*this, atlas(), QStringLiteral("bposter00000"),
                                  QStringLiteral("bposter0"));
  bposter1 = ElecPictures::marker(*this, atlas(), QStringLiteral("bposter10000"),
                                  QStringLiteral("bposter1"));
  addChild(bposter0);
  addChild(bposter1);
  addBinPoster(bposter0, bposter0->name());
  addBinPoster(bposter1, bposter1->name());

  setCategory(_DataType::isPower);
  Power = 3.0;
  // Tiny but not zero, so the source keeps a finite internal resistance. Across a 3 ohm load it
  // costs only about a millionth of a volt.
  Resistance = 0.000001;
  xyMessage = QStringLiteral(R"({"bposter0":{"x":44,"y":30},"bposter1":{"x":166,"y":30}})");
  updateXY();
}

ElecPower::~ElecPower() = default;

void ElecPower::setWorkPower(double) {}

void ElecPower::setWorkElec(double) {}

}  // namespace experimentalApparatus::Electricity
