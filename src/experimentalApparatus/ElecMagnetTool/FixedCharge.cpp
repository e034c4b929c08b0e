/*
 * Sets up bodies that start with a charge of 100 or -100. The shared constructor centres one
 * picture on the origin, then derives the charge region, handle position and points from the
 * picture's size, so the picture must be loaded first. The derived classes differ in atlas, frame,
 * charge and region shape.
 */
#include "experimentalApparatus/ElecMagnetTool/FixedCharge.h"

#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace experimentalApparatus::ElecMagnetTool {

FixedCharge::FixedCharge(const Layout& layout) {
  registerPackedAtlas(layout.atlas, layout.atlas);
  picture = Electricity::ElecPictures::image(*this, layout.atlas, layout.frame);
  picture->setName(layout.frame);
  const double w = picture->width();
  const double h = picture->height();
  picture->setPosition(-w / 2.0, -h / 2.0);
  compnent->addChild(picture);
  isYuan = true;
  canCreateGanYingElec = false;
  isDragDownCheck = true;
  // For a 200 x 300 picture the narrow region runs from (-42, -148) to (22, -83), while the wide
  // one spans x from -100 to 100 and y from -150 to 13.
  const QRectF region = layout.wholeWidth ? QRectF(-w / 2.0, -h / 2.0, w, 163)
                                          : QRectF(-w / 2.0 + 58, -h / 2.0 + 2, 64, 65);
  const QPointF rotateAt =
      layout.wholeWidth ? QPointF(w / 2.0 + 72, h / 2.0) : QPointF(-w / 2.0 + 249, h / 2.0 - 29);
  init({region.topLeft(), region.topRight(), region.bottomRight(), region.bottomLeft()},
       layout.charge, true, rotateAt, QPointF(0, -h / 2.0), QPointF(0, -h / 2.0 - 35));
}

FixedCharge::~FixedCharge() = default;

QString FixedCharge::getPropertySetClassName() const {
  return STATIC_ELECTRY_SET;
}

// The frame names belong to the pictures: this body shows "PositiveCharge".
PositiveObject::PositiveObject()
    : FixedCharge(Layout{QStringLiteral("dddddd"), QStringLiteral("PositiveCharge"), 100, false}) {}

// Uses the same narrow region as PositiveObject, with the opposite charge.
NegativeObject::NegativeObject()
    : FixedCharge(Layout{QStringLiteral("ddddd"), QStringLiteral("NegativeObject"), -100, false}) {}

// The only one of the three with the full-width region.
PositiveCharge::PositiveCharge()
    : FixedCharge(Layout{QStringLiteral("dddd"), QStringLiteral("PositiveObject"), 100, true}) {}

}  // namespace experimentalApparatus::ElecMagnetTool
