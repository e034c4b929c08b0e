/*
 * Simulates a bench supply with a knob, a switch and two rows of terminals, one for direct and one
 * for alternating voltage. The knob's travel now_ro is the source of the reading: turnKnob() and
 * open_jiao() scale it to the range of power_mode_, and setValidPower() stores the result. bar1_
 * is the branch that the switch opens and closes and that timerHandle() hands to the solver.
 * Wiring the direct row therefore swaps the two rows on screen, so that bar1_ stands there too.
 * Once no wire is left, idleFrame() puts everything back to the alternating arrangement.
 */
#include "experimentalApparatus/Electricity/ElecPowerStudent.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/_DataType.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/TextureStr.h"
#include "physics/base/KvLabel.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "tixaGesture/GestureManager.h"
#include "tixaGesture/data/GestureVars.h"
#include "tixaGesture/data/PanGesture.h"
#include "tixaGesture/events/TixaGestureEvent.h"

namespace experimentalApparatus::Electricity {

using platform::display::Event;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using tixaGesture::events::TixaGestureEvent;

namespace {

const QString kRotation = QStringLiteral("rotation");
const QString kPower = QStringLiteral("Power");
const QString kShowtText = QStringLiteral("showtText");
const QString kPowerOpen = QStringLiteral("power_open");
const QString kShowtVisible = QStringLiteral("showtVisible");
const QString kMtText = QStringLiteral("mtText");
const QString kSendAC = QStringLiteral("send_AC");
const QString kCurrentFrame = QStringLiteral("currentFrame");
const QString kValidPower = QStringLiteral("validPower");
const QString kPowerMode = QStringLiteral("power_mode");
const QString kFlagT = QStringLiteral("flagT");
const QString kNowRo = QStringLiteral("now_ro");

// A touch-angle step the short way round, in (-pi, pi].
double wrapStep(double radians) {
  // Crossing the seam of atan2 makes a small turn look like almost a full one: from 3.1 to -3.1
  // the raw step is -6.2, which becomes about +0.083. std::remainder can also return -pi, which is
  // folded to +pi.
  double r = std::remainder(radians, 2.0 * M_PI);
  if (r <= -M_PI) r += 2.0 * M_PI;
  return r;
}

QString volts(double value) {
  return ElecPictures::numberText(value) + QStringLiteral("V");
}

// Strings are refused even when they spell a number, as are NaN and infinities. An absent key
// converts to nothing, so the caller keeps its present value.
std::optional<double> numberOf(const QVariant& value) {
  bool ok = false;
  const double v = value.toDouble(&ok);
  if (!ok || !std::isfinite(v) || value.typeId() == QMetaType::QString) return std::nullopt;
  return v;
}

std::optional<bool> flagOf(const QVariant& value) {
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  return std::nullopt;
}

}  // namespace

ElecPowerStudent::ElecPowerStudent()
    : bar1_(std::make_shared<BaseElecResistance>(this)),
      bar2_(std::make_shared<BaseElecResistance>(this)) {
  isZuHe = true;
  setCategory(_DataType::isPower);
  const QString& atlas = physics::TextureStr::ELEC_POWERSTUDENT;
  registerPackedAtlas(atlas, atlas);

  // The scale-arc plate under the box: its top corners are the knob's stops.
  limit = ElecPictures::image(*this, atlas, QStringLiteral("limit0000"));
  limit->setTouchable(false);
  addChild(limit);
  declareMember(QStringLiteral("limit"), limit);
  bg = ElecPictures::image(*this, atlas, QStringLiteral("bg0000"));
  addChild(bg);
  declareMember(QStringLiteral("bg"), bg);
  button1 = std::make_shared<platform::display::MovieClip>(
      ElecPictures::frames(*this, atlas, QStringLiteral("powob000")), 1.0);
  button1->setName(QStringLiteral("button1"));
  // The clip serves as a two-state picture, frame 0 for off and frame 1 for on, so it must not
  // play by itself.
  button1->pause();
  button1->setCurrentFrame(0);
  addChild(button1);
  declareMember(button1->name(), button1);
  button_ros = std::make_shared<utils::DynamicSprite>();
  button_ros->setName(QStringLiteral("button_ros"));
  const auto knob = ElecPictures::image(*this, atlas, QStringLiteral("ros0000"));
  // The touch lands on the knob's picture, not on its holder: named as a button too, a tap or
  // turn on the knob opens no panel.
  knob->setName(QStringLiteral("button_ros_knob"));
  knob->setPosition(-knob->width() / 2.0, -knob->height() / 2.0);
  button_ros->addChild(knob);
  addChild(button_ros);
  declareMember(button_ros->name(), button_ros);
  gai = ElecPictures::image(*this, atlas, QStringLiteral("gai0000"));
  gai->setPivot(gai->width() / 2.0, gai->height() / 2.0);
  gai->setTouchable(false);
  addChild(gai);
  declareMember(QStringLiteral("gai"), gai);

  for (int i = 0; i < 4; ++i) {
    const QString name = QStringLiteral("bposter%1").arg(i);
    auto& post = posts[static_cast<size_t>(i)];
    post = ElecPictures::marker(*this, atlas, name, name);
    addChild(post);
    // Posts 0 and 1 belong to bar1_, posts 2 and 3 to bar2_. This ownership is fixed; placeRows()
    // later moves the posts but not their branches.
    addBinPoster(post, name, i < 2 ? bar1_.get() : bar2_.get());
    // The supply's posts show.
    post->setAlpha(1.0);
  }
  bindPosterAry.assign(posts.begin(), posts.end());
  // A near-zero internal resistance leaves almost the whole set voltage to the load.
  bar1_->set_bposter(posts[0], posts[1], 0.000001);
  bar2_->set_bposter(posts[2], posts[3], 0.000001);
  // Off at creation.
  bar1_->isBreak = true;
  zuheCompArr = {bar1_, bar2_};

  showt = std::make_shared<physics::base::KvLabel>();
  showt->setSize(35u);
  showt->setAlign(QStringLiteral("center"));
  showt->setWidth(140.0);
  showt->setHeight(30.0);
  showt->setText(QStringLiteral("0.00 V"));
  showt->setColor(0x9CF5B4);
  showt->setTouchable(false);
  showt->setVisible(false);
  showt->setName(QStringLiteral("showt"));
  addChild(showt);
  declareMember(showt->name(), showt);
  mt = std::make_shared<physics::base::KvLabel>();
  mt->setSize(24u);
  mt->setWidth(60.0);
  mt->setAlign(QStringLiteral("center"));
  mt->setColor(0x535964);
  mt->setText(QStringLiteral("240V"));
  mt->setTouchable(false);
  mt->setName(QStringLiteral("mt"));
  addChild(mt);
  declareMember(mt->name(), mt);

  xyMessage = QStringLiteral(
      R"({"bg":{"x":0,"y":0},"limit":{"x":276.4,"y":160.3},"button1":{"x":30,"y":30},)"
      R"("button_ros":{"x":330,"y":110.25},"gai":{"x":330,"y":110.25},)"
      R"("showt":{"x":110,"y":52},"mt":{"x":300,"y":180},"proSet":{"x":230,"y":-8},)"
      R"("bposter2":{"x":70,"y":196},"bposter3":{"x":170,"y":196},)"
      R"("bposter0":{"x":70,"y":262},"bposter1":{"x":170,"y":262}})");
  updateXY();
  // The plate gets its final width before the stops are worked out, because the right stop is
  // taken from its right-hand corner.
  if (limit->width() > 0.0) limit->setWidth(107.8);
  mt->setY(mt->y() + 15.0);
  // Records the home places after the layout and before any swap. placeRows() and qie() rely on
  // these values staying unchanged.
  for (size_t i = 0; i < 4; ++i) def_x_arr[i] = QPointF(posts[i]->x(), posts[i]->y());

  // The stops point at the plate's top corners, seen from the knob centre (y down).
  const QPointF centre(button_ros->x(), button_ros->y());
  const double toLeft = std::atan2(limit->y() - centre.y(), limit->x() - centre.x());
  const double toRight =
      std::atan2(limit->y() - centre.y(), limit->x() + limit->width() - centre.x());
  // atan2 measures from the x axis, and the added quarter turn makes it an angle from straight up.
  // Taking a full turn off the left one makes the travel run through the top: the corners at
  // (276.4, 160.3) and (384.2, 160.3), seen from (330, 110.25), give about -133 and +133 degrees.
  lowerStop_ = toLeft + M_PI / 2.0 - 2.0 * M_PI;
  upperStop_ = toRight + M_PI / 2.0;
  button_ros->setRotation(lowerStop_);

  // The touch and gesture callbacks hold a bare this, so each checks the lifetime token first and
  // does nothing once the object is gone.
  const auto alive = lifetime();
  button1->addTouchListener([this, alive](TouchEvent& event) {
    if (!alive.expired()) buttonTouched(event);
  });
  const auto guard = [this, alive](void (ElecPowerStudent::*handler)(TixaGestureEvent&)) {
    return [this, alive, handler](TixaGestureEvent& event) {
      if (!alive.expired()) (this->*handler)(event);
    };
  };
  tixaGesture::data::GestureVars vars;
  vars.onPan(std::make_shared<tixaGesture::data::PanGesture>(
      guard(&ElecPowerStudent::onKnobBegan), guard(&ElecPowerStudent::onKnobChanged),
      guard(&ElecPowerStudent::onKnobEnded)));
  tixaGesture::GestureManager::add(button_ros, vars);

  idleListener_ = addEventListener(Event::ENTER_FRAME, [this](Event&) { idleFrame(); });
}

ElecPowerStudent::~ElecPowerStudent() = default;

double ElecPowerStudent::knobRotation() const {
  return button_ros->rotation();
}

QString ElecPowerStudent::displayText() const {
  return showt->text();
}

QString ElecPowerStudent::fullScaleText() const {
  return mt->text();
}

bool ElecPowerStudent::displayShown() const {
  return showt->visible();
}

QString ElecPowerStudent::get_group(const std::shared_ptr<_BindingPoster>& post) {
  // A null post, or one that is neither bposter0 nor bposter1, counts as "left".
  if (post && (post == terminalOf(QStringLiteral("bposter0")) ||
               post == terminalOf(QStringLiteral("bposter1")))) {
    return QStringLiteral("right");
  }
  return QStringLiteral("left");
}

void ElecPowerStudent::placeRows(bool swapped) {
  for (size_t i = 0; i < 4; ++i) {
    // Swapped, each post takes the home place two further on: post 0 goes to post 2's place at
    // (70, 196) and post 2 to post 0's at (70, 262). updateBinds() waits until all four have
    // moved.
    const QPointF at = def_x_arr[swapped ? (i + 2) % 4 : i];
    posts[i]->setPosition(at.x(), at.y());
  }
  updateBinds();
}

// Chooses the mode from the row being wired and returns the post the wire should really join. For
// "left" the rows are swapped and bposter3 is answered with bposter1, otherwise with bposter0, so
// the wire lands on bar1_ at the place that was touched.
std::shared_ptr<_BindingPoster> ElecPowerStudent::qie(const QString& group,
                                                      const std::shared_ptr<_BindingPoster>& post) {
  if (group == QLatin1String("left")) {
    power_mode_ = 0;
    // Direct current never ticks.
    stop_jp();
    lHave_ = true;
    placeRows(true);
    isFan_ = true;
    open_jiao();
    return post == terminalOf(QStringLiteral("bposter3")) ? terminalOf(QStringLiteral("bposter1"))
                                                          : terminalOf(QStringLiteral("bposter0"));
  }
  // The exact comparison works because placeRows() writes these very values. Post 0 at home means
  // the alternating row was chosen; if it has been swapped away, the same post now stands for
  // direct voltage.
  const bool lowerPlace = posts[0]->x() == def_x_arr[0].x() && posts[0]->y() == def_x_arr[0].y();
  power_mode_ = lowerPlace ? 1 : 0;
  if (power_mode_ == 0) stop_jp();
  open_jiao();
  if (!isFan_) rHave_ = true;
  return post;
}

void ElecPowerStudent::setValidPower(double value) {
  validPower = value;
  // Both signs are prepared here so that timerHandle() only has to pick one for each half of the
  // alternation.
  plusMinus_ = {value, -value};
  showt->setText(volts(value));
}

void ElecPowerStudent::open_jiao() {
  // A knob without travel reads as zero instead of dividing by zero.
  const double ratio = span() > 0.0 ? std::clamp(now_ro / span(), 0.0, 1.0) : 0.0;
  if (power_mode_ == 0) {
    // Rounds to the nearest whole volt: 6.4 gives 6 and 6.5 gives 7. Both branches get the value
    // at once because direct voltage needs no tick; in the other mode timerHandle() sets bar1_.
    setValidPower(std::floor(ratio * DC_FULL_SCALE + 0.5));
    mt->setText(volts(DC_FULL_SCALE));
    send_AC = false;
    bar1_->Power = validPower;
    bar2_->Power = validPower;
  } else {
    setValidPower(std::floor(ratio * AC_FULL_SCALE + 0.5));
    send_AC = true;
    mt->setText(volts(AC_FULL_SCALE));
  }
}

void ElecPowerStudent::turnKnob(double radians) {
  if (!std::isfinite(radians)) return;
  // Each step is added to the present rotation and then clamped, so movement past a stop is not
  // stored up and turning back moves the knob at once.
  const double rotation = std::clamp(button_ros->rotation() + radians, lowerStop_, upperStop_);
  button_ros->setRotation(rotation);
  // Travel is counted from the lower stop, so it starts at 0 whatever the rotation there is.
  now_ro = rotation - lowerStop_;
  const double ratio = span() > 0.0 ? std::clamp(now_ro / span(), 0.0, 1.0) : 0.0;
  // Up to the next whole volt; a hair of rounding noise does not count as a step up.
  setValidPower(std::max(0.0, std::ceil(ratio * fullScale() - 1e-9)));
  timerHandle();
}

void ElecPowerStudent::timerHandle() {
  // In alternating mode each call reverses the sign, so at one call a frame a full cycle takes two
  // frames. Calls from the knob, the switch and a restore flip it as well.
  flagT = !flagT;
  if (power_mode_ == 0) {
    bar1_->Power = validPower;
    bar2_->Power = validPower;
  } else {
    bar1_->Power = flagT ? plusMinus_[0] : plusMinus_[1];
  }
  update_power(bar1_);
}

void ElecPowerStudent::start_jp() {
  // The listener id doubles as the running flag, with 0 for stopped. Without this check a second
  // start would tick twice a frame and lose the first id, leaving stop_jp() unable to remove it.
  if (tickListener_ != 0) return;
  tickListener_ = addEventListener(Event::ENTER_FRAME, [this](Event&) { timerHandle(); });
}

void ElecPowerStudent::stop_jp() {
  if (tickListener_ == 0) return;
  removeEventListener(Event::ENTER_FRAME, tickListener_);
  tickListener_ = 0;
}

bool ElecPowerStudent::anyWired() const {
  // With no terminals at all this is false, which idleFrame() treats as unwired.
  return std::any_of(bPsArr.begin(), bPsArr.end(),
                     [](const std::shared_ptr<_BindingPoster>& t) { return t->hasFriends(); });
}

void ElecPowerStudent::idleFrame() {
  // This runs every frame, so without a wire a swap or a change to direct mode lasts only until
  // the next one. The mode is set before open_jiao(), which picks the full scale by it.
  if (anyWired()) return;
  placeRows(false);
  rHave_ = false;
  lHave_ = false;
  isFan_ = false;
  power_mode_ = 1;
  open_jiao();
}

void ElecPowerStudent::togglePower() {
  power_open = !power_open;
  // The break flag is set before timerHandle() passes bar1_ to the solver, so the update already
  // sees the new switch position.
  bar1_->isBreak = !power_open;
  button1->setCurrentFrame(power_open ? 1 : 0);
  showt->setVisible(power_open);
  timerHandle();
  diyChanged();
}

void ElecPowerStudent::buttonTouched(TouchEvent& event) {
  const auto touch = event.getTouch(button1.get());
  if (!touch) return;
  // The reading is refreshed in every touch phase, but the switch changes only when the touch
  // ends.
  open_jiao();
  if (touch->phase() != TouchPhase::Ended) return;
  const QPointF at = button1->globalToLocal(touch->globalPosition());
  // A finger that slides off the button before lifting does not switch it; the edges themselves
  // count as inside.
  if (at.x() >= 0.0 && at.y() >= 0.0 && at.x() <= button1->width() && at.y() <= button1->height()) {
    togglePower();
  }
}

std::optional<double> ElecPowerStudent::touchAngle(TixaGestureEvent& event) const {
  const auto manager = event.gm();
  const auto touch = manager ? manager->getTouch() : nullptr;
  if (!touch) return std::nullopt;
  // Measured in the supply's own coordinates, the same ones that hold the knob's position.
  const QPointF at = touch->getLocation(*this);
  const double dx = at.x() - button_ros->x();
  const double dy = at.y() - button_ros->y();
  // A touch exactly on the centre has no direction. atan2 would answer 0 there and make the knob
  // jump, so the touch is ignored.
  if (dx == 0.0 && dy == 0.0) return std::nullopt;
  return std::atan2(dy, dx);
}

void ElecPowerStudent::onKnobBegan(TixaGestureEvent& event) {
  // Held from here until onKnobEnded(), so that the drag turns the knob instead of moving the
  // whole supply.
  setCannotSystemDrag(true);
  lastTouchAngle_ = touchAngle(event).value_or(lastTouchAngle_);
}

void ElecPowerStudent::onKnobChanged(TixaGestureEvent& event) {
  const auto now = touchAngle(event);
  if (!now) return;
  // Only the change since the last event is used, so the knob does not leap to the finger when it
  // is gripped away from its pointer.
  const double step = wrapStep(*now - lastTouchAngle_);
  lastTouchAngle_ = *now;
  turnKnob(step);
}

void ElecPowerStudent::onKnobEnded(TixaGestureEvent&) {
  setCannotSystemDrag(false);
}

QVariantMap ElecPowerStudent::getData() {
  // Rotation and now_ro are both stored, since setData() restores each from its own key.
  QVariantMap record = BASEElectricity::getData();
  record.insert(kRotation, button_ros->rotation());
  record.insert(kPower, Power);
  record.insert(kShowtText, showt->text());
  record.insert(kPowerOpen, power_open);
  record.insert(kShowtVisible, showt->visible());
  record.insert(kMtText, mt->text());
  record.insert(kSendAC, send_AC);
  record.insert(kCurrentFrame, button1->currentFrame());
  record.insert(kValidPower, validPower);
  record.insert(kPowerMode, power_mode_);
  record.insert(kFlagT, flagT);
  record.insert(kNowRo, now_ro);
  objectData = record;
  return record;
}

void ElecPowerStudent::setData(const QVariantMap& record) {
  BASEElectricity::setData(record);
  // The knob never stands outside its travel, whatever the record says.
  if (const auto r = numberOf(record.value(kRotation))) {
    button_ros->setRotation(std::clamp(*r, lowerStop_, upperStop_));
  }
  if (record.value(kShowtText).typeId() == QMetaType::QString) {
    showt->setText(record.value(kShowtText).toString());
  }
  if (const auto on = flagOf(record.value(kPowerOpen))) power_open = *on;
  if (const auto shown = flagOf(record.value(kShowtVisible))) showt->setVisible(*shown);
  if (record.value(kMtText).typeId() == QMetaType::QString) {
    mt->setText(record.value(kMtText).toString());
  }
  if (const auto ac = flagOf(record.value(kSendAC))) send_AC = *ac;
  if (const auto frame = numberOf(record.value(kCurrentFrame))) {
    // Any stored number is reduced to one of the two switch pictures.
    button1->setCurrentFrame(*frame >= 1.0 ? 1 : 0);
  }
  if (const auto v = numberOf(record.value(kValidPower))) {
    validPower = std::clamp(*v, 0.0, AC_FULL_SCALE);
    plusMinus_ = {validPower, -validPower};
  }
  if (const auto p = numberOf(record.value(kPower))) Power = *p;
  if (const auto mode = numberOf(record.value(kPowerMode))) power_mode_ = *mode == 0.0 ? 0 : 1;
  if (const auto half = flagOf(record.value(kFlagT))) flagT = *half;
  // Limited to the knob's travel, because later readings are scaled from it.
  if (const auto ro = numberOf(record.value(kNowRo))) now_ro = std::clamp(*ro, 0.0, span());
  diyChanged();
  // For a supply that is on, the branch is closed before timerHandle() updates the solver.
  // open_jiao() then rebuilds the reading and both texts from now_ro and the restored mode,
  // replacing the texts read above.
  if (power_open) {
    bar1_->isBreak = false;
    timerHandle();
    open_jiao();
  }
  diyChanged();
}

void ElecPowerStudent::removed(Event& event) {
  // The gesture and both frame listeners are released before the base class handles the removal,
  // so neither ticking nor the idle reset goes on for a supply that has left the bench.
  tixaGesture::GestureManager::removeAll(button_ros);
  stop_jp();
  if (idleListener_ != 0) {
    removeEventListener(Event::ENTER_FRAME, idleListener_);
    idleListener_ = 0;
  }
  BASEElectricity::removed(event);
}

}  // namespace experimentalApparatus::Electricity
