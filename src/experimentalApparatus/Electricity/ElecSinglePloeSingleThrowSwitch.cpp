/*
 * Runs a knife switch whose blade angle and electrical state, isBreak, are changed together by
 * tap, pan and record. A tap flips the state at once and lets a tween bring the blade after it,
 * while a pan or a loaded record sets the angle and derives the state from it through
 * stateFromAngle. Both routes end in diyChanged, called after isBreak is set so that the circuit
 * is worked out from the new state. The gestures are attached to the grip in the constructor and
 * taken off in removed.
 */
#include "experimentalApparatus/Electricity/ElecSinglePloeSingleThrowSwitch.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/Electricity/TwoPostHead.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/_DataType.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/TextureStr.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Touch.h"
#include "tixaGesture/GestureManager.h"
#include "tixaGesture/data/GestureVars.h"
#include "tixaGesture/data/PanGesture.h"
#include "tixaGesture/data/TapGesture.h"
#include "tixaGesture/events/TixaGestureEvent.h"

namespace experimentalApparatus::Electricity {

using platform::display::DisplayObject;
using tixaGesture::events::TixaGestureEvent;

namespace {

const QString& atlas() {
  return physics::TextureStr::ELEC_SINGLEPLOESINGLETHROWSWITCH;
}

const QString kRotation = QStringLiteral("rotation");
// The grip area, in the blade's coordinates: 80 x 70, 50 in from the blade's end, 20 above it.
constexpr double kGripWidth = 80.0;
constexpr double kGripHeight = 70.0;
constexpr double kGripInset = 50.0;
constexpr double kGripRise = 20.0;

// OPEN_ANGLE is negative, so it is the lower bound: -0.7 becomes about -0.524 and 0.2 becomes 0.
double clampAngle(double radians) {
  return std::clamp(radians, ElecSinglePloeSingleThrowSwitch::OPEN_ANGLE, 0.0);
}

}  // namespace

ElecSinglePloeSingleThrowSwitch::ElecSinglePloeSingleThrowSwitch() {
  registerPackedAtlas(atlas(), atlas());
  throwSwitch = ElecPictures::image(*this, atlas(), QStringLiteral("throwSwitch0000"));
  // Invisible, since throwSwitchCover shows the same picture; this copy is kept beneath the blade
  // for touches.
  throwSwitch->setAlpha(0.0);
  addChild(throwSwitch);
  declareMember(QStringLiteral("throwSwitch"), throwSwitch);

  ganMc = std::make_shared<utils::DynamicSprite>();
  ganMc->setName(QStringLiteral("ganMc"));
  const auto blade = ElecPictures::image(*this, atlas(), QStringLiteral("ganMc0000"));
  ganMc->addChild(blade);
  button_btn = getRealRectSP(QRectF(0, 0, kGripWidth, kGripHeight), 0xFF0000, 0);
  button_btn->setName(QStringLiteral("button_btn"));
  // With these sizes the grip runs from 50 inside the blade's end to 30 beyond it, and from 20
  // above the blade's origin to 50 below, a larger target than the blade's tip alone.
  button_btn->setPosition(blade->width() - kGripInset, -kGripRise);
  ganMc->addChild(button_btn);
  addChild(ganMc);
  declareMember(ganMc->name(), ganMc);
  declareMember(button_btn->name(), button_btn);

  // Added after the blade so that it is drawn over it, and made untouchable so that it does not
  // take the touches meant for the grip underneath.
  throwSwitchCover = ElecPictures::image(*this, atlas(), QStringLiteral("throwSwitch0000"));
  throwSwitchCover->setTouchable(false);
  addChild(throwSwitchCover);

  bposter0 = ElecPictures::marker(*this, atlas(), QStringLiteral("bposter00000"),
                                  QStringLiteral("bposter0"));
  bposter1 = ElecPictures::marker(*this, atlas(), QStringLiteral("bposter10000"),
                                  QStringLiteral("bposter1"));
  addChild(bposter0);
  addChild(bposter1);
  addBinPoster(bposter0, bposter0->name());
  addBinPoster(bposter1, bposter1->name());
  bindPosterAry = {bposter0, bposter1};

  setCategory(_DataType::isConductor);
  // The pivot of ganMc is placed at (50, 72), which makes that point the hinge; touchAngle
  // measures from the same position.
  xyMessage = QStringLiteral(R"({"ganMc":{"x":50,"y":72,"pivotX":14,"pivotY":14},)"
                             R"("bposter0":{"x":24,"y":105},"bposter1":{"x":226,"y":105}})");
  updateXY();
  // The blade's angle and isBreak have to be set as a pair, since nothing derives one from the
  // other here.
  ganMc->setRotation(OPEN_ANGLE);
  isBreak = true;

  // Tap and pan on the grip, one at a time.
  const auto alive = lifetime();
  // The handlers hold a bare this, so each call first checks the lifetime token and does nothing
  // once the switch is gone.
  const auto guard = [this,
                      alive](void (ElecSinglePloeSingleThrowSwitch::*handler)(TixaGestureEvent&)) {
    return [this, alive, handler](TixaGestureEvent& event) {
      if (!alive.expired()) (this->*handler)(event);
    };
  };
  tixaGesture::data::GestureVars vars;
  vars.onTap(std::make_shared<tixaGesture::data::TapGesture>(
      guard(&ElecSinglePloeSingleThrowSwitch::onTap)));
  vars.onPan(std::make_shared<tixaGesture::data::PanGesture>(
      guard(&ElecSinglePloeSingleThrowSwitch::onPanBegan),
      guard(&ElecSinglePloeSingleThrowSwitch::onPanChanged),
      guard(&ElecSinglePloeSingleThrowSwitch::onPanEnded)));
  tixaGesture::GestureManager::add(button_btn, vars);
}

ElecSinglePloeSingleThrowSwitch::~ElecSinglePloeSingleThrowSwitch() = default;

bool ElecSinglePloeSingleThrowSwitch::isThrowing() const {
  return throw_ && throw_->isRunning();
}

// A tap during a throw is ignored, so the state cannot flip again before the blade arrives. The
// target follows from the state and the start from the blade's present rotation: a blade panned to
// -0.3 counts as open, so a tap takes it from -0.3 to 0.
void ElecSinglePloeSingleThrowSwitch::onTap(TixaGestureEvent&) {
  if (isThrowing()) return;
  const bool shutting = isBreak;
  isBreak = !shutting;
  // Held weakly so that a running tween does not keep the blade alive; the getter and setter cope
  // with its being gone.
  const std::weak_ptr<utils::DynamicSprite> blade = ganMc;
  throw_ = platform::anim::Juggler::main().tween(
      owner(), THROW_SECONDS,
      [blade] {
        const auto b = blade.lock();
        return b ? b->rotation() : 0.0;
      },
      [blade](double radians) {
        if (const auto b = blade.lock()) b->setRotation(radians);
      },
      shutting ? 0.0 : OPEN_ANGLE);
  // The circuit changes now, not when the blade arrives.
  diyChanged();
}

// Gives no value when the event has no manager or touch. With the hinge at (50, 72), a touch at
// (150, 72) gives 0 and one at (150, 14.3) gives about -0.52, the open position.
std::optional<double> ElecSinglePloeSingleThrowSwitch::touchAngle(TixaGestureEvent& event) const {
  const auto manager = event.gm();
  const auto touch = manager ? manager->getTouch() : nullptr;
  if (!touch) return std::nullopt;
  const QPointF at = touch->getLocation(*this);
  return std::atan2(at.y() - ganMc->y(), at.x() - ganMc->x());
}

void ElecSinglePloeSingleThrowSwitch::onPanBegan(TixaGestureEvent& event) {
  setCannotSystemDrag(true);
  // Later moves are measured from this start, not added step by step. A finger that overshoots a
  // stop must therefore come back by the same amount before the blade moves again.
  panStartRotation_ = ganMc->rotation();
  panStartAngle_ = touchAngle(event).value_or(0.0);
}

void ElecSinglePloeSingleThrowSwitch::onPanChanged(TixaGestureEvent& event) {
  const auto angle = touchAngle(event);
  if (!angle) return;
  // The turn since the pan began, the short way round.
  const double turn = std::remainder(*angle - panStartAngle_, 2.0 * M_PI);
  const double radians = clampAngle(panStartRotation_ + turn);
  // The state has to be settled before diyChanged.
  stateFromAngle(radians);
  diyChanged();
  ganMc->setRotation(radians);
}

void ElecSinglePloeSingleThrowSwitch::onPanEnded(TixaGestureEvent&) {
  setCannotSystemDrag(false);
}

void ElecSinglePloeSingleThrowSwitch::stateFromAngle(double radians) {
  // The limit itself counts as open: -0.1 is shut, -0.15 and -0.2 are open. Written as a negation,
  // the test also gives open for NaN.
  isBreak = !(radians > SHUT_ANGLE);
}

void ElecSinglePloeSingleThrowSwitch::bindWire(const std::shared_ptr<_BindingPoster>& post,
                                               const std::shared_ptr<DisplayObject>& head) {
  TwoPostHead::bind(*this, post, head);
}

QVariantMap ElecSinglePloeSingleThrowSwitch::getData() {
  QVariantMap record = BASEElectricity::getData();
  record.insert(kRotation, ganMc->rotation());
  objectData = record;
  return record;
}

// The base record goes first, then the angle decides isBreak. Without a finite number under the
// key the blade and its state stay as the base call left them.
void ElecSinglePloeSingleThrowSwitch::setData(const QVariantMap& record) {
  BASEElectricity::setData(record);
  bool ok = false;
  const double recorded = record.value(kRotation).toDouble(&ok);
  if (!ok || !std::isfinite(recorded)) return;
  // A blade never stands outside its travel.
  const double radians = clampAngle(recorded);
  ganMc->setRotation(radians);
  stateFromAngle(radians);
  diyChanged();
}

// The grip's gestures were registered by the constructor, so they are withdrawn here before the
// base class does its own part.
void ElecSinglePloeSingleThrowSwitch::removed(platform::display::Event& event) {
  tixaGesture::GestureManager::removeAll(button_btn);
  BASEElectricity::removed(event);
}

}  // namespace experimentalApparatus::Electricity
