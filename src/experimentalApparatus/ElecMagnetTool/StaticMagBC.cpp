/*
 * Lets the poles of a magnetic body hold paper clips, and turns arrival, dragging and removal of
 * the body into magnetic passes. A pole's list of clips and a clip's link to its pole are both
 * weak: toXiItem writes the two together, while releaseAll and releaseSurplus take them apart.
 * During a drag the held clips are put back on their poles first, then the pole points are
 * refreshed, and only then does the pass start, so it works from current positions. When a pass is
 * over, clips beyond a pole's capacity are thrown off.
 */
#include "experimentalApparatus/ElecMagnetTool/StaticMagBC.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

#include "experimentalApparatus/ElecMagnetTool/base/BaseMagLR.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/AppStr.h"
#include "platform/anim/Juggler.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "simulation/IMagneticFieldRoot.h"
#include "simulation/MagneticField_Update.h"

namespace experimentalApparatus::ElecMagnetTool {

using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::Sprite;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

constexpr double kArrivalDelay = 0.200;
// How far a released clip is thrown.
constexpr double kReleaseDistance = 50.0;

}  // namespace

StaticMagBC::StaticMagBC()
    : allCompArr(std::make_shared<MagBodyList>()), staCompArr(std::make_shared<MagBodyList>()) {}

StaticMagBC::~StaticMagBC() {
  // No clip names a pole that is gone.
  releaseAll();
}

// Adding 0.5 before the floor rounds halves up: strength 12 gives 2.4 + 0.5 = 2.9, so 2 clips,
// while 12.5 gives exactly 3. The sign plays no part, and below 2.5 the capacity is 0.
int StaticMagBC::capacityFor(double magNum) {
  return int(std::floor(std::fabs(magNum) / QU_DUI_NUM + 0.5));
}

void StaticMagBC::initFirst() {
  addCompnent();
}

// Only the clips' own angle changes here; their positions are set by fresh_xiItem_move_Arr. A body
// without one of the two terminals simply skips it.
void StaticMagBC::rotateStep(double radians) {
  for (const auto& pole : zuheCompArrMag) {
    if (pole && !pole->xiItemArr.empty()) pole->fresh_xiItem_rotate_Arr(radians);
  }
  for (const char* name : {"bposter0", "bposter1"}) {
    if (const auto terminal = terminalOf(QLatin1String(name))) terminal->bindingFllowIng();
  }
}

void StaticMagBC::init(const std::vector<QPointF>& points, double magNum, bool rotates,
                       std::optional<QPointF> rotatePoint, std::optional<QPointF> polePoint,
                       int polarity) {
  initFirst();
  // An explicit polarity wins; 0 means taking it from the sign of the strength. So -30 with
  // polarity 0 gives -1, and a strength of 0 gives 1.
  ciji = polarity != 0 ? polarity : (magNum < 0 ? -1 : 1);
  canRotate = rotates;
  magNum_ = magNum;
  setHitOutline(points);
  if (canRotate) addRotate(rotatePoint);
  // The marker is an invisible child that takes no touches, so it moves and turns with the body
  // and its origin can be read back as the pole point. Without it, the pole point is the centre of
  // the hit area.
  if (polePoint) {
    poleMarker_ = getCirSP(5.0, 0xFF0000, 1.0);
    poleMarker_->setName(QStringLiteral("magPointSP"));
    poleMarker_->setTouchable(false);
    poleMarker_->setVisible(false);
    poleMarker_->setPosition(polePoint->x(), polePoint->y());
    compnent->addChild(poleMarker_);
  }
  fresh_magPoint();
}

void StaticMagBC::setMagNum(double value) {
  // std::clamp hands NaN back unchanged, and it would then reach the conversion to int in
  // capacityFor, so it becomes 0 first.
  if (std::isnan(value)) value = 0.0;
  magNum_ = std::clamp(value, -MAX_MAG, MAX_MAG);
}

