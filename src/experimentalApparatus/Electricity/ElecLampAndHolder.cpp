/*
 * Turns a chosen rating into a resistance, a solved voltage into a brightness frame, and too high
 * a voltage into a burn-out. An option goes through bindLamped() to deassignData(), which stores
 * the rating and asks for a re-solve; setWorkPower() then judges a voltage against that rating.
 * When it calls for a burn, broken_animation() swaps the bulb for the burn picture held by
 * burnOut_. Burnt means isDamage or burnOut_->hintShown(), so code that needs to know tests both.
 * repairE() undoes the burn, also in the record the lamp was restored from.
 */
#include "experimentalApparatus/Electricity/ElecLampAndHolder.h"

#include <algorithm>
#include <cmath>

#include "experimentalApparatus/Electricity/BurnOutShow.h"
#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/Electricity/TwoPostHead.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/_DataType.h"
#include "experimentalApparatus/utils/DynamicFrameClip.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/SoundStr.h"
#include "physics/TextureStr.h"
#include "physics/base/KvLabel.h"
#include "physics/media/KVSound.h"
#include "platform/anim/Juggler.h"
#include "platform/data/AmfObject.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/sound/SoundEffects.h"

namespace experimentalApparatus::Electricity {

using platform::display::DisplayObject;
using platform::display::Event;

namespace {

const QString kAtlas = QStringLiteral("ElecLampAndHolder");
const QString kNumIndex = QStringLiteral("numIndex");
const QString kLampVisible = QStringLiteral("lampVisible");
const QString kContainsAnimation = QStringLiteral("containsAnimation");
const QString kAnimationCurrentFrame = QStringLiteral("animationCurrentFrame");
const QString kIsDamage = QStringLiteral("isDamage");

// Accepts only a real boolean. A missing key, a number or a string gives nullopt, so setData() can
// leave the present state alone instead of reading it as false.
std::optional<bool> flagOf(const QVariant& value) {
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  return std::nullopt;
}

}  // namespace

ElecLampAndHolder::ElecLampAndHolder() {
  registerPackedAtlas(kAtlas, kAtlas);
  lampholder0 = ElecPictures::image(*this, kAtlas, QStringLiteral("lampholder0"));
  addChild(lampholder0);
  declareMember(QStringLiteral("lampholder0"), lampholder0);

  lamp = std::make_shared<utils::DynamicFrameClip>(
      ElecPictures::frames(*this, kAtlas, QStringLiteral("lamp0")));
  lamp->setName(QStringLiteral("lamp"));
  lamp->setTouchable(false);
  addChild(lamp);
  declareMember(lamp->name(), lamp);

  burnOut_ = std::make_unique<BurnOutShow>(*this, kAtlas, QStringLiteral("animation"),
                                           BurnOutShow::Place::OnTopWhileBurnt);
  animation = burnOut_->animation;
  declareMember(animation->name(), animation);

  bposter0 =
      ElecPictures::marker(*this, kAtlas, QStringLiteral("bposter0"), QStringLiteral("bposter0"));
  bposter1 =
      ElecPictures::marker(*this, kAtlas, QStringLiteral("bposter1"), QStringLiteral("bposter1"));
  addChild(bposter0);
  addChild(bposter1);
  addBinPoster(bposter0, bposter0->name());
  addBinPoster(bposter1, bposter1->name());

  xyMessage = QStringLiteral(
      R"({"lampholder0":{"x":0,"y":13},"lamp":{"x":17,"y":-150},"animation":{"x":17,"y":-150},)"
      R"("bposter0":{"x":30,"y":35},"bposter1":{"x":184,"y":35},"proSet":{"x":107,"y":-104}})");
  // Must run before the hint and the label are placed, because both take their position from what
  // it lays out: the label's top is the holder's y of 13 plus the holder's height.
  updateXY();

  // The hint stands on its bottom centre at the panel anchor, above the bulb.
  burnOut_->placeHint(QPointF(proSet.x(), proSet.y()));

  label = ElecPictures::valueLabel(QString(), lampholder0->width());
  label->setY(lampholder0->y() + lampholder0->height());
  addChild(label);
  declareMember(QStringLiteral("label"), label);

  burnSound = getSound(physics::SoundStr::LAMP_BURN_OUT);
  // Comes last because deassignData() writes to the label. It also gives myU its first non-zero
  // value, which setWorkPower() divides by.
  bindLamped(0, std::make_shared<NumericalList>(
                    QList<NumericalItem>{{QStringLiteral("0.75W,2.5V"), {0.75, 2.5}},
                                         {QStringLiteral("2.5W,3V"), {2.5, 3}},
                                         {QStringLiteral("5W,3V"), {5, 3}},
                                         {QStringLiteral("10W,6V"), {10, 6}},
                                         {QStringLiteral("25W,36V"), {25, 36}},
                                         {QStringLiteral("15W,220V"), {15, 220}},
                                         {QStringLiteral("100W,220V"), {100, 220}}},
                    0));
}

ElecLampAndHolder::~ElecLampAndHolder() = default;

std::shared_ptr<DisplayObject> ElecLampAndHolder::tisi() const {
  return burnOut_->tisi;
}

// The list, the bulb's visibility and the category change even when the index is rejected and the
// result is false. True means the option exists; deassignData() may still refuse its values and
// keep the old rating.
bool ElecLampAndHolder::bindLamped(int index, const NumericalPtr& list) {
  numerical = list;
  lamp->setVisible(true);
  setCategory(_DataType::isWorker);
  if (!list || index < 0 || index >= list->items.size()) return false;
  deassignData(list->items.at(index).data);
  return true;
}

void ElecLampAndHolder::deassignData(const QList<double>& data, bool) {
  if (data.size() < 2) return;
  const double watts = data.at(0);
  const double volts = data.at(1);
  // P = U² / R solved for R: 100 W at 220 V gives 48400 / 100 = 484 ohms. The result is checked as
  // well as the inputs, since squaring a huge or tiny voltage can overflow to infinity or vanish
  // to zero.
  const double hot = volts * volts / watts;
  // A zero or unbounded rating would hand the solver a branch of no or infinite resistance.
  if (!ElecPictures::isPositiveFinite(watts) || !ElecPictures::isPositiveFinite(volts) ||
      !ElecPictures::isPositiveFinite(hot)) {
    return;
  }
  const QString text = ElecPictures::numberText(watts) + QStringLiteral("W,") +
                       ElecPictures::numberText(volts) + QStringLiteral("V");
  label->setText(text);
  myP = watts;
  myU = volts;
  myR = hot;
  Resistance = hot;
  update_res();
  // The index is derived from the label text, not handed in by the caller, so the text is built in
  // the form of the option titles: {0.75, 2.5} becomes "0.75W,2.5V".
  numIndex_ = unsigned(dataIndex(text));
}

int ElecLampAndHolder::brightnessFrames() const {
  return lamp->numFrames();
}

int ElecLampAndHolder::brightnessFrame() const {
  return lamp->currentFrame();
}

void ElecLampAndHolder::setWorkPower(double volts) {
  // Without this a further solve during a burn could start the burn again or change the hidden
  // bulb's frame.
  if (isDamage || burnOut_->hintShown()) return;
  const double ratio = std::fabs(volts / myU);
  if (ratio > over_power) {
    broken(QVariantList{});
    return;
  }
  const int n = brightnessFrames();
  // With no frames the upper bound below would be -1, and std::clamp is undefined when its upper
  // bound is under its lower one.
  if (n == 0) return;
  // Dark below over_power / n, brightest only at over_power; the rating itself shows n / 1.2 - 1.
  const double step = std::isfinite(ratio) ? std::floor(ratio / over_power * n - 1.0) : 0.0;
  lamp->setCurrentFrame(int(std::clamp(step, 0.0, double(n - 1))));
}

void ElecLampAndHolder::broken_animation(const QVariantList&) {
  // The layout puts the burn animation at the same point as the bulb, so the bulb is hidden to let
  // the animation stand in its place.
  lamp->setVisible(false);
  // The last frame (the broken bulb) stays on show under the hint.
  burnOut_->start(true);
  playSound();
}

void ElecLampAndHolder::repairE() {
  burnOut_->repair();
  // The record this lamp was rebuilt from comes back whole too.
  if (restored_) {
    objectData.insert(kIsDamage, false);
    // restoredRecord does not keep the record alive; if its owner has dropped it, only the copy in
    // objectData is corrected.
    if (const auto stored = restoredRecord.lock()) stored->setValue(kIsDamage, false);
  }
  lamp->setVisible(true);
  BASEElectricity::repairE();
}

void ElecLampAndHolder::reContent() {}

void ElecLampAndHolder::bindWire(const std::shared_ptr<_BindingPoster>& post,
                                 const std::shared_ptr<DisplayObject>& head) {
  TwoPostHead::bind(*this, post, head);
}

QVariantMap ElecLampAndHolder::getData() {
  QVariantMap record = BASEElectricity::getData();
  record.insert(kNumIndex, numIndex_);
  record.insert(kLampVisible, lamp->visible());
  record.insert(kContainsAnimation, animation->parent() != nullptr);
  record.insert(kAnimationCurrentFrame, animation->currentFrame());
  // Burnt from the moment it burns: a snapshot taken while the burn still plays must not bring
  // back a sound lamp.
  record.insert(kIsDamage, isDamage || burnOut_->hintShown());
  objectData = record;
  return record;
}

void ElecLampAndHolder::setData(const QVariantMap& record) {
  BASEElectricity::setData(record);
  restored_ = true;
  bool ok = false;
  const int index = record.value(kNumIndex).toInt(&ok);
  if (ok && numerical && index >= 0 && index < numerical->items.size()) {
    // The rating is restored before the burnt state, because deassignData() asks for a re-solve
    // that should see the saved resistance.
    deassignData(numerical->items.at(index).data, true);
  }
  if (const auto shown = flagOf(record.value(kLampVisible))) lamp->setVisible(*shown);
  if (flagOf(record.value(kContainsAnimation)).value_or(false)) {
    addChild(animation);
    animation->setCurrentFrame(record.value(kAnimationCurrentFrame).toInt());
  }
  // A lamp that is already burnt is left as it is, so restoring onto it does not start a second
  // burn.
  if (flagOf(record.value(kIsDamage)).value_or(false) && !isDamage && !burnOut_->hintShown()) {
    lamp->setVisible(false);
    broken(QVariantList{});
    // A restored lamp burns silently.
    platform::sound::SoundEffects::instance().stopAll();
  }
}

void ElecLampAndHolder::removed(Event& event) {
  // The burn show is stopped while the lamp is still intact, before the base class handles the
  // removal.
  burnOut_->stop();
  BASEElectricity::removed(event);
}

}  // namespace experimentalApparatus::Electricity
