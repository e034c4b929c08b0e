#include "experimentalApparatus/Electricity/Capacitance.h"

#include "experimentalApparatus/_DataType.h"
#include "experimentalApparatus/utils/DynamicSprite.h"

namespace experimentalApparatus::Electricity {

Capacitance::Capacitance() {
  for (int i = 0; i < 2; ++i) {
    auto marker = std::make_shared<utils::DynamicSprite>();
    marker->setName(QStringLiteral("bposter%1").arg(i));
    marker->setPosition(i * 60.0, 90.0);
    addChild(marker);
    addBinPoster(marker, marker->name());
  }
  setCategory(_DataType::isWorker);
}

Capacitance::~Capacitance() = default;

}  // namespace experimentalApparatus::Electricity