// Does nothing when the body is off the stage, the root is no magnetic field root, there is no
// engine or no pass object, so callers need not check first.
void StaticMagBC::diyChangedMag() {
  if (!stageObject()) return;
  const auto root = std::dynamic_pointer_cast<simulation::IMagneticFieldRoot>(displayRoot());
  const auto engine = root ? root->VDR_mag_field() : nullptr;
  if (!engine) return;
  if (const auto object = passObject()) engine->checkAllChanged(object);
}

void StaticMagBC::setMagtricField(const MagField&) {}

void StaticMagBC::caculateBegin() {}

// Runs on the composite for its poles. The surplus goes only now, when the pass is over, by the
// strength each pole has at that moment.
void StaticMagBC::caculateOver() {
  for (const auto& pole : zuheCompArrMag) {
    if (pole) pole->releaseSurplus();
  }
}

void StaticMagBC::setGetMagVFunc(MagVFunc) {}

void StaticMagBC::freshRotation(const QPointF&) {}

void StaticMagBC::freshMag(double) {}

// With neither a marker nor a hit area, the last value stays. The result is a snapshot in stage
// units, so it must be refreshed after every move.
void StaticMagBC::fresh_magPoint() {
  if (poleMarker_) {
    magPoint = poleMarker_->localToGlobal(QPointF(0, 0));
  } else if (hitSP) {
    magPoint = hitSP->getBounds(nullptr).center();
  }
}

int StaticMagBC::capacity() const {
  return capacityFor(magNum_);
}

// The returned strong pointers keep the clips alive while a caller loops, and the loop is
// unaffected when xiItemArr itself changes.
std::vector<std::shared_ptr<StaticMagBC>> StaticMagBC::heldClips() const {
  std::vector<std::shared_ptr<StaticMagBC>> out;
  for (const auto& weak : xiItemArr) {
    if (auto clip = weak.lock()) out.push_back(std::move(clip));
  }
  return out;
}

// Clips that are gone do not count. A pole of capacity 0 is full even when it holds nothing.
bool StaticMagBC::isFull() const {
  return int(heldClips().size()) >= capacity();
}

// Appends without looking for an earlier entry or an earlier pole; hasXi and removeXi serve for
// that. Later clips stand further back in the list, which decides who goes first in
// releaseSurplus.
void StaticMagBC::toXiItem(const std::shared_ptr<StaticMagBC>& pole) {
  if (!pole) return;
  xiPareObj = pole;
  pole->xiItemArr.push_back(std::static_pointer_cast<StaticMagBC>(shared_from_this()));
}

// Drops the entry, and dead ones with it, but leaves the clip's own link to the pole as it is.
void StaticMagBC::removeXi(const StaticMagBC& clip) {
  std::erase_if(xiItemArr, [&](const std::weak_ptr<StaticMagBC>& weak) {
    const auto held = weak.lock();
    return !held || held.get() == &clip;
  });
}

bool StaticMagBC::hasXi(const StaticMagBC& clip) const {
  for (const auto& weak : xiItemArr) {
    const auto held = weak.lock();
    if (held && held.get() == &clip) return true;
  }
  return false;
}

void StaticMagBC::releaseAll() {
  for (const auto& weak : xiItemArr) {
    const auto clip = weak.lock();
    // A clip that names another pole by now keeps that link.
    if (clip && clip->xiPareObj.lock().get() == this) clip->xiPareObj.reset();
  }
  xiItemArr.clear();
}

std::shared_ptr<DisplayObject> StaticMagBC::shellOf() const {
  return realer.lock();
}

// The point is in the coordinates of the shell's parent. The pole point is in stage units and
// would be stale after the move, hence the refresh.
void StaticMagBC::placeShell(StaticMagBC& clip, const QPointF& containerPoint) {
  const auto shell = clip.realer.lock();
  if (!shell) return;
  shell->setPosition(containerPoint.x(), containerPoint.y());
  clip.fresh_magPoint();
}

