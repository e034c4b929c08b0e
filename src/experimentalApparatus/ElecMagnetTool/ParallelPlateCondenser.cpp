/*
 * Models a two-plate source whose EMF is worked out afresh from where the left plate stands and
 * whether the slab copy is visible. Dragging the left plate, or its terminal, clamps the plate's
 * position, recomputes the EMF and then brings the terminal along. A slab dropped in the gap is
 * not moved into the capacitor: its own shell is hidden and a copy inside the capacitor is shown
 * in its place, while a weak pointer remembers which slab it stands for. Taking the copy out
 * reverses this and puts the real slab where the copy lay.
 */
#include "experimentalApparatus/ElecMagnetTool/ParallelPlateCondenser.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "experimentalApparatus/BenchLookup.h"
#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace experimentalApparatus::ElecMagnetTool {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

// The slab counts as inside by this one point of its picture, not by its outline. The same point
// is used for the real slab and for the copy, so both are judged alike.
const QPointF kSlabPoint(30, 150);
constexpr double kRightPlateX = 208.0;
constexpr double kInsertW = 178.0;
constexpr double kInsertH = 290.0;
constexpr double kNearestGap = 184.0;
constexpr double kLeastOverlap = 30.0;

}  // namespace

const QPointF ParallelPlateCondenser::SLAB_REST(264.95, 1);

ParallelPlateCondenser::ParallelPlateCondenser()
    : leftHolder(std::make_shared<platform::display::Sprite>()) {
  const QString atlas = QStringLiteral("ParallelPlateCondenser");
  registerPackedAtlas(atlas, atlas);
  isYuan = false;
  isDragDownCheck = false;
  initFirst();

  leftPlate = Electricity::ElecPictures::touchImage(*this, atlas, QStringLiteral("left"));
  leftHolder->setName(QStringLiteral("leftHolder"));
  leftHolder->addChild(leftPlate);
  compnent->addChild(leftHolder);
  slabCopy = Electricity::ElecPictures::touchImage(*this, atlas, QStringLiteral("xin"));
  // At rest the copy's test point is (294.95, 151), which is (86.95, 151) from the right plate's
  // position and so well within the 178 by 290 insertion area.
  slabCopy->setPosition(SLAB_REST.x(), SLAB_REST.y());
  slabCopy->setVisible(false);
  compnent->addChild(slabCopy);
  rightPlate = Electricity::ElecPictures::touchImage(*this, atlas, QStringLiteral("right"));
  rightPlate->setPosition(kRightPlateX, 0);
  // The right plate is fixed and takes no touches, so it cannot start a drag of its own.
  rightPlate->setTouchable(false);
  compnent->addChild(rightPlate);

  bposter0 = getCirSP(50.0);
  bposter0->setName(QStringLiteral("bposter0"));
  bposter1 = getCirSP(50.0);
  bposter1->setName(QStringLiteral("bposter1"));
  bposter1->setPosition(512, 137);
  compnent->addChild(bposter0);
  compnent->addChild(bposter1);
  addBinPoster(bposter0, QStringLiteral("bposter0"));
  addBinPoster(bposter1, QStringLiteral("bposter1"));
  followPlate();
  Resistance = 0.5;
  Power = 0.0;

  leftHolder->addTouchListener([this](TouchEvent& e) { plateTouch(e, *leftHolder); });
  // The terminal is a second handle for the plate: both listeners run the same handler, which
  // moves leftHolder, and followPlate then places the terminal.
  bposter0->addTouchListener([this](TouchEvent& e) { plateTouch(e, *bposter0); });
  slabCopy->addTouchListener([this](TouchEvent& e) { copyTouch(e); });
}

ParallelPlateCondenser::~ParallelPlateCondenser() = default;

