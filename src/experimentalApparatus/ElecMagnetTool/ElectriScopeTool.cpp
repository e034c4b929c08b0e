/*
 * Builds a conductor with two foil leaves and handles the two ways of dragging it. The Layout from
 * a derived class supplies the atlas, hinge points, pillar position and sliding range, so the left
 * and right conductors share all behaviour. A touch on the pillar strip switches dragging on or
 * off for the object in thisObj, while the slide strip moves only this body's compnent. Changes of
 * charge or field end in fresh_angle, which reads txtNum, so txtNum must be up to date before it
 * runs.
 */
#include "experimentalApparatus/ElecMagnetTool/ElectriScopeTool.h"

#include <algorithm>
#include <cmath>

#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace experimentalApparatus::ElecMagnetTool {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

std::shared_ptr<platform::display::Image> leaf(const ElectriScopeTool& owner, const QString& atlas,
                                               const QString& region, QPointF pivotAt) {
  auto picture = Electricity::ElecPictures::image(owner, atlas, region);
  picture->setName(region);
  // Pivoted at the middle of its top edge.
  picture->setPivot(picture->width() / 2.0, 0.0);
  // With the pivot set above, this places the hinge of the leaf, not its top left corner.
  picture->setPosition(pivotAt.x(), pivotAt.y());
  return picture;
}

}  // namespace

ElectriScopeTool::ElectriScopeTool(const Layout& layout) {
  isDragDownCheck = false;
  registerPackedAtlas(layout.atlas, layout.atlas);
  skin = Electricity::ElecPictures::image(*this, layout.atlas, QStringLiteral("ke"));
  skin->setName(QStringLiteral("ke"));
  compnent->addChild(skin);
  leftBar = leaf(*this, layout.atlas, QStringLiteral("left"), layout.leftLeaf);
  rightBar = leaf(*this, layout.atlas, QStringLiteral("right"), layout.rightLeaf);
  compnent->addChild(leftBar);
  compnent->addChild(rightBar);
  addDragRect(layout.pillar.x(), layout.pillar.y());
  init({{0, 0}, {200, 0}, {200, 45}, {0, 45}}, 0.0, false, std::nullopt, layout.chargePoint,
       layout.labelPoint);
  addDragRect2(0, 0, layout.slideRange);
}

ElectriScopeTool::~ElectriScopeTool() = default;

void ElectriScopeTool::addDragRect(double x, double y) {
  pillarStrip = getRealRectSP(QRectF(0, 0, 150, 280));
  pillarStrip->setName(QStringLiteral("pillarStrip"));
  pillarStrip->setPosition(x, y);
  compnent->addChild(pillarStrip);
  pillarStrip->addTouchListener([this](TouchEvent& e) {
    const auto touch = e.getTouch(pillarStrip.get());
    // Looked up on each touch, because thisObj does not keep its object alive. When that object is
    // gone the touch is ignored.
    const auto pair = thisObj.lock();
    if (!touch || !pair) return;
    // Held by its pillar, the whole pair goes with the finger.
    if (touch->phase() == TouchPhase::Began) pair->setCannotSystemDrag(false);
    // Locked again on release, so that dragging the pair has to begin on the pillar.
    if (touch->phase() == TouchPhase::Ended) pair->setCannotSystemDrag(true);
  });
}

void ElectriScopeTool::addDragRect2(double x, double y, const QRectF& range) {
  slideRange_ = range;
  slideStrip = getRealRectSP(QRectF(0, 0, 200, 50));
  slideStrip->setName(QStringLiteral("slideStrip"));
  slideStrip->setPosition(x, y);
  compnent->addChild(slideStrip);
  slideStrip->addTouchListener([this](TouchEvent& e) {
    const auto touch = e.getTouch(slideStrip.get(), TouchPhase::Moved);
    if (!touch) return;
    // Measured in this body's axes rather than those of compnent, which itself moves during the
    // drag.
    const double dx = touch->getMovement(*this).x();
    // Only the left and right of the range matter, and left must not exceed right. With a range of
    // -100 to 0, a step of -25 from x = -90 stops at -100.
    compnent->setX(std::clamp(compnent->x() + dx, slideRange_.left(), slideRange_.right()));
  });
}

// A charge of -40 gives 18 degrees, and sizes from 100 up stay at 45. NaN also gives 45, since
// std::min returns its first argument when the comparison fails.
double ElectriScopeTool::leafAngle() const {
  // By the size of the shown charge: either sign opens the leaves the same way.
  return std::min(MAX_LEAF_ANGLE, LEAF_DEGREES_PER_UNIT * std::fabs(txtNum));
}

void ElectriScopeTool::fresh_angle() {
  const double a = leafAngle() * M_PI / 180.0;
  leftBar->setRotation(a);
  rightBar->setRotation(-a);
}

// The field value itself is not used; the leaves are redrawn from txtNum, without the elecNum
// check made in txtNumChanged.
void ElectriScopeTool::setElectricField(const QPointF&) {
  fresh_angle();
}

void ElectriScopeTool::txtNumChanged(double) {
  // Redraws only when elecNum() differs from the last one seen. The remembered value starts at 0,
  // so a first call with no charge leaves the leaves hanging straight.
  if (elecNum() == old_elecNum_) return;
  old_elecNum_ = elecNum();
  fresh_angle();
}

QString ElectriScopeTool::getPropertySetClassName() const {
  return STATIC_ELECTRY_SET;
}

// Leaves and charge point sit towards the left end of the 200-wide conductor, and it slides only
// between -100 and 0.
ConductorLeft::ConductorLeft()
    : ElectriScopeTool(Layout{QStringLiteral("jjaadd"), QPointF(45, 35), QPointF(50, 35),
                              QPointF(20, 100), QPointF(5, 22.5), QPointF(5, -30),
                              QRectF(-100, 0, 100, 0)}) {}

// Mirror image of ConductorLeft about x = 100: hinges at 45 and 50 become 155 and 150, the charge
// point at 5 becomes 195, and sliding runs from 0 to 100.
ConductorRight::ConductorRight()
    : ElectriScopeTool(Layout{QStringLiteral("ddddsss"), QPointF(150, 35), QPointF(155, 35),
                              QPointF(30, 100), QPointF(195, 22.5), QPointF(195, -30),
                              QRectF(0, 0, 100, 0)}) {}

}  // namespace experimentalApparatus::ElecMagnetTool
