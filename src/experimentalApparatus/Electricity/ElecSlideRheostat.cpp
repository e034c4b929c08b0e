/*
 * Models a slide rheostat by two numbers, the full resistance res_ and the slider's fraction per_,
 * from which computeLinks derives the six link resistances. Whatever changes either number must
 * call computeLinks before a new solve is asked for, or the solve would use the old shares. The
 * slider moves by pan, by setPer or from a record, and the resistance is chosen from four options
 * or given to setRes. Positions on the track are measured from the left edge of limit, so the
 * layout must be applied before they are used.
 */
#include "experimentalApparatus/Electricity/ElecSlideRheostat.h"

#include <algorithm>
#include <cmath>

#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/_DataType.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/TextureStr.h"
#include "physics/base/KvLabel.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "tixaGesture/GestureManager.h"
#include "tixaGesture/data/GestureVars.h"
#include "tixaGesture/data/PanGesture.h"
#include "tixaGesture/events/TixaGestureEvent.h"

namespace experimentalApparatus::Electricity {

using platform::display::DisplayObject;
using tixaGesture::events::TixaGestureEvent;

namespace {

const QString& atlas() {
  return physics::TextureStr::ELEC_SLIDERHEOSTAT;
}

const QString kNumIndex = QStringLiteral("numIndex");
const QString kPer = QStringLiteral("per");
const QString kDragerX = QStringLiteral("dragerX");
// Stands in for a resistance of exactly zero, so that no link is ever handed on as 0.
constexpr double kLink = 0.000001;
// Wire head frames SLIDE_BOTM_LEFT, SLIDE_BOTM_RIGHT, SLIDE_TOP_LEFT, SLIDE_TOP_RIGHT.
constexpr int kHeadFrames[4] = {6, 7, 8, 9};

// Gives no value for a missing, null, non-numeric, infinite or NaN entry, which lets setData tell
// "not recorded" from a real 0.
std::optional<double> finiteOf(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return std::nullopt;
  bool ok = false;
  const double number = value.toDouble(&ok);
  if (!ok || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

ElecSlideRheostat::ElecSlideRheostat() {
  registerPackedAtlas(atlas(), atlas());
  body = ElecPictures::image(*this, atlas(), QStringLiteral("ElecSlideRheostat0000"));
  addChild(body);
  declareMember(QStringLiteral("body"), body);
  limit = ElecPictures::image(*this, atlas(), QStringLiteral("limit0000"));
  limit->setName(QStringLiteral("limit"));
  limit->setTouchable(false);
  addChild(limit);
  declareMember(limit->name(), limit);

  // Pointers to the members let one loop create, register and store the four terminals; the index
  // in the loop is also the digit in each name.
  std::shared_ptr<utils::DynamicSprite>* posts[4] = {&slidPoster0, &slidPoster1, &slidPoster2,
                                                     &slidPoster3};
  for (int i = 0; i < 4; ++i) {
    auto marker = ElecPictures::marker(*this, atlas(), QStringLiteral("slidPoster%10000").arg(i),
                                       QStringLiteral("slidPoster%1").arg(i));
    addChild(marker);
    addBinPoster(marker, marker->name());
    *posts[i] = marker;
  }
  // The wiper: a post of its own, in no post list, so nothing binds to it.
  slidPoster4 = std::make_shared<utils::DynamicSprite>();
  slidPoster4->setName(QStringLiteral("slidPoster4"));
  _BindingPoster::attach(slidPoster4.get(),
                         std::make_shared<_BindingPoster>(this, slidPoster4, slidPoster4->name()));
  declareMember(slidPoster4->name(), slidPoster4);
  addChild(slidPoster4);

  drager = ElecPictures::image(*this, atlas(), QStringLiteral("drager0000"));
  drager->setName(QStringLiteral("drager"));
  addChild(drager);
  declareMember(drager->name(), drager);

  xyMessage =
      QStringLiteral(R"({"limit":{"x":88,"y":76},"drager":{"x":88,"y":8,"pivotX":28,"pivotY":0},)"
                     R"("slidPoster0":{"x":32,"y":118},"slidPoster1":{"x":452,"y":118},)"
                     R"("slidPoster2":{"x":32,"y":44},"slidPoster3":{"x":452,"y":44}})");
  updateXY();

  // Must follow updateXY, because the label's place is read from the track after it has been laid
  // out.
  label = ElecPictures::valueLabel(QString(), maxlimit());
  label->setPosition(limit->x(), body->height());
  addChild(label);
  declareMember(QStringLiteral("label"), label);

  setCategory(_DataType::isConductor);
  // The names have to match the text showRes produces, since deassignData passes the label's text
  // to dataIndex. The order matters too: records store the position in this list.
  numerical = std::make_shared<NumericalList>(QList<NumericalItem>{{QStringLiteral("20Ω"), {20}},
                                                                   {QStringLiteral("50Ω"), {50}},
                                                                   {QStringLiteral("100Ω"), {100}},
                                                                   {QStringLiteral("200Ω"), {200}}},
                                              0);

  const auto alive = lifetime();
  // Each handler runs only while the lifetime token is valid, because the wrapped call uses a bare
  // this.
  const auto guard = [this, alive](void (ElecSlideRheostat::*handler)(TixaGestureEvent&)) {
    return [this, alive, handler](TixaGestureEvent& event) {
      if (!alive.expired()) (this->*handler)(event);
    };
  };
  tixaGesture::data::GestureVars vars;
  vars.onPan(std::make_shared<tixaGesture::data::PanGesture>(
      guard(&ElecSlideRheostat::onPanBegan), guard(&ElecSlideRheostat::onPanChanged),
      guard(&ElecSlideRheostat::onPanEnded)));
  tixaGesture::GestureManager::add(drager, vars);

  // Left to the end because it needs the label and the option list.
  deassignData(numerical->items.first().data);
}

ElecSlideRheostat::~ElecSlideRheostat() = default;

// The fallback keeps the travel usable when the track picture has no width; onPanChanged divides
// by this value.
double ElecSlideRheostat::maxlimit() const {
  return limit->width() > 0.0 ? limit->width() : DEFAULT_TRAVEL;
}

// Splits the coil at the slider. With res_ 50 and per_ 0.3 the array is 15, 0.000001, 50, 35, 35,
// 15: the left share stands at positions 0 and 5, the right share at 3 and 4. With per_ 0 the left
// share becomes 0.000001 and the right share the whole 50.
void ElecSlideRheostat::computeLinks() {
  const auto link = [](double ohms) { return ohms == 0.0 ? kLink : ohms; };
  link_resistanceArr_ = {
      link(res_ * per_), kLink, link(res_), link(res_ * (1.0 - per_)), link(res_ * (1.0 - per_)),
      link(res_ * per_)};
}

void ElecSlideRheostat::showRes() {
  label->setText(ElecPictures::numberText(res_) + QStringLiteral("Ω"));
}

// Changes the value, label and links but neither numIndex_ nor the solved circuit, unlike
// deassignData. Zero, negative and non-finite values are ignored.
void ElecSlideRheostat::setRes(double ohms) {
  if (!ElecPictures::isPositiveFinite(ohms)) return;
  res_ = ohms;
  showRes();
  computeLinks();
}

// Moves the handle to match the fraction: on a track at x 88 and 300 long, 0.5 puts it at 238, and
// 1.4 is held to 1. NaN is turned away first because clamp would let it through. No solve is
// requested here.
void ElecSlideRheostat::setPer(double fraction) {
  if (!std::isfinite(fraction)) return;
  per_ = std::clamp(fraction, 0.0, 1.0);
  drager->setX(limit->x() + per_ * maxlimit());
  computeLinks();
}

void ElecSlideRheostat::deassignData(const QList<double>& data, bool) {
  // Zero, negative or missing values would leave the coil without a resistance to solve.
  if (data.isEmpty() || !ElecPictures::isPositiveFinite(data.first())) return;
  res_ = data.first();
  showRes();
  // The links must be fresh before update_res, as they carry the new value into the solve.
  computeLinks();
  update_res();
  numIndex_ = unsigned(dataIndex(label->text()));
}

void ElecSlideRheostat::onPanBegan(TixaGestureEvent&) {
  diyChanged();
  setCannotSystemDrag(true);
}

// Adds each event's dx to the handle's present place and turns the result back into a fraction. On
// a track at x 88 and 300 long, a handle at 238 moved by 30 lands at 268, so per_ is 180 / 300 =
// 0.6. The clamp on x is what keeps per_ between 0 and 1.
void ElecSlideRheostat::onPanChanged(TixaGestureEvent& event) {
  const double left = limit->x();
  const double x = std::clamp(drager->x() + event.dx, left, left + maxlimit());
  drager->setX(x);
  per_ = (x - left) / maxlimit();
  computeLinks();
  diyChanged();
}

void ElecSlideRheostat::onPanEnded(TixaGestureEvent&) {
  setCannotSystemDrag(false);
}

// Picks the head's frame from the terminal's number, so slidPoster2 gets frame 8. A post with
// another name, or a head that is not a MovieClip, keeps its frame, yet the head is still made
// visible. A null post or head ends the call at once.
void ElecSlideRheostat::bindWire(const std::shared_ptr<_BindingPoster>& post,
                                 const std::shared_ptr<DisplayObject>& head) {
  if (!post || !head) return;
  for (int i = 0; i < 4; ++i) {
    if (post->name != QStringLiteral("slidPoster%1").arg(i)) continue;
    if (auto* clip = dynamic_cast<platform::display::MovieClip*>(head.get())) {
      clip->setCurrentFrame(kHeadFrames[i]);
    }
  }
  head->setAlpha(1.0);
  dragIng();
}

QVariantMap ElecSlideRheostat::getData() {
  QVariantMap record = BASEElectricity::getData();
  record.insert(kNumIndex, numIndex_);
  record.insert(kPer, per_);
  record.insert(kDragerX, drager->x());
  objectData = record;
  return record;
}

// Slider first, option second: deassignData computes the links from per_, so the recorded fraction
// must already be in place.
void ElecSlideRheostat::setData(const QVariantMap& record) {
  BASEElectricity::setData(record);
  // A slider never leaves its track, whatever the record says.
  if (const auto per = finiteOf(record.value(kPer))) per_ = std::clamp(*per, 0.0, 1.0);
  if (const auto x = finiteOf(record.value(kDragerX))) {
    drager->setX(std::clamp(*x, limit->x(), limit->x() + maxlimit()));
  }
  bool ok = false;
  const int index = record.value(kNumIndex).toInt(&ok);
  // Accepts 0 to 3 with the present list; a missing key fails the conversion and takes the other
  // branch.
  if (ok && numerical && index >= 0 && index < numerical->items.size()) {
    deassignData(numerical->items.at(index).data, true);
  } else {
    // With no usable option res_ stays as it is, but per_ may just have changed, so the shares are
    // worked out again.
    computeLinks();
  }
}

void ElecSlideRheostat::removed(platform::display::Event& event) {
  // Takes the pan registered in the constructor off the handle before the base class handles the
  // removal.
  tixaGesture::GestureManager::removeAll(drager);
  BASEElectricity::removed(event);
}

}  // namespace experimentalApparatus::Electricity
