/*
 * Shows a current on a centre-zero needle and in a text line, and burns out when the current is
 * too large for the chosen range. The constructor places the pictures first, because the needle's
 * full swing is measured from their positions, and then selects the first range. Each solved
 * current arrives in setWorkElec, which either turns the needle or starts the burn-out. Saving
 * adds the range index to the base record, and loading restores the range before any damage.
 */
#include "experimentalApparatus/ElecMagnetTool/SensitivityGalvanometer.h"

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
#include "physics/base/KvLabel.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"

namespace experimentalApparatus::ElecMagnetTool {

using experimentalApparatus::Electricity::BurnOutShow;
using experimentalApparatus::Electricity::ElecPictures;
using experimentalApparatus::Electricity::MeterNeedle;
using experimentalApparatus::Electricity::MeterText;
using experimentalApparatus::Electricity::TwoPostHead;
using platform::display::DisplayObject;
using platform::display::Event;

namespace {

const QString kNumIndex = QStringLiteral("numIndex");
const QString kIsDamage = QStringLiteral("isDamage");

// A whole number of milliamperes or a short decimal, never "-0".
QString milliamperes(double amperes) {
  // Rounds to a thousandth of a milliampere: 0.0123456 A becomes 12345.6, then 12346, and so
  // 12.346 mA.
  const double mA = std::round(amperes * 1000.0 * 1000.0) / 1000.0;
  // Negative zero compares equal to 0.0, so a tiny negative current that rounds away is replaced
  // by plain zero.
  return ElecPictures::numberText(mA == 0.0 ? 0.0 : mA) + QStringLiteral(" mA");
}

}  // namespace

SensitivityGalvanometer::SensitivityGalvanometer() {
  registerPackedAtlas(ATLAS, ATLAS);

  // Geometry only: its top corners are the ends of the scale.
  limit = ElecPictures::image(*this, ATLAS, QStringLiteral("limit0000"));
  limit->setAlpha(0.0);
  limit->setTouchable(false);
  addChild(limit);
  declareMember(QStringLiteral("limit"), limit);
  bg = ElecPictures::image(*this, ATLAS, QStringLiteral("bg"));
  addChild(bg);
  declareMember(QStringLiteral("bg"), bg);
  burnOut_ = std::make_unique<BurnOutShow>(*this, ATLAS, QStringLiteral("shaohuaidonghua"),
                                           BurnOutShow::Place::KeptHidden);
  animation = burnOut_->animation;
  addChild(animation);
  declareMember(animation->name(), animation);
  line = ElecPictures::image(*this, ATLAS, QStringLiteral("line"));
  // The pivot is the middle of the bottom edge, so the needle swings about its foot.
  line->setPivot(line->width() / 2.0, line->height());
  line->setTouchable(false);
  addChild(line);
  needle_ = std::make_unique<MeterNeedle>(*this, line);
  declareMember(QStringLiteral("line"), line);
  circle = ElecPictures::image(*this, ATLAS, QStringLiteral("circle"));
  circle->setTouchable(false);
  addChild(circle);
  declareMember(QStringLiteral("circle"), circle);

  bposter0 = ElecPictures::marker(*this, ATLAS, QStringLiteral("bposter0"),
                                  QStringLiteral("bposter0"));
  bposter1 = ElecPictures::marker(*this, ATLAS, QStringLiteral("bposter1"),
                                  QStringLiteral("bposter1"));
  addChild(bposter0);
  addChild(bposter1);
  addBinPoster(bposter0, bposter0->name());
  addBinPoster(bposter1, bposter1->name());
  bindPosterAry = {bposter0, bposter1};

  xyMessage = QStringLiteral(
      R"({"limit":{"x":75.25,"y":119.2},"bg":{"x":0,"y":0},"animation":{"x":0,"y":0},)"
      R"("line":{"x":141,"y":194.45},"circle":{"x":122.5,"y":176.45},)"
      R"("proSet":{"x":143,"y":15},)"
      R"("bposter0":{"x":56.45,"y":232.5},"bposter1":{"x":227.2,"y":232.5}})");
  // The positions must be applied before the angles below are taken, since these read the x and y
  // of line and limit.
  updateXY();

  const QPointF pivot(line->x(), line->y());
  const double left = std::atan2(limit->y() - pivot.y(), limit->x() - pivot.x());
  const double right = std::atan2(limit->y() - pivot.y(), limit->x() + limit->width() - pivot.x());
  // The remainder brings the difference into the range from -pi to pi, so a span across the seam
  // of atan2 does not come out as nearly a full turn. If the corners were at -131 and -49 degrees,
  // the span would be 82 and the needle could swing 41 degrees each way.
  maxAngle = std::fabs(std::remainder(right - left, 2.0 * M_PI)) / 2.0;

  // Centred under the arc as wide as the face: "0~100000mA" does not fit the arc's width.
  rangeLabel = ElecPictures::valueLabel(QString(), bg->width());
  rangeLabel->setPosition(limit->x() + limit->width() / 2.0 - bg->width() / 2.0, 274.05);
  addChild(rangeLabel);
  declareMember(QStringLiteral("rangeLabel"), rangeLabel);
  title = ElecPictures::valueLabel(milliamperes(0.0), bg->width() - 2.0 * 39.5);
  title->setColor(0xFFFFFF);
  title->setPosition(39.5, 2.0);
  addChild(title);
  declareMember(QStringLiteral("title"), title);

  burnOut_->placeHint(QPointF(proSet.x(), proSet.y()));

  burnSound = getSound(physics::SoundStr::BURN_OUT);
  // The list must exist before the call below, or deassignData would return before looking up the
  // index.
  numerical =
      std::make_shared<NumericalList>(QList<NumericalItem>{{QStringLiteral("0~50mA"), {0.05}},
                                                           {QStringLiteral("0~3A"), {3}},
                                                           {QStringLiteral("0~15A"), {15}},
                                                           {QStringLiteral("0~100A"), {100}}},
                                      0);
  deassignData(numerical->items.at(0).data);
}

SensitivityGalvanometer::~SensitivityGalvanometer() = default;

std::shared_ptr<DisplayObject> SensitivityGalvanometer::tisi() const {
  return burnOut_->tisi;
}

void SensitivityGalvanometer::deassignData(const QList<double>& data, bool) {
  // A refused value returns before anything is touched, so the text, range and index stay in
  // agreement.
  if (data.isEmpty() || !ElecPictures::isPositiveFinite(data.at(0))) return;
  const double applied = data.at(0);
  rangeLabel->setText(QStringLiteral("0~") + ElecPictures::numberText(applied * 1000.0) +
                      QStringLiteral("mA"));
  range_ = applied;
  update_res();
  // A range that matches no list entry is still applied, with index 0 recorded for it.
  numIndex_ = 0;
  if (!numerical) return;
  for (int i = 0; i < numerical->items.size(); ++i) {
    const auto& option = numerical->items.at(i).data;
    // Exact comparison works for values taken from this same list: 3 gives the text "0~3000mA" and
    // index 1.
    if (!option.isEmpty() && option.at(0) == applied) {
      numIndex_ = unsigned(i);
      numerical->index = i;
      return;
    }
  }
}

double SensitivityGalvanometer::needleTarget() const {
  return needle_->target();
}

void SensitivityGalvanometer::setWorkElec(double amperes) {
  needle_->stop();
  // A reading that is not finite leaves the title as it was and the needle where its tween was
  // stopped.
  if (!std::isfinite(amperes)) return;
  const double v = MeterText::fixed(amperes, 3);
  const double q = v / range_;
  // The ratio is compared by size, so either direction can burn the meter. A meter already damaged
  // does not replay the animation, and in both cases the title keeps its earlier text.
  if (std::fabs(q) > over_power) {
    if (!isDamage) {
      burn(amperes > 0.0, true);
    } else {
      broken();
    }
    return;
  }
  // Held at the stop on either side.
  needle_->turn(std::clamp(q, -1.0, 1.0) * maxAngle, NEEDLE_SECONDS);
  title->setText(milliamperes(v));
}

void SensitivityGalvanometer::burn(bool toRight, bool withSound) {
  // The needle is thrown to a fixed 80 degrees on the side of the overload, whatever maxAngle is.
  needle_->turn(qDegreesToRadians(toRight ? BURN_DEGREES : -BURN_DEGREES), NEEDLE_SECONDS);
  burnOut_->start(withSound);
  if (withSound) {
    playSound();
    broken();
  } else {
    // The silent path, used when loading a record, only marks the meter as damaged and does not
    // call broken.
    isDamage = true;
  }
}

void SensitivityGalvanometer::repairE() {
  if (!isDamage) return;
  needle_->turn(0.0, NEEDLE_SECONDS);
  burnOut_->repair();
  BASEElectricity::repairE();
}

// The two terminals are joined inside the meter; nothing to re-arm.
void SensitivityGalvanometer::reContent() {}

void SensitivityGalvanometer::bindWire(const std::shared_ptr<_BindingPoster>& post,
                                       const std::shared_ptr<DisplayObject>& head) {
  TwoPostHead::bind(*this, post, head);
}

QVariantMap SensitivityGalvanometer::getData() {
  QVariantMap record = BASEElectricity::getData();
  record.insert(kNumIndex, numIndex_);
  // The copy is stored after the index is inserted, so objectData holds the same record that the
  // caller receives.
  objectData = record;
  return record;
}

void SensitivityGalvanometer::setData(const QVariantMap& record) {
  BASEElectricity::setData(record);
  // A stored index outside the list is ignored: the meter keeps its range.
  bool ok = false;
  // A missing or unreadable index leaves ok false, so it is not mistaken for index 0.
  const int index = record.value(kNumIndex).toInt(&ok);
  if (ok && numerical && index >= 0 && index < numerical->items.size()) {
    deassignData(numerical->items.at(index).data, true);
  }
  const QVariant damaged = record.value(kIsDamage);
  // Only a true boolean counts as damage; a number or a text in its place is ignored.
  if (damaged.typeId() == QMetaType::Bool && damaged.toBool() && !isDamage) {
    // Burnt already: no animation to play, no sound.
    burn(true, false);
    burnOut_->showHint();
  }
}

void SensitivityGalvanometer::removed(Event& event) {
  // The needle's tween and the burn animation are stopped before the base class handles the
  // removal, so neither keeps running on a meter that has left the bench.
  needle_->stop();
  burnOut_->stop();
  BASEElectricity::removed(event);
}

}  // namespace experimentalApparatus::ElecMagnetTool
