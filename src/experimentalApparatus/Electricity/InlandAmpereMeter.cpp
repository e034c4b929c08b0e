/*
 * Models a two-range ammeter as two small resistors joined by an inner wire, and shows the current
 * through the first one. After a solve caculateBranchOver turns bar1_'s voltage into amperes,
 * picks the range from whether bar2_ carries anything, and either turns the needle or calls burn.
 * A burn opens bar1_, and bar1_->isBreak then holds back further readings and selects the repair
 * panel until repairE closes it. Saved damage comes back through setData, which takes the quiet
 * path of burn.
 */
#include "experimentalApparatus/Electricity/InlandAmpereMeter.h"

#include <QtMath>
#include <cmath>
#include <functional>

#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/BaseElecWire.h"
#include "experimentalApparatus/Electricity/BurnOutShow.h"
#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/Electricity/MeterNeedle.h"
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

const QString kIsDamage = QStringLiteral("isDamage");
constexpr double kRepairSeconds = 0.5;
constexpr double kBurnSeconds = 0.5;

}  // namespace

InlandAmpereMeter::InlandAmpereMeter()
    : bar1_(std::make_shared<BaseElecResistance>(this)),
      bar2_(std::make_shared<BaseElecResistance>(this)),
      link_(std::make_shared<BaseElecWire>()),
      bposterX1(std::make_shared<utils::DynamicSprite>()) {
  isZuHe = true;
  const QString& atlas = physics::TextureStr::INLAND_AMPERE_METER;
  registerPackedAtlas(atlas, atlas);

  box = ElecPictures::image(*this, atlas, QStringLiteral("box0000"));
  addChild(box);
  declareMember(QStringLiteral("box"), box);
  num = ElecPictures::image(*this, atlas, QStringLiteral("num"));
  num->setTouchable(false);
  addChild(num);
  declareMember(QStringLiteral("num"), num);
  zhen = ElecPictures::image(*this, atlas, QStringLiteral("zhen0000"));
  // The needle turns about the middle of its lower edge. The layout below puts this pivot and the
  // centre of dizuo on the same point, (118, 212).
  zhen->setPivot(zhen->width() / 2.0, zhen->height());
  zhen->setTouchable(false);
  addChild(zhen);
  pointer_ = std::make_unique<MeterNeedle>(*this, zhen, ZERO_MARK);
  declareMember(QStringLiteral("zhen"), zhen);
  dizuo = ElecPictures::image(*this, atlas, QStringLiteral("dizuo"));
  dizuo->setPivot(dizuo->width() / 2.0, dizuo->height() / 2.0);
  dizuo->setTouchable(false);
  addChild(dizuo);
  declareMember(QStringLiteral("dizuo"), dizuo);
  burnOut_ = std::make_unique<BurnOutShow>(*this, atlas, QStringLiteral("shaohuaidonghua"),
                                           BurnOutShow::Place::KeptHidden);
  animation = burnOut_->animation;
  addChild(animation);
  declareMember(animation->name(), animation);

  std::shared_ptr<utils::DynamicSprite>* posts[3] = {&bposter0, &bposter1, &bposter2};
  for (int i = 0; i < 3; ++i) {
    const QString name = QStringLiteral("bposter%1").arg(i);
    *posts[i] = ElecPictures::marker(*this, atlas, QStringLiteral("post0000"), name);
    addChild(*posts[i]);
    // bposter0 and bposter1 belong to bar1_, bposter2 to bar2_, matching the set_bposter calls
    // below.
    addBinPoster(*posts[i], name, i < 2 ? bar1_.get() : bar2_.get());
  }
  bindPosterAry = {bposter0, bposter1, bposter2};
  // The hidden post stays at the origin, off the display.
  bposterX1->setName(QStringLiteral("bposterX1"));
  addBinPoster(bposterX1, bposterX1->name(), bar2_.get());
  // A wire on bposter1 passes bar1_ alone, 0.01 ohm. A wire on bposter2 passes bar1_, the link and
  // bar2_ in series, 0.01 + 0.04 = 0.05 ohm, so bar1_ carries the measured current on both ranges.
  bar1_->set_bposter(bposter0, bposter1, 0.01);
  bar2_->set_bposter(bposterX1, bposter2, 0.04);
  link_->zuheBox = ApparatusRef(this);
  link_->set_bindingers(bposter1, bposterX1);
  zuheCompArr = {bar1_, bar2_, link_};

  xyMessage = QStringLiteral(
      R"({"box":{"x":0,"y":0},"num":{"x":20,"y":50},"zhen":{"x":118,"y":212},)"
      R"("dizuo":{"x":118,"y":212},"animation":{"x":0,"y":0},"proSet":{"x":140,"y":-8},)"
      R"("bposter0":{"x":70,"y":256},"bposter1":{"x":140,"y":256},"bposter2":{"x":210,"y":256}})");
  updateXY();
  // Set at once, without a tween, to agree with the start target given to MeterNeedle.
  zhen->setRotation(ZERO_MARK);

  title = ElecPictures::valueLabel(QStringLiteral("0 A"), box->width());
  title->setColor(0xFFFFFF);
  title->setPosition(0.0, 6.0);
  addChild(title);
  declareMember(QStringLiteral("title"), title);

  // Has to follow updateXY, because the hint hangs 30 below the proSet point that the layout sets.
  burnOut_->placeHint(QPointF(proSet.x(), proSet.y() + 30.0));
  burnSound = getSound(physics::SoundStr::BURN_OUT);
}

