#include "experimentalApparatus/Electricity/VariableElecTransformator.h"

#include <algorithm>
#include <cmath>

#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/BaseElecWire.h"
#include "experimentalApparatus/Electricity/ElecPictures.h"
#include "experimentalApparatus/_DataType.h"
#include "experimentalApparatus/utils/DynamicSprite.h"
#include "physics/TextureStr.h"
#include "platform/display/Image.h"

namespace experimentalApparatus::Electricity {

VariableElecTransformator::VariableElecTransformator() {
  isZuHe = true;
  setCategory(_DataType::isWorkerPower);
  const QString& atlas = physics::TextureStr::VARIABLE_ELEC_TRANSFORMATOR;
  registerPackedAtlas(atlas, atlas);
  bg = ElecPictures::image(*this, atlas, QStringLiteral("bg"));
  addChild(bg);
  declareMember(QStringLiteral("bg"), bg);

  for (auto& bar : bars) bar = std::make_shared<BaseElecResistance>(this);
  const double xs[7] = {152.8, 204.1, 255.75, 305.75, 406.45, 470.35, 535.75};
  // Owner of each post: bposter0, 1 of bar1_; 2 of bar2_; 3 of bar3_; 4, 5 of bar4_; 6 of bar5_.
  const int owner[7] = {0, 0, 1, 2, 3, 3, 4};
  for (int i = 0; i < 7; ++i) {
    const QString name = QStringLiteral("bposter%1").arg(i);
    auto& post = posts[static_cast<size_t>(i)];
    post = ElecPictures::marker(*this, atlas, name, name);
    post->setPosition(xs[i], 245.0);
    addChild(post);
    addBinPoster(post, name, bars[static_cast<size_t>(owner[i])].get());
  }
  bindPosterAry.assign(posts.begin(), posts.end());
  // Hidden first posts of bar2_, bar3_ and bar5_, at their parent's origin. Each has a name of
  // its own: terminals are found by name, and two of one name would join bar3_ to bar5_.
  const int innerOwner[3] = {1, 2, 4};
  for (int i = 0; i < 3; ++i) {
    auto& inner = innerPosts[static_cast<size_t>(i)];
    inner = std::make_shared<utils::DynamicSprite>();
    inner->setName(QStringLiteral("bposterX%1").arg(i + 1));
    addBinPoster(inner, inner->name(), bars[static_cast<size_t>(innerOwner[i])].get());
  }
  bars[0]->set_bposter(posts[0], posts[1], 1.0);
  bars[1]->set_bposter(innerPosts[0], posts[2], 1.0);
  bars[2]->set_bposter(innerPosts[1], posts[3], 1.0);
  bars[3]->set_bposter(posts[4], posts[5], 1.0);
  bars[4]->set_bposter(innerPosts[2], posts[6], 1.0);
  for (auto& link : links) {
    link = std::make_shared<BaseElecWire>();
    link->zuheBox = ApparatusRef(this);
  }
  links[0]->set_bindingers(posts[1], innerPosts[0]);
  links[1]->set_bindingers(posts[2], innerPosts[1]);
  links[2]->set_bindingers(posts[5], innerPosts[2]);
  zuheCompArr = {bars[0], bars[1], bars[2], bars[3], bars[4], links[0], links[1], links[2]};

  // The primary parts report their voltages here. The transformer owns its parts, so a raw
  // capture cannot outlive it.
  for (size_t k = 0; k < 3; ++k) {
    bars[k]->setWorkPowerFunc = [this, k](BaseElecResistance&, double volts) {
      primaryVoltages[k] = volts;
    };
  }
}

VariableElecTransformator::~VariableElecTransformator() = default;

void VariableElecTransformator::caculateOver() {
  const auto& U = primaryVoltages;
  double emf = 0.0;
  if (bars[0]->valid) {
    emf = U[0] / 2.0;
    if (bars[1]->valid) {
      emf = (U[0] + U[1]) / 8.0;
      if (bars[2]->valid) emf = (U[0] + U[1] + U[2]) / 14.0;
    }
  }
  if (!std::isfinite(emf)) emf = 0.0;
  int state = 0;
  if (bars[3]->valid) state = bars[4]->valid ? 2 : 1;

  const double tolerance = SAME_EMF * std::max(1.0, std::fabs(emf));
  if (std::fabs(emf - lastE_) <= tolerance && state == lastState_) return;
  if (depth_ >= MAX_FEEDBACK_DEPTH) return;

  lastE_ = emf;
  lastState_ = state;
  bars[3]->Power = emf;
  bars[4]->Power = 3.0 * emf;
  ++depth_;
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{depth_};
  update_res();
}

}  // namespace experimentalApparatus::Electricity
