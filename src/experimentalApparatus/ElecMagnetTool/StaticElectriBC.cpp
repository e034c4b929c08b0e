/*
 * Gives a charged body its state and its part in the bench's charge pass. Charge is kept in whole
 * tenths, and freshDotFrom_elecNum turns the own or induced charge into a particle count and the
 * number shown. init builds the label, outline, dots and optional charge mark, then asks for a
 * first pass shortly after. On a drag, standardTouch renews elecPoint, has diyChanged call the
 * field engine found through the display root, and lets freshControl rub rods or hang balls among
 * the bodies in staCompArr.
 */
#include "experimentalApparatus/ElecMagnetTool/StaticElectriBC.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <unordered_set>

#include "experimentalApparatus/ElecMagnetTool/Ball.h"
#include "experimentalApparatus/ElecMagnetTool/Fur.h"
#include "experimentalApparatus/ElecMagnetTool/GlassRob.h"
#include "experimentalApparatus/ElecMagnetTool/RubberRod.h"
#include "experimentalApparatus/ElecMagnetTool/SilkHandKerchief.h"
#include "experimentalApparatus/ElecMagnetTool/Stent.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/AppStr.h"
#include "platform/anim/Juggler.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/display/ParticleEmitter.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "simulation/ElectricField_Update.h"
#include "simulation/IElectricFieldRoot.h"

namespace experimentalApparatus::ElecMagnetTool {

using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::Sprite;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

const QString kParticleAtlas = QStringLiteral("StaticElectriBC");
const QString kParticleRegion = QStringLiteral("elecDot");
constexpr double kPassDelay = 0.050;
constexpr double kRubStep = 0.5;

int clampTenths(long long tenths) {
  return int(
      std::clamp<long long>(tenths, -StaticElectriBC::MAX_TENTHS, StaticElectriBC::MAX_TENTHS));
}

// Rubbing windows: a rod's origin minus the cloth's, dx in (-280, 240] and dy in [top, bottom].
bool inRubWindow(const QPointF& d, double top, double bottom) {
  return d.x() > -280.0 && d.x() <= 240.0 && d.y() >= top && d.y() <= bottom;
}

}  // namespace

const QString StaticElectriBC::STATIC_ELECTRY_SET =
    QStringLiteral("experimentalApparatus::StaticElectrySet");

// Both lists start empty rather than null, so freshControl finds nothing to do until they are
// filled.
StaticElectriBC::StaticElectriBC()
    : allCompArr(std::make_shared<ElecBodyList>()), staCompArr(std::make_shared<ElecBodyList>()) {
  registerPackedAtlas(kParticleAtlas, kParticleAtlas);
}

StaticElectriBC::~StaticElectriBC() = default;

// Rounds down to whole tenths, towards minus infinity: 0.25 gives 2, but -0.25 gives -3. NaN gives
// 0, and an infinity gives ten times the limit with its sign, which clampTenths then cuts back.
int StaticElectriBC::tenthsOf(double value) {
  if (!std::isfinite(value))
    return value > 0 ? MAX_TENTHS * 10 : (value < 0 ? -MAX_TENTHS * 10 : 0);
  // The bound keeps the conversion to int in range.
  const double scaled = std::clamp(value * 10.0, -1e9, 1e9);
  // The small addition stops a value a hair below a whole tenth, through rounding, from losing
  // that tenth.
  return int(std::floor(scaled + 1e-6));
}

QString StaticElectriBC::numberText(double value) {
  const int tenths = tenthsOf(value);
  if (tenths == 0) return QStringLiteral("0");
  // The sign is written apart from the digits: -3 tenths divided by 10 is 0 and would lose its
  // minus, while this gives "-0.3". Whole numbers show no decimals, so 30 tenths read "3".
  const int size = std::abs(tenths);
  QString text = (tenths < 0 ? QStringLiteral("-") : QString()) + QString::number(size / 10);
  if (size % 10 != 0) text += QLatin1Char('.') + QString::number(size % 10);
  return text;
}