double ParallelPlateCondenser::emfFor(const QPointF& plate, bool withSlab) {
  // V = Q / C with C growing with the overlap and shrinking with the gap, scaled so the drag
  // range gives the same readings as before from MIN_EMF to MAX_EMF. The overlap is held at its
  // least and the gap at its range, so no position divides by zero.
  const double overlap = std::max(kLeastOverlap, PLATE_HEIGHT - std::fabs(plate.y()));
  // The gap simplifies to 342 - x, so x = 0 gives the widest gap, 342, and x = 158 the smallest,
  // 184.
  const double gap = std::clamp(kRightPlateX + 274.0 - (plate.x() + 140.0), kNearestGap, 342.0);
  // At (158, 0) both factors are 1 and the result is MIN_EMF, about 0.175 V. At (0, 0) the gap
  // factor 342 / 184 raises it to about 0.326 V. At (0, 250) the overlap is 30, so a further
  // factor of 280 / 30 gives about 3.04 V, which is MAX_EMF.
  const double volts = MIN_EMF * (gap / kNearestGap) * (PLATE_HEIGHT / overlap);
  const double held = std::isfinite(volts) ? std::clamp(volts, MIN_EMF, MAX_EMF) : MIN_EMF;
  // The slab halves the value after the clamp, so with the slab in the EMF can go below MIN_EMF,
  // down to about 0.088 V.
  return withSlab ? held / 2.0 : held;
}

QPointF ParallelPlateCondenser::platePosition() const {
  return {leftHolder->x(), leftHolder->y()};
}

bool ParallelPlateCondenser::slabShown() const {
  return slabCopy->visible();
}

void ParallelPlateCondenser::fresh_Power() {
  // Both inputs are read from the display objects, so the plate must be moved and the copy shown
  // or hidden before this is called.
  Power = emfFor(platePosition(), slabShown());
  update_power();
}

bool ParallelPlateCondenser::pointIn(const QPointF& p) const {
  // The corner is taken anew on each call, so the area moves with the capacitor. Callers pass
  // points already converted with localToGlobal, and points on the edges count as inside.
  const QPointF corner = rightPlate->getBounds(nullptr).topLeft();
  return p.x() >= corner.x() && p.x() <= corner.x() + kInsertW && p.y() >= corner.y() &&
         p.y() <= corner.y() + kInsertH;
}

bool ParallelPlateCondenser::checkIsIn(const Electrolyte& slab) const {
  return pointIn(slab.localToGlobal(kSlabPoint));
}

void ParallelPlateCondenser::turnIn(const std::shared_ptr<Electrolyte>& slab, bool in) {
  // A capacitor that already holds a slab ignores a second one, and an empty one ignores a request
  // to take out. The EMF is refreshed in either case.
  if (in && slab && !slab_.lock()) {
    slab_ = slab;
    slabCopy->setPosition(SLAB_REST.x(), SLAB_REST.y());
    slabCopy->setVisible(true);
    if (const auto shell = slab->realer.lock()) shell->setVisible(false);
  } else if (!in && slab_.lock()) {
    releaseSlab();
  }
  fresh_Power();
}

void ParallelPlateCondenser::releaseSlab() {
  // The slab is locked before the weak pointer is cleared, since its shell is still needed below
  // to place it. If the slab is gone, hiding the copy is all that remains to do.
  const auto slab = slab_.lock();
  slab_.reset();
  slabCopy->setVisible(false);
  if (!slab) return;
  const auto shell = slab->realer.lock();
  if (!shell) return;
  const auto shelf = shell->parent();
  const auto own = realer.lock();
  if (shelf && stageObject()) {
    // The copy and the shell have different parents, so the copy's corner goes through global
    // coordinates into the shelf's own space.
    const QPointF local = shelf->globalToLocal(slabCopy->getBounds(nullptr).topLeft());
    shell->setPosition(local.x(), local.y());
  } else if (own) {
    // Leaving the bench: the copy's corner from this shell's last place on the same layer.
    const QPointF corner = slabCopy->getBounds(own.get()).topLeft();
    shell->setPosition(own->x() + corner.x(), own->y() + corner.y());
  }
  shell->setVisible(true);
}

void ParallelPlateCondenser::removed(platform::display::Event& event) {
  // A slab held inside comes back onto the bench, where it can be touched and deleted again.
  if (slab_.lock()) releaseSlab();
  StaticElectriBC::removed(event);
}

void ParallelPlateCondenser::followPlate() {
  // Only the left terminal needs placing, because the right plate and its terminal stay put. The
  // wires are updated after the move so that they meet the new position.
  bposter0->setPosition(leftHolder->x(), leftHolder->y() + 138);
  updateBinds();
}

