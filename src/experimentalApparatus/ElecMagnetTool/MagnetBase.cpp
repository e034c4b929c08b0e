/*
 * Assembles a permanent magnet from the Layout a subclass passes in. It creates the two poles with
 * opposite strengths, loads the picture, places the poles by its size and registers them with the
 * base, which then adds the rotation handle.
 */
#include "experimentalApparatus/ElecMagnetTool/MagnetBase.h"

#include "experimentalApparatus/ElecMagnetTool/base/BaseMagLR.h"
#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace experimentalApparatus::ElecMagnetTool {

namespace {
// Used with both signs, so the two poles are equally strong.
constexpr double kStrength = 30.0;
}

MagnetBase::MagnetBase(const Layout& l)
    : left(std::make_shared<BaseMagLR>(-kStrength, l.leftPole.width(), l.leftPole.height(),
                                       l.leftPoint.x(), l.leftPoint.y())),
      right(std::make_shared<BaseMagLR>(kStrength, l.rightPole.width(), l.rightPole.height(),
                                        l.rightPoint.x(), l.rightPoint.y())) {
  registerPackedAtlas(l.atlas, l.atlas);
  picture = Electricity::ElecPictures::image(*this, l.atlas, l.region);
  picture->setName(QStringLiteral("picture"));
  // Measured only once the picture exists, because the layout's position functions need its size.
  const double pw = picture->width();
  const double ph = picture->height();
  // Centres the picture on the magnet's origin before lowering it by the layout's drop.
  picture->setPosition(-pw / 2.0, -ph / 2.0 + l.pictureDrop);
  compnent->addChild(picture);
  canRotate = true;
  isYuan = false;
  isZuHeMag = true;
  left->setName(QStringLiteral("left"));
  right->setName(QStringLiteral("right"));
  const std::shared_ptr<BaseMagLR> poles[2] = {left, right};
  const QPointF at[2] = {l.leftAt(pw, ph), l.rightAt(pw, ph)};
  for (int i = 0; i < 2; ++i) {
    zuheCompArrMag.push_back(poles[i]);
    compnent->addChild(poles[i]);
    // Gives the pole a reference back to the magnet it belongs to.
    poles[i]->thisObj = ApparatusRef(this);
    poles[i]->setPosition(at[i].x(), at[i].y());
  }
  initFirst();
  addRotate(l.rotatePoint);
}

}  // namespace experimentalApparatus::ElecMagnetTool