void StaticElectriBC::initFirst(std::optional<QPointF> labelPoint) {
  addCompnent();
  // Without a label point numText_ stays null; freshNumLabel then does nothing and labelText is
  // empty.
  if (!labelPoint) return;
  numLabel_ = std::make_shared<Sprite>();
  numLabel_->setName(QStringLiteral("numLabel"));
  numLabel_->setTouchable(false);
  numText_ = std::make_shared<platform::display::TextField>(
      100.0, 30.0, QStringLiteral("0"), QStringLiteral("Verdana"), 20.0, Qt::white);
  numText_->setHAlign(platform::display::HAlign::Center);
  numText_->setVAlign(platform::display::VAlign::Center);
  // Half the 100 x 30 box, so the label point is the middle of the text.
  numText_->setPosition(-50.0, -15.0);
  numLabel_->addChild(numText_);
  numLabel_->setPosition(labelPoint->x(), labelPoint->y());
  compnent->addChild(numLabel_);
}

void StaticElectriBC::freshNumLabel(double value) {
  if (numText_) numText_->setText(numberText(value));
}

QString StaticElectriBC::labelText() const {
  return numText_ ? numText_->text() : QString();
}

double StaticElectriBC::ganNum() const {
  return canCreateGanYingElec ? ganNum_ : 0.0;
}

// Stores the value without renewing dots or label, unlike setGanYingElec. A body that cannot take
// an induced charge stores 0.
void StaticElectriBC::setGanNum(double value) {
  ganNum_ = canCreateGanYingElec ? value : 0.0;
}

void StaticElectriBC::init(const std::vector<QPointF>& points, double elecNum, bool rotates,
                           std::optional<QPointF> rotatePoint, std::optional<QPointF> chargePoint,
                           std::optional<QPointF> labelPoint) {
  initFirst(labelPoint);
  canRotate = rotates;
  elecTenths_ = tenthsOf(elecNum);

  dotBox_ = std::make_shared<Sprite>();
  dotBox_->setName(QStringLiteral("dotBox"));
  dotBox_->setTouchable(false);
  compnent->addChild(dotBox_);

  setHitOutline(points);
  // The charge mark is made further down, so this first point comes from the hit outline; the
  // delayed pass takes the mark.
  fresh_elecPoint();

  createElecDots();
  if (canRotate) addRotate(rotatePoint);
  if (chargePoint) {
    gan_elecPointSP = getCirSP(5.0, 0xFF0000, 1.0);
    gan_elecPointSP->setName(QStringLiteral("gan_elecPointSP"));
    gan_elecPointSP->setTouchable(false);
    gan_elecPointSP->setPosition(chargePoint->x(), chargePoint->y());
    compnent->addChild(gan_elecPointSP);
  }
  // Needs the emitter and the label in place, since it writes the starting charge to both.
  freshDotFrom_elecNum();

  // Bound to this body's life: nothing runs once it is gone.
  platform::anim::Juggler::main().delayCall(lifetime(), kPassDelay, [this] {
    // Taken again because the body may have been moved since init, and the pass should start from
    // its current place.
    fresh_elecPoint();
    diyChanged();
  });
}

// The charge mark wins over the centre of the hit outline. With neither, elecPoint keeps its last
// value.
void StaticElectriBC::fresh_elecPoint() {
  if (gan_elecPointSP) {
    elecPoint = onTurnPoint(*gan_elecPointSP);
  } else if (hitSP) {
    elecPoint = hitSP->getBounds(nullptr).center();
  }
}

void StaticElectriBC::createElecDots() {
  // Needs the box made in init, and a second call must not add a second emitter.
  if (!dotBox_ || emitter_) return;
  platform::display::ParticleEmitter::Config config;
  config.emissionRate = 40.0;
  config.maxParticles = 1;
  config.lifespan = 0.9;
  config.lifespanVariance = 0.4;
  config.speed = 12.0;
  config.speedVariance = 8.0;
  config.angle = 0.0;
  config.angleVariance = M_PI;
  config.startColor = QColor(255, 236, 140, 235);
  config.endColor = QColor(255, 180, 60, 0);
  config.startSize = 15.0;
  config.endSize = 0.0;
  // Centre plus or minus half the size spreads the dots over all of hitRect. The numbers are
  // copied once, so a later change of hitRect does not move them.
  config.emitterX = hitRect.center().x();
  config.emitterY = hitRect.center().y();
  config.emitterXVariance = hitRect.width() / 2.0;
  config.emitterYVariance = hitRect.height() / 2.0;
  emitter_ = std::make_shared<platform::display::ParticleEmitter>(
      config, getTexture(kParticleAtlas, kParticleRegion));
  emitter_->setTouchable(false);
  dotBox_->addChild(emitter_);
  emitter_->start();
}

