/*
 * Hangs a three-segment conductor on a stand and turns the solved circuit into a sideways swing.
 * The constructor layers the pictures, joins the segments in series and draws the leads once.
 * After that, caculateBranchOver sums the segment voltages and starts a tween on the conductor's
 * x, while a per-frame step holds that x in range and redraws the leads. The tween and the step
 * meet only in the conductor's position, so neither needs to know about the other. Removal stops
 * the tween first, then the base class ends the step.
 */
#include "experimentalApparatus/ElecMagnetTool/SupportHaveMagnets.h"

#include <algorithm>
#include <cmath>

#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/BaseElecWire.h"
#include "experimentalApparatus/ElecMagnetTool/base/BaseMagLR.h"
#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "platform/anim/Tween.h"
#include "platform/display/Canvas.h"
#include "platform/display/Image.h"

namespace experimentalApparatus::ElecMagnetTool {

using experimentalApparatus::Electricity::ElecPictures;

namespace {

constexpr double kConductorY = 285.0;
// Each post and the point of the conductor (from its position) that its lead reaches.
const QPointF kPosts[4] = {{320, 50}, {308, 70}, {288, 90}, {270, 110}};
// These are offsets from the conductor, so the lower ends travel with it. At rest (260, 285) the
// first lead ends at (320, 295), straight below its post at x 320, and the other three hang
// vertically too.
const QPointF kLeadEnds[4] = {{60, 10}, {48, 30}, {28, 60}, {10, 90}};
const QPointF kNorthHalves[3] = {{225, 305}, {205, 332}, {185, 359}};
const QPointF kSouthHalves[3] = {{225, 258}, {205, 285}, {185, 313}};

}  // namespace

SupportHaveMagnets::SupportHaveMagnets()
    : TwoPoleDemonstrator(ATLAS, {158, 0}, {-174, -317}),
      bar1_(std::make_shared<BaseElecResistance>(this)),
      bar2_(std::make_shared<BaseElecResistance>(this)),
      bar3_(std::make_shared<BaseElecResistance>(this)),
      link1_(std::make_shared<BaseElecWire>()),
      link2_(std::make_shared<BaseElecWire>()),
      bposterX1(std::make_shared<utils::DynamicSprite>()),
      bposterX2(std::make_shared<utils::DynamicSprite>()) {
  isZuHe = true;

  // Child order is stacking order: the stand goes in first, then the north halves, so that the
  // conductor and leads added later pass in front of them.
  addChild(picture(QStringLiteral("zhijia")));
  for (const QPointF& at : kNorthHalves) {
    auto half = picture(QStringLiteral("n"));
    half->setPosition(at.x(), at.y());
    half->setTouchable(false);
    addChild(half);
  }
  conductor = picture(QStringLiteral("daoti"));
  conductor->setName(QStringLiteral("conductor"));
  conductor->setPosition(REST_X, kConductorY);
  conductor->setTouchable(false);
  addChild(conductor);
  declareMember(conductor->name(), conductor);
  // Each lead above the conductor, each south half above the lead behind it.
  for (size_t i = 0; i < ropes.size(); ++i) {
    ropes[i] = std::make_shared<platform::display::Canvas>();
    ropes[i]->setName(QStringLiteral("rope%1").arg(i + 1));
    ropes[i]->setTouchable(false);
    addChild(ropes[i]);
    declareMember(ropes[i]->name(), ropes[i]);
    // There are four leads but three magnets, so the last lead gets no south half and kSouthHalves
    // is not read past its end.
    if (i < 3) {
      auto half = picture(QStringLiteral("s"));
      half->setPosition(kSouthHalves[i].x(), kSouthHalves[i].y());
      half->setTouchable(false);
      addChild(half);
    }
  }

  std::shared_ptr<utils::DynamicSprite>* markers[4] = {&bposter0, &bposter1, &bposter2, &bposter3};
  // Indexed like the markers: bar1_ owns both of its visible ends, while bar2_ and bar3_ own just
  // their right ends here. Their left ends are the hidden posts registered below.
  const BaseElecResistance* owners[4] = {bar1_.get(), bar1_.get(), bar2_.get(), bar3_.get()};
  for (int i = 0; i < 4; ++i) {
    const QString name = QStringLiteral("bposter%1").arg(i);
    *markers[i] = ElecPictures::marker(*this, ATLAS, QStringLiteral("post"), name);
    (*markers[i])->setPosition(kPosts[i].x(), kPosts[i].y());
    addChild(*markers[i]);
    addBinPoster(*markers[i], name, owners[i]);
  }
  bindPosterAry = {bposter0, bposter1, bposter2, bposter3};
  bposterX1->setName(QStringLiteral("bposterX1"));
  addBinPoster(bposterX1, bposterX1->name(), bar2_.get());
  bposterX2->setName(QStringLiteral("bposterX2"));
  addBinPoster(bposterX2, bposterX2->name(), bar3_.get());
  bar1_->set_bposter(bposter0, bposter1, 1.0);
  bar2_->set_bposter(bposterX1, bposter2, 1.0);
  bar3_->set_bposter(bposterX2, bposter3, 1.0);
  // Each segment has two posts of its own, so the links are what make the chain continuous. A
  // source from bposter0 to bposter2 runs through bar1_, link1_ and bar2_, which is 2 ohms of
  // segments.
  link1_->zuheBox = ApparatusRef(this);
  link1_->set_bindingers(bposter1, bposterX1);
  link2_->zuheBox = ApparatusRef(this);
  link2_->set_bindingers(bposter2, bposterX2);
  zuheCompArr = {bar1_, bar2_, bar3_, link1_, link2_};

  magLR1 = addPole(QStringLiteral("magLR1"), {30, 50, 80, 50, 50, {298, 256}});
  magLR2 = addPole(QStringLiteral("magLR2"), {-30, 30, 70, 30, 50, {315, 340}});

  // drawnAt_ is still empty, so this call is certain to draw the leads before the first frame
  // arrives.
  followConductor();
  startFrameStep([this](double) { followConductor(); });
  initFirst();
}

SupportHaveMagnets::~SupportHaveMagnets() = default;

void SupportHaveMagnets::caculateBranchOver() {
  // A total of 0.5 V gives 260 + 60 * 0.5 = 290. A total of 1 V gives 320, which is kept as the
  // target; followConductor then holds the conductor at 300.
  const double s = bar1_->tempPower + bar2_->tempPower + bar3_->tempPower;
  // A NaN would pass through std::clamp unchanged and end up in the lead coordinates, so a
  // non-finite sum leaves the previous target and swing as they are.
  if (!std::isfinite(s)) return;
  swingTarget_ = REST_X + UNITS_PER_VOLT * s;
  tweenPart(swing_, conductor, PartProperty::X, swingTarget_, SWING_SECONDS);
}

void SupportHaveMagnets::removed(platform::display::Event& event) {
  // No swing runs on for a stand off the bench.
  if (swing_) swing_->stop();
  swing_.reset();
  TwoPoleDemonstrator::removed(event);
}

void SupportHaveMagnets::followConductor() {
  // The tween is started without limits, so the range is enforced here, on the position it has
  // written.
  const double x = std::clamp(conductor->x(), MIN_X, MAX_X);
  if (x != conductor->x()) conductor->setX(x);
  const QPointF at(x, conductor->y());
  // A conductor at rest costs one comparison per frame; the four canvases are cleared and redrawn
  // only after a move.
  if (drawnAt_ && *drawnAt_ == at) return;
  for (size_t i = 0; i < ropes.size(); ++i) {
    auto& rope = *ropes[i];
    rope.clear();
    rope.lineStyle(LEAD_WIDTH, LEAD_COLOUR);
    rope.moveTo(kPosts[i].x(), kPosts[i].y());
    rope.lineTo(at.x() + kLeadEnds[i].x(), at.y() + kLeadEnds[i].y());
  }
  drawnAt_ = at;
}

}  // namespace experimentalApparatus::ElecMagnetTool