void ParallelPlateCondenser::plateTouch(TouchEvent& event,
                                        platform::display::DisplayObject& target) {
  const auto touch = event.getTouch(&target);
  const auto* stage = stageObject();
  if (!touch || !stage) return;
  switch (touch->phase()) {
    case TouchPhase::Began:
      setCannotSystemDrag(true);
      break;
    case TouchPhase::Moved: {
      const QPointF move = touch->getMovement(*stage);
      // Each step is added to the current position and then clamped: from x = 150, a move of 20
      // ends at 158, not 170.
      leftHolder->setPosition(std::clamp(leftHolder->x() + move.x(), 0.0, MAX_X),
                              std::clamp(leftHolder->y() + move.y(), -MAX_Y, MAX_Y));
      fresh_Power();
      followPlate();
      break;
    }
    case TouchPhase::Ended:
      setCannotSystemDrag(false);
      fresh_Power();
      followPlate();
      break;
    default:
      break;
  }
}

void ParallelPlateCondenser::copyTouch(TouchEvent& event) {
  const auto touch = event.getTouch(slabCopy.get());
  const auto* stage = stageObject();
  if (!touch || !stage || !slabCopy->visible()) return;
  switch (touch->phase()) {
    case TouchPhase::Began:
      setCannotSystemDrag(true);
      break;
    case TouchPhase::Moved: {
      const QPointF move = touch->getMovement(*stage);
      slabCopy->setPosition(slabCopy->x() + move.x(), slabCopy->y() + move.y());
      // The EMF depends on the copy's visibility and not on its position, so it stays halved
      // throughout the drag and changes only if the release takes the slab out.
      fresh_Power();
      break;
    }
    case TouchPhase::Ended:
      setCannotSystemDrag(false);
      if (pointIn(slabCopy->localToGlobal(kSlabPoint))) {
        slabCopy->setPosition(SLAB_REST.x(), SLAB_REST.y());
        fresh_Power();
      } else {
        // Dropped outside the area, the slab leaves. The copy is still where it was let go, and
        // releaseSlab reads that place for the real slab.
        turnIn(slab_.lock(), false);
      }
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- Electrolyte

Electrolyte::Electrolyte() {
  const QString atlas = QStringLiteral("Electrolyte");
  registerPackedAtlas(atlas, atlas);
  isYuan = false;
  isDragDownCheck = false;
  initFirst();
  picture = Electricity::ElecPictures::touchImage(*this, atlas, QStringLiteral("dianjiezhi"));
  compnent->addChild(picture);
}

Electrolyte::~Electrolyte() = default;

void Electrolyte::onTouchBegin(TouchEvent& event) {
  const auto touch = event.getTouch(this);
  // Despite the method's name, only the end of a touch matters here, so a slab merely dragged
  // across a gap does not go in.
  if (!touch || touch->phase() != TouchPhase::Ended) return;
  const auto self = sharedAs<Electrolyte>();
  const auto shell = realer.lock();
  const auto shelf = shell ? shell->parent() : nullptr;
  if (!self || !shelf) return;
  // The capacitors on the bench now: a slab placed before any electric pass ran goes in too.
  std::vector<std::shared_ptr<ParallelPlateCondenser>> condensers;
  // The capacitors are gathered first and turned in afterwards, so the walk over the shelf's
  // children is finished before any of them changes state.
  for (int i = shelf->numChildren() - 1; i >= 0; --i) {
    const auto child = shelf->getChildAt(i);
    const auto member = child ? BenchLookup::componentOf(*child) : nullptr;
    // Exactly a capacitor.
    if (!member || typeid(*member) != typeid(ParallelPlateCondenser)) continue;
    condensers.push_back(std::static_pointer_cast<ParallelPlateCondenser>(member));
  }
  for (const auto& member : condensers) {
    auto& condenser = static_cast<ParallelPlateCondenser&>(*member);
    if (condenser.checkIsIn(*this)) condenser.turnIn(self, true);
  }
}

}  // namespace experimentalApparatus::ElecMagnetTool