int StaticElectriBC::particleCount() const {
  return emitter_ ? emitter_->config().maxParticles : 0;
}

void StaticElectriBC::freshDotFrom_elecNum() {
  const double own = elecNum();
  const double induced = ganNum();
  // The larger magnitude is shown, with its sign; on a tie the own charge wins. Own 2 and induced
  // -3.5 give 3 particles and the text "-3.5".
  const double v = canCreateGanYingElec && std::fabs(induced) > std::fabs(own) ? induced : own;
  if (emitter_) {
    const double count = std::isfinite(v) ? std::floor(std::fabs(v) + 1e-9) : 100.0;
    // At least one particle remains, even for a body without charge.
    emitter_->config().maxParticles = int(std::clamp(count, 1.0, 100.0));
  }
  txtNum = clampTenths(tenthsOf(std::clamp(v, -100.0, 100.0))) / 10.0;
  freshNumLabel(txtNum);
  txtNumChanged(txtNum);
}

// Called last by freshDotFrom_elecNum, when txtNum and the label already agree.
void StaticElectriBC::txtNumChanged(double) {}

// Asks for a pass only while the body is on a stage whose root offers an electric field engine and
// passObject yields an object; otherwise just the base's part runs.
void StaticElectriBC::diyChanged() {
  FieldBody::diyChanged();
  if (!stageObject()) return;
  const auto root = std::dynamic_pointer_cast<simulation::IElectricFieldRoot>(displayRoot());
  const auto engine = root ? root->VDR_static_elec() : nullptr;
  if (!engine) return;
  if (const auto object = passObject()) engine->checkAllChanged(object);
}

double StaticElectriBC::elecNum() const {
  return elecTenths_ / 10.0;
}

void StaticElectriBC::setElecNum(double value) {
  elecTenths_ = clampTenths(tenthsOf(value));
  freshDotFrom_elecNum();
}

// Dots and label keep showing the old charge until freshDotFrom_elecNum runs again.
void StaticElectriBC::setElecNumOnly(double value) {
  elecTenths_ = clampTenths(tenthsOf(value));
}

void StaticElectriBC::setElectricField(const QPointF&) {}

void StaticElectriBC::setGanYingElec(double value) {
  if (!canCreateGanYingElec) return;
  ganNum_ = tenthsOf(value) / 10.0;
  freshDotFrom_elecNum();
}

void StaticElectriBC::onTouchBegin(TouchEvent&) {}

// The stage position of the object's local origin, which need not be the middle of its picture.
QPointF StaticElectriBC::onTurnPoint(const DisplayObject& object) {
  return object.localToGlobal(QPointF(0, 0));
}

// Puts the origin of the ball's shell 4 to the right of the hook's origin. The target is a stage
// point, so it is converted into the parent's space when there is one.
void StaticElectriBC::hangOnHook(StaticElectriBC& ball, const DisplayObject& hook) {
  const auto shell = ball.realer.lock();
  if (!shell) return;
  const QPointF target = onTurnPoint(hook) + QPointF(4.0, 0.0);
  if (const auto shelf = shell->parent()) {
    shelf->addChild(shell);  // to the top of the bench
    const QPointF local = shelf->globalToLocal(target);
    shell->setPosition(local.x(), local.y());
  } else {
    shell->setPosition(target.x(), target.y());
  }
  // elecPoint is a stored value and does not follow the shell by itself.
  ball.fresh_elecPoint();
}

