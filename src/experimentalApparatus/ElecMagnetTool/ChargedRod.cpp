/*
 * Presents two charged halves as one rod. The halves hold the charge; the rod sums it for reading,
 * splits it for writing and evens it out after a pass. Both halves sit in the rod's inner
 * container and point back to the rod, so they move and turn with it.
 */
#include "experimentalApparatus/ElecMagnetTool/ChargedRod.h"

#include <algorithm>

#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace experimentalApparatus::ElecMagnetTool {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

ChargedRod::ChargedRod(const QString& atlas, const QString& region,
                       std::shared_ptr<StaticElectriBC> left, QPointF leftAt,
                       std::shared_ptr<StaticElectriBC> right, QPointF rightAt)
    : left_(std::move(left)), right_(std::move(right)) {
  isZuHe = true;
  isYuan = false;
  isDragDownCheck = false;
  canRotate = true;
  registerPackedAtlas(atlas, atlas);
  picture = Electricity::ElecPictures::image(*this, atlas, region);
  picture->setName(QStringLiteral("picture"));
  picture->setPosition(-165, -20);
  compnent->addChild(picture);
  // Uses the fields, not the parameters left and right, which were moved from and are now null.
  for (const auto& [half, at] : {std::pair{left_, leftAt}, std::pair{right_, rightAt}}) {
    half->setPosition(at.x(), at.y());
    zuheCompArr.push_back(half);
    compnent->addChild(half);
    half->thisObj = ApparatusRef(this);
  }
  initFirst(QPointF(-137.5, -35));
  addRotate(QPointF(180, -70));
  addTouchListener([this](TouchEvent& e) {
    const auto touch = e.getTouch(this);
    if (!touch) return;
    if (touch->phase() != TouchPhase::Moved && touch->phase() != TouchPhase::Ended) return;
    // Both halves refresh their points before the single change notice, which goes out through the
    // left half.
    left_->fresh_elecPoint();
    right_->fresh_elecPoint();
    left_->diyChanged();
  });
}

ChargedRod::~ChargedRod() = default;

double ChargedRod::elecNum() const {
  return left_->elecNum() + right_->elecNum();
}

void ChargedRod::setElecNum(double value) {
  // Capped on both sides, so no rod ever reads beyond +-100.
  const int tenths = std::clamp(tenthsOf(value), -MAX_TENTHS, MAX_TENTHS);
  // Integer division truncates toward zero, so negative values are adjusted to round down. 7.5 is
  // 75 tenths and gives 37, or 3.7 per half; -7.5 gives -38, or -3.8 per half. The sum can
  // therefore differ from the value set by a tenth.
  const int half = tenths >= 0 ? tenths / 2 : -((-tenths + 1) / 2);
  left_->setElecNum(half / 10.0);
  right_->setElecNum(half / 10.0);
  freshNumLabel(left_->elecNum());
}

// The left half decides: whatever charge the pass left on the right half is overwritten.
void ChargedRod::caculateOver() {
  right_->setElecNum(left_->elecNum());
  freshNumLabel(left_->elecNum());
}

void ChargedRod::clear_elecNum() {
  left_->setElecNum(0.0);
  right_->setElecNum(0.0);
  // One notice from the rod, sent once both halves are at zero.
  diyChanged();
}

QString ChargedRod::getPropertySetClassName() const {
  return STATIC_ELECTRY_SET;
}

}  // namespace experimentalApparatus::ElecMagnetTool
