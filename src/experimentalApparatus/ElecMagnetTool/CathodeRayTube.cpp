/*
 * Assembles a passive circuit element from a picture and two terminals, all in the constructor.
 * The picture is added first, so the terminals lie above it, and their places come from a layout
 * text.
 */
#include "experimentalApparatus/ElecMagnetTool/CathodeRayTube.h"

#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/display/Image.h"

namespace experimentalApparatus::ElecMagnetTool {

using experimentalApparatus::Electricity::ElecPictures;

CathodeRayTube::CathodeRayTube() {
  registerPackedAtlas(ATLAS, ATLAS);
  Resistance = 1.0;
  Power = 0.0;
  yinji = ElecPictures::image(*this, ATLAS, QStringLiteral("yinji"));
  addChild(yinji);
  declareMember(QStringLiteral("yinji"), yinji);
  bposter0 = create_bposter_skin();
  bposter0->setName(QStringLiteral("bposter0"));
  bposter1 = create_bposter_skin();
  bposter1->setName(QStringLiteral("bposter1"));
  addChild(bposter0);
  addChild(bposter1);
  addBinPoster(bposter0, bposter0->name());
  addBinPoster(bposter1, bposter1->name());
  bindPosterAry = {bposter0, bposter1};
  xyMessage = QStringLiteral(R"({"bposter0":{"x":3,"y":58},"bposter1":{"x":879,"y":58}})");
  // Must follow the creation of the terminals: updateXY skips undeclared names and stops at a
  // declared member without a value.
  updateXY();
}

CathodeRayTube::~CathodeRayTube() = default;

}  // namespace experimentalApparatus::ElecMagnetTool