void StaticElectriBC::freshControl() {
  if (!staCompArr) return;
  // Holding shared pointers keeps every listed body alive through both loops, even if a charge
  // change has effects elsewhere.
  std::vector<std::shared_ptr<StaticElectriBC>> list;
  list.reserve(staCompArr->size());
  for (const auto& weak : *staCompArr) {
    if (auto body = weak.lock()) list.push_back(std::move(body));
  }
  // Balls a stand has hung in this pass: a later stand does not take them away again.
  std::unordered_set<const StaticElectriBC*> claimed;
  for (const auto& a : list) {
    // Compares exact types, so a class derived from one of these would not match.
    const std::type_info& kindA = typeid(*a);
    const bool rubbing =
        a.get() == this && (kindA == typeid(Fur) || kindA == typeid(SilkHandKerchief));
    const bool stand = kindA == typeid(Stent);
    if (!rubbing && !stand) continue;
    for (const auto& b : list) {
      const std::type_info& kindB = typeid(*b);
      if (rubbing) {
        // Only the cloth being moved rubs, and only the rods its own window holds.
        const QPointF d = onTurnPoint(*b) - onTurnPoint(*a);
        // One call is one step of 0.5, so a drag with ten moves and a release, all inside the
        // window, changes the charge by 5.5 unless the limit stops it. With the fur at (500, 300)
        // and the rod at (400, 350), d is (-100, 50), which is inside.
        if (kindA == typeid(Fur) && kindB == typeid(RubberRod) && G_R == 1 &&
            inRubWindow(d, -10.0, 180.0)) {
          b->setElecNum(b->elecNum() - kRubStep);
        } else if (kindA == typeid(SilkHandKerchief) && kindB == typeid(GlassRob) && G_R == 2 &&
                   inRubWindow(d, -20.0, 190.0)) {
          b->setElecNum(b->elecNum() + kRubStep);
        }
        continue;
      }
      if (kindB != typeid(Ball) || claimed.count(b.get())) continue;
      auto& ball = static_cast<Ball&>(*b);
      auto& stent = static_cast<Stent&>(*a);
      const auto shell = ball.realer.lock();
      if (!shell) continue;
      const QPointF suspension = shell->localToGlobal(QPointF(0, 0));
      // Forgets the old hook before searching, so a ball pulled out of reach of all three ends
      // with no host.
      ball.host.reset();
      ball.hostFlag = 0;
      const std::shared_ptr<DisplayObject> hooks[3] = {stent.ball1, stent.ball2, stent.ball3};
      // The first hook within reach wins, in the order ball1, ball2, ball3, even if a later one is
      // nearer.
      for (int i = 0; i < 3; ++i) {
        if (!hooks[i]) continue;
        const QPointF corner = onTurnPoint(*hooks[i]);
        if (std::hypot(corner.x() - suspension.x(), corner.y() - suspension.y()) <=
            Stent::HANG_REACH) {
          ball.host = hooks[i];
          ball.hostFlag = i + 1;
          break;
        }
      }
      if (ball.hostFlag == 0) continue;
      claimed.insert(b.get());
      // hostFlag counts from 1 because 0 means no hook, hence the minus one. A ball with canabso
      // off keeps its host but is not moved onto it.
      if (ball.canabso) hangOnHook(ball, *hooks[ball.hostFlag - 1]);
    }
  }
}

void StaticElectriBC::caculateBegin() {}

void StaticElectriBC::clear_elecNum() {
  setElecNum(0.0);
}

void StaticElectriBC::setGetElecVFunc(ElecVFunc) {}

void StaticElectriBC::standardTouch(TouchEvent& event) {
  if (!stageObject()) return;
  // Runs for every touch event that arrives on stage, whatever its phase, and before the
  // isDragDownCheck test.
  onTouchBegin(event);
  if (!isDragDownCheck) return;
  const auto touch = event.getTouch(this);
  if (!touch) return;
  switch (touch->phase()) {
    case TouchPhase::Began:
      diyChanged();
      break;
    case TouchPhase::Moved:
    case TouchPhase::Ended:
      // The stored point must be renewed before the pass is requested, or the pass would go out
      // with the body's old place.
      fresh_elecPoint();
      diyChanged();
      freshControl();
      break;
    default:
      break;
  }
}

// The listener is added once and kept; the flag alone switches it. A body that leaves the stage
// and returns therefore does not handle each touch twice.
void StaticElectriBC::startStandardTouch() {
  standardTouchOn_ = true;
  if (standardTouchListener_) return;
  standardTouchListener_ = addTouchListener([this](TouchEvent& e) {
    if (standardTouchOn_) standardTouch(e);
  });
}

void StaticElectriBC::stopStandardTouch() {
  standardTouchOn_ = false;
}

void StaticElectriBC::added(Event& event) {
  FieldBody::added(event);
  startStandardTouch();
}

void StaticElectriBC::removed(Event& event) {
  // Comes before the base's removal, because diyChanged reaches the engine only while the body
  // still has a stage and a root.
  diyChanged();
  stopStandardTouch();
  FieldBody::removed(event);
}

}  // namespace experimentalApparatus::ElecMagnetTool
