#include "experimentalApparatus/Electricity/Capacitance.h"

#include <cmath>

#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/_DataType.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/TextureStr.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"

namespace experimentalApparatus::Electricity {

using platform::display::Event;

namespace {

// Within this of its target the ramp asks for no more re-solves.
constexpr double kSettled = 0.000001;
constexpr double kTick = 0.01;

}  // namespace

Capacitance::Capacitance() {
  const QString& atlas = physics::TextureStr::CAPACITANCE;
  registerPackedAtlas(atlas, atlas);
  bg = ElecPictures::image(*this, atlas, QStringLiteral("bg"));
  bg->setName(QStringLiteral("bg"));
  addChild(bg);
  declareMember(bg->name(), bg);
  bposter0 =
      ElecPictures::marker(*this, atlas, QStringLiteral("bposter0"), QStringLiteral("bposter0"));
  bposter1 =
      ElecPictures::marker(*this, atlas, QStringLiteral("bposter1"), QStringLiteral("bposter1"));
  addChild(bposter0);
  addChild(bposter1);
  addBinPoster(bposter0, bposter0->name());
  addBinPoster(bposter1, bposter1->name());
  bindPosterAry = {bposter0, bposter1};
  setCategory(_DataType::isWorker);
  xyMessage = QStringLiteral(R"({"proSet":{"x":17,"y":-7},"bg":{"x":0,"y":0},)"
                             R"("bposter0":{"x":1.85,"y":91.6},"bposter1":{"x":62.75,"y":91.6}})");
  updateXY();
  if (bg->width() > 0 && bg->height() > 0) {
    bg->setWidth(66.0);
    bg->setHeight(97.0);
  }
}

Capacitance::~Capacitance() = default;

void Capacitance::startCharge() {
  if (std::isnan(V0)) {
    V0 = 0.0;
    frameCount_ = 0;
  }
  // A ramp that was never given a target tends to nothing.
  if (!std::isfinite(vu_)) vu_ = 0.0;
  time_ = 0.0;
  rampResistance_ =
      std::fabs(vu_) > std::fabs(V0) ? std::fabs(vu_ / (5.0 * C)) : std::fabs(V0 / (5.0 * C));
  if (frameListener_ == 0) {
    frameListener_ = addEventListener(Event::ENTER_FRAME, [this](Event&) { frame(); });
  }
}

void Capacitance::stopCharge() {
  // Before the first tick there is no present voltage yet; the next ramp starts from 0 then.
  V0 = present_;
  removeFrameListener();
}

void Capacitance::frame() {
  if (++frameCount_ < 2) return;
  frameCount_ = 0;
  time_ += kTick;
  const double tau = rampResistance_ * C;
  if (V0 < vu_) {
    present_ = V0 + (vu_ - V0) * (1.0 - std::exp(-time_ / tau));
  } else {
    present_ = vu_ + (V0 - vu_) * std::exp(-time_ / tau);
  }
  // tau 0 means V0 = Vu: nothing to ramp.
  if (!std::isfinite(present_)) present_ = vu_;
  Power = present_;
  if (std::fabs(Power - vu_) > kSettled) update_power();
}

void Capacitance::removeFrameListener() {
  if (frameListener_ == 0) return;
  removeEventListener(Event::ENTER_FRAME, frameListener_);
  frameListener_ = 0;
}

void Capacitance::removed(Event& event) {
  // Off the bench nothing may tick into the engine.
  removeFrameListener();
  BASEElectricity::removed(event);
}

}  // namespace experimentalApparatus::Electricity
