/*
 * Lets a paper clip be picked up by a magnetic pole and pulled off by hand. Touching the clip
 * frees it and blocks attraction until the finger lifts; the lift then reports a magnetic change.
 * setMagtricField decides whether the nearest pole takes the clip, and places it there. The link
 * has two sides, the clip's weak reference and the pole's own list, which leaveHolder clears
 * together.
 */
#include "experimentalApparatus/ElecMagnetTool/PaperClip.h"

#include <QRandomGenerator>
#include <cmath>

#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace experimentalApparatus::ElecMagnetTool {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {
const QString kAtlas = QStringLiteral("VDR_PAPERCLIP");
}

PaperClip::PaperClip() {
  registerPackedAtlas(kAtlas, kAtlas);
  pictureHolder = std::make_shared<platform::display::Sprite>();
  pictureHolder->setName(QStringLiteral("pictureHolder"));
  picture = Electricity::ElecPictures::image(*this, kAtlas, QStringLiteral("zhen"));
  picture->setName(QStringLiteral("picture"));
  picture->setPosition(-picture->width() / 2.0, -picture->height() / 2.0);
  pictureHolder->addChild(picture);
  addChild(pictureHolder);
  init({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0.0, false, std::nullopt, QPointF(0, 0));
  addTouchListener([this](TouchEvent& e) {
    const auto touch = e.getTouch(this);
    if (!touch) return;
    if (touch->phase() == TouchPhase::Began) {
      // Brings the clip's magnetic point up to date before anything depends on it.
      fresh_magPoint();
      if (canXi_) {
        canXi_ = false;
        leaveHolder();
      }
    } else if (touch->phase() == TouchPhase::Ended) {
      fresh_magPoint();
      if (!canXi_) {
        // Has to come before the report, since setMagtricField refuses the clip while this is
        // false.
        canXi_ = true;
        diyChangedMag();
      }
    }
  });
}

PaperClip::~PaperClip() = default;

std::shared_ptr<StaticMagBC> PaperClip::holder() const {
  const auto pole = xiPareObj.lock();
  // Counts as held only if the pole still lists the clip; a leftover reference alone gives null.
  return pole && pole->hasXi(*this) ? pole : nullptr;
}

void PaperClip::leaveHolder() {
  // Does nothing for a free clip, so callers need not check first.
  if (const auto pole = xiPareObj.lock()) pole->removeXi(*this);
  xiPareObj.reset();
}

void PaperClip::setMagtricField(const MagField& field) {
  const auto pole = field.nearItem;
  if (!pole || !canXi_) return;
  // A held clip stays with its pole; no second pole takes it.
  if (holder()) return;
  const double d = std::hypot(pole->magPoint.x() - magPoint.x(), pole->magPoint.y() - magPoint.y());
  // The negated comparisons also turn away a distance or field that is not a number.
  if (!(d < REACH) || !(std::fabs(field.nearNum) > QU_DUI_NUM)) return;
  if (pole->hasXi(*this) || pole->isFull() || !pole->hitSP) return;
  const auto shell = realer.lock();
  const auto shelf = shell ? shell->parent() : nullptr;
  if (!shelf) return;
  // Measured in the shelf's coordinates, because the clip's shell is placed among the shelf's
  // children.
  const QRectF box = pole->hitSP->getBounds(shelf.get());
  auto* random = QRandomGenerator::global();
  // Picks a random spot so that several clips spread over the pole: in a box 40 wide from x = 100,
  // a draw of 0.25 gives 110.
  const QPointF at(box.x() + random->bounded(1.0) * box.width(),
                   box.y() + random->bounded(1.0) * box.height());
  placeShell(*this, at);
  // Keeps the same spot in the pole's own coordinates, which stay valid when the pole moves or
  // turns.
  xiPareP = pole->globalToLocal(shelf->localToGlobal(at));
  pictureHolder->setRotation(random->bounded(M_PI));
  // Attaches last, once the position and the spot on the pole are set.
  toXiItem(pole);
}

void PaperClip::setGetMagVFunc(MagVFunc probe) {
  getMagVFunc = std::move(probe);
}

void PaperClip::removed(platform::display::Event& event) {
  // Leaves the pole first, so that its list does not keep a clip that is off the bench.
  leaveHolder();
  StaticMagBC::removed(event);
}

}  // namespace experimentalApparatus::ElecMagnetTool