InlandAmpereMeter::~InlandAmpereMeter() = default;

std::shared_ptr<DisplayObject> InlandAmpereMeter::tisi() const {
  return burnOut_->tisi;
}

QString InlandAmpereMeter::getPropertySetClassName() const {
  return bar1_->isBreak ? REPAIR_PANEL : PLAIN_PANEL;
}

void InlandAmpereMeter::turnPointer(double radians, double seconds, bool thenZero) {
  std::function<void()> then;
  // The second turn is started without thenZero, so the chain ends at the zero mark. The weak
  // pointer lets the meter be destroyed while the needle is still moving.
  if (thenZero) {
    // Thrown over, then back to the zero mark.
    then = [weak = weak_from_this()] {
      if (auto self = std::dynamic_pointer_cast<InlandAmpereMeter>(weak.lock())) {
        self->turnPointer(ZERO_MARK, POINTER_SECONDS);
      }
    };
  }
  pointer_->turn(radians, seconds, std::move(then));
}

double InlandAmpereMeter::pointerTarget() const {
  return pointer_->target();
}

void InlandAmpereMeter::caculateBranchOver() {
  // A burnt meter keeps its "0 A" and the needle movement that burn started; a later solve must
  // not overwrite them.
  if (bar1_->isBreak) return;
  // Voltage over bar1_'s 0.01 ohm: 0.003 gives 0.3 A. The divisor must stay equal to the
  // resistance set in the constructor.
  const double amperes = bar1_->tempPower / 0.01;
  if (!std::isfinite(amperes)) return;
  // floor cuts to two decimals towards minus infinity, so 0.357 reads 0.35 and -0.123 reads -0.13.
  title->setText(ElecPictures::numberText(std::floor(amperes * 100.0) / 100.0) +
                 QStringLiteral(" A"));
  // With nothing on the 3 A terminal no current passes bar2_ and its voltage is exactly zero,
  // which selects the 0.6 A range.
  const bool lowRange = bar2_->tempPower == 0.0;
  const double perRadian = lowRange ? 0.46 : 2.38;
  const double full = lowRange ? 0.6 : 3.0;
  const double reverse = lowRange ? -0.2 : -1.0;
  // Both limits count as overload. Backwards the meter bears only a third of full scale: -0.2 A on
  // the low range, -1 A on the high one.
  if (amperes >= full || amperes <= reverse) {
    if (!isDamage) burn(true);
    return;
  }
  // On the low range 0.3 A gives 0.3 / 0.46 - 0.419, about 0.233 radians; on the high range 1.5 A
  // gives 1.5 / 2.38 - 0.419, about 0.211.
  turnPointer(amperes / perRadian + ZERO_MARK, POINTER_SECONDS);
}

// Opens the meter. The animated form is for an overload found by a solve: needle over and back,
// sound, and a re-solve. The other restores saved damage, with no sound and no re-solve, and
// leaves the needle thrown over.
void InlandAmpereMeter::burn(bool animated) {
  title->setText(QStringLiteral("0 A"));
  bar1_->isBreak = true;
  burnOut_->start(animated);
  if (animated) {
    turnPointer(qDegreesToRadians(BURN_DEGREES), kBurnSeconds, true);
    playSound();
    // The re-solve that drops the opened part runs after this solve, not inside it.
    BASEElectricity::broken();
  } else {
    turnPointer(qDegreesToRadians(BURN_DEGREES), kBurnSeconds);
    isDamage = true;
  }
}

// Closing bar1_ comes first, so that readings and the plain panel are available again by the time
// the base class does its part.
void InlandAmpereMeter::repairE() {
  bar1_->isBreak = false;
  turnPointer(ZERO_MARK, kRepairSeconds);
  burnOut_->repair();
  BASEElectricity::repairE();
}

QVariantMap InlandAmpereMeter::getData() {
  QVariantMap record = BASEElectricity::getData();
  objectData = record;
  return record;
}

void InlandAmpereMeter::setData(const QVariantMap& record) {
  BASEElectricity::setData(record);
  const QVariant damaged = record.value(kIsDamage);
  // Only a real boolean true counts; a missing key or a text "true" leaves the meter whole. The
  // isDamage test keeps a second load from burning it again.
  if (damaged.typeId() == QMetaType::Bool && damaged.toBool() && !isDamage) {
    burn(false);
    burnOut_->showHint();
  }
}

void InlandAmpereMeter::removed(Event& event) {
  burnOut_->stop();
  BASEElectricity::removed(event);
}

}  // namespace experimentalApparatus::Electricity
