#include "experimentalApparatus/Electricity/ElecPowerStudent.h"

#include "experimentalApparatus/BaseElecResistance.h"
#include "experimentalApparatus/_DataType.h"
#include "experimentalApparatus/utils/DynamicSprite.h"

namespace experimentalApparatus::Electricity {

ElecPowerStudent::ElecPowerStudent()
    : bar1_(std::make_shared<BaseElecResistance>(this)),
      bar2_(std::make_shared<BaseElecResistance>(this)) {
  isZuHe = true;
  setCategory(_DataType::isPower);
  std::shared_ptr<utils::DynamicSprite> markers[4];
  for (int i = 0; i < 4; ++i) {
    markers[i] = std::make_shared<utils::DynamicSprite>();
    markers[i]->setName(QStringLiteral("bposter%1").arg(i));
    markers[i]->setPosition(i % 2 == 0 ? 40.0 : 200.0, i < 2 ? 160.0 : 100.0);
    addChild(markers[i]);
    addBinPoster(markers[i], markers[i]->name(), i < 2 ? bar1_.get() : bar2_.get());
  }
  bar1_->set_bposter(markers[0], markers[1], 0.000001);
  bar2_->set_bposter(markers[2], markers[3], 0.000001);
  // Off at creation.
  bar1_->isBreak = true;
  zuheCompArr = {bar1_, bar2_};
}

ElecPowerStudent::~ElecPowerStudent() = default;

}  // namespace experimentalApparatus::Electricity