void StaticMagBC::fresh_xiItem_move_Arr() {
  for (const auto& clip : heldClips()) {
    const auto shell = clip->realer.lock();
    const auto shelf = shell ? shell->parent() : nullptr;
    if (!shelf) continue;
    // xiPareP is fixed on the pole, so it goes through stage coordinates into those of the clip's
    // own container, which need not be the pole's.
    const QPointF stage = localToGlobal(clip->xiPareP);
    placeShell(*clip, shelf->globalToLocal(stage));
  }
}

void StaticMagBC::fresh_xiItem_rotate_Arr(double angle) {
  for (const auto& clip : heldClips()) clip->setRotation(clip->rotation() + angle);
}

// With strength 10 the capacity is 2: of five held clips the two oldest stay and the other three
// are let go. With no surplus the loop does not run.
void StaticMagBC::releaseSurplus() {
  const auto held = heldClips();
  const size_t keep = size_t(capacity());
  // Dead entries drop out too; the surplus are the clips attached last.
  xiItemArr.assign(held.begin(), held.begin() + std::ptrdiff_t(std::min(keep, held.size())));
  for (size_t i = keep; i < held.size(); ++i) {
    StaticMagBC& clip = *held[i];
    if (clip.xiPareObj.lock().get() == this) clip.xiPareObj.reset();
    const auto shell = clip.realer.lock();
    if (!shell) continue;
    // A random direction for each clip spreads those released together around the pole instead of
    // stacking them.
    const double angle = QRandomGenerator::global()->bounded(2.0 * M_PI);
    placeShell(clip, QPointF(shell->x() + kReleaseDistance * std::cos(angle),
                             shell->y() + kReleaseDistance * std::sin(angle)));
  }
}

void StaticMagBC::onTouchBegin(TouchEvent&) {}

void StaticMagBC::standardTouch(TouchEvent& event) {
  if (!stageObject()) return;
  onTouchBegin(event);
  // Bodies that are not composites get the onTouchBegin hook and nothing more.
  if (!isZuHeMag) return;
  const auto touch = event.getTouch(this);
  if (!touch) return;
  const TouchPhase phase = touch->phase();
  // Also at the end: the bench moved the shell after the last move step re-placed them.
  if (phase == TouchPhase::Moved || phase == TouchPhase::Ended) {
    for (const auto& pole : zuheCompArrMag) {
      if (pole && !pole->xiItemArr.empty()) pole->fresh_xiItem_move_Arr();
    }
  }
  // A touch that only begins has moved nothing yet, so it refreshes the point without starting a
  // pass.
  if (phase == TouchPhase::Began) fresh_magPoint();
  if (phase == TouchPhase::Ended || phase == TouchPhase::Moved) {
    for (const auto& pole : zuheCompArrMag) {
      if (pole) pole->fresh_magPoint();
    }
    fresh_magPoint();
    diyChangedMag();
  }
}

void StaticMagBC::added(Event& event) {
  FieldBody::added(event);
  // The flag is never cleared, so adding the body again brings neither a second listener nor a
  // second delayed pass.
  if (arrived_) return;
  arrived_ = true;
  addTouchListener([this](TouchEvent& e) { standardTouch(e); });
  // Bound to this body's life: nothing runs once it is gone.
  platform::anim::Juggler::main().delayCall(lifetime(), kArrivalDelay, [this] {
    for (const auto& pole : zuheCompArrMag) {
      if (pole) pole->fresh_magPoint();
    }
    fresh_magPoint();
    diyChangedMag();
  });
}

// Clips are freed before the pass starts, so it finds none still tied to the leaving poles.
void StaticMagBC::removed(Event& event) {
  for (const auto& pole : zuheCompArrMag) {
    if (pole) pole->releaseAll();
  }
  releaseAll();
  // A pole leaves with its apparatus, which starts the one pass.
  if (passObject().get() == this) diyChangedMag();
  FieldBody::removed(event);
}

}  // namespace experimentalApparatus::ElecMagnetTool
