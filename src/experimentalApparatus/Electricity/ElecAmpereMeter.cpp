/*
 * Shows a branch current on a needle and a text, and burns out when the current is too large for
 * the chosen range. deassignData sets range_, by which setWorkElec divides each current to get the
 * needle's share of maxAngle. Past over_power, burn takes over: it throws the needle, starts the
 * BurnOutShow and marks the meter broken until repairE. getData and setData carry the range index,
 * and setData can also bring back a burnt meter.
 */
#include "experimentalApparatus/Electricity/ElecAmpereMeter.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

#include "experimentalApparatus/Electricity/BurnOutShow.h"
#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/Electricity/MeterNeedle.h"
#include "experimentalApparatus/Electricity/MeterText.h"
#include "experimentalApparatus/Electricity/TwoPostHead.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/SoundStr.h"
#include "physics/TextureStr.h"
#include "physics/base/KvLabel.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"

namespace experimentalApparatus::Electricity {

using platform::display::DisplayObject;
using platform::display::Event;

namespace {

// Keys of the saved record: renaming one would leave older records without their range or their
// damage.
const QString kNumIndex = QStringLiteral("numIndex");
const QString kIsDamage = QStringLiteral("isDamage");

}  // namespace

ElecAmpereMeter::ElecAmpereMeter() {
  const QString& atlas = physics::TextureStr::ELEC_ELECAMPEREMETER;
  registerPackedAtlas(atlas, atlas);
  setCategory(QStringLiteral("电流表"));

  // Geometry only: its top corners are the ends of the scale.
  limit = ElecPictures::image(*this, atlas, QStringLiteral("limit0000"));
  limit->setAlpha(0.0);
  limit->setTouchable(false);
  addChild(limit);
  declareMember(QStringLiteral("limit"), limit);
  bg = ElecPictures::image(*this, atlas, QStringLiteral("bg"));
  addChild(bg);
  declareMember(QStringLiteral("bg"), bg);
  burnOut_ = std::make_unique<BurnOutShow>(*this, atlas, QStringLiteral("shaohuaidonghua"),
                                           BurnOutShow::Place::KeptHidden);
  animation = burnOut_->animation;
  // Added between the background and the needle, so the burn covers the dial while the needle and
  // its cap stay on top.
  addChild(animation);
  declareMember(animation->name(), animation);
  line = ElecPictures::image(*this, atlas, QStringLiteral("line"));
  // The pivot at the bottom centre makes the needle swing about its lower end; the circle is
  // centred on the same point, (120, 190).
  line->setPivot(line->width() / 2.0, line->height());
  line->setTouchable(false);
  addChild(line);
  needle_ = std::make_unique<MeterNeedle>(*this, line);
  declareMember(QStringLiteral("line"), line);
  circle = ElecPictures::image(*this, atlas, QStringLiteral("circle"));
  circle->setPivot(circle->width() / 2.0, circle->height() / 2.0);
  circle->setTouchable(false);
  addChild(circle);
  declareMember(QStringLiteral("circle"), circle);

  bposter0 =
      ElecPictures::marker(*this, atlas, QStringLiteral("bposter0"), QStringLiteral("bposter0"));
  bposter1 =
      ElecPictures::marker(*this, atlas, QStringLiteral("bposter1"), QStringLiteral("bposter1"));
  addChild(bposter0);
  addChild(bposter1);
  addBinPoster(bposter0, bposter0->name());
  addBinPoster(bposter1, bposter1->name());
  bindPosterAry = {bposter0, bposter1};

  xyMessage = QStringLiteral(
      R"({"limit":{"x":40,"y":85},"bg":{"x":0,"y":0},"line":{"x":120,"y":190},)"
      R"("circle":{"x":120,"y":190},"animation":{"x":0,"y":0},"proSet":{"x":120,"y":-8},)"
      R"("bposter0":{"x":70,"y":222},"bposter1":{"x":170,"y":222}})");
  updateXY();

  // Half the angle between the pivot's lines to the scale picture's top corners.
  const QPointF pivot(line->x(), line->y());
  // The positions set by updateXY are read here, so this has to follow it. The pivot is (120, 190)
  // and the scale's left corner (40, 85); if the picture were 160 wide, the corners would lie 37.3
  // degrees either side of vertical and maxAngle would be about 0.65 radians.
  const double left = std::atan2(limit->y() - pivot.y(), limit->x() - pivot.x());
  const double right = std::atan2(limit->y() - pivot.y(), limit->x() + limit->width() - pivot.x());
  // remainder folds the difference into -pi to pi, so a jump of atan2 at the half turn cannot give
  // the long way round.
  maxAngle = std::fabs(std::remainder(right - left, 2.0 * M_PI)) / 2.0;

  rangeLabel = ElecPictures::valueLabel(QString(), limit->width());
  rangeLabel->setPosition(limit->x(), bg->y() + bg->height());
  addChild(rangeLabel);
  declareMember(QStringLiteral("rangeLabel"), rangeLabel);
  title = ElecPictures::valueLabel(QStringLiteral("0 A"), bg->width());
  title->setColor(0xFFFFFF);
  title->setPosition(bg->x(), bg->y() + 18.0);
  addChild(title);
  declareMember(QStringLiteral("title"), title);

  burnOut_->placeHint(QPointF(proSet.x(), proSet.y()));

  burnSound = getSound(physics::SoundStr::BURN_OUT);
  numerical =
      std::make_shared<NumericalList>(QList<NumericalItem>{{QStringLiteral("0~0.6A"), {0.6}},
                                                           {QStringLiteral("0~3A"), {3}},
                                                           {QStringLiteral("0~15A"), {15}},
                                                           {QStringLiteral("0~100A"), {100}}},
                                      0);
  // Applying the first item through the normal path makes the label, range_ and the index agree
  // from the start; rangeLabel must already exist.
  deassignData(numerical->items.at(0).data);
}

// Defined here because the unique_ptr members need the full types of MeterNeedle and BurnOutShow
// to delete them.
ElecAmpereMeter::~ElecAmpereMeter() = default;

std::shared_ptr<DisplayObject> ElecAmpereMeter::tisi() const {
  return burnOut_->tisi;
}

void ElecAmpereMeter::deassignData(const QList<double>& data, bool) {
  if (data.isEmpty() || !ElecPictures::isPositiveFinite(data.at(0))) return;
  // The text is both the label and the key given to dataIndex, so it has to match the spelling of
  // the names in numerical, such as 0~0.6A.
  const QString text =
      QStringLiteral("0~") + ElecPictures::numberText(data.at(0)) + QStringLiteral("A");
  rangeLabel->setText(text);
  // Stored before the re-solve, so that a setWorkElec coming out of it divides by the new range.
  range_ = data.at(0);
  update_res();
  numIndex_ = unsigned(dataIndex(text));
}

double ElecAmpereMeter::needleTarget() const {
  return needle_->target();
}

void ElecAmpereMeter::setWorkElec(double amperes) {
  needle_->stop();
  // The needle and the title both use v, so they show the same figure.
  const double v = MeterText::fixed(amperes, 3);
  const double q = v / range_;
  if (std::fabs(q) > over_power) {
    // A meter that is already burnt keeps its thrown needle and does not restart the animation or
    // the sound on further overloads.
    if (!isDamage) burn(amperes > 0.0, true);
    return;
  }
  // On the 0.6 A range, 0.3 A gives q = 0.5 and half of maxAngle; -0.3 A gives the same swing to
  // the other side.
  needle_->turn(std::min(q, 1.0) * maxAngle, NEEDLE_SECONDS);
  title->setText(ElecPictures::numberText(v) + QStringLiteral(" A"));
}

void ElecAmpereMeter::burn(bool toRight, bool withSound) {
  needle_->turn(qDegreesToRadians(toRight ? BURN_DEGREES : -BURN_DEGREES), NEEDLE_SECONDS);
  // withSound also decides whether the animation runs: a live burn has both, a restored one
  // neither.
  burnOut_->start(withSound);
  if (withSound) playSound();
  broken();
}

void ElecAmpereMeter::repairE() {
  if (!isDamage) return;
  needle_->turn(0.0, NEEDLE_SECONDS);
  burnOut_->repair();
  BASEElectricity::repairE();
}

void ElecAmpereMeter::reContent() {}

void ElecAmpereMeter::bindWire(const std::shared_ptr<_BindingPoster>& post,
                               const std::shared_ptr<DisplayObject>& head) {
  TwoPostHead::bind(*this, post, head);
}

QVariantMap ElecAmpereMeter::getData() {
  QVariantMap record = BASEElectricity::getData();
  record.insert(kNumIndex, numIndex_);
  // objectData keeps the same record that is returned, with the index included.
  objectData = record;
  return record;
}

void ElecAmpereMeter::setData(const QVariantMap& record) {
  BASEElectricity::setData(record);
  bool ok = false;
  const int index = record.value(kNumIndex).toInt(&ok);
  // A missing, non-numeric or out-of-range index leaves the present range in place; with four
  // ranges, 0 to 3 are accepted.
  if (ok && numerical && index >= 0 && index < numerical->items.size()) {
    deassignData(numerical->items.at(index).data, true);
  }
  const QVariant damaged = record.value(kIsDamage);
  // Only a real boolean true counts, not a number or a string. The range is restored first, and
  // the isDamage test keeps an already burnt meter from burning twice.
  if (damaged.typeId() == QMetaType::Bool && damaged.toBool() && !isDamage) {
    // A restored meter is burnt already: no animation to wait for, no sound.
    burn(true, false);
    // burn has just put the clip on frame 0, so the jump to the last frame must come after it; max
    // keeps the index at 0 for a clip without frames.
    animation->setCurrentFrame(std::max(0, animation->numFrames() - 1));
    burnOut_->showHint();
  }
}

void ElecAmpereMeter::removed(Event& event) {
  // Takes the clip off the juggler, so a burn in progress does not go on to raise its hint on a
  // meter that has left the stage.
  burnOut_->stop();
  BASEElectricity::removed(event);
}

}  // namespace experimentalApparatus::Electricity
