#include "experimentalApparatus/Electricity/VariableElecTransformator.h"

#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/BaseElecWire.h"
#include "experimentalApparatus/_DataType.h"
#include "experimentalApparatus/utils/DynamicSprite.h"

namespace experimentalApparatus::Electricity {

VariableElecTransformator::VariableElecTransformator() {
  isZuHe = true;
  setCategory(_DataType::isWorkerPower);
  for (auto& bar : bars) bar = std::make_shared<BaseElecResistance>(this);
  const double xs[7] = {152.8, 204.1, 255.75, 305.75, 406.45, 470.35, 535.75};
  std::shared_ptr<utils::DynamicSprite> posts[7];
  // Owner of each post: bposter0, 1 of bar1_; 2 of bar2_; 3 of bar3_; 4, 5 of bar4_; 6 of bar5_.
  const int owner[7] = {0, 0, 1, 2, 3, 3, 4};
  for (int i = 0; i < 7; ++i) {
    posts[i] = std::make_shared<utils::DynamicSprite>();
    posts[i]->setName(QStringLiteral("bposter%1").arg(i));
    posts[i]->setPosition(xs[i], 245.0);
    addChild(posts[i]);
    addBinPoster(posts[i], posts[i]->name(), bars[static_cast<size_t>(owner[i])].get());
  }
  // Hidden first posts of bar2_, bar3_ and bar5_, at their parent's origin.
  auto& inner = innerPosts;
  const char* innerNames[3] = {"bposterX1", "bposterX2", "bposterX2"};
  const int innerOwner[3] = {1, 2, 4};
  for (int i = 0; i < 3; ++i) {
    inner[i] = std::make_shared<utils::DynamicSprite>();
    inner[i]->setName(QLatin1String(innerNames[i]));
    addBinPoster(inner[i], inner[i]->name(), bars[static_cast<size_t>(innerOwner[i])].get());
  }
  bars[0]->set_bposter(posts[0], posts[1], 1.0);
  bars[1]->set_bposter(inner[0], posts[2], 1.0);
  bars[2]->set_bposter(inner[1], posts[3], 1.0);
  bars[3]->set_bposter(posts[4], posts[5], 1.0);
  bars[4]->set_bposter(inner[2], posts[6], 1.0);
  for (auto& link : links) {
    link = std::make_shared<BaseElecWire>();
    link->zuheBox = ApparatusRef(this);
  }
  links[0]->set_bindingers(posts[1], inner[0]);
  links[1]->set_bindingers(posts[2], inner[1]);
  links[2]->set_bindingers(posts[5], inner[2]);
  zuheCompArr = {bars[0], bars[1], bars[2], bars[3], bars[4], links[0], links[1], links[2]};
}

VariableElecTransformator::~VariableElecTransformator() = default;

}  // namespace experimentalApparatus::Electricity
