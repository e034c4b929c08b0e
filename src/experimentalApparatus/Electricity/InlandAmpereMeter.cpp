#include "experimentalApparatus/Electricity/InlandAmpereMeter.h"

#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/BaseElecWire.h"
#include "experimentalApparatus/utils/DynamicSprite.h"

namespace experimentalApparatus::Electricity {

InlandAmpereMeter::InlandAmpereMeter()
    : bar1_(std::make_shared<BaseElecResistance>(this)),
      bar2_(std::make_shared<BaseElecResistance>(this)),
      link_(std::make_shared<BaseElecWire>()),
      bposterX1(std::make_shared<utils::DynamicSprite>()) {
  isZuHe = true;
  std::shared_ptr<utils::DynamicSprite> posts[3];
  for (int i = 0; i < 3; ++i) {
    posts[i] = std::make_shared<utils::DynamicSprite>();
    posts[i]->setName(QStringLiteral("bposter%1").arg(i));
    posts[i]->setPosition(30.0 + 70.0 * i, 180.0);
    addChild(posts[i]);
    addBinPoster(posts[i], posts[i]->name(), i < 2 ? bar1_.get() : bar2_.get());
  }
  // The hidden post stays at the origin, off the display.
  const auto& hidden = bposterX1;
  hidden->setName(QStringLiteral("bposterX1"));
  addBinPoster(hidden, hidden->name(), bar2_.get());
  bar1_->set_bposter(posts[0], posts[1], 0.01);
  bar2_->set_bposter(hidden, posts[2], 0.04);
  link_->zuheBox = ApparatusRef(this);
  link_->set_bindingers(posts[1], hidden);
  zuheCompArr = {bar1_, bar2_, link_};
}

InlandAmpereMeter::~InlandAmpereMeter() = default;

}  // namespace experimentalApparatus::Electricity
