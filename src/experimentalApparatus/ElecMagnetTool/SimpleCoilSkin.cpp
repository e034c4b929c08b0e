#include "experimentalApparatus/ElecMagnetTool/SimpleCoilSkin.h"

#include <cmath>

#include "experimentalApparatus/ElecMagnetTool/CoilMagnet.h"
#include "experimentalApparatus/ElecMagnetTool/base/BaseMagLR.h"
#include "experimentalApparatus/_BindingPoster.h"
#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/utils/DisplayUtil.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/TextureStr.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace experimentalApparatus::ElecMagnetTool {

using experimentalApparatus::Electricity::ElecPictures;
using platform::display::Event;

namespace {

// Rounding in the sums of a decay is far below this share of one step. A remaining gap within
// it of one step is that last step, and an EMF within it of zero is zero, so rounding never
// adds a step nor leaves a trace of EMF behind.
constexpr double kStepTolerance = 1e-9;
// Its pole is as strong as a coil magnet's of this many turns.
constexpr double kTurns = 3.0;

}  // namespace

SimpleCoilSkin::SimpleCoilSkin() : magLR1(std::make_shared<BaseMagLR>(0.0, 100, 100, 50, 50)) {
  const QString& atlas = physics::TextureStr::SIMPLE_COIL_SKIN;
  registerPackedAtlas(atlas, atlas);

  // Picture and terminals lie on the apparatus itself, below the inner container.
  xianquan = ElecPictures::image(*this, atlas, QStringLiteral("xianquan"));
  xianquan->setName(QStringLiteral("xianquan"));
  addChild(xianquan);
  declareMember(xianquan->name(), xianquan);

  const QPointF at[2] = {{47, 150}, {330, 150}};
  std::shared_ptr<utils::DynamicSprite> posts[2];
  for (int i = 0; i < 2; ++i) {
    posts[i] = utils::DisplayUtil::createDynamicSprite(
        ElecPictures::image(*this, atlas, QStringLiteral("post")));
    posts[i]->setName(QStringLiteral("lightPoster%1").arg(i));
    posts[i]->setPivot(17, 17);
    posts[i]->setPosition(at[i].x(), at[i].y());
    addChild(posts[i]);
  }
  bposter0 = posts[0];
  bposter1 = posts[1];
  // The engine finds the terminals under these names.
  declareMember(QStringLiteral("bposter0"), bposter0);
  declareMember(QStringLiteral("bposter1"), bposter1);
  const auto t0 = addBinPoster(bposter0, bposter0->name());
  const auto t1 = addBinPoster(bposter1, bposter1->name());
  t0->set_myroad(t1);
  bindPosterAry = {bposter0, bposter1};
  Resistance = 1.0;

  isYuan = false;
  isZuHeMag = true;
  initFirst();
  magLR1->setName(QStringLiteral("magLR1"));
  magLR1->ciji = 1;
  magLR1->thisObj = ApparatusRef(this);
  magLR1->setPosition(122, 31);
  zuheCompArrMag.push_back(magLR1);
  compnent->addChild(magLR1);
  declareMember(magLR1->name(), magLR1);
}

SimpleCoilSkin::~SimpleCoilSkin() = default;

void SimpleCoilSkin::setPower12(double volts) {
  power1_ = power2_;
  power2_ = volts;
  frameCount_ = 0;
  const double jump = power2_ - power1_;
  delU_ = jump / DECAY_STEPS;
  // Through a change of sign the coil starts from half the jump.
  Power = power2_ * power1_ < 0.0 ? jump / 2.0 : jump;
  hasSetCoilPower_ = true;
  listen(Power != 0.0 && std::fabs(delU_) > MIN_STEP);
}

void SimpleCoilSkin::frame() {
  if (isDianCiZhenDang_) {
    // Oscillating with a capacitor: the engine drives the loop; the coil adds nothing.
    Power = 0.0;
    Resistance = 1.0;
    return;
  }
  if (++frameCount_ < FRAMES_PER_STEP) return;
  const double step = std::fabs(delU_);
  if (std::fabs(power2_ - power1_) < step * (1.0 + kStepTolerance)) {
    power1_ = power2_;
    Power = 0.0;
    listen(false);
  } else {
    power1_ += delU_;
    Power = Power > 0.0 ? Power - step : Power + step;
    if (std::fabs(Power) < step * kStepTolerance) Power = 0.0;
  }
  update_power(nullptr, true);
  frameCount_ = 0;
}

void SimpleCoilSkin::listen(bool on) {
  if (on && frameListener_ == 0) {
    // Owned by the coil: it goes with the coil and is removed when the coil leaves the bench.
    frameListener_ = addEventListener(Event::ENTER_FRAME, [this](Event&) { frame(); });
  } else if (!on && frameListener_ != 0) {
    removeEventListener(Event::ENTER_FRAME, frameListener_);
    frameListener_ = 0;
  }
}

void SimpleCoilSkin::setWorkPower(double volts) {
  magLR1->setMagNum(magLR1->ciji * CoilMagnet::strengthFor(volts, kTurns));
  diyChangedMag();
}

void SimpleCoilSkin::setDef() {
  hasSetCoilPower_ = false;
  Power = 0.0;
}

void SimpleCoilSkin::removed(Event& event) {
  StaticMagBC::removed(event);
  // Off the bench nothing may tick into the engine.
  listen(false);
}

}  // namespace experimentalApparatus::ElecMagnetTool
