/*
 * Assembles a fixed 1.5 V source from a cell picture, two terminals and a printed value. All the
 * work is done once in the constructor, where the order matters: pictures first, then their
 * positions, then the label that is placed by the resulting height.
 */
#include "experimentalApparatus/Electricity/DryBattery.h"

#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/_DataType.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/TextureStr.h"
#include "physics/base/KvLabel.h"
#include "platform/display/Image.h"

namespace experimentalApparatus::Electricity {

namespace {
const QString& atlas() {
  return physics::TextureStr::ELEC_DRY_BATTERY;
}
}  // namespace

DryBattery::DryBattery() {
  registerPackedAtlas(atlas(), atlas());
  power = ElecPictures::image(*this, atlas(), QStringLiteral("power"));
  addChild(power);
  declareMember(QStringLiteral("power"), power);
  bposter0 =
      ElecPictures::marker(*this, atlas(), QStringLiteral("bposter0"), QStringLiteral("bposter0"));
  bposter1 =
      ElecPictures::marker(*this, atlas(), QStringLiteral("bposter1"), QStringLiteral("bposter1"));
  addChild(bposter0);
  addChild(bposter1);
  addBinPoster(bposter0, bposter0->name());
  addBinPoster(bposter1, bposter1->name());

  setCategory(_DataType::isPower);
  // The label's text below is a separate literal, so a change of voltage has to be made in both
  // places.
  Power = 1.5;
  // The keys are the names given to the markers above; renaming a marker means renaming its key.
  xyMessage = QStringLiteral(R"({"bposter0":{"x":8,"y":45},"bposter1":{"x":211,"y":45}})");
  updateXY();

  // Centred under the cell: its top at the apparatus' height once everything else stands.
  label = ElecPictures::valueLabel(QStringLiteral("1.5V"), power->width());
  // The height is read before the label is added, so the label's own size cannot push it further
  // down.
  label->setY(height());
  addChild(label);
  declareMember(QStringLiteral("label"), label);
}

DryBattery::~DryBattery() = default;

}  // namespace experimentalApparatus::Electricity
